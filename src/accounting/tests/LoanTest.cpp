/*
 * Tests instalment loans from the arithmetic up to the stored rows. The LoanRulesTest cases call
 * plain functions for the trial figure, the due dates and the regular instalment, and need no
 * database. The LoanServiceTest cases fill a LoanEntry with text as the boxes would hold it, pass
 * it to LoanService, and compare either the refusal text or the loan and instalment rows that
 * result. Updates, removals and receipts also take the loan's current stamp, which is read again
 * before each call. Some cases go on to NoteService, which turns unpaid instalments into alarm
 * notes.
 */
#include "accounting/loans/LoanService.h"
#include "accounting/loans/LoanTexts.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/notes/NoteService.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "common/testing/TestDatabase.h"

#include <functional>

using namespace tarvelo;
using namespace tarvelo::accounting::loans;
namespace ct = tarvelo::accounting::core::texts;

namespace {

// Interest is a percentage of the remaining amount, charged once per instalment: 2% of 1,000,000
// is 20,000, times 12 is 240,000, and 1,240,000 / 12 rounds to 103,333. The total received is the
// rounded instalment times the count, 1,239,996, so it can differ from the exact sum. The last
// case shows that the entrance is added to the amount: (1,200 + 300) / 5 = 300.
TEST(LoanRulesTest, TrialCalculation)
{
    struct Case {
        double remaining, entrance, rate;
        qint64 count;
        double instalment, totalReceived, interestEach;
    } cases[] = {
        {1000000, 0, 2, 12, 103333, 1239996, 20000},
        {1001, 0, 50, 1, 1502, 1502, 500.5}, // 1501.5 halves to even
        {999, 0, 50, 1, 1498, 1498, 499.5},  // 1498.5 halves to even
        {1200, 300, 0, 5, 300, 1500, 0},
    };
    for (const Case &c : cases) {
        const Trial t = trialCalculation(c.remaining, c.entrance, c.rate, c.count, 0, true);
        EXPECT_TRUE(t.computed);
        // Compared exactly, since the instalment and the total are whole numbers after rounding;
        // the interest may keep a half and is compared as a double.
        EXPECT_EQ(t.instalment, c.instalment) << c.remaining;
        EXPECT_EQ(t.totalReceived, c.totalReceived) << c.remaining;
        EXPECT_DOUBLE_EQ(t.interestPerInstalment, c.interestEach) << c.remaining;
    }
    const Trial first = trialCalculation(1000000, 0, 2, 12, 0, true);
    EXPECT_EQ(first.totalInterest, 240000);
    EXPECT_EQ(first.interestAndMarkup, 240000);
    // Interest-free, or an amount typed: only the count.
    EXPECT_FALSE(trialCalculation(1000, 0, 2, 4, 0, false).computed);
    // An amount typed by the user, here 250, stands in place of the calculation even when interest
    // is on, yet the count is still passed through.
    EXPECT_FALSE(trialCalculation(1000, 0, 2, 4, 250, true).computed);
    EXPECT_EQ(trialCalculation(1000, 0, 2, 4, 250, true).count, 4);
}

// Each due date is counted from the first date, not from the one before it. That is why 1390/06/31
// is cut to 30 and then 29 days in shorter months but returns to 31 in 1391/01; stepping from
// month to month would stay stuck at 29. Zero months still pads the date to its full form, and
// text that is no date gives an empty string.
TEST(LoanRulesTest, MonthStepsKeepTheFirstDayWithinEachMonth)
{
    struct Case {
        const char *first;
        int months;
        const char *due;
    } cases[] = {
        {"1390/11/15", 1, "1390/12/15"}, {"1390/11/15", 2, "1391/01/15"}, {"1390/11/15", 3, "1391/02/15"},
        {"1390/06/31", 1, "1390/07/30"}, {"1390/06/31", 2, "1390/08/30"}, {"1390/06/31", 6, "1390/12/29"},
        {"1390/06/31", 7, "1391/01/31"}, {"1395/11/30", 1, "1395/12/30"}, // 1395 is leap
        {"1394/11/30", 1, "1394/12/29"}, {"1390/1/5", 0, "1390/01/05"},   {"1390/1/5", 1, "1390/02/05"},
        {"abc", 1, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(monthsAfter(QString::fromLatin1(c.first), c.months), QString::fromLatin1(c.due)) << c.first << " +" << c.months;
}

class LoanServiceTest : public fixture::DatabaseTest {
protected:
    // Only the main database is opened, and each test starts with no loans, which the checks on
    // loan numbers and row counts depend on.
    void SetUp() override { open({db::Role::Main}); }
    // A new service for each call, so nothing remembered by an earlier one can hide what was
    // really written to the database.
    LoanService service() const { return LoanService(session); }
    // A loan that saves as it stands: four monthly instalments of 500,000 make up the 2,000,000.
    // Tests change one box at a time, so a refusal can be put down to that box. The apostrophe in
    // the party's name also has to survive being stored and built into the instalment texts. The
    // rate stays empty, which is accepted because an entry is interest-free unless told otherwise.
    static LoanEntry entry()
    {
        LoanEntry e;
        e.kind = accounting::loans::texts::kPaid;
        e.party = QStringLiteral("O'Hara");
        e.remainingText = QStringLiteral("2000000");
        e.firstDate = QStringLiteral("1390/11/15");
        e.basis = accounting::loans::texts::kMonthly;
        e.countText = QStringLiteral("4");
        e.perInstalmentText = QStringLiteral("500000");
        return e;
    }
    // Gives the text of the refusal, or an empty string when the entry was accepted. An accepted
    // entry has really been inserted, so callers that count rows must allow for it. Any other
    // exception passes through and fails the test.
    QString refusal(const LoanEntry &e)
    {
        try {
            service().insert(e);
        } catch (const UserRefusal &r) {
            return r.text();
        }
        return {};
    }
};

// The first case clears both the kind and the party and expects only the complaint about the kind,
// so the kind is checked first. In the last case a typed instalment of 0 counts as no amount, and
// with the count missing too there is nothing to build a schedule from.
TEST_F(LoanServiceTest, SaveChecksInOrder)
{
    struct Case {
        std::function<void(LoanEntry &)> change;
        QString expected;
    } cases[] = {
        {[](LoanEntry &e) { e.kind.clear(); e.party.clear(); }, accounting::loans::texts::kNoKind},
        {[](LoanEntry &e) { e.party.clear(); }, accounting::loans::texts::kNoParty},
        {[](LoanEntry &e) { e.remainingText = QStringLiteral("0"); }, accounting::loans::texts::kNoRemaining},
        {[](LoanEntry &e) { e.firstDate.clear(); }, accounting::loans::texts::kNoStart},
        {[](LoanEntry &e) { e.basis.clear(); }, accounting::loans::texts::kNoBasis},
        {[](LoanEntry &e) { e.countText.clear(); e.perInstalmentText = QStringLiteral("0"); }, accounting::loans::texts::kNoCountOrAmount},
    };
    for (const Case &c : cases) {
        LoanEntry e = entry();
        c.change(e);
        EXPECT_EQ(refusal(e), c.expected);
    }
    // None of the refused entries may leave a loan row behind.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tblAghsat")).toInt(), 0);
}

// What a key filter might let through is refused by the service in
// Persian; a short date or Persian digits are stored in their one form.
TEST_F(LoanServiceTest, TheServiceRefusesOrNormalisesEveryNumberAndDateItStores)
{
    struct Case {
        const char *box; // which box gets the text
        QString typed, refusal;
    } cases[] = {
        {"remaining", QStringLiteral("abc"), ct::kAmountNotANumber},
        {"remaining", QStringLiteral("-500"), ct::kNegativeAmount},
        {"remaining", QStringLiteral("100000000000000000000"), ct::kAmountTooLarge},
        {"remaining", QString(), accounting::loans::texts::kNoRemaining},
        {"remaining", QStringLiteral("۱۲,۵۰۰"), {}},
        // A fraction is a figure the box does not take: refused naming it.
        {"remaining", QStringLiteral("0.5"), reader::texts::fraction(accounting::loans::texts::kLblRemaining)},
        {"each", QStringLiteral("abc"), ct::kAmountNotANumber},
        {"each", QStringLiteral("-500"), ct::kNegativeAmount},
        {"total", QStringLiteral("100000000000000000000"), ct::kAmountTooLarge},
        {"count", QStringLiteral("abc"), accounting::loans::texts::kBadCount},
        {"count", QStringLiteral("100000000000000000000"), accounting::loans::texts::kBadCount},
        {"count", QStringLiteral("2.5"), accounting::loans::texts::kBadCount},
        {"first", QStringLiteral("1403/13/01"), calendar::badDateRefusal(accounting::loans::texts::kLblFirst)},
        {"first", QStringLiteral("1405/13/40"), calendar::badDateRefusal(accounting::loans::texts::kLblFirst)},
        {"first", QStringLiteral("1403/12/31"), calendar::badDateRefusal(accounting::loans::texts::kLblFirst)},
        {"first", QStringLiteral("abc"), calendar::badDateRefusal(accounting::loans::texts::kLblFirst)},
        {"first", QString(), accounting::loans::texts::kNoStart},
        {"first", QStringLiteral("1403/2/5"), {}},
        {"document", QStringLiteral("1403/13/01"), calendar::badDateRefusal(accounting::loans::texts::kLblDate)},
        {"document", QStringLiteral("۱۴۰۳/۲/۵"), {}},
        {"rate", QStringLiteral("abc"), reader::texts::notANumber(accounting::loans::texts::kLblRate)},
    };
    for (const Case &c : cases) {
        LoanEntry e = entry();
        const QString box = QString::fromLatin1(c.box);
        // The reference lets one assignment fill whichever box the case names. A name not listed
        // here ends up in the rate box without any warning, so a new box needs its own branch.
        QString &target = box == QLatin1String("remaining") ? e.remainingText
                          : box == QLatin1String("each")    ? e.perInstalmentText
                          : box == QLatin1String("total")   ? e.totalText
                          : box == QLatin1String("count")   ? e.countText
                          : box == QLatin1String("first")   ? e.firstDate
                          : box == QLatin1String("document") ? e.documentDate
                                                            : e.rateText;
        target = c.typed;
        EXPECT_EQ(refusal(e), c.refusal) << c.box << " " << c.typed.toStdString();
    }
    // Only the three accepted entries were stored, each in its one form.
    auto loans = service().openLoans();
    // The indexes below rely on the loans coming back in the order they were saved: the grouped
    // amount, the short first date, then the document date in Persian digits.
    ASSERT_EQ(loans.size(), 3);
    EXPECT_EQ(loans[0].remaining, 12500);
    EXPECT_EQ(loans[1].firstDate, QStringLiteral("1403/02/05"));
    EXPECT_EQ(service().instalments(loans[1].number).size(), 4);
    EXPECT_EQ(loans[2].documentDate, QStringLiteral("1403/02/05"));
    // An amount grouped by points is stored as the amount it shows.
    LoanEntry dotted = entry();
    // Points in groups of three are read as separators, giving 1,500,000, while the single point
    // in "0.5" above makes a fraction and is refused.
    dotted.remainingText = QStringLiteral("1.500.000");
    EXPECT_EQ(refusal(dotted), QString());
    loans = service().openLoans();
    ASSERT_EQ(loans.size(), 4);
    EXPECT_EQ(loans[3].remaining, 1500000);
}

// A loan's amounts are amounts of the books and its rate a percent: a code
// read off a barcode into any of them is refused naming its box; the
// largest is taken.
TEST_F(LoanServiceTest, EveryAmountAndTheRateTakeAtMostTheirLargest)
{
    namespace lt = accounting::loans::texts;
    // The cases place this limit between two neighbours: 999,999,999,999 is taken and
    // 1,000,000,000,000 is refused.
    const double entry = figures::largest(figures::Kind::Entry);
    struct Case {
        QString LoanEntry::*box;
        const char *typed;
        QString refusal;
    } cases[] = {
        {&LoanEntry::remainingText, "1000000000000", reader::texts::above(lt::kLblRemaining, entry)},
        {&LoanEntry::remainingText, "6260100012345", reader::texts::above(lt::kLblRemaining, entry)},
        {&LoanEntry::perInstalmentText, "6260100012345", reader::texts::above(lt::kLblEach, entry)},
        {&LoanEntry::totalText, "6260100012345", reader::texts::above(lt::kLblTotal, entry)},
        {&LoanEntry::entranceText, "6260100012345", reader::texts::above(lt::kLblEntrance, entry)},
        {&LoanEntry::rateText, "100.01", reader::texts::above(lt::kLblRate, 100)},
        {&LoanEntry::remainingText, "999999999999", {}},
        {&LoanEntry::rateText, "100", {}},
    };
    int stored = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // The local limit named entry hides the method of the same name, so the call has to go
        // through this.
        LoanEntry e = this->entry();
        e.*c.box = QString::fromLatin1(c.typed);
        // Interest is switched on only for the rate cases, because a loan with interest and an
        // empty rate would be refused for the missing rate before showing anything about the
        // amount.
        e.interestFree = c.box != &LoanEntry::rateText;
        // Validation on its own and a real save must give the same answer, so neither path can
        // accept what the other refuses.
        EXPECT_EQ(LoanService::validate(e), c.refusal);
        EXPECT_EQ(refusal(e), c.refusal);
        // Adds one for each case that expects no refusal, so the final row count follows the table
        // when cases are added.
        stored += c.refusal.isEmpty();
    }
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tblAghsat")).toInt(), stored);
}

// Rounding leaves a remainder that one instalment must carry. 1,000,000 over 3 gives 333,333 each,
// 999,999 together, so the missing 1 goes to the last row, or to the first when that is ticked.
// With 2% over 12, twelve times 103,333 falls 4 short of 1,240,000 and the last row becomes
// 103,337.
TEST_F(LoanServiceTest, AScheduleAddsUpToWhatIsOwedWithTheRemainderWhereTicked)
{
    struct Case {
        const char *remaining, *rate, *count;
        bool remainderFirst;
        double first, last, owed;
    } cases[] = {
        {"1000000", "0", "3", false, 333333, 333334, 1000000},
        {"1000000", "0", "3", true, 333334, 333333, 1000000},
        {"1000000", "2", "12", false, 103333, 103337, 1240000},
    };
    for (const Case &c : cases) {
        LoanEntry e = entry();
        e.remainingText = QString::fromLatin1(c.remaining);
        e.rateText = QString::fromLatin1(c.rate);
        e.interestFree = QString::fromLatin1(c.rate) == QLatin1String("0");
        e.countText = QString::fromLatin1(c.count);
        // An empty box makes the service work out the instalment itself; the 500,000 from entry()
        // would otherwise count as typed.
        e.perInstalmentText.clear();
        e.remainderFirst = c.remainderFirst;
        const auto rows = service().instalments(service().insert(e));
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.front().amount, c.first) << c.remaining << "/" << c.count;
        EXPECT_EQ(rows.back().amount, c.last) << c.remaining << "/" << c.count;
        EXPECT_EQ(owedOf(rows), c.owed) << c.remaining << "/" << c.count;
    }
}

TEST_F(LoanServiceTest, AReceiptLowersWhatIsOwedAndAnEditRebuildsOnlyTheUnpaid)
{
    LoanEntry e = entry();
    e.remainingText = QStringLiteral("1000000");
    e.perInstalmentText.clear(); // 4 x 250,000
    const qint64 n = service().insert(e);
    auto rows = service().instalments(n);
    ASSERT_EQ(rows.size(), 4);

    // The stamp is read again on each call, so a refusal here concerns the date or the receipt and
    // not a stamp left over from an earlier change.
    const auto receiving = [&](qint64 id, const QString &date) -> QString {
        try {
            service().receive(id, date, n, service().stampOf(n));
        } catch (const UserRefusal &r) {
            return r.text();
        }
        return {};
    };
    EXPECT_EQ(receiving(rows[0].id, QStringLiteral("1390/13/01")), calendar::badDateRefusal(accounting::loans::texts::kLblReceiptDate));
    EXPECT_EQ(receiving(rows[0].id, QString()), accounting::loans::texts::kNoReceiptDate);
    // This succeeds after two refused attempts, so those left the instalment open. The short day
    // is stored padded, as 1390/11/02.
    EXPECT_EQ(receiving(rows[0].id, QStringLiteral("1390/11/2")), QString());
    EXPECT_EQ(receiving(rows[0].id, QStringLiteral("1390/11/03")), accounting::loans::texts::kAlreadyReceived);
    rows = service().instalments(n);
    EXPECT_TRUE(rows[0].received);
    EXPECT_EQ(rows[0].receivedDate, QStringLiteral("1390/11/02"));
    // One of the four instalments of 250,000 is received, which leaves 3 x 250,000.
    EXPECT_EQ(owedOf(rows), 750000);
    EXPECT_EQ(service().report(ReceiptFilter::Received).size(), 1);
    EXPECT_EQ(service().report(ReceiptFilter::NotReceived).size(), 3);
    EXPECT_EQ(service().report(ReceiptFilter::All).size(), 4);

    // The amount, the rate or the entrance changed: the three unpaid share what is left.
    LoanEntry edited = e;
    edited.remainingText = QStringLiteral("1300000");
    // An unchanged figure in this box must not count as a typed amount, or the new total would be
    // ignored and the unpaid rows would stay at 250,000.
    edited.perInstalmentText = QStringLiteral("250000"); // the box still shows the old plan's figure
    service().update(n, edited, service().stampOf(n));
    rows = service().instalments(n);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows[0].received);
    // A received row keeps its amount. The rest is (1,300,000 - 250,000) / 3 = 350,000 for each
    // unpaid row.
    EXPECT_EQ(rows[0].amount, 250000);
    EXPECT_EQ(rows[1].amount, 350000);
    // The loan list shows what is left to pay each month, not the plan's 250,000.
    EXPECT_EQ(regularInstalment(rows), 350000);
    EXPECT_EQ(rows[3].amount, 350000);
    // Rebuilt rows keep their place in the plan: the fourth is still due three months after the
    // first date, not counted from the last receipt.
    EXPECT_EQ(rows[3].dueDate, QStringLiteral("1391/02/15"));
    EXPECT_EQ(owedOf(rows), 1050000);
    edited.interestFree = false;
    edited.rateText = QStringLiteral("10");
    // Read from the stored loan to stand for what the box would show after the last save. The 'f'
    // format with no decimals keeps a large figure from turning into exponent notation.
    edited.perInstalmentText = QString::number(service().loan(n)->perInstalment, 'f', 0);
    service().update(n, edited, service().stampOf(n));
    // 10% of 1,300,000 is 130,000 for each of the four instalments, the received one included. The
    // plan owes 1,820,000, and 250,000 of it is already paid.
    EXPECT_EQ(owedOf(service().instalments(n)), 1300000 + 4 * 130000 - 250000);

