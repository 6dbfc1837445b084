/*
 * Tests the accounting search from its queries through the search form to its printouts. A shared
 * fixture writes a small set of vouchers, and nearly every expected number can be worked out from
 * those lines. The first tests call the search object directly; the form tests then drive the same
 * data through clicks, where a request is only queued and a timer tick does the work, so most of
 * them click, tick and then read the grid. Printing is checked through a viewer that records
 * documents instead of showing them. The last tests feed hand-made rows straight to the report
 * layouts.
 */
#include "accounting/Screens.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/TestGrant.h"
#include "common/db/Transaction.h"
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "accounting/core/tests/VoucherFixture.h"
#include "accounting/search/FrmAccSearch.h"
#include "accounting/search/SearchLayouts.h"
#include "accounting/search/SearchTexts.h"
#include "common/core/Reader.h"
#include "accounting/search/VoucherSearch.h"
#include "accounting/turnover/Turnover.h"
#include "accounting/turnover/TurnoverTexts.h"
#include "common/db/Database.h"
#include "common/report/Document.h"
#include "common/report/Engine.h"
#include "common/report/Output.h"
#include "common/text/Literal.h"
#include "common/testing/Signs.h"
#include "common/ui/Screens.h"
#include "common/testing/TimedKeys.h"
#include "common/testing/Typing.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/ProgramInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QApplication>

namespace tarvelo::accounting::search {
namespace {

using core::VoucherLine;
using core::testing::VoucherFixture;

// Three vouchers of the year (the second posted as final 1, its description
// holding an apostrophe), and one of the next year with the same number and amounts.
class SearchTest : public VoucherFixture {
protected:
    // The data every search test counts on. For account 101 the chosen year holds debits 100, 50
    // and 300 and credits 30 and 40, so 450 against 70, a debit balance of 380. Changing an amount
    // here changes expected values in most tests below.
    void SetUp() override
    {
        VoucherFixture::SetUp();
        // The Security database has to be open before the years are registered in it further down.
        open({db::Role::Security});
        registerScreens();
        // Both years are registered because the refresh test moves the form to the second one and
        // expects it to be accepted.
        for (int y : {kYear, kYear + 1})
            fixture::registerYearIn(database(db::Role::Security), y);
        // Gives subsidiary account 0001 of 101 its own name, so that the drill-down caption can be
        // told apart from the one of the general account.
        mainDb().exec(lit(u"UPDATE AccCodeMoeen SET DescriptionMoeen = ? WHERE YearWork = ? AND R_Col = '101' AND Moeen = '0001'"),
                      {lit(u"صندوق"), kYear});
        mainDb().insert(lit(u"AccCodeMarkaz"), {{lit(u"Markaz"), lit(u"000001")}, {lit(u"DescriptionMarkaz"), lit(u"آشپزخانه")}});
        // The one line of the chosen year saved here with a reference and a named centre. The
        // searches by reference and by centre therefore find voucher 1 and nothing else.
        VoucherLine paid = line("101", 100, 0, lit(u"F-12"), lit(u"000001"));
        paid.descRadif = lit(u"پرداخت نقدي");
        VoucherLine more = line("101", 50, 0);
        more.descRadif = lit(u"كرايه");
        saved({paid, more, line("101", 0, 30), line("201", 0, 120)}, "1403/02/01", lit(u"خريد كالا"));
        saved({line("101", 300, 0), line("201", 0, 300)}, "1403/02/05", lit(u"فروش 'ويژه'"));
        // Voucher 2 becomes final number 1, the same number as temporary voucher 1. A search that
        // mixes up the two numberings gives a wrong row at once.
        post(2, 1);
        saved({line("101", 0, 40), line("301", 40, 0)}, "1403/03/01", lit(u"برگشت"));
        // Another year: the same voucher number, the same amounts.
        mainDb().insert(lit(u"AccMaster"), {{lit(u"YearWork"), kYear + 1}, {lit(u"NumberSanad"), 1}, {lit(u"DateSanad"), lit(u"1404/01/05")},
                                         {lit(u"DescriptionSanad"), lit(u"خريد كالا")}});
        // A single unposted line on the debit side, written directly to the table. It copies the
        // amount, centre and description of voucher 1's first line, so a query that forgets the
        // year returns one row too many.
        mainDb().insert(lit(u"AccSubMaster"), {{lit(u"YearWork"), kYear + 1}, {lit(u"R_NumberSanad"), 1}, {lit(u"CodeColSanad"), lit(u"101")},
                                            {lit(u"CodeMoeenSanad"), lit(u"0001")}, {lit(u"CodeTafsiliSanad"), lit(u"000000")},
                                            {lit(u"CodeMarkazSanad"), lit(u"000001")}, {lit(u"DescRadif"), lit(u"پرداخت نقدي")},
                                            {lit(u"Bedehkar"), 100.0}, {lit(u"Bestankar"), 0.0}, {lit(u"FlagGhatee"), 0}});
    }

    // Stores a voucher under the next free number of the chosen year. The order of the calls in
    // the setup therefore fixes the numbers 1, 2 and 3 that the tests use.
    void saved(QVector<VoucherLine> lines, const char *date, const QString &description)
    {
        // COALESCE turns the NULL of a year without vouchers into 0, so the first one gets number
        // 1. The year condition keeps the next year's voucher out of the count.
        const int number = mainDb().scalar(lit(u"SELECT COALESCE(MAX(NumberSanad), 0) + 1 FROM AccMaster WHERE YearWork = ?"), {kYear}).toInt();
        core::Voucher v = voucher(std::move(lines), QString::fromUtf8(date), number);
        v.header.description = description;
        // The header and its lines are written in one transaction under the test's grant, through
        // the same store the fixture offers, not by plain inserts.
        db::inTransaction(mainDb(), fixture::testGrant(), [&] { store().insertVoucher(v, writer); });
    }

