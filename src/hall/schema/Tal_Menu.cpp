// Hall menu packages and their dish lines.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Tal_Menu(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Tal_Menu");
    t.identity(QStringLiteral("IdMenu"))
        .integer(QStringLiteral("NumMenu"), 0)
        .text(QStringLiteral("NameMenu"), 255, QString())
        .text(QStringLiteral("NameTalar"), 255, QString())
        .number(QStringLiteral("MablaghHarNafar"), 0)
        .number(QStringLiteral("MablaghCol"), 0)
        .number(QStringLiteral("Tedad"), 0)
        .number(QStringLiteral("MablaghVorodi"), 0)
        .index(QStringLiteral("IX_Tal_Menu_NameMenu"), {QStringLiteral("NameMenu")});
    // A package is for one hall, or for every hall.
    t.references(QStringLiteral("NameTalar"), QStringLiteral("Tal_TalarName"), QStringLiteral("MahalSefaresh")).noneIs(QString());
    r.addTable(t);
}

void declare_Tal_MenuSub(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Tal_MenuSub");
    t.identity(QStringLiteral("IdSubTolid"))
        .integer(QStringLiteral("R_Num_Tolid"), 0)
        .integer(QStringLiteral("CodeGhaza"), 0)
        .text(QStringLiteral("NameGhaza"), 255, QString())
        .number(QStringLiteral("TedadTolid"), 0)
        .text(QStringLiteral("DescTolid"), 255, QString())
        .index(QStringLiteral("IX_Tal_MenuSub_Package"), {QStringLiteral("R_Num_Tolid")})
        .index(QStringLiteral("IX_Tal_MenuSub_Dish"), {QStringLiteral("CodeGhaza")});
    // A line belongs to its package (by the package's identity, whatever the column's name says) and names a dish.
    t.references(QStringLiteral("R_Num_Tolid"), QStringLiteral("Tal_Menu"), QStringLiteral("IdMenu"));
    t.references(QStringLiteral("CodeGhaza"), QStringLiteral("Res_tblGhaza"), QStringLiteral("CodeGhaza")).noneIs(0);
    r.addTable(t);
}

} // namespace tarvelo::schema
