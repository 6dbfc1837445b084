/*
 * Works out how much of each requested menu item can still be sold, using a few grouped queries
 * instead of one per item. The menu rows are read first and split the codes into warehouse items,
 * counted by their goods code, and kitchen items, counted by their own code. Each group then runs
 * its own queries, skipped when the group is empty, and the results land in hashes keyed by code.
 * A last pass over the menu rows combines these sums into one figure per item. Nothing is kept
 * between calls.
 */
#include "orders/core/StockRemaining.h"

#include "common/core/Money.h"
#include "common/text/Literal.h"
#include "orders/core/OrderNumbers.h"

#include <QSet>

namespace tarvelo::orders {

namespace {

// "?, ?, ?" for an IN list of `n` bound values.
QString marks(qsizetype n)
{
    // Three values give "?, ?, ?"; the number of marks must equal the number of values bound for
    // the list.
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << lit(u"?");
    return m.join(lit(u", "));
}

// Runs a query whose first column is a code and second its total. The query has to group by that
// code, since a second row for the same code would replace the first.
QHash<qint64, double> sums(const db::Database &main, const QString &sql, const QVariantList &params)
{
    QHash<qint64, double> out;
    for (const QSqlRecord &r : main.rows(sql, params))
        out[r.value(0).toLongLong()] = r.value(1).toDouble();
    return out;
}

struct WarehouseSums {
    QHash<qint64, double> bought, used;
};

// This year's purchases and consumption per goods code, in one pass over the
// lines of those goods.
WarehouseSums warehouseSums(const db::Database &main, const QVariantList &goods, int fiscalYear)
{
    // The year is bound before the goods because its mark comes first in the text.
    WarehouseSums out;
    const auto rows = main.rows(lit(u"SELECT CodeKala, SUM(CASE WHEN Kharid <> 0 THEN Meghdar END), "
                                     u"SUM(CASE WHEN Masraf <> 0 THEN Meghdar END) FROM Res_tblAnbarSanadSub "
                                     u"WHERE SaleMali = ? AND CodeKala IN (%1) GROUP BY CodeKala")
                                    .arg(marks(goods.size())),
                                QVariantList{fiscalYear} + goods);
    for (const QSqlRecord &r : rows) {
        out.bought[r.value(0).toLongLong()] = r.value(1).toDouble();
        out.used[r.value(0).toLongLong()] = r.value(2).toDouble();
    }
    return out;
}

} // namespace

QHash<qint32, double> StockRemaining::of(const db::Database &main, const QVector<qint32> &codes, const QString &today,
                                         int fiscalYear)
{
    QHash<qint32, double> out;
    QVariantList codeParams;
    // A code asked for twice is bound once: 5, 5, 7 gives two marks and two values.
    QSet<qint32> seen;
    for (qint32 c : codes)
        if (!seen.contains(c)) {
            seen.insert(c);
            codeParams << c;
        }
    // No codes means no query, so the IN list is never empty.
    if (codeParams.isEmpty())
        return out;

    struct MenuRow {
        bool warehouse = false;
        qint64 goods = 0;
    };
    QHash<qint32, MenuRow> menu;
    QVariantList goodsParams, kitchenParams;
    for (const QSqlRecord &r : main.rows(lit(u"SELECT CodeGhaza, ChkInAnbar, CodeKalaInAnbar FROM Res_tblGhaza "
                                              u"WHERE NamayeshMenu = 0 AND CodeGhaza IN (%1)").arg(marks(codeParams.size())),
                                         codeParams)) {
        MenuRow m{r.value(1).toInt() != 0, r.value(2).toLongLong()};
        const auto code = qint32(r.value(0).toLongLong());
        menu.insert(code, m);
        // Warehouse items are looked up by goods code and kitchen items by menu code; the two
        // kinds of number must not be mixed in one list.
        if (m.warehouse)
            goodsParams << m.goods;
        else
            kitchenParams << code;
    }
    if (menu.isEmpty())
        return out;

    QHash<qint64, double> produced, soldToday;
    if (!kitchenParams.isEmpty()) {
        const QString in = marks(kitchenParams.size());
        produced = sums(main, lit(u"SELECT CodeGhaza, SUM(TedadTolid) FROM Res_tblTolidSub WHERE DateTolid = ? AND SaleMali = ? "
                                   u"AND CodeGhaza IN (%1) GROUP BY CodeGhaza").arg(in),
                        QVariantList{today, fiscalYear} + kitchenParams);
        // Sales are chosen by order date alone, so open and final orders both count against
        // today's production.
        soldToday = sums(main, lit(u"SELECT l.R_CodeGhaza, SUM(l.TedadSefaresh) FROM Res_tblSefareshSub l "
                                    u"JOIN Res_tblSefaresh h ON h.IdSefaresh = l.R_Sefaresh "
                                    u"WHERE h.DateSefaresh = ? AND l.R_CodeGhaza IN (%1) GROUP BY l.R_CodeGhaza").arg(in),
                         QVariantList{today} + kitchenParams);
    }
    WarehouseSums stock;
    QHash<qint64, double> openSales;
    if (!goodsParams.isEmpty()) {
        stock = warehouseSums(main, goodsParams, fiscalYear);
        // Every item of the year's open orders: they are few, and reading
        // them from the headers' (year, final) index visits each open line
        // once, where a filter on the item made the engine look up every
        // listed item in every open order.
        openSales = sums(main, lit(u"SELECT l.R_CodeGhaza, SUM(l.TedadSefaresh) FROM Res_tblSefaresh h "
                                    u"JOIN Res_tblSefareshSub l ON l.R_Sefaresh = h.IdSefaresh "
                                    u"WHERE h.SaleMali = ? AND h.Ghatee = 0 GROUP BY l.R_CodeGhaza"),
                         {fiscalYear});
    }
    for (auto it = menu.cbegin(); it != menu.cend(); ++it) {
        const qint32 code = it.key();
        if (it->warehouse) {
            // Purchases and consumption are keyed by goods code, open sales by item code. A
            // missing key counts as 0. With 100 bought, 60 used and 45 on open orders the result
            // is -5, returned as 0.
            const double left = stock.bought.value(it->goods) - stock.used.value(it->goods) - openSales.value(code);
            out.insert(code, left > 0 ? left : 0);
        } else {
            // 20 produced and 23 sold gives -3. Without a production row for today the answer is
            // 0, whatever was sold, not the sales as a negative.
            out.insert(code, produced.contains(code) ? produced.value(code) - soldToday.value(code) : 0);
        }
    }
    return out;
}

QString StockRemaining::text(double remaining) { return formatAmount(remaining); }

} // namespace tarvelo::orders
