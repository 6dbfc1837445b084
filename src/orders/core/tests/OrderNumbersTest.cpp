#include "orders/core/OrderNumbers.h"

#include <gtest/gtest.h>

using namespace tarvelo::orders;
using tarvelo::roundHalfEven;

namespace {
QString u(const char *t) { return QString::fromUtf8(t); }
} // namespace

TEST(OrderNumbers, ReadsTheLeadingNumberOfATypedText)
{
    struct Case {
        const char *text;
        double value;
    } cases[] = {
        {"", 0},          {"abc", 0},      {"12", 12},         {"  12", 12},   {"1 2", 12},
        {"12abc", 12},    {"2x", 2},       {"0.5", 0.5},       {"-500", -500}, {"12,500", 12500},
        {"۱۲٬۵۰۰", 12500}, {"1..5", 1},    {"2.5.1", 2.5},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(readNumber(u(c.text)), c.value) << c.text;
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
        EXPECT_EQ(formatGrouped(c.value), u(c.grouped)) << c.value;
        EXPECT_EQ(formatGroupedZero(c.value), u(c.groupedZero)) << c.value;
        EXPECT_EQ(formatWhole(c.value), u(c.whole)) << c.value;
    }
    EXPECT_EQ(plainNumber(1234.5), u("1234.5"));
    EXPECT_EQ(plainNumber(12500), u("12500"));
    EXPECT_EQ(plainNumber(0), u("0"));
    EXPECT_EQ(plainNumber(-5000), u("-5000"));
    // A formatted amount reads back as the number it shows.
    EXPECT_EQ(readNumber(formatGrouped(1234567)), 1234567);
}

TEST(OrderNumbers, ItemCodesStayInThe32BitRange)
{
    EXPECT_EQ(itemCode(u("41")), 41);
    EXPECT_EQ(itemCode(u("")), 0);
    EXPECT_EQ(itemCode(u("2147483647")), 2147483647);
    EXPECT_FALSE(itemCode(u("2147483648")).has_value());
    EXPECT_EQ(itemCode(u("2.5")), 2);
}