    // The alarm announces the instalments not received, once each.
    const tarvelo::accounting::notes::NoteService notes(session);
    EXPECT_EQ(notes.announceInstalments(service().instalments(n), QStringLiteral("1390/10/01")), 3);
    EXPECT_EQ(notes.announceInstalments(service().instalments(n), QStringLiteral("1390/10/02")), 0);
    // The second instalment is due on 1390/12/15 and has exactly one note, even after the second
    // announcement.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tblNote WHERE ChkAlarm = 1 AND chkInCheck = 1 AND DateAlarm = '1390/12/15'")).toInt(), 1);
}

// Received rows are left out as long as something is unpaid, so two received at 250,000 do not
// outvote one open at 350,000. When everything is received their amount is used after all, and an
// empty schedule gives 0. Where two unpaid amounts occur equally often, 500,001 and 500,000, the
// plain amount wins over the one carrying the remainder.
TEST(LoanRulesTest, TheRegularInstalmentIsWhatMostInstalmentsLeftToPayCarry)
{
    auto of = [](std::initializer_list<std::pair<double, bool>> rows) {
        QVector<Instalment> out;
        for (const auto &[amount, received] : rows) {
            Instalment i;
            i.amount = amount;
            i.received = received;
            out << i;
        }
        return regularInstalment(out);
    };
    EXPECT_EQ(of({{333334, false}, {333333, false}, {333333, false}}), 333333);
    EXPECT_EQ(of({{500001, false}, {500000, false}}), 500000);
    EXPECT_EQ(of({{250000, true}, {350000, false}, {350000, false}}), 350000);
    EXPECT_EQ(of({{250000, true}, {250000, true}, {350000, false}}), 350000);
    EXPECT_EQ(of({{250000, true}, {250000, true}}), 250000);
    EXPECT_EQ(of({}), 0);
}

