#include "common/core/AppError.h"
#include "common/core/DataFolder.h"
#include "common/core/Digits.h"
#include "common/core/Money.h"

#include <gtest/gtest.h>

using namespace tarvelo;

TEST(DataFolder, ChoosesOptionThenEnvironmentThenUserFolder)
{
    qputenv("TARVELO_DATA", "/tmp/from-env");
    EXPECT_EQ(DataFolder::resolve({QStringLiteral("prog"), QStringLiteral("--data-dir"), QStringLiteral("/tmp/opt")}), QStringLiteral("/tmp/opt"));
    EXPECT_EQ(DataFolder::resolve({QStringLiteral("prog"), QStringLiteral("--data-dir=/tmp/opt2")}), QStringLiteral("/tmp/opt2"));
    EXPECT_EQ(DataFolder::resolve({QStringLiteral("prog")}), QStringLiteral("/tmp/from-env"));
    qunsetenv("TARVELO_DATA");
    EXPECT_FALSE(DataFolder::resolve({QStringLiteral("prog")}).isEmpty());
}

TEST(DataFolder, NamesFromOutsideStayInsideTheFolder)
{
    EXPECT_EQ(DataFolder::childPath(QStringLiteral("/data"), QStringLiteral("logo.jpg")), QStringLiteral("/data/logo.jpg"));
    for (const char *bad : {"../etc/passwd", "/etc/passwd", "a/b", "..", "", "a\\b"})
        EXPECT_THROW(DataFolder::childPath(QStringLiteral("/data"), QString::fromLatin1(bad)), AppError) << bad;
}

TEST(Money, FormatsWithSeparatorsAndFullPrecision)
{
    struct Case {
        double amount;
        const char *text;
    };
    const Case cases[] = {{0, "0"},           {999, "999"},         {1000, "1,000"},       {12345678, "12,345,678"},
                          {12345678.5, "12,345,678.5"}, {1e12, "1,000,000,000,000"}, {-1500, "-1,500"}};
    for (const Case &c : cases)
        EXPECT_EQ(formatAmount(c.amount), QString::fromLatin1(c.text)) << c.amount;
}

TEST(Money, HashFormatShowsZeroAsBlank)
{
    EXPECT_EQ(formatAmountOrBlank(0), QString());
    EXPECT_EQ(formatAmountOrBlank(2500), QStringLiteral("2,500"));
}

TEST(Money, ParsesTypedAmounts)
{
    bool ok = false;
    EXPECT_EQ(parseAmount(QStringLiteral("۱۲,۳۴۵"), &ok), 12345);
    EXPECT_TRUE(ok);
    EXPECT_EQ(parseAmount(QString(), &ok), 0);
    EXPECT_TRUE(ok);
    parseAmount(QStringLiteral("12x"), &ok);
    EXPECT_FALSE(ok);
}

TEST(Digits, FoldsArabicLettersForSearchOnly)
{
    EXPECT_EQ(foldPersianLetters(QStringLiteral("كيك")), QStringLiteral("کیک"));
    EXPECT_EQ(toAsciiDigits(QStringLiteral("۰۹٠٩")), QStringLiteral("0909"));
}