    // Runs one search on the main database. The year defaults to the chosen one; only the test
    // that looks into the next year passes another.
    SearchResult find(SearchKind kind, VoucherKind vouchers, const QString &text, int year = kYear) const
    {
        return VoucherSearch(mainDb()).search({year, kind, vouchers, text});
    }
};

// Turns rows into short texts such as "3" or "2F", so a whole result, order included, is compared
// in one step. The number is whatever the search put in the row: an amount search gives posted
// voucher 2 as "2F", a description search gives it as "1F".
QStringList foundNumbers(const QVector<FoundRow> &rows)
{
    QStringList out;
    for (const FoundRow &r : rows)
        out << QString::number(r.number) + (r.final ? lit(u"F") : QString());
    return out;
}

TEST_F(SearchTest, EachSearchKindReadsTheChosenVoucherKindOfTheYearOnly)
{
    // One search and its outcome: either rows or a refusal text. An empty text lists everything
    // for the description kinds, lists the lines with a centre for the centre kind, and is refused
    // for an amount. The "%" case expects nothing, so the sign is matched as a plain character and
    // not as a wildcard.
    struct Case {
        SearchKind kind;
        VoucherKind vouchers;
        const char *text;
        QStringList found; // "F" marks a final row
        QString refusal;
    } cases[] = {
        {SearchKind::LineDescription, VoucherKind::Both, "", {"3", "3", "1", "1", "2F", "2F", "1", "1"}, {}},
        {SearchKind::LineDescription, VoucherKind::Both, "نقدي", {"1"}, {}},
        {SearchKind::Reference, VoucherKind::Both, "12", {"1"}, {}},
        {SearchKind::Amount, VoucherKind::Temporary, "100", {"1"}, {}},
        {SearchKind::Amount, VoucherKind::Final, "100", {}, texts::kNothingFound},
        {SearchKind::Amount, VoucherKind::Final, "300", {"2F", "2F"}, {}},
        {SearchKind::Amount, VoucherKind::Both, "", {}, texts::kAmountMissing},
        {SearchKind::Amount, VoucherKind::Both, "0", {}, texts::kAmountMissing},
        // Not read as 100.
        {SearchKind::Amount, VoucherKind::Both, "100abc", {}, tarvelo::reader::texts::notANumber(QStringLiteral(u"مبلغ"))},
        {SearchKind::Amount, VoucherKind::Both, "۱۰۰", {"1"}, {}},
        {SearchKind::Centre, VoucherKind::Both, "", {"1"}, {}},
        {SearchKind::Centre, VoucherKind::Both, "000002", {}, texts::kNothingFound},
        {SearchKind::Description, VoucherKind::Both, "", {"3", "1", "1F"}, {}},
        {SearchKind::Description, VoucherKind::Final, "'", {"1F"}, {}},
        {SearchKind::Description, VoucherKind::Temporary, "'", {}, texts::kNothingFound},
        {SearchKind::Description, VoucherKind::Temporary, "%", {}, texts::kNothingFound},
    };
    for (const Case &c : cases) {
        const SearchResult r = find(c.kind, c.vouchers, QString::fromUtf8(c.text));
        SCOPED_TRACE(std::string(c.text) + " kind " + std::to_string(int(c.kind)) + "/" + std::to_string(int(c.vouchers)));
        EXPECT_EQ(r.refusal, c.refusal);
        // For the full list of lines only the count is compared, 4 + 2 + 2 = 8, so the order of
        // lines within the list is not fixed by this test. The other cases compare the order too.
        if (c.kind == SearchKind::LineDescription && c.found.size() > 1)
            EXPECT_EQ(r.rows.size(), c.found.size()) << "every line of the year, none of the next";
        else
            EXPECT_EQ(foundNumbers(r.rows), c.found);
    }
    // The final voucher found by its description carries its final number.
    const SearchResult finals = find(SearchKind::Description, VoucherKind::Final, {});
    // Stops the test here if the count is wrong, since the next checks index the first row.
    ASSERT_EQ(finals.rows.size(), 1);
    EXPECT_EQ(finals.rows[0].description, lit(u"فروش 'ويژه'"));
    EXPECT_EQ(finals.rows[0].finalNumber, 1);
    // The same amount exists in both years. Asked for the next year, the search must return that
    // year's unposted line only, hence "1" without an F.
    EXPECT_EQ(foundNumbers(find(SearchKind::Amount, VoucherKind::Both, lit(u"100"), kYear + 1).rows), QStringList{lit(u"1")});
}

TEST_F(SearchTest, DrillDownGroupsTheAccountsLinesPerVoucherWithTheirTrueKind)
{
    const VoucherSearch search(mainDb());
    // Each expected row is written as number, kind, debit and credit. Voucher 1 has three lines on
    // account 101 (100 and 50 debit, 30 credit), which must come back as the single row "1 T 150
    // 30". The final voucher is expected ahead of the temporary ones.
    struct Case {
        const char *moeen;
        VoucherKind kind;
        QStringList rows; // number, kind, debit, credit
    } cases[] = {
        {"", VoucherKind::Both, {"2 F 300 0", "1 T 150 30", "3 T 0 40"}},
        {"", VoucherKind::Temporary, {"1 T 150 30", "3 T 0 40"}},
        {"", VoucherKind::Final, {"2 F 300 0"}},
        // The kind applies below the general level too.
        {"0001", VoucherKind::Final, {"2 F 300 0"}},
        {"0001", VoucherKind::Both, {"2 F 300 0", "1 T 150 30", "3 T 0 40"}},
    };
    for (const Case &c : cases) {
        const DrillResult d = search.drill({kYear, c.kind, lit(u"101"), QString::fromUtf8(c.moeen), {}});
        QStringList rows;
        for (const DrillRow &r : d.rows)
            rows << QString::number(r.number) + (r.final ? lit(u" F ") : lit(u" T ")) + QString::number(r.debit) + lit(u" ") + QString::number(r.credit);
        EXPECT_EQ(rows, c.rows) << c.moeen << int(c.kind);
    }
    const DrillResult general = search.drill({kYear, VoucherKind::Both, lit(u"101"), {}, {}});
    EXPECT_EQ(general.caption, lit(u"101: حساب 101"));
    EXPECT_EQ(general.rows[0].description, lit(u"فروش 'ويژه'")) << "the final voucher's own description";
    // The balance is credit minus debit: 30 - 150 = -120 for voucher 1. A negative balance
    // therefore means the debit side.
    EXPECT_EQ(general.rows[1].balance(), -120);
    // The sign picks the label and the amount prints without it, followed by a space after the
    // label. Zero gets no label at all.
    EXPECT_EQ(sidedAmount(general.rows[1].balance(), texts::kCreditSide, texts::kDebitSide), lit(u"120 بد "));
    EXPECT_EQ(sidedAmount(0, texts::kCreditSide, texts::kDebitSide), lit(u"0"));
    EXPECT_EQ(search.drill({kYear, VoucherKind::Both, lit(u"101"), lit(u"0001"), {}}).caption, lit(u"0001-101: حساب 101 -- صندوق"));

    // The drilled vouchers add up to the account's turnover row.
    turnover::TurnoverRequest t;
    // Only the year is set, leaving the other criteria at their defaults. For account 101 both
    // ways must reach 450 debit and 70 credit, so the drill-down and the turnover cannot drift
    // apart unnoticed.
    t.year = kYear;
    for (const turnover::TurnoverRow &row : turnover::Turnover(mainDb()).run(t).rows) {
        double debit = 0, credit = 0;
        for (const DrillRow &r : search.drill({kYear, VoucherKind::Both, row.col, {}, {}}).rows)
            debit += r.debit, credit += r.credit;
        EXPECT_EQ(debit, row.debit) << row.col.toStdString();
        EXPECT_EQ(credit, row.credit) << row.col.toStdString();
    }
}

// Adds the form, with the two ways out of it captured: the editor it would open and the reports it
// would preview.
class SearchFormTest : public SearchTest {
protected:
    // The form is built after the data and the years exist. Its editor hook is replaced by one
    // that only notes the parameters, so the tests can check what would have been opened without
    // an editor appearing.
    void SetUp() override
    {
        SearchTest::SetUp();
        form = std::make_unique<FrmAccSearch>(session);
        form->openEditor = [this](const QVariantMap &mode) { opened << mode; };
    }
    // Runs the queued work at once by calling the timer's handler directly, so no test has to wait
    // for real time to pass.
    void tick() { form->Timer1_Timer(); }