// Two loans of one party and one first date have instalments of one title
// and date; each instalment is announced once, neither loan's skipped.
TEST_F(LoanServiceTest, TheAlarmAnnouncesEachInstalmentOfTwoLikeLoans)
{
    LoanEntry e = entry();
    e.party = QStringLiteral("Bank Mellat");
    const qint64 a = service().insert(e), b = service().insert(e);
    const tarvelo::accounting::notes::NoteService notes(session);
    // Both loans are announced in full on the same day. Matching notes by title and date alone
    // would take the second loan's instalments for ones already announced and return 0 for it.
    EXPECT_EQ(notes.announceInstalments(service().instalments(a), QStringLiteral("1390/10/01")), 4);
    EXPECT_EQ(notes.announceInstalments(service().instalments(b), QStringLiteral("1390/10/01")), 4);
    EXPECT_EQ(notes.announceInstalments(service().instalments(a), QStringLiteral("1390/10/02")), 0);
    // The first due date carries one note for each loan.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tblNote WHERE DateAlarm = '1390/11/15'")).toInt(), 2);
}

// Loans and notes are writes of the books: a view-level user reads them but
// changes nothing.
TEST_F(LoanServiceTest, AViewLevelUserChangesNoLoanOrNote)
{
    const qint64 n = service().insert(entry());
    // The loan, the instalment and the note are created before access is lowered, since the writes
    // below need existing rows to aim at.
    const qint64 instalment = service().instalments(n).first().id;
    tarvelo::accounting::notes::NoteEntry note;
    note.note.type = QStringLiteral("x");
    note.note.title = QStringLiteral("t");
    const qint64 noteId = tarvelo::accounting::notes::NoteService(session).add(note);
    session.access = AccessLevels::all(3);
    const tarvelo::accounting::notes::NoteService notes(session);
    // Each write gets valid input and a stamp read on the spot, so the user's access is what
    // remains to refuse it.
    const std::function<void()> writes[] = {
        [&] { service().insert(entry()); },
        [&] { service().update(n, entry(), service().stampOf(n)); },
        [&] { service().remove(n, service().stampOf(n)); },
        [&] { service().receive(instalment, QStringLiteral("1390/11/20"), n, service().stampOf(n)); },
        [&] { notes.add(note); },
        [&] { notes.update(noteId, note, {}, notes.stampOf(noteId)); },
        [&] { notes.remove(noteId, {}, notes.stampOf(noteId)); },
        [&] { notes.announceInstalments(service().instalments(n), QStringLiteral("1390/10/01")); },
    };
    for (const auto &write : writes)
        EXPECT_THROW(write(), UserRefusal);
    // The exceptions alone do not show that nothing was written first, so the rows are counted as
    // well: still one loan, four unpaid instalments and one note.
    EXPECT_EQ(service().openLoans().size(), 1);
    EXPECT_EQ(service().instalments(n).size(), 4);
    EXPECT_FALSE(service().instalments(n).first().received);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tblNote")).toInt(), 1);
    EXPECT_EQ(notes.current().size(), 1); // reading stays open
}

