/*
 * Closes a financial year, opens the next from it, and removes or converts those vouchers against
 * real databases, then checks the rows, messages and flags left behind. A typical test fills 1403
 * with textbookYear, then calls profitAndLoss to move sales and expenses into retained profit,
 * since the closing refuses while temporary accounts hold balances. Opening 1404 also needs that
 * year and its chart in place beforehand. The closing voucher carries number 999999 and the
 * opening -1, outside the ordinary numbering. Comparing a snapshot taken before a refused call
 * with one taken after it shows that nothing was written.
 */
#include "accounting/core/Reversal.h"
#include "accounting/core/YearTexts.h"
#include "accounting/core/tests/YearFixture.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppSettings.h"
#include "common/testing/TestGrant.h"
#include "common/db/Transaction.h"
#include "common/text/Literal.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace tarvelo::accounting::core::testing {

namespace yt = texts::years;

class YearEndTest : public YearFixture {
protected:
    // The opening posts to the same account codes as the closing, so 1404 is created with the
    // whole chart carried over. With the year alone, the opening would be refused for codes it
    // cannot find.
    void nextYearWithChart()
    {
        years().create({lit(u"1404"), lit(u"1404/01/01"), lit(u"1404/12/29")}, ChartCarry::All);
    }
    // Reads the stored balance row of one account. The amount carries no sign; the side tells
    // debit (1) from credit (2). When the account has no row the result is -1 and the side 0, so
    // an account that was never carried differs from one whose balance is zero.
    double balance(int year, const char *col, int *side = nullptr) const
    {
        const auto r = mainDb().row(lit(u"SELECT MablaghBedAndBes, MahiyatMablagh FROM AccBedAndBesMaster WHERE YearWork = ? AND CodeColForBedAndBes = ?"),
                                    {year, QString::fromUtf8(col)});
        if (side)
            *side = r ? r->value(1).toInt() : 0;
        return r ? r->value(0).toDouble() : -1;
    }
};

