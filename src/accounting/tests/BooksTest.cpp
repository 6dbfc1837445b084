/*
 * Checks the accounting books against a small hand-figured year and against randomly made
 * vouchers: range checks and rights, ledger, journal, trial balance, turnover, the range form and
 * the voucher list. Vouchers go through the store and are posted by core::Posting, while odd cases
 * are written straight into the tables. The same data is then read through the services, through
 * buildBook and its report layout, or through the screens, whose previews a RecordingViewer
 * collects. Most expected figures come from textbook(), so a changed amount there shifts
 * assertions across the file. Screen tests rely on registerScreens() having run in SetUp.
 */
#include "accounting/Screens.h"
#include "common/core/Figures.h"
#include "common/testing/Paper.h"
#include <QTemporaryDir>
#include "common/archive/Zip.h"
#include "accounting/books/BookLayouts.h"
#include "accounting/books/BookRun.h"
#include "accounting/books/Books.h"
#include "accounting/books/FrmSelectRep.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/turnover/Turnover.h"
#include "accounting/turnover/TurnoverTexts.h"
#include "accounting/voucherlist/FrmSelectSanad.h"
#include "accounting/voucherlist/ListTexts.h"
#include "accounting/voucherlist/PrintTexts.h"
#include "accounting/voucherlist/VoucherList.h"
#include "accounting/voucherlist/RepAsnad.h"
#include "common/core/Money.h"
#include "common/print/Printers.h"
#include "common/report/Engine.h"
#include "common/report/Format.h"
#include "common/report/Output.h"
#include "common/text/Literal.h"
#include "common/testing/Signs.h"
#include "common/testing/TimedKeys.h"
#include "common/testing/Typing.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/ProgramInput.h"
#include "common/ui/ScreenRegistry.h"
#include "accounting/books/BooksTexts.h"
#include "common/core/Reader.h"
#include "accounting/core/Posting.h"
#include "accounting/core/Reversal.h"
#include "accounting/core/tests/VoucherFixture.h"
#include "accounting/testsupport/RandomVouchers.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/testing/Longest.h"
#include "common/testing/TestGrant.h"
#include "common/db/Transaction.h"
#include "common/session/AccessLevels.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QCheckBox>
#include <QHeaderView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace tarvelo::accounting::books {
namespace {

using core::testing::VoucherFixture;
using core::VoucherLine;

// A small textbook year: capital, an expense, two sales (one with a cost
// centre, one on a second subsidiary account), the first two posted.
class BooksTest : public VoucherFixture {
protected:
    // Builds the chart the tests share: 401 and 501 are added here, each of the five general
    // accounts gets subsidiary 0001, and one detail account hangs under 101/0001. The base SetUp
    // has to come first, because the calls after it already write through mainDb().
    void SetUp() override
    {
        // Tests that change the session, such as its access levels, fiscal year or restaurant
        // name, do not put the old values back; they count on this set-up running again before the
        // next test.
        VoucherFixture::SetUp();
        registerScreens();
        account("401", lit(u"بستانكار"));
        account("501", lit(u"بدهكار"));
        for (const char *col : {"101", "201", "301", "401", "501"})
            moeen(col, "0001");
        // A second subsidiary makes 101 the one account with two. The trial balance test counts on
        // it for its five subsidiary rows from four general accounts, and the code box test for
        // the two entries it finds under 101.
        moeen("101", "0002");
        // The one named detail account, 101/0001/000001. Trial balance and turnover look for its
        // name beside 1000 debit and 300 credit, so renaming it here breaks both tests.
        mainDb().insert(lit(u"AccCodeTafsili"), {{lit(u"Tafsili"), lit(u"000001")}, {lit(u"R_Col"), lit(u"101")}, {lit(u"R_Moeen"), lit(u"0001")},
                                              {lit(u"DescriptionTafsili"), lit(u"صندوق")}, {lit(u"YearWork"), kYear}});
    }

    // Deletes the row of the same year, account and code before inserting, so a subsidiary that is
    // already there ends up with one row carrying the new name. The name is the word for
    // subsidiary followed by both codes run together: 101 and 0002 give a name ending in 1010002,
    // which the code box test expects in the label.
    void moeen(const char *col, const char *code)
    {
        // Named as these books show it, in place of the fixture's plain subsidiary.
        mainDb().exec(lit(u"DELETE FROM AccCodeMoeen WHERE YearWork = ? AND R_Col = ? AND Moeen = ?"),
                      {kYear, QString::fromUtf8(col), QString::fromUtf8(code)});
        mainDb().insert(lit(u"AccCodeMoeen"), {{lit(u"Moeen"), QString::fromUtf8(code)}, {lit(u"R_Col"), QString::fromUtf8(col)},
                                            {lit(u"DescriptionMoeen"), lit(u"معين ") + QString::fromUtf8(col) + QString::fromUtf8(code)}, {lit(u"YearWork"), kYear}});
    }

    // Takes the line by value and returns the changed copy, so it can wrap a line() call in place.
    // Leaving the detail code out gives 000000, which the trial balance still counts as a row with
    // amounts but the turnover report does not list at detail level.
    static VoucherLine at(VoucherLine l, const char *moeenCode, const char *tafsili = "000000")
    {
        l.moeen = QString::fromUtf8(moeenCode);
        l.tafsili = QString::fromUtf8(tafsili);
        return l;
    }

    // Lines stored on an account the chart no longer names (taken out of it
    // straight, not through the chart's own delete, which refuses that).
    void savedThenUnnamed(QVector<VoucherLine> lines, const char *date, const char *col)
    {
        // The accounts are put into the chart before the voucher is stored and taken out
        // afterwards. This loop must stay ahead of the save, which moves the lines away and would
        // leave nothing to walk over.
        for (const VoucherLine &l : lines)
            fixture::ensureAccount(mainDb(), kYear, l.col, l.moeen, l.tafsili);
        saved(std::move(lines), date);
        // Detail rows go first, then subsidiary rows, and the general account last, so no level
        // outlives the one above it. The deletes name no year: the account disappears from the
        // chart of each year that has it, while the voucher lines stay.
        for (const char *table : {"AccCodeTafsili", "AccCodeMoeen"})
            mainDb().exec(lit(u"DELETE FROM ") + QString::fromLatin1(table) + lit(u" WHERE R_Col = ?"), {QString::fromUtf8(col)});
        mainDb().exec(lit(u"DELETE FROM AccCodeCol WHERE Col = ?"), {QString::fromUtf8(col)});
    }

    // Written the way the automatic writers do: the next number, the given date.
    void saved(QVector<VoucherLine> lines, const char *date)
    {
        // Takes one more than the highest number of the year, or 1 when the year has no voucher,
        // since MAX is then null and COALESCE turns it into 0. A voucher inserted by hand moves
        // the sequence too: after number 99, the next call would store 100.
        const int number = mainDb().scalar(lit(u"SELECT COALESCE(MAX(NumberSanad), 0) + 1 FROM AccMaster WHERE YearWork = ?"), {kYear}).toInt();
        // The lambda moves the lines out of the captured argument, so it can do its work once
        // only; a second run would store a voucher without lines.
        db::inTransaction(mainDb(), fixture::testGrant(), [&] {
            store().insertVoucher(voucher(std::move(lines), QString::fromUtf8(date), number), writer);
        });
    }

    // Starts from voucher 1 on each call, also when part of the range was posted before, as after
    // the reversal in the random test. The ASSERT leaves this helper alone and not the test that
    // called it, so a failed posting shows up again in the figures checked later.
    void postUpTo(int to)
    {
        core::PostingRequest r;
        r.fromNumber = 1;
        r.toNumber = to;
        const core::PostingOutcome o = core::Posting(mainDb(), kYear, writer).run(r);
        ASSERT_TRUE(o.done) << o.message.toStdString();
    }

    // Four balanced vouchers with 2000 on each side. Account 101 gets 1000 + 500 + 200 = 1700
    // debit and 300 credit, a debit balance of 1400; 201 has 1000 credit, 401 has 500 + 200 = 700
    // credit, and 501 has 300 debit. The tests repeat these figures as literals, so amounts,
    // dates, order and posting must change together with them.
    void textbook()
    {
        saved({at(line("101", 1000, 0), "0001", "000001"), line("201", 0, 1000)}, "1403/01/05");
        saved({line("501", 300, 0), at(line("101", 0, 300), "0001", "000001")}, "1403/02/01");
        // The last argument puts both lines on cost centre 000001, the one voucher here that has a
        // centre. A report limited to that centre therefore finds two lines and 500 on each side.
        saved({line("101", 500, 0, {}, lit(u"000001")), line("401", 0, 500, {}, lit(u"000001"))}, "1403/03/10");
        saved({at(line("101", 200, 0), "0002"), line("401", 0, 200)}, "1403/04/01");
        // Vouchers 1 and 2 become final while 3 and 4 stay temporary, so each kind of report has
        // two vouchers to find.
        postUpTo(2);
    }

    // Called after textbook(), this becomes voucher 5. Posting is over by then, so it stays
    // temporary and gives the list three temporary vouchers instead of two.
    void textbookExtra() { saved({line("101", 10, 0), line("201", 0, 10)}, "1403/06/01"); }

    // A date range over the fixture's year. Day 30 of month 12 exists because 1403 is a leap year;
    // with another year the end would have to follow. Tests that switch the copy to a number range
    // must replace both ends too, since from and to still hold dates.
    ReportRange wholeYear(VoucherKind kind = VoucherKind::Both) const
    {
        ReportRange r;
        r.year = kYear;
        r.kind = kind;
        r.by = RangeBy::Date;
        r.from = lit(u"1403/01/01");
        r.to = lit(u"1403/12/30");
        return r;
    }

