#include "app/schema/SettingsTables.h"

namespace tarvelo::schema {

// Sayings printed at the foot of invoices.
void declare_Res_Jomleh(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_Jomleh");
    t.identity(QStringLiteral("IdJomleh"))
        .text(QStringLiteral("Jomleh"), 255)
        .text(QStringLiteral("NameGoyandeh"), 50)
        .text(QStringLiteral("DateNamyesh"), 50);
    r.addTable(t);
}

} // namespace tarvelo::schema