TEST_F(YearEndTest, AYearWithAProfitClosesOnlyAfterItsProfitAndLossVoucherAndOpensTheNextMirrored)
{
    textbookYear();
    nextYearWithChart();
    // Taken before the refused closing, to show that the refusal leaves the books as they were.
    const QStringList before = snapshot();

    // Sales and expenses still hold their balances: refused, naming both.
    YearEndResult r = yearEnd().close(closing(true));
    EXPECT_FALSE(r.done);
    EXPECT_EQ(firstText(r), yt::kTemporaryBalanceStart + lit(u"401، 501") + yt::kTemporaryBalanceEnd);
    EXPECT_EQ(snapshot(), before);

    profitAndLoss();
    // A second snapshot is needed because the profit and loss voucher has changed the books since
    // the first. Removing the year end must lead back to this state, not to the one before that
    // voucher.
    const QStringList withProfitAndLoss = snapshot();
    r = yearEnd().close(closing(true));
    ASSERT_TRUE(r.done) << firstText(r).toStdString();
    // An ASSERT, because the next lines index both messages.
    ASSERT_EQ(r.messages.size(), 2);
    EXPECT_EQ(r.messages[0].text, yt::kClosedGoingOn);
    EXPECT_EQ(r.messages[1].text, yt::kOpened);
    EXPECT_TRUE(r.closeScreen);

    // The closing takes every permanent balance to zero: cash 1300 debit,
    // capital 1000 and retained profit 300 credit.
    const auto closingLine = [&](int year, int number, const char *col) {
        // Column positions used below: 0 debit, 1 credit, 2 line type, 3 final number, 5
        // description. A line that does not exist gives an empty result, which is how the check on
        // account 401 works.
        return mainDb().row(lit(u"SELECT Bedehkar, Bestankar, TypeData, R_NumberGhatee, FlagGhatee, DescRadif FROM AccSubMaster "
                                 u"WHERE YearWork = ? AND R_NumberSanad = ? AND CodeColSanad = ?"),
                            {year, number, QString::fromUtf8(col)});
    };
    // Cash stands at 1300 debit, so its closing line has to credit 1300. Capital and retained
    // profit stand in credit and are debited 1000 and 300, which makes the voucher balance: 1000 +
    // 300 = 1300.
    EXPECT_EQ(closingLine(1403, 999999, "101")->value(1).toDouble(), 1300);
    EXPECT_EQ(closingLine(1403, 999999, "201")->value(0).toDouble(), 1000);
    EXPECT_EQ(closingLine(1403, 999999, "301")->value(0).toDouble(), 300);
    EXPECT_FALSE(closingLine(1403, 999999, "401")) << "temporary accounts get no line";
    EXPECT_EQ(closingLine(1403, 999999, "101")->value(5).toString(), yt::kCarryStart + lit(u"حساب 101 معين 101") + yt::kCarryNextEnd);
    // The year already holds final vouchers 1 to 4, the profit and loss voucher among them, so the
    // closing becomes final voucher 5.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccMaster WHERE YearWork = 1403 AND NumberSanad = 999999 AND TypeSanad = 6 "
                    "AND SanadIsMovazeneh = 1 AND NumberGhatee = 5"),
              1);
    // The opening mirrors the closing, and the next year's balances come from it.
    EXPECT_EQ(closingLine(1404, -1, "101")->value(0).toDouble(), 1300);
    EXPECT_EQ(closingLine(1404, -1, "101")->value(2).toInt(), 1);
    EXPECT_EQ(closingLine(1404, -1, "201")->value(1).toDouble(), 1000);
    EXPECT_EQ(closingLine(1404, -1, "301")->value(1).toDouble(), 300);
    EXPECT_EQ(closingLine(1404, -1, "101")->value(3).toInt(), 1);
    // Final numbering starts afresh in each year, so the opening is final voucher 1 of 1404
    // although its own number is -1.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccMaster WHERE YearWork = 1404 AND NumberSanad = -1 AND NumberGhatee = 1 AND TypeSanad = 5 "
                    "AND R_IS_OLD = 1 AND NoeSabt = 'قطعي'"),
              1);
    int side = 0;
    EXPECT_EQ(balance(1404, "101", &side), 1300);
    EXPECT_EQ(side, 1);
    EXPECT_EQ(balance(1404, "201", &side), 1000);
    EXPECT_EQ(side, 2);
    // -1 means no balance row at all: sales were emptied into retained profit and must not appear
    // in the new year, even with a zero.
    EXPECT_EQ(balance(1404, "401"), -1);
    EXPECT_TRUE(yearEnd().hasClosing(1403));
    EXPECT_TRUE(yearEnd().hasOpening(1404));
    // The marks for a closed and an opened year are kept in the Security database, apart from the
    // vouchers, so they are read separately here and again after the removal.
    EXPECT_EQ(database(db::Role::Security).scalar(lit(u"SELECT EndAcc FROM tblYearAccRes WHERE YearAccount = 1403")).toInt(), 1);
    EXPECT_EQ(database(db::Role::Security).scalar(lit(u"SELECT StartAcc FROM tblYearAccRes WHERE YearAccount = 1404")).toInt(), 1);

    // Removing both restores the year as it was before the closing.
    r = yearEnd().removeYearEnd(true, true);
    ASSERT_TRUE(r.done) << firstText(r).toStdString();
    EXPECT_EQ(firstText(r), yt::kDelBothDoneStart + lit(u"1403") + yt::kDelBothDoneMiddle + lit(u"1404") + yt::kDoneEnd);
    EXPECT_EQ(snapshot(), withProfitAndLoss);
    EXPECT_EQ(database(db::Role::Security).scalar(lit(u"SELECT EndAcc FROM tblYearAccRes WHERE YearAccount = 1403")).toInt(), 0);
}

