/*
 * Exercises the production orders of a restaurant's stock side: the checks on an order, its
 * numbering, the rewriting of its lines, the listing of a date range and the goods a set of orders
 * needs. The fixture stores the dishes and offers one helper that builds an order in memory and
 * one that stores a recipe line. Orders go through check, insert, update and remove of
 * ProductionOrders, and the results are read back through the same object or by SQL on mainDb().
 * Numbers run on within a test, so the order of the inserts decides the numbers expected further
 * down.
 */
#include "common/core/AppError.h"
#include "common/core/Figures.h"
#include "common/text/Literal.h"
#include "stock/core/Production.h"
#include "stock/tests/StockFixture.h"

namespace tarvelo::stock::testing {

namespace {

class ProductionTest : public StockTest {
protected:
    // The menu's dishes the orders below name by code.
    void SetUp() override
    {
        // The base set-up comes first because the inserts that follow already go through mainDb().
        StockTest::SetUp();
        // Dishes 10 and 11 get recipes in the requirements test, while 99 stays without one. Each
        // name is built from the code, so the names differ too.
        for (int code : {1, 2, 3, 10, 11, 99})
            mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), code}, {lit(u"NameGhaza"), lit(u"غذا ") + QString::number(code)}});
    }
    // Fills every header field with a value that passes the checks, so a test spoils just the one
    // field it wants refused. The date here is separate from the day that check and insert take as
    // their second argument.
    ProductionOrder order(const QString &date, const QVector<ProductionLine> &lines)
    {
        ProductionOrder o;
        o.date = date;
        o.shift = lit(u"نهار");
        o.orderer = lit(u"سالن");
        o.customerCode = QStringLiteral("0");
        o.deliveryHour = QStringLiteral("12:30");
        o.lines = lines;
        return o;
    }
    // Stores one recipe line: the quantity is what a single portion takes, so two portions at 0.5
    // need 1 of the goods.
    void recipe(qint64 dish, qint64 goods, const QString &name, double quantity)
    {
        mainDb().insert(lit(u"Res_tblGhazaSub"),
                        {{lit(u"R_Ghaza"), dish}, {lit(u"CodeMadeh"), goods}, {lit(u"NameMadeh"), name}, {lit(u"MeghdarMadeh"), quantity}});
    }
};

TEST_F(ProductionTest, DeliveryHoursFollowTheHourRule)
{
    // An empty hour passes, so the field is optional, and the 24th hour passes with its minutes up
    // to 24:59.
    for (const char *ok : {"", "07:30", "24:00", "24:59"})
        EXPECT_TRUE(validDeliveryHour(QString::fromLatin1(ok))) << ok;
    // In turn: an hour of one digit, a dot in place of the colon, minute 60 and hour 25.
    for (const char *bad : {"7:30", "07.30", "12:60", "25:00"})
        EXPECT_FALSE(validDeliveryHour(QString::fromLatin1(bad))) << bad;
}

