/*
 * Checks how voucher numbers are chosen and how typed ones are read. A daily number is the day's
 * prefix times 1000 plus a counter, while an automatic number follows the highest stored in the
 * year. Both are worked out from the vouchers already stored, so within a test the order of
 * storing and asking matters: each expected number depends on the rows put in before it. The
 * prefix and the reading of typed text need no database.
 */
#include "accounting/core/VoucherNumbering.h"
#include "accounting/core/tests/VoucherFixture.h"
#include "common/core/AppError.h"
#include "common/db/WholeNumbers.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::core::testing {

TEST(DayPrefix, CountsMonthsOneToSixAs31AndSevenToTwelveAs30)
{
    // The prefix is 100 plus the day of the year: 1403/06/31 gives 100 + 5 * 31 + 31 = 286, and
    // 1403/07/01 gives 100 + 186 + 1 = 287. A date outside the calendar gives 0. Without that,
    // 1403/07/31 would come to 317, the prefix of 1403/08/01.
    const struct {
        const char *date;
        int prefix;
    } cases[] = {{"1403/01/01", 101}, {"1403/06/31", 286}, {"1403/07/01", 287}, {"1403/12/29", 465},
                 {"1403/12/30", 466}, {"1403/13/01", 0},   {"1403/00/05", 0},   {"1403/07/31", 0}, {"", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(numbering::dayPrefix(QString::fromUtf8(c.date)), c.prefix) << c.date;
}

class NumberingTest : public VoucherFixture {};

TEST_F(NumberingTest, DailyNumberFollowsTheDaysHighestInItsOwnRange)
{
    const QString day = lit(u"1403/01/05");
    EXPECT_EQ(numbering::nextDailyNumber(mainDb(), kYear, day), 105001);
    storedVoucher(57, day);                 // a plain number of that date
    storedVoucher(kOpeningNumber, day);     // the opening voucher never counts
    storedVoucher(kClosingNumber, day);     // nor does the closing voucher
    EXPECT_EQ(numbering::nextDailyNumber(mainDb(), kYear, day), 105001);
    // The next number is the highest plus one, not a count or the first gap: 105001 to 105006 stay
    // unused.
    storedVoucher(105007, day);
    EXPECT_EQ(numbering::nextDailyNumber(mainDb(), kYear, day), 105008);
    storedVoucher(106001, lit(u"1403/01/06"));
    EXPECT_EQ(numbering::nextDailyNumber(mainDb(), kYear, day), 105008) << "another day's numbers do not count";
}

TEST_F(NumberingTest, TheThousandthDailyNumberIsRefusedNeverTheNextDays)
{
    // One more would be 102000, which lies in the range of prefix 102, the day after.
    storedVoucher(101999, lit(u"1403/01/01"));
    try {
        numbering::nextDailyNumber(mainDb(), kYear, lit(u"1403/01/01"));
        FAIL() << "a 1000th number of the day was given";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), texts::kDailyNumbersFull);
    }
    // A date whose prefix is 0 has no range to number in, so it is refused too.
    EXPECT_THROW(numbering::nextDailyNumber(mainDb(), kYear, lit(u"1403/13/01")), UserRefusal);
}

TEST_F(NumberingTest, AutomaticNumbersSkipTheOpeningAndClosingVouchers)
{
    EXPECT_EQ(numbering::nextNumber(mainDb(), kYear), 1);
    storedVoucher(kOpeningNumber, lit(u"1403/01/01"));
    EXPECT_EQ(numbering::nextNumber(mainDb(), kYear), 1);
    storedVoucher(kClosingNumber, lit(u"1403/12/29"));
    EXPECT_EQ(numbering::nextNumber(mainDb(), kYear), 1);
    // The free numbers 1 to 4 are not filled.
    storedVoucher(5, lit(u"1403/01/02"));
    EXPECT_EQ(numbering::nextNumber(mainDb(), kYear), 6);
}

// The year's numbers are made in 64 bits and held to the voucher's column:
// at its largest the next is refused naming the voucher numbers, never
// -2,147,483,648; a typed number reads only within the column.
TEST_F(NumberingTest, AtTheLargestNumberTheNextIsRefusedNeverWrapped)
{
    storedVoucher(2147483646, lit(u"1403/01/02"));
    EXPECT_EQ(numbering::nextNumber(mainDb(), kYear), 2147483647);
    storedVoucher(2147483647, lit(u"1403/01/03"));
    try {
        numbering::nextNumber(mainDb(), kYear);
        FAIL() << "a number past the largest was given";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), db::texts::numbersFull(texts::kVoucherNumbers, 2147483647));
    }

    // The three readers share the upper limit and differ below 1 and on separators: only the
    // stored reading takes 0 and -1, only the box takes grouping commas. Persian digits read the
    // same in all three.
    const struct {
        const char *text;
        std::optional<int> typed, stored, box;
    } cases[] = {{"2147483647", 2147483647, 2147483647, 2147483647},
                 {"2147483648", std::nullopt, std::nullopt, std::nullopt},
                 {"1", 1, 1, 1},
                 {"0", std::nullopt, 0, std::nullopt},
                 {"-1", std::nullopt, -1, std::nullopt},
                 {"2,147,483,647", std::nullopt, std::nullopt, 2147483647},
                 {"۱۶", 16, 16, 16}};
    for (const auto &c : cases) {
        EXPECT_EQ(numbering::typedNumber(QString::fromUtf8(c.text)), c.typed) << c.text;
        EXPECT_EQ(numbering::typedStoredNumber(QString::fromUtf8(c.text)), c.stored) << c.text;
        EXPECT_EQ(numbering::boxNumber(QString::fromUtf8(c.text)), c.box) << c.text;
    }
}

} // namespace tarvelo::accounting::core::testing