    std::unique_ptr<FrmAccSearch> form;
    QVector<QVariantMap> opened;
    // The form is never handed this object, yet the tests read its previews here. As a member it
    // exists before the form is built and for the whole test.
    report::RecordingViewer viewer;
};

TEST_F(SearchFormTest, TurnoverDrillDownOpenAndBack)
{
    EXPECT_EQ(form->cmbYear->currentText(), lit(u"1403"));
    EXPECT_FALSE(form->cmdPrintCode->isEnabled());
    // The click only starts the timer and shows the frame; the grid is filled in the tick, which
    // also stops the timer and hides the frame again.
    form->cmdSearch_Click();
    EXPECT_TRUE(form->Timer1->isActive()) << "the work waits for the tick";
    EXPECT_FALSE(form->SSFrame3->isHidden());
    tick();
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_TRUE(form->SSFrame3->isHidden());
    // One row per general account with movements: 101, 201 and 301. Row 0 shows 450 - 70 = 380 on
    // the debit side.
    ASSERT_EQ(form->GridView->rowCount(), 3);
    EXPECT_EQ(form->GridView->item(0, 3)->text(), lit(u"101"));
    EXPECT_EQ(form->GridView->item(0, 9)->text(), lit(u"380 بد "));
    EXPECT_TRUE(form->cmdPrintCode->isEnabled());

    form->cmdPrintCode_Click();
    ASSERT_EQ(viewer.shown.size(), 1);
    EXPECT_EQ(viewer.shown[0].texts(lit(u"Field3")), (QStringList{lit(u"101"), lit(u"201"), lit(u"301")}));
    // Paper shows the bare side label in a field of its own, without the trailing space of the
    // grid text. Account 201 has credits only and so is the one on the credit side.
    EXPECT_EQ(viewer.shown[0].texts(lit(u"lblTashkhis")), (QStringList{lit(u"بد"), lit(u"بس"), lit(u"بد")}));

    // The double click acts on the current row, here account 101, and queues a drill-down. The
    // criteria are locked already at the click, before the tick has loaded anything.
    form->GridView->setCurrentCell(0, 6);
    form->GridView_DblClick();
    EXPECT_FALSE(form->optToCol->isEnabled()) << "the criteria are locked";
    tick();
    EXPECT_TRUE(form->GridView->isHidden());
    // The rows follow the drill-down's order: final voucher 2 first, then temporary 1 and 3.
    ASSERT_EQ(form->GridSanad->rowCount(), 3);
    EXPECT_EQ(form->GridSanad->item(0, 6)->text(), texts::kFinal);
    EXPECT_EQ(form->GridSanad->item(1, 5)->text(), lit(u"120 بد "));
    EXPECT_EQ(form->lblDescCode->text(), lit(u"101: حساب 101"));

    // Row 1 is temporary voucher 1. This button opens the voucher straight away, without a tick,
    // and request code 11 goes with a temporary voucher; a later test expects 12 for a final one.
    form->GridSanad->setCurrentCell(1, 2);
    form->cmdSabtCode_Click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].value(lit(u"CurrentSanadNumber")).toInt(), 1);
    EXPECT_EQ(opened[0].value(lit(u"RequestCode")).toInt(), 11);
    EXPECT_EQ(opened[0].value(lit(u"IsViewMode")).toInt(), -1);

