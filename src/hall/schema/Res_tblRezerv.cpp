// Dish reservations: one header per reservation, its dish lines by R_Num_Tolid.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblRezerv(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblRezerv");
    t.identity(QStringLiteral("IdTolid"))
        .integer(QStringLiteral("NumTolid"), 0)
        .text(QStringLiteral("DateTolid"), 10, QString())
        .text(QStringLiteral("DescTolid"), 255, QString())
        .text(QStringLiteral("ShiftTolid"), 50, QString())
        .text(QStringLiteral("NameMoshtar"), 255, QString())
        .number(QStringLiteral("CodeMoshtari"), 0).whole()
        .text(QStringLiteral("HourTahvil"), 5, QString())
        .integer(QStringLiteral("SaleMali"), 0)
        .unique(QStringLiteral("UX_Res_tblRezerv_NumTolid"), {QStringLiteral("NumTolid")})
        .index(QStringLiteral("IX_Res_tblRezerv_Date"), {QStringLiteral("DateTolid")});
    // A reservation is for a customer of the register.
    t.references(QStringLiteral("CodeMoshtari"), QStringLiteral("Res_tblMoshtari"), QStringLiteral("NumberEshterak")).noneIs(0);
    r.addTable(t);

    db::Table s;
    s.role = db::Role::Main;
    s.name = QStringLiteral("Res_tblRezervSub");
    s.identity(QStringLiteral("IdSubTolid"))
        .integer(QStringLiteral("R_Num_Tolid"), 0)
        .integer(QStringLiteral("CodeGhaza"), 0)
        .text(QStringLiteral("NameGhaza"), 255, QString())
        .number(QStringLiteral("TedadTolid"), 0)
        .text(QStringLiteral("DescTolid"), 255, QString())
        .text(QStringLiteral("DateTolid"), 10, QString())
        .integer(QStringLiteral("SaleMali"), 0)
        .index(QStringLiteral("IX_Res_tblRezervSub_Reservation"), {QStringLiteral("R_Num_Tolid")})
        .index(QStringLiteral("IX_Res_tblRezervSub_Date"), {QStringLiteral("DateTolid")});
    // A line belongs to its reservation by number; it keeps its dish's code and name as entered.
    s.references(QStringLiteral("R_Num_Tolid"), QStringLiteral("Res_tblRezerv"), QStringLiteral("NumTolid"));
    r.addTable(s);
}

} // namespace tarvelo::schema
