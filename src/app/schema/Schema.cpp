// Tables owned by the app area. Each table is declared once, in full, here
// (or in a file of this folder called from here); other areas use it as it is.
#include "common/db/Schema.h"
#include "schema/AllSchemas.h"
#include "app/schema/DefinitionTables.h"
#include "app/schema/ShellTables.h"
#include "app/schema/SettingsTables.h"
#include "app/schema/SecurityTables.h"

namespace tarvelo::schema {

void register_app()
{
    db::SchemaRegistry::instance().registerArea(QStringLiteral("app"), [](db::SchemaRegistry &r) {
        declareDefinitionTables(r);
        declare_shellTables(r);
        declareSettingsTables(r);
        declare_securityTables(r);
    });
}

} // namespace tarvelo::schema
