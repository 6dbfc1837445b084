#include "sales/core/SalesStatistics.h"
#include "common/core/AppError.h"
#include "common/db/Database.h"
#include "common/db/ReadBeside.h"
#include "common/report/Format.h"
#include "common/session/Session.h"
#include "sales/core/SalesList.h"
#include "sales/core/SalesTexts.h"

#include <QMap>
#include <QRegularExpression>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvelo::sales {

namespace {

QString grouped(const QVariant &v) { return report::formatValue(v, QStringLiteral("#,#")); }

struct Column {
    int field;    // index in the result row
    bool grouped; // shown "#,#"
};

struct Definition {
    Statistic statistic;
    QString sql;
    QStringList captions;
    QVector<int> widths;
    QVector<Column> columns;
};

const QString kRange = QStringLiteral(" FROM Res_tblSefaresh o WHERE o.DateSefaresh BETWEEN ? AND ? ");
const QString kLineRange = QStringLiteral(" FROM Res_tblSefaresh o JOIN Res_tblSefareshSub l ON l.R_Sefaresh = o.IdSefaresh "
                                          "WHERE o.DateSefaresh BETWEEN ? AND ? ");

QVector<Definition> definitions()
{
    using namespace txt;
    // Ties keep a stable order (the code or date) so two runs list alike.
    return {
        {Statistic::CustomerAmount,
         QStringLiteral("SELECT o.CodeMoshtari, o.NameMoshtari, SUM(o.CurTotal) AS s") + kRange
             + QStringLiteral("GROUP BY o.CodeMoshtari, o.NameMoshtari ORDER BY s DESC, o.CodeMoshtari"),
         {kColCustomerCode, kColCustomerName, kColPurchase}, {500, 1000, 3700, 1700}, {{0, false}, {1, false}, {2, true}}},
        {Statistic::CustomerCount,
         QStringLiteral("SELECT COUNT(o.IdSefaresh) AS c, o.CodeMoshtari, o.NameMoshtari") + kRange
             + QStringLiteral("GROUP BY o.CodeMoshtari, o.NameMoshtari ORDER BY c DESC, o.CodeMoshtari"),
         {kColSalesCount, kColCustomerCode, kColCustomerName}, {500, 1000, 1200, 3700}, {{0, true}, {1, false}, {2, false}}},
        {Statistic::DishAmount,
         QStringLiteral("SELECT l.R_CodeGhaza, l.NameGhaza, SUM(l.MablaghCol) AS s") + kLineRange
             + QStringLiteral("GROUP BY l.R_CodeGhaza, l.NameGhaza ORDER BY s DESC, l.R_CodeGhaza"),
         {kColDishCode, kColDishName, kColSalesAmount}, {500, 1200, 3700, 1500}, {{0, false}, {1, false}, {2, true}}},
        {Statistic::DishCount,
         QStringLiteral("SELECT SUM(l.TedadSefaresh) AS q, l.R_CodeGhaza, l.NameGhaza, SUM(l.MablaghCol) AS s") + kLineRange
             + QStringLiteral("GROUP BY l.R_CodeGhaza, l.NameGhaza ORDER BY q DESC, l.R_CodeGhaza"),
         {kColSalesCount, kColDishCode, kColDishName, kColSalesAmount}, {500, 1000, 1000, 3700, 1700},
         {{0, true}, {1, false}, {2, false}, {3, true}}},
        {Statistic::DailyAmount,
         QStringLiteral("SELECT o.DateSefaresh, COUNT(o.NumberSefaresh), SUM(o.CurTotal)") + kRange
             + QStringLiteral("GROUP BY o.DateSefaresh ORDER BY o.DateSefaresh"),
         {kColDay, kColInvoiceCount, kColSalesAmount}, {500, 1500, 1500, 2200}, {{0, false}, {1, true}, {2, true}}},
        {Statistic::DailyCount,
         QStringLiteral("SELECT o.DateSefaresh, COUNT(o.NumberSefaresh)") + kRange
             + QStringLiteral("GROUP BY o.DateSefaresh ORDER BY o.DateSefaresh"),
         {kColDay, kColInvoiceCount}, {500, 1500, 1300}, {{0, false}, {1, true}}},
    };
}

// The months of a range after its first: where it is cut into parts read side by side.
QStringList monthStarts(const QString &from, const QString &to)
{
    static const QRegularExpression date(QStringLiteral("^(\\d{4})/(\\d{2})/\\d{2}$"));
    const QRegularExpressionMatch a = date.match(from), b = date.match(to);
    QStringList starts;
    if (!a.hasMatch() || !b.hasMatch())
        return starts;
    for (int y = a.captured(1).toInt(); y <= b.captured(1).toInt(); ++y)
        for (int m = 1; m <= 12; ++m) {
            const QString start = QStringLiteral("%1/%2/01").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
            if (start > from && start <= to)
                starts << start;
        }
    return starts;
}

// A dish statistic over a long range: a year's lines are grouped in parts of
// a few months each, on connections of their own at once, and the parts'
// sums added up here. Sums of whole rials add up exactly in any order.
QVector<QSqlRecord> dishRows(const db::Database &main, Statistic statistic, const QString &from, const QString &to)
{
    const QStringList starts = monthStarts(from, to);
    constexpr int kParts = 6;
    const bool byCount = statistic == Statistic::DishCount;
    const QString columns = byCount ? QStringLiteral("SELECT SUM(l.TedadSefaresh) AS q, l.R_CodeGhaza, l.NameGhaza, SUM(l.MablaghCol) AS s")
                                    : QStringLiteral("SELECT l.R_CodeGhaza, l.NameGhaza, SUM(l.MablaghCol) AS s");
    const QString group = QStringLiteral("GROUP BY l.R_CodeGhaza, l.NameGhaza");
    if (starts.size() < kParts - 1)
        return main.rows(columns + kLineRange + group + (byCount ? QStringLiteral(" ORDER BY q DESC, l.R_CodeGhaza")
                                                                   : QStringLiteral(" ORDER BY s DESC, l.R_CodeGhaza")),
                         {from, to});
    // Part i runs from its first day up to the next part's; the last to the range's end.
    QStringList bounds{from};
    for (int i = 1; i < kParts; ++i)
        bounds << starts[i * starts.size() / kParts];
    const QString partSql = columns
                            + QStringLiteral(" FROM Res_tblSefaresh o JOIN Res_tblSefareshSub l ON l.R_Sefaresh = o.IdSefaresh "
                                             "WHERE o.DateSefaresh >= ? AND o.DateSefaresh < ? ")
                            + group;
    using Rows = QVector<QSqlRecord>;
    std::vector<db::ReadBeside<Rows>> beside;
    for (int i = 0; i + 1 < kParts; ++i)
        beside.emplace_back(main, [partSql, a = bounds[i], b = bounds[i + 1]](const db::Database &d) { return d.rows(partSql, {a, b}); });
    const Rows last = main.rows(columns + kLineRange + group, {bounds.last(), to});
    const int code = byCount ? 1 : 0;
    struct Dish {
        QSqlRecord record;
        QVector<double> sums;
    };
    QMap<std::pair<QString, QString>, Dish> dishes;
    const QVector<int> summed = byCount ? QVector<int>{0, 3} : QVector<int>{2};
    auto add = [&](const Rows &rows) {
        for (const QSqlRecord &r : rows) {
            Dish &dish = dishes[{r.value(code).toString(), r.value(code + 1).toString()}];
            if (dish.sums.isEmpty()) {
                dish.record = r;
                dish.sums.fill(0, summed.size());
            }
            for (int k = 0; k < summed.size(); ++k)
                dish.sums[k] += r.value(summed[k]).toDouble();
        }
    };
    for (db::ReadBeside<Rows> &part : beside)
        add(part.get());
    add(last);
    Rows out;
    for (Dish &dish : dishes) {
        for (int k = 0; k < summed.size(); ++k) {
            const int type = dish.record.value(summed[k]).typeId();
            const bool whole = type == QMetaType::LongLong || type == QMetaType::Int;
            dish.record.setValue(summed[k], whole ? QVariant(qlonglong(std::llround(dish.sums[k]))) : QVariant(dish.sums[k]));
        }
        out << dish.record;
    }
    // As the single query orders them: the larger figure first, ties by the dish's code.
    const int key = byCount ? 0 : 2;
    std::stable_sort(out.begin(), out.end(), [&](const QSqlRecord &a, const QSqlRecord &b) {
        const double x = a.value(key).toDouble(), y = b.value(key).toDouble();
        if (x != y)
            return x > y;
        return a.value(code).toLongLong() < b.value(code).toLongLong();
    });
    return out;
}

} // namespace