TEST_F(ProductionTest, ChecksComeInOrderAndNumbersRunOverAllDays)
{
    ProductionOrders orders(session);
    const QString day = lit(u"1403/02/01");
    // Both orders lack their own date. With a day given the order's date is blamed, but without
    // one the day is blamed, so the day is looked at before the order's date.
    EXPECT_EQ(orders.check(order(QString(), {{"1", "x", "1", ""}}), day)->field, QStringLiteral("txtDateDay"));
    EXPECT_EQ(orders.check(order(QString(), {{"1", "x", "1", ""}}), QString())->field, QStringLiteral("DateTolid"));
    ProductionOrder noShift = order(day, {{"1", "x", "1", ""}});
    noShift.shift.clear();
    EXPECT_EQ(orders.check(noShift, day)->field, QStringLiteral("ShiftTolid"));
    ProductionOrder badHour = order(day, {{"1", "x", "1", ""}});
    badHour.deliveryHour = QStringLiteral("25:00");
    EXPECT_EQ(orders.check(badHour, day)->field, QStringLiteral("HourTahvil"));
    // A single blank line counts as no line at all, and the problem comes back marked as
    // information.
    EXPECT_TRUE(orders.check(order(day, {{"", "", "", ""}}), day)->information);
    // insert refuses by itself, so a caller that skips check still can't store an order without
    // lines.
    EXPECT_THROW(orders.insert(order(day, {}), day), UserRefusal);

    // The lines go in as dish 2, dish 1 and a blank, and are expected back as 1 then 2. The count
    // of -2 is accepted as a correction.
    EXPECT_EQ(orders.insert(order(day, {{"2", "b", "-2", ""}, {"1", "a", "3", ""}, {"", "", "", ""}}), day), 1);
    // Another day doesn't start the numbers again: the first order took 1, so this one takes 2.
    EXPECT_EQ(orders.insert(order(lit(u"1403/02/02"), {{"1", "a", "1", ""}}), lit(u"1403/02/02")), 2);
    const auto lines = orders.lines(1);
    ASSERT_EQ(lines.size(), 2); // the empty last line dropped, by dish code
    EXPECT_EQ(lines[0].value(0).toInt(), 1);
    EXPECT_DOUBLE_EQ(lines[1].value(2).toDouble(), -2);
    // An edit rewrites the lines of that order only.
    EXPECT_EQ(orders.update(1, order(day, {{"3", "c", "1", ""}}), day, orders.stampOf(1)), 1);
    // Order 1 had two lines and now has the one given to the update, while order 2 keeps its own.
    EXPECT_EQ(orders.lines(1).size(), 1);
    EXPECT_EQ(orders.lines(2).size(), 1);
    orders.remove(1, orders.stampOf(1));
    EXPECT_EQ(orders.ofDay(day).size(), 0);
    // Order 1 is gone but its number isn't given out again: 2 is the highest left, so 3 follows.
    EXPECT_EQ(orders.insert(order(day, {{"1", "a", "1", ""}}), day), 3);
    // Two workstations: distinct numbers.
    Session other;
    // The second session has its own connection to the main database, as another workstation
    // would.
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    other.fiscalYear = session.fiscalYear;
    ProductionOrders second(other);
    // The two sessions take turns and get 4 and then 5, so neither may number from a value it
    // remembered.
    EXPECT_EQ(second.insert(order(day, {{"1", "a", "1", ""}}), day), 4);
    EXPECT_EQ(orders.insert(order(day, {{"1", "a", "1", ""}}), day), 5);

    // The production date is stored as a date: typed short it is the day
    // shown; a text that is no date is refused naming its box.
    const qint64 shortDay = orders.insert(order(lit(u"۱۴۰۳/۲/۱"), {{"1", "a", "1", ""}}), lit(u"1403/2/1"));
    // Persian digits without leading zeros are stored as 1403/02/01, the same text as an order
    // typed in full.
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT DateTolid FROM Res_tblTolid WHERE NumTolid = ?"), {shortDay}).toString(), day);
    // Orders 3, 4, 5 and the short-dated 6 share the day; order 1 was removed and order 2 belongs
    // to the next day.
    EXPECT_EQ(orders.ofDay(lit(u"1403/2/1")).size(), 4);
    // Month 13, a text that is no date, and day 31 of month 12, which has at most 30 days.
    for (const char16_t *bad : {u"1403/13/01", u"abc", u"1403/12/31"}) {
        const auto problem = orders.check(order(QString::fromUtf16(bad), {{"1", "a", "1", ""}}), QString::fromUtf16(bad));
        ASSERT_TRUE(problem) << QString::fromUtf16(bad).toStdString();
        EXPECT_EQ(problem->field, QStringLiteral("DateTolid"));
        EXPECT_TRUE(problem->message.contains(lit(u"تاريخ توليد"))) << problem->message.toStdString();
    }
}

