#include "common/core/Numbers.h"

#include <gtest/gtest.h>

using namespace tarvelo;

TEST(Numbers, LeadingNumberReadsWhatTheBoxesAreTyped)
{
    struct Case {
        const char16_t *text;
        bool allowSign;
        double expected;
    };
    const Case cases[] = {
        {u"", false, 0},
        {u"abc", false, 0},
        {u"12ab", false, 12},
        {u"  1 2 3", false, 123},
        {u"12,500", false, 12500},
        {u"1,234,567.25", false, 1234567.25},
        {u"۱۲٬۵۰۰", false, 12500},
        {u"٣٤٥", false, 345},
        {u"۲۰", false, 20},
        {u"2.5x", false, 2.5},
        {u"2x", false, 2},
        {u"12.", false, 12},
        {u".5", false, 0.5},
        {u"1.2.3", false, 1.2},
        {u"12,", false, 12},      // a separator with no digit after it ends the number
        {u",12", false, 0},       // nor does one before any digit start it
        {u"-500", false, 0},
        {u"-500", true, -500},
        {u"+7", true, 7},
        {u"5-3", true, 5},
        {u"1e5", false, 1},
        {u"25001", false, 25001},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_DOUBLE_EQ(leadingNumber(text, c.allowSign), c.expected) << text.toStdString();
    }
}

TEST(Numbers, AThousandsOfDigitsLongTextReadsAsHugeNotACrash)
{
    EXPECT_GE(leadingNumber(QString(10000, QLatin1Char('9'))), 1e300);
    EXPECT_LE(leadingNumber(QLatin1Char('-') + QString(10000, QLatin1Char('9')), true), -1e300);
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("1.") + QString(10000, QLatin1Char('5'))), 1.5555555555555556);
}

TEST(Numbers, StartsWithNumberTellsATypedZeroFromNoNumber)
{
    EXPECT_TRUE(startsWithNumber(QStringLiteral("0")));
    EXPECT_TRUE(startsWithNumber(QStringLiteral(" ۱.5kg")));
    EXPECT_TRUE(startsWithNumber(QStringLiteral(".5")));
    EXPECT_FALSE(startsWithNumber(QStringLiteral("abc")));
    EXPECT_FALSE(startsWithNumber(QStringLiteral(".")));
    EXPECT_FALSE(startsWithNumber(QStringLiteral("-5")));
    EXPECT_TRUE(startsWithNumber(QStringLiteral("-5"), true));
}

TEST(Numbers, LeadingIntegerDropsTheFraction)
{
    EXPECT_EQ(leadingInteger(QStringLiteral("12.9")), 12);
    EXPECT_EQ(leadingInteger(QStringLiteral("-3.7"), true), -3);
    EXPECT_EQ(leadingInteger(QStringLiteral("9,000,000,000")), 9000000000LL);
}

TEST(Numbers, RoundHalfEvenToDecimals)
{
    const struct {
        double value;
        int decimals;
        double expected;
    } cases[] = {{0.03125, 4, 0.0312}, {0.0625, 3, 0.062}, {2.5, 0, 2}, {3.5, 0, 4}, {1.23456, 3, 1.235}, {-0.0625, 3, -0.062}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(roundHalfEven(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
}