TEST_F(YearEndTest, TheClosingTakesEachAccountsNatureFromTheChartAsItIsNow)
{
    // Sales posted while set permanent by mistake, retained profit while
    // set temporary; both corrected afterwards in the chart only.
    const auto setNature = [&](const char *col, const QString &nature) {
        // Changes the chart alone. Vouchers and balances already posted keep whatever they
        // recorded about the account, which is what lets the test tell the two sources apart.
        mainDb().exec(lit(u"UPDATE AccCodeCol SET Mahiyat = ? WHERE YearWork = ? AND Col = ?"), {nature, kYear, QString::fromUtf8(col)});
    };
    setNature("401", yt::kPermanent);
    setNature("301", texts::kTemporary);
    textbookYear();
    // 401 becomes temporary again only after its sales were posted. A closing that went by the
    // nature at posting time would name 501 alone; the expected message names both.
    setNature("401", texts::kTemporary);
    EXPECT_EQ(firstText(yearEnd().close(closing())), yt::kTemporaryBalanceStart + lit(u"401، 501") + yt::kTemporaryBalanceEnd);

    // Posted while 301 is still temporary in the chart; the correction comes afterwards. The
    // closing must nevertheless carry the 300 of retained profit, as a debit that clears its
    // credit balance.
    profitAndLoss();
    setNature("301", yt::kPermanent);
    const YearEndResult r = yearEnd().close(closing());
    ASSERT_TRUE(r.done) << firstText(r).toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccSubMaster WHERE YearWork = 1403 AND R_NumberSanad = 999999 AND CodeColSanad = '301' "
                    "AND Bedehkar = 300"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccMaster WHERE YearWork = 1403 AND NumberSanad = 999999 AND SanadIsMovazeneh = 1"), 1);
    EXPECT_TRUE(yearEnd().hasClosing(kYear)) << "read from the data, as after a restart";
}

TEST_F(YearEndTest, TheNextYearsOpeningDateMustBeARealDayOfThatYear)
{
    textbookYear();
    profitAndLoss();
    nextYearWithChart();
    const QStringList before = snapshot();
    // One date for each way to fail: a day of the year being closed, a thirteenth month, text that
    // is no date, and a day of the year after the next.
    for (const char *bad : {"1403/12/28", "1404/13/01", "abc", "1405/01/01"}) {
        ClosingRequest r = closing(true);
        r.nextDate = QString::fromUtf8(bad);
        const YearEndResult out = yearEnd().close(r);
        EXPECT_FALSE(out.done) << bad;
        EXPECT_EQ(firstText(out), yt::kOpeningDateYear) << bad;
        EXPECT_EQ(out.focus, YearEndResult::Focus::NextDate) << bad;
    }
    // The opening date has to be checked before the closing is written. Otherwise a bad date would
    // leave 1403 closed with no opening in 1404.
    EXPECT_EQ(snapshot(), before) << "nothing closed";

    ClosingRequest r = closing(true);
    // Month and day typed with one digit are accepted and stored padded, as 1404/01/05, so that
    // stored dates compare correctly as text.
    r.nextDate = lit(u"1404/1/5");
    ASSERT_TRUE(yearEnd().close(r).done);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT DateSanad FROM AccMaster WHERE YearWork = 1404 AND NumberSanad = -1")).toString(), lit(u"1404/01/05"));
}

TEST_F(YearEndTest, AVoucherLeftUnderTheClosingNumberIsNotPosted)
{
    textbookYear();
    // The voucher has the closing's number but was not made by a closing. The number alone must
    // not count: posting refuses it, hasClosing stays false, and the year still accepts new
    // vouchers.
    storedVoucher(kClosingNumber, lit(u"1403/12/28"));
    PostingRequest p;
    p.fromNumber = p.toNumber = kClosingNumber;
    EXPECT_FALSE(Posting(mainDb(), kYear, writer).run(p).done);
    EXPECT_FALSE(yearEnd().hasClosing(kYear));
    EXPECT_TRUE(save(newRequest(voucher({line("101", 10, 0), line("201", 0, 10)}, lit(u"1403/12/28")))).saved);
}

