// The daily cooking menu.
#include "common/db/Schema.h"

namespace tarvelo::schema {

// Describes the table column by column, then registers it with addTable once complete. It declares
// no unique index and no references, so an lblCode may repeat and isn't checked against the items;
// txtDateGhaza is kept as text.
void declare_Res_tblGhazaDate(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblGhazaDate");
    t.identity(QStringLiteral("idDateGhaza"))
        .text(QStringLiteral("lblCode"), 255, QString())
        .text(QStringLiteral("lblName"), 255, QString())
        .text(QStringLiteral("txtDateGhaza"), 255, QString())
        .number(QStringLiteral("txtTedad"), 0)
        .text(QStringLiteral("txt01"), 255, QString())
        .text(QStringLiteral("txt02"), 255, QString())
        .text(QStringLiteral("txt03"), 255, QString());
    r.addTable(t);
}

} // namespace tarvelo::schema
