/*
 * Checks how the statement of one customer and one trading party is computed, listed and printed.
 * The fixture fills the main database with records that belong in it, next to near misses in code,
 * year or date. computeIntoScratch gathers the chosen sources into the scratch table SodoZiyan;
 * rows and the printout then read what the last computation left there, so a test has to compute
 * before it reads. The request and the reader each take a detail flag, and the tests give both the
 * same value. Some tests go through the screen instead and check its messages, list and column
 * widths.
 */
#include "common/testing/NamedRows.h"
#include "accounting/Screens.h"
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "accounting/partyreports/FrmAccReport.h"
#include "accounting/partyreports/PartyStatement.h"
#include "accounting/partyreports/RptAccTaraf.h"
#include "common/report/Engine.h"
#include "common/report/Output.h"
#include "accounting/partyreports/StatementTexts.h"
#include "app/shell/ScreenPresenter.h"
#include "common/core/AppError.h"
#include "common/testing/TestDatabase.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"

#include <QCheckBox>
#include <functional>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

using namespace tarvelo;
using namespace tarvelo::accounting::partyreports;

namespace {

// The screen boxes and requests take these codes as text, while the helpers below insert the same
// codes as numbers, 120 and 7.
const QString kCustomer = QStringLiteral("120");
const QString kParty = QStringLiteral("7");

// From 1402/01/01 to 1402/06/31 the seeded records give sales 1,500, purchases 500, expenses 250
// and receipts 900. The tests rely on these totals, so another record for customer 120 or party 7
// inside that range changes their expected numbers.
class PartyStatementTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        // The source records go to the main database and the computed statement to the scratch
        // one, so both are opened before the first insert.
        open({db::Role::Main, db::Role::Scratch});
        session.fiscalYear = QStringLiteral("1402");
        order(120, 1000, QStringLiteral("1402/02/01"));
        order(120, 500, QStringLiteral("1402/03/05"));
        order(121, 9999, QStringLiteral("1402/02/01"));       // another customer
        // Its date lies inside the asked range, so the SaleMali column alone can keep these 8,888
        // out of the sales.
        order(120, 8888, QStringLiteral("1402/02/01"), 1401); // another year
        order(120, 7777, QStringLiteral("1402/09/01"));       // after the range
        // Purchase 1 has two lines; purchase 1 of the other year must not join them.
        purchase(1, 7, QStringLiteral("1402/03/05"), {300, 200});
        // Same day as party 7's purchase, so the party code has to separate the two.
        purchase(2, 8, QStringLiteral("1402/03/05"), {4000});
        purchase(1, 7, QStringLiteral("1401/11/05"), {6000}, 1401);
        expense(7, 250, QStringLiteral("1402/02/01"));
        // Dated after the range ends; if it leaked in, the expenses would read 3,583 instead of
        // 250.
        expense(7, 3333, QStringLiteral("1402/08/01"));
        receipt(120, 900, QStringLiteral("1402/03/05"));
        // Same customer and day as the 900 above, but of another working year: a query by date
        // alone would give 6,455.
        receipt(120, 5555, QStringLiteral("1402/03/05"), 1401);
    }
    // Date and working year are stored independently, which lets the set-up place an order dated
    // 1402 in year 1401.
    void order(int customer, double total, const QString &date, int year = 1402)
    {
        mainDb().insert(QStringLiteral("Res_tblSefaresh"), {{QStringLiteral("CodeMoshtari"), customer},
                                                            {QStringLiteral("CurTotal"), total},
                                                            {QStringLiteral("DateSefaresh"), date},
                                                            {QStringLiteral("SaleMali"), year}});
    }
    // Writes one header and one row for each amount. The header holds no amount, so a purchase's
    // total comes from its lines: 300 + 200 = 500 for purchase 1 of 1402.
    void purchase(int number, int party, const QString &date, const QVector<double> &lines, int year = 1402)
    {
        mainDb().insert(QStringLiteral("Res_tblAnbarSanad"), {{QStringLiteral("txtNumberSanad"), number},
                                                              {QStringLiteral("txtCodeAmel"), party},
                                                              {QStringLiteral("txtDateSanad"), date},
                                                              {QStringLiteral("Kharid"), 1},
                                                              {QStringLiteral("SaleMali"), year}});
        // Number and year repeat the header's; the number alone would not do, since both years
        // have a purchase 1.
        for (double amount : lines)
            fixture::documentLine(mainDb(), {{QStringLiteral("R_NumberSanad"), number},
                                                                     {QStringLiteral("MablaghCol"), amount},
                                                                     {QStringLiteral("Kharid"), 1},
                                                                     {QStringLiteral("SaleMali"), year}});
    }
    // No SaleMali is written here, so the expenses in these tests are told apart by party and
    // date.
    void expense(int party, double amount, const QString &date)
    {
        mainDb().insert(QStringLiteral("Res_tblHazineh"), {{QStringLiteral("CodeHazinehTaraf"), party},
                                                           {QStringLiteral("txtHazinehCur"), amount},
                                                           {QStringLiteral("txtHazinehDate"), date}});
    }
    // The amount may be negative; the balance test uses that to bring 900 down to 250.
    void receipt(int customer, double amount, const QString &date, int year = 1402)
    {
        mainDb().insert(QStringLiteral("Res_tblVariz"), {{QStringLiteral("txtCodeTaraf"), customer},
                                                         {QStringLiteral("txtCurVariz"), amount},
                                                         {QStringLiteral("txtDateVariz"), date},
                                                         {QStringLiteral("SaleMali"), year}});
    }
    // Asks for all four sources with every box filled, a request that is accepted; tests then
    // blank or switch off single fields. 1402/06/31 is a real date, as the first six months of the
    // Persian calendar have 31 days.
    StatementRequest everything(bool detail) const
    {
        StatementRequest r;
        r.fromDate = QStringLiteral("1402/01/01");
        r.toDate = QStringLiteral("1402/06/31");
        r.customerCode = kCustomer;
        r.partyCode = kParty;
        r.sales = r.purchases = r.expenses = r.receipts = true;
        r.detail = detail;
        return r;
    }
    // Counts the whole table without a filter, so leftovers of an earlier computation show in the
    // number as well.
    int scratchRows() const { return session.scratch().scalar(QStringLiteral("SELECT COUNT(*) FROM SodoZiyan")).toInt(); }
};