TEST_F(YearEndTest, AClosedYearTakesNoSavePostOrReversalAndNoSecondClosing)
{
    textbookYear();
    profitAndLoss();
    ASSERT_TRUE(yearEnd().close(closing()).done);
    EXPECT_EQ(firstText(yearEnd().close(closing())), yt::kAlreadyClosed);
    // Read from the data: a fresh store, as after a restart.
    const SaveResult saved = save(newRequest(voucher({line("101", 10, 0), line("201", 0, 10)}, lit(u"1403/12/29"))));
    EXPECT_FALSE(saved.saved);
    EXPECT_EQ(saved.refusal, texts::kYearClosed);
    // 5 is the final number of the closing itself, the last final voucher of the year. Neither
    // reversing it directly nor reversing down to voucher 1 may reopen the year; that goes through
    // removeYearEnd.
    EXPECT_FALSE(Reversal(mainDb(), kYear, session.access).reverseLast(5, VoucherStore(mainDb(), kYear).finalStampOf(5)).done);
    EXPECT_EQ(Reversal(mainDb(), kYear, session.access).reverseDownTo(1).reversed, 0);
}

TEST_F(YearEndTest, ClosingChecksRefuseInOrderWithNothingWritten)
{
    textbookYear();
    // Each case starts from a valid request and spoils one entry, so the refusal and the field to
    // focus can come only from that entry. The last final voucher is dated 1403/03/01. Compared as
    // text, 1403/2/5 would sort after it, since 2 is greater than 0, and would wrongly pass;
    // padded to 1403/02/05 it is earlier and refused.
    const struct {
        const char *name;
        std::function<void(ClosingRequest &)> change;
        QString text;
        YearEndResult::Focus focus;
    } cases[] = {
        {"no date", [](ClosingRequest &r) { r.date.clear(); }, yt::kNoClosingDate, YearEndResult::Focus::Date},
        {"no next date", [](ClosingRequest &r) { r.openNext = true; r.nextDate.clear(); }, yt::kNoOpeningDate, YearEndResult::Focus::NextDate},
        {"no description", [](ClosingRequest &r) { r.description = lit(u"  "); }, yt::kNoClosingDesc, YearEndResult::Focus::Description},
        {"no next description", [](ClosingRequest &r) { r.openNext = true; r.nextDescription.clear(); }, yt::kNoOpeningDesc,
         YearEndResult::Focus::NextDescription},
        {"another year's date", [](ClosingRequest &r) { r.date = lit(u"1402/12/28"); }, yt::kClosingDateYear, YearEndResult::Focus::Date},
        {"before the last final date", [](ClosingRequest &r) { r.date = lit(u"1403/02/30"); },
         yt::kClosingDateLowStart + lit(u"1403/03/01") + yt::kClosingDateLowEnd, YearEndResult::Focus::Date},
        // Typed short, it still sorts as the day it names, not as its text.
        {"before the last final date, typed short", [](ClosingRequest &r) { r.date = lit(u"1403/2/5"); },
         yt::kClosingDateLowStart + lit(u"1403/03/01") + yt::kClosingDateLowEnd, YearEndResult::Focus::Date},
    };
    const QStringList before = snapshot();
    for (const auto &c : cases) {
        ClosingRequest r = closing();
        c.change(r);
        const YearEndResult out = yearEnd().close(r);
        EXPECT_FALSE(out.done) << c.name;
        EXPECT_EQ(firstText(out), c.text) << c.name;
        EXPECT_EQ(out.focus, c.focus) << c.name;
    }
    // The date equal to the last final date passes these; a temporary voucher anywhere refuses.
    ASSERT_TRUE(save(newRequest(voucher({line("101", 5, 0), line("201", 0, 5)}, lit(u"1403/05/01")))).saved);
    // The temporary voucher is dated 1403/05/01, two months after this closing date, and still
    // blocks the closing. The check covers the whole year, not just the days up to the closing.
    ClosingRequest equal = closing();
    equal.date = lit(u"1403/03/01");
    EXPECT_EQ(firstText(yearEnd().close(equal)), yt::kTemporaryLeft);
    // Lines of a voucher not yet posted have final number 0, so this removes just the temporary
    // voucher's lines and the next statement its head. What remains must equal the earlier
    // snapshot, showing that the refused closing added nothing.
    mainDb().exec(lit(u"DELETE FROM AccSubMaster WHERE R_NumberGhatee = 0"));
    mainDb().exec(lit(u"DELETE FROM AccMaster WHERE NoeSabt = 'موقت'"));
    EXPECT_EQ(snapshot(), before);
}