    // The same button as before now prints the vouchers of the account, because the drill-down
    // grid is the one on view.
    form->cmdPrintCode_Click();
    ASSERT_EQ(viewer.shown.size(), 2);
    EXPECT_EQ(viewer.shown[1].texts(lit(u"Field1")), (QStringList{lit(u"2"), lit(u"1"), lit(u"3")}));
    // The total balance over the three vouchers is 450 - 70 = 380 again, equal to the turnover row
    // the drill-down started from.
    EXPECT_EQ(viewer.shown[1].texts(lit(u"txtSumTotalMandeh")), QStringList{lit(u"380")});
    EXPECT_EQ(viewer.shown[1].texts(lit(u"txtTashkishF")), QStringList{lit(u"بد")});
    EXPECT_EQ(viewer.shown[1].texts(lit(u"lblDescCode")).value(0), lit(u"101: حساب 101"));

    // Going back shows the turnover grid again and unlocks the criteria that the double click had
    // locked.
    form->cmdCancelCode_Click();
    EXPECT_FALSE(form->GridView->isHidden());
    EXPECT_TRUE(form->GridSanad->isHidden());
    EXPECT_TRUE(form->optToCol->isEnabled());
}

// Searched by a cost-centre range, one account's turnover comes in a row per
// centre: the grid shows the centre beside each, and every column, the
// amounts at the far side included, without a scroll bar, in the form as
// it opened (its width kept).
TEST_F(SearchFormTest, TheTurnoverGridShowsEachCentresRowAndItsAmountsInView)
{
    // A second centre with its own voucher gives account 101 lines under two centres, which is the
    // least needed to see one account split into two rows.
    mainDb().insert(lit(u"AccCodeMarkaz"), {{lit(u"Markaz"), lit(u"000002")}, {lit(u"DescriptionMarkaz"), lit(u"سالن")}});
    saved({line("101", 70, 0, {}, lit(u"000002")), line("201", 0, 70, {}, lit(u"000002"))}, "1403/03/05", lit(u"هزينه سالن"));
    // The form is sized and shown, and pending events are handled, before its width is read.
    // Widths measured earlier would not be those the user sees.
    ui::fitToDesktop(form.get());
    form->show();
    QApplication::processEvents();
    // Inside this test the name stands for the form's width and hides the fixture's list of opened
    // vouchers.
    const int opened = form->width();
    // Checks that the grid's columns together fit into its visible width. Comparing the form's
    // width with the one at opening rules out a grid that fits only because the form was made
    // wider.
    auto allInView = [&](QTableWidget *grid) {
        QApplication::processEvents();
        SCOPED_TRACE(grid->objectName().toStdString());
        EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
        EXPECT_EQ(form->width(), opened);
    };
    form->cmdSearch_Click();
    tick();
    // Three rows here are the accounts 101, 201 and 301. The search with centres below also gives
    // three, but for another reason, so the row texts are compared there as well.
    ASSERT_EQ(form->GridView->rowCount(), 3);
    EXPECT_TRUE(form->GridView->isColumnHidden(4)) << "no centre range: one row per account";
    for (int c : {7, 8, 9})
        EXPECT_FALSE(form->GridView->isColumnHidden(c));
    allInView(form->GridView);

    // Both ends of the range are set. Lines without one of these centres drop out: account 301
    // disappears, and 101 keeps only 100 under the first centre and 70 under the second.
    form->cmbMarkazAz->setEditText(lit(u"000001"));
    form->cmbMarkazTa->setEditText(lit(u"000002"));
    form->cmdSearch_Click();
    tick();
    ASSERT_EQ(form->GridView->rowCount(), 3);
    EXPECT_FALSE(form->GridView->isColumnHidden(4));
    EXPECT_EQ(form->GridView->horizontalHeaderItem(4)->text(), lit(u"مركز"));
    QStringList rows;
    for (int r = 0; r < form->GridView->rowCount(); ++r)
        rows << form->GridView->item(r, 3)->text() + lit(u" ") + form->GridView->item(r, 4)->text() + lit(u" ") + form->GridView->item(r, 9)->text();
    EXPECT_EQ(rows, (QStringList{lit(u"101 000001 100 بد "), lit(u"101 000002 70 بد "), lit(u"201 000002 70 بس ")}));
    allInView(form->GridView);
    // At the subsidiary level an account's heading names no centre of its own.
    form->optToMoeen->click();
    form->cmdSearch_Click();
    tick();
    // Five rows: the heading of 101 with its two centre rows, then the heading of 201 with its
    // one. Row 0 is a heading and so has an empty centre cell.
    ASSERT_EQ(form->GridView->rowCount(), 5);
    EXPECT_EQ(form->GridView->item(0, 3)->text(), lit(u"101"));
    EXPECT_TRUE(form->GridView->item(0, 4)->text().isEmpty());
    EXPECT_EQ(form->GridView->item(1, 4)->text(), lit(u"000001"));
    EXPECT_EQ(form->GridView->item(2, 4)->text(), lit(u"000002"));
    form->optToCol->click();
    form->cmdSearch_Click();
    tick();

    // The other grid is measured too, after a drill-down from the first row.
    form->GridView->setCurrentCell(0, 6);
    form->GridView_DblClick();
    tick();
    allInView(form->GridSanad);
    form->cmdCancelCode_Click();
    form->SSTab1->setCurrentIndex(1);
    // These searches fill the same grid with columns of their own, so the fit has to be checked
    // again after each one.
    for (QRadioButton *kind : {form->optDescSanad, form->optItemSanad, form->optAtf}) {
        kind->click();
        form->txtSearchSanad->clear();
        form->cmdSearchSanad_Click();
        tick();
        allInView(form->GridView);
    }
}

