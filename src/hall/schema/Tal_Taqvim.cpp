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
        .yesNo(QStringLiteral("chkRozColse"));
    r.addTable(t);
}

} // namespace tarvelo::schema
