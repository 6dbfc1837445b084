/*
 * Checks the sales-tax listing from its date ranges through the database query and the screen to
 * the printed report. A shared fixture stores four invoices around the end of the year 1395. The
 * service and screen tests read those back, while the printout tests build their rows by hand and
 * pass them straight to the layout. Messages raised along the way are read from the fixture's
 * message recorder, where only the latest text is compared.
 */
#include "accounting/salestax/FrmRepMaliyat.h"
#include "accounting/salestax/SalesTaxService.h"
#include "accounting/salestax/SalesTaxTexts.h"
#include "common/report/Engine.h"
#include "common/report/Output.h"
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "common/testing/TestDatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace tarvelo;
using namespace tarvelo::accounting::salestax;

namespace {

// GoogleTest builds a new fixture and runs SetUp for each test, so a changed invoice here shifts
// the expected counts and sums in the tests that query the database.
class SalesTaxTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        // The main database has to be open before invoice() inserts through mainDb().
        open({db::Role::Main});
        session.fiscalYear = QStringLiteral("1395");
        invoice(QStringLiteral("1395/10/01"), 1, QStringLiteral("Ali"), 100000, 9000);
        // The zero tax is there for the grid check that expects an empty cell.
        invoice(QStringLiteral("1395/12/30"), 2, QStringLiteral("Ali"), 50000, 0);
        // Shares its date with invoice 2, so grouping by day has something to merge, and has no
        // customer name, so grouping by customer gets an unnamed group.
        invoice(QStringLiteral("1395/12/30"), 3, QString(), 20000, 1800);
        // One day past the last quarter of 1395, which tests the upper bound of the range.
        invoice(QStringLiteral("1396/01/01"), 4, QStringLiteral("Ali"), 70000, 6300);
    }
    void invoice(const QString &date, int number, const QString &name, double total, double tax)
    {
        mainDb().insert(QStringLiteral("Res_tblSefaresh"), {{QStringLiteral("DateSefaresh"), date}, {QStringLiteral("NumberSefaresh"), number},
                                                            {QStringLiteral("NameMoshtari"), name}, {QStringLiteral("CurTotal"), total},
                                                            {QStringLiteral("3Maliyat"), tax}});
    }
};

TEST_F(SalesTaxTest, QuartersOfTheWorkingYear)
{
    // Months 1 to 6 of this calendar have 31 days and 7 to 11 have 30. Month 12 reaches 30 only in
    // a leap year such as 1395, so the last case holds for that year and not for every year.
    struct Case {
        int index;
        const char *from, *to;
    } cases[] = {{0, "1395/01/01", "1395/03/31"}, {1, "1395/04/01", "1395/06/31"}, {2, "1395/07/01", "1395/09/30"}, {3, "1395/10/01", "1395/12/30"}};
    for (const Case &c : cases) {
        EXPECT_EQ(quarter(QStringLiteral("1395"), c.index).from, QString::fromLatin1(c.from));
        EXPECT_EQ(quarter(QStringLiteral("1395"), c.index).to, QString::fromLatin1(c.to));
    }
}

TEST_F(SalesTaxTest, ThreeViewsOfOneQuarter)
{
    // No view is set on the query, so the first listing also pins the default: one row per
    // invoice.
    SalesTaxQuery q = quarter(QStringLiteral("1395"), 3);
    const auto daily = SalesTaxService(session).rows(q);
    ASSERT_EQ(daily.size(), 3); // 1396/01/01 is outside
    EXPECT_EQ(daily[2].number, 3);
    q.view = SalesTaxView::ByDay;
    const auto byDay = SalesTaxService(session).rows(q);
    ASSERT_EQ(byDay.size(), 2);
    // The second day merges invoices 2 and 3: 50000 + 20000 = 70000, with tax 0 + 1800.
    EXPECT_EQ(byDay[1].amount, 70000);
    EXPECT_EQ(byDay[1].tax, 1800);
    q.view = SalesTaxView::ByCustomer;
    const auto byCustomer = SalesTaxService(session).rows(q);
    ASSERT_EQ(byCustomer.size(), 2); // the empty name is a row of its own
    // Ali has 100000 + 50000. Index 1 also fixes the order, with the unnamed customer first.
    EXPECT_EQ(byCustomer[1].amount, 150000);
}

TEST_F(SalesTaxTest, ScreenShowsAndPrintsWhatItListed)
{
    report::RecordingViewer viewer;
    FrmRepMaliyat screen(session);
    screen.cmdView_Click();
    EXPECT_EQ(messages.lastText(), accounting::salestax::texts::kNoPeriod);
    screen.cmbDoreh->setCurrentIndex(3);
    // The handlers are called directly, after the control's state is set, because they read that
    // state.
    screen.cmbDoreh_Click();
    EXPECT_EQ(screen.txtRepDateTa->text(), QStringLiteral("1395/12/30"));
    // The stored invoices are listed under optSale only, so the same quarter comes back empty
    // here.
    screen.optKharid->setChecked(true);
    screen.cmdView_Click();
    EXPECT_EQ(messages.lastText(), accounting::salestax::texts::kNothingFound);
    screen.optSale->setChecked(true);
    screen.cmdView_Click();
    EXPECT_EQ(screen.GridRep->rowCount(), 3);
    // 100000 + 50000 + 20000, and below it the taxes 9000 + 0 + 1800.
    EXPECT_EQ(screen.lblTotal->text(), QStringLiteral("170,000"));
    EXPECT_EQ(screen.lblSumMaliyat->text(), QStringLiteral("10,800"));
    EXPECT_EQ(screen.GridRep->item(1, 4)->text(), QString()); // a tax of 0 shows empty
    // isHidden() is used because the screen is never shown: isVisible() would be false for a child
    // of an unshown window whatever the button's own state.
    EXPECT_FALSE(screen.cmdPrint->isHidden());

    // A view option clicked after the listing: the printout still prints the listing.
    screen.optSumCustomer->setChecked(true);
    screen.viewChosen();
    screen.cmdPrint_Click();
    ASSERT_EQ(viewer.shown.size(), 1);
    // Three ranks prove that the invoice listing was printed, since grouping by customer would
    // give two.
    EXPECT_EQ(viewer.shown[0].texts(QStringLiteral("lblRank")), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(viewer.shown[0].texts(QStringLiteral("Field35")), QStringList{QStringLiteral("170,000")});

    // A quarter without invoices keeps the grid.
    screen.cmbDoreh->setCurrentIndex(0);
    screen.cmbDoreh_Click();
    screen.cmdView_Click();
    EXPECT_EQ(messages.lastText(), accounting::salestax::texts::kNothingFound);
}

TEST_F(SalesTaxTest, PrintoutWithoutRowsSaysSo)
{
    RepMaliyat01 empty({}, SalesTaxView::Daily, QStringLiteral("R"), QStringLiteral("1395/01/01"));
    // The outcome is read from the layout afterwards, so the returned document is not needed.
    report::run(empty);
    EXPECT_TRUE(empty.cancelled());
    EXPECT_EQ(messages.lastText(), accounting::salestax::texts::kNoRows);
}

} // namespace

