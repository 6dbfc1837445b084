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
        .number(QStringLiteral("CodeMoshtari"), 0).whole()
        .text(QStringLiteral("HourTahvil"), 255, QString())
        .integer(QStringLiteral("SaleMali"), 0)
        .index(QStringLiteral("IX_Res_tblTolid_Date"), {QStringLiteral("DateTolid")})
        .unique(QStringLiteral("UX_Res_tblTolid_NumTolid"), {QStringLiteral("NumTolid")});
    // A production order may be for a customer of the register.
    t.references(QStringLiteral("CodeMoshtari"), QStringLiteral("Res_tblMoshtari"), QStringLiteral("NumberEshterak")).noneIs(0);
    r.addTable(t);

    // An order is its number: two workstations never share one. Files whose
    // orders already share a number keep working without the index.
    db::Migration m;
    m.role = db::Role::Main;
    m.area = QStringLiteral("stock");
    m.number = 3;
    m.name = QStringLiteral("Res_tblTolid: one order per number");
    m.apply = [](const db::Database &d) {
        if (!d.tableExists(QStringLiteral("Res_tblTolid")))
            return;
        if (!d.row(QStringLiteral("SELECT 1 FROM Res_tblTolid GROUP BY NumTolid HAVING COUNT(*) > 1")).has_value())
            d.exec(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS UX_Res_tblTolid_NumTolid ON Res_tblTolid (NumTolid)"));
    };
    r.addMigration(m);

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
    // A line belongs to its order by number; it keeps its dish's code and name as entered.
    s.references(QStringLiteral("R_Num_Tolid"), QStringLiteral("Res_tblTolid"), QStringLiteral("NumTolid"));
    r.addTable(s);
}

} // namespace tarvelo::schema
