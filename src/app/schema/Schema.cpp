// Tables owned by the app area. Each table is declared once, in full, here
// (or in a file of this folder called from here); other areas use it as it is.
#include "common/db/Schema.h"
#include "schema/AllSchemas.h"
#include "app/schema/ShellTables.h"

namespace tarvelo::schema {

void register_app()
{
    db::SchemaRegistry::instance().registerArea(QStringLiteral("app"), [](db::SchemaRegistry &r) {
        declare_shellTables(r);
    });
}

} // namespace tarvelo::schema