TEST_F(SearchFormTest, TwoRequestsBeforeTheTickRunTheLaterOnce)
{
    // Two clicks without a tick between them: the second request replaces the first one instead of
    // queueing behind it.
    form->cmdSearch_Click();
    form->SSTab1->setCurrentIndex(1);
    form->optDescSanad->click();
    form->cmdSearchSanad_Click();
    tick();
    ASSERT_EQ(form->GridView->rowCount(), 3) << "the voucher search ran, not the turnover";
    // The turnover would have given three rows as well, so the heading of a voucher column is what
    // proves which search ran.
    EXPECT_EQ(form->GridView->horizontalHeaderItem(1)->text(), lit(u"شمارهسند"));
    EXPECT_TRUE(form->cmdPrint->isEnabled());
    // A second tick finds nothing left to do and must raise no message.
    tick();
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(SearchFormTest, FoundVouchersOpenByTheirOwnKindAndPrintWhatTheGridShows)
{
    form->SSTab1->setCurrentIndex(1);
    form->optDescSanad->click();
    form->cmdSearchSanad_Click();
    tick();
    ASSERT_EQ(form->GridView->rowCount(), 3);
    // In description order; the final voucher under its final number.
    EXPECT_EQ(form->GridView->item(2, 1)->text(), lit(u"1"));
    EXPECT_EQ(form->GridView->item(2, 4)->text(), texts::kFinal);
    EXPECT_EQ(form->GridView->item(0, 4)->text(), texts::kTemporary);
    // The final voucher shows number 1, and so does a temporary one. Only the row's kind can tell
    // the form which of the two to open, and the request code 12 carries that choice to the
    // editor.
    form->GridView->setCurrentCell(2, 2);
    form->GridView_DblClick();
    tick();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].value(lit(u"RequestCode")).toInt(), 12) << "a final voucher found by its final number opens as final";
    EXPECT_EQ(opened[0].value(lit(u"CurrentSanadNumber")).toInt(), 1);
    EXPECT_FALSE(form->GridView->isHidden());

    // A later edit of the box does not change what prints.
    form->txtSearchSanad->setText(lit(u"برگشت"));
    // The printout still has all three vouchers, although the box now holds a word that matches
    // only one of them.
    form->cmdPrint_Click();
    ASSERT_EQ(viewer.shown.size(), 1);
    EXPECT_EQ(viewer.shown[0].texts(lit(u"Field1")).size(), 3);
    EXPECT_EQ(viewer.shown[0].texts(lit(u"txtSalMali")), QStringList{lit(u"1403")});

    // Lines print with their final voucher's number when posted.
    form->optBedBes->click();
    form->txtSearchSanad->setText(lit(u"300"));
    form->cmdSearchSanad_Click();
    tick();
    // Searching for 300 finds both lines of voucher 2, one debit and one credit. Each is printed
    // as final, and the debit total is 300, not 600.
    form->cmdPrint_Click();
    ASSERT_EQ(viewer.shown.size(), 2);
    EXPECT_EQ(viewer.shown[1].texts(lit(u"txtNoe")), (QStringList{texts::kFinal, texts::kFinal}));
    EXPECT_EQ(viewer.shown[1].texts(lit(u"txtSumTotalBedehkar")), QStringList{lit(u"300")});
}

