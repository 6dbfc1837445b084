#include "sales/core/SalesStatistics.h"
#include "common/core/AppError.h"
#include "common/db/Database.h"
#include "common/report/Format.h"
#include "common/session/Session.h"
#include "sales/core/SalesList.h"
#include "sales/core/SalesTexts.h"

#include <QSqlRecord>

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
        for (const QSqlRecord &r : m_session.main().rows(d.sql, {from, to})) {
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