// Saving a loan also writes its schedule. The first instalment falls on the first date itself and
// the later ones a month apart, crossing from month 12 of 1390 into 1391.
TEST_F(LoanServiceTest, NewLoanIsNumberedAndScheduledTogether)
{
    const qint64 first = service().insert(entry());
    EXPECT_EQ(first, 1);
    const auto rows = service().instalments(first);
    ASSERT_EQ(rows.size(), 4);
    const char *dues[] = {"1390/11/15", "1390/12/15", "1391/01/15", "1391/02/15"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].dueDate, QString::fromLatin1(dues[i]));
        EXPECT_EQ(rows[i].amount, 500000);
        EXPECT_EQ(rows[i].kind, accounting::loans::texts::kPaid);
        // The text numbers instalments from 1 while the loop counts from 0, and the party's
        // apostrophe must arrive as it was typed.
        EXPECT_EQ(rows[i].description, accounting::loans::texts::kInstalmentNumber + QString::number(i + 1) + accounting::loans::texts::kConcerning + QStringLiteral("O'Hara"));
    }
    // A closed loan still counts when the next number is taken.
    LoanEntry closed = entry();
    closed.closed = true;
    service().update(first, closed, service().stampOf(first));
    EXPECT_TRUE(service().openLoans().isEmpty());
    // Taking the number from the open loans alone would give 1 again and clash with the closed
    // loan.
    EXPECT_EQ(service().insert(entry()), 2);
}

