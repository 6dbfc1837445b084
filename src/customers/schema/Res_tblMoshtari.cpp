// The customer (subscriber) register. Everything else names a customer by
// its subscription number, so the number is unique.
#include "common/db/Schema.h"

namespace tarvelo::schema {

// The console keeps its own register in its database, with the same columns.
static void declareCustomers(db::SchemaRegistry &r, db::Role role)
{
    db::Table t;
    t.role = role;
    t.name = QStringLiteral("Res_tblMoshtari");
    t.identity(QStringLiteral("IdMoshtari"))
        .number(QStringLiteral("NumberEshterak"))
        .text(QStringLiteral("DateStart"))
        .text(QStringLiteral("FirstName"))
        .text(QStringLiteral("LastName"))
        .text(QStringLiteral("TelMahal"))
        .text(QStringLiteral("Mobeil"))
        .text(QStringLiteral("Address"))
        .text(QStringLiteral("Alaghemandi"), 255, QStringLiteral(""))
        .integer(QStringLiteral("txtHazinehPeyk"), 0)
        .yesNo(QStringLiteral("Raked"))
        .yesNo(QStringLiteral("chkCur"))
        .yesNo(QStringLiteral("chkAccDaftari"))
        .yesNo(QStringLiteral("ChkKart"))
        .text(QStringLiteral("Fax"))
        .text(QStringLiteral("Email"))
        .text(QStringLiteral("site"))
        .text(QStringLiteral("Job"))
        .text(QStringLiteral("Tahsilat"))
        .text(QStringLiteral("TelJob"))
        .text(QStringLiteral("AddressJob"))
        .text(QStringLiteral("TypeMoshtari"))
        .number(QStringLiteral("EtebarTakhsisi"))
        .integer(QStringLiteral("Takafol"))
        .text(QStringLiteral("txtNumberKart"), 100, QStringLiteral(""))
        .text(QStringLiteral("txtCodeAcc"), 255, QStringLiteral(""))
        .text(QStringLiteral("CodeMelli"), 255, QStringLiteral(""))
        .text(QStringLiteral("ShomareSh"), 255, QStringLiteral(""))
        .text(QStringLiteral("SerialSh"), 255, QStringLiteral(""))
        .text(QStringLiteral("MahalTavalod"), 255, QStringLiteral(""))
        .text(QStringLiteral("mahalSodor"), 255, QStringLiteral(""))
        .text(QStringLiteral("Passport"), 255, QStringLiteral(""))
        // The card PIN is kept as a password hash, never as the number typed.
        .text(QStringLiteral("txtPassMoshtari"))
        .text(QStringLiteral("OtherCode"))
        .unique(QStringLiteral("UX_Res_tblMoshtari_NumberEshterak"), {QStringLiteral("NumberEshterak")})
        .index(QStringLiteral("IX_Res_tblMoshtari_TelMahal"), {QStringLiteral("TelMahal")})
        .index(QStringLiteral("IX_Res_tblMoshtari_Mobeil"), {QStringLiteral("Mobeil")});
    r.addTable(t);
}

void declare_Res_tblMoshtari(db::SchemaRegistry &r)
{
    declareCustomers(r, db::Role::Main);
    declareCustomers(r, db::Role::CallerId);
}

} // namespace tarvelo::schema
