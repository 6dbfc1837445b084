/*
 * Adds the customer types' table to the main schema.
 */
#include "app/schema/DefinitionTables.h"
#include "common/db/Schema.h"

namespace tarvelo::schema {

// IdMenu and TypeMenu are also column names in Res_tblTypeMenu, so a query over both must qualify
// them.
void declare_Res_tblMoshtariType(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblMoshtariType");
    // Customer types.
    t.identity(QStringLiteral("IdMenu"))
        .text(QStringLiteral("TypeMenu"))
        .number(QStringLiteral("CurMoshtari"));
    r.addTable(t);
}

} // namespace tarvelo::schema
