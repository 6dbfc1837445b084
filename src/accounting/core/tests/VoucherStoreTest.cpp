/*
 * Exercises VoucherStore against a test database, from saving and numbering vouchers to opening,
 * editing, locking and deleting them. A typical test adjusts the settings, plants neighbouring
 * vouchers, sends a request and then checks both the returned result and the stored rows, because
 * a refusal must also leave the tables as they were. Edits follow a fixed path: open the voucher,
 * hold its lock, and send back the stamp taken when it was read. Second database handles and other
 * user names play the part of another workstation.
 */
#include "accounting/core/VoucherLocks.h"
#include "common/testing/TestGrant.h"
#include "common/db/Transaction.h"
#include "accounting/core/VoucherNumbering.h"
#include "accounting/core/tests/VoucherFixture.h"
#include "common/db/WholeNumbers.h"
#include "common/db/DbTexts.h"
#include "common/core/AppError.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "common/text/Literal.h"

#include <cmath>
#include <limits>

namespace tarvelo::accounting::core::testing {

class VoucherSaveTest : public VoucherFixture {};

TEST_F(VoucherSaveTest, ABalancedNewVoucherIsStoredWithItsLinesNumberedAndDated)
{
    // The two credits of 1000 and 500 together meet the debit of 1500, so balance is judged over
    // the voucher and not line by line.
    const SaveResult r = save(newRequest(voucher({line("101", 1500, 0), line("201", 0, 1000), line("201", 0, 500)})));
    ASSERT_TRUE(r.saved) << r.refusal.toStdString();
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(r.date, lit(u"1403/01/01")) << "the automatic date comes from the clock";
    EXPECT_EQ(r.message, lit(u"سند جاري با شماره  1  ثبت شد"));
    const auto v = store().load(1);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->header.kind, lit(u"موقت"));
    EXPECT_TRUE(v->header.balanced);
    EXPECT_EQ(v->header.userNew, session.userName);
    // The stamp starts with the writer's working date, not with the automatic voucher date checked
    // above.
    EXPECT_TRUE(v->header.stampNew.startsWith(lit(u"1403/02/10 ")));
    ASSERT_EQ(v->lines.size(), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccSubMaster WHERE YearWork = 1403 AND R_NumberSanad = 1 AND DateAsnad = '1403/01/01'"), 3);
    // Rows 1, 2 and 3 add up to 6.
    EXPECT_EQ(count("SELECT SUM(NumberRadif) FROM AccSubMaster WHERE R_NumberSanad = 1"), 6);
    // TypeData tells the side of a line: 1 for the debit in row 1, 0 for the credit in row 2.
    EXPECT_EQ(count("SELECT TypeData FROM AccSubMaster WHERE R_NumberSanad = 1 AND NumberRadif = 1"), 1);
    EXPECT_EQ(count("SELECT TypeData FROM AccSubMaster WHERE R_NumberSanad = 1 AND NumberRadif = 2"), 0);
}

TEST_F(VoucherSaveTest, TheBalancedFlagComesFromTheLinesAndAnUnbalancedVoucherNeedsTheSetting)
{
    Voucher v = voucher({line("101", 1000, 0), line("201", 0, 900)});
    v.header.balanced = true; // what a caption might claim
    SaveResult r = save(newRequest(v));
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.refusal, texts::kUnbalancedRefused);