TEST_F(LoanServiceTest, MissingInstalmentAmountTakesTheTrialFigure)
{
    LoanEntry e = entry();
    e.perInstalmentText.clear();
    e.remainingText = QStringLiteral("1000000");
    e.countText = QStringLiteral("12");
    e.interestFree = false;
    // The slash is read as a decimal mark, so each instalment bears 2.5% of 1,000,000, that is
    // 25,000.
    e.rateText = QStringLiteral("2/5"); // a Persian user's 2.5
    const qint64 n = service().insert(e);
    // 1,000,000 + 12 x 25,000 over 12.
    EXPECT_EQ(service().loan(n)->perInstalment, 108333);
    EXPECT_EQ(service().instalments(n).size(), 12);
    // The first row carries the plain rounded figure; the remainder is not asked for at the front,
    // so it belongs to the last row.
    EXPECT_EQ(service().instalments(n).front().amount, 108333);

    // Interest-free: the base divided by the count.
    e.interestFree = true;
    e.countText = QStringLiteral("4");
    const qint64 free = service().insert(e);
    EXPECT_EQ(service().instalments(free).front().amount, 250000);
    // Ticking interest-free leaves the typed rate on the loan; it is stored but not used in the
    // instalments.
    EXPECT_EQ(service().loan(free)->rate, 2.5);
}

