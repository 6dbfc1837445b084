// The customer (subscriber) register. Everything else names a customer by
// its subscription number, so the number is unique.
#include "common/core/PhoneDigits.h"
#include "common/db/Schema.h"

#include <QSqlRecord>

namespace tarvelo::schema {

// The console keeps its own register in its database, with the same columns.
static void declareCustomers(db::SchemaRegistry &r, db::Role role, int digitsMigration)
{
    db::Table t;
    t.role = role;
    t.name = QStringLiteral("Res_tblMoshtari");
    t.identity(QStringLiteral("IdMoshtari"))
        .number(QStringLiteral("NumberEshterak")).from(0)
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
    // A customer is of a type of the customer types list, by its name.
    t.references(QStringLiteral("TypeMoshtari"), QStringLiteral("Res_tblMoshtariType"), QStringLiteral("TypeMenu")).noneIs(QString());
    r.addTable(t);

    // Incoming calls are matched on digits: phones typed before the register
    // stored digits ("021-66000025", Persian digits) are rewritten to them.
    // A text that is not a number stays as it was.
    db::Migration m;
    m.role = role;
    m.area = QStringLiteral("customers");
    m.number = digitsMigration;
    m.name = QStringLiteral("Res_tblMoshtari: phones stored as digits");
    m.apply = [](const db::Database &d) {
        if (!d.tableExists(QStringLiteral("Res_tblMoshtari")))
            return;
        const auto rows = d.rows(QStringLiteral("SELECT IdMoshtari, TelMahal, Mobeil FROM Res_tblMoshtari "
                                                "WHERE TelMahal IS NOT NULL OR Mobeil IS NOT NULL"));
        for (const QSqlRecord &r : rows) {
            const std::pair<int, QString> phones[] = {{1, QStringLiteral("TelMahal")}, {2, QStringLiteral("Mobeil")}};
            for (const auto &[column, name] : phones) {
                if (r.isNull(column))
                    continue;
                const QString typed = r.value(column).toString();
                const auto digits = phoneDigits(typed);
                if (!digits || *digits == typed)
                    continue;
                d.exec(QStringLiteral("UPDATE Res_tblMoshtari SET %1 = ? WHERE IdMoshtari = ?").arg(name),
                       {*digits, r.value(0)});
            }
        }
    };
    r.addMigration(m);
}

void declare_Res_tblMoshtari(db::SchemaRegistry &r)
{
    declareCustomers(r, db::Role::Main, 1);
    declareCustomers(r, db::Role::CallerId, 2);
}

} // namespace tarvelo::schema
