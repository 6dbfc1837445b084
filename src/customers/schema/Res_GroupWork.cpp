// Work groups (order stations); print routes and order screens name a group
// by its name.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_GroupWork(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_GroupWork");
    t.identity(QStringLiteral("IdGroup")).notNull()
        .text(QStringLiteral("GroupName"))
        .yesNo(QStringLiteral("chkMaliyat"))
        .yesNo(QStringLiteral("chkService"))
        .number(QStringLiteral("txtDarsad"), 0)
        .yesNo(QStringLiteral("chkNoEshterak"))
        .number(QStringLiteral("CodeEshterak"), 0).whole()
        .text(QStringLiteral("lblEshterak"), 255, QStringLiteral(""))
        // The customer a group's orders are taken for when they name none.
        .references(QStringLiteral("CodeEshterak"), QStringLiteral("Res_tblMoshtari"), QStringLiteral("NumberEshterak")).noneIs(0);
    r.addTable(t);
}

} // namespace tarvelo::schema