    Books books() const { return Books(mainDb()); }
};

// Writes each running balance as amount and side, so one list comparison covers order, size and
// side together. The amount carries no sign: a balance that moves from 150 debit to 50 credit
// reads as 50 with the credit word.
QStringList balances(const LedgerResult &ledger)
{
    QStringList out;
    for (const LedgerRow &r : ledger.rows)
        out << QString::number(r.running.amount) + r.running.side;
    return out;
}

// Runs a table of typed ends through checkRange. Numbers must compare as numbers, since 9 to 10
// passes although 9 sorts after 10 as text, and equal ends are a valid range. A missing end or an
// unreadable one is reported for its own box, and a bad date is named as such even when the ends
// are also reversed, as with month 13 against month 12.
TEST(ReportRangeTest, TheCheckRefusesEmptyAndReversedEndsOfTheChosenKindOnly)
{
    using F = RangeRefusal::Field;
    struct Case {
        RangeBy by;
        const char *from, *to;
        QString message;
        F focus;
    } cases[] = {
        {RangeBy::Number, "9", "10", {}, F::None},
        {RangeBy::Number, "10", "9", texts::kNumbersOrder, F::None},
        {RangeBy::Number, "5", "5", {}, F::None},
        {RangeBy::Number, "", "5", texts::kNumbersMissing, F::From},
        {RangeBy::Number, "5", "", texts::kNumbersMissing, F::To},
        // A number with letters is refused by its box's name, not read as 12.
        {RangeBy::Number, "12abc", "20", tarvelo::reader::texts::badCode(texts::kFromVoucher.trimmed()), F::From},
        {RangeBy::Number, "1", "2 0", tarvelo::reader::texts::badCode(texts::kToVoucher.trimmed()), F::To},
        {RangeBy::Number, "۹", "۱۰", {}, F::None},
        {RangeBy::Date, "1402/05/01", "1402/04/30", texts::kDatesOrder, F::None},
        {RangeBy::Date, "1402/05/01", "1402/05/01", {}, F::None},
        {RangeBy::Date, "", "1402/05/01", texts::kDatesMissing, F::From},
        {RangeBy::Date, "1402/05/01", "", texts::kDatesMissing, F::To},
        {RangeBy::Date, "1402/13/01", "1402/12/01", calendar::badDateRefusal(core::texts::kFromDateBox), F::From},
        {RangeBy::Date, "1402/01/01", "1405/13/40", calendar::badDateRefusal(core::texts::kToDateBox), F::To},
        {RangeBy::Date, "1402/01/01", "1402/12/30", calendar::badDateRefusal(core::texts::kToDateBox), F::To}, // 1402 is not a leap year
        {RangeBy::Date, "1402/1/20", "1402/10/01", {}, F::None},
    };
    for (const Case &c : cases) {
        ReportRange r;
        r.by = c.by;
        r.from = QString::fromUtf8(c.from);
        r.to = QString::fromUtf8(c.to);
        // An accepted range gives back nothing, which is compared as an empty message. The focus
        // is looked at only for refusals, so the None in the accepted rows of the table is not
        // itself checked.
        const auto refusal = checkRange(r);
        EXPECT_EQ(refusal ? refusal->message : QString(), c.message) << c.from << " " << c.to;
        if (refusal)
            EXPECT_EQ(refusal->focus, c.focus) << c.from << " " << c.to;
    }
    // A typed date runs in its stored form: as text "1402/1/20" sorts after "1402/10/01".
    ReportRange typed;
    // The check writes the cleaned date back into the range it was handed: Persian digits and a
    // one-digit month come out as 1402/01/20. Callers must therefore go on with the checked range
    // and not with a copy taken earlier.
    typed.from = lit(u"۱۴۰۲/۱/۲۰");
    typed.to = lit(u"1402/12/29");
    EXPECT_FALSE(checkRange(typed));
    EXPECT_EQ(typed.from, lit(u"1402/01/20"));
    // Pads with zeros on the left up to the given width. An empty code stays empty, because 0000
    // would turn a box left blank into a code to search for.
    EXPECT_EQ(zeroFill(lit(u"7"), 3), lit(u"007"));
    EXPECT_EQ(zeroFill(lit(u"12"), 6), lit(u"000012"));
    EXPECT_EQ(zeroFill(QString(), 4), QString());
}

// The same book asks for a different feature depending on where it is opened: from the main window
// the three books share feature 16 at level 3, while from the editor they ask for 18, 17 and 13 at
// level 2.
TEST(ReportRangeTest, RightsFollowTheOpener)
{
    struct Case {
        Book book;
        Opener opener;
        int feature, enough;
        QString message;
    } cases[] = {
        {Book::Ledger, Opener::MainWindow, 16, 3, texts::kNoLedgerRight},
        {Book::Journal, Opener::MainWindow, 16, 3, texts::kNoJournalRight},
        {Book::TrialBalance, Opener::MainWindow, 16, 3, texts::kNoTrialBalanceRight},
        {Book::Ledger, Opener::Editor, 18, 2, texts::kNoLedgerRight},
        {Book::Journal, Opener::Editor, 17, 2, texts::kNoJournalRight},
        {Book::TrialBalance, Opener::Editor, 13, 2, texts::kNoTrialBalanceRight},
    };
    for (const Case &c : cases) {
        // Everything starts at level 5 and a single feature is lowered, so a refusal can come only
        // from the feature named in the row. Testing one level below and then exactly at the
        // needed level pins the limit from both sides.
        AccessLevels access = AccessLevels::all(5);
        access.setLevel(c.feature, c.enough - 1);
        try {
            requireBookRight(access, c.book, c.opener);
            // Reached when requireBookRight returns without throwing. Without this line a missing
            // check would pass unnoticed, as the catch block would just not run.
            ADD_FAILURE() << "feature " << c.feature << " below its level was let through";
        } catch (const UserRefusal &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.message);
        }
        access.setLevel(c.feature, c.enough);
        EXPECT_NO_THROW(requireBookRight(access, c.book, c.opener));
    }
}

// Follows account 101 through the textbook year: 1000, then 1000 - 300 = 700, 700 + 500 = 1200 and
// 1200 + 200 = 1400, all on the debit side. The temporary vouchers count in the running balance
// just as the final ones do.
TEST_F(BooksTest, LedgerRunsOneBalanceOverTheRangeAndEveryLineCounts)
{
    textbook();
    ReportRange r = wholeYear();
    // An empty second end means the single code 101, not everything from 101 upwards. With an open
    // end, the credits of 201 and 401 would enter the rows and the period totals.
    r.col = {lit(u"101"), {}};
    const LedgerResult all = books().ledger(r);
    EXPECT_EQ(balances(all), (QStringList{lit(u"1000بد"), lit(u"700بد"), lit(u"1200بد"), lit(u"1400بد")}));
    EXPECT_EQ(all.period.debit, 1700);
    EXPECT_EQ(all.period.credit, 300);
    EXPECT_FALSE(all.broughtForward) << "from the year's first day nothing is brought forward";
    EXPECT_EQ(all.rows[0].number, lit(u"1")) << "a posted row shows its final number";
    EXPECT_TRUE(all.rows[0].final);
    EXPECT_EQ(all.rows[2].number, lit(u"3"));
    EXPECT_FALSE(all.rows[2].final);
    EXPECT_EQ(all.firstDate, lit(u"1403/01/05"));
    EXPECT_EQ(all.lastDate, lit(u"1403/04/01"));

    // From a later day the earlier days come as brought-forward.
    r.from = lit(u"1403/02/01");
    // Starting on 1403/02/01 pushes voucher 1 out of the rows and into the brought-forward figure
    // of 1000 debit. The three rows left bring 700 debit and 300 credit, so the period alone comes
    // to 400 and the total to 1000 + 400 = 1400.
    const LedgerResult later = books().ledger(r);
    ASSERT_TRUE(later.broughtForward);
    EXPECT_EQ(later.broughtForward->debit, 1000);
    EXPECT_EQ(later.broughtForward->credit, 0);
    EXPECT_EQ(later.rows.size(), 3);
    EXPECT_EQ(later.total().debit, 1700);
    EXPECT_EQ(later.total().balance().amount, 1400);
    // The running balance goes on from the brought-forward: the last row is the grand total.
    EXPECT_EQ(balances(later), (QStringList{lit(u"700بد"), lit(u"1200بد"), lit(u"1400بد")}));
    // On paper too: the last balance printed is the one beside "جمع كل", the period total stays its own.
    RepDaftar printed(later, BookHeading{});
    // The layout keeps the two sums apart: the last running balance equals the grand total of
    // 1,400, while the period line shows the 400 of its own rows. Adding the brought-forward
    // amount to the wrong one of them shows up here.
    const report::Document paper = report::run(printed);
    tarvelo::fixture::expectReadsOnPaper(paper);
    EXPECT_EQ(paper.texts(lit(u"txtBaghi")).last(), paper.text(lit(u"SumTotalMandeh")));
    EXPECT_EQ(paper.text(lit(u"SumTotalMandeh")), lit(u"1,400"));
    EXPECT_EQ(paper.text(lit(u"txtSubBaghi")), lit(u"400"));

    // Kinds, and a number range that ignores any dates.
    ReportRange finals = wholeYear(VoucherKind::Final);
    finals.col = r.col;
    EXPECT_EQ(books().ledger(finals).rows.size(), 2);
    ReportRange numbers = wholeYear(VoucherKind::Temporary);
    numbers.by = RangeBy::Number;
    numbers.from = lit(u"3");
    numbers.to = lit(u"4");
    numbers.col = r.col;
    // A range by number has no earlier days to sum up, so nothing is brought forward, although
    // vouchers 1 and 2 on the same account come before 3.
    const LedgerResult byNumber = books().ledger(numbers);
    EXPECT_EQ(byNumber.rows.size(), 2);
    EXPECT_FALSE(byNumber.broughtForward);

    // Centre and subsidiary ranges.
    ReportRange centre = wholeYear();
    centre.markaz = {lit(u"000001"), {}};
    // No account is set here, so the centre alone picks the lines: 101 and 401 of voucher 3.
    EXPECT_EQ(books().ledger(centre).rows.size(), 2) << "both lines of the voucher with the centre";
    ReportRange sub = wholeYear();
    sub.col = {lit(u"101"), {}};
    sub.moeen = {lit(u"0002"), lit(u"0002")};
    EXPECT_EQ(books().ledger(sub).period.debit, 200);
}

// Account 301 gets 100 and 50 debit and then 200 credit, so the balance runs 100, 150 and on to
// 150 - 200 = -50, shown as 50 on the credit side. The side has to be worked out again for each
// row and not taken from the account or from the first row.
TEST_F(BooksTest, LedgerBalancesFollowTheRowsAndDescriptionsFollowTheOptions)
{
    saved({line("301", 100, 0, lit(u"000009")), line("201", 0, 100)}, "1403/01/10");
    saved({line("301", 50, 0), line("201", 0, 50)}, "1403/01/11");
    saved({line("101", 200, 0), line("301", 0, 200)}, "1403/01/12");
    ReportRange r = wholeYear();
    r.col = {lit(u"301"), {}};
    EXPECT_EQ(balances(books().ledger(r)), (QStringList{lit(u"100بد"), lit(u"150بد"), lit(u"50بس")}));

    LedgerOptions typed;
    // A typed description takes the place of the one stored with the line. The other option keeps
    // the stored text and puts the line's reference after it, which is why it is tried on row 0,
    // the one line saved with reference 000009.
    typed.description = lit(u"طبق اسناد پيوست");
    EXPECT_EQ(books().ledger(r, typed).rows[1].description, lit(u"طبق اسناد پيوست"));
    LedgerOptions etf;
    etf.appendEtf = true;
    EXPECT_EQ(books().ledger(r, etf).rows[0].description, lit(u"شرح  000009"));
}

// The textbook's four vouchers give one debit and one credit row each, eight in all, and voucher 5
// adds two more. Its two debit lines on 101, 40 and 60, must merge into a single row of 100;
// without that there would be eleven rows. The total becomes 2000 + 100 = 2100 on each side.
TEST_F(BooksTest, JournalSumsEachGeneralAccountPerSideOfEachVoucher)
{
    textbook();
    saved({line("101", 40, 0), line("101", 60, 0), line("201", 0, 100)}, "1403/05/01");
    const JournalResult j = books().journal(wholeYear());
    EXPECT_EQ(j.total.debit, 2100);
    EXPECT_EQ(j.total.credit, 2100);
    // Voucher 5: one debit row of 100 for account 101, then the credit row.
    ASSERT_GE(j.rows.size(), 2);
    // The second row from the end is the debit row of voucher 5, as debit rows come before credit
    // rows within a voucher. The size check just above keeps the index from going below zero.
    const JournalRow &debit = j.rows[j.rows.size() - 2];
    EXPECT_TRUE(debit.firstOfVoucher);
    EXPECT_EQ(debit.col, lit(u"101"));
    EXPECT_EQ(debit.debit, 100);
    EXPECT_TRUE(debit.debitSide);
    EXPECT_EQ(debit.date, lit(u"05/01"));
    EXPECT_EQ(debit.colName, lit(u"حساب 101"));
    EXPECT_FALSE(j.rows.last().debitSide);
    EXPECT_EQ(j.rows.size(), 10);
    // A posted voucher carries its final number in the mixed journal.
    EXPECT_EQ(j.rows[0].number, lit(u"1"));

    ReportRange finals = wholeYear(VoucherKind::Final);
    finals.by = RangeBy::Number;
    finals.from = lit(u"2");
    finals.to = lit(u"2");
    // Final voucher 2 alone: 300 on each side, with the first date taken from the voucher found
    // and not from the range, which holds numbers here.
    const JournalResult second = books().journal(finals);
    EXPECT_EQ(second.total.debit, 300);
    EXPECT_EQ(second.firstDate, lit(u"1403/02/01"));
}

