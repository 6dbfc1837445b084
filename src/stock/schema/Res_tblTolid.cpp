// Production orders and their lines: what the kitchen is to make on a day.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblTolid(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblTolid");
    t.identity(QStringLiteral("IdTolid"))
        .integer(QStringLiteral("NumTolid"), 0)
        .text(QStringLiteral("DateTolid"), 255, QString())
        .text(QStringLiteral("DescTolid"), 255, QString())
        .text(QStringLiteral("ShiftTolid"), 255, QString())
        .text(QStringLiteral("NameMoshtar"), 255, QString())
        .number(QStringLiteral("CodeMoshtari"), 0)
        .text(QStringLiteral("HourTahvil"), 255, QString())
        .integer(QStringLiteral("SaleMali"), 0)
        .index(QStringLiteral("IX_Res_tblTolid_Date"), {QStringLiteral("DateTolid")});
    r.addTable(t);

    db::Table s;
    s.role = db::Role::Main;
    s.name = QStringLiteral("Res_tblTolidSub");
    s.identity(QStringLiteral("IdSubTolid"))
        .integer(QStringLiteral("R_Num_Tolid"), 0)
        .integer(QStringLiteral("CodeGhaza"), 0)
        .text(QStringLiteral("NameGhaza"), 255, QString())
        .number(QStringLiteral("TedadTolid"), 0)
        .text(QStringLiteral("DescTolid"), 255, QString())
        .text(QStringLiteral("DateTolid"), 255, QString())
        .integer(QStringLiteral("SaleMali"), 0)
        .index(QStringLiteral("IX_Res_tblTolidSub_Date"), {QStringLiteral("DateTolid"), QStringLiteral("CodeGhaza")});
    r.addTable(s);
}

} // namespace tarvelo::schema
