#include "common/core/AppError.h"
#include "common/core/DataFolder.h"
#include "common/core/Digits.h"
#include "common/core/Money.h"
#include "common/core/PhoneDigits.h"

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

TEST(PhoneDigits, WrittenNumbersBecomeDigitsAndTextIsRefused)
{
    const struct {
        const char *typed;
        std::optional<const char *> stored;
    } cases[] = {
        {"021-66000025", "02166000025"},
        {"0912 123 4568", "09121234568"},
        {"(021) 6600 0025", "02166000025"},
        {"۰۹۱۲۱۲۳۴۵۶۸", "09121234568"},
        {"+98 912 123 4568", "00989121234568"},
        {"  66000025\u00a0", "66000025"},
        {"", ""},
        {"66000025 داخلی 3", std::nullopt},
        {"0912+123", std::nullopt}, // a plus only in front
        {"++98912", std::nullopt},
        {"1%345678", std::nullopt},
        {"1_345678", std::nullopt},
    };
    for (const auto &c : cases) {
        const auto got = phoneDigits(QString::fromUtf8(c.typed));
        ASSERT_EQ(got.has_value(), c.stored.has_value()) << c.typed;
        if (got)
            EXPECT_EQ(*got, QString::fromUtf8(*c.stored)) << c.typed;
    }
}