// The journal's layout reads its rows as the pages need them: its pages
// print the rows, voucher numbers and totals of the journal read whole.
TEST_F(BooksTest, TheJournalLaidOutAsItReadsPrintsWhatTheWholeJournalHolds)
{
    // A fixed seed makes the same vouchers in each run, so a failure can be repeated.
    QRandomGenerator random(59);
    for (int v = 0; v < 120; ++v) {
        // Twelve vouchers fall in each month while the day runs from 1 to 28 and starts over, so
        // numbers and dates do not rise together. For v = 27 the date is 1403/03/28 and for v = 28
        // it is 1403/03/01: the later voucher has the earlier day, and the order of the journal
        // gets a real test.
        const QString date = QStringLiteral("1403/%1/%2").arg(v / 12 + 1, 2, 10, QLatin1Char('0')).arg(v % 28 + 1, 2, 10, QLatin1Char('0'));
        // The Latin-1 copy of the date is a temporary that lives until this call is over; keeping
        // its pointer for later use would leave it dangling.
        saved(testsupport::randomBalancedLines(random), date.toLatin1().constData());
    }
    // Half the vouchers become final, so the mixed and the final-only ranges differ, and numbers
    // from 61 on are left for the temporary range below.
    postUpTo(60);
    // An imported voucher whose debit lines also carry credits: two rows of
    // it hold both sums, the first showing its debit, the second its credit.
    mainDb().insert(lit(u"AccMaster"), {{lit(u"YearWork"), kYear}, {lit(u"NumberSanad"), 121}, {lit(u"DateSanad"), lit(u"1403/12/20")},
                                     {lit(u"DescriptionSanad"), lit(u"وارد شده")}, {lit(u"NoeSabt"), lit(u"موقت")}});
    // Voucher 121 is written by hand because its lines carry both sides at once: 70 + 15 = 85
    // debit against 30 + 5 + 50 = 85 credit, so it still balances. TypeData is 0 for the line of
    // 50 credit and 1 for the other two.
    int radif = 0;
    for (const auto &[col, debit, credit] : {std::tuple{"101", 70.0, 30.0}, std::tuple{"301", 15.0, 5.0}, std::tuple{"201", 0.0, 50.0}})
        mainDb().insert(lit(u"AccSubMaster"), {{lit(u"YearWork"), kYear}, {lit(u"R_NumberSanad"), 121}, {lit(u"NumberRadif"), ++radif},
                                            {lit(u"CodeColSanad"), QString::fromUtf8(col)}, {lit(u"CodeMoeenSanad"), lit(u"0001")}, {lit(u"CodeTafsiliSanad"), lit(u"000000")},
                                            {lit(u"Bedehkar"), debit}, {lit(u"Bestankar"), credit}, {lit(u"TypeData"), credit == 50.0 ? 0 : 1},
                                            {lit(u"DateAsnad"), lit(u"1403/12/20")}, {lit(u"FlagGhatee"), 0}});

    ReportRange numbers = wholeYear(VoucherKind::Temporary);
    numbers.by = RangeBy::Number;
    numbers.from = lit(u"70");
    numbers.to = lit(u"121");
    for (const ReportRange &range : {wholeYear(), wholeYear(VoucherKind::Final), numbers}) {
        SCOPED_TRACE(int(range.kind));
        // The expected lists come from the journal read as a whole and the printed ones from
        // buildBook, so the two ways of reading are held against each other without a figure
        // written by hand.
        const JournalResult whole = books().journal(range);
        QStringList voucherNumbers, cols, names, debits, credits;
        for (const JournalRow &r : whole.rows) {
            if (r.firstOfVoucher)
                voucherNumbers << r.number;
            cols << r.col;
            names << r.colName;
            // A side that a row does not show is kept as an empty text and not skipped. The
            // printed column has a blank box in that place, and leaving it out would shift each
            // later amount by one.
            debits << (r.showDebit ? report::formatNumber(r.debit, lit(u"###,#")) : QString());
            credits << (r.showCredit ? report::formatNumber(r.credit, lit(u"###,#")) : QString());
        }

        BookRequest request;
        request.book = Book::Journal;
        request.range = range;
        BookOutcome out = buildBook(session, request);
        ASSERT_TRUE(out.layout) << out.refusal.toStdString();
        const report::Document d = report::run(*out.layout);
        // Page breaks are what the checks below are about; a journal that fitted on one page would
        // pass them without showing anything.
        EXPECT_GT(d.pageCount(), 2);
        // Each voucher's number once, and again atop a page its lines run onto.
        QStringList printedNumbers = d.texts(lit(u"txtSanadNumber"));
        // Removes a number only when it stands directly after the same number, which is how a
        // repeat atop a new page looks. Were a voucher's rows split by another voucher, its number
        // would survive twice and the comparison would fail.
        printedNumbers.erase(std::unique(printedNumbers.begin(), printedNumbers.end()), printedNumbers.end());
        EXPECT_EQ(printedNumbers, voucherNumbers);
        for (int p = 1; p < d.pageCount(); ++p) {
            // The large start values stand for not found. A page without account lines, such as
            // one with totals alone, is left out by the test after the loop; a page with lines but
            // no number keeps 1e12 for the number and fails, as it should.
            double firstLine = 1e12, firstNumber = 1e12;
            for (const report::Item &item : d.pages[p].items) {
                if (item.control == lit(u"txtCodeCol"))
                    firstLine = std::min(firstLine, item.rect.top());
                if (item.control == lit(u"txtSanadNumber"))
                    firstNumber = std::min(firstNumber, item.rect.top());
            }
            if (firstLine < 1e12)
                EXPECT_LT(firstNumber, firstLine) << "page " << p + 1 << " starts with lines of a voucher whose number is not there";
        }
        EXPECT_EQ(d.texts(lit(u"txtCodeCol")), cols);
        EXPECT_EQ(d.texts(lit(u"txtDecCol")), names);
        EXPECT_EQ(d.texts(lit(u"txtBedehkar")), debits);
        EXPECT_EQ(d.texts(lit(u"txtBestankar")), credits);
        EXPECT_EQ(d.text(lit(u"txtSubTotalBed")), report::formatNumber(whole.total.debit, lit(u"#,##0")));
        EXPECT_EQ(d.text(lit(u"txtSubTotalBes")), report::formatNumber(whole.total.credit, lit(u"#,##0")));
        // Checked with ASSERT because the next line takes the first item. The stored value is
        // compared as well as the text, since the formatted text alone would hide a difference
        // lost in formatting.
        ASSERT_EQ(d.items(lit(u"txtSubTotalBed")).size(), 1);
        EXPECT_EQ(d.items(lit(u"txtSubTotalBed"))[0]->value.toDouble(), whole.total.debit);
        EXPECT_EQ(d.texts(lit(u"Field32")).value(0), QString::number(d.pageCount()));
    }
    // The range ends with voucher 121, whose last row must show its credit even though the same
    // voucher also holds rows with sums on both sides.
    EXPECT_TRUE(books().journal(numbers).rows.last().showCredit);

    // Saved as a sheet, the signatures stand under the last row, not between
    // the rows of the voucher that ran over the first page.
    if (mainDb().execAffected(lit(u"UPDATE ComEmza SET Title1 = ? WHERE Application = ? AND Type = 5"), {lit(u"تنظيم كننده"), lit(u"Account")}) == 0)
        mainDb().insert(lit(u"ComEmza"), {{lit(u"Application"), lit(u"Account")}, {lit(u"Type"), 5}, {lit(u"YearWork"), kYear}, {lit(u"Title1"), lit(u"تنظيم كننده")}});
    BookRequest signedRequest;
    signedRequest.book = Book::Journal;
    signedRequest.range = wholeYear();
    BookOutcome signedBook = buildBook(session, signedRequest);
    ASSERT_TRUE(signedBook.layout);
    const report::Document signedJournal = report::run(*signedBook.layout);
    QTemporaryDir dir;
    const QString file = dir.filePath(lit(u"journal.xlsx"));
    report::exportXlsx(openWrite(OpenWrite::ReportExport), signedJournal, file);
    const QString sheet = QString::fromUtf8(archive::zipEntry(file, lit(u"xl/worksheets/sheet1.xml")));
    const QString strings = QString::fromUtf8(archive::zipEntry(file, lit(u"xl/sharedStrings.xml")));
    // Texts in an xlsx file are kept once in a shared table and cells refer to them by position,
    // so the title's position has to be found before its cell can be.
    const qsizetype title = strings.indexOf(lit(u"<t>تنظيم كننده</t>"));
    ASSERT_GE(title, 0);
    // Counts the string entries opened before the title. Its own entry is among them, hence the
    // minus one: a title in the third entry has three openings before it and the zero-based index
    // 2.
    const int titleIndex = int(strings.left(title).count(lit(u"<si>"))) - 1;
    // The first group is the row out of a cell reference, 12 in C12, and the second is the cell's
    // value. For a cell marked as a shared string that value is an index into the table, not a
    // number of the journal, so the loop must tell the two apart before comparing.
    const QRegularExpression cell(lit(u"<c r=\"[A-Z]+(\\d+)\"[^>]*><v>([^<]*)</v>"));
    int titleRow = -1, lastRow = -1;
    for (auto m = cell.globalMatch(sheet); m.hasNext();) {
        const auto c = m.next();
        const int rowNumber = c.captured(1).toInt();
        const bool text = c.captured(0).contains(lit(u"t=\"s\""));
        if (text && c.captured(2).toInt() == titleIndex)
            titleRow = rowNumber;
        else if (!text) // the voucher numbers, amounts and totals
            lastRow = std::max(lastRow, rowNumber);
    }
    // The row is still -1 if no cell refers to the title, so this fails before the comparison with
    // the last row could mislead.
    ASSERT_GT(titleRow, 0);
    EXPECT_GT(titleRow, lastRow);

    // A range without lines is refused before any layout.
    ReportRange empty = wholeYear();
    // The last voucher is dated 1403/12/20, so a range starting on the 25th holds no lines. The
    // outcome must then carry a refusal and no layout, which is what callers test before running
    // it.
    empty.from = lit(u"1403/12/25");
    BookRequest request;
    request.book = Book::Journal;
    request.range = empty;
    const BookOutcome none = buildBook(session, request);
    EXPECT_FALSE(none.layout);
    EXPECT_EQ(none.refusal, texts::kNoData);
}

