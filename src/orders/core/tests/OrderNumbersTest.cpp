#include "orders/core/OrderNumbers.h"

#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "orders/core/OrderTexts.h"
#include "schema/AllSchemas.h"

#include <gtest/gtest.h>

#include <vector>

using tarvelo::lit;

using namespace tarvelo::orders;
using tarvelo::roundHalfEven;


// What the totals take from a figure box as it is typed into key by key:
// each text the box reads; a text on its way changes nothing; a text the box
// refuses (past its largest, a letter) brings back the figure it held before
// the text was begun, never the last figure typed on the way.
TEST(OrderNumbers, AFigureBoxTypedKeyByKeyGivesTheTotalsOnlyWhatItReads)
{
    struct Key {
        const char *text;
        double taken;
        bool refused;
    };
    const struct {
        const char *what;
        tarvelo::reader::Field field;
        bool quantity;
        std::vector<Key> keys;
    } cases[] = {
        {"a percent past 100",
         percentField(texts::kCapDiscountPercent),
         true,
         {{"1", 1, false}, {"12", 12, false}, {"123", 0, true}, {"1234", 0, true}, {"12", 12, false}, {"12.", 12, false}, {"12.5", 12.5, false}}},
        {"a code read into a charge, key by key",
         chargeField(texts::kCapDelivery),
         false,
         {{"5000", 5000, false},
          {"6", 6, false},
          {"626010001", 626010001, false},
          {"6260100012", 5000, true},
          {"6260100012345", 5000, true}}},
        {"a letter, a sign on its way, a fraction",
         chargeField(texts::kCapOther),
         false,
         {{"2500", 2500, false}, {"-", 2500, false}, {"7", 7, false}, {"7a", 2500, true}, {"7", 7, false}, {"7.5", 2500, true}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FigureTyping typing(c.field, c.quantity);
        for (const Key &k : c.keys) {
            const FigureTyping::Step step = typing.typed(QString::fromUtf8(k.text));
            EXPECT_EQ(step.value, k.taken) << k.text;
            EXPECT_EQ(step.refused, k.refused) << k.text;
        }
    }
}

// Each figure of an order has its kind's largest value: the largest itself
// is read, one more is refused naming the box.
TEST(OrderNumbers, EachFigureOfAnOrderTakesItsKindsLargest)
{
    const struct {
        tarvelo::reader::Field field;
        double largest;
    } cases[] = {{chargeField(texts::kCapDelivery), 999'999'999},   {priceField(texts::kHeadPrice), 999'999'999},
                 {receiptField(texts::kCapCashReceived), 99'999'999'999}, {totalField(texts::kCapPayable), 99'999'999'999},
                 {percentField(texts::kCapDiscountPercent), 100}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field.name.toStdString());
        EXPECT_EQ(c.field.most, c.largest);
        EXPECT_TRUE(tarvelo::reader::amount(QString::number(c.largest, 'f', 0), c.field).ok());
        for (const QString &above : {QString::number(c.largest + 1, 'f', 0), lit(u"6260100012345")}) {
            const tarvelo::reader::Reading r = tarvelo::reader::amount(above, c.field);
            EXPECT_FALSE(r.ok()) << above.toStdString();
            EXPECT_TRUE(r.refusal.startsWith(c.field.name)) << r.refusal.toStdString();
        }
    }
}

// What a box of an order screen saves is refused in Persian naming the box,
// or read as it shows.
TEST(OrderNumbers, TypedAmountsAndQuantitiesAreReadOrRefusedNamingTheBox)
{
    const QString box = lit(u"حمل");
    EXPECT_EQ(typedAmount(lit(u"1.500.000"), box).value, 1500000);
    EXPECT_EQ(typedAmount(lit(u""), box).value, 0);
    for (const char *bad : {"-10000", "12abc", "0.5", "abc", "1000000000000000"}) {
        const tarvelo::reader::Reading r = typedAmount(QString::fromUtf8(bad), box);
        EXPECT_FALSE(r.ok()) << bad;
        EXPECT_TRUE(r.refusal.startsWith(box)) << bad;
    }
    EXPECT_EQ(typedAmount(lit(u"-10000"), box, true).value, -10000);
    EXPECT_FALSE(typedAmount(lit(u""), box, false, true).ok());

    const QString qty = lit(u"تعداد");
    EXPECT_DOUBLE_EQ(typedQuantity(lit(u"1.5"), qty).value, 1.5);
    EXPECT_DOUBLE_EQ(typedQuantity(lit(u"۲"), qty).value, 2);
    for (const char *bad : {"0", "-1", "1000000000000000", "99999.5", "12abc", ""})
        EXPECT_FALSE(typedQuantity(QString::fromUtf8(bad), qty).ok()) << bad;
}

TEST(OrderNumbers, LineAmountsRoundHalfToEvenAndFormatsHalfAway)
{
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(0.5 * 25001), 12500);
    EXPECT_EQ(roundHalfEven(1.5 * 25001), 37502);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfAway(2.5), 3);
    EXPECT_EQ(wholeRials(12500.5), 12500);
    EXPECT_EQ(wholeRials(12501.5), 12502);
}