namespace {

// The sales-tax printout read as paper in each of its views, at amounts as
// large as a year gives: every text whole and inside the printable area, and
// each total the sum of its printed column.
TEST_F(SalesTaxTest, PrintoutReadsWholeOnPaperAndItsTotalsAddUp)
{
    const QString name = QStringLiteral("شركت پخش مواد غذايي ستاره درخشان شعبه مركزي تهران");
    QVector<SalesTaxRow> rows;
    for (int i = 0; i < 70; ++i) {
        SalesTaxRow row;
        // Days run 01 to 29 and then start again: i = 28 gives 29, i = 29 gives 01.
        row.date = QStringLiteral("1395/12/%1").arg(i % 29 + 1, 2, 10, QLatin1Char('0'));
        row.customer = name;
        // Wide and narrow amounts alternate. The 70 rows add up to 35,618,519,965, beyond a 32-bit
        // integer although each amount fits in one.
        row.amount = i % 2 ? 999999999 : 17672000;
        row.tax = i % 2 ? 89999999 : 1590480;
        rows << row;
    }
    const struct {
        const char *what;
        SalesTaxView view;
    } views[] = {{"invoice by invoice", SalesTaxView::Daily}, {"by day", SalesTaxView::ByDay}, {"by customer", SalesTaxView::ByCustomer}};
    for (const auto &v : views) {
        SCOPED_TRACE(v.what);
        RepMaliyat01 layout(rows, v.view, QStringLiteral("تالار پذيرايي بزرگ باغ بهشت شعبه مركزي"), QStringLiteral("1395/12/30"));
        const report::Document d = report::run(layout);
        ASSERT_FALSE(d.cancelled);
        ASSERT_GT(d.pageCount(), 1); // the page header and numbering repeat
        // The layout prints the rows as given and does no grouping itself, so the count is 70 in
        // all three views.
        EXPECT_EQ(d.texts(QStringLiteral("txtDate")).size(), rows.size());
        report::PaperRules rules;
        // Each total is paired with the column it must equal. Despite its name, txtDate is the
        // column checked against Field35, the amount total.
        rules.sums = {{QStringLiteral("Field35"), {QStringLiteral("txtDate")}}, {QStringLiteral("Field36"), {QStringLiteral("Field34")}}};
        fixture::expectReadsOnPaper(d, rules);
    }
}

// Ten invoices at the longest payable and tax, numbered as high as an
// invoice number runs, in each view: each figure and the totals whole and apart.
TEST_F(SalesTaxTest, PrintoutHoldsItsLongestFigures)
{
    using figures::Kind;
    QVector<SalesTaxRow> rows;
    for (int i = 0; i < 10; ++i) {
        SalesTaxRow row;
        row.date = QStringLiteral("1395/12/%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        // Counting down from the longest value keeps the numbers distinct without passing the
        // limit.
        row.number = qint64(figures::longestValue(Kind::Long)) - i;
        row.customer = fixture::longestWords(QStringLiteral("Res_tblSefaresh"), QStringLiteral("NameMoshtari"), i);
        row.amount = figures::longestValue(Kind::Total);
        row.tax = figures::longestValue(Kind::Charge);
        rows << row;
    }
    for (const SalesTaxView view : {SalesTaxView::Daily, SalesTaxView::ByDay, SalesTaxView::ByCustomer}) {
        SCOPED_TRACE(int(view));
        RepMaliyat01 layout(rows, view, fields::longestWords(255), fields::longestText(fields::Kind::Date));
        report::Document d = report::run(layout);
        // Ten rows would number only up to 10, so the rank column is handled separately at its
        // longest text.
        fixture::numberedAtTheLongest(d, QStringLiteral("lblRank"), fields::longestText(fields::Kind::YearRow));
        report::PaperRules rules;
        rules.sums = {{QStringLiteral("Field35"), {QStringLiteral("txtDate")}}, {QStringLiteral("Field36"), {QStringLiteral("Field34")}}};
        fixture::expectFiguresWholeOnPaper(d, rules);
        EXPECT_TRUE(fixture::printsFigure(d, figures::longestText(Kind::Total)));
        // All ten rows carry the same amount, so the printed total must be ten times it, which can
        // be wider than any single row's figure.
        EXPECT_TRUE(fixture::printsFigure(d, formatAmount(10 * figures::longestValue(Kind::Total))));
    }
}

} // namespace
