#include "sales/core/SalesStatistics.h"
#include "common/core/AppError.h"
#include "common/db/Database.h"
#include "common/db/ReadBeside.h"
#include "common/report/Format.h"
#include "common/session/Session.h"
#include "sales/core/SalesList.h"
#include "sales/core/SalesTexts.h"

#include <QRegularExpression>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace tarvelo::sales {

namespace {

QString grouped(const QVariant &v) { return report::formatValue(v, QStringLiteral("#,#")); }

struct Column {
    int field;    // index in the result row
    bool grouped; // shown "#,#"
};

// A statistic's query in its parts: "<select> <tables> WHERE <the date
// range> <group> <order>".
struct Definition {
    Statistic statistic;
    QString select; // the figures and what they are grouped by
    QString tables; // the orders, with their lines for a dish statistic
    QString group;
    QString order;
    QStringList captions;
    QVector<int> widths;
    QVector<Column> columns;
    // Grouped by a code and its name (a customer's, a dish's): the code's
    // column (the name's follows it), the columns of whole figures that add
    // up over parts of the range, and the one the rows are listed by, the
    // largest first (ties by the code). -1: grouped otherwise (by day).
    int code = -1;
    QVector<int> summed = {};
    int listedBy = -1;
};

const QString kOrders = QStringLiteral(" FROM Res_tblSefaresh o");
const QString kOrderLines = QStringLiteral(" FROM Res_tblSefaresh o JOIN Res_tblSefareshSub l ON l.R_Sefaresh = o.IdSefaresh");
const QString kRange = QStringLiteral(" WHERE o.DateSefaresh BETWEEN ? AND ? ");

QVector<Definition> definitions()
{
    using namespace txt;
    // Ties keep a stable order (the code or date) so two runs list alike.
    return {
        {Statistic::CustomerAmount, QStringLiteral("SELECT o.CodeMoshtari, o.NameMoshtari, SUM(o.CurTotal) AS s"), kOrders,
         QStringLiteral("GROUP BY o.CodeMoshtari, o.NameMoshtari"), QStringLiteral("ORDER BY s DESC, o.CodeMoshtari"),
         {kColCustomerCode, kColCustomerName, kColPurchase}, {500, 1000, 3700, 1700}, {{0, false}, {1, false}, {2, true}}, 0, {2}, 2},
        {Statistic::CustomerCount, QStringLiteral("SELECT COUNT(o.IdSefaresh) AS c, o.CodeMoshtari, o.NameMoshtari"), kOrders,
         QStringLiteral("GROUP BY o.CodeMoshtari, o.NameMoshtari"), QStringLiteral("ORDER BY c DESC, o.CodeMoshtari"),
         {kColSalesCount, kColCustomerCode, kColCustomerName}, {500, 1000, 1200, 3700}, {{0, true}, {1, false}, {2, false}}, 1, {0}, 0},
        {Statistic::DishAmount, QStringLiteral("SELECT l.R_CodeGhaza, l.NameGhaza, SUM(l.MablaghCol) AS s"), kOrderLines,
         QStringLiteral("GROUP BY l.R_CodeGhaza, l.NameGhaza"), QStringLiteral("ORDER BY s DESC, l.R_CodeGhaza"),
         {kColDishCode, kColDishName, kColSalesAmount}, {500, 1200, 3700, 1500}, {{0, false}, {1, false}, {2, true}}, 0, {2}, 2},
        {Statistic::DishCount, QStringLiteral("SELECT SUM(l.TedadSefaresh) AS q, l.R_CodeGhaza, l.NameGhaza, SUM(l.MablaghCol) AS s"),
         kOrderLines, QStringLiteral("GROUP BY l.R_CodeGhaza, l.NameGhaza"), QStringLiteral("ORDER BY q DESC, l.R_CodeGhaza"),
         {kColSalesCount, kColDishCode, kColDishName, kColSalesAmount}, {500, 1000, 1000, 3700, 1700},
         {{0, true}, {1, false}, {2, false}, {3, true}}, 1, {0, 3}, 0},
        {Statistic::DailyAmount, QStringLiteral("SELECT o.DateSefaresh, COUNT(o.NumberSefaresh), SUM(o.CurTotal)"), kOrders,
         QStringLiteral("GROUP BY o.DateSefaresh"), QStringLiteral("ORDER BY o.DateSefaresh"),
         {kColDay, kColInvoiceCount, kColSalesAmount}, {500, 1500, 1500, 2200}, {{0, false}, {1, true}, {2, true}}},
        {Statistic::DailyCount, QStringLiteral("SELECT o.DateSefaresh, COUNT(o.NumberSefaresh)"), kOrders,
         QStringLiteral("GROUP BY o.DateSefaresh"), QStringLiteral("ORDER BY o.DateSefaresh"),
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

// A statistic's rows. One grouped by a code and its name over a long range
// is grouped in parts of a few months each, on connections of their own at
// once, and the parts' sums added up here: the engine sorts every row it
// groups, and several short sorts side by side take a fraction of one long
// one. Sums and counts of whole figures add up exactly in any order.
QVector<QSqlRecord> statisticRows(const db::Database &main, const Definition &d, const QString &from, const QString &to)
{
    const QStringList starts = monthStarts(from, to);
    constexpr int kParts = 6;
    if (d.code < 0 || starts.size() < kParts - 1)
        return main.rows(d.select + d.tables + kRange + d.group + u' ' + d.order, {from, to});
    // Part i runs from its first day up to the next part's; the last to the range's end.
    QStringList bounds{from};
    for (int i = 1; i < kParts; ++i)
        bounds << starts[i * starts.size() / kParts];
    const QString partSql = d.select + d.tables + QStringLiteral(" WHERE o.DateSefaresh >= ? AND o.DateSefaresh < ? ") + d.group;
    using Rows = QVector<QSqlRecord>;
    std::vector<db::ReadBeside<Rows>> beside;
    for (int i = 0; i + 1 < kParts; ++i)
        beside.emplace_back(main, [partSql, a = bounds[i], b = bounds[i + 1]](const db::Database &db) { return db.rows(partSql, {a, b}); });
    const Rows last = main.rows(d.select + d.tables + kRange + d.group, {bounds.last(), to});
    struct Group {
        QSqlRecord record;
        QVector<double> sums;
    };
    // Keyed as the engine groups, a null code or name apart from an empty
    // one, and in its order, a null first.
    using Key = std::tuple<bool, QString, bool, QString>;
    std::map<Key, Group> groups;
    auto add = [&](const Rows &rows) {
        for (const QSqlRecord &r : rows) {
            const QVariant code = r.value(d.code), name = r.value(d.code + 1);
            Group &g = groups[{!code.isNull(), code.toString(), !name.isNull(), name.toString()}];
            if (g.sums.isEmpty()) {
                g.record = r;
                g.sums.fill(0, d.summed.size());
            }
            for (int k = 0; k < d.summed.size(); ++k)
                g.sums[k] += r.value(d.summed[k]).toDouble();
        }
    };
    for (db::ReadBeside<Rows> &part : beside)
        add(part.get());
    add(last);
    Rows out;
    for (auto &[key, g] : groups) {
        for (int k = 0; k < d.summed.size(); ++k) {
            const int type = g.record.value(d.summed[k]).typeId();
            const bool whole = type == QMetaType::LongLong || type == QMetaType::Int;
            g.record.setValue(d.summed[k], whole ? QVariant(qlonglong(std::llround(g.sums[k]))) : QVariant(g.sums[k]));
        }
        out << g.record;
    }
    // As the single query orders them: the larger figure first, ties by the code.
    std::stable_sort(out.begin(), out.end(), [&](const QSqlRecord &a, const QSqlRecord &b) {
        const double x = a.value(d.listedBy).toDouble(), y = b.value(d.listedBy).toDouble();
        if (x != y)
            return x > y;
        return a.value(d.code).toLongLong() < b.value(d.code).toLongLong();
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
        for (const QSqlRecord &r : statisticRows(m_session.main(), d, from, to)) {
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
