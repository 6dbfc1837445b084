#include "app/schema/DefinitionTables.h"
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblTypeMenu(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblTypeMenu");
    // Food categories, listed by display priority then name.
    t.identity(QStringLiteral("IdMenu"))
        .text(QStringLiteral("TypeMenu"))
        .integer(QStringLiteral("OlaviyatDaste"), 0);
    r.addTable(t);
}

} // namespace tarvelo::schema
