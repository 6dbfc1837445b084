// The call log. The console logs every call into its own database, where
// every order screen polls it; an order screen reading a box on its own
// port logs into the main database's table of the same name.
#include "common/db/Schema.h"

namespace tarvelo::schema {

static void declareCallLog(db::SchemaRegistry &r, db::Role role)
{
    db::Table t;
    t.role = role;
    t.name = QStringLiteral("Res_CallerIDSave");
    t.identity(QStringLiteral("IdSaveCaller"))
        .integer(QStringLiteral("R_CodeSefaresh"), 0)
        .integer(QStringLiteral("R_FactorNumber"), 0)
        .text(QStringLiteral("R_FactorDate"), 50, QString())
        .text(QStringLiteral("R_FactorHour"), 50, QString())
        .text(QStringLiteral("R_Line"), 50, QString())
        .text(QStringLiteral("TelNumber"), 50, QString())
        .number(QStringLiteral("CodeEshterak"), 0).whole() // the caller's subscription number, as the register keeps it
        .text(QStringLiteral("NameMoshtark"), 50, QString())
        .yesNo(QStringLiteral("SabtSefaresh"))
        .text(QStringLiteral("txtAddress"), 255, QString())
        .number(QStringLiteral("SumKharid"), 0)
        .text(QStringLiteral("LastKharid"), 20, QString())
        // The call viewer lists one day at a time.
        .index(QStringLiteral("IX_Res_CallerIDSave_R_FactorDate"), {QStringLiteral("R_FactorDate")});
    r.addTable(t);
}

void declare_Res_CallerIDSave(db::SchemaRegistry &r)
{
    declareCallLog(r, db::Role::CallerId);
    declareCallLog(r, db::Role::Main);
}

} // namespace tarvelo::schema