// The journal read in parts of a few lines' days gives the rows of the
// journal read in one query, in its order: a group whose lines lie on days of
// two parts is summed whole in the part of its first line, and days shared by
// two parts' ends are read once.
TEST_F(BooksTest, TheJournalReadInPartsHoldsTheRowsOfTheWholeQueryInItsOrder)
{
    // Forty vouchers on just three days of each of five months, so several share a day: v = 0, 3
    // and 6 all fall on 1403/01/01. Shared days are where reading in parts could drop or repeat a
    // voucher at the border of two parts.
    QRandomGenerator random(71);
    for (int v = 0; v < 40; ++v) {
        const QString date = QStringLiteral("1403/%1/%2").arg(v / 8 + 1, 2, 10, QLatin1Char('0')).arg(v % 3 + 1, 2, 10, QLatin1Char('0'));
        saved(testsupport::randomBalancedLines(random), date.toLatin1().constData());
    }
    postUpTo(20);
    // An imported voucher whose lines carry dates of their own: its debit
    // group on 101 starts in spring and goes on in autumn, its credit in autumn.
    mainDb().insert(lit(u"AccMaster"), {{lit(u"YearWork"), kYear}, {lit(u"NumberSanad"), 41}, {lit(u"DateSanad"), lit(u"1403/02/01")},
                                     {lit(u"DescriptionSanad"), lit(u"وارد شده")}, {lit(u"NoeSabt"), lit(u"موقت")}});
    // The debit group on 101 is 70 on 1403/02/01 and 30 on 1403/09/02, against 100 credit on the
    // later day. A part that summed only its own days would give two rows, 70 and 30, where the
    // whole query gives a single row of 100.
    int radif = 0;
    for (const auto &[col, debit, credit, date] : {std::tuple{"101", 70.0, 0.0, "1403/02/01"}, std::tuple{"101", 30.0, 0.0, "1403/09/02"},
                                                   std::tuple{"201", 0.0, 100.0, "1403/09/02"}})
        mainDb().insert(lit(u"AccSubMaster"), {{lit(u"YearWork"), kYear}, {lit(u"R_NumberSanad"), 41}, {lit(u"NumberRadif"), ++radif},
                                            {lit(u"CodeColSanad"), QString::fromUtf8(col)}, {lit(u"CodeMoeenSanad"), lit(u"0001")},
                                            {lit(u"CodeTafsiliSanad"), lit(u"000000")}, {lit(u"Bedehkar"), debit}, {lit(u"Bestankar"), credit},
                                            {lit(u"TypeData"), debit > 0 ? 1 : 0}, {lit(u"DateAsnad"), QString::fromUtf8(date)}, {lit(u"FlagGhatee"), 0}});

    // Turns each row of a query into one text with all its columns joined, so comparing two lists
    // checks values, number of rows and order at once.
    auto rowsOf = [this](const JournalQuery &q) {
        QStringList rows;
        QSqlQuery query = mainDb().exec(q.sql, q.params);
        while (query.next()) {
            QStringList values;
            for (int c = 0; c < query.record().count(); ++c)
                values << query.value(c).toString();
            rows << values.join(u'|');
        }
        return rows;
    };
    // Starts exactly on the day of the imported voucher's first line, so that line sits on the
    // edge of the range while the rest of its group lies months later.
    ReportRange fromSpring = wholeYear();
    fromSpring.from = lit(u"1403/02/01");
    ReportRange numbers = wholeYear(VoucherKind::Final);
    numbers.by = RangeBy::Number;
    numbers.from = lit(u"3");
    numbers.to = lit(u"12");
    for (const ReportRange &range : {wholeYear(), wholeYear(VoucherKind::Final), wholeYear(VoucherKind::Temporary), fromSpring, numbers}) {
        const QStringList whole = rowsOf(books().journalQuery(range));
        // Guards the comparison below: two empty or nearly empty lists would agree without telling
        // anything about the parts.
        ASSERT_GT(whole.size(), 20);
        // A first part of one line forces many borders between parts, three lines moves those
        // borders elsewhere, and 512 allows for a large first part. The rows read must not depend
        // on the choice.
        for (int firstLines : {1, 3, 512}) {
            SCOPED_TRACE(QStringLiteral("kind %1, from %2, first part %3 lines").arg(int(range.kind)).arg(range.from).arg(firstLines).toStdString());
            JournalParts parts(range, firstLines);
            QStringList read;
            int count = 0;
            // The parts are asked for one after the other until next() returns nothing. The count
            // with its limit of 100 ends the test if that never happens, instead of letting it
            // hang.
            while (const std::optional<JournalQuery> part = parts.next(mainDb())) {
                read += rowsOf(*part);
                ASSERT_LT(++count, 100);
            }
            EXPECT_EQ(read, whole);
            if (firstLines == 1 && range.by == RangeBy::Date)
                EXPECT_GT(count, 3);
        }
    }

    // A line without a voucher number belongs to no voucher's part: the range is read whole.
    mainDb().insert(lit(u"AccSubMaster"), {{lit(u"YearWork"), kYear}, {lit(u"NumberRadif"), 1}, {lit(u"CodeColSanad"), lit(u"301")},
                                        {lit(u"CodeMoeenSanad"), lit(u"0001")}, {lit(u"CodeTafsiliSanad"), lit(u"000000")}, {lit(u"Bedehkar"), 5.0},
                                        {lit(u"Bestankar"), 0.0}, {lit(u"TypeData"), 1}, {lit(u"DateAsnad"), lit(u"1403/03/01")}, {lit(u"FlagGhatee"), 0}});
    {
        // Even with the smallest first part, the rows must equal those of the whole query, the
        // line without a number included. If that line were lost at a border, the journal's totals
        // would no longer cover its 5 debit.
        JournalParts parts(wholeYear(), 1);
        QStringList read;
        while (const std::optional<JournalQuery> part = parts.next(mainDb()))
            read += rowsOf(*part);
        EXPECT_EQ(read, rowsOf(books().journalQuery(wholeYear())));
    }

    // Inside an open transaction the parts are read at once on its connection.
    BookRequest request;
    request.book = Book::Journal;
    request.range = wholeYear();
    // The outcome is a temporary, so running the layout and taking its texts happen within the
    // same expression, before the outcome is destroyed.
    const QStringList outside = report::run(*buildBook(session, request).layout).texts(lit(u"txtBedehkar"));
    QStringList inside;
    db::inTransaction(mainDb(), fixture::testGrant(), [&] {
        inside = report::run(*buildBook(session, request).layout).texts(lit(u"txtBedehkar"));
    });
    EXPECT_EQ(inside, outside);
    // The 70 and 30 of the imported voucher printed as one amount; this also shows that the lists
    // compared above are not both empty.
    EXPECT_TRUE(outside.contains(lit(u"100")));
}

// Checks the textbook totals at each level. Debit balances are 1400 on 101 and 300 on 501,
// together 1700, and credit balances are 1000 on 201 and 700 on 401, also 1700. The turnover
// totals of 2000 are larger because 101 has amounts on both sides.
TEST_F(BooksTest, TrialBalanceAtThreeLevelsMatchesTheHandFigures)
{
    textbook();
    TrialOptions o;
    const TrialBalance col = books().trialBalance(wholeYear(), o);
    QMap<QString, QPair<double, double>> byCol;
    for (const TrialRow &r : col.rows)
        byCol[r.col] = {r.amounts.debit, r.amounts.credit};
    EXPECT_EQ(byCol.value(lit(u"101")), qMakePair(1700.0, 300.0));
    EXPECT_EQ(byCol.value(lit(u"201")), qMakePair(0.0, 1000.0));
    EXPECT_EQ(byCol.value(lit(u"401")), qMakePair(0.0, 700.0));
    EXPECT_EQ(byCol.value(lit(u"501")), qMakePair(300.0, 0.0));
    EXPECT_EQ(col.total.debit, 2000);
    EXPECT_EQ(col.total.credit, 2000);
    EXPECT_EQ(col.debitBalances, 1700);
    EXPECT_EQ(col.creditBalances, 1700);
    EXPECT_EQ(col.rows[0].rank, 1);
    EXPECT_EQ(col.rows[0].name, lit(u"حساب 101"));

    o.level = Level::Moeen;
    const TrialBalance moeen = books().trialBalance(wholeYear(), o);
    EXPECT_EQ(moeen.total.debit, 2000);
    // Headings repeat the sums of the rows under them, so a row says through its counted flag
    // whether it enters the total. The total staying at 2000 with four headings in the list shows
    // that they are left out.
    int headings = 0, counted = 0;
    for (const TrialRow &r : moeen.rows) {
        headings += r.level == Level::Col;
        counted += r.counted;
    }
    EXPECT_EQ(headings, 4);
    EXPECT_EQ(counted, 5) << "101/0001, 101/0002, 201, 401, 501";

    // Detail level: "000000" rows carry amounts, so they stay and count.
    o.level = Level::Tafsili;
    const TrialBalance tafsili = books().trialBalance(wholeYear(), o);
    EXPECT_EQ(tafsili.total.debit, tafsili.total.credit);
    EXPECT_EQ(tafsili.total.debit, 2000);
    // The flag is needed because the checks sit inside a condition: with no such row in the
    // result, the loop would run through without checking anything.
    bool sawCashBox = false;
    for (const TrialRow &r : tafsili.rows)
        if (r.level == Level::Tafsili && r.tafsili == lit(u"000001")) {
            sawCashBox = true;
            EXPECT_EQ(r.name, lit(u"صندوق"));
            EXPECT_EQ(r.amounts.debit, 1000);
            EXPECT_EQ(r.amounts.credit, 300);
        }
    EXPECT_TRUE(sawCashBox);

    // The centre range limits the totals themselves.
    ReportRange centre = wholeYear();
    centre.markaz = {lit(u"000001"), {}};
    o.level = Level::Col;
    // Voucher 3 is the one with this centre, so the total drops from 2000 to 500. A filter applied
    // to the rows alone would have left 2000 here.
    EXPECT_EQ(books().trialBalance(centre, o).total.debit, 500);
}

// Runs the trial balance at a deeper level and at each level above it, then compares the deeper
// one's headings with the rows of the shallower one: same accounts, amounts, names and order.
TEST_F(BooksTest, HeadingsOfADeeperLevelCarryTheRowsOfTheLevelAbove)
{
    textbook();
    // Adds a voucher of 40 between 777/0009/000003 and 101/0002/000002, then takes 777 out of the
    // chart at all three levels. Its lines stay behind, so headings must also appear for an
    // account that has no name any more.
    savedThenUnnamed({at(line("777", 40, 0), "0009", "000003"), at(line("101", 0, 40), "0002", "000002")}, "1403/05/01", "777");
    ReportRange centre = wholeYear();
    centre.markaz = {lit(u"000001"), {}};
    struct Case {
        const char *name;
        ReportRange range;
        Level deeper;
    };
    const Case cases[] = {{"whole year, subsidiary", wholeYear(), Level::Moeen},
                          {"whole year, detail", wholeYear(), Level::Tafsili},
                          {"one centre, detail", centre, Level::Tafsili},
                          {"final only, detail", wholeYear(VoucherKind::Final), Level::Tafsili}};
    // Packs account, amounts and name into one text, with a question mark for an account the chart
    // does not name. An unnamed general account with 40 debit reads 777// 40:0 ? because its
    // deeper codes and its name are empty.
    auto text = [](const TrialRow &r) {
        return r.col + lit(u"/") + r.moeen + lit(u"/") + r.tafsili + lit(u" ") + QString::number(r.amounts.debit) + lit(u":") +
               QString::number(r.amounts.credit) + lit(u" ") + r.name + (r.named ? lit(u"") : lit(u"?"));
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TrialOptions deeper;
        deeper.level = c.deeper;
        const TrialBalance detail = books().trialBalance(c.range, deeper);
        // For the detail level this runs over the general and the subsidiary level, relying on the
        // values of Level counting up from the general one at 0. The rows of the shallower report
        // are filtered by level as well, since a subsidiary report has general headings of its
        // own.
        for (int level = 0; level < int(c.deeper); ++level) {
            TrialOptions above;
            above.level = Level(level);
            QStringList expected, headings;
            for (const TrialRow &r : books().trialBalance(c.range, above).rows)
                if (r.level == Level(level))
                    expected << text(r);
            for (const TrialRow &r : detail.rows)
                if (r.level == Level(level))
                    headings << text(r);
            EXPECT_EQ(headings, expected) << "level " << level;
        }
    }
    // The unnamed account's headings print unnamed, with the amount of its line.
    TrialOptions o;
    o.level = Level::Tafsili;
    QStringList unnamed;
    for (const TrialRow &r : books().trialBalance(wholeYear(), o).rows)
        if (r.col == lit(u"777"))
            unnamed << text(r);
    EXPECT_EQ(unnamed, (QStringList{lit(u"777// 40:0 ?"), lit(u"777/0009/ 40:0 ?"), lit(u"777/0009/000003 40:0 ?")}));
}

// Account 301 has 2000 on each side and so a balance of zero, 201 ends 50 in credit, and 777 has
// 50 debit but no name. Hiding 301 also takes its 2000 out of each total: the vouchers add up to
// 4050 a side, and 2050 remain.
TEST_F(BooksTest, ZeroRowsHideAndUnnamedAccountsStillCount)
{
    saved({line("301", 2000, 0), line("201", 0, 2000)}, "1403/01/10");
    saved({line("201", 2000, 0), line("301", 0, 2000)}, "1403/01/11");
    savedThenUnnamed({line("777", 50, 0), line("201", 0, 50)}, "1403/01/12", "777");
    TrialOptions o;
    o.hideZeroBalance = true;
    const TrialBalance t = books().trialBalance(wholeYear(), o);
    QStringList shown;
    for (const TrialRow &r : t.rows)
        if (r.visible)
            shown << r.col + QLatin1Char(':') + QString::number(r.rank) + (r.named ? lit(u"") : lit(u"?"));
    // Ranks are given before rows are hidden: 301 keeps number 2 without being shown, so the
    // visible list goes from 1 to 3.
    EXPECT_EQ(shown, (QStringList{lit(u"201:1"), lit(u"777:3?")})) << "301 is level and hidden; its number is skipped";
    EXPECT_EQ(t.total.debit, 2050);
    EXPECT_EQ(t.total.credit, 2050) << "a level account leaves both sides alike";
}