// The found-vouchers printout of the description search, for each voucher
// kind: its description line names the kind, each voucher prints its number
// (a final one its final number) and kind, and the texts read on paper.
TEST_F(SearchFormTest, TheFoundVouchersPrintoutNamesTheKindAndPrintsEachVoucher)
{
    form->SSTab1->setCurrentIndex(1);
    form->optDescSanad->click();
    form->txtDateRep->setText(lit(u"1403/04/01"));
    // The numbers are listed in the order of the descriptions. For both kinds together that is
    // temporary 3, temporary 1 and then the final voucher, so the number 1 appears twice for two
    // different vouchers.
    struct Case {
        QRadioButton *kind;
        QString phrase;
        QStringList numbers, kinds;
    } cases[] = {
        {form->optBoth, texts::kKindBoth, {lit(u"3"), lit(u"1"), lit(u"1")}, {texts::kTemporary, texts::kTemporary, texts::kFinal}},
        {form->optMovaghat, texts::kKindTemporary, {lit(u"3"), lit(u"1")}, {texts::kTemporary, texts::kTemporary}},
        {form->optGhatee, texts::kKindFinal, {lit(u"1")}, {texts::kFinal}},
    };
    for (const Case &c : cases) {
        c.kind->click();
        form->txtSearchSanad->clear();
        form->cmdSearchSanad_Click();
        tick();
        form->cmdPrint_Click();
        ASSERT_FALSE(viewer.shown.isEmpty());
        // Refers to the entry in the viewer's list, so nothing may be previewed while it is in
        // use.
        const report::Document &d = viewer.shown.last();
        tarvelo::fixture::expectReadsOnPaper(d);
        EXPECT_EQ(d.texts(lit(u"lblDesc")), QStringList{c.phrase + texts::kRepByDescription}) << c.phrase.toStdString();
        EXPECT_EQ(d.texts(lit(u"Field1")), c.numbers) << c.phrase.toStdString();
        EXPECT_EQ(d.texts(lit(u"txtNoe")), c.kinds) << c.phrase.toStdString();
        EXPECT_EQ(d.texts(lit(u"txtDateRep")), QStringList{lit(u"1403/04/01")});
        EXPECT_EQ(d.texts(lit(u"txtSalMali")), QStringList{lit(u"1403")});
    }
}

// The amount the lines are searched for is an amount box of the books: a
// reader's code (keys 5 ms apart, then Enter) leaves the box as it was and
// searches nothing, a key no amount is written with is refused with the
// sign naming the box, and what is typed key by key (Persian digits too) is
// what the search reads; one above the largest amount is refused saying so.
// A centre's code is a code box, a description words.
TEST_F(SearchFormTest, TheAmountLookedForIsAnAmountBoxReadAsTheSearchReadsIt)
{
    ui::ProgramInput input;
    fixture::TimedKeys keys;
    fixture::Signs signs;
    form->SSTab1->setCurrentIndex(1);
    form->optBedBes->click();
    QLineEdit *box = form->txtSearchSanad;
    EXPECT_EQ(ui::declaredKind(box), ui::BoxKind::Figure);
    box->setFocus();
    // The first digit comes after a long pause and the rest at reader speed. The box must end up
    // empty, so this leading 6 has to be taken back as part of the code as well.
    keys.type(box, lit(u"6"), 1000);
    keys.type(box, lit(u"260100012345"), fixture::TimedKeys::kReader);
    keys.enter(box, fixture::TimedKeys::kReader);
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(signs.last, ui::texts::readerBurst(lit(u"مبلغ")));
    EXPECT_FALSE(form->Timer1->isActive());
    // The digit stays and only the letter is dropped, with the sign naming both the box and the
    // key.
    QTest::keyClicks(box, lit(u"3x"));
    EXPECT_EQ(box->text(), lit(u"3"));
    EXPECT_EQ(signs.last, ui::texts::refusedKey(lit(u"مبلغ"), lit(u"x")));
    box->clear();
    // Persian digits for 300. Enter at a person's pace starts the search, unlike the Enter that
    // ended the reader's code, and the two lines of voucher 2 are found.
    fixture::typeKeys(box, lit(u"۳۰۰"));
    keys.enter(box, fixture::TimedKeys::kPerson);
    EXPECT_TRUE(form->Timer1->isActive());
    tick();
    EXPECT_EQ(form->GridView->rowCount(), 2);
    box->clear();
    // Thirteen nines can be typed without being stopped; the limit is applied when the search is
    // asked for, and the message names the largest amount allowed.
    QTest::keyClicks(box, lit(u"9999999999999"));
    form->cmdSearchSanad_Click();
    tick();
    EXPECT_TRUE(messages.contains(reader::texts::above(lit(u"مبلغ"), figures::largest(figures::Kind::Entry))))
        << messages.lastText().toStdString();
    // One box serves several kinds of search, so each choice declares anew what the box holds. A
    // kind left over from the previous choice would refuse or accept the wrong keys.
    form->optMarkaz->click();
    EXPECT_EQ(ui::declaredKind(box), ui::BoxKind::Code);
    form->optItemSanad->click();
    EXPECT_EQ(ui::declaredKind(box), ui::BoxKind::Words);
}

TEST_F(SearchFormTest, RefusalsBeforeAndAfterTheTick)
{
    // An amount search without an amount asks for one and searches nothing.
    form->SSTab1->setCurrentIndex(1);
    form->optBedBes->click();
    form->cmdSearchSanad_Click();
    EXPECT_TRUE(messages.contains(texts::kAmountMissing));
    EXPECT_FALSE(form->Timer1->isActive());

    // Centres and floating codes are never filtered together.
    form->SSTab1->setCurrentIndex(0);
    form->cmbMarkazAz->setEditText(lit(u"000001"));
    // Only the lower centre box is filled, and that alone is enough to refuse a search by floating
    // code before the timer starts.
    form->cmdSearchSh_Click();
    EXPECT_TRUE(messages.contains(turnover::texts::kCentreAndFloating));
    EXPECT_FALSE(form->Timer1->isActive());

    // Nothing in the range: the message, no grid, no print.
    form->cmbMarkazAz->setEditText(lit(u"000009"));
    // A centre above every one used in the vouchers. This request is valid and does reach the
    // tick, so the empty result is found out only there.
    form->cmdSearch_Click();
    tick();
    EXPECT_TRUE(form->GridView->isHidden());
    EXPECT_FALSE(form->cmdPrintCode->isEnabled());
}

