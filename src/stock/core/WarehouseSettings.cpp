/*
 * Reads one year's row of Res_tblAnbarSet by column position, so the SELECT order and the indexes
 * must stay in step; a flag is on for any non-zero number and off for null.
 */
#include "stock/core/WarehouseSettings.h"

#include <QSqlRecord>

namespace tarvelo::stock {

WarehouseSettings warehouseSettings(const db::Database &main, int year)
{
    WarehouseSettings s;
    const auto r = main.row(QStringLiteral("SELECT AutoNumber, AutoDate, MojodiTrue, NoeMasraf FROM Res_tblAnbarSet "
                                           "WHERE SaleMali = ?"),
                            {year});
    if (!r)
        return s;
    s.exists = true;
    s.autoNumber = r->value(0).toInt() != 0;
    s.autoDate = r->value(1).toInt() != 0;
    s.stockNeeded = r->value(2).toInt() != 0;
    // Null stays nullopt, so a missing rule can be told from an empty text.
    if (!r->value(3).isNull())
        s.pricingRule = r->value(3).toString();
    return s;
}

} // namespace tarvelo::stock
