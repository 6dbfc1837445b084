// The hall's twelve account slots, one row per fiscal year.
#include "common/db/Schema.h"

namespace tarvelo::schema {

// Builds the numbered columns in two loops, then makes SaleMaliAcc unique so that a year has at
// most one row.
void declare_Tal_AccCode(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Tal_AccCode");
    t.identity(QStringLiteral("IdAccCode"));
    // Slots are padded to two decimal digits: 1 gives txt01 and 12 gives txt12.
    for (int slot = 1; slot <= 12; ++slot)
        t.text(QStringLiteral("txt%1").arg(slot, 2, 10, QLatin1Char('0')), 20, QString());
    for (int slot = 1; slot <= 12; ++slot)
        t.text(QStringLiteral("lbl%1").arg(slot, 2, 10, QLatin1Char('0')), 255, QString());
    t.integer(QStringLiteral("SaleMaliAcc"), 0).unique(QStringLiteral("UX_Tal_AccCode_Year"), {QStringLiteral("SaleMaliAcc")});
    r.addTable(t);
}

} // namespace tarvelo::schema
