/*
 * Checks CostPrice on small sets of dishes, recipes, purchases, sales and expenses written to the
 * test database. The fixture's helpers insert the rows, then a test fills a CostInput for month 7
 * and compares the result with figures that follow from those rows. The first test keeps one set
 * of data and one CostInput and changes the input step by step, so the order of its blocks
 * matters.
 */
#include "stock/core/CostPrice.h"
#include "common/core/AppError.h"
#include "common/text/Literal.h"
#include "stock/core/StockTexts.h"
#include "stock/tests/StockFixture.h"

namespace tarvelo::stock::testing {

namespace {

class CostPriceTest : public StockTest {
protected:
    void dish(qint64 code, double price, bool inWarehouse = false)
    {
        mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), code},
                                              {lit(u"NameGhaza"), lit(u"غذا ") + QString::number(code)},
                                              {lit(u"MablaghGhaza"), price},
                                              {lit(u"ChkInAnbar"), inWarehouse ? 1 : 0}});
    }
    void recipe(qint64 dish, qint64 goods, double quantity)
    {
        mainDb().insert(lit(u"Res_tblGhazaSub"), {{lit(u"R_Ghaza"), dish}, {lit(u"CodeMadeh"), goods}, {lit(u"MeghdarMadeh"), quantity}});
    }
    void sale(qint64 dish, double count, const QString &date)
    {
        // The order goes in first, because its line needs the new id.
        const qint64 order = mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"DateSefaresh"), date}}, lit(u"IdSefaresh"));
        mainDb().insert(lit(u"Res_tblSefareshSub"), {{lit(u"R_Sefaresh"), order}, {lit(u"R_CodeGhaza"), dish}, {lit(u"TedadSefaresh"), count}});
    }
    void expense(const QString &kind, const QString &category, double amount, int period, const QString &date)
    {
        // A category is written once, so its kind is the one given in the first call; later calls
        // with the same category add only the expense.
        if (!mainDb().row(lit(u"SELECT 1 FROM Res_tblHazinehDesc WHERE DescDaste = ?"), {category}))
            mainDb().insert(lit(u"Res_tblHazinehDesc"), {{lit(u"DescDaste"), category}, {lit(u"NoeHazineh"), kind}});
        mainDb().insert(lit(u"Res_tblHazineh"), {{lit(u"cmbDasteBandi"), category},
                                                {lit(u"txtHazinehCur"), amount},
                                                {lit(u"CodeHazinehCalc"), period},
                                                {lit(u"txtHazinehDate"), date}});
    }
};

