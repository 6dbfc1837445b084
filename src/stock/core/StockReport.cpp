/*
 * Works out warehouse stock from the movement lines instead of a stored figure: purchased quantity
 * minus consumed quantity. The stock list and the reorder alarm share one query text, which stops
 * inside its WHERE clause so that the caller can append conditions and an order, and one converter
 * that reads the columns by position. The goods card uses two queries of its own, one for the
 * opening balance and one for the year's lines, and carries a running balance from the first into
 * the second.
 */
#include "stock/core/StockReport.h"
#include "common/core/Reader.h"
#include "common/core/Numbers.h"
#include "common/db/TextMatch.h"
#include "stock/core/StockTexts.h"

#include <QSqlRecord>

namespace tarvelo::stock {

namespace {

// The LEFT JOIN with COALESCE keeps goods without any movement, as 0 purchased and 0 consumed.
// Callers may append only further AND conditions and then an ORDER BY. The column order is fixed
// by the indexes in toRow.
const QString kSums = QStringLiteral(
    "SELECT k.txtCodeKala, k.txtNameKala, k.cmbVahedAsli, COALESCE(m.kharid, 0), COALESCE(m.masraf, 0), k.txtTajdidSefaresh "
    "FROM Res_tblKala k LEFT JOIN (SELECT CodeKala, SUM(CASE WHEN Kharid = 1 THEN Meghdar ELSE 0 END) AS kharid, "
    "SUM(CASE WHEN Masraf = 1 THEN Meghdar ELSE 0 END) AS masraf FROM Res_tblAnbarSanadSub "
    "WHERE Kharid = 1 OR Masraf = 1 GROUP BY CodeKala) m ON m.CodeKala = k.txtCodeKala WHERE k.chkKalaRaked = 0");

StockRow toRow(const QSqlRecord &r)
{
    StockRow s;
    s.code = r.value(0).toLongLong();
    s.name = r.value(1).toString();
    s.unit = r.value(2).toString();
    s.purchased = r.value(3).toDouble();
    s.consumed = r.value(4).toDouble();
    // Rounding removes binary residue before the stock is compared: 0.3 purchased against 0.1 +
    // 0.2 consumed leaves a tiny negative difference, which becomes 0 here.
    s.stock = roundHalfEven(s.purchased - s.consumed, 3);
    s.reorderLevel = r.value(5).toDouble();
    return s;
}

} // namespace

QVector<StockRow> stockList(const db::Database &main, GoodsFilter filter, const QString &value)
{
    QString sql = kSums;
    QVariantList params;
    if (filter == GoodsFilter::Code) {
        sql += QStringLiteral(" AND k.txtCodeKala = ?");
        params << reader::code(value, QStringLiteral("كد كالا")).orRefuse();
    } else if (filter == GoodsFilter::Name) {
        // What was typed is looked for as written: "%" and "_" are letters here.
        const db::ContainsSearch search = db::containsSearch(main, QStringLiteral("k.txtNameKala"), value);
        sql += QStringLiteral(" AND ") + search.condition;
        params << search.value;
    }
    QVector<StockRow> out;
    for (const QSqlRecord &r : main.rows(sql + QStringLiteral(" ORDER BY k.txtCodeKala"), params))
        out << toRow(r);
    return out;
}

QVector<StockRow> reorderAlarm(const db::Database &main)
{
    QVector<StockRow> out;
    for (const QSqlRecord &r : main.rows(kSums + QStringLiteral(" AND k.txtTajdidSefaresh > 0 ORDER BY k.txtCodeKala"))) {
        StockRow s = toRow(r);
        // The level itself already raises the alarm: with a level of 5, a stock of 5 is listed and
        // 5.001 is not.
        if (s.stock <= s.reorderLevel)
            out << s;
    }
    return out;
}

QVector<CardRow> goodsCard(const db::Database &main, qint64 code, int year)
{
    QVector<CardRow> out;
    CardRow carried;
    carried.kind = texts::earlierYears();
    carried.carried = true;
    // The outer COALESCE turns the null sum of a goods item without earlier lines into 0, so the
    // first row is there in every case.
    carried.balance = roundHalfEven(
        main.scalar(QStringLiteral("SELECT COALESCE(SUM(CASE WHEN Kharid = 1 THEN Meghdar ELSE 0 END) - "
                                   "SUM(CASE WHEN Masraf = 1 THEN Meghdar ELSE 0 END), 0) FROM Res_tblAnbarSanadSub "
                                   "WHERE CodeKala = ? AND SaleMali < ? AND (Kharid = 1 OR Masraf = 1)"),
                    {code, year})
            .toDouble(),
        3);
    out << carried;
    // The running figure is not rounded again between lines; each row rounds its own copy, so
    // rounding errors do not add up. An opening 10, a purchase of 5 and a consumption of 3 show
    // 10, 15 and 12.
    double balance = carried.balance;
    for (const QSqlRecord &r :
         main.rows(QStringLiteral("SELECT Kharid, Masraf, DateSanad, R_NumberSanad, Meghdar FROM Res_tblAnbarSanadSub "
                                  "WHERE CodeKala = ? AND SaleMali = ? ORDER BY DateSanad, Kharid DESC, Masraf DESC, "
                                  "R_NumberSanad, IdSanadSub"),
                   {code, year})) {
        CardRow c;
        const bool in = r.value(0).toInt() != 0;
        const bool outRow = r.value(1).toInt() != 0;
        // A line with neither flag is still listed, with an empty kind and an unchanged balance.
        c.kind = in ? texts::kindPurchase() : outRow ? texts::kindConsumption() : QString();
        c.date = r.value(2).toString();
        c.number = r.value(3).toLongLong();
        if (in) {
            c.in = r.value(4).toDouble();
            balance += c.in;
        } else if (outRow) {
            c.out = r.value(4).toDouble();
            balance -= c.out;
        }
        c.balance = roundHalfEven(balance, 3);
        out << c;
    }
    return out;
}

} // namespace tarvelo::stock
