/*
 * Adds the table of price lines, many of which may belong to one order place.
 */
#include "app/schema/DefinitionTables.h"
#include "common/db/Schema.h"

namespace tarvelo::schema {

// R_CodeMahal holds the place's CodeMahal, not its identity idMahalSefaresh; that code is unique
// in Res_tblMahalSefaresh, so a line leads to one place.
void declare_Res_tblMahalCur(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblMahalCur");
    // Price lines of an order place, by guest category.
    t.identity(QStringLiteral("IdCurMahal"))
        .integer(QStringLiteral("R_CodeMahal"))
        .text(QStringLiteral("DescCur"))
        .number(QStringLiteral("CurMahal"))
        .index(QStringLiteral("IX_Res_tblMahalCur_R_CodeMahal"), {QStringLiteral("R_CodeMahal")})
        .references(QStringLiteral("R_CodeMahal"), QStringLiteral("Res_tblMahalSefaresh"), QStringLiteral("CodeMahal"));
    r.addTable(t);
}

} // namespace tarvelo::schema