TEST_F(CostPriceTest, MaterialCostSharesAndGrossProfit)
{
    // Dish 10: 1 unit of goods 1 (average 115,000) and 0.5 of goods 2.
    dish(10, 120000);
    dish(11, 9000);
    dish(12, 5000, true); // kept in the warehouse: not made here
    recipe(10, 1, 1);
    recipe(11, 2, 1);
    recipe(11, 3, 1);
    recipe(12, 1, 1);
    // The average is weighted by quantity: (10 × 100,000 + 30 × 120,000) / 40 = 115,000.
    stored(DocumentKind::Purchase, lit(u"1403/07/01"), {{1, 10, 100000}, {1, 30, 120000}});
    // Goods 2 and 3 are worth exactly 3 and 0.5 rials a unit.
    stored(DocumentKind::Purchase, lit(u"1403/07/01"), {{2, 2, 3}, {3, 2, 0.5}});
    // Were this counted, the average would be about 136,585 and the highest price 999,999.
    stored(DocumentKind::Purchase, lit(u"1402/07/01"), {{1, 1, 999999}}, 1402); // another year
    for (int i = 0; i < 8; ++i)
        sale(10, 5, lit(u"1403/07/10"));
    // A sale of zero marks dish 11 as sold but adds nothing to the count, which stays 8 × 5 = 40.
    sale(11, 0, lit(u"1403/07/12"));
    sale(11, 4, lit(u"1402/07/12")); // another year's month
    const QString fixedKind = lit(u"سربار ثابت"), variableKind = lit(u"سربار متغير");
    expense(fixedKind, lit(u"اجاره"), 1000000, 2, lit(u"1403/07/05"));
    expense(fixedKind, lit(u"بيمه"), 1200000, 3, lit(u"1403/01/01")); // yearly: one twelfth
    expense(fixedKind, lit(u"بيمه"), 1200000, 3, lit(u"1402/01/01")); // an earlier year's: left out
    expense(variableKind, lit(u"برق"), 500, 1, lit(u"1403/07/20"));

    CostPrice costs(session);
    // Three dishes exist, but dish 12 is left out as a warehouse item.
    EXPECT_EQ(costs.producedDishes().size(), 2);
    CostInput in;
    in.month = 7;
    in.baseDate = lit(u"1403/07/30");
    in.rule = PriceRule::WeightedAverage;
    in.fixedOverhead = in.variableOverhead = in.grossProfit = true;
    const CostResult r = costs.compute(in);
    EXPECT_EQ(r.soldCount, 40);
    // 1,000,000 in full plus 1,200,000 / 12 = 100,000; spread over 40 sold, that is 27,500 each.
    EXPECT_DOUBLE_EQ(r.fixedTotal, 1100000);
    EXPECT_DOUBLE_EQ(r.fixedShare, 27500);
    EXPECT_DOUBLE_EQ(r.variableShare, 12); // 12.5 to the even neighbour
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_DOUBLE_EQ(r.rows[0].material, 115000);
    EXPECT_DOUBLE_EQ(r.rows[0].withBoth, 115000 + 27500 + 12);
    EXPECT_DOUBLE_EQ(r.rows[0].grossProfit, 0); // nothing sold on the base date
    EXPECT_TRUE(r.rows[1].sold);
    // The running sum goes 3, then 3.5, which rounds to 4.
    EXPECT_DOUBLE_EQ(r.rows[1].material, 4); // 3 + 0.5 rounded as it runs
    const auto detail = costs.recipeDetail(11, in.baseDate, in.rule);
    ASSERT_EQ(detail.size(), 2);
    // Rounded one by one, the lines give 3 and 0, as 0.5 goes to the even neighbour; the detail
    // may thus add up to less than the material cost.
    EXPECT_DOUBLE_EQ(detail[0].amount + detail[1].amount, 3); // each line rounded by itself

    in.baseDate = lit(u"1403/07/10");
    const CostResult day = costs.compute(in);
    // All 40 were sold on this day, giving 200,000. The overhead shares are switched on but do not
    // lower the gross profit.
    EXPECT_DOUBLE_EQ(day.rows[0].grossProfit, (120000 - 115000) * 40.0);
    // The base date is read as a date: typed short it is the same day; a
    // text that is no date is refused naming its box, never compared as typed.
    in.baseDate = lit(u"۱۴۰۳/۷/۱۰");
    EXPECT_DOUBLE_EQ(costs.compute(in).rows[0].grossProfit, (120000 - 115000) * 40.0);
    for (const char16_t *bad : {u"1403/13/01", u"1403-07-10", u"abc", u""}) {
        in.baseDate = QString::fromUtf16(bad);
        try {
            costs.compute(in);
            // Reached only if compute() accepts the text; the loop still goes on to the next one.
            ADD_FAILURE() << in.baseDate.toStdString();
        } catch (const UserRefusal &e) {
            EXPECT_TRUE(e.text().contains(texts::baseDateBox())) << e.text().toStdString();
        }
        EXPECT_THROW(costs.recipeDetail(11, in.baseDate, in.rule), UserRefusal);
    }
    // The loop left a refused text in the input, so a valid date is put back before the price
    // rules are tried.
    in.baseDate = lit(u"1403/07/10");

    // The Part's last and highest rules take single prices.
    in.rule = PriceRule::Last;
    // Both purchases carry the same date, so the one entered later, at 120,000, counts as the
    // last.
    EXPECT_DOUBLE_EQ(costs.compute(in).rows[0].material, 120000);
    in.rule = PriceRule::Highest;
    EXPECT_DOUBLE_EQ(costs.compute(in).rows[0].material, 120000);
}

// With nothing sold there is no count to divide by: the total of 1,000,000 is still reported, the
// share stays 0 and noSales tells the caller why.
TEST_F(CostPriceTest, OverheadWithoutSalesLeavesTheSharesAtZero)
{
    dish(10, 1000);
    recipe(10, 1, 1);
    expense(lit(u"سربار ثابت"), lit(u"اجاره"), 1000000, 2, lit(u"1403/07/05"));
    CostInput in;
    in.month = 7;
    in.baseDate = lit(u"1403/07/30");
    in.fixedOverhead = true;
    const CostResult r = CostPrice(session).compute(in);
    EXPECT_TRUE(r.noSales);
    EXPECT_DOUBLE_EQ(r.fixedTotal, 1000000);
    EXPECT_DOUBLE_EQ(r.fixedShare, 0);
    EXPECT_FALSE(r.rows[0].sold);
    // Goods 1 has no purchase in this test, so the recipe line costs nothing and is not refused.
    EXPECT_DOUBLE_EQ(r.rows[0].material, 0);
}

} // namespace

} // namespace tarvelo::stock::testing