// Stores voucher 1 of the following year with a line on the same account, dated inside this year
// on purpose. A query that trusted number or date without the year would pick it up, and the debit
// of 101 would become 1700 + 999 = 2699.
TEST_F(BooksTest, TwoYearsWithEqualNumbersNeverMix)
{
    textbook();
    mainDb().insert(lit(u"AccMaster"), {{lit(u"YearWork"), kYear + 1}, {lit(u"NumberSanad"), 1}, {lit(u"DateSanad"), lit(u"1404/01/05")},
                                     {lit(u"NoeSabt"), lit(u"موقت")}});
    mainDb().insert(lit(u"AccSubMaster"), {{lit(u"YearWork"), kYear + 1}, {lit(u"R_NumberSanad"), 1}, {lit(u"NumberRadif"), 1},
                                        {lit(u"CodeColSanad"), lit(u"101")}, {lit(u"CodeMoeenSanad"), lit(u"0001")},
                                        {lit(u"CodeTafsiliSanad"), lit(u"000000")}, {lit(u"Bedehkar"), 999.0}, {lit(u"Bestankar"), 0.0},
                                        {lit(u"TypeData"), 1}, {lit(u"DateAsnad"), lit(u"1403/01/05")}, {lit(u"FlagGhatee"), 0}});
    ReportRange r = wholeYear();
    r.col = {lit(u"101"), {}};
    EXPECT_EQ(books().ledger(r).period.debit, 1700);
    ReportRange numbers = wholeYear(VoucherKind::Temporary);
    // Voucher 1 of this year is final and the one of the other year is temporary. Asking for
    // temporary voucher 1 must therefore find nothing, while a query that forgot the year would
    // return the other year's 999.
    numbers.by = RangeBy::Number;
    numbers.from = numbers.to = lit(u"1");
    EXPECT_EQ(books().journal(numbers).total.debit, 0) << "voucher 1 of this year is posted";
    EXPECT_EQ(books().trialBalance(wholeYear(), {}).total.debit, 2000);
}

// Compares two independent sources: the final trial balance summed from voucher lines, and the
// yearly balances that posting and reversal keep in a table of their own. They must still agree
// after posting, reversing and posting again.
TEST_F(BooksTest, FinalTrialBalanceEqualsTheYearlyBalancesAfterRandomPostingAndReversal)
{
    QRandomGenerator random(32);
    for (int v = 0; v < 15; ++v) {
        QVector<VoucherLine> lines = testsupport::randomBalancedLines(random);
        saved(lines, "1403/02/01");
    }
    postUpTo(15);
    const core::ReversalOutcome back = core::Reversal(mainDb(), kYear, session.access).reverseDownTo(9);
    ASSERT_TRUE(back.done) << back.message.toStdString();
    // Posting again only up to 11 leaves later vouchers out, so the stored balances have to
    // reflect both what the reversal took away and what the second posting put back.
    postUpTo(11);

    TrialOptions o;
    o.level = Level::Tafsili;
    // Rows with detail code 000000 carry amounts of their own, and hiding them would drop those
    // amounts from the comparison.
    o.hideEmptyTafsili = false;
    // Keys are the three codes run together, with 000000 replaced by nothing, since the balance
    // table leaves the detail code empty there: 101, 0001 and 000000 become 1010001. Debit counts
    // as positive and credit as negative.
    QMap<QString, double> fromBook;
    for (const TrialRow &r : books().trialBalance(wholeYear(VoucherKind::Final), o).rows)
        if (r.counted)
            fromBook[r.col + r.moeen + (r.tafsili == lit(u"000000") ? QString() : r.tafsili)] += r.amounts.debit - r.amounts.credit;
    // The table holds an amount and, beside it, a nature; where the nature is 2 the amount is
    // taken as credit and gets a minus sign, to match the debit-minus-credit sums above.
    QMap<QString, double> stored;
    for (const QSqlRecord &q : mainDb().rows(
             lit(u"SELECT CodeColForBedAndBes, CodeMoeenForBedAndBes, CodeTafsiliForBedAndBes, MablaghBedAndBes, MahiyatMablagh "
                  u"FROM AccBedAndBesMaster WHERE YearWork = ?"),
             {kYear}))
        stored[q.value(0).toString() + q.value(1).toString() + q.value(2).toString()] +=
            q.value(4).toInt() == 2 ? -q.value(3).toDouble() : q.value(3).toDouble();
    // Zero balances are dropped from both maps, because one source may keep an account at zero
    // that the other does not list at all. erase() returns the next position, which is why the
    // loop header has no step of its own.
    for (auto it = stored.begin(); it != stored.end();)
        it = it.value() == 0 ? stored.erase(it) : std::next(it);
    for (auto it = fromBook.begin(); it != fromBook.end();)
        it = it.value() == 0 ? fromBook.erase(it) : std::next(it);
    EXPECT_EQ(fromBook, stored);
    EXPECT_TRUE(testsupport::ledgerMismatches(mainDb(), kYear).isEmpty());
}


// Creates a screen through the registry as the program does and hands it over as its real type.
// The caller owns it, since no parent is given. A wrong type is reported with EXPECT, as ASSERT
// cannot be used in a function that returns a value; the widget is then deleted and an empty
// pointer returned, so callers must test the result first.
template <typename T>
std::unique_ptr<T> openScreen(const char *name, Session &session, const QVariantMap &mode)
{
    QWidget *w = ui::ScreenRegistry::instance().create(QString::fromLatin1(name), session, nullptr, mode);
    auto *typed = dynamic_cast<T *>(w);
    EXPECT_TRUE(typed) << name;
    if (!typed)
        delete w;
    return std::unique_ptr<T>(typed);
}

// Opens the same form as trial balance, journal and ledger: request code 14 with the journal flag
// at 0 or -1, and code 21. Previews add up in one viewer, so the sizes and indexes checked here
// depend on the order of the runs.
TEST_F(BooksTest, RangeFormOpensEachBookInAPreviewAndStaysOpen)
{
    textbook();
    // An account and a line described as people do: a bank's Persian name with Latin words.
    const QString bank = lit(u"بانك ملت حساب جاري Golden Saffron شعبه وليعصر");
    mainDb().exec(lit(u"UPDATE AccCodeCol SET DescriptionCol = ? WHERE Col = '501'"), {bank});
    mainDb().exec(lit(u"UPDATE AccCodeMoeen SET DescriptionMoeen = ?"), {bank});
    mainDb().exec(lit(u"UPDATE AccCodeTafsili SET DescriptionTafsili = ?"), {bank});
    mainDb().exec(lit(u"UPDATE AccSubMaster SET DescRadif = ?"), {bank});
    // Has to exist before the first run of a form, as it collects the previews that would
    // otherwise be shown on the screen.
    report::RecordingViewer viewer;
    auto trial = openScreen<FrmSelectRep>("FrmSelectRep", session, {{lit(u"RequestCode"), 14}, {lit(u"IsJournalReport"), 0}});
    ASSERT_TRUE(trial);
    EXPECT_EQ(trial->windowTitle(), lit(u"انتخاب محدوده گزارش"));
    EXPECT_EQ(trial->txtAzDate->text(), lit(u"1403/01/01"));
    EXPECT_EQ(trial->txtTaDate->text(), lit(u"1403/12/30"));
    EXPECT_TRUE(trial->optMovaghat->isChecked());
    EXPECT_FALSE(trial->cmbAzNumber->isEnabled());
    // The form starts on temporary vouchers, which would give 700 a side here; with both kinds
    // chosen the total is the full 2,000.
    trial->chooseKind(VoucherKind::Both);
    trial->cmdSabt_Click();
    ASSERT_EQ(viewer.shown.size(), 1);
    EXPECT_EQ(viewer.shown[0].texts(lit(u"txtSubTotalBed")), QStringList{lit(u"2,000")});
    EXPECT_EQ(viewer.shown[0].texts(lit(u"txtSubTotalBes")), QStringList{lit(u"2,000")});
    EXPECT_EQ(viewer.shown[0].texts(lit(u"lblNameRep")).value(0), lit(u"تراز آزمايشي در سطح كل") + texts::kIncludesBoth);
    // The form keeps its values: a second run right away.
    trial->cmdSabt_Click();
    EXPECT_EQ(viewer.shown.size(), 2);

    // A reversed range is refused and opens nothing.
    trial->txtAzDate->setText(lit(u"1403/05/01"));
    trial->txtTaDate->setText(lit(u"1403/04/30"));
    trial->cmdSabt_Click();
    EXPECT_EQ(messages.lastText(), texts::kDatesOrder);
    EXPECT_EQ(viewer.shown.size(), 2);
    // A range with nothing in it says so and opens nothing.
    trial->txtAzDate->setText(lit(u"1403/10/01"));
    trial->txtTaDate->setText(lit(u"1403/10/30"));
    trial->cmdSabt_Click();
    EXPECT_EQ(messages.lastText(), texts::kNoData);
    EXPECT_EQ(viewer.shown.size(), 2);

    auto journal = openScreen<FrmSelectRep>("FrmSelectRep", session, {{lit(u"RequestCode"), 14}, {lit(u"IsJournalReport"), -1}});
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->windowTitle(), lit(u"انتخاب محدوده گزارش(دفتر روزنامه)"));
    EXPECT_FALSE(journal->optMoeen->isEnabled());
    journal->chooseKind(VoucherKind::Both);
    journal->cmdSabt_Click();
    ASSERT_EQ(viewer.shown.size(), 3);
    EXPECT_EQ(viewer.shown[2].texts(lit(u"txtSubTotalBed")), QStringList{lit(u"2,000")});

    // The menu hands a mode of one value over as that value alone.
    std::unique_ptr<FrmSelectRep> ledger(
        dynamic_cast<FrmSelectRep *>(ui::ScreenRegistry::instance().create(lit(u"FrmSelectRep"), session, nullptr, QVariant(21))));
    ASSERT_TRUE(ledger);
    EXPECT_EQ(ledger->book(), Book::Ledger);
    EXPECT_EQ(ledger->windowTitle(), lit(u"انتخاب محدوده گزارش(دفاتر)"));
    ledger->chooseKind(VoucherKind::Both);
    ledger->cmbCol->setEditText(lit(u"101"));
    // Checking the box does more than answer yes or no: it also fills the label with the account's
    // name, which the next line reads.
    ASSERT_TRUE(ledger->checkCodeBox(ledger->cmbCol));
    EXPECT_EQ(ledger->lblDescCode->text(), lit(u"حساب 101"));
    ledger->cmdSabt_Click();
    ASSERT_EQ(viewer.shown.size(), 4);
    EXPECT_EQ(viewer.shown[3].texts(lit(u"txtBaghi")), (QStringList{lit(u"1,000"), lit(u"700"), lit(u"1,200"), lit(u"1,400")}));
    EXPECT_EQ(viewer.shown[3].texts(lit(u"lblDescSanad")).value(0), texts::kLedgerCol + texts::kIncludesBoth);

    // A from date typed short runs from that day, not from the year's end.
    ledger->txtAzDate->setText(lit(u"1403/2/1"));
    ledger->cmdSabt_Click();
    ASSERT_EQ(viewer.shown.size(), 5);
    EXPECT_EQ(ledger->txtAzDate->text(), lit(u"1403/02/01"));
    EXPECT_EQ(viewer.shown[4].texts(lit(u"txtBaghi")).size(), 3) << "the lines from 1403/02/01 on";

    // The proposed end of a year that is not a leap year is its real last day.
    session.fiscalYear = lit(u"1405");
    // The form reads the fiscal year when it is built, so the session is changed before a new one
    // is made. The forms opened earlier have already delivered their documents and are not touched
    // by it.
    FrmSelectRep later(session, 21, false, Opener::MainWindow);
    EXPECT_EQ(later.txtTaDate->text(), lit(u"1405/12/29"));

    // Every book reads as paper: the trial balance's and the journal's columns
    // add up to their totals.
    for (int i = 0; i < viewer.shown.size(); ++i) {
        SCOPED_TRACE(i);
        // The first three documents are two trial balances and a journal, whose debit column must
        // add up to its total. The ledgers are read without that rule.
        report::PaperRules rules;
        if (i < 3)
            rules.sums = {{lit(u"txtSubTotalBed"), {lit(u"txtBedehkar")}}};
        tarvelo::fixture::expectReadsOnPaper(viewer.shown[i], rules);
    }
}

