/*
 * Writes invoice rows straight into the order table, reads them back through InvoiceList and
 * compares the result with the invoice numbers expected. The fixture pins the session's working
 * date, and most tests then call numbering() for user 7, because the list's period comes from that
 * user's setting and without it there is no list at all. Expected numbers are given in list order,
 * so those comparisons check the sorting as well as the selection. The version test also opens a
 * second connection, which plays the other workstation between two checks of the same listed row.
 */
#include "common/testing/TestGrant.h"
#include "OrderFixture.h"

#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/db/Transaction.h"
#include "common/text/Literal.h"
#include "orders/core/InvoiceList.h"
#include "orders/core/InvoiceTabTexts.h"

#include <QCalendar>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::testing;

namespace {

class InvoiceListTest : public OrderStoreFixture {
protected:
    // The base set-up runs first, so the date put into the session here is the one the tests see.
    // With it fixed, the period cases do not depend on the day the tests run.
    void SetUp() override
    {
        OrderStoreFixture::SetUp();
        session.workingDate = lit(u"1403/05/15");
    }
    // Stores one invoice and gives back its IdSefaresh, which is not the invoice number. The
    // dependent columns are worked out from the arguments to agree with each other: "1403/05/15"
    // gives the year 1403, and 10000 payable with 4000 paid leaves 6000 in CurBaghi and ChkTasvieh
    // at 0. With 0 payable and 0 paid the two are equal, so the invoice is stored as settled.
    qint64 invoice(qint64 number, const QString &date, double payable = 10000, double paid = 0, int user = 7,
                   const QString &name = lit(u"مشتري"), qint64 code = 0)
    {
        return mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"NumberSefaresh"), number},
                                                      {lit(u"DateSefaresh"), date},
                                                      {lit(u"SaleMali"), date.left(4).toInt()},
                                                      {lit(u"CurTotal"), payable},
                                                      {lit(u"CurDaryafti"), paid},
                                                      {lit(u"CurBaghi"), payable - paid},
                                                      {lit(u"ChkTasvieh"), payable == paid ? 1 : 0},
                                                      {lit(u"CodeSefareshGir"), user},
                                                      {lit(u"NameMoshtari"), name},
                                                      {lit(u"CodeMoshtari"), code}},
                               lit(u"IdSefaresh"));
    }
    // The numbers listed for `f`, in the order the list gives them. It reads the result without
    // testing it, so the user's numbering must be set before this is called.
    QList<qint64> numbers(const InvoiceListFilter &f)
    {
        QList<qint64> out;
        // Held in a variable because the loop below runs over what it contains; dereferencing the
        // temporary in the loop header would leave the rows destroyed before the first pass.
        const auto rows = InvoiceList(session).fill(f);
        for (const InvoiceListRow &r : *rows)
            out << r.number;
        return out;
    }
    // A filter that leaves nothing out for being settled or unsettled, so a test sees only the
    // effect of the fields it sets itself.
    static InvoiceListFilter all()
    {
        InvoiceListFilter f;
        f.settled = SettledChoice::All;
        return f;
    }
};

TEST_F(InvoiceListTest, ThePeriodIsTheUsersNumberingPeriodOfTheWorkingDate)
{
    // 1403/05/15 is a Monday: its Jalali week runs from Saturday 05/13 to Friday 05/19.
    const QCalendar jalali(QCalendar::System::Jalali);
    // The weekly case rests on this weekday, so the test stops here if the calendar disagrees.
    ASSERT_EQ(jalali.dateFromParts(1403, 5, 13).dayOfWeek(), Qt::Saturday);
    invoice(1, lit(u"1403/05/12"));
    invoice(2, lit(u"1403/05/13"));
    invoice(3, lit(u"1403/05/15"));
    invoice(4, lit(u"1403/05/19"));
    invoice(5, lit(u"1403/05/20"));
    invoice(6, lit(u"1403/05/31"));
    invoice(7, lit(u"1403/06/01"));
    invoice(8, lit(u"1402/05/15"));
    // Same month and day a year earlier: it must stay out of every case, the yearly one included.
    invoice(9, lit(u"1403/12/30"));
    // The last day of 1403, a leap year in the Jalali calendar, so it tests the far end of the
    // yearly period.
    struct Case {
        QString period;
        bool wholeYear;
        QList<qint64> listed;
    } cases[] = {
        {texts::kPeriodDaily, false, {3}},
        {texts::kPeriodWeekly, false, {4, 3, 2}},
        {texts::kPeriodMonthly, false, {6, 5, 4, 3, 2, 1}},
        {texts::kPeriodYearly, false, {9, 7, 6, 5, 4, 3, 2, 1}},
        {texts::kPeriodDaily, true, {9, 7, 6, 5, 4, 3, 2, 1}},
    };
    // Each pass sets the period of the same user again. The last case keeps the daily period but
    // asks for the whole year, and must list the same eight invoices as the yearly period instead
    // of number 3 alone.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.period.toStdString());
        numbering(7, c.period, 1);
        InvoiceListFilter f = all();
        f.wholeYear = c.wholeYear;
        EXPECT_EQ(numbers(f), c.listed);
    }
}

