// Withdrawals from a customer's credit.
#include "common/db/Schema.h"

namespace tarvelo::schema {

// The customer reference has no noneIs value, unlike the courier trips' one, so the default 0 in
// R_CodeMoshtari is not declared to mean "no customer".
void declare_Res_tblEtebarKasr(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblEtebarKasr");
    t.identity(QStringLiteral("IdKasr"))
        .number(QStringLiteral("R_CodeMoshtari"), 0).whole()
        .number(QStringLiteral("CurKasr"), 0)
        .text(QStringLiteral("DateKasr"), 20, QString())
        .text(QStringLiteral("UserKasr"), 100, QString())
        .text(QStringLiteral("TypeMahalKasr"), 100, QString())
        .integer(QStringLiteral("SaleMali"), 0);
    // A withdrawal from a customer's credit.
    t.references(QStringLiteral("R_CodeMoshtari"), QStringLiteral("Res_tblMoshtari"), QStringLiteral("NumberEshterak"));
    // Comes last, so that the registry receives the table with its columns and its reference
    // complete.
    r.addTable(t);
}

} // namespace tarvelo::schema
