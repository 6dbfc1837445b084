#include "app/schema/SettingsTables.h"

namespace tarvelo::schema {

// Verses (up to four lines and the poet) printed at the foot of invoices.
void declare_Res_Sher(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_Sher");
    t.identity(QStringLiteral("IdSher"))
        .text(QStringLiteral("txtMesre1"), 255)
        .text(QStringLiteral("txtMesre2"), 255)
        .text(QStringLiteral("txtMesre3"), 255)
        .text(QStringLiteral("txtMesre4"), 255)
        .text(QStringLiteral("NameShaer"), 50)
        .text(QStringLiteral("DateForNamyesh"), 50);
    r.addTable(t);
}

} // namespace tarvelo::schema
