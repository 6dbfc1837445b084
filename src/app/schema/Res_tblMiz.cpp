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
        .unique(QStringLiteral("UX_Res_tblMiz_NumberMiz"), {QStringLiteral("NumberMiz")})
        // A table names its group by the group's name; tables from before the
        // groups carry none.
        .references(QStringLiteral("DasteMiz"), QStringLiteral("Res_tblMizGroup"), QStringLiteral("DescGroupMiz")).noneIs(QString());
    r.addTable(t);
}

} // namespace tarvelo::schema