TEST_F(SearchFormTest, CentreAndFloatingBoxesFillZerosFindTheNameAndHoldABadCode)
{
    mainDb().insert(lit(u"AccCodeJoze"), {{lit(u"Joze"), lit(u"000007")}, {lit(u"DescriptionJoze"), lit(u"علي")}});
    // The boxes must be on screen to take the focus and the typed keys.
    form->show();
    // Short codes are filled up with zeros to six digits, so "1" becomes "000001". Seven digits
    // are left as typed and reported as too long, while "9" is filled up first and then reported
    // because no such centre exists.
    struct Case {
        const char *box;
        const char *typed;
        const char *text;     // the box's text afterwards
        const char16_t *shown; // a message shown, or nullptr
        const char16_t *name;  // the label's name when found
    } cases[] = {{"cmbMarkazAz", "1", "000001", nullptr, u"آشپزخانه"},
                 {"cmbMarkazAz", "1a", "000001", nullptr, u"آشپزخانه"}, // a letter is refused with a sign
                 {"cmbMarkazTa", "1234567", "1234567", u" كد مركز هزينه نميتواند بيش از شش رقم داشته باشد", nullptr},
                 {"cmbMarkazTa", "9", "000009", u" مركز هزينه انتخاب شده وجود ندارد", nullptr},
                 {"cmbShAz", "7", "000007", nullptr, u"علي"},
                 {"cmbShTa", "8", "000008", u" شناور انتخاب شده وجود ندارد", nullptr}};
    for (const Case &c : cases) {
        auto *box = form->findChild<QComboBox *>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr) << c.box;
        // Brings up the tab page the box lies on, since a box on a hidden page cannot take the
        // focus.
        form->SSTab2->setCurrentWidget(box->parentWidget());
        box->setFocus();
        box->lineEdit()->clear();
        // Cleared after the focus has moved, so a message raised on leaving the previous box is
        // not counted for this one.
        messages.clear();
        QTest::keyClicks(box->lineEdit(), QString::fromLatin1(c.typed));
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(box->currentText(), QString::fromLatin1(c.text)) << c.box << " " << c.typed;
        // The label's name is the box's with "cmb" replaced by "lbl": cmbShAz goes with lblShAz.
        auto *label = form->findChild<QLabel *>(lit(u"lbl") + QString::fromLatin1(c.box).mid(3));
        if (c.shown) {
            EXPECT_EQ(messages.lastText(), QString::fromUtf16(c.shown)) << c.box << " " << c.typed;
            // On a display where no widget has the focus at all, the check passes, as there is
            // nothing to compare.
            EXPECT_TRUE(box->hasFocus() || !QApplication::focusWidget()) << "a bad code keeps the focus";
        } else {
            EXPECT_EQ(messages.count(), 0) << c.box << " " << messages.lastText().toStdString();
            EXPECT_EQ(label->text(), QString::fromUtf16(c.name)) << c.box;
        }
    }
}

TEST_F(SearchFormTest, TheRefreshReadsTheChosenYearAndOpensNothingOfIt)
{
    // This year was never registered in the setup. The form must keep the year it had and not take
    // over the text of the box.
    form->cmbYear->setEditText(lit(u"1399"));
    form->cmdRefresh_Click();
    EXPECT_EQ(form->year(), kYear) << "an unregistered year is refused";
    form->cmbYear->setEditText(lit(u"1404"));
    form->cmdRefresh_Click();
    EXPECT_EQ(form->year(), kYear + 1);
    form->SSTab1->setCurrentIndex(1);
    form->cmdSearchSanad_Click();
    tick();
    ASSERT_EQ(form->GridView->rowCount(), 1) << "the next year's one line";
    // The refusal to open comes in the tick that follows the double click, as a message, and the
    // editor hook is never called.
    form->GridView->setCurrentCell(0, 2);
    form->GridView_DblClick();
    tick();
    EXPECT_TRUE(opened.isEmpty()) << "the editor works in the login year only";
    EXPECT_TRUE(messages.contains(texts::kOtherYear));
}

TEST(SearchLayoutTest, TheTurnoverPrintoutGroupsByCentreWithBalancesPerGroup)
{
    // The rows are given with centre 000002 first, while the groups are expected in the order of
    // the codes, so the sorting is part of what is tested.
    TurnoverPrint p;
    p.grouped = true;
    p.grandTotal = true;
    p.groupNames = {{lit(u"000001"), lit(u"آشپزخانه")}, {lit(u"000002"), lit(u"سالن")}};
    p.rows = {{lit(u"101"), {}, {}, lit(u"000002"), {}, lit(u"صندوق"), false, 50, 80},
              {lit(u"101"), {}, {}, lit(u"000001"), {}, lit(u"صندوق"), false, 100, 0},
              {lit(u"201"), {}, {}, lit(u"000001"), {}, lit(u"سرمايه"), false, 0, 40}};
    RptSearch layout(p);
    const report::Document d = report::run(layout);
    tarvelo::fixture::expectReadsOnPaper(d);
    EXPECT_EQ(d.texts(lit(u"lblDescMarkaz")), (QStringList{lit(u"آشپزخانه"), lit(u"سالن")}));
    // Centre 000001 has 100 debit and 40 credit, so 60 debit; centre 000002 has 50 and 80, so 30
    // credit. Over both it is 150 - 120 = 30 debit.
    EXPECT_EQ(d.texts(lit(u"txtMandehGroup")), (QStringList{lit(u"60"), lit(u"30")}));
    EXPECT_EQ(d.texts(lit(u"lblTashkhisGroup")), (QStringList{lit(u"بد"), lit(u"بس")}));
    EXPECT_EQ(d.texts(lit(u"txtMandehTotal")), QStringList{lit(u"30")});
    EXPECT_EQ(d.texts(lit(u"lblTashkhisSum")), QStringList{lit(u"بد")});
    EXPECT_TRUE(d.texts(lit(u"lblCodeMarkazAz")).isEmpty()) << "the range lines hide when grouped";

    // Without rows the preview reports false and shows no document. The viewer is set up before
    // the call so that a wrongly shown one would be noticed.
    TurnoverPrint empty;
    RptSearch none(empty);
    report::RecordingViewer viewer;
    EXPECT_FALSE(report::preview(none));
    EXPECT_TRUE(viewer.shown.isEmpty());
}

