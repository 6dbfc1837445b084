/*
 * Keeps the columns in one static table, built on the first call and handed out by reference.
 */
#include "stock/goods/GoodsColumns.h"
#include "common/text/Literal.h"
#include "stock/core/StockTexts.h"

namespace tarvelo::stock {

const QVector<ui::GridColumn> &goodsColumns()
{
    // idKala has no caption and zero width: it is carried so that code can read a row's id back
    // from the grid.
    static const QVector<ui::GridColumn> c{{QStringLiteral("idKala"), {}, 0},
                                           {QStringLiteral("txtCodeKala"), lit(u"كد كالا"), 1000},
                                           {QStringLiteral("txtNameKala"), lit(u"نام كالا"), 2500},
                                           {QStringLiteral("cmbVahedAsli"), lit(u"واحد كالا"), 1200},
                                           {QStringLiteral("cmbTypeKala"), lit(u"دسته بندي"), 1400}};
    return c;
}

} // namespace tarvelo::stock