// Every book over a year whose every voucher line is the largest amount the
// books take, and one account run up to the longest balance: each line's
// amount, the running balance and the totals whole, a blank apart.
TEST_F(BooksTest, EveryBookHoldsItsLongestFigures)
{
    using figures::Kind;
    textbook();
    // Replacing only the sides that were above zero keeps each line on one side. As the textbook
    // vouchers have one debit and one credit line each, they still balance with the new amounts.
    const double entry = figures::longestValue(Kind::Entry);
    mainDb().exec(lit(u"UPDATE AccSubMaster SET Bedehkar = ? WHERE Bedehkar > 0"), {entry});
    mainDb().exec(lit(u"UPDATE AccSubMaster SET Bestankar = ? WHERE Bestankar > 0"), {entry});
    // Every text as long as its column takes: the restaurant's name, the
    // accounts' names, each voucher's and each line's description; the
    // vouchers numbered as high as a year's numbers run.
    session.restaurantName = fields::longestWords(255);
    fixture::wordsAtTheirLongest(mainDb(), lit(u"AccMaster"), {lit(u"DescriptionSanad")});
    fixture::wordsAtTheirLongest(mainDb(), lit(u"AccSubMaster"), {lit(u"DescRadif")});
    fixture::wordsAtTheirLongest(mainDb(), lit(u"AccCodeCol"), {lit(u"DescriptionCol")});
    fixture::wordsAtTheirLongest(mainDb(), lit(u"AccCodeMoeen"), {lit(u"DescriptionMoeen")});
    fixture::wordsAtTheirLongest(mainDb(), lit(u"AccCodeTafsili"), {lit(u"DescriptionTafsili")});
    // Numbers are mirrored to the top of the range: voucher 1 becomes the highest number, voucher
    // 2 the one below it, and so on, so they stay distinct. Headers and lines must go through the
    // same formula, or the lines would lose their vouchers.
    const qint64 most = fields::longestNumber(fields::Kind::Number);
    mainDb().exec(lit(u"UPDATE AccMaster SET NumberSanad = ? - NumberSanad"), {most + 1});
    mainDb().exec(lit(u"UPDATE AccSubMaster SET R_NumberSanad = ? - R_NumberSanad"), {most + 1});
    report::RecordingViewer viewer;
    FrmSelectRep trial(session, 14, false, Opener::MainWindow);
    trial.chooseKind(VoucherKind::Both);
    trial.cmdSabt_Click();
    FrmSelectRep journal(session, 14, true, Opener::MainWindow);
    journal.chooseKind(VoucherKind::Both);
    journal.cmdSabt_Click();
    FrmSelectRep ledger(session, 21, false, Opener::MainWindow);
    ledger.chooseKind(VoucherKind::Both);
    ledger.cmbCol->setEditText(lit(u"101"));
    ASSERT_TRUE(ledger.checkCodeBox(ledger.cmbCol));
    ledger.cmdSabt_Click();
    ASSERT_EQ(viewer.shown.size(), 3);
    for (const report::Document &d : viewer.shown) {
        SCOPED_TRACE(d.title.toStdString());
        tarvelo::fixture::expectFiguresWholeOnPaper(d);
        EXPECT_TRUE(tarvelo::fixture::printsFigure(d, figures::longestText(Kind::Entry)));
    }

    // The cash account run up by a thousand such lines to a balance as long
    // as a balance gets (999,999,999,999,999 less a rial a line).
    mainDb().exec(lit(u"DELETE FROM AccSubMaster WHERE CodeColSanad = '101'"));
    // The recursive query counts from 1 to 1000 and inserts one debit line for each, using the
    // count as the line number. The old lines of 101 were deleted just before, so the final
    // balance is exactly a thousand times the longest amount.
    mainDb().exec(lit(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                      "INSERT INTO AccSubMaster (YearWork, R_NumberSanad, NumberRadif, CodeColSanad, CodeMoeenSanad, CodeTafsiliSanad, "
                      "Bedehkar, Bestankar, TypeData, DateAsnad, FlagGhatee) "
                      "SELECT CAST(? AS INTEGER), 9, i, '101', '0001', '000000', CAST(? AS DOUBLE PRECISION), 0, 1, '1403/05/01', 0 FROM n"),
                  {kYear, entry});
    ledger.cmdSabt_Click();
    ASSERT_EQ(viewer.shown.size(), 4);
    // Only the length is compared: the balance reached is slightly below the longest one but has
    // as many digits and separators. The minus sign is taken off because the ledger prints the
    // side apart from the amount.
    const QString longest = figures::longestText(Kind::Balance).remove(u'-');
    EXPECT_EQ(viewer.shown[3].texts(lit(u"txtBaghi")).last().size(), longest.size());
    tarvelo::fixture::expectFiguresWholeOnPaper(viewer.shown[3]);
}

// A book sent to a spreadsheet holds its figures as numbers, zeros and
// voucher numbers included.
TEST_F(BooksTest, BooksGoToTheSpreadsheetWithNumbersAsNumbers)
{
    textbook();
    report::RecordingViewer viewer;
    FrmSelectRep trial(session, 14, false, Opener::MainWindow);
    trial.chooseKind(VoucherKind::Both);
    trial.cmdSabt_Click();
    FrmSelectRep ledger(session, 21, false, Opener::MainWindow);
    ledger.chooseKind(VoucherKind::Both);
    ledger.cmbCol->setEditText(lit(u"101"));
    ASSERT_TRUE(ledger.checkCodeBox(ledger.cmbCol));
    ledger.cmdSabt_Click();
    ASSERT_EQ(viewer.shown.size(), 2);
    QTemporaryDir dir;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QString file = dir.filePath(QStringLiteral("book%1.xlsx").arg(i));
        // An xlsx file keeps texts in the shared table and numbers in the sheet itself. That lets
        // the checks look in the table for amounts that must not be there, and in the sheet for a
        // zero that must.
        report::exportXlsx(openWrite(OpenWrite::ReportExport), viewer.shown[i], file);
        const QString strings = QString::fromUtf8(archive::zipEntry(file, lit(u"xl/sharedStrings.xml")));
        // No cell holds an amount as text, a zero included.
        for (const QString &text : QStringList{lit(u"<t>0</t>"), lit(u"<t>1,000</t>"), lit(u"<t>2,000</t>")})
            EXPECT_FALSE(strings.contains(text)) << text.toStdString();
        EXPECT_TRUE(archive::zipEntry(file, lit(u"xl/worksheets/sheet1.xml")).contains("<v>0</v>"));
    }
    // The ledger's voucher numbers go as numbers.
    for (const report::Item *number : viewer.shown[1].items(lit(u"txtSanadNumber")))
        EXPECT_EQ(number->value.typeId(), QMetaType::LongLong) << number->text.toStdString();
}

// Goes through the answers of a code box at the subsidiary level. The code is filled with zeros
// before it is looked up, so 7 becomes 007 and is then refused as unknown, while 1011 is refused
// for its length.
TEST_F(BooksTest, CodeBoxesFillZerosAndRefuseUnknownOrLongCodes)
{
    FrmSelectRep form(session, 21, false, Opener::MainWindow);
    form.chooseLevel(Level::Moeen);
    form.cmbCol->setEditText(lit(u"7"));
    EXPECT_FALSE(form.checkCodeBox(form.cmbCol));
    EXPECT_EQ(form.cmbCol->currentText(), lit(u"007"));
    EXPECT_EQ(messages.lastText(), texts::kColMissing);
    form.cmbCol->setEditText(lit(u"1011"));
    EXPECT_FALSE(form.checkCodeBox(form.cmbCol));
    EXPECT_EQ(messages.lastText(), texts::kColTooLong);
    form.cmbCol->setEditText(lit(u"101"));
    EXPECT_TRUE(form.checkCodeBox(form.cmbCol));
    EXPECT_EQ(form.cmbMoeen->count(), 2) << "the subsidiary codes under 101";
    // The subsidiary box is checked after the general one because its list and its name depend on
    // the account chosen there: 2 becomes 0002 and the label joins both names.
    form.cmbMoeen->setEditText(lit(u"2"));
    EXPECT_TRUE(form.checkCodeBox(form.cmbMoeen));
    EXPECT_EQ(form.cmbMoeen->currentText(), lit(u"0002"));
    EXPECT_EQ(form.lblDescCode->text(), lit(u"حساب 101 -- معين 1010002"));
    // Only the level's boxes enter the range.
    form.cmbColTa->setEditText(lit(u"999"));
    // At this level the to box of the general account is not part of the form's question, so the
    // 999 typed there must not reach the request; as a range end it would widen the report far
    // beyond 101.
    const BookRequest r = form.request();
    EXPECT_EQ(r.range.col.from, lit(u"101"));
    EXPECT_TRUE(r.range.col.to.isEmpty());
    EXPECT_EQ(r.range.moeen.from, lit(u"0002"));
    EXPECT_EQ(r.range.year, kYear);
    // A number range leaves the dates out entirely.
    form.chooseRangeBy(RangeBy::Number);
    form.cmbAzNumber->setEditText(lit(u"1"));
    form.cmbTaNumber->setEditText(lit(u"2"));
    EXPECT_EQ(form.request().range.from, lit(u"1"));
}

// Typed key by key, a code is what was typed, zero-filled: the box's list
// completes nothing ("10" stayed 101, "1" a code nobody typed).
TEST_F(BooksTest, ACodeTypedKeyByKeyIsZeroFilledNotCompletedFromTheList)
{
    FrmSelectRep form(session, 21, false, Opener::MainWindow);
    form.show();
    // Key events go to the focused box, and setting the focus takes effect only in the active
    // window.
    QApplication::setActiveWindow(&form);
    form.chooseLevel(Level::Moeen);
    // Code 101 must be in the list, or there would be nothing for the box to complete 10 or 1 to
    // and the test would pass without meaning.
    ASSERT_GE(form.cmbCol->findText(lit(u"101")), 0);
    for (const auto &[typed, filled] : {std::pair{u"10", u"010"}, {u"1", u"001"}}) {
        SCOPED_TRACE(QString::fromUtf16(typed).toStdString());
        form.cmbCol->setEditText(QString());
        form.cmbCol->setFocus();
        QTest::keyClicks(form.cmbCol, QString::fromUtf16(typed));
        EXPECT_EQ(form.cmbCol->currentText(), QString::fromUtf16(typed));
        // The refusal is expected, as neither 010 nor 001 is in the chart. What counts is that the
        // box was filled from the typed keys and not from the list.
        EXPECT_FALSE(form.checkCodeBox(form.cmbCol));
        EXPECT_EQ(form.cmbCol->currentText(), QString::fromUtf16(filled));
        EXPECT_EQ(messages.lastText(), texts::kColMissing);
    }
}

// The ledger's heading: from-centre and from-floating code on the code line,
// their to ends on the to-code line, as the range form lays them out.
TEST_F(BooksTest, TheLedgerPrintsEachEndOfTheCentreRangeOnItsOwnLine)
{
    textbook();
    BookRequest r;
    r.book = Book::Ledger;
    r.range = wholeYear();
    // The range must include centre 000001, which voucher 3 carries; a range without lines would
    // be refused and give no layout to read the heading from.
    r.range.markaz = {lit(u"000001"), lit(u"000009")};
    r.fromCentreName = lit(u"آشپزخانه");
    r.toCentreName = lit(u"سالن");
    const BookOutcome out = buildBook(session, r);
    ASSERT_TRUE(out.layout) << out.refusal.toStdString();
    const report::Document paper = report::run(*out.layout);
    const QString from = paper.text(lit(u"txtMarkazAz")), to = paper.text(lit(u"txtMarkazTa"));
    EXPECT_TRUE(from.startsWith(texts::kFromCentre) && from.contains(lit(u"000001 آشپزخانه"))) << from.toStdString();
    EXPECT_FALSE(from.contains(texts::kToCentre)) << from.toStdString();
    EXPECT_TRUE(to.startsWith(texts::kToCentre) && to.contains(lit(u"000009 سالن"))) << to.toStdString();
    EXPECT_TRUE(to.contains(texts::kToFloating));
    EXPECT_FALSE(to.contains(texts::kFromCentre));
}