// A production count is whole portions up to the largest stock quantity,
// below zero as a correction: a barcode read into it is never stored.
TEST_F(ProductionTest, ALineCountTakesAtMostTheLargest)
{
    ProductionOrders orders(session);
    const QString day = lit(u"1403/02/01");
    const double largest = figures::largest(figures::Kind::StockQuantity);
    const QString above = reader::texts::above(lit(u"تعداد توليد"), largest);
    // The typed figures are written out while the limit comes from figures, so a new limit needs
    // new cases here. An empty refusal marks a count that must be stored.
    const struct {
        const char *typed;
        QString refusal;
    } cases[] = {{"10000000", above}, {"6260100012345", above}, {"-10000000", above}, {"9999999", {}}, {"-9999999", {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // The count under test stands on the second line behind a valid first one, so a check of
        // the first line alone would let it through.
        const ProductionOrder o = order(day, {{"1", "a", "1", ""}, {"2", "b", c.typed, ""}});
        const auto problem = orders.check(o, day);
        if (c.refusal.isEmpty()) {
            EXPECT_FALSE(problem);
            const qint64 number = orders.insert(o, day);
            EXPECT_EQ(mainDb().scalar(lit(u"SELECT TedadTolid FROM Res_tblTolidSub WHERE R_Num_Tolid = ? AND CodeGhaza = 2"), {number})
                          .toDouble(),
                      QString::fromLatin1(c.typed).toDouble());
            continue;
        }
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->message, c.refusal);
        EXPECT_THROW(orders.insert(o, day), UserRefusal);
    }
    // Two of the five cases are accepted; the three refused ones left no order header behind.
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblTolid")), 2);
}

TEST_F(ProductionTest, OrdersOfARangeKeepBothEndsByDateThenNumber)
{
    const QString longDescription(45, QChar(u'ش'));
    // Number 999999999 is stored before 3 on the same day, so storage order can't pass for number
    // order. Orders 5 and 6 lie one day outside either end of the range.
    const std::pair<qint64, const char16_t *> stored[] = {
        {7, u"1403/02/03"}, {999999999, u"1403/02/01"}, {3, u"1403/02/01"}, {5, u"1403/01/31"}, {6, u"1403/02/04"}};
    // Rows are written directly because insert would give them numbers of its own.
    for (const auto &[number, date] : stored)
        mainDb().insert(lit(u"Res_tblTolid"), {{lit(u"NumTolid"), number},
                                              {lit(u"DateTolid"), QString::fromUtf16(date)},
                                              {lit(u"DescTolid"), longDescription},
                                              {lit(u"NameMoshtar"), lit(u"رستوران ياس")},
                                              {lit(u"SaleMali"), 1403}},
                        lit(u"IdTolid"));
    const auto rows = productionOrdersOfRange(mainDb(), lit(u"1403/02/01"), lit(u"1403/02/03"));
    ASSERT_EQ(rows.size(), 3);
    const qint64 numbers[] = {3, 999999999, 7};
    for (int i = 0; i < 3; ++i) {
        // The four columns are number, date, description and customer name, read by position
        // below.
        ASSERT_EQ(rows[i].count(), 4);
        EXPECT_EQ(rows[i].value(0).toLongLong(), numbers[i]);
        EXPECT_EQ(rows[i].value(2).toString(), longDescription);
        EXPECT_EQ(rows[i].value(3).toString(), lit(u"رستوران ياس"));
    }
    EXPECT_EQ(rows[2].value(1).toString(), lit(u"1403/02/03"));
    EXPECT_TRUE(productionOrdersOfRange(mainDb(), lit(u"1403/02/05"), lit(u"1403/02/09")).isEmpty());
}

TEST_F(ProductionTest, RequirementsMultiplyOrdersByRecipesOneRowPerGoods)
{
    ProductionOrders orders(session);
    const QString day = lit(u"1403/02/01");
    // Together the two orders ask for five portions of dish 10 and one of dish 11.
    const qint64 first = orders.insert(order(day, {{"10", "a", "2", ""}, {"11", "b", "1", ""}}), day);
    const qint64 second = orders.insert(order(day, {{"10", "a", "3", ""}}), day);
    const qint64 noRecipe = orders.insert(order(day, {{"99", "z", "3", ""}}), day);
    recipe(10, 1, lit(u"آرد"), 0.5);
    recipe(10, 2, lit(u"روغن"), 1.23456);
    recipe(11, 1, lit(u"آرد سفيد"), 1); // the same goods spelt another way
    // The purchase belongs to the year before and still counts as stock: 3.5 of goods 1 and 10 of
    // goods 2.
    stored(DocumentKind::Purchase, lit(u"1402/01/01"), {{1, 3.5, 0}, {2, 10, 0}}, 1402);
    const auto rows = requirementsOfOrders(mainDb(), {first, second});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].code, 1);
    EXPECT_DOUBLE_EQ(rows[0].need, 3.5); // (2 + 3) x 0.5 + 1 x 1
    EXPECT_DOUBLE_EQ(rows[0].stock, 3.5);
    EXPECT_FALSE(rows[0].short_); // equal is enough
    // Five portions at 1.23456 make 6.1728, below the 10 in stock.
    EXPECT_DOUBLE_EQ(rows[1].need, 6.1728);
    EXPECT_FALSE(rows[1].short_);
    // A dish without a recipe adds no row and raises no error.
    EXPECT_TRUE(requirementsOfOrders(mainDb(), {noRecipe}).isEmpty());
    // Using 0.0001 leaves 3.4999 against a need of 3.5, so the smallest lack already marks the
    // goods as short.
    stored(DocumentKind::Consumption, lit(u"1403/01/01"), {{1, 0.0001, 0}});
    EXPECT_TRUE(requirementsOfOrders(mainDb(), {first, second})[0].short_);
}

} // namespace

} // namespace tarvelo::stock::testing