// A balance the closing or the opening carries is held to the books' largest
// as a typed line is: above it, refused naming the line, nothing written.
TEST_F(YearEndTest, ABalanceAboveTheBooksLargestIsNotCarried)
{
    textbookYear();
    profitAndLoss();
    nextYearWithChart();
    const QStringList before = snapshot();
    // With the limit at 1200, only cash at 1300 exceeds it; capital at 1000 and profit at 300 fit.
    // Cash is closed by a credit, so the message begins with the credit column, and it shows the
    // limit as 1,200.
    AppSettings::setValue(lit(u"Figures/LargestEntry"), lit(u"1200")); // cash holds 1,300
    const YearEndResult refused = yearEnd().close(closing(true));
    EXPECT_FALSE(refused.done);
    EXPECT_TRUE(firstText(refused).startsWith(texts::kCreditColumn + texts::kInRow)) << firstText(refused).toStdString();
    EXPECT_TRUE(firstText(refused).contains(lit(u"1,200"))) << firstText(refused).toStdString();
    EXPECT_EQ(snapshot(), before);
    // An empty value withdraws the limit, after which the same request succeeds. The checks above
    // are EXPECT so that this line is reached even when one of them fails.
    AppSettings::setValue(lit(u"Figures/LargestEntry"), QVariant());
    const YearEndResult closed = yearEnd().close(closing(true));
    EXPECT_TRUE(closed.done) << firstText(closed).toStdString();
}

TEST_F(YearEndTest, TheOpeningAfterClosingNeedsTheNextYearItsChartAndEveryCode)
{
    textbookYear();
    profitAndLoss();
    // No year 1404 registered: the closing stands, the opening is refused and the screen closes.
    YearEndResult r = yearEnd().close(closing(true));
    EXPECT_TRUE(r.done);
    EXPECT_TRUE(r.closeScreen);
    EXPECT_EQ(r.messages.last().text, yt::kYearWord + lit(u"1404") + yt::kNextMissingEnd);
    EXPECT_TRUE(yearEnd().hasClosing(1403));
    // Takes away the closing only, as no opening was written. The year must be open again for the
    // second attempt below.
    ASSERT_TRUE(yearEnd().removeYearEnd(true, false).done);

    // Year 1404 without account 301: nothing of 1404 is written, the screen stays open.
    years().create({lit(u"1404"), lit(u"1404/01/01"), lit(u"1404/12/29")}, ChartCarry::All);
    // Drops one account from the new year's chart after it was carried over. 301 has a balance to
    // carry, so its absence stops the entire opening: the counts below are zero, with no partial
    // voucher left for the accounts that do exist.
    mainDb().exec(lit(u"DELETE FROM AccTotalCode WHERE YearWork = 1404 AND Col = '301' AND Moeen IS NOT NULL"));
    r = yearEnd().close(closing(true));
    EXPECT_TRUE(r.done);
    EXPECT_FALSE(r.closeScreen);
    EXPECT_EQ(r.messages.last().text, yt::kCodeWord + lit(u"301-0001") + yt::kCodeNotInYearMiddle + lit(u"1404") + yt::kCodeNotInYearEnd);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccMaster WHERE YearWork = 1404"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccGhateeMaster WHERE YearWork = 1404"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccBedAndBesMaster WHERE YearWork = 1404"), 0);
    EXPECT_TRUE(yearEnd().hasClosing(1403));
    EXPECT_EQ(yearEnd().codesMissingInNextYear(), QStringList{lit(u"301-0001")});
}

