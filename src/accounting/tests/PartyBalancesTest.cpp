/*
 * Follows one small set of voucher lines through the balance queries, the screen and the two
 * printouts, so the same figures return at every stage. PartyBalances turns lines into one row per
 * party or lists a single party's lines, both under a PartyFilter. FrmAccReport fills its grid
 * from a filter, opens a row's lines and prints either view; RptAcc and RptAccRiz are also run
 * directly, giving a Document whose items are looked up by control name. On the screen the order
 * matters: set the boxes, call fillter(), then open a detail or print.
 */
#include "accounting/partyreports/PartyBalances.h"
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "common/core/AppError.h"
#include "common/testing/TestDatabase.h"

using namespace tarvelo;
using namespace tarvelo::accounting::partyreports;

namespace {

// The seeded lines give 000001 debit 500 and credit 200, a debit balance of 300; 000002 a credit
// balance of 300; and 000003 100 on both sides, a balance of 0. The tests below rely on these
// sums, so a change here moves their expected figures too.
class PartyBalancesTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        session.fiscalYear = QStringLiteral("1402");
        // Only 000001 gets a name; the other two codes show what a party without one looks like.
        mainDb().insert(QStringLiteral("AccCodeJoze"), {{QStringLiteral("Joze"), QStringLiteral("000001")},
                                                        {QStringLiteral("DescriptionJoze"), QStringLiteral("Debtor")}});
        line(QStringLiteral("000001"), 500, 0, QStringLiteral("1402/01/10"), 1);
        line(QStringLiteral("000001"), 0, 200, QStringLiteral("1402/03/10"), 2);
        line(QStringLiteral("000002"), 0, 300, QStringLiteral("1402/02/10"), 3);
        line(QStringLiteral("000003"), 100, 100, QStringLiteral("1402/02/10"), 4);
        // A line without a party code belongs to nobody: its 999 must appear in no row and no
        // total.
        line(QString(), 999, 0, QStringLiteral("1402/02/10"), 5);
        // Same party but year 1401, outside the session's fiscal year. If it were counted, the
        // debit of 000001 would be 7,500 instead of 500.
        line(QStringLiteral("000001"), 7000, 0, QStringLiteral("1401/02/10"), 6, 1401);
    }
    // Writes a voucher line straight into the table, past any service. The number is what the
    // detail printout later shows in Field6.
    void line(const QString &etf, double debit, double credit, const QString &date, int number, int year = 1402)
    {
        mainDb().insert(QStringLiteral("AccSubMaster"), {{QStringLiteral("YearWork"), year}, {QStringLiteral("Etf"), etf},
                                                         {QStringLiteral("Bedehkar"), debit}, {QStringLiteral("Bestankar"), credit},
                                                         {QStringLiteral("DateAsnad"), date}, {QStringLiteral("R_NumberSanad"), number}});
    }
};

