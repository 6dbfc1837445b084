// Dish lines of the catering supply contracts, linked by R_Num_Gharardad.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblGharardadSub(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblGharardadSub");
    t.identity(QStringLiteral("IdSubGharardad"))
        .integer(QStringLiteral("R_Num_Gharardad"), 0)
        .integer(QStringLiteral("CodeGhaza"), 0)
        .text(QStringLiteral("NameGhaza"), 255, QString())
        .number(QStringLiteral("TedadGhaza"), 0)
        .number(QStringLiteral("GheymatGhaza"), 0)
        .text(QStringLiteral("ShiftHarGhaza"), 255, QString())
        .text(QStringLiteral("RozeHafteh"), 255, QString())
        .text(QStringLiteral("DescRadif"), 255, QString())
        .integer(QStringLiteral("SaleMali"), 0);
    // A line belongs to its contract by number; it keeps its dish's code and name as entered.
    t.references(QStringLiteral("R_Num_Gharardad"), QStringLiteral("Res_tblGharardad"), QStringLiteral("NumGharardad"));
    r.addTable(t);
}

} // namespace tarvelo::schema