// Every printout of the search form at its longest: the turnover's and the
// drill's rows at a tenth of the longest balance (ten of them add up to as
// much as a balance gets, 999,999,999,999,000), the voucher lines at the
// longest line amount, every voucher numbered as high as a number runs.
TEST(SearchLayoutTest, EveryPrintoutHoldsItsLongestFigures)
{
    using figures::Kind;
    // With a largest line amount of 999,999,999,999, each turnover or drill row carries
    // 99,999,999,999,900, and ten such rows reach the longest balance.
    const double line = figures::longestValue(Kind::Entry), sum = 100 * line;
    const int number = int(figures::longestValue(Kind::Long));
    // Every text as long as its column takes: the descriptions, the restaurant's and the centres' and accounts' names.
    const QString desc = fixture::longestWords(lit(u"AccSubMaster"), lit(u"DescRadif"));
    const QString centre = fixture::longestWords(lit(u"AccCodeMarkaz"), lit(u"DescriptionMarkaz"), 11);
    PrintHeader header{fields::longestWords(255), fields::longestText(fields::Kind::Date), lit(u"1403"), kindPhrase(VoucherKind::Both)};
    // The order in which the printouts are added matters, because the checks at the end pick them
    // by position: 0 for the plain turnover, 3 for the drill-down, 4 for the lines by centre.
    std::vector<std::pair<std::string, report::Document>> printed;
    for (const bool grouped : {false, true}) {
        TurnoverPrint p;
        p.header = header;
        p.grouped = grouped;
        p.grandTotal = true;
        p.groupNames = {{lit(u"000001"), centre}, {lit(u"000002"), centre}};
        // Rows 0, 3, 6 and 9 are credits and the other six are debits, which gives the debit total
        // of 6 * sum looked for at the end. The centres alternate, so both groups are filled.
        for (int i = 0; i < 10; ++i)
            p.rows.append({lit(u"101"), lit(u"0001"), lit(u"000001"), i % 2 ? lit(u"000001") : lit(u"000002"), {}, desc, false,
                           i % 3 ? sum : 0, i % 3 ? 0 : sum - i});
        RptSearch layout(p);
        printed.emplace_back(grouped ? "turnover by centre" : "turnover", report::run(layout));
    }
    FoundVouchersPrint found{header, {}};
    VoucherLinesPrint drill{header, true,
                            lit(u"101 ") + fixture::longestWords(lit(u"AccCodeCol"), lit(u"DescriptionCol")) + lit(u" - 0001 ")
                                + fixture::longestWords(lit(u"AccCodeMoeen"), lit(u"DescriptionMoeen"), 13),
                            {}, false, {}, {}};
    VoucherLinesPrint lines{header, false, {}, {}, true, {{lit(u"000001"), centre}}, {}};
    // The same ten rows feed all three voucher printouts. Numbers count down from the largest one,
    // so row 0 carries the number that is searched for on paper.
    for (int i = 0; i < 10; ++i) {
        const FoundRow row{number - i, number - i, i % 2 == 0, desc, fields::longestText(fields::Kind::Date), {}, lit(u"000001"),
                           i % 2 ? line : 0, i % 2 ? 0 : line};
        found.rows << row;
        lines.lineRows << row;
        // Subtracting i keeps the two sides apart: five debits make 5 * sum, five credits 5 * sum
        // - 20. Without it the sides would cancel out and no balance would be left to print.
        drill.drillRows << DrillRow{number - i, number - i, i % 2 == 0, desc, i % 2 ? sum : 0, i % 2 ? 0 : sum - i};
    }
    RptSearchDS foundLayout(found);
    printed.emplace_back("found vouchers", report::run(foundLayout));
    RptSearchSC drillLayout(drill);
    printed.emplace_back("an account's vouchers", report::run(drillLayout));
    RptSearchSC linesLayout(lines);
    printed.emplace_back("lines by centre", report::run(linesLayout));
    for (const auto &[what, d] : printed) {
        SCOPED_TRACE(what);
        ASSERT_FALSE(d.cancelled);
        tarvelo::fixture::expectFiguresWholeOnPaper(d);
        // The turnover lists accounts and no vouchers, so its two printouts are excused from
        // showing the voucher number.
        EXPECT_TRUE(tarvelo::fixture::printsFigure(d, QString::number(number)) || what.starts_with("turnover"));
    }
    EXPECT_TRUE(tarvelo::fixture::printsFigure(printed[0].second, formatAmount(6 * sum)));
    // The five odd rows are the debits of the drill-down, hence five times the row amount here
    // against six in the turnover.
    EXPECT_TRUE(tarvelo::fixture::printsFigure(printed[3].second, formatAmount(5 * sum)));
    EXPECT_TRUE(tarvelo::fixture::printsFigure(printed[4].second, formatAmount(line)));
}

} // namespace
} // namespace tarvelo::accounting::search
