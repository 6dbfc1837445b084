/*
 * Adds the warehouse table to the main database's schema, with a name and five account codes kept
 * as text.
 */
#include "app/schema/DefinitionTables.h"
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblAnbarName(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblAnbarName");
    // Warehouses with the account codes their vouchers use.
    t.identity(QStringLiteral("IdAnbar"))
        .text(QStringLiteral("AnbarName"), 50)
        .text(QStringLiteral("txtCodeTafsiliS"), 255, QStringLiteral(""))
        .text(QStringLiteral("txtCodeMoeenS"), 255, QStringLiteral(""))
        .text(QStringLiteral("txtCodeColS"), 255, QStringLiteral(""))
        .text(QStringLiteral("txtCodeSh"), 255, QStringLiteral(""))
        .text(QStringLiteral("txtCodeMarkazS"), 255, QStringLiteral(""));
    // The table is handed over complete, so new columns belong above this call. No unique key is
    // set on AnbarName here.
    r.addTable(t);
}

} // namespace tarvelo::schema