    // With the setting on, an unbalanced voucher is no longer refused outright; the store asks the
    // user instead.
    settings([](AccountingSettings &a) { a.unbalancedAllowed = true; });
    messages.answerNext(false);
    r = save(newRequest(v));
    EXPECT_FALSE(r.saved);
    // A user's no comes back with an empty refusal, which lets a caller tell it from a broken rule
    // that needs a message.
    EXPECT_TRUE(r.refusal.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccMaster"), 0);

    messages.answerNext(true);
    r = save(newRequest(v));
    ASSERT_TRUE(r.saved);
    EXPECT_FALSE(store().load(r.number)->header.balanced);
    EXPECT_TRUE(messages.contains(texts::kUnbalancedAsk));
}

TEST_F(VoucherSaveTest, HeaderAndLineChecksRefuseBeforeAnythingIsWritten)
{
    const struct {
        Voucher v;
        QString refusal;
    } cases[] = {
        {voucher({}), texts::kNoLines},
        {voucher({line("101", 0, 0), line("201", 0, 0)}), texts::kBothZero},
        {voucher({line("101", 10, 10), line("201", 0, 0)}), texts::kBothFilled},
        {voucher({line("", 10, 0), line("201", 0, 10)}), texts::kNoColCode},
        {voucher({line("101", -10, 0), line("201", 0, -10)}), texts::kNegativeAmount},
    };
    for (const auto &c : cases) {
        const SaveResult r = save(newRequest(c.v));
        EXPECT_FALSE(r.saved);
        EXPECT_EQ(r.refusal, c.refusal);
    }
    // An empty description is refused by default and accepted once the setting makes it optional.
    // That accepted voucher is the single header counted at the end, so none of the refused ones
    // left a row.
    Voucher noDescription = voucher({line("101", 10, 0), line("201", 0, 10)});
    noDescription.header.description.clear();
    EXPECT_EQ(save(newRequest(noDescription)).refusal, texts::kNoDescription);
    settings([](AccountingSettings &a) { a.descriptionOptional = true; });
    EXPECT_TRUE(save(newRequest(noDescription)).saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccMaster"), 1);
}

TEST_F(VoucherSaveTest, TheStoreNormalisesOrRefusesDatesAndAmountsWhateverTheCaller)
{
    // With the automatic date on, the store would take the clock's date and the typed texts below
    // would not be tested.
    settings([](AccountingSettings &a) { a.automaticDate = false; });
    const struct {
        const char *date;
        double amount;
        QString refusal; // empty: saved with `stored`
        const char *stored;
    } cases[] = {
        {"abc", 100, texts::kBadVoucherDate, ""},
        {"-500", 100, texts::kBadVoucherDate, ""},
        {"1403/13/01", 100, texts::kBadVoucherDate, ""},
        {"1405/12/30", 100, texts::kBadVoucherDate, ""}, // 1405 is not a leap year
        {"", 100, texts::kNoDate, ""},
        {"1403/2/5", -500, texts::kNegativeAmount, ""},
        {"1403/2/5", 1e20, texts::kAmountTooLarge, ""},
        // NaN was stored as the smallest integer on both sides, so the voucher looked balanced.
        {"1403/2/5", std::nan(""), texts::kAmountNotANumber, ""},
        {"1403/2/5", std::numeric_limits<double>::infinity(), texts::kAmountNotANumber, ""},
        {"1403/2/5", 12500, {}, "1403/02/05"},
        {"۱۴۰۳/۰۲/۰۶", 12500, {}, "1403/02/06"},
    };
    for (const auto &c : cases) {
        // The same amount stands on both sides, so balance is not what decides the finite positive
        // cases. The two accepted dates rise from 02/05 to 02/06, which keeps them in order under
        // automatic numbers.
        const SaveResult r = save(newRequest(voucher({line("101", c.amount, 0), line("201", 0, c.amount)}, QString::fromUtf8(c.date))));
        EXPECT_EQ(r.refusal, c.refusal) << c.date << " " << c.amount;
        if (c.refusal.isEmpty())
            EXPECT_EQ(store().load(r.number)->header.date, QString::fromUtf8(c.stored)) << c.date;
    }
    // The lines carry the normalised date too: 1403/2/5 is stored with padded month and day, and
    // Persian digits as Latin ones.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccSubMaster WHERE DateAsnad NOT IN ('1403/02/05', '1403/02/06')"), 0);

    // The automatic writers (expenses, hall contracts) store through insertVoucher.
    const auto inserted = [&](const char *date, int number, double amount = 10) -> QString {
        // insertVoucher reports a refusal by throwing UserRefusal, where save() returns it in the
        // result. The helper turns that into a text, with an empty one meaning the voucher was
        // inserted.
        try {
            // insertVoucher runs inside a transaction opened by its caller, so an automatic writer
            // can store the voucher together with its own rows.
            db::inTransaction(mainDb(), fixture::testGrant(), [&] {
                store().insertVoucher(voucher({line("101", amount, 0), line("201", 0, amount)}, QString::fromUtf8(date), number), writer);
            });
        } catch (const UserRefusal &e) {
            return e.text();
        }
        return {};
    };
    EXPECT_EQ(inserted("1403/13/01", 20), texts::kBadVoucherDate);
    EXPECT_EQ(inserted("1402/02/07", 20), texts::kYearMismatch);
    EXPECT_EQ(inserted("1403/02/07", kClosingNumber), texts::kClosingNumberReserved);
    EXPECT_EQ(inserted("1403/02/07", 20, 1e20), texts::kAmountTooLarge);
    EXPECT_EQ(inserted("1403/02/07", 20, std::nan("")), texts::kAmountNotANumber);
    // What a writer worked out is held to the books' largest as a typed line
    // is, named by its side and row.
    const double most = figures::largest(figures::Kind::Entry);
    EXPECT_EQ(inserted("1403/02/07", 20, most + 1), reader::texts::above(texts::kDebitColumn + texts::kInRow + lit(u"1"), most));
    EXPECT_EQ(inserted("1403/02/07", 20, 6260100012345), reader::texts::above(texts::kDebitColumn + texts::kInRow + lit(u"1"), most));
    // Number 20 is still free after the refusals above, so the next insert can take it.
    EXPECT_FALSE(store().exists(20));
    EXPECT_EQ(inserted("1403/2/7", 20), QString());
    EXPECT_EQ(store().load(20)->header.date, lit(u"1403/02/07"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccSubMaster WHERE R_NumberSanad = 20 AND DateAsnad = '1403/02/07'"), 2);
    EXPECT_FALSE(store().exists(kClosingNumber));
}

// The editor's save takes a line of at most the largest amount of the books,
// on either side, whatever hands it the lines; the largest itself is saved.
TEST_F(VoucherSaveTest, ALineTakesAtMostTheLargestAmountOfTheBooks)
{
    // The boundary is tested from both sides. The value 6260100012345 lies above `most`, so `most`
    // is far below 2^53 and adding 1 to it in a double really gives a larger number.
    const double most = figures::largest(figures::Kind::Entry);
    const struct {
        double amount;
        QString refusal; // empty: saved
    } cases[] = {{6260100012345, reader::texts::above(texts::kDebitColumn, most)},
                 {most + 1, reader::texts::above(texts::kDebitColumn, most)},
                 {most, {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amount);
        const SaveResult r = save(newRequest(voucher({line("101", c.amount, 0), line("201", 0, c.amount)})));
        EXPECT_EQ(r.refusal, c.refusal);
        if (!c.refusal.isEmpty())
            EXPECT_EQ(r.focus, SaveResult::Focus::Lines);
    }
    // A credit above it is refused by its own side.
    const SaveResult credit = save(newRequest(voucher({line("101", 10, 0), line("201", 0, 6260100012345)})));
    EXPECT_EQ(credit.refusal, reader::texts::above(texts::kCreditColumn, most));
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccMaster"), 1);
    // The comparison is strict, so the saved line holding exactly `most` does not count.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccSubMaster WHERE Bedehkar > ? OR Bestankar > ?", {most, most}), 0);
}

TEST_F(VoucherSaveTest, TheClosingNumberIsNeverTypedTakenOrReachedByAShift)
{
    // Numbers and dates are typed in this test; automatic ones would replace the numbers that it
    // needs to place.
    settings([](AccountingSettings &a) {
        a.automaticDate = false;
        a.automaticNumber = false;
        a.dailyNumbers = false;
    });
    SaveResult r = save(newRequest(voucher({line("101", 10, 0), line("201", 0, 10)}, lit(u"1403/03/01"), kClosingNumber), true));
    EXPECT_EQ(r.refusal, texts::kClosingNumberReserved);
    EXPECT_EQ(r.focus, SaveResult::Focus::Number);

    // A shift at 999998 would move that voucher onto the closing number.
    storedVoucher(kClosingNumber - 1, lit(u"1403/03/02"));
    // A yes is queued so that the refusal comes from the rule on the closing number and not from
    // the user declining the shift.
    messages.answerNext(true);
    r = save(newRequest(voucher({line("101", 10, 0), line("201", 0, 10)}, lit(u"1403/03/02"), kClosingNumber - 1), true));
    EXPECT_EQ(r.refusal, texts::kClosingNumberReserved);
    EXPECT_FALSE(store().exists(kClosingNumber));
    // The highest voucher is 999998, so plain counting would give 999999. The numbering steps over
    // the closing number and offers 1000000.
    EXPECT_EQ(numbering::nextNumber(mainDb(), kYear), kClosingNumber + 1);
}

// At the largest number a voucher's column holds, a shift would move the
// highest voucher past it and an automatic number would wrap: both are
// refused naming the voucher numbers, and every voucher stays where it was.
TEST_F(VoucherSaveTest, NoShiftOrAutomaticNumberGoesPastTheLargestNumber)
{
    settings([](AccountingSettings &a) {
        a.automaticDate = false;
        a.automaticNumber = false;
        a.dailyNumbers = false;
    });
    const QString full = db::texts::numbersFull(texts::kVoucherNumbers, 2147483647);
    storedVoucher(2147483646, lit(u"1403/03/02"));
    storedVoucher(2147483647, lit(u"1403/03/03"));
    messages.answerNext(true);
    // Taking 2147483646 would push the voucher there to 2147483647 and the one above it to
    // 2147483648, which a signed 32-bit integer cannot hold.
    SaveResult r = save(newRequest(voucher({line("101", 10, 0), line("201", 0, 10)}, lit(u"1403/03/02"), 2147483646), true));
    EXPECT_EQ(r.refusal, full);
    EXPECT_EQ(r.focus, SaveResult::Focus::Number);
    EXPECT_EQ(numbers(), (QList<int>{2147483646, 2147483647}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccSubMaster WHERE YearWork = 1403 AND R_NumberSanad = 2147483647"), 2);

    settings([](AccountingSettings &a) { a.automaticNumber = true; });
    // The date lies after the last voucher's, so the order of dates is no obstacle and the
    // exhausted numbers are what stops this save.
    r = save(newRequest(voucher({line("101", 10, 0), line("201", 0, 10)}, lit(u"1403/03/04"))));
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.refusal, full);
    EXPECT_EQ(numbers(), (QList<int>{2147483646, 2147483647}));
    // Two planted vouchers with two lines each; neither refused save added or lost a line.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccSubMaster WHERE YearWork = 1403"), 4);
}

TEST_F(VoucherSaveTest, OnlyOneOpeningVoucherAYear)
{
    Voucher v = voucher({line("101", 10, 0), line("201", 0, 10)});
    v.header.type = TypeOpening;
    // The first opening voucher is stored as usual; sending the same one again is then refused
    // because the year already has one.
    ASSERT_TRUE(save(newRequest(v)).saved);
    EXPECT_EQ(save(newRequest(v)).refusal, texts::kOpeningExists);
}

TEST_F(VoucherSaveTest, TypedNumbersAskToShiftLaterVouchersWhichMoveWithTheirLines)
{
    // Both are off so the test decides where the new voucher goes. With no number typed and no
    // voucher stored, the first refusal gives the last number as zero.
    settings([](AccountingSettings &a) {
        a.automaticNumber = false;
        a.automaticDate = false;
    });
    Voucher v = voucher({line("101", 10, 0), line("201", 0, 10)}, lit(u"1403/01/05"));
    SaveResult r = save(newRequest(v, false));
    EXPECT_EQ(r.refusal, lit(u"شماره سند وارد نشده است، آخرين شماره سند موجود صفر(يعني سندي ثبت نشده است) مي باشد"));

    storedVoucher(5, lit(u"1403/01/05"));
    storedVoucher(6, lit(u"1403/01/06"));
    storedVoucher(7, lit(u"1403/01/07"));
    v.header.number = 5;
    // Vouchers 5, 6 and 7 move to 6, 7 and 8 and the new one takes 5. One question covers the
    // whole shift, and with no answer queued it counts as yes.
    int asked = 0;
    r = save(newRequest(v, true), &asked);
    ASSERT_TRUE(r.saved) << r.refusal.toStdString();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(r.number, 5);
    // clashDate is the date of the voucher that held number 5 before the shift.
    EXPECT_EQ(r.clashDate, lit(u"1403/01/05"));
    EXPECT_EQ(numbers(), (QList<int>{5, 6, 7, 8}));
    EXPECT_EQ(store().load(8)->header.date, lit(u"1403/01/07"));
    EXPECT_EQ(store().load(8)->lines.size(), 2) << "the lines follow their header";
    // Number 6 now holds the former voucher 5, so it shows that voucher's date, while number 5
    // shows the new description.
    EXPECT_EQ(store().load(6)->header.date, lit(u"1403/01/05"));
    EXPECT_EQ(store().load(5)->header.description, lit(u"سند آزمايشي"));
    // Three planted vouchers and the new one, with two lines each.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccSubMaster WHERE YearWork = 1403"), 8);
}

TEST_F(VoucherSaveTest, AShiftRefusedLaterLeavesEveryVoucherWhereItWas)
{
    settings([](AccountingSettings &a) {
        a.automaticNumber = false;
        a.automaticDate = false;
    });
    storedVoucher(5, lit(u"1403/01/05"));
    storedVoucher(6, lit(u"1403/01/06"));
    // Dated after voucher 5, which would follow it: refused inside the save.
    Voucher v = voucher({line("101", 10, 0), line("201", 0, 10)}, lit(u"1403/01/09"), 5);
    // After the shift the old voucher 5 would be number 6 with date 01/05, behind a new number 5
    // dated 01/09. Dates would fall as numbers rise, so the save is refused and the numbers stay
    // as they were.
    SaveResult r = save(newRequest(v, true));
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.refusal, lit(u"تاريخ سند در حال ايجاد نبايد از 1403/01/05 بزرگتر باشد"));
    EXPECT_EQ(numbers(), (QList<int>{5, 6}));

    // A voucher at or above the number held open: nothing shifts.
    VoucherLocks(mainDb(), kYear).take(6, lit(u"ديگري"));
    // The date now satisfies the order rule, which leaves the lock on voucher 6 as the reason for
    // the next refusal. Voucher 6 is not the number typed, but the shift would have to move it.
    v.header.date = lit(u"1403/01/05");
    r = save(newRequest(v, true));
    EXPECT_EQ(r.refusal, texts::kShiftHeld);
    // The result names who holds the voucher, so the caller can tell the user whom to ask.
    ASSERT_EQ(r.heldOpen.size(), 1);
    EXPECT_EQ(r.heldOpen[0].user, lit(u"ديگري"));
    EXPECT_EQ(numbers(), (QList<int>{5, 6}));

    // No to the question: nothing shifts either.
    VoucherLocks(mainDb(), kYear).releaseAny(6);
    messages.answerNext(false);
    r = save(newRequest(v, true));
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.focus, SaveResult::Focus::Number);
    EXPECT_EQ(numbers(), (QList<int>{5, 6}));
}

TEST_F(VoucherSaveTest, ANumberOfAFinalVoucherIsRefused)
{
    // The number has to be typed for it to meet the final voucher; an automatic one would pass it
    // by.
    settings([](AccountingSettings &a) { a.automaticNumber = false; });
    storedVoucher(3, lit(u"1403/01/01"), lit(u"قطعي"));
    // A clash with a final voucher is refused with its number, where a clash with a temporary one
    // leads to the question about shifting.
    const SaveResult r = save(newRequest(voucher({line("101", 10, 0), line("201", 0, 10)}, {}, 3), true));
    EXPECT_EQ(r.refusal, texts::kFinalTakenStart + lit(u"3") + texts::kFinalTakenEnd);
}

TEST_F(VoucherSaveTest, DatesMustNotFallAsNumbersRise)
{
    settings([](AccountingSettings &a) {
        a.automaticNumber = false;
        a.automaticDate = false;
    });
    storedVoucher(10, lit(u"1403/02/01"));
    storedVoucher(20, lit(u"1403/03/01"));
    // Number 21 follows the last voucher and may not be dated before 03/01. Number 15 lies between
    // 10 and 20 and must fall within 02/01 to 03/01. The 1402 date is also too early for its
    // neighbours, yet the year is what gets reported. Number 30 shows that a date equal to the
    // previous voucher's is accepted.
    const struct {
        int number;
        const char *date;
        QString refusal;
    } cases[] = {
        {21, "1403/02/15", texts::kLastDateStart + lit(u"1403/03/01") + texts::kLastDateEnd},
        {15, "1403/01/20", texts::kDateNotBeforeStart + lit(u"1403/02/01") + texts::kDateNotBeforeEnd},
        {15, "1403/03/02", texts::kDateNotBeforeStart + lit(u"1403/03/01") + texts::kDateNotAfterEnd},
        {15, "1402/02/10", texts::kYearMismatch},
        {15, "1403/02/10", QString()},
        {30, "1403/03/01", QString()},
    };
    for (const auto &c : cases) {
        const SaveResult r = save(newRequest(voucher({line("101", 10, 0), line("201", 0, 10)}, QString::fromUtf8(c.date), c.number), true));
        EXPECT_EQ(r.refusal, c.refusal) << c.number << " " << c.date;
        EXPECT_EQ(r.saved, c.refusal.isEmpty());
    }
    // A final voucher dated later closes the days before it.
    mainDb().insert(lit(u"AccGhateeMaster"), {{lit(u"YearWork"), kYear}, {lit(u"NumberSanadGhatee"), 1}, {lit(u"DateSanadGhatee"), lit(u"1403/04/01")}});
    // Voucher 30 is the last temporary one, dated 03/01, so 03/20 would be fine among temporary
    // vouchers. The final voucher of 04/01 alone makes it too early.
    const SaveResult r = save(newRequest(voucher({line("101", 10, 0), line("201", 0, 10)}, lit(u"1403/03/20"), 40), true));
    EXPECT_EQ(r.refusal, texts::kFinalDateStart + lit(u"1403/04/01") + texts::kLastDateEnd);
}

TEST_F(VoucherSaveTest, DailyNumbersCountWithinTheDay)
{
    settings([](AccountingSettings &a) { a.dailyNumbers = true; });
    // A daily number reads as month, two-digit day and three-digit count. The automatic date
    // 1403/01/01 gives 101001, and the second voucher of that day gives 101002.
    EXPECT_EQ(save(newRequest(voucher({line("101", 10, 0), line("201", 0, 10)}))).number, 101001);
    EXPECT_EQ(save(newRequest(voucher({line("101", 10, 0), line("201", 0, 10)}))).number, 101002);
}

TEST_F(VoucherSaveTest, AClosedYearTakesNoSave)
{
    // A voucher stored under the closing number is what marks the year as closed.
    storedVoucher(kClosingNumber, lit(u"1403/12/29"), lit(u"قطعي"));
    EXPECT_EQ(save(newRequest(voucher({line("101", 10, 0), line("201", 0, 10)}))).refusal, texts::kYearClosed);
}

// Supplies the two halves of an edit: opened() stores a voucher, opens it under lock and keeps its
// stamp, and editRequest() sends that stamp back with the changed voucher. Tests that read the
// voucher themselves must set loadedStamp before building a request.
class VoucherEditTest : public VoucherFixture {
protected:
    // Voucher 1 saved and opened for editing by the fixture's user.
    Voucher opened()
    {
        EXPECT_TRUE(save(newRequest(voucher({line("101", 100, 0), line("201", 0, 60), line("201", 0, 40)}))).saved);
        OpenRequest o;
        o.number = 1;
        o.mode = OpenMode::Edit;
        const OpenResult r = store().openForEditor(o, writer, [](const QString &) { return true; });
        EXPECT_TRUE(r.loaded && r.locked);
        EXPECT_TRUE(r.stamp.has_value());
        loadedStamp = r.stamp;
        return r.voucher;
    }
    // The loaded number and the starting date are copied from `v`, so it must still carry its
    // original number and date here. A test that moves the voucher changes the request afterwards.
    SaveRequest editRequest(const Voucher &v)
    {
        SaveRequest r;
        r.mode = SaveMode::Edit;
        r.voucher = v;
        r.numberTyped = true;
        r.loadedNumber = v.header.number;
        r.editStartDate = v.header.date;
        r.loaded = loadedStamp;
        return r;
    }
    // State of the voucher as this editor read it. The save compares it with the stored voucher
    // and refuses when they differ, even if the editor holds the lock.
    std::optional<db::Loaded> loadedStamp;
};

// Another workstation's save lands between this editor's read of the voucher
// and its lock (the open reads first, then takes the lock the other save has
// just released; or the held-open list freed it meanwhile): the lock alone
// would let the older lines be written back over it.
TEST_F(VoucherEditTest, AnEditorOpenedBeforeAnotherWorkstationsSaveNeverWritesOverIt)
{
    EXPECT_TRUE(save(newRequest(voucher({line("101", 100, 0), line("201", 0, 60), line("201", 0, 40)}))).saved);
    // A second handle on the same database, used with another user name, acts as the other
    // workstation.
    const db::Database other = openAnother(db::Role::Main);
    const VoucherStore there(other, kYear);
    const Writer otherWriter{lit(u"ديگري"), 8, session.workingDate, session.access, session.security()};
    OpenRequest o;
    o.number = 1;
    o.mode = OpenMode::Edit;
    const OpenResult theirs = there.openForEditor(o, otherWriter, [](const QString &) { return true; });
    ASSERT_TRUE(theirs.locked);

    // Here: the stamp and the read of the open, before its lock.
    loadedStamp = store().stampOf(1);
    // The stamp is taken before the lines on purpose of order: a save landing between the two
    // reads leaves an old stamp with new lines, which is refused. The reverse order could pair old
    // lines with a fresh stamp and let them overwrite the newer voucher.
    const Voucher mine = *store().load(1);
    // There: 60 + 40 becomes one line of 100 and a new description.
    SaveRequest changed;
    changed.mode = SaveMode::Edit;
    changed.voucher = theirs.voucher;
    // A removed line must be named by its id as well as dropped from the list, and the id has to
    // be noted before removeAt() discards it.
    changed.voucher.removedLineIds = {changed.voucher.lines[2].id};
    changed.voucher.lines.removeAt(2);
    changed.voucher.lines[1].credit = 100;
    changed.voucher.header.description = lit(u"اصلاح ديگري");
    changed.numberTyped = true;
    changed.loadedNumber = 1;
    changed.editStartDate = theirs.voucher.header.date;
    changed.loaded = theirs.stamp;
    ASSERT_TRUE(there.save(changed, otherWriter, [](const QString &) { return true; }).saved);
    // The other user's save has released its lock, so this editor gets it although its copy of the
    // voucher is now out of date.
    ASSERT_TRUE(VoucherLocks(mainDb(), kYear).take(1, writer.name));

    Voucher v = mine;
    // Debit 90 against credits 50 and 40 still balances, so the outdated stamp is what refuses
    // this save.
    v.lines[0].debit = 90;
    v.lines[1].credit = 50;
    const SaveResult r = save(editRequest(v));
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.refusal, db::texts::kChangedElsewhere);
    EXPECT_TRUE(r.changedElsewhere);
    // Reading through the other handle shows what is really stored: the other user's two lines and
    // description.
    const Voucher stored = *there.load(1);
    ASSERT_EQ(stored.lines.size(), 2);
    EXPECT_EQ(stored.lines[0].debit, 100);
    EXPECT_EQ(stored.lines[1].credit, 100);
    EXPECT_EQ(stored.header.description, lit(u"اصلاح ديگري"));
    EXPECT_EQ(VoucherLocks(mainDb(), kYear).holder(1)->user, writer.name) << "the editor keeps its lock to read it again";

    // Read again, its edit is saved.
    loadedStamp = store().stampOf(1);
    // A fresh stamp and a fresh read are enough; the lock is still held from before.
    Voucher again = *store().load(1);
    again.header.description = lit(u"خواندن دوباره");
    const SaveResult out = save(editRequest(again));
    ASSERT_TRUE(out.saved) << out.refusal.toStdString();
    EXPECT_EQ(there.load(1)->header.description, lit(u"خواندن دوباره"));
    EXPECT_EQ(there.load(1)->lines.size(), 2);
}

TEST_F(VoucherEditTest, AnEditRewritesLinesRemovesTheRemovedAndReleasesTheLock)
{
    Voucher v = opened();
    // Another voucher's line id must never be touched by this voucher's removals.
    storedVoucher(9, lit(u"1403/01/01"));
    const qint64 foreign = mainDb().scalar(lit(u"SELECT MIN(IdSanad) FROM AccSubMaster WHERE R_NumberSanad = 9")).toLongLong();
    // One id belongs to this voucher and one to voucher 9. The removal has to be limited to the
    // voucher being saved, or voucher 9 would lose a line.
    v.removedLineIds = {v.lines[2].id, foreign};
    v.lines.removeAt(2);
    v.lines[1].credit = 100;
    // A new line on top: 50 on account 301, the other 50 stays on 101.
    v.lines.insert(0, line("301", 50, 0));
    // The insertion moved the old first line to index 1. Debits are now 50 and 50 against the
    // single credit of 100.
    v.lines[1].debit = 50;
    v.header.description = lit(u"ويرايش شده");
    const SaveResult r = save(editRequest(v));
    ASSERT_TRUE(r.saved) << r.refusal.toStdString();
    EXPECT_EQ(r.message, lit(u"تغييرات سند شماره  1  ثبت شد"));
    const Voucher stored = *store().load(1);
    ASSERT_EQ(stored.lines.size(), 3);
    // Rows follow the order of the list and not the age of the lines, so the new line comes first.
    EXPECT_EQ(stored.lines[0].col, lit(u"301"));
    EXPECT_EQ(stored.lines[2].credit, 100);
    EXPECT_EQ(stored.header.description, lit(u"ويرايش شده"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccSubMaster WHERE R_NumberSanad = 1 AND NumberRadif BETWEEN 1 AND 3"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccSubMaster WHERE R_NumberSanad = 9"), 2);
    // An edit saved without keepEditing gives up the lock.
    EXPECT_FALSE(VoucherLocks(mainDb(), kYear).holder(1));
}

TEST_F(VoucherEditTest, ALostLockRefusesTheEditWithNothingWritten)
{
    Voucher v = opened();
    VoucherLocks(mainDb(), kYear).releaseAny(1); // the held-open list released it
    v.header.description = lit(u"تغيير");
    const SaveResult r = save(editRequest(v));
    // Nobody else holds the voucher and its stamp is still current, but without its own lock the
    // editor may not write.
    EXPECT_EQ(r.refusal, texts::kLockLost);
    EXPECT_EQ(store().load(1)->header.description, lit(u"سند آزمايشي"));
}

TEST_F(VoucherEditTest, KeepingTheVoucherMovesTheLockToItsNewDailyNumber)
{
    Voucher v = opened();
    settings([](AccountingSettings &a) { a.automaticDate = false; });
    // Set directly in the table, because the settings store refuses to turn on daily numbers in a
    // year that already has vouchers. Voucher 1 was saved before this, so it still has a plain
    // number.
    mainDb().exec(lit(u"UPDATE AccSetting SET NumMovDaily = 1"));
    SaveRequest r = editRequest(v);
    r.voucher.header.date = lit(u"1403/01/03");
    r.keepEditing = true;
    const SaveResult out = save(r);
    ASSERT_TRUE(out.saved) << out.refusal.toStdString();
    // The new date 1403/01/03 gives month 1, day 03 and count 001. The voucher moves from number 1
    // with its three lines.
    EXPECT_EQ(out.number, 103001);
    EXPECT_EQ(store().load(103001)->lines.size(), 3);
    const auto held = VoucherLocks(mainDb(), kYear).all();
    // Exactly one lock remains, so the one on the old number 1 did not stay behind.
    ASSERT_EQ(held.size(), 1);
    EXPECT_EQ(held[0].number, 103001);
}

class VoucherOpenTest : public VoucherFixture {};

TEST_F(VoucherOpenTest, AVoucherHeldByAnotherIsRefusedForEditingAndAskedForViewing)
{
    storedVoucher(4, lit(u"1403/01/04"));
    storedVoucher(5, lit(u"1403/01/05"));
    VoucherLocks(mainDb(), kYear).take(5, lit(u"ديگري"));
    OpenRequest o;
    o.number = 5;
    o.mode = OpenMode::Edit;
    // The callback would say yes to any question, yet opening for edit is still refused and names
    // the holder.
    OpenResult r = store().openForEditor(o, writer, [](const QString &) { return true; });
    EXPECT_FALSE(r.loaded);
    EXPECT_EQ(r.refusal, lit(u"سند شماره 5 توسط كاربر ديگري در حال ويرايش ميباشد"));

    o.mode = OpenMode::View;
    // For viewing the store asks first, and a no loads nothing.
    r = store().openForEditor(o, writer, [](const QString &) { return false; });
    EXPECT_FALSE(r.loaded);
    o.mode = OpenMode::Delete;
    // The editor is on voucher 4 and moves to voucher 5; leftNumber tells the open which lock to
    // give up.
    o.leftNumber = 4;
    VoucherLocks(mainDb(), kYear).take(4, writer.name);
    r = store().openForEditor(o, writer, [](const QString &) { return true; });
    EXPECT_TRUE(r.loaded);
    EXPECT_FALSE(r.locked) << "another user's voucher is only viewed";
    EXPECT_FALSE(VoucherLocks(mainDb(), kYear).holder(4)) << "the voucher left is released";
    EXPECT_EQ(VoucherLocks(mainDb(), kYear).holder(5)->user, lit(u"ديگري"));
    // Viewing gave no lock, so deleting is refused while the other user holds the voucher.
    EXPECT_THROW(store().deleteTemporary(5, store().stampOf(5), writer), UserRefusal);
    EXPECT_TRUE(store().exists(5));
}

TEST_F(VoucherOpenTest, DeletingTakesTheLinesTheHeaderAndTheLockButNeverAFinalVoucher)
{
    storedVoucher(4, lit(u"1403/01/04"));
    storedVoucher(6, lit(u"1403/01/06"), lit(u"قطعي"));
    VoucherLocks(mainDb(), kYear).take(4, writer.name);
    // Both vouchers are locked by the writer, so the refusal for voucher 6 comes from its being
    // final and not from a lack of lock.
    VoucherLocks(mainDb(), kYear).take(6, writer.name);
    store().deleteTemporary(4, store().stampOf(4), writer);
    EXPECT_FALSE(store().exists(4));
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccSubMaster WHERE R_NumberSanad = 4"), 0);
    EXPECT_FALSE(VoucherLocks(mainDb(), kYear).holder(4));
    // Caught by hand because the text matters here; EXPECT_THROW would check just the type.
    try {
        store().deleteTemporary(6, store().stampOf(6), writer);
        FAIL();
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), texts::kFinalNotDeleted);
    }
    EXPECT_TRUE(store().exists(6));
}

TEST_F(VoucherOpenTest, OfTwoWorkstationsTakingOneLockExactlyOneWins)
{
    storedVoucher(4, lit(u"1403/01/04"));
    const db::Database other = openAnother(db::Role::Main);
    EXPECT_TRUE(VoucherLocks(mainDb(), kYear).take(4, lit(u"اول")));
    EXPECT_FALSE(VoucherLocks(other, kYear).take(4, lit(u"دوم")));
    // The lock belongs to one taking, not to a user name: the same user on a second workstation is
    // turned away as well.
    EXPECT_FALSE(VoucherLocks(other, kYear).take(4, lit(u"اول")));
    VoucherLocks(other, kYear).release(4, lit(u"دوم"));
    EXPECT_EQ(VoucherLocks(mainDb(), kYear).holder(4)->user, lit(u"اول")) << "release never takes another user's lock";
}

} // namespace tarvelo::accounting::core::testing