TEST(OrderNumbers, DisplayFormats)
{
    struct Case {
        double value;
        const char *grouped;     // "#,#"
        const char *groupedZero; // "#,##0"
        const char *whole;       // "#"
    } cases[] = {
        {0, "", "0", ""},
        {0.4, "", "0", ""},
        {999, "999", "999", "999"},
        {1000, "1,000", "1,000", "1000"},
        {119000, "119,000", "119,000", "119000"},
        {1234.5, "1,235", "1,235", "1235"},
        {1234567, "1,234,567", "1,234,567", "1234567"},
        {-1500, "-1,500", "-1,500", "-1500"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(formatGrouped(c.value), QString::fromUtf8(c.grouped)) << c.value;
        EXPECT_EQ(formatGroupedZero(c.value), QString::fromUtf8(c.groupedZero)) << c.value;
        EXPECT_EQ(formatWhole(c.value), QString::fromUtf8(c.whole)) << c.value;
    }
    EXPECT_EQ(plainNumber(1234.5), lit(u"1234.5"));
    EXPECT_EQ(plainNumber(12500), lit(u"12500"));
    EXPECT_EQ(plainNumber(0), lit(u"0"));
    EXPECT_EQ(plainNumber(-5000), lit(u"-5000"));
    // Every amount a column holds shows whole and with one sign, beyond
    // what a 64-bit integer holds too.
    EXPECT_EQ(formatGrouped(1e19), lit(u"10,000,000,000,000,000,000"));
    EXPECT_EQ(formatGroupedZero(-1e19), lit(u"-10,000,000,000,000,000,000"));
    EXPECT_EQ(formatGroupedZero(9223372036854775808.0), lit(u"9,223,372,036,854,775,808"));
    EXPECT_EQ(formatWhole(1e19), lit(u"10000000000000000000"));
    // A formatted amount reads back as the number it shows.
    EXPECT_EQ(tarvelo::parseAmount(formatGrouped(1234567)), 1234567);
}

// A typed item code is read as a code: "2.5" or "12abc" finds no item 2 or
// 12, and a code beyond the 32-bit range none at all.
TEST(OrderNumbers, ItemCodesAreCodesInThe32BitRange)
{
    EXPECT_EQ(itemCode(lit(u"41")), 41);
    EXPECT_EQ(itemCode(lit(u" ۴۱ ")), 41);
    EXPECT_EQ(itemCode(lit(u"")), 0);
    EXPECT_EQ(itemCode(lit(u"2147483647")), 2147483647);
    for (const char *bad : {"2147483648", "2.5", "12abc", "-3", "1,200", "abc"})
        EXPECT_FALSE(itemCode(QString::fromUtf8(bad)).has_value()) << bad;
}

// What a write service stores as the order's customer code: the code, 0 for
// none, or a refusal naming the code box.
TEST(OrderNumbers, SubscriptionCodesAreStoredAsCodesOrRefused)
{
    // The order's customer column is read from its table's declaration.
    tarvelo::schema::registerAll();
    EXPECT_EQ(readSubscriptionCode(lit(u"۸۲")), 82);
    EXPECT_EQ(readSubscriptionCode(lit(u"")), 0);
    EXPECT_EQ(readSubscriptionCode(lit(u"6260100012345")), *typedCode(lit(u"6260100012345"))); // the customer the box found
    for (const char *bad : {"12abc", "0.5", "-10000", "abc", "12 3", "1.500.000", "1000000000000000", "1000000000000000000000"}) {
        try {
            readSubscriptionCode(QString::fromUtf8(bad));
            ADD_FAILURE() << bad << " was read";
        } catch (const tarvelo::UserRefusal &r) {
            EXPECT_TRUE(r.text().startsWith(tarvelo::orders::texts::kSubscriptionCodeBox)) << bad;
        }
    }
    // One past the column is refused saying its largest, the largest read as typed.
    EXPECT_EQ(readSubscriptionCode(lit(u"999999999999999")), 999999999999999);
    EXPECT_EQ(tarvelo::fixture::DatabaseTest::refusal([] { readSubscriptionCode(lit(u"1000000000000000")); }),
              tarvelo::reader::texts::above(tarvelo::orders::texts::kSubscriptionCodeBox, 999999999999999.0));
}

// A code typed into a customer, place or table box is looked up only as the
// shared reader reads it; the persons box reads a whole count.
TEST(OrderNumbers, TypedCodesAndPersonsAsTheReaderReadsThem)
{
    const struct {
        QString typed;
        std::optional<qint64> code;
    } codes[] = {
        {lit(u"70"), 70},          {lit(u"۷۰"), 70},     {lit(u"٧٠"), 70},  {lit(u" 70 "), 70}, {lit(u"0"), 0},
        {lit(u"6260100012345"), 6260100012345}, {lit(u"999999999999999"), 999999999999999},
        {lit(u"1.500.000"), std::nullopt}, {lit(u"1000000000000000"), std::nullopt},
        {lit(u"12abc"), std::nullopt}, {lit(u"abc"), std::nullopt}, {lit(u"0.5"), std::nullopt}, {lit(u"-10000"), std::nullopt},
        {lit(u""), std::nullopt},  {lit(u"1000000000000000000000"), std::nullopt},
    };
    for (const auto &c : codes)
        EXPECT_EQ(typedCode(c.typed), c.code) << c.typed.toStdString();

    const tarvelo::reader::Field persons = personsField();
    for (const QString &refused : {lit(u"12abc"), lit(u"0.5"), lit(u"-3"), lit(u"1000000000000000")})
        EXPECT_FALSE(tarvelo::reader::amount(refused, persons).ok()) << refused.toStdString();
    EXPECT_EQ(tarvelo::reader::amount(lit(u"۱۲"), persons).value, 12);
    EXPECT_TRUE(tarvelo::reader::amount(lit(u""), persons).ok());
    EXPECT_NE(tarvelo::reader::amount(lit(u"12abc"), persons).refusal.indexOf(persons.name), -1);
}
