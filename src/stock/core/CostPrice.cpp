/*
 * Works out what each produced dish costs for a month and, on request, its gross profit on one
 * day. The dish list comes from one query, the month's sales decide which dishes are costed, and
 * each of those has its recipe priced and a share of the overheads added. The recipe and price
 * helpers serve both the whole table and the single-dish detail, so the two start from the same
 * lines and prices. Nothing is written to the database.
 */
#include "stock/core/CostPrice.h"
#include "common/text/Literal.h"
#include "cash/core/Overheads.h"
#include "common/calendar/DateCheck.h"
#include "common/core/Numbers.h"
#include "common/session/Session.h"
#include "stock/core/StockTexts.h"

#include <QSqlRecord>

#include <QSet>

namespace tarvelo::stock {

namespace {


struct RecipeLine {
    qint64 goods = 0;
    QString name;
    double quantity = 0;
};

// The order of the lines matters, since compute rounds after each one: amounts 1 then 0.5 end at
// 2, but 0.5 then 1 end at 1. A goods item listed twice stays as two lines.
QVector<RecipeLine> recipeOf(const db::Database &main, qint64 dish)
{
    QVector<RecipeLine> out;
    for (const QSqlRecord &r : main.rows(QStringLiteral("SELECT CodeMadeh, NameMadeh, MeghdarMadeh FROM Res_tblGhazaSub "
                                                         "WHERE R_Ghaza = ? ORDER BY CodeMadeh, IdGhazaSub"),
                                         {dish}))
        out << RecipeLine{r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toDouble()};
    return out;
}

// The price of each ingredient by the rule; under the average rule a goods
// item never bought costs 0, under the others it has no price.
QHash<qint64, double> ingredientPrices(const db::Database &main, const QVector<RecipeLine> &lines, PriceRule rule,
                                       const QString &baseDate, int year)
{
    QVector<qint64> codes;
    for (const RecipeLine &l : lines)
        codes << l.goods;
    QHash<qint64, double> prices = purchasePrices(main, codes, rule, baseDate, year);
    // value(c) gives 0 for a code without a price and the present price for the others, so the
    // insert changes nothing but the gaps. A code repeated in the recipe does no harm.
    if (rule == PriceRule::WeightedAverage)
        for (qint64 c : codes)
            prices.insert(c, prices.value(c));
    return prices;
}

} // namespace

QStringList monthNames()
{
    return {lit(u"فروردين"), lit(u"ارديبهشت"), lit(u"خرداد"), lit(u"تير"), lit(u"مرداد"), lit(u"شهريور"),
            lit(u"مهر"),     lit(u"آبان"),      lit(u"آذر"),   lit(u"دي"),  lit(u"بهمن"),  lit(u"اسفند")};
}

// EXISTS keeps one row per dish however many recipe lines it has; a join would repeat it. The cost
// fields stay at 0 here and are filled by compute.
QVector<CostRow> CostPrice::producedDishes() const
{
    QVector<CostRow> out;
    for (const QSqlRecord &r : m_session.main().rows(
             QStringLiteral("SELECT g.CodeGhaza, g.NameGhaza, g.MablaghGhaza FROM Res_tblGhaza g WHERE g.ChkInAnbar = 0 AND "
                            "EXISTS (SELECT 1 FROM Res_tblGhazaSub s WHERE s.R_Ghaza = g.CodeGhaza) ORDER BY g.CodeGhaza"))) {
        CostRow row;
        row.code = r.value(0).toLongLong();
        row.name = r.value(1).toString();
        row.salePrice = r.value(2).toDouble();
        out << row;
    }
    return out;
}

CostResult CostPrice::compute(const CostInput &in) const
{
    // Compared with stored dates: a typed "1403/5/1" must be the stored form.
    const QString baseDate = calendar::readDate(in.baseDate, texts::baseDateBox()).orRefuse();
    const db::Database &main = m_session.main();
    const int year = m_session.fiscalYear.toInt();
    // Stored dates are compared as text, so the month needs two digits: "1403/5/01" would sort
    // after "1403/12/31".
    const QString mm = QStringLiteral("%1").arg(in.month, 2, 10, QLatin1Char('0'));
    const QString from = m_session.fiscalYear + u'/' + mm + QStringLiteral("/01");
    // Day 31 serves the shorter months too, because as text it still sorts before the next month's
    // first day.
    const QString to = m_session.fiscalYear + u'/' + mm + QStringLiteral("/31");
    CostResult result;
    cash::OverheadRule rule;
    rule.monthFrom = from;
    rule.monthTo = to;
    // Yearly expenses of the working year only.
    rule.yearFrom = m_session.fiscalYear + QStringLiteral("/01/01");
    rule.yearTo = m_session.fiscalYear + QStringLiteral("/12/31");
    // An overhead not asked for leaves its total, and so its share, at 0.
    if (in.variableOverhead)
        result.variableTotal = cash::overheadOfKind(main, lit(u"سربار متغير"), rule);
    if (in.fixedOverhead)
        result.fixedTotal = cash::overheadOfKind(main, lit(u"سربار ثابت"), rule);

    // The portions counted are those of all dishes with ChkInAnbar = 0, including one without a
    // recipe, which bears part of the overhead but gets no row.
    QSet<qint64> sold;
    double count = 0;
    for (const QSqlRecord &r : main.rows(QStringLiteral("SELECT s.R_CodeGhaza, SUM(s.TedadSefaresh) FROM Res_tblSefareshSub s "
                                                         "JOIN Res_tblSefaresh o ON o.IdSefaresh = s.R_Sefaresh "
                                                         "JOIN Res_tblGhaza g ON g.CodeGhaza = s.R_CodeGhaza "
                                                         "WHERE o.DateSefaresh BETWEEN ? AND ? AND g.ChkInAnbar = 0 "
                                                         "GROUP BY s.R_CodeGhaza"),
                                         {from, to})) {
        sold.insert(r.value(0).toLongLong());
        count += r.value(1).toDouble();
    }
    result.soldCount = qint64(roundHalfEven(count, 0));
    // Without sales there is nothing to share the overheads over.
    result.noSales = result.soldCount == 0;
    // An overhead of 1000 over 3 portions gives a share of 333, so shares times portions need not
    // add up to the total again.
    if (!result.noSales) {
        result.variableShare = roundHalfEven(result.variableTotal / double(result.soldCount), 0);
        result.fixedShare = roundHalfEven(result.fixedTotal / double(result.soldCount), 0);
    }

    QHash<qint64, double> soldOnBaseDate;
    if (in.grossProfit)
        for (const QSqlRecord &r : main.rows(QStringLiteral("SELECT s.R_CodeGhaza, SUM(s.TedadSefaresh) FROM Res_tblSefareshSub s "
                                                             "JOIN Res_tblSefaresh o ON o.IdSefaresh = s.R_Sefaresh "
                                                             "WHERE o.DateSefaresh = ? GROUP BY s.R_CodeGhaza"),
                                             {baseDate}))
            soldOnBaseDate.insert(r.value(0).toLongLong(), roundHalfEven(r.value(1).toDouble(), 0));

    // Each row is a copy to fill in. A dish not sold in the month is still returned, with its cost
    // fields at 0.
    for (CostRow row : producedDishes()) {
        row.sold = sold.contains(row.code);
        if (row.sold) {
            const QVector<RecipeLine> lines = recipeOf(main, row.code);
            const QHash<qint64, double> prices = ingredientPrices(main, lines, in.rule, baseDate, year);
            // The running cost is rounded after each line.
            for (const RecipeLine &l : lines)
                if (const auto p = prices.constFind(l.goods); p != prices.cend())
                    row.material = roundHalfEven(l.quantity * *p + row.material, 0);
            row.withFixed = row.material + result.fixedShare;
            row.withVariable = row.material + result.variableShare;
            row.withBoth = row.material + result.fixedShare + result.variableShare;
        }
        // Portions are those of the base date, not of the month, and overheads stay out: price
        // 500, material 300 and 4 portions give 2000 - 1200 = 800.
        if (in.grossProfit) {
            const double d = soldOnBaseDate.value(row.code);
            row.grossProfit = row.salePrice * d - row.material * d;
        }
        result.rows << row;
    }
    return result;
}

// Each amount uses the full quantity and only the shown one is cut to 4 places: 0.00004 at 100000
// shows quantity 0 and amount 4. An ingredient without a price is listed with amount 0. Lines are
// rounded separately, so their sum can differ from compute's material: 1 and 0.5 show as 1 and 0
// here but make 2 there.
QVector<RecipeCostLine> CostPrice::recipeDetail(qint64 dish, const QString &baseDate, PriceRule rule) const
{
    const QVector<RecipeLine> lines = recipeOf(m_session.main(), dish);
    const QString base = calendar::readDate(baseDate, texts::baseDateBox()).orRefuse();
    const QHash<qint64, double> prices = ingredientPrices(m_session.main(), lines, rule, base, m_session.fiscalYear.toInt());
    QVector<RecipeCostLine> out;
    for (const RecipeLine &l : lines)
        out << RecipeCostLine{l.name, roundHalfEven(l.quantity, 4), roundHalfEven(l.quantity * prices.value(l.goods), 0)};
    return out;
}

} // namespace tarvelo::stock
