#include "app/schema/DefinitionTables.h"
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblMahalSefaresh(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblMahalSefaresh");
    // Order places; orders name a place by its code, so the code is unique.
    t.identity(QStringLiteral("idMahalSefaresh"))
        .integer(QStringLiteral("CodeMahal"))
        .text(QStringLiteral("MahalSefaresh"))
        .unique(QStringLiteral("UX_Res_tblMahalSefaresh_CodeMahal"), {QStringLiteral("CodeMahal")});
    r.addTable(t);
}

} // namespace tarvelo::schema