TEST_F(PartyStatementTest, AnEmptyBoxIsRefusedBeforeAnythingIsWritten)
{
    // What another computation left stays when the statement is refused.
    session.scratch().insert(QStringLiteral("SodoZiyan"), {{QStringLiteral("cmbGroup"), QStringLiteral("left")}});
    // Each case starts from a full request and takes one needed value away, so the refusal can be
    // tied to that cause.
    struct Case {
        const char *what;
        std::function<void(StatementRequest &)> change;
        QString refusal;
    } cases[] = {
        {"no start", [](StatementRequest &r) { r.fromDate.clear(); }, accounting::partyreports::texts::kNeedRange},
        {"no end", [](StatementRequest &r) { r.toDate.clear(); }, accounting::partyreports::texts::kNeedRange},
        {"sales without customer", [](StatementRequest &r) { r.customerCode.clear(); }, accounting::partyreports::texts::kNeedCustomer},
        {"receipts without customer",
         [](StatementRequest &r) {
             // Sales need the customer too, so they are switched off to prove that receipts ask
             // for it by themselves. The two blanks show that a code of spaces counts as empty.
             r.sales = false;
             r.customerCode = QStringLiteral("  ");
         },
         accounting::partyreports::texts::kNeedCustomer},
        {"purchases without party",
         [](StatementRequest &r) {
             // With expenses off, purchases are the one source left that can demand the party
             // code.
             r.expenses = false;
             r.partyCode.clear();
         },
         accounting::partyreports::texts::kBadCode},
        {"expenses without party",
         [](StatementRequest &r) {
             r.purchases = false;
             r.partyCode.clear();
         },
         accounting::partyreports::texts::kBadCode},
    };
    for (const Case &c : cases) {
        StatementRequest r = everything(false);
        c.change(r);
        try {
            // The refusal must be thrown before the scratch table is touched. If the call returns
            // instead, the next line records a failure and the loop goes on with the remaining
            // cases.
            PartyStatement(session).computeIntoScratch(r);
            ADD_FAILURE() << c.what << ": not refused";
        } catch (const UserRefusal &e) {
            EXPECT_EQ(e.text(), c.refusal) << c.what;
        }
        // Still 1 means that the old row was neither deleted nor joined by new ones.
        EXPECT_EQ(scratchRows(), 1) << c.what;
    }
    // A box nobody needs may stay empty.
    StatementRequest onlyCompany = everything(false);
    // Sales and receipts are the customer's sources; with both off, the blank customer code must
    // not matter.
    onlyCompany.sales = onlyCompany.receipts = false;
    onlyCompany.customerCode.clear();
    PartyStatement(session).computeIntoScratch(onlyCompany);
    // One purchases row and one expenses row. The count would be 3 if an accepted computation kept
    // the row marked "left".
    EXPECT_EQ(scratchRows(), 2);
}

