#include "app/schema/DefinitionTables.h"
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Tal_TalarName(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Tal_TalarName");
    // Banquet halls; same shape as the order places plus the cost centre.
    t.identity(QStringLiteral("idMahalSefaresh"))
        .integer(QStringLiteral("CodeMahal"))
        .text(QStringLiteral("MahalSefaresh"))
        .text(QStringLiteral("CodeMarkaz"))
        .unique(QStringLiteral("UX_Tal_TalarName_CodeMahal"), {QStringLiteral("CodeMahal")});
    r.addTable(t);
}

} // namespace tarvelo::schema
