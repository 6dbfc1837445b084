// Courier trips, one row per trip for one invoice.
#include "common/db/Schema.h"

namespace tarvelo::schema {

// Both references name 0 as their "none" value, the same as the default of their columns, so a
// trip stored without a customer or an order still fits the declaration. Change a default and its
// noneIs together.
void declare_Res_tblPeyk(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblPeyk");
    t.identity(QStringLiteral("IdPeyk"))
        .number(QStringLiteral("R_PerCode"), 0).whole()
        .text(QStringLiteral("PerName"), 255, QString())
        .text(QStringLiteral("DateReyk"), 255, QString())
        .text(QStringLiteral("StartTime"), 255, QString())
        .text(QStringLiteral("EndTime"), 255, QString())
        .text(QStringLiteral("Duration"), 255, QString())
        .number(QStringLiteral("NumSefaresh"), 0).whole()
        .number(QStringLiteral("CodeMoshtari"), 0).whole()
        .text(QStringLiteral("NameMoshtari"), 255, QString())
        .text(QStringLiteral("AddressMoshtari"), 255, QString())
        .number(QStringLiteral("Mablagh"), 0)
        .number(QStringLiteral("MablaghDaryafti"), 0)
        .number(QStringLiteral("Mandeh"), 0)
        .yesNo(QStringLiteral("Tasviyeh"))
        .integer(QStringLiteral("R_IdSefaresh"), 0);
    // A courier trip takes an order to its customer.
    t.references(QStringLiteral("CodeMoshtari"), QStringLiteral("Res_tblMoshtari"), QStringLiteral("NumberEshterak")).noneIs(0);
    // The link to the order is R_IdSefaresh, not NumSefaresh, which is a plain number with no
    // reference. A trip with R_IdSefaresh 57 belongs to the order whose IdSefaresh is 57; with 0
    // it names none.
    t.references(QStringLiteral("R_IdSefaresh"), QStringLiteral("Res_tblSefaresh"), QStringLiteral("IdSefaresh")).noneIs(0);
    r.addTable(t);
}

} // namespace tarvelo::schema
