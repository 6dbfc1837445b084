#include "app/schema/DefinitionTables.h"
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblMiz(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblMiz");
    // Dining tables; orders name a table by its number, so the number is unique.
    t.identity(QStringLiteral("IdMiz"))
        .integer(QStringLiteral("NumberMiz"))
        .text(QStringLiteral("DescMiz"))
        .integer(QStringLiteral("NumSandali"))
        .integer(QStringLiteral("ZamanMin"))
        .text(QStringLiteral("DasteMiz"))
        .yesNo(QStringLiteral("IsRezerv"))
        .text(QStringLiteral("DateRezerv"))
        .text(QStringLiteral("TimeRezervS"))
        .text(QStringLiteral("TimeRezervE"))
        .unique(QStringLiteral("UX_Res_tblMiz_NumberMiz"), {QStringLiteral("NumberMiz")});
    r.addTable(t);
}

} // namespace tarvelo::schema