// Ticking neither box means the same as ticking both: everyone is listed, balanced parties
// included. One box alone keeps the parties with a balance on that side, so 000003 drops out in
// both of those cases.
TEST_F(PartyBalancesTest, DebtorsCreditorsAndBalancedParties)
{
    struct Case {
        bool debtors, creditors;
        QStringList codes;
    } cases[] = {
        {false, false, {QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000003")}},
        {true, true, {QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000003")}},
        {true, false, {QStringLiteral("000001")}},
        {false, true, {QStringLiteral("000002")}},
    };
    for (const Case &c : cases) {
        PartyFilter f;
        f.debtors = c.debtors;
        f.creditors = c.creditors;
        QStringList codes;
        for (const PartyBalance &b : PartyBalances(session).list(f))
            codes << b.code;
        EXPECT_EQ(codes, c.codes) << c.debtors << c.creditors;
    }
    const auto all = PartyBalances(session).list({});
    EXPECT_EQ(all[0].name, QStringLiteral("Debtor"));
    EXPECT_EQ(all[0].debit, 500); // the other year's line does not count
    EXPECT_EQ(all[0].side(), QStringLiteral(u"بد"));
    // A code with no name record is still listed, with an empty name.
    EXPECT_EQ(all[1].name, QString());
    // A zero balance has neither a debit nor a credit side, so the side is empty.
    EXPECT_EQ(all[2].side(), QString());
    EXPECT_EQ(all[2].balance(), 0);
}

TEST_F(PartyBalancesTest, APartysLinesAddUpToItsRow)
{
    // The three filters are no dates, a closed range and a range with an open end. For 000001 the
    // closed one takes in the 500 of 1402/01/10 but not the 200 of 1402/03/10; the other two take
    // in both.
    for (const PartyFilter &f : {PartyFilter{}, PartyFilter{QStringLiteral("1402/01/01"), QStringLiteral("1402/02/30"), false, false},
                                 PartyFilter{QStringLiteral("1402/01/01"), QString(), false, false}}) {
        const auto rows = PartyBalances(session).list(f);
        // The list and the detail must apply one filter alike; otherwise a party's lines would not
        // explain its row. Row 0 is 000001 because the rows come in code order.
        const auto lines = PartyBalances(session).lines(QStringLiteral("000001"), f);
        double debit = 0, credit = 0;
        for (const PartyLine &l : lines) {
            debit += l.debit;
            credit += l.credit;
        }
        EXPECT_EQ(debit, rows[0].debit) << f.fromDate.toStdString();
        EXPECT_EQ(credit, rows[0].credit) << f.fromDate.toStdString();
    }
    // Dates typed short read as the same range; an impossible one is refused.
    const auto march = PartyBalances(session).list(PartyFilter{QStringLiteral("1402/3/1"), QStringLiteral("1402/3/31"), false, false});
    // Only the credit of 200 on 1402/03/10 falls in this month. A party with no line in the range
    // gets no row at all, not a row of zeros.
    ASSERT_EQ(march.size(), 1);
    EXPECT_EQ(march[0].credit, 200);
    // Month 13 must raise a refusal, not pass as a range that happens to match nobody.
    EXPECT_THROW(PartyBalances(session).list(PartyFilter{QStringLiteral("1402/13/01"), QStringLiteral("1402/12/01"), false, false}),
                 UserRefusal);
}

} // namespace

#include "accounting/partyreports/FrmAccReport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

TEST_F(PartyBalancesTest, ScreenListsBalancesAndOpensAPartysLines)
{
    FrmAccReport screen(session);
    screen.chkMandeh->setChecked(true);
    // Ticking a box does not refill the grid; the list is read when fillter() is called.
    screen.fillter();
    ASSERT_EQ(screen.GridView->rowCount(), 3);
    EXPECT_EQ(screen.GridView->columnCount(), 7);
    EXPECT_EQ(screen.GridView->item(0, 5)->text(), QStringLiteral("300"));
    EXPECT_EQ(screen.GridView->item(2, 5)->text(), QStringLiteral("0"));
    EXPECT_EQ(screen.GridView->item(2, 3)->text(), QStringLiteral("100"));
    // Takes the row's position in the filled grid, so the list has to be loaded first. Row 0 is
    // 000001, whose two lines of 1402 are expected.
    screen.openDetail(0);
    EXPECT_EQ(screen.lblDescRizAcc->text(), QStringLiteral("Debtor"));
    EXPECT_EQ(screen.GridRizAcc->rowCount(), 2);
    // The screen itself is never shown, so isVisible() would be false for every widget in it.
    // isVisibleTo() asks whether the widget would be visible if the screen were.
    EXPECT_TRUE(screen.FraRizAcc->isVisibleTo(&screen));
    screen.cmdGoBack_Click();
    EXPECT_TRUE(screen.GridView->isVisibleTo(&screen));

    // Nobody in the result: a header and one empty row.
    screen.chkBed->setChecked(true);
    // In this range 000001 has just its credit of 200, which makes it a creditor; with the debtors
    // box ticked nobody is left.
    screen.txtDateAz->setText(QStringLiteral("1402/03/01"));
    screen.txtDateTa->setText(QStringLiteral("1402/03/30"));
    screen.fillter();
    EXPECT_EQ(screen.GridView->rowCount(), 1);
    // The remaining row is blank because no item was set in it, hence the null pointer instead of
    // an empty text.
    EXPECT_EQ(screen.GridView->item(0, 1), nullptr);
}

} // namespace

#include "accounting/partyreports/PartyLayouts.h"
#include "common/report/Engine.h"
#include "common/report/Format.h"
#include "common/report/Output.h"

#include <QPushButton>

namespace {

// The balance box governs the balance and side of the single rows, not the totals: the creditors
// case leaves both row columns empty and still prints a total of 300 with its side. With all
// parties listed, the debit and credit balances of 300 cancel to 0 and the side is blank.
TEST_F(PartyBalancesTest, ListPrintoutPrintsWhatTheListShowedWithBalancesAndTitles)
{
    struct Case {
        bool debtors, creditors, balance;
        QString title;
        QStringList codes, balances, sides;
        QString total, totalSide;
    } cases[] = {
        {false, false, true, QStringLiteral(u"بدهكاران و بستانكاران"), {QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000003")},
         {QStringLiteral("300"), QStringLiteral("300"), QStringLiteral("0")}, {QStringLiteral(u"بد"), QStringLiteral(u"بس"), QString()},
         QStringLiteral("0"), QString()},
        {true, true, false, QStringLiteral(u"بدهكاران و بستانكاران"), {QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000003")},
         {QString(), QString(), QString()}, {QString(), QString(), QString()}, QStringLiteral("0"), QString()},
        {true, false, true, QStringLiteral(u"فقط بدهكاران"), {QStringLiteral("000001")}, {QStringLiteral("300")}, {QStringLiteral(u"بد")},
         QStringLiteral("300"), QStringLiteral(u"بد")},
        {false, true, false, QStringLiteral(u"فقط بستانكاران"), {QStringLiteral("000002")}, {QString()}, {QString()}, QStringLiteral("300"),
         QStringLiteral(u"بس")},
    };
    // The viewer is not handed to the screen, yet it collects what the screen prints, so it must
    // exist before the first click. Its list grows by one document per case.
    report::RecordingViewer viewer;
    for (const Case &c : cases) {
        FrmAccReport screen(session);
        screen.chkBed->setChecked(c.debtors);
        screen.chkBes->setChecked(c.creditors);
        screen.chkMandeh->setChecked(c.balance);
        screen.fillter();
        // Boxes changed after the list was filled do not change the printout.
        screen.chkBed->setChecked(!c.debtors);
        // The boxes and dates now describe a different list from the one loaded. A printout that
        // read them again would show the wrong parties or balances.
        screen.chkMandeh->setChecked(!c.balance);
        screen.txtDateAz->setText(QStringLiteral("1402/03/01"));
        screen.txtDateTa->setText(QStringLiteral("1402/03/30"));
        screen.cmdPrintDar->click();
        ASSERT_FALSE(viewer.shown.isEmpty());
        // The newest document belongs to this case; the first one is looked at again after the
        // loop.
        const report::Document &d = viewer.shown.last();
        tarvelo::fixture::expectReadsOnPaper(d);
        SCOPED_TRACE(c.title.toStdString());
        EXPECT_EQ(d.text(QStringLiteral("lblDesc")), c.title);
        EXPECT_EQ(d.texts(QStringLiteral("Field6")), c.codes);
        EXPECT_EQ(d.texts(QStringLiteral("txtMande")), c.balances);
        EXPECT_EQ(d.texts(QStringLiteral("txtMahiyat")), c.sides);
        EXPECT_EQ(d.text(QStringLiteral("txtSumMandeh")), c.total);
        EXPECT_EQ(d.text(QStringLiteral("txtSumMahiyat")), c.totalSide);
    }
    // A found name prints after one blank; a code without a name prints none.
    const report::Document &all = viewer.shown.first();
    tarvelo::fixture::expectReadsOnPaper(all);
    EXPECT_EQ(all.texts(QStringLiteral("txtDesc")), (QStringList{QStringLiteral(" Debtor"), QString(), QString()}));
    EXPECT_EQ(all.texts(QStringLiteral("Field8")), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    // Debits are 500 + 100 and credits 200 + 300 + 100, both 600.
    EXPECT_EQ(all.text(QStringLiteral("txtSumBed")), QStringLiteral("600"));
    EXPECT_EQ(all.text(QStringLiteral("txtSumBes")), QStringLiteral("600"));
    // Lines alternate white and shaded, starting white: the shading runs under the whole line.
    for (int i = 0; i < 3; ++i) {
        // Looks up the shade of the i-th printed line, counted from 0, so even positions are the
        // white ones.
        const report::Item *shade = all.item(QStringLiteral("Shade"), i);
        ASSERT_TRUE(shade);
        EXPECT_TRUE(shade->opaque);
        EXPECT_EQ(shade->backColor == QColor(Qt::white), i % 2 == 0) << i;
        // The shade has to enclose the amount's rectangle, or the band would stop short of the
        // figure.
        EXPECT_TRUE(shade->rect.contains(all.item(QStringLiteral("Field9"), i)->rect)) << i;
    }
}

TEST_F(PartyBalancesTest, PageSumsCarryOverPagesAndNeverCountALineOfTheNextPage)
{
    // Adds codes 100000 to 100089 with debits 10 to 99, together 4,905. With the 600 from SetUp
    // the last page must arrive at 5,505. Since the debits all differ, a line counted on the wrong
    // page changes the sum.
    for (int i = 0; i < 90; ++i)
        line(QStringLiteral("1%1").arg(i, 5, 10, QLatin1Char('0')), 10 + i, 1, QStringLiteral("1402/04/01"), 100 + i);
    RptAcc printout(session, {}, true);
    const report::Document d = report::run(printout);
    tarvelo::fixture::expectReadsOnPaper(d);
    // On a single page nothing would be carried over and the test would prove nothing.
    ASSERT_GE(d.pages.size(), 2);
    // Declared outside the loop and never reset, because each page's sum covers all pages up to
    // and including it.
    double debitSoFar = 0;
    for (int page = 0; page < d.pages.size(); ++page) {
        for (const report::Item &it : d.pages[page].items)
            if (it.control == QLatin1String("Field9"))
                debitSoFar += it.value.toDouble();
        // Finds this page's own sum. A line that was measured for this page but moved to the next
        // must not be in it, or the figure would exceed the debits printed so far.
        const report::Item *carried = nullptr;
        for (const report::Item &it : d.pages[page].items)
            if (it.control == QLatin1String("Field11"))
                carried = &it;
        ASSERT_NE(carried, nullptr) << page;
        EXPECT_EQ(carried->text, report::formatNumber(debitSoFar, QStringLiteral("#,##0"))) << page;
    }
    // After the last page the running sum must equal the grand total.
    EXPECT_EQ(d.text(QStringLiteral("txtSumBed")), report::formatNumber(debitSoFar, QStringLiteral("#,##0")));
}

TEST_F(PartyBalancesTest, DetailPrintoutRunsTheBalanceOverTheShownPartysLinesOfTheYear)
{
    report::RecordingViewer viewer;
    FrmAccReport screen(session);
    // Loaded without dates, which is the filter the detail and its printout have to keep.
    screen.fillter();
    screen.openDetail(0);
    screen.txtDateAz->setText(QStringLiteral("1402/03/01")); // changed later: not applied
    screen.txtDateTa->setText(QStringLiteral("1402/03/30"));
    screen.cmdRepRiz->click();
    ASSERT_EQ(viewer.shown.size(), 1);
    const report::Document &d = viewer.shown[0];
    tarvelo::fixture::expectReadsOnPaper(d);
    EXPECT_EQ(d.text(QStringLiteral("lblDescRiz")), QStringLiteral("000001 --- Debtor"));
    // The other year's 7,000 is not listed, so the lines add up to the party's row.
    EXPECT_EQ(d.texts(QStringLiteral("Field6")), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // The balance runs from line to line: 500 after the first, then 500 - 200 = 300, which is also
    // the closing balance below.
    EXPECT_EQ(d.texts(QStringLiteral("txtMande")), (QStringList{QStringLiteral("500"), QStringLiteral("300")}));
    EXPECT_EQ(d.texts(QStringLiteral("txtMahiyat")), (QStringList{QStringLiteral(u"بد"), QStringLiteral(u"بد")}));
    EXPECT_EQ(d.text(QStringLiteral("txtSumMandeh")), QStringLiteral("300"));
    EXPECT_EQ(d.text(QStringLiteral("txtSumMahiyat")), QStringLiteral(u"بد"));

    // No lines: the page still prints, with a zero balance and no side.
    RptAccRiz none(session, QStringLiteral("999999"), QString(), {});
    const report::Document empty = report::run(none);
    tarvelo::fixture::expectReadsOnPaper(empty);
    // Having no lines does not cancel the run, so the caller still gets a document with its
    // totals.
    EXPECT_FALSE(empty.cancelled);
    EXPECT_TRUE(empty.texts(QStringLiteral("Field6")).isEmpty());
    EXPECT_EQ(empty.text(QStringLiteral("txtSumMandeh")), QStringLiteral("0"));
    EXPECT_EQ(empty.text(QStringLiteral("txtSumMahiyat")), QString());
}

// A party run up by a thousand lines of the longest amount a voucher line
// takes, numbered as high as a voucher number runs, and one run down as far:
// the list's sums and the party's running balance reach the longest balance
// (999,999,999,999,999 less a rial a line), each whole and apart.
TEST_F(PartyBalancesTest, LongestFiguresStandWholeOnTheListAndAPartysLines)
{
    using figures::Kind;
    // The longest amount one voucher line takes; the rest of the test builds on a thousand of
    // them.
    const double entry = figures::longestValue(Kind::Entry);
    // The restaurant's name, the parties' and each line's description as long as their columns take.
    session.restaurantName = fields::longestWords(255);
    session.workingDate = fields::longestText(fields::Kind::Date);
    const QString description = fixture::longestWords(QStringLiteral("AccSubMaster"), QStringLiteral("DescRadif"));
    for (const char *party : {"000009", "000010"})
        mainDb().insert(QStringLiteral("AccCodeJoze"), {{QStringLiteral("Joze"), QString::fromLatin1(party)},
                                                        {QStringLiteral("DescriptionJoze"), fixture::longestWords(QStringLiteral("AccCodeJoze"),
                                                                                                                  QStringLiteral("DescriptionJoze"), 7)}});
    // The recursive query counts from 1 to 1000 and inserts a line for each number in one
    // statement. The casts give the bound amounts and the voucher number a type, which a bare
    // placeholder in a select list lacks. One party gets debits alone and the other credits alone,
    // so both columns reach full length.
    for (const auto &[party, debit, credit] : {std::tuple{"000009", entry, 0.0}, std::tuple{"000010", 0.0, entry}})
        mainDb().exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                                     "INSERT INTO AccSubMaster (YearWork, Etf, Bedehkar, Bestankar, DateAsnad, R_NumberSanad, DescRadif) "
                                     "SELECT 1402, ?, CAST(? AS DOUBLE PRECISION), CAST(? AS DOUBLE PRECISION), '1402/05/01', "
                                     "CAST(? AS INTEGER), ? FROM n"),
                      {QString::fromLatin1(party), debit, credit, qint64(figures::longestValue(Kind::Long)), description});
    // The expected balance of one party. The list's column totals come out 600 higher, because the
    // lines from SetUp are listed as well.
    const QString sum = formatAmount(1000 * entry);
    RptAcc list(session, {}, true);
    report::Document listed = report::run(list);
    // Five parties cannot bring the row number to its full length, so the finished document is
    // given the longest one before its widths are checked.
    fixture::numberedAtTheLongest(listed, QStringLiteral("Field8"), fields::longestText(fields::Kind::YearRow));
    tarvelo::fixture::expectFiguresWholeOnPaper(listed);
    EXPECT_TRUE(tarvelo::fixture::printsFigure(listed, sum));
    EXPECT_EQ(sum.size(), figures::longestText(Kind::Balance).size() - 1);
    RptAccRiz lines(session, QStringLiteral("000009"), QStringLiteral("Debtor"), {});
    const report::Document d = report::run(lines);
    tarvelo::fixture::expectFiguresWholeOnPaper(d);
    // After the thousandth line the running balance must equal the product exactly. Doubles hold
    // whole numbers of this size without rounding, so adding line by line loses nothing.
    EXPECT_EQ(d.texts(QStringLiteral("txtMande")).last(), sum);
    EXPECT_TRUE(tarvelo::fixture::printsFigure(d, QString::number(qint64(figures::longestValue(Kind::Long)))));
}

} // namespace
