#include "app/schema/DefinitionTables.h"
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblMizGroup(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblMizGroup");
    // Groups of tables; a table names its group by the group's name.
    t.identity(QStringLiteral("IdGroupMIz")).notNull()
        .integer(QStringLiteral("CodeGroupMiz"))
        .text(QStringLiteral("DescGroupMiz"));
    r.addTable(t);
}

} // namespace tarvelo::schema