TEST_F(YearEndTest, TheOpeningOfTheWorkingYearComesFromLastYearsClosingOnly)
{
    textbookYear();
    profitAndLoss();
    ASSERT_TRUE(yearEnd().close(closing()).done);
    years().create({lit(u"1404"), lit(u"1404/01/01"), lit(u"1404/12/29")}, ChartCarry::All);
    const YearEnd next = yearEnd(1404);

    // Three refusals before the valid call: 1403 already has final vouchers, 1405 follows a year
    // without a closing, and the third date lies outside 1404.
    EXPECT_EQ(firstText(YearEnd(mainDb(), database(db::Role::Security), 1403, writer).openCurrent(lit(u"1403/01/01"), lit(u"x"))),
              lit(u"براي ايجاد سند افتتاحيه سال مالي 1403") + yt::kOpeningFinalEnd);
    EXPECT_EQ(firstText(yearEnd(1405).openCurrent(lit(u"1405/01/01"), lit(u"x"))), yt::kYearWord + lit(u"1404") + yt::kNoPreviousClosingEnd);
    EXPECT_EQ(firstText(next.openCurrent(lit(u"1403/12/29"), lit(u"x"))), yt::kOpeningDateYear);

    const YearEndResult r = next.openCurrent(lit(u"1404/01/05"), lit(u"ثبت بابت سند افتتاحيه"));
    ASSERT_TRUE(r.done) << firstText(r).toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccMaster WHERE YearWork = 1404 AND NumberSanad = -1 AND NumberGhatee = 1 AND TypeSanad = 5 AND R_IS_OLD = 1"), 1);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT DescRadif FROM AccSubMaster WHERE YearWork = 1404 AND CodeColSanad = '201'")).toString(),
              yt::kOpenAccountStart + lit(u"حساب 201 معين 201") + yt::kFromLastYearEnd);
    EXPECT_EQ(balance(1404, "101"), 1300);
    // A second opening finds the final voucher the first one wrote.
    EXPECT_EQ(firstText(next.openCurrent(lit(u"1404/01/05"), lit(u"x"))), yt::kOpeningFinalStart + lit(u"1404") + yt::kOpeningFinalEnd);
}