SalesStatistics::SalesStatistics(const Session &session) : m_session(session) { requireSalesAccess(session); }

QString SalesStatistics::caption(Statistic statistic)
{
    switch (statistic) {
    case Statistic::CustomerAmount: return txt::kStat01;
    case Statistic::CustomerCount: return txt::kStat02;
    case Statistic::DishAmount: return txt::kStat03;
    case Statistic::DishCount: return txt::kStat04;
    case Statistic::DailyAmount: return txt::kStat06;
    case Statistic::Monthly: return txt::kStat07;
    case Statistic::DailyCount: return txt::kStat08;
    case Statistic::None: break;
    }
    return {};
}

QVector<QPair<QString, QString>> SalesStatistics::monthRanges(int year)
{
    QVector<QPair<QString, QString>> out;
    const QString y = QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    for (int m = 1; m <= 12; ++m) {
        const QString prefix = y + u'/' + QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')) + u'/';
        out.append({prefix + QStringLiteral("01"), prefix + (m <= 6 ? QStringLiteral("31") : QStringLiteral("30"))});
    }
    return out;
}

StatisticTable SalesStatistics::run(Statistic statistic, const QString &from, const QString &to) const
{
    if (statistic == Statistic::Monthly)
        return monthly();
    for (const Definition &d : definitions()) {
        if (d.statistic != statistic)
            continue;
        if (from.isEmpty() || to.isEmpty())
            throw UserRefusal(txt::kRangeNeeded);
        StatisticTable t;
        t.statistic = statistic;
        t.captions = d.captions;
        t.widths = d.widths;
        int i = 0;
        const bool dishes = statistic == Statistic::DishAmount || statistic == Statistic::DishCount;
        for (const QSqlRecord &r : dishes ? dishRows(m_session.main(), statistic, from, to) : m_session.main().rows(d.sql, {from, to})) {
            QStringList row{QString::number(++i)};
            QVariantList figures{QVariant()};
            for (const Column &c : d.columns) {
                row << (c.grouped ? grouped(r.value(c.field)) : report::plainText(r.value(c.field)));
                figures << (c.grouped && !r.value(c.field).isNull() ? QVariant(r.value(c.field).toDouble()) : QVariant());
            }
            t.rows << row;
            t.figures << figures;
        }
        return t;
    }
    return {};
}

StatisticTable SalesStatistics::monthly() const
{
    using namespace txt;
    const QStringList names{kMonth1, kMonth2, kMonth3, kMonth4, kMonth5, kMonth6,
                            kMonth7, kMonth8, kMonth9, kMonth10, kMonth11, kMonth12};
    StatisticTable t;
    t.statistic = Statistic::Monthly;
    t.captions = {kColMonth, kColInvoiceCount, kColSalesAmount};
    t.widths = {500, 1500, 1500, 1800};
    const auto ranges = monthRanges(m_session.fiscalYear.toInt());
    for (int m = 0; m < 12; ++m) {
        const auto r = m_session.main().row(
            QStringLiteral("SELECT COUNT(NumberSefaresh), SUM(CurTotal) FROM Res_tblSefaresh WHERE DateSefaresh BETWEEN ? AND ?"),
            {ranges[m].first, ranges[m].second});
        const QVariant sum = r->value(1);
        t.rows << QStringList{QString(), names[m], r->value(0).toString(),
                              sum.isNull() ? QStringLiteral("0") : grouped(sum)};
        t.figures << QVariantList{QVariant(), QVariant(), r->value(0).toDouble(), sum.toDouble()};
    }
    return t;
}

} // namespace tarvelo::sales