TEST_F(PartyStatementTest, SummaryAndDetailKeepToTheYearAndAddUp)
{
    PartyStatement statement(session);
    statement.computeIntoScratch(everything(false));
    const auto summary = statement.rows(false);
    // An assert rather than an expect, because the loop below indexes rows 0 to 3.
    ASSERT_EQ(summary.size(), 4);
    // Sales and expenses stand in debit, purchases and receipts in credit. The entries are in the
    // order in which the summary must list its groups.
    struct Expect {
        QString group;
        double debit, credit;
    } expected[] = {{accounting::partyreports::texts::kGroupSales, 1500, 0}, {accounting::partyreports::texts::kGroupPurchases, 0, 500}, {accounting::partyreports::texts::kGroupExpenses, 250, 0},
                    {accounting::partyreports::texts::kGroupReceipts, 0, 900}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(summary[i].group, expected[i].group) << i;
        EXPECT_EQ(summary[i].debit, expected[i].debit) << i;
        EXPECT_EQ(summary[i].credit, expected[i].credit) << i;
        // A summary row can add up records of several days, as sales do here, so it carries no
        // date.
        EXPECT_TRUE(summary[i].date.isEmpty()) << i;
    }

    // This computation replaces the first: 5 rows are expected below, not 5 on top of the
    // summary's 4.
    statement.computeIntoScratch(everything(true));
    const auto detail = statement.rows(true);
    // Two orders, one purchase (two lines), one expense, one receipt; by date, then source.
    ASSERT_EQ(detail.size(), 5);
    // Joins date and source number into one text per row, so one comparison checks the whole
    // order. On 1402/03/05 an order, a purchase and a receipt meet, and the source number settles
    // the tie.
    QStringList order;
    for (const StatementRow &x : detail)
        order << x.date + QLatin1Char(' ') + QString::number(x.source);
    EXPECT_EQ(order, (QStringList{QStringLiteral("1402/02/01 1"), QStringLiteral("1402/02/01 3"), QStringLiteral("1402/03/05 1"),
                                  QStringLiteral("1402/03/05 2"), QStringLiteral("1402/03/05 4")}));
    // Sources are numbered 1 to 4 in the summary's order, hence the index source - 1. For source 1
    // the detail adds 1,000 + 500 and must meet the summary's 1,500. Exact comparison holds
    // because a double stores such whole numbers exactly.
    for (int source = 1; source <= 4; ++source) {
        double debit = 0, credit = 0;
        for (const StatementRow &x : detail)
            if (x.source == source) {
                debit += x.debit;
                credit += x.credit;
            }
        EXPECT_EQ(debit, summary[source - 1].debit) << source;
        EXPECT_EQ(credit, summary[source - 1].credit) << source;
    }
}

TEST_F(PartyStatementTest, SalesAlwaysHaveASummaryRowOtherSourcesOnlyWithRecords)
{
    // No record carries code 555, neither as customer nor as party, so each source comes up empty.
    StatementRequest r = everything(false);
    r.customerCode = QStringLiteral("555");
    r.partyCode = QStringLiteral("555");
    PartyStatement statement(session);
    statement.computeIntoScratch(r);
    const auto summary = statement.rows(false);
    ASSERT_EQ(summary.size(), 1);
    EXPECT_EQ(summary[0].group, accounting::partyreports::texts::kGroupSales);
    EXPECT_EQ(summary[0].debit, 0);
    // Detail rows stand for single records, so here not even sales yields one.
    r.detail = true;
    statement.computeIntoScratch(r);
    EXPECT_TRUE(statement.rows(true).isEmpty());
}

