#include "stock/goods/GoodsColumns.h"
#include "stock/core/StockTexts.h"

namespace tarvelo::stock {

const QVector<ui::GridColumn> &goodsColumns()
{
    using texts::u;
    static const QVector<ui::GridColumn> c{{QStringLiteral("idKala"), {}, 0},
                                           {QStringLiteral("txtCodeKala"), u(u"كد كالا"), 1000},
                                           {QStringLiteral("txtNameKala"), u(u"نام كالا"), 2500},
                                           {QStringLiteral("cmbVahedAsli"), u(u"واحد كالا"), 1200},
                                           {QStringLiteral("cmbTypeKala"), u(u"دسته بندي"), 1400}};
    return c;
}

} // namespace tarvelo::stock