// The rate takes a decimal part after ".", "/" or "٫"; what is no rate is
// refused naming the box, and a loan with interest needs one.
TEST_F(LoanServiceTest, TheRateIsReadWithItsDecimalMarkOrRefused)
{
    const QString name = accounting::loans::texts::kLblRate;
    // An empty rate is refused only when the loan bears interest, but text such as "12abc" is
    // refused either way. Persian and Arabic digits are both read, and two decimals are the most a
    // rate may have.
    const struct {
        const char16_t *typed;
        bool withInterest;
        QString refusal;
        double stored;
    } cases[] = {
        {u"2/5", true, {}, 2.5},
        {u"۲٫۵", true, {}, 2.5},
        {u"1.75", true, {}, 1.75},
        {u"١٢", true, {}, 12},
        {u"0.5", true, {}, 0.5},
        {u"", false, {}, 0},
        {u"", true, reader::texts::empty(name), 0},
        {u"12abc", true, reader::texts::notANumber(name), 0},
        {u"12abc", false, reader::texts::notANumber(name), 0},
        {u"abc", true, reader::texts::notANumber(name), 0},
        {u"-10000", true, reader::texts::negative(name), 0},
        {u"2/5/1", true, reader::texts::notANumber(name), 0},
        {u"1.255", true, reader::texts::tooManyDecimals(name, 2), 0},
        {u"1000000000000000000", true, reader::texts::tooLarge(name), 0},
    };
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        LoanEntry e = entry();
        e.interestFree = !c.withInterest;
        e.rateText = typed;
        // Accepted cases leave their loans in the table, so each case compares the row count with
        // the one just before it.
        const qint64 before = mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tblAghsat")).toLongLong();
        EXPECT_EQ(refusal(e), c.refusal);
        const qint64 after = mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tblAghsat")).toLongLong();
        if (c.refusal.isEmpty()) {
            ASSERT_EQ(after, before + 1);
            // The highest loan number is the one just inserted, so this reads the rate saved by
            // the current case.
            EXPECT_DOUBLE_EQ(mainDb().scalar(QStringLiteral("SELECT txtBahreh FROM tblAghsat ORDER BY ValDorehGhest DESC")).toDouble(),
                             c.stored);
        } else {
            EXPECT_EQ(after, before);
        }
    }
}

