// Recipe lines of a menu item.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblGhazaSub(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblGhazaSub");
    t.identity(QStringLiteral("IdGhazaSub"))
        .integer(QStringLiteral("R_Ghaza"), 0)
        .text(QStringLiteral("CodeMadeh"), 255, QString())
        .text(QStringLiteral("NameMadeh"), 255, QString())
        .number(QStringLiteral("MeghdarMadeh"), 0)
        .text(QStringLiteral("VahedMeghdar"), 255, QString())
        .text(QStringLiteral("NameAnbar"), 255, QString())
        .integer(QStringLiteral("R_IdAnbar"), 0)
        // A line belongs to its item by the item's code, takes a goods by
        // its code (kept as text) from a warehouse named and numbered.
        .references(QStringLiteral("R_Ghaza"), QStringLiteral("Res_tblGhaza"), QStringLiteral("CodeGhaza"))
        .references(QStringLiteral("CodeMadeh"), QStringLiteral("Res_tblKala"), QStringLiteral("txtCodeKala")).noneIs(QString())
        .references(QStringLiteral("NameAnbar"), QStringLiteral("Res_tblAnbarName"), QStringLiteral("AnbarName")).noneIs(QString())
        .references(QStringLiteral("R_IdAnbar"), QStringLiteral("Res_tblAnbarName"), QStringLiteral("IdAnbar")).noneIs(0);
    r.addTable(t);
}

} // namespace tarvelo::schema