TEST_F(PartyStatementTest, TheStatementTabComputesRefusesAndOpensFromTheCommand)
{
    // Registration comes first, as the registry creates the screen by its name further down.
    accounting::registerScreens();
    // Collects the screen's messages for lastText and count, so it has to exist before the first
    // click that can raise one.
    ui::ScriptedMessages messages;
    // Opened the way the menu command hands its one mode value over.
    std::unique_ptr<QWidget> opened(ui::ScreenRegistry::instance().create(
        QStringLiteral("frmAccReport"), session, nullptr,
        app::shell::modeArgument({{QStringLiteral("AccReportFormMode"), 2}})));
    auto *screen = qobject_cast<FrmAccReport *>(opened.get());
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->SSTab1->count(), 1);
    EXPECT_EQ(screen->SSTab1->tabText(0), accounting::partyreports::texts::kTabStatement);

    screen->txtDateTarafAz->setText(QStringLiteral("1402/01/01"));
    screen->txtDateTarafTa->setText(QStringLiteral("1402/06/31"));
    screen->chkForosh->setChecked(true);
    screen->chkAnbar->setChecked(true);
    // The test has entered neither code yet, and the missing customer is the one reported.
    screen->cmdCalc->click();
    EXPECT_EQ(messages.lastText(), accounting::partyreports::texts::kNeedCustomer);
    // The screen is not shown in this test, so isVisible would be false in any case; isVisibleTo
    // tells whether the list itself is hidden.
    EXPECT_FALSE(screen->GridViewAcc->isVisibleTo(screen));

    screen->txtCodeMoshtari->setText(kCustomer);
    screen->txtRepCodeTaraf->setText(kParty);
    screen->cmdCalc->click();
    ASSERT_TRUE(screen->GridViewAcc->isVisibleTo(screen));
    // Two sources are ticked, so there are two summary rows: sales with 1,500 in the debit column
    // 2 and purchases with 500 in the credit column 3.
    ASSERT_EQ(screen->GridViewAcc->rowCount(), 2);
    EXPECT_EQ(screen->GridViewAcc->item(0, 2)->text(), QStringLiteral("1,500"));
    EXPECT_EQ(screen->GridViewAcc->item(1, 3)->text(), QStringLiteral("500"));

    // The print button previews what the last computation left, in the order chosen now.
    report::RecordingViewer viewer;
    screen->cmdRepReport->click();
    ASSERT_EQ(viewer.shown.size(), 1);
    EXPECT_EQ(viewer.shown[0].texts(QStringLiteral("txtMasraf")),
              (QStringList{accounting::partyreports::texts::kGroupSales, accounting::partyreports::texts::kGroupPurchases}));

    // Switching to detail hides the list, whose summary rows no longer fit the chosen view, until
    // a computation fills it again.
    screen->optiRiz->click();
    EXPECT_FALSE(screen->GridViewAcc->isVisibleTo(screen));
    // Customer 120 does have orders, so sales must go off; party 555 has no purchases, and the
    // computation then finds no row at all.
    screen->chkForosh->setChecked(false);
    screen->txtRepCodeTaraf->setText(QStringLiteral("555"));
    // Taken before the click to prove that exactly one new message appears, not just what the last
    // one says.
    const int before = messages.count();
    screen->cmdCalc->click();
    EXPECT_EQ(messages.count(), before + 1);
    EXPECT_EQ(messages.lastText(), accounting::partyreports::texts::kNothing);
    EXPECT_FALSE(screen->GridViewAcc->isVisibleTo(screen));

    // The other command keeps the balances tab alone.
    std::unique_ptr<QWidget> balances(ui::ScreenRegistry::instance().create(
        QStringLiteral("frmAccReport"), session, nullptr,
        app::shell::modeArgument({{QStringLiteral("AccReportFormMode"), 1}})));
    EXPECT_EQ(qobject_cast<FrmAccReport *>(balances.get())->SSTab1->count(), 1);
}

