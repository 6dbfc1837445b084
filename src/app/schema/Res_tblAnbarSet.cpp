#include "app/schema/SettingsTables.h"

namespace tarvelo::schema {

// Warehouse settings, one row per fiscal year: the readers take the row of
// the year the user logged in to, so the database refuses a second one.
void declare_Res_tblAnbarSet(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblAnbarSet");
    t.identity(QStringLiteral("IdSetAnbar"))
        .integer(QStringLiteral("SaleMali"))
        .notNull()
        .yesNo(QStringLiteral("NumAsnadTafkik"))
        .yesNo(QStringLiteral("AutoNumber"))
        .yesNo(QStringLiteral("AutoDate"))
        .yesNo(QStringLiteral("MojodiTrue"))
        .text(QStringLiteral("NoeMasraf"), 255, QString())
        .unique(QStringLiteral("UX_Res_tblAnbarSet_SaleMali"), {QStringLiteral("SaleMali")});
    r.addTable(t);
}

} // namespace tarvelo::schema
