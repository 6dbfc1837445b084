// Debts and credits of a customer recorded outside any order.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblBedBes(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblBedBes");
    t.identity(QStringLiteral("IDBedBes"))
        .number(QStringLiteral("txtR_CodeMoshtari"), 0).whole() // a subscription number, as the register keeps it
        .text(QStringLiteral("txtR_NameMoshtari"), 255, QString())
        .text(QStringLiteral("txtDateFactor"), 255, QString())
        .integer(QStringLiteral("txtNumFactor"), 0)
        .number(QStringLiteral("txtCurFactor"), 0)
        .integer(QStringLiteral("OptNoe"), 0)
        .yesNo(QStringLiteral("chkPardakhtShod"))
        .integer(QStringLiteral("NumberFP"), 0)
        .text(QStringLiteral("DateFP"), 255, QString());
    r.addTable(t);
}

} // namespace tarvelo::schema
