/*
 * Checks the remaining quantity shown for menu items, which is worked out in two ways: from the
 * day's production for kitchen items and from the year's warehouse documents for items linked to
 * goods. The helpers write production, sales and warehouse rows straight into the main database,
 * and each test then compares the text for one item or the map returned for several. Date and year
 * are passed in, so the results do not depend on the clock.
 */
#include "common/testing/NamedRows.h"
#include "OrderFixture.h"

#include "common/text/Literal.h"
#include "orders/core/StockRemaining.h"

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::testing;

namespace {

class StockRemainingTest : public OrderStoreFixture {
protected:
    const QString today = lit(u"1403/01/01");

    // The goods code links the item to its warehouse lines and matters when the warehouse flag is
    // set.
    void menuItem(qint32 code, bool warehouse = false, qint64 goods = 0, bool hidden = false)
    {
        mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), code},
                                            {lit(u"NameGhaza"), QStringLiteral("item %1").arg(code)},
                                            {lit(u"ChkInAnbar"), warehouse ? 1 : 0},
                                            {lit(u"CodeKalaInAnbar"), goods},
                                            {lit(u"NamayeshMenu"), hidden ? 1 : 0}});
    }
    void produced(qint32 code, double quantity, const QString &date, int year = 1403)
    {
        // Each call takes a new number, so repeated production of one item makes separate
        // documents, each with a header and one line.
        const qint64 number = ++m_orders;
        mainDb().insert(lit(u"Res_tblTolid"), {{lit(u"NumTolid"), number}, {lit(u"DateTolid"), date}, {lit(u"SaleMali"), year}});
        mainDb().insert(lit(u"Res_tblTolidSub"), {{lit(u"R_Num_Tolid"), number}, {lit(u"CodeGhaza"), code}, {lit(u"TedadTolid"), quantity},
                                               {lit(u"DateTolid"), date}, {lit(u"SaleMali"), year}});
    }
    void sold(qint32 code, double quantity, const QString &date, bool final = false, int year = 1403)
    {
        const qint64 id = mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"DateSefaresh"), date}, {lit(u"SaleMali"), year}, {lit(u"Ghatee"), final ? 1 : 0}}, lit(u"IdSefaresh"));
        mainDb().insert(lit(u"Res_tblSefareshSub"), {{lit(u"R_Sefaresh"), id}, {lit(u"R_CodeGhaza"), code}, {lit(u"TedadSefaresh"), quantity}});
    }
    // Consumption is what remains when a line is neither purchase nor waste. For waste pass
    // purchase as false, or the line carries both marks.
    void warehouse(qint64 goods, double quantity, bool purchase, int year = 1403, bool waste = false)
    {
        fixture::documentLine(mainDb(), {{lit(u"CodeKala"), goods}, {lit(u"Meghdar"), quantity}, {lit(u"SaleMali"), year},
                                                    {lit(u"Kharid"), purchase ? 1 : 0}, {lit(u"Masraf"), !purchase && !waste ? 1 : 0},
                                                    {lit(u"Perti"), waste ? 1 : 0}});
    }
    QString shown(qint32 code)
    {
        const auto left = StockRemaining::of(mainDb(), {code}, today, 1403);
        // A dash stands for an item missing from the result, which keeps it apart from a real
        // remainder of 0.
        return left.contains(code) ? StockRemaining::text(left.value(code)) : lit(u"-");
    }

private:
    qint64 m_orders = 0;
};

TEST_F(StockRemainingTest, KitchenItemsAreTodaysProductionLessTodaysSales)
{
    menuItem(1);
    menuItem(2);
    menuItem(3);
    EXPECT_EQ(shown(1), lit(u"0")); // nothing produced at all today
    produced(1, 5, today);
    produced(1, 9, lit(u"1402/12/29"));
    sold(1, 4, today);
    sold(1, 3, today, true); // final or not, every sale of the day counts
    produced(2, 5, today);
    sold(3, 3, today);
    // 5 produced less 4 and 3 sold gives -2, so a shortage is shown as a negative number.
    // Yesterday's 9 would have made it 7.
    EXPECT_EQ(shown(1), lit(u"-2"));
    EXPECT_EQ(shown(2), lit(u"5"));
    // Sold but not produced today: the sales are not subtracted and the item stays at 0 instead of
    // -3.
    EXPECT_EQ(shown(3), lit(u"0"));
}

TEST_F(StockRemainingTest, WarehouseItemsAreThisYearsStockLessOpenOrders)
{
    menuItem(10, true, 500);
    menuItem(11, true, 501);
    menuItem(12, true, 502);
    warehouse(500, 10, true);
    warehouse(500, 3, false);
    warehouse(500, 50, true, 1402);   // another year
    warehouse(500, 4, false, 1403, true); // waste does not count
    sold(10, 2, lit(u"1403/01/01"));
    sold(10, 6, lit(u"1403/01/01"), true); // final orders are no longer subtracted
    warehouse(501, 10, true);
    warehouse(501, 3, false);
    sold(11, 7, lit(u"1403/01/01"));
    warehouse(502, 2.5, true);
    warehouse(502, 1, false);
    // 10 bought less 3 used less 2 on an open order. The 50 of 1402, the 4 wasted and the 6 on a
    // final order stay out.
    EXPECT_EQ(shown(10), lit(u"5"));
    EXPECT_EQ(shown(11), lit(u"0"));
    // 2.5 less 1, with no orders: the fraction is kept in the text.
    EXPECT_EQ(shown(12), lit(u"1.5"));
}

TEST_F(StockRemainingTest, OneCallForAWholeGridSkipsItemsNotOnTheMenu)
{
    menuItem(1);
    menuItem(2, false, 0, true);
    produced(1, 2, today);
    // Item 2 is hidden, 99 does not exist and 1 is asked for twice, so a single entry comes back,
    // with the 2 produced. An empty request gives an empty map.
    const auto left = StockRemaining::of(mainDb(), {1, 2, 99, 1}, today, 1403);
    EXPECT_EQ(left.size(), 1);
    EXPECT_EQ(left.value(1), 2);
    EXPECT_TRUE(StockRemaining::of(mainDb(), {}, today, 1403).isEmpty());
}

} // namespace
