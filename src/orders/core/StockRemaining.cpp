#include "orders/core/StockRemaining.h"

#include "orders/core/OrderNumbers.h"

#include <QSet>

namespace tarvelo::orders {

namespace {

QString s(const char *t) { return QString::fromLatin1(t); }

// "?, ?, ?" for an IN list of `n` bound values.
QString marks(int n)
{
    QStringList m;
    for (int i = 0; i < n; ++i)
        m << s("?");
    return m.join(s(", "));
}

QHash<qint64, double> sums(const db::Database &main, const QString &sql, const QVariantList &params)
{
    QHash<qint64, double> out;
    for (const QSqlRecord &r : main.rows(sql, params))
        out[r.value(0).toLongLong()] = r.value(1).toDouble();
    return out;
}

} // namespace

QHash<qint32, double> StockRemaining::of(const db::Database &main, const QVector<qint32> &codes, const QString &today,
                                         int fiscalYear)
{
    QHash<qint32, double> out;
    QVector<qint32> unique;
    QSet<qint32> seen;
    for (qint32 c : codes)
        if (!seen.contains(c)) {
            seen.insert(c);
            unique << c;
        }
    if (unique.isEmpty())
        return out;
    QVariantList codeParams;
    for (qint32 c : unique)
        codeParams << c;

    struct MenuRow {
        bool warehouse = false;
        qint64 goods = 0;
    };
    QHash<qint32, MenuRow> menu;
    QVariantList goodsParams;
    for (const QSqlRecord &r : main.rows(s("SELECT CodeGhaza, ChkInAnbar, CodeKalaInAnbar FROM Res_tblGhaza "
                                           "WHERE NamayeshMenu = 0 AND CodeGhaza IN (%1)").arg(marks(int(unique.size()))),
                                         codeParams)) {
        MenuRow m{r.value(1).toInt() != 0, r.value(2).toLongLong()};
        menu.insert(qint32(r.value(0).toLongLong()), m);
        if (m.warehouse)
            goodsParams << m.goods;
    }
    if (menu.isEmpty())
        return out;

    const QVariantList todayParams = QVariantList{today, fiscalYear} + codeParams;
    const auto produced = sums(main, s("SELECT CodeGhaza, SUM(TedadTolid) FROM Res_tblTolidSub WHERE DateTolid = ? AND SaleMali = ? "
                                       "AND CodeGhaza IN (%1) GROUP BY CodeGhaza").arg(marks(int(codeParams.size()))),
                               todayParams);
    const auto soldToday = sums(main, s("SELECT l.R_CodeGhaza, SUM(l.TedadSefaresh) FROM Res_tblSefareshSub l "
                                        "JOIN Res_tblSefaresh h ON h.IdSefaresh = l.R_Sefaresh "
                                        "WHERE h.DateSefaresh = ? AND l.R_CodeGhaza IN (%1) GROUP BY l.R_CodeGhaza")
                                        .arg(marks(int(codeParams.size()))),
                                QVariantList{today} + codeParams);
    QHash<qint64, double> bought, used, openSales;
    if (!goodsParams.isEmpty()) {
        const QVariantList p = QVariantList{fiscalYear} + goodsParams;
        const QString in = marks(int(goodsParams.size()));
        bought = sums(main, s("SELECT CodeKala, SUM(Meghdar) FROM Res_tblAnbarSanadSub WHERE Kharid <> 0 AND SaleMali = ? "
                              "AND CodeKala IN (%1) GROUP BY CodeKala").arg(in), p);
        used = sums(main, s("SELECT CodeKala, SUM(Meghdar) FROM Res_tblAnbarSanadSub WHERE Masraf <> 0 AND SaleMali = ? "
                            "AND CodeKala IN (%1) GROUP BY CodeKala").arg(in), p);
        openSales = sums(main, s("SELECT l.R_CodeGhaza, SUM(l.TedadSefaresh) FROM Res_tblSefareshSub l "
                                 "JOIN Res_tblSefaresh h ON h.IdSefaresh = l.R_Sefaresh "
                                 "WHERE h.SaleMali = ? AND h.Ghatee = 0 AND l.R_CodeGhaza IN (%1) GROUP BY l.R_CodeGhaza")
                                 .arg(marks(int(codeParams.size()))),
                         QVariantList{fiscalYear} + codeParams);
    }
    for (auto it = menu.cbegin(); it != menu.cend(); ++it) {
        const qint32 code = it.key();
        if (it->warehouse) {
            const double left = bought.value(it->goods) - used.value(it->goods) - openSales.value(code);
            out.insert(code, left > 0 ? left : 0);
        } else {
            out.insert(code, produced.contains(code) ? produced.value(code) - soldToday.value(code) : 0);
        }
    }
    return out;
}

QString StockRemaining::text(double remaining) { return plainNumber(remaining); }

} // namespace tarvelo::orders