// Calls buildBook directly, without a form that could have stopped the request. Level 2 on feature
// 16 is one short for the main window, and the same request passes as soon as its opener is the
// editor.
TEST_F(BooksTest, TheServiceChecksTheBookRightWhateverTheScreenDid)
{
    textbook();
    session.access.setLevel(16, 2);
    BookRequest r;
    r.book = Book::Ledger;
    r.range = wholeYear();
    EXPECT_EQ(buildBook(session, r).refusal, texts::kNoLedgerRight);
    r.opener = Opener::Editor;
    EXPECT_TRUE(buildBook(session, r).layout) << "the editor's button asks feature 18 instead";
}

// Vouchers 3 and 4 are temporary, the loop adds 5 to 14, and number 99 is a header without lines,
// which makes 2 + 10 + 1 = 13. Number 99 is inserted after the loop, as saved() would otherwise go
// on from 100.
TEST_F(BooksTest, VoucherListTotalsSearchAndRights)
{
    textbook();
    for (int i = 0; i < 10; ++i)
        saved({line("101", 10, 0), line("201", 0, 10)}, "1403/06/01");
    mainDb().insert(lit(u"AccMaster"), {{lit(u"YearWork"), kYear}, {lit(u"NumberSanad"), 99}, {lit(u"DateSanad"), lit(u"1403/07/01")},
                                     {lit(u"NoeSabt"), lit(u"موقت")}, {lit(u"DescriptionSanad"), lit(u"بدون_رديف")}});
    using namespace voucherlist;
    const VoucherList list(mainDb(), kYear);
    ListQuery q;
    q.totals = true;
    const auto all = list.list(q);
    ASSERT_EQ(all.size(), 13) << "vouchers 3 to 14 and 99";
    EXPECT_EQ(all.first().number, 3);
    EXPECT_EQ(*all.first().debit, 500);
    EXPECT_FALSE(all.last().debit) << "a voucher without lines shows no totals";
    // The number search looks for the typed digits anywhere in the number, so 4 finds 14 as well.
    q.text = lit(u"4");
    QList<int> found;
    for (const ListedVoucher &v : list.list(q))
        found << v.number;
    EXPECT_EQ(found, (QList<int>{4, 14}));
    q.field = SearchField::Description;
    // Underscore stands for any one character in an SQL LIKE pattern. Not escaped, it would match
    // each description that is not empty instead of the single one that contains the character.
    q.text = lit(u"_");
    EXPECT_EQ(list.list(q).size(), 1) << "'_' is a letter, not a wildcard";
    q.kind = ListKind::Final;
    q.field = SearchField::Number;
    q.text.clear();
    EXPECT_EQ(list.list(q).size(), 2);

    // Starts with full rights and lowers two features: at these levels viewing is still allowed,
    // while editing and deleting are each refused with a message of their own.
    AccessLevels viewer = AccessLevels::all(5);
    viewer.setLevel(8, 2);
    viewer.setLevel(16, 3);
    EXPECT_TRUE(actionRefusal(viewer, Action::View).isEmpty());
    EXPECT_EQ(actionRefusal(viewer, Action::Edit), voucherlist::texts::kNoEditRight);
    EXPECT_EQ(actionRefusal(viewer, Action::Delete), voucherlist::texts::kNoDeleteRight);
}

// Walks through what the list screen offers: actions switched by right, a direct print over a
// range of numbers, and the message for each way of leaving the choice empty.
TEST_F(BooksTest, VoucherListScreenOffersOnlyAllowedActionsAndAsksForAChoice)
{
    textbook();
    session.access.setLevel(16, 3);
    auto form = openScreen<voucherlist::FrmSelectSanad>("FrmSelectSanad", session, {{lit(u"RequestCode"), 11}});
    ASSERT_TRUE(form);
    EXPECT_EQ(form->rowCount(), 2);
    EXPECT_TRUE(form->optEdit->isEnabled());
    EXPECT_FALSE(form->optDelete->isEnabled()) << "deleting needs level 4";
    // A direct print of a range: one job per temporary voucher in it.
    textbookExtra();
    form->chooseKind(voucherlist::ListKind::Temporary);
    // Stands in for the system's printers and must be set up before the button is pressed, so that
    // the jobs can be counted.
    print::FakePrinters printers({lit(u"Office")}, dataDir.path(), lit(u"Office"));
    form->chkPrint->setChecked(true);
    form->cmbAzNumber->setCurrentText(lit(u"1"));
    form->cmbTaNumber->setCurrentText(lit(u"5"));
    form->cmdSabt_Click();
    EXPECT_EQ(printers.jobs().size(), 3) << "vouchers 3, 4 and 5; 1 and 2 are final";
    // The same message has to come from two different places: in print mode the range boxes
    // decide, and otherwise the selected row of the grid, which is cleared further down.
    form->cmbAzNumber->setCurrentIndex(-1);
    form->cmdSabt_Click();
    EXPECT_EQ(messages.lastText(), voucherlist::texts::kChooseVoucher);
    form->chkPrint->setChecked(false);
    form->GridSelectSanad->setCurrentCell(-1, -1);
    form->cmdSabt_Click();
    EXPECT_EQ(messages.lastText(), voucherlist::texts::kChooseVoucher);
    // Changing the text searches at once, without a button. No temporary voucher from 3 to 5
    // contains a 9, so the message appears right away.
    form->txtSearch->setText(lit(u"9"));
    EXPECT_EQ(messages.lastText(), voucherlist::texts::kNothingFound);
    form->chooseKind(voucherlist::ListKind::Final);
    EXPECT_EQ(form->rowCount(), 2);
    EXPECT_FALSE(form->optView->isEnabled());
}

// The list searched by date holds a date: keys typed one by one (Persian
// digits too) are what the search looks for, a letter is refused with the
// sign naming the box, and a reader's code (keys 5 ms apart, then Enter)
// leaves the box and the list as they were.
TEST_F(BooksTest, TheVoucherListSearchedByDateTakesADatesKeysOnly)
{
    for (const auto &[number, date] : {std::pair{12, "1403/05/02"}, std::pair{13, "1403/06/03"}, std::pair{7, "1403/05/07"}})
        mainDb().insert(lit(u"AccMaster"), {{lit(u"YearWork"), kYear}, {lit(u"NumberSanad"), number}, {lit(u"DateSanad"), QString::fromLatin1(date)},
                                         {lit(u"NoeSabt"), lit(u"موقت")}, {lit(u"DescriptionSanad"), lit(u"سند")}});
    using namespace voucherlist;
    auto form = openScreen<FrmSelectSanad>("FrmSelectSanad", session, {{lit(u"RequestCode"), 11}});
    ASSERT_TRUE(form);
    ui::ProgramInput input;
    fixture::TimedKeys keys;
    fixture::Signs signs;
    // The field to search by is chosen before any key is typed, because it decides what the box
    // accepts; the switch to descriptions at the end makes it take words again.
    form->optDate->click();
    QLineEdit *box = form->txtSearch;
    EXPECT_EQ(ui::declaredKind(box), ui::BoxKind::Date);
    box->setFocus();
    fixture::typeKeys(box, lit(u"۱۴۰۳/۰۵"));
    EXPECT_EQ(box->text(), lit(u"1403/05"));
    // Vouchers 12 and 7 lie in month 05 and 13 in month 06, so two rows show that the Persian
    // digits were used as the date's Latin ones.
    EXPECT_EQ(form->rowCount(), 2);
    QTest::keyClicks(box, lit(u"x"));
    EXPECT_EQ(box->text(), lit(u"1403/05"));
    EXPECT_EQ(signs.last, ui::texts::refusedKey(voucherlist::texts::kByDate, lit(u"x")));
    // The 6 arrives as a slow key, like one typed by hand, and the reader's fast keys follow it.
    // The box must go back to 1403/05, so the 6 in front of the burst is taken out along with it.
    keys.type(box, lit(u"6"), 1000);
    keys.type(box, lit(u"260100012345"), fixture::TimedKeys::kReader);
    keys.enter(box, fixture::TimedKeys::kReader);
    EXPECT_EQ(box->text(), lit(u"1403/05"));
    EXPECT_EQ(signs.last, ui::texts::readerBurst(voucherlist::texts::kByDate));
    EXPECT_EQ(form->rowCount(), 2);
    form->optDesc->click();
    EXPECT_EQ(ui::declaredKind(box), ui::BoxKind::Words);
}

// The list opens wide enough for all of its columns, the totals included,
// in either kind: nothing of a number, date or amount behind a sideways scroll.
TEST_F(BooksTest, VoucherListShowsEveryColumnWithoutScrollingSideways)
{
    textbook();
    textbookExtra();
    auto form = openScreen<voucherlist::FrmSelectSanad>("FrmSelectSanad", session, {{lit(u"RequestCode"), 11}});
    ASSERT_TRUE(form);
    form->show();
    QTableWidget *grid = form->GridSelectSanad;
    for (const voucherlist::ListKind kind : {voucherlist::ListKind::Temporary, voucherlist::ListKind::Final}) {
        form->chooseKind(kind);
        for (const bool totals : {false, true}) {
            form->chkBedBes->setChecked(totals);
            form->FilterData();
            // Column and window sizes settle through queued events; measuring before these are
            // handled could read the widths of the former list.
            QApplication::processEvents();
            ASSERT_GT(form->rowCount(), 0);
            // The header's length is the sum of its visible columns, so staying within the
            // viewport means no sideways scrolling. Columns must also not be squeezed to get
            // there, which is why each is compared with the width its heading needs.
            const int shown = grid->horizontalHeader()->length();
            EXPECT_LE(shown, grid->viewport()->width()) << "kind " << int(kind) << ", totals " << totals;
            for (int c = 0; c < grid->columnCount(); ++c)
                if (!grid->isColumnHidden(c))
                    EXPECT_GE(grid->columnWidth(c), grid->horizontalHeader()->sectionSizeHint(c)) << "heading of column " << c;
        }
    }
    EXPECT_LE(form->width(), 1024);
}

