/*
 * Adds the print groups' table, an identity and a name.
 */
#include "app/schema/DefinitionTables.h"
#include "common/db/Schema.h"

namespace tarvelo::schema {

// Res_Printer refers to a group by its VahedServ text, not its identity.
void declare_Res_tblVahedServ(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblVahedServ");
    // Kitchen print groups.
    t.identity(QStringLiteral("IdVahedServ"))
        .text(QStringLiteral("VahedServ"));
    r.addTable(t);
}

} // namespace tarvelo::schema