// The statement opens on the working year's first and last day: the
// register's, or the calendar's for a year registered without them (a data
// folder started before the first year was registered with its dates).
TEST_F(PartyStatementTest, TheStatementOpensOnTheWorkingYearsFirstAndLastDay)
{
    accounting::registerScreens();
    // The year register is in the security database, which SetUp does not open.
    open({db::Role::Security});
    struct Case {
        const char *name;
        QString year;
        QVariant start, end; // the register row's; null: not registered
        QString from, to;
    };
    // The second case ends on 1403/01/14, where no calendar year ends, so a match proves that the
    // register was read. The other two differ in their last day: month 12 has 29 days in 1402 and
    // 30 in the leap year 1403.
    const Case cases[]{
        {"registered without dates", QStringLiteral("1402"), QString(), QString(), QStringLiteral("1402/01/01"), QStringLiteral("1402/12/29")},
        {"the register's own dates", QStringLiteral("1402"), QStringLiteral("1402/01/15"), QStringLiteral("1403/01/14"),
         QStringLiteral("1402/01/15"), QStringLiteral("1403/01/14")},
        {"a leap year not registered", QStringLiteral("1403"), QVariant(), QVariant(), QStringLiteral("1403/01/01"), QStringLiteral("1403/12/30")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the register so that a row from the case before cannot answer for this one.
        database(db::Role::Security).exec(QStringLiteral("DELETE FROM tblYearAccRes"));
        if (!c.start.isNull())
            database(db::Role::Security).insert(QStringLiteral("tblYearAccRes"), {{QStringLiteral("YearAccount"), c.year.toInt()},
                                                                                  {QStringLiteral("StartDate"), c.start},
                                                                                  {QStringLiteral("EndDate"), c.end}});
        // Set before the screen is created, because the boxes are read right after opening, with
        // no click in between.
        session.fiscalYear = c.year;
        std::unique_ptr<QWidget> opened(ui::ScreenRegistry::instance().create(
            QStringLiteral("frmAccReport"), session, nullptr, app::shell::modeArgument({{QStringLiteral("AccReportFormMode"), 2}})));
        auto *screen = qobject_cast<FrmAccReport *>(opened.get());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->txtDateTarafAz->text(), c.from);
        EXPECT_EQ(screen->txtDateTarafTa->text(), c.to);
    }
}

// At 1024x768 each detail row's date shows whole, so rows can be told apart.
TEST_F(PartyStatementTest, DetailDatesShowWholeOnTheSmallestScreen)
{
    accounting::registerScreens();
    std::unique_ptr<QWidget> opened(ui::ScreenRegistry::instance().create(
        QStringLiteral("frmAccReport"), session, nullptr, app::shell::modeArgument({{QStringLiteral("AccReportFormMode"), 2}})));
    auto *screen = qobject_cast<FrmAccReport *>(opened.get());
    ASSERT_NE(screen, nullptr);
    screen->resize(1024, 728);
    // The layout has to run at this size before the column widths mean anything.
    screen->show();
    screen->txtDateTarafAz->setText(QStringLiteral("1402/01/01"));
    // The range runs on into month 12, so the 7,777 order comes in too: three orders and one
    // purchase make 4 rows, above the minimum of 3 asked below.
    screen->txtDateTarafTa->setText(QStringLiteral("1402/12/29"));
    screen->txtCodeMoshtari->setText(kCustomer);
    screen->txtRepCodeTaraf->setText(kParty);
    for (QCheckBox *box : {screen->chkForosh, screen->chkAnbar})
        box->setChecked(true);
    // Detail is chosen before calculating because changing the view hides the list, and because
    // summary rows have no date to measure.
    screen->optiRiz->click();
    screen->cmdCalc->click();
    QTableWidget *grid = screen->GridViewAcc;
    ASSERT_TRUE(grid->isVisibleTo(screen));
    ASSERT_GE(grid->rowCount(), 3);
    const int dates = 0;
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QString text = grid->item(r, dates)->text();
        // Ten characters, as in 1402/02/01, show that the cell holds a full date; an empty text
        // would meet the width check without proving anything.
        ASSERT_EQ(text.size(), 10) << text.toStdString();
        // The column must hold the text's width in the grid's own font plus 6 pixels of room.
        EXPECT_GE(grid->columnWidth(dates), grid->fontMetrics().horizontalAdvance(text) + 6) << text.toStdString();
    }
}