TEST_F(BooksTest, VoucherListPrintoutPrintsTheListWithShadingTotalsAndRights)
{
    // Inserts a bare header with no lines. The day comes from the last digit of the number, so 12,
    // 13 and 7 get the 2nd, 3rd and 7th of the month; only numbers not ending in 0 give a valid
    // date.
    const auto header = [&](int number, int balanced, const char *creator) {
        mainDb().insert(lit(u"AccMaster"), {{lit(u"YearWork"), kYear}, {lit(u"NumberSanad"), number}, {lit(u"DateSanad"), lit(u"1403/05/0") + QString::number(number % 10)},
                                         {lit(u"NoeSabt"), lit(u"موقت")}, {lit(u"DescriptionSanad"), lit(u"سند ") + QString::number(number)},
                                         {lit(u"SanadIsMovazeneh"), balanced}, {lit(u"UserNewSanad"), QString::fromUtf8(creator)}, {lit(u"UserModifySanad"), lit(u"رضا")}});
    };
    // Voucher 12 is marked unbalanced and gets lines of 1,500,000 debit and 1,000,000 credit
    // below. The other two are marked balanced and have no lines, so their totals must print blank
    // and not as zero.
    header(12, 0, "علي");
    header(13, 1, "مريم");
    header(7, 1, "مريم");
    for (const auto &[debit, credit] : {std::pair{1500000, 0}, std::pair{0, 1000000}})
        mainDb().insert(lit(u"AccSubMaster"), {{lit(u"YearWork"), kYear}, {lit(u"R_NumberSanad"), 12}, {lit(u"CodeColSanad"), lit(u"101")},
                                            {lit(u"Bedehkar"), debit}, {lit(u"Bestankar"), credit}});
    using namespace voucherlist;
    auto form = openScreen<FrmSelectSanad>("FrmSelectSanad", session, {{lit(u"RequestCode"), 11}});
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->cmdPrint->isEnabled());
    report::RecordingViewer viewer;
    form->txtSearch->setText(lit(u"1"));
    form->chkBedBes->setChecked(true);
    form->chkDateRepOk->setChecked(true);
    form->cmdPrint->click();
    ASSERT_EQ(viewer.shown.size(), 1);
    {
        const report::Document &d = viewer.shown.last();
        tarvelo::fixture::expectReadsOnPaper(d);
        EXPECT_EQ(d.text(lit(u"lblTitle")), voucherlist::texts::kTitleTemporary);
        EXPECT_EQ(d.text(lit(u"txtDateRep")), session.workingDate);
        EXPECT_EQ(d.texts(lit(u"txtNumber")), (QStringList{lit(u"12"), lit(u"13")})) << "the number search of the list, 7 left out";
        EXPECT_EQ(d.texts(lit(u"lblRank")), (QStringList{lit(u"1"), lit(u"2")}));
        EXPECT_EQ(d.texts(lit(u"txtUserNew")), (QStringList{lit(u"علي"), lit(u"مريم")}));
        EXPECT_EQ(d.text(lit(u"txtUserModify")), lit(u"رضا"));
        EXPECT_EQ(d.texts(lit(u"lblBedehkar")), (QStringList{lit(u"1,500,000"), QString()})) << "no lines, no totals";
        EXPECT_EQ(d.text(lit(u"lblBestankar")), lit(u"1,000,000"));
        // Row 0 is the unbalanced voucher 12 and must be shaded in each of its boxes; row 1 is
        // checked as well because a background left over from the row before would show there.
        for (const char *name : {"txtNumber", "txtDesc", "txtDate", "txtUserNew", "txtUserModify", "lblRank"}) {
            EXPECT_TRUE(d.item(QString::fromUtf8(name), 0)->opaque && d.item(QString::fromUtf8(name), 0)->backColor == QColor(0xE0, 0xE0, 0xE0)) << name;
            EXPECT_FALSE(d.item(QString::fromUtf8(name), 1)->opaque) << name << ": the balanced voucher after it stays plain";
        }
    }
    // Only the unbalanced ones: their own title, no shading, no totals once unticked.
    form->optNoMovazaneh->click();
    form->chkBedBes->setChecked(false);
    form->chkDateRepOk->setChecked(false);
    form->cmdPrint_Click();
    ASSERT_EQ(viewer.shown.size(), 2);
    {
        const report::Document &d = viewer.shown.last();
        tarvelo::fixture::expectReadsOnPaper(d);
        EXPECT_EQ(d.text(lit(u"lblTitle")), voucherlist::texts::kTitleUnbalanced);
        EXPECT_EQ(d.texts(lit(u"txtNumber")), QStringList{lit(u"12")});
        EXPECT_FALSE(d.item(lit(u"txtNumber"))->opaque);
        EXPECT_TRUE(d.text(lit(u"lblBedehkar")).isEmpty());
        EXPECT_TRUE(d.text(lit(u"txtDateRep")).isEmpty());
    }
    // The direct-print mode prints the same list.
    form->chkPrint->setChecked(true);
    // The balance filter goes back to all, but the search for 1 is still in its box, so voucher 7
    // stays out of the printout.
    form->optAll->click();
    form->cmdPrint_Click();
    ASSERT_EQ(viewer.shown.size(), 3);
    EXPECT_EQ(viewer.shown.last().texts(lit(u"txtNumber")), (QStringList{lit(u"12"), lit(u"13")}));

    form->txtSearch->setText(lit(u"55"));
    form->cmdPrint_Click();
    EXPECT_EQ(viewer.shown.size(), 3);
    EXPECT_EQ(messages.lastText(), voucherlist::texts::kNoRecords);
    form->txtSearch->clear();
    // The search is cleared first so that the list has rows again. The refusal can then come only
    // from the missing right and not from an empty list.
    session.access.setLevel(12, 1);
    form->cmdPrint_Click();
    EXPECT_EQ(viewer.shown.size(), 3);
    EXPECT_EQ(messages.lastText(), voucherlist::texts::kNoPrintRight);

    // A year without temporary vouchers: nothing to print, even after switching to the final list.
    mainDb().exec(lit(u"DELETE FROM AccMaster"));
    auto empty = openScreen<FrmSelectSanad>("FrmSelectSanad", session, {{lit(u"RequestCode"), 11}});
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->cmdPrint->isEnabled());
    // One final voucher is added so that the final list is not empty. The print button must stay
    // off all the same, as there were no temporary vouchers when the screen opened.
    mainDb().insert(lit(u"AccGhateeMaster"), {{lit(u"YearWork"), kYear}, {lit(u"NumberSanadGhatee"), 1}, {lit(u"DateSanadGhatee"), lit(u"1403/05/01")}});
    empty->chooseKind(ListKind::Final);
    EXPECT_EQ(empty->rowCount(), 1);
    EXPECT_FALSE(empty->cmdPrint->isEnabled());

    // The unbalanced filter must not change the title of a final list; that title belongs to the
    // temporary vouchers.
    VoucherListPrint finals;
    finals.kind = ListKind::Final;
    EXPECT_EQ(listTitle(finals.kind, BalanceFilter::Unbalanced), voucherlist::texts::kTitleFinal);
}

// The list at ten vouchers numbered as high as a voucher number runs, each
// totalling on both sides as much as a thousand of the longest lines add up
// to, in the list of all temporary vouchers (the unbalanced ones shaded).
TEST_F(BooksTest, VoucherListPrintoutHoldsItsLongestFigures)
{
    using namespace voucherlist;
    const double total = 1000 * figures::longestValue(figures::Kind::Entry);
    VoucherListPrint print;
    print.totals = true;
    print.company = fields::longestWords(255);
    print.reportDate = fields::longestText(fields::Kind::Date);
    for (int i = 0; i < 10; ++i) {
        ListedVoucher v;
        // Counting down from the highest number keeps ten different numbers of full length.
        v.number = int(figures::longestValue(figures::Kind::Long)) - i;
        v.date = fields::longestText(fields::Kind::Date);
        v.description = fixture::longestWords(lit(u"AccMaster"), lit(u"DescriptionSanad"), i);
        v.creator = fixture::longestWords(lit(u"AccMaster"), lit(u"UserNewSanad"), 13);
        v.user = fixture::longestWords(lit(u"AccMaster"), lit(u"UserModifySanad"), 17);
        // The flag is set by hand and not worked out from the sums: even rows are plain and odd
        // ones shaded, so both looks are measured with the longest figures.
        v.balanced = i % 2 == 0;
        v.debit = total;
        v.credit = total - i;
        print.vouchers << v;
    }
    RepAsnad layout(print);
    report::Document d = report::run(layout);
    // Ten rows would only print ranks 1 to 10, so the rank boxes are given the longest row number
    // before the widths are checked.
    fixture::numberedAtTheLongest(d, lit(u"lblRank"), fields::longestText(fields::Kind::YearRow));
    tarvelo::fixture::expectFiguresWholeOnPaper(d);
    EXPECT_TRUE(tarvelo::fixture::printsFigure(d, formatAmount(total)));
    EXPECT_TRUE(tarvelo::fixture::printsFigure(d, QString::number(qint64(figures::longestValue(figures::Kind::Long)))));
}

// The general level lists 101, 201, 401 and 501. A line of 999 in the next year sits on the same
// codes and must not enter: 101 stays at 1700 debit and 300 credit. The balance of 1400 is
// positive on the debit side here, while DrillRow::balance() counts credit as positive.
TEST_F(BooksTest, TurnoverSumsPerAccountOfTheYearWithHeadingsAndRefusals)
{
    textbook();
    // Another year's line with the same codes never enters.
    mainDb().insert(lit(u"AccSubMaster"), {{lit(u"YearWork"), kYear + 1}, {lit(u"R_NumberSanad"), 1}, {lit(u"CodeColSanad"), lit(u"101")},
                                        {lit(u"CodeMoeenSanad"), lit(u"0001")}, {lit(u"CodeTafsiliSanad"), lit(u"000001")},
                                        {lit(u"Bedehkar"), 999.0}, {lit(u"Bestankar"), 0.0}, {lit(u"TypeData"), 1}, {lit(u"FlagGhatee"), 0}});
    using namespace turnover;
    const Turnover engine(mainDb());
    TurnoverRequest r;
    r.year = kYear;
    TurnoverResult general = engine.run(r);
    ASSERT_TRUE(general.refusal.isEmpty());
    ASSERT_EQ(general.rows.size(), 4);
    EXPECT_EQ(general.rows[0].col, lit(u"101"));
    EXPECT_EQ(general.rows[0].balance(), 1400);
    EXPECT_EQ(general.rows[0].name, lit(u"حساب 101"));

    r.level = Level::Tafsili;
    // Lines with detail code 000000 leave no row at this level, so of all the textbook lines only
    // those on 101/0001/000001 remain, with the two headings above them.
    const TurnoverResult detail = engine.run(r);
    ASSERT_EQ(detail.rows.size(), 3) << "101 heading, 101/0001 heading, 101/0001/000001";
    EXPECT_TRUE(detail.rows[0].heading);
    EXPECT_TRUE(detail.rows[1].heading);
    EXPECT_EQ(detail.rows[2].name, lit(u"صندوق"));
    EXPECT_EQ(detail.rows[2].debit, 1000);
    EXPECT_EQ(detail.rows[2].credit, 300);

    r.level = Level::Col;
    r.markaz = {lit(u"000001"), {}};
    // Voucher 3 alone carries the centre, which leaves its two accounts 101 and 401 with 500 each.
    const TurnoverResult centre = engine.run(r);
    ASSERT_EQ(centre.rows.size(), 2);
    EXPECT_EQ(centre.rows[0].markaz, lit(u"000001"));
    EXPECT_EQ(centre.rows[0].debit, 500);

    // Each row changes a copy of the last request, which still has its centre set. The first case
    // needs that centre to clash with the floating code, while the later ones clear it so that
    // their own fault is the one reported.
    struct Case {
        std::function<void(TurnoverRequest &)> change;
        QString refusal;
    } cases[] = {
        {[](TurnoverRequest &q) { q.joze = {lit(u"000001"), {}}; }, turnover::texts::kCentreAndFloating},
        {[](TurnoverRequest &q) { q.markaz = {{}, lit(u"000001")}; }, turnover::texts::kBadCentreRange},
        {[](TurnoverRequest &q) { q.col = {{}, lit(u"101")}; }, turnover::texts::kBadRange},
        {[](TurnoverRequest &q) { q.markaz = {}; q.groupByCentre = true; }, turnover::texts::kNeedCentre},
        {[](TurnoverRequest &q) { q.markaz = {}; q.fromDate = lit(u"1403/01/01"); }, turnover::texts::kBadDate},
        {[](TurnoverRequest &q) { q.markaz = {}; q.fromDate = lit(u"1403/13/01"); q.toDate = lit(u"1403/12/01"); }, calendar::badDateRefusal(core::texts::kFromDateBox)},
        {[](TurnoverRequest &q) { q.markaz = {}; q.col = {lit(u"900"), {}}; }, turnover::texts::kNothingFound},
    };
    for (const Case &c : cases) {
        // A fresh copy for each case; changes made to the request itself would pile up from one
        // row to the next.
        TurnoverRequest q = r;
        c.change(q);
        EXPECT_EQ(engine.run(q).refusal, c.refusal);
    }

    // Dates typed short run as the same range written in full.
    TurnoverRequest typed;
    typed.year = kYear;
    typed.fromDate = lit(u"1403/1/1");
    typed.toDate = lit(u"1403/12/30");
    EXPECT_EQ(engine.run(typed).rows.size(), 4);

    TurnoverRequest names;
    names.year = kYear;
    names.byDescription = true;
    names.search = lit(u"حساب 4");
    // The search matches part of a name, and 401 is the one account with lines whose name contains
    // the typed text. Its 700 credit comes from vouchers 3 and 4, both temporary, so asking for
    // final vouchers finds nothing.
    const TurnoverResult found = engine.run(names);
    ASSERT_EQ(found.rows.size(), 1);
    EXPECT_EQ(found.rows[0].col, lit(u"401"));
    EXPECT_EQ(found.rows[0].credit, 700);
    names.kind = VoucherKind::Final;
    EXPECT_EQ(engine.run(names).refusal, turnover::texts::kNothingFound) << "401 has no final lines";
}

} // namespace
} // namespace tarvelo::accounting::books