TEST_F(LoanServiceTest, EditRebuildsAChangedPlanAndDeleteTakesTheInstalments)
{
    const qint64 n = service().insert(entry());
    LoanEntry e = entry();
    e.documentDate = QStringLiteral("1390/10/01");
    service().update(n, e, service().stampOf(n)); // plan unchanged
    // Taken after an edit that left the plan alone, to compare with the rows after the next one.
    const auto before = service().instalments(n);
    EXPECT_EQ(before.size(), 4);
    // Another party, kind and document date: the loan row is rewritten, its
    // instalment rows stay as they are (their ids, kinds and texts).
    e.party = QStringLiteral("Bank Mellat");
    e.kind = accounting::loans::texts::kReceived;
    e.documentDate = QStringLiteral("1390/10/02");
    service().update(n, e, service().stampOf(n));
    EXPECT_EQ(service().loan(n)->party, QStringLiteral("Bank Mellat"));
    EXPECT_EQ(service().loan(n)->kind, accounting::loans::texts::kReceived);
    const auto kept = service().instalments(n);
    ASSERT_EQ(kept.size(), before.size());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        // The same ids show that the rows were left in place; deleting them and inserting equal
        // ones would give new ids and could lose a receipt recorded on them.
        EXPECT_EQ(kept[i].id, before[i].id);
        // The loan has moved to another kind by now, but its existing instalments still carry the
        // kind they were created with.
        EXPECT_EQ(kept[i].kind, before[i].kind);
        EXPECT_EQ(kept[i].description, before[i].description);
        EXPECT_EQ(kept[i].dueDate, before[i].dueDate);
        EXPECT_EQ(kept[i].amount, before[i].amount);
    }
    // The count and the first date belong to the plan, so this edit does rebuild the schedule:
    // four rows become two, a month apart from the new first date.
    e.countText = QStringLiteral("2");
    e.firstDate = QStringLiteral("1391/1/1");
    service().update(n, e, service().stampOf(n));
    const auto rows = service().instalments(n);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].dueDate, QStringLiteral("1391/02/01"));
    EXPECT_EQ(service().loan(n)->firstDate, QStringLiteral("1391/01/01"));

    service().remove(n, service().stampOf(n));
    EXPECT_FALSE(service().loan(n));
    // Removing the loan must take its instalments with it, since rows left behind could later be
    // read as part of another loan's schedule.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tblAghsatSub")).toInt(), 0);
    // A new loan after the deletion starts with an empty schedule of its own.
    const qint64 next = service().insert(entry());
    EXPECT_EQ(service().instalments(next).size(), 4);
}

} // namespace