// A partly paid invoice still owes: it is listed and marked as unsettled.
TEST_F(InvoiceListTest, SettledMeansNothingIsOwed)
{
    numbering(7, texts::kPeriodDaily, 1);
    const QString today = session.workingDate;
    invoice(1, today, 10000, 0);
    invoice(2, today, 10000, 4000);
    invoice(3, today, 10000, 10000);
    // Nothing payable and nothing paid leaves no balance, so this one belongs with the settled
    // invoices.
    invoice(4, today, 0, 0);
    InvoiceListFilter f = all();
    f.settled = SettledChoice::Unsettled;
    EXPECT_EQ(numbers(f), (QList<qint64>{2, 1}));
    f.settled = SettledChoice::Settled;
    EXPECT_EQ(numbers(f), (QList<qint64>{4, 3}));
    f.settled = SettledChoice::All;
    // All four share a date and come highest number first, so index 0 is number 4 and index 3 is
    // number 1; the checks below count on that.
    const auto rows = *InvoiceList(session).fill(f);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows[2].owes() && rows[2].partlyPaid());  // number 2
    EXPECT_TRUE(rows[3].owes() && !rows[3].partlyPaid()); // number 1
    EXPECT_FALSE(rows[1].owes());
}

TEST_F(InvoiceListTest, EveryRowWithABalanceIsMarked)
{
    numbering(7, texts::kPeriodDaily, 1);
    // One transaction holds all 320 inserts. Odd numbers are unpaid and even ones paid in full,
    // which makes 160 that owe. As the highest numbers come first, a list cut short before number
    // 1 would count fewer.
    db::inTransaction(mainDb(), fixture::testGrant(), [&] {
        for (int n = 1; n <= 320; ++n)
            invoice(n, session.workingDate, 10000, n % 2 ? 0 : 10000);
    });
    int owing = 0;
    const auto rows = InvoiceList(session).fill(all());
    for (const InvoiceListRow &r : *rows)
        owing += r.owes() ? 1 : 0;
    EXPECT_EQ(owing, 160);
}

