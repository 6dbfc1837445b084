// The hall work calendar, one row per day of a fiscal year.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Tal_Taqvim(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Tal_Taqvim");
    t.identity(QStringLiteral("IDTaqvim"))
        .text(QStringLiteral("DayName"), 255, QString())
        .text(QStringLiteral("DateDay"), 255, QString())
        .yesNo(QStringLiteral("AyamKhas"))
        .text(QStringLiteral("DescAyam"), 255, QString())
        .integer(QStringLiteral("SaleMali"), 0)
        .yesNo(QStringLiteral("chkRozColse"))
        // One row per date: a year is generated once, whichever workstation asks first.
        .unique(QStringLiteral("UX_Tal_Taqvim_DateDay"), {QStringLiteral("DateDay")})
        .index(QStringLiteral("IX_Tal_Taqvim_Year"), {QStringLiteral("SaleMali")});
    r.addTable(t);
}

} // namespace tarvelo::schema