TEST_F(YearEndTest, AnOpeningIsRemovedOrConvertedOnlyWhileItIsTheYearsOnlyFinalVoucher)
{
    textbookYear();
    profitAndLoss();
    years().create({lit(u"1404"), lit(u"1404/01/01"), lit(u"1404/12/29")}, ChartCarry::All);
    ASSERT_TRUE(yearEnd().close(closing(true)).done);
    const YearEnd next = yearEnd(1404);

    // A voucher posted into 1404 after its opening: removal and conversion refused, nothing changes.
    VoucherStore s1404(mainDb(), 1404);
    Voucher v = voucher({line("101", 50, 0), line("201", 0, 50)}, lit(u"1404/02/01"));
    SaveResult saved = s1404.save(newRequest(v), writer, [](const QString &) { return true; });
    ASSERT_TRUE(saved.saved) << saved.refusal.toStdString();
    PostingRequest p;
    // The opening is final voucher 1 of 1404, so posting this one makes it final voucher 2 and the
    // opening is no longer alone.
    p.fromNumber = p.toNumber = saved.number;
    ASSERT_TRUE(Posting(mainDb(), 1404, writer).run(p).done);
    const QStringList posted = snapshot();
    EXPECT_EQ(firstText(yearEnd().removeYearEnd(true, true)), yt::kDelNextRefusedStart + lit(u"1404") + yt::kDelNextRefusedEnd);
    EXPECT_EQ(firstText(next.removeOpening()), yt::kDelOpeningRefusedStart + lit(u"1404") + yt::kInThatYearEnd);
    EXPECT_EQ(firstText(next.convertOpening(lit(u"58"), lit(u"1404/01/02"))), yt::kConvertRefusedStart + lit(u"1404") + yt::kInThatYearEnd);
    EXPECT_EQ(snapshot(), posted) << "the closing of 1403 stays too";
    // Reversing final voucher 2 leaves the opening as the only final one again. The voucher itself
    // stays, as a temporary one, and keeps its number 1, which the last entry below finds taken.
    EXPECT_TRUE(Reversal(mainDb(), 1404, session.access).reverseLast(2, VoucherStore(mainDb(), 1404).finalStampOf(2)).done);

    // The entries of the conversion, then a taken number, then the conversion itself.
    const struct {
        const char *number, *date;
        QString text;
    } entries[] = {{"", "1404/01/02", yt::kConvertNoNumber},
                   {"58", "", yt::kConvertNoDate},
                   {"5x", "1404/01/02", yt::kConvertNumberInvalid},
                   {"0", "1404/01/02", yt::kConvertNumberInvalid},
                   {"58", "1403/01/02", texts::kYearMismatch},
                   {"58", "1404/13/45", calendar::badDateRefusal(yt::kLabelDateShort)},
                   {"58", "1404/abc", calendar::badDateRefusal(yt::kLabelDateShort)},
                   {"1", "1404/01/02", yt::kConvertNumberTaken}};
    for (const auto &e : entries)
        EXPECT_EQ(firstText(next.convertOpening(QString::fromUtf8(e.number), QString::fromUtf8(e.date))), e.text) << e.number << " " << e.date;
    // Typed short and in Persian digits, stored in full.
    const YearEndResult r = next.convertOpening(lit(u"۵۸"), lit(u"1404/1/2"));
    ASSERT_TRUE(r.done) << firstText(r).toStdString();
    // Conversion turns the opening into an ordinary temporary voucher: number 58 instead of -1,
    // type 1 instead of 5, final number 0. Its three lines must take the same number and date, and
    // the final entry and the balances it produced must go.
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccMaster WHERE YearWork = 1404 AND NumberSanad = 58 AND NoeSabt = 'موقت' AND TypeSanad = 1 "
                    "AND NumberGhatee = 0 AND DateSanad = '1404/01/02'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccSubMaster WHERE YearWork = 1404 AND R_NumberSanad = 58 AND FlagGhatee = 0 "
                    "AND R_NumberGhatee = 0 AND DateAsnad = '1404/01/02'"),
              3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccGhateeMaster WHERE YearWork = 1404"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccBedAndBesMaster WHERE YearWork = 1404"), 0);
    EXPECT_FALSE(next.hasOpening(1404));
    EXPECT_EQ(firstText(next.removeOpening()), yt::kNoOpeningStart + lit(u"1404") + yt::kNotFoundEnd);
}

TEST_F(YearEndTest, RemovingTheClosingKeepsAVoucherPostedAfterIt)
{
    textbookYear();
    profitAndLoss();
    ASSERT_TRUE(yearEnd().close(closing()).done);
    // As an older program could leave it: a final voucher numbered after the closing.
    mainDb().insert(lit(u"AccGhateeMaster"), {{lit(u"YearWork"), kYear}, {lit(u"NumberSanadGhatee"), 6}, {lit(u"DateSanadGhatee"), lit(u"1403/12/29")}});
    ASSERT_TRUE(yearEnd().removeYearEnd(true, false).done);
    // The closing was final voucher 5. Removing it leaves a gap between 4 and 6; later final
    // vouchers are neither deleted nor renumbered.
    EXPECT_EQ(store().finalNumbers(), (QList<int>{1, 2, 3, 4, 6}));
    EXPECT_FALSE(yearEnd().hasClosing(kYear));
    EXPECT_EQ(firstText(yearEnd().removeYearEnd(true, false)), yt::kNoClosingVoucher);
}

TEST_F(YearEndTest, TheAutomaticNumberSkipsTheClosingAndStartsAtOne)
{
    EXPECT_EQ(yearEnd().nextFreeNumber(), 1);
    storedVoucher(-1, lit(u"1403/01/01"), lit(u"قطعي"));
    EXPECT_EQ(yearEnd().nextFreeNumber(), 1);
    storedVoucher(57, lit(u"1403/02/01"));
    storedVoucher(999999, lit(u"1403/12/28"), lit(u"قطعي"));
    // The next number is one above the highest ordinary voucher, 57 + 1 = 58. Counting the
    // closing's 999999 would give 1000000, and counting the opening's -1 alone would have given 0
    // above.
    EXPECT_EQ(yearEnd().nextFreeNumber(), 58);
}