TEST_F(InvoiceListTest, TypedFiltersAreValuesNotStatements)
{
    // The yearly period is needed for number 13, whose date in month 01 lies outside the working
    // date's month.
    numbering(7, texts::kPeriodYearly, 1);
    invoice(11, lit(u"1403/05/15"), 10000, 0, 7, lit(u"علي كريمي"), 120);
    invoice(12, lit(u"1403/05/16"), 10000, 0, 8, lit(u"رضا 100%"), 121);
    invoice(13, lit(u"1403/01/05"), 10000, 0, 7, lit(u"مريم"), 122);
    // Each typed text must be matched as plain text. "%" finds only the name that holds a percent
    // sign, where a wildcard would find all three, and the text with quotes finds nothing. Codes
    // and numbers may be typed in Persian or Arabic digits, and so may the date, but its zeros
    // must be there.
    struct Case {
        InvoiceFilterKind kind;
        QString typed;
        QList<qint64> listed;
    } cases[] = {
        {InvoiceFilterKind::CustomerName, lit(u"كريم"), {11}},
        {InvoiceFilterKind::CustomerName, lit(u"کریم"), {11}}, // Persian letters find the Arabic ones
        {InvoiceFilterKind::CustomerName, lit(u"%"), {12}},
        {InvoiceFilterKind::CustomerName, lit(u"' OR '1'='1"), {}},
        {InvoiceFilterKind::CustomerCode, lit(u"121"), {12}},
        {InvoiceFilterKind::InvoiceNumber, lit(u"13"), {13}},
        {InvoiceFilterKind::InvoiceNumber, lit(u"۱۳"), {13}},
        {InvoiceFilterKind::CustomerCode, lit(u"١٢١"), {12}},
        {InvoiceFilterKind::InvoiceDate, lit(u"1403/01/05"), {13}},
        {InvoiceFilterKind::InvoiceDate, lit(u"1403/1/5"), {}}, // typed exactly as stored
        {InvoiceFilterKind::InvoiceDate, lit(u"۱۴۰۳/۰۵/۱۵"), {11}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        InvoiceListFilter f = all();
        f.kind = c.kind;
        f.text = c.typed;
        EXPECT_EQ(numbers(f), c.listed);
    }
    InvoiceListFilter mine = all();
    mine.currentUserOnly = true;
    // Number 12 belongs to user 8 and drops out. Number 11 comes before 13 because the later date
    // goes first; the number does not decide between different dates.
    EXPECT_EQ(numbers(mine), (QList<qint64>{11, 13}));

    // What the shared reader refuses is refused, not searched as its digits.
    for (InvoiceFilterKind kind : {InvoiceFilterKind::CustomerCode, InvoiceFilterKind::InvoiceNumber})
        for (const QString &typed : {lit(u"ab"), lit(u"13ب"), lit(u"12abc"), lit(u"0.5"), lit(u"-13"), lit(u"1000000000000000000000")}) {
        SCOPED_TRACE(typed.toStdString());
        InvoiceListFilter f = all();
        f.kind = kind;
        f.text = typed;
        // A search that goes through is recorded as a failure and the loop carries on with the
        // next text. Only UserRefusal is caught, so another kind of exception would still fail the
        // test. The longest text is all digits but exceeds what 64 bits hold, and it must be
        // refused too.
        try {
            InvoiceList(session).fill(f);
            ADD_FAILURE() << "a code that is no number was searched";
        } catch (const UserRefusal &r) {
            EXPECT_EQ(r.text(), texts::kWrongCode);
        }
    }
    EXPECT_EQ(InvoiceListFilter::kindFromText(texts::kFilterCustomerName), InvoiceFilterKind::CustomerName);
    EXPECT_EQ(InvoiceListFilter::kindFromText(texts::kFilterInvoiceDate), InvoiceFilterKind::InvoiceDate);
}

// Each listed row's version is the one its writers check: the row as listed
// passes inside a write, and another workstation's change since to any column
// the list shows or decides by refuses it, as does the invoice's deletion.
TEST_F(InvoiceListTest, AListedRowsVersionIsTheOneItsWritersCheck)
{
    // A connection of its own, so its writes reach the row from outside the one that listed it.
    const db::Database other = openAnother(db::Role::Main);
    const char *changes[] = {
        "NumberSefaresh = 99",          "DateSefaresh = '1403/05/14'",  "NameMoshtari = 'مشتري ديگر'",
        "NumberMiz = '12'",             "CurTotal = 999999999",         "CurBaghi = 0",
        "CurDaryafti = 10000",          "CurEtebari = 10000",           "txtNamePayek = 'نوري'",
        "txtTimePeyk = '12:10'",        "Ghatee = 1",                   "CodeMoshtari = 600",
        "TimeSabtSefaresh = '12:00'",   "AddressMoshtari = 'تهران'",    "txtMobile = '09121234567'",
        "ChkTasvieh = 1",               "NameMoshtari = NULL",          nullptr, // nullptr: the invoice deleted
    };
    for (const char *change : changes) {
        SCOPED_TRACE(change ? change : "deleted");
        // Every pass starts from empty tables, with the lines removed before the invoices they
        // refer to through R_Sefaresh.
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        const qint64 id = invoice(1, session.workingDate);
        invoice(2, session.workingDate);
        const auto rows = InvoiceList(session).fill(all());
        ASSERT_TRUE(rows && rows->size() == 2);
        // Picked by id, since two invoices are listed and the position alone does not tell which
        // is the one under test.
        const InvoiceListRow &listed = rows->at(rows->at(0).id == id ? 0 : 1);
        // Stops the test when there is no version, as the check below dereferences it.
        ASSERT_TRUE(listed.version());
        // Reading the single row must give the same version as reading the whole list, or a row
        // nobody touched would be refused.
        EXPECT_EQ(listed.version(), InvoiceList::listedVersionOf(mainDb(), id));
        // Runs the check inside a transaction, as a writer does, and gives back the refusal's
        // text. The transaction object ends with each call, so the first check's is over before
        // the other connection writes.
        const auto check = [&] {
            return refusal([&] {
                db::Transaction t(mainDb(), fixture::testGrant());
                InvoiceList::refuseIfChangedSinceListed(mainDb(), id, *listed.version());
            });
        };
        EXPECT_EQ(check(), QString());
        if (change)
            other.exec(QString::fromUtf8("UPDATE Res_tblSefaresh SET %1 WHERE IdSefaresh = ?").arg(QString::fromUtf8(change)), {id});
        else
            other.exec(lit(u"DELETE FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id});
            other.exec(lit(u"DELETE FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
        EXPECT_EQ(check(), db::texts::kChangedElsewhere);
    }
    // A row no read listed carries no version.
    EXPECT_FALSE(InvoiceListRow().version());
}

TEST_F(InvoiceListTest, AUserWithoutOrderSettingsGetsNoList)
{
    // Takes away the settings while an invoice of the working date exists, so the missing result
    // comes from the settings and not from an empty table. The caller gets no list at all, which
    // differs from a list without rows.
    mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSet"));
    invoice(1, session.workingDate);
    EXPECT_FALSE(InvoiceList(session).fill(all()));
}

} // namespace