TEST_F(PartyStatementTest, PrintoutShowsTheListsRowsTotalsAndBalance)
{
    PartyStatement statement(session);
    // The printout gets the session and the view but no request, so it prints what this call
    // leaves in the scratch table.
    statement.computeIntoScratch(everything(true));
    RptAccTaraf printout(session, true);
    const report::Document doc = report::run(printout);
    tarvelo::fixture::expectReadsOnPaper(doc);
    QStringList dates;
    for (const StatementRow &x : statement.rows(true))
        dates << x.date;
    EXPECT_EQ(doc.texts(QStringLiteral("Field2")), dates);
    EXPECT_EQ(doc.texts(QStringLiteral("txtCode")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}));
    // Debit 1,000 + 500 + 250 = 1,750 and credit 500 + 900 = 1,400 leave 350, which the caption
    // has to call a debit balance.
    EXPECT_EQ(doc.texts(QStringLiteral("Field8")), QStringList{QStringLiteral("1,750")});
    EXPECT_EQ(doc.texts(QStringLiteral("Field7")), QStringList{QStringLiteral("1,400")});
    EXPECT_EQ(doc.texts(QStringLiteral("Label47")), QStringList{accounting::partyreports::texts::kBalanceDebit});
    EXPECT_EQ(doc.texts(QStringLiteral("txtMandeh")), QStringList{QStringLiteral("350")});

    // Balanced: "0" under the plain caption.
    StatementRequest r = everything(false);
    // Expenses and receipts remain: 250 in debit against 900 - 650 = 250 in credit, once the
    // negative receipt below is added.
    r.sales = r.purchases = false;
    receipt(120, -650, QStringLiteral("1402/04/01"));
    statement.computeIntoScratch(r);
    RptAccTaraf balanced(session, false);
    const report::Document even = report::run(balanced);
    tarvelo::fixture::expectReadsOnPaper(even);
    EXPECT_EQ(even.texts(QStringLiteral("Label47")), QStringList{accounting::partyreports::texts::kBalance});
    EXPECT_EQ(even.texts(QStringLiteral("txtMandeh")), QStringList{QStringLiteral("0")});
    // Two summary rows, each printing an empty date.
    EXPECT_EQ(even.texts(QStringLiteral("Field2")), (QStringList{QString(), QString()}));
}

// Ten of each source at the longest amount it takes: the sales at the
// longest payable, the purchase lines at the longest line amount, the
// expenses and receipts at the longest receipt. Both views hold each figure,
// the totals and the balance whole and apart.
TEST_F(PartyStatementTest, LongestFiguresStandWholeInBothViews)
{
    using figures::Kind;
    const double total = figures::longestValue(Kind::Total), received = figures::longestValue(Kind::Receipt);
    for (int i = 0; i < 10; ++i) {
        // The records added from here on are dated in month 4, inside the range that everything()
        // asks for.
        order(120, total, QStringLiteral("1402/04/01"));
        expense(7, received, QStringLiteral("1402/04/02"));
        receipt(120, received, QStringLiteral("1402/04/03"));
    }
    // Parentheses make ten lines of total each; braces would build a list of two amounts, 10 and
    // total.
    purchase(3, 7, QStringLiteral("1402/04/04"), QVector<double>(10, total));
    // The restaurant's name and the parties' as long as their columns take.
    session.restaurantName = fields::longestWords(255);
    session.workingDate = fields::longestText(fields::Kind::Date);
    fixture::wordsAtTheirLongest(mainDb(), QStringLiteral("Res_tblMoshtari"), {QStringLiteral("FirstName"), QStringLiteral("LastName")});
    PartyStatement statement(session);
    // Each pass computes again, because the rows in the scratch table must fit the view being
    // printed.
    for (const bool detail : {true, false}) {
        SCOPED_TRACE(detail ? "detail" : "summary");
        statement.computeIntoScratch(everything(detail));
        RptAccTaraf printout(session, detail);
        report::Document doc = report::run(printout);
        // The rows here would be numbered with one or two digits, so the longest row number is put
        // in their place before the widths are checked.
        fixture::numberedAtTheLongest(doc, QStringLiteral("txtCode"), fields::longestText(fields::Kind::YearRow));
        report::PaperRules rules;
        // Pairs each total with the column it adds up: Field8 over txtKharid and Field7 over
        // Field4.
        rules.sums = {{QStringLiteral("Field8"), {QStringLiteral("txtKharid")}}, {QStringLiteral("Field7"), {QStringLiteral("Field4")}}};
        tarvelo::fixture::expectFiguresWholeOnPaper(doc, rules);
        // The summary's sales add the set-up's two orders of 1,000 and 500 to the ten.
        EXPECT_TRUE(tarvelo::fixture::printsFigure(doc, formatAmount(detail ? total : 10 * total + 1500)));
    }
}

} // namespace