// Another workstation posts while the closing starts: the closing waits for
// that posting and carries the balances it leaves, not the ones before it.
TEST_F(YearEndTest, TheClosingWaitsForAPostingUnderWayAndCarriesIt)
{
    textbookYear();
    profitAndLoss();
    const db::Database poster = openAnother(db::Role::Main);
    // Held open across the save and the posting below, so that their rows and locks stay
    // uncommitted while the closing starts on another connection.
    db::Transaction posting(poster, fixture::testGrant());
    {
        SaveRequest req = newRequest(voucher({line("101", 50, 0), line("201", 0, 50)}, lit(u"1403/12/25")));
        const SaveResult saved = VoucherStore(poster, kYear).save(req, writer, [](const QString &) { return true; });
        ASSERT_TRUE(saved.saved) << saved.refusal.toStdString();
        PostingRequest p;
        p.fromNumber = p.toNumber = saved.number;
        const PostingOutcome out = Posting(poster, kYear, writer).run(p);
        ASSERT_TRUE(out.done) << out.message.toStdString();
    }

    std::atomic<bool> finished{false};
    YearEndResult result;
    // The thread opens its own connections, because Qt allows a database connection to be used
    // only from the thread that created it. The plain result is written before finished is set and
    // is read here only after join.
    std::thread closer([&] {
        const db::Database main = openAnother(db::Role::Main);
        const db::Database security = openAnother(db::Role::Security);
        result = YearEnd(main, security, kYear, writer).close(closing());
        finished = true;
    });
    // Let the closing reach the lock the posting holds before the posting commits.
    if (mainDb().engine() == db::Engine::Postgres) {
        // Polls until some session waits for a lock on the table, for at most 1500 rounds of 20
        // ms, about 30 seconds. It ends early if the closing finishes without waiting, which the
        // check below then reports.
        for (int i = 0; i < 1500 && !finished
                        && mainDb().scalar(lit(u"SELECT COUNT(*) FROM pg_locks WHERE NOT granted AND relation = to_regclass('AccGhateeMaster')")).toInt() == 0;
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    // Must remain an EXPECT: an ASSERT would return while the thread is still joinable, and
    // destroying it then ends the whole program.
    EXPECT_FALSE(finished) << "the closing must wait for the posting under way";
    // Commit has to come before join. The closing waits for the locks of this transaction, so
    // joining first would leave both sides waiting.
    posting.commit();
    closer.join();

    ASSERT_TRUE(result.done) << firstText(result).toStdString();
    const auto closingAmount = [&](const char *col, const char *side) {
        // The column name is put into the text because a placeholder can stand for a value only,
        // not for a column.
        return mainDb().scalar(lit(u"SELECT %1 FROM AccSubMaster WHERE YearWork = 1403 AND R_NumberSanad = 999999 AND CodeColSanad = ?").arg(QString::fromUtf8(side)),
                               {QString::fromUtf8(col)}).toDouble();
    };
    // The voucher of 50 raises cash from 1300 to 1350 and capital from 1000 to 1050, leaving
    // profit at 300. Balances read before the wait would still show 1300 and 1000. The posting
    // took final number 5, so the closing gets 6.
    EXPECT_EQ(closingAmount("101", "Bestankar"), 1350);
    EXPECT_EQ(closingAmount("201", "Bedehkar"), 1050);
    EXPECT_EQ(closingAmount("301", "Bedehkar"), 300);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccMaster WHERE YearWork = 1403 AND NumberSanad = 999999 AND SanadIsMovazeneh = 1 "
                    "AND NumberGhatee = 6"),
              1);
}

} // namespace tarvelo::accounting::core::testing