namespace {

// A loan's instalments add up to what its plan makes owed at every edit
// that moves the plan: fewer instalments than were received, or a plan that
// owes less than was received of it (a lower amount, a lower typed
// instalment), is refused and changes neither the loan nor its instalments;
// a plan that still holds what was received is rebuilt around it.
TEST_F(LoanServiceTest, AnEditThatLeavesReceivedInstalmentsBeyondThePlanIsRefused)
{
    LoanEntry e = entry();
    e.remainingText = QStringLiteral("1000000");
    e.perInstalmentText.clear(); // 4 x 250,000
    const qint64 n = service().insert(e);
    auto rows = service().instalments(n);
    ASSERT_EQ(rows.size(), 4);
    // Two receipts of 250,000 put 500,000 beyond the reach of later edits. Receiving alters the
    // loan's rows, so the stamp is read again for each one.
    for (int i : {0, 1})
        service().receive(rows[i].id, QStringLiteral("1390/11/20"), n, service().stampOf(n));
    const auto refusedBy = [](const std::function<void()> &work) -> QString {
        try {
            work();
        } catch (const UserRefusal &r) {
            return r.text();
        }
        return {};
    };
    // Snapshots of the tables themselves, so the comparison after a refused edit does not depend
    // on how the service reads a loan.
    const auto before = mainDb().rows(QStringLiteral("SELECT * FROM tblAghsatSub WHERE R_IDAghsat = ? ORDER BY IdAghsatSub"), {n});
    const auto loanBefore = mainDb().row(QStringLiteral("SELECT * FROM tblAghsat WHERE ValDorehGhest = ?"), {n});
    // With two instalments and 500,000 received, a count of 1 is too few rows. An amount of
    // 400,000 owes less than was received, and so do four typed instalments of 100,000, which also
    // make 400,000.
    struct Case {
        const char *what;
        std::function<void(LoanEntry &)> change;
        QString refusal;
    } cases[] = {
        {"one instalment", [](LoanEntry &x) { x.countText = QStringLiteral("1"); }, accounting::loans::texts::kCountBelowReceived},
        {"a lower amount", [](LoanEntry &x) { x.remainingText = QStringLiteral("400000"); }, accounting::loans::texts::kPlanBelowReceived},
        {"a lower typed instalment",
         [](LoanEntry &x) { x.perInstalmentText = QStringLiteral("100000"); }, accounting::loans::texts::kPlanBelowReceived},
    };
    for (const Case &c : cases) {
        // Each case starts again from the original entry, so changes do not build up, while all of
        // them work on the same stored loan.
        LoanEntry edited = e;
        edited.perInstalmentText = QStringLiteral("250000"); // as the box shows it
        c.change(edited);
        EXPECT_EQ(refusedBy([&] { service().update(n, edited, service().stampOf(n)); }), c.refusal) << c.what;
        const auto after = mainDb().rows(QStringLiteral("SELECT * FROM tblAghsatSub WHERE R_IDAghsat = ? ORDER BY IdAghsatSub"), {n});
        ASSERT_EQ(after.size(), before.size()) << c.what;
        for (qsizetype i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i].value(QStringLiteral("MablaghHarGhestSub")).toDouble(), before[i].value(QStringLiteral("MablaghHarGhestSub")).toDouble())
                << c.what;
        EXPECT_EQ(mainDb().row(QStringLiteral("SELECT * FROM tblAghsat WHERE ValDorehGhest = ?"), {n})->value(QStringLiteral("TedadAghsat")),
                  loanBefore->value(QStringLiteral("TedadAghsat")))
            << c.what;
    }
    // Three instalments of a plan that still owes more than was received.
    LoanEntry three = e;
    // Three rows leave room for the two received ones and one more, so this edit is accepted where
    // a count of 1 was not.
    three.countText = QStringLiteral("3");
    three.perInstalmentText = QStringLiteral("250000");
    EXPECT_EQ(refusedBy([&] { service().update(n, three, service().stampOf(n)); }), QString());
    rows = service().instalments(n);
    double sum = 0;
    for (const Instalment &i : rows)
        sum += i.amount;
    EXPECT_EQ(rows.size(), 3);
    // Received and rebuilt rows together must match what the saved plan owes. The loan is loaded
    // again, so the figure comes from what was stored and not from the entry.
    EXPECT_EQ(sum, owedByPlan(*service().loan(n)));
}

} // namespace
