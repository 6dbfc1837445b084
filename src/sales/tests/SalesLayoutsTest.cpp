/*
 * Runs the sales layouts and the report form against the fixture's orders and compares what they
 * print or list with sums worked out by hand. Layout tests take one path: filter fields go through
 * input() into a SalesLayoutInput, a layout is built on it, report::run() makes a document, and
 * the printed texts are read back by control name. Form tests prepare the session, build
 * FrmReportForosh in mode 1, 2 or 3 and work its widgets. The last two tests put a table of
 * printouts through general paper checks, one with charges that reconcile, one with the longest
 * values.
 */
#include "common/archive/Zip.h"
#include "common/core/Figures.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "common/export/Desktop.h"
#include "common/report/Engine.h"
#include "common/report/FileDialogs.h"
#include "common/report/Format.h"
#include "common/report/Output.h"
#include "common/text/Literal.h"
#include "common/ui/ScreenRegistry.h"
#include "sales/Screens.h"
#include "sales/core/SalesList.h"
#include "sales/core/SalesTexts.h"
#include "sales/form/FrmReportForosh.h"
#include "sales/layouts/SalesLayouts.h"
#include "sales/tests/WaitWatch.h"
#include "sales/tests/SalesFixture.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>

using namespace tarvelo;
using namespace tarvelo::sales;
using namespace tarvelo::sales::testing;

namespace {

// Gives the layout tests a ready input over 1403/02/01 to 1403/02/03. Orders 1 to 4 lie in that
// range, with 4 booked to fiscal year 1402; order 5 is later.
class SalesLayoutTest : public SalesTest {
protected:
    SalesLayoutInput input(SalesFilterFields f = {})
    {
        // An empty dateFrom replaces both ends of the range, so a test that wants its own dateTo
        // must set dateFrom as well.
        if (f.dateFrom.isEmpty()) {
            f.dateFrom = QStringLiteral("1403/02/01");
            f.dateTo = QStringLiteral("1403/02/03");
        }
        SalesLayoutInput in;
        // The input points at the fixture's session and does not own it. The filter is built from
        // the session right here, so a test prepares the session before it calls input().
        in.session = &session;
        in.filter = SalesFilter::build(session, f);
        return in;
    }
    static QString first(const report::Document &d, const char *control)
    {
        const QStringList t = d.texts(QString::fromLatin1(control));
        return t.isEmpty() ? QStringLiteral("<none>") : t.first();
    }
};

// Follows orders 1 to 3 into the roll's footer. Their lines come to 220,000; discount, receipts,
// deposits and the login's expenses must each show up in a box of their own.
TEST_F(SalesLayoutTest, RollReportFooterAddsUpAsTheOrdersStoreTheirMoney)
{
    SalesFilterFields f;
    f.sort = SortBy::Goods;
    // Expenses are tied to a cash box by name, so the session has to carry the same text that the
    // row below stores in NameSandoq.
    session.cashBox = lit(u"صندوق 1");
    mainDb().insert(lit(u"Res_tblHazineh"), {{lit(u"NameSandoq"), session.cashBox}, {lit(u"txtHazinehDate"), QStringLiteral("1403/02/02")},
                                          {lit(u"txtHazinehCur"), 5000}});
    RptForoshKalaHot layout(input(f));
    const report::Document d = report::run(layout);
    tarvelo::fixture::expectReadsOnPaper(d);
    // Fiscal year 1403 only: invoices 1, 2 and 3, six lines in two dish groups.
    EXPECT_EQ(d.texts(QStringLiteral("Field25")).size(), 2);
    EXPECT_EQ(d.texts(QStringLiteral("Field5")).size(), 6);
    // Dish 101: 80,000 + 40,000 + 45,000 = 165,000. Dish 102: 20,000 + 10,000 + 25,000 = 55,000.
    EXPECT_EQ(d.texts(QStringLiteral("Field29")), (QStringList{QStringLiteral("165,000"), QStringLiteral("55,000")}));
    EXPECT_EQ(first(d, "txttakhfif"), QStringLiteral("5,000"));
    // 220,000 in lines less the 5,000 discount of order 2.
    EXPECT_EQ(first(d, "Field37"), QStringLiteral("215,000"));
    EXPECT_EQ(first(d, "Field20"), QStringLiteral("80,000"));   // cash as stored, card not taken off
    // Card money as stored: 40,000 of order 1 and 50,000 of order 3.
    EXPECT_EQ(first(d, "Field33"), QStringLiteral("90,000"));
    // Only the deposit of 1403/02/02 counts; the 99,000 of 1403/04/02 is past the range.
    EXPECT_EQ(first(d, "Field34"), QStringLiteral("15,000"));
    EXPECT_EQ(first(d, "Field36"), QStringLiteral("45,000"));   // what the invoices still owe
    // Cash and card deposits less the login's box expenses, stated on the paper.
    EXPECT_EQ(first(d, "txtHazineh"), QStringLiteral("5,000"));
    // 80,000 cash + 15,000 deposits - 5,000 expenses = 90,000. That it equals the card sum in
    // Field33 is a coincidence of the figures.
    EXPECT_EQ(first(d, "Field35"), QStringLiteral("90,000"));
    EXPECT_EQ(first(d, "lblPoz1"), lit(u"نهار"));
    // Order 1 paid 40,000 by card without split rows, so that money stands under its meal. Order
    // 3's card money stands under its two terminals, which leaves the fourth place blank.
    EXPECT_EQ(first(d, "lblCurPoz1"), QStringLiteral("40,000"));
    EXPECT_EQ(first(d, "lblPoz3"), lit(u"پوز ملت"));
    EXPECT_EQ(first(d, "lblPoz4"), QString());
}

// A category picks out some lines of an invoice, while cash, card and balance are stored for the
// whole invoice. The footer can therefore give the line total but no share of the receipts.
TEST_F(SalesLayoutTest, RollReportSummaryModeAndCategoryFooter)
{
    SalesFilterFields f;
    f.category = lit(u"نوشيدني");
    f.sort = SortBy::Goods;
    SalesLayoutInput in = input(f);
    in.goodsSummary = true;
    RptForoshKalaHot layout(in);
    const report::Document d = report::run(layout);
    tarvelo::fixture::expectReadsOnPaper(d);
    EXPECT_EQ(d.texts(QStringLiteral("Field21")), QStringList{lit(u"نوشابه")});
    EXPECT_EQ(d.texts(QStringLiteral("Field24")), QStringList{QStringLiteral("55,000")});
    // Field5 holds the amounts of the line-by-line roll, so none may print when each dish has a
    // single row.
    EXPECT_TRUE(d.texts(QStringLiteral("Field5")).isEmpty());
    EXPECT_EQ(first(d, "Field30"), QStringLiteral("55,000"));
    EXPECT_EQ(first(d, "Field20"), QString()); // a category shows the line total only
}

// A year's roll summary: orders from its first month to its last day, one on
// the 31st of a month, each dish's sums and the footer's figures taken over
// all of them, the card money of one meal label met in both halves of the year.
TEST_F(SalesLayoutTest, RollSummaryOfAYearAddsUpEveryMonthsOrders)
{
    // Saves an order with one line, its total being quantity x price less discount. Number 14, for
    // example, is 1 x 20,000 - 1,000 = 19,000, paid in cash and with a null meal label.
    const auto add = [&](int number, const char *date, const QVariant &label, qint64 dish, double quantity, double unitPrice,
                         double cash, double card, double discount) {
        const double amount = quantity * unitPrice;
        order({{lit(u"NumberSefaresh"), number}, {lit(u"DateSefaresh"), QString::fromLatin1(date)}, {lit(u"NumSandogh"), 1},
               {lit(u"ZamanSefaresh"), label}, {lit(u"CurSefaresh"), amount}, {lit(u"CurTakhfif"), discount},
               {lit(u"CurTotal"), amount - discount}, {lit(u"CurDaryafti"), cash}, {lit(u"CurEtebari"), card}},
              {{dish, quantity, unitPrice}});
    };
    add(11, "1403/01/15", lit(u"نهار"), 101, 1, 10000, 0, 10000, 0);
    // The first six months of the Persian calendar have 31 days and 1403 is a leap year, so 06/31
    // and 12/30 are both real dates that the range has to take in.
    add(12, "1403/06/31", lit(u"شام"), 102, 2, 20000, 40000, 0, 0);
    add(13, "1403/07/01", lit(u"نهار"), 101, 1, 10000, 0, 10000, 0);
    add(14, "1403/12/30", QVariant(), 102, 1, 20000, 19000, 0, 1000);
    SalesFilterFields f;
    f.dateFrom = QStringLiteral("1403/01/01");
    f.dateTo = QStringLiteral("1403/12/30");
    SalesLayoutInput in = input(f);
    in.goodsSummary = true;
    RptForoshKalaHot layout(in);
    const report::Document d = report::run(layout);
    tarvelo::fixture::expectReadsOnPaper(d);
    const auto qty = [](double q) { return report::formatNumber(q, QStringLiteral("#,##0.###")); };
    EXPECT_EQ(d.texts(QStringLiteral("Field21")), (QStringList{lit(u"کباب"), lit(u"نوشابه")}));
    // The year also takes in order 5. Dish 101 sells 4 + 1 + 1 + 1 = 7 for 165,000 + 9,000 +
    // 10,000 + 10,000 = 194,000; dish 102 sells 2.5 + 2 + 1 = 5.5 for 55,000 + 40,000 + 20,000 =
    // 115,000.
    EXPECT_EQ(d.texts(QStringLiteral("Field22")), (QStringList{qty(7), qty(5.5)}));
    EXPECT_EQ(d.texts(QStringLiteral("Field24")), (QStringList{QStringLiteral("194,000"), QStringLiteral("115,000")}));
    EXPECT_EQ(first(d, "Field30"), QStringLiteral("309,000"));
    EXPECT_EQ(first(d, "txttakhfif"), QStringLiteral("6,000"));
    // Cash of the fixture, 60,000 + 20,000 + 9,000, and the 40,000 and 19,000 added here.
    EXPECT_EQ(first(d, "Field20"), QStringLiteral("148,000"));
    // Card money: 40,000 + 50,000 from the fixture and twice 10,000 from the added lunches.
    EXPECT_EQ(first(d, "Field33"), QStringLiteral("110,000"));
    // Both deposits fall in the year: 15,000 + 99,000.
    EXPECT_EQ(first(d, "Field34"), QStringLiteral("114,000"));
    EXPECT_EQ(first(d, "lblPoz1"), lit(u"نهار"));
    // Lunch card money of orders 1, 11 and 13: 40,000 + 10,000 + 10,000.
    EXPECT_EQ(first(d, "lblCurPoz1"), QStringLiteral("60,000"));
}

// One line per dish holds the sums of that dish's listed lines, in dish code
// order; a menu dish without listed lines (103) prints nothing.
TEST_F(SalesLayoutTest, RollSummaryGivesEachDishTheSumsOfItsListedLines)
{
    const auto qty = [](double q) { return report::formatNumber(q, QStringLiteral("#,##0.###")); };
    // set changes the default filter. The three lists are read in parallel: entry n of each
    // belongs to the same printed dish row.
    struct Case {
        const char *name;
        std::function<void(SalesFilterFields &)> set;
        QStringList names, quantities, amounts;
    };
    // On 1403/02/02, orders 2 and 3 sell dish 101 for 40,000 + 45,000 and dish 102 for 10,000 +
    // 25,000. Customer 500 has order 1 alone, since order 3 names no customer.
    const QVector<Case> cases = {
        {"every line", [](SalesFilterFields &) {}, {lit(u"کباب"), lit(u"نوشابه")}, {qty(4), qty(2.5)},
         {QStringLiteral("165,000"), QStringLiteral("55,000")}},
        {"one customer", [](SalesFilterFields &f) { f.customerCode = QStringLiteral("500"); }, {lit(u"کباب"), lit(u"نوشابه")},
         {qty(2), qty(1)}, {QStringLiteral("80,000"), QStringLiteral("20,000")}},
        {"one category", [](SalesFilterFields &f) { f.category = lit(u"نوشيدني"); }, {lit(u"نوشابه")}, {qty(2.5)},
         {QStringLiteral("55,000")}},
        {"one day", [](SalesFilterFields &f) { f.dateFrom = f.dateTo = QStringLiteral("1403/02/02"); }, {lit(u"کباب"), lit(u"نوشابه")},
         {qty(2), qty(1.5)}, {QStringLiteral("85,000"), QStringLiteral("35,000")}},
        {"nothing listed", [](SalesFilterFields &f) { f.goodsCode = QStringLiteral("999"); }, {}, {}, {}},
    };
    // Builds filter, input and layout anew on each call, so it can be used again further down
    // after the database has changed.
    const auto run = [&](const std::function<void(SalesFilterFields &)> &set) {
        SalesFilterFields f;
        f.dateFrom = QStringLiteral("1403/02/01");
        f.dateTo = QStringLiteral("1403/02/03");
        set(f);
        SalesLayoutInput in = input(f);
        in.goodsSummary = true;
        RptForoshKalaHot layout(in);
        return report::run(layout);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const report::Document d = run(c.set);
        tarvelo::fixture::expectReadsOnPaper(d);
        EXPECT_EQ(d.texts(QStringLiteral("Field21")), c.names);
        EXPECT_EQ(d.texts(QStringLiteral("Field22")), c.quantities);
        EXPECT_EQ(d.texts(QStringLiteral("Field24")), c.amounts);
    }

    // A line that kept an older name of its dish: the dish prints once, under
    // the least of its names, with every line summed.
    const qint64 id = order({{lit(u"NumberSefaresh"), 6}, {lit(u"DateSefaresh"), lit(u"1403/02/03")}, {lit(u"CurSefaresh"), 1000},
                             {lit(u"CurTotal"), 1000}, {lit(u"CurDaryafti"), 1000}},
                            {});
    // Written directly because order() would copy the dish's present name from the menu; this line
    // needs code 101 under a different name.
    mainDb().insert(lit(u"Res_tblSefareshSub"), {{lit(u"R_Sefaresh"), id}, {lit(u"RadifSefaresh"), 1}, {lit(u"R_CodeGhaza"), 101},
                                               {lit(u"NameGhaza"), lit(u"آش")}, {lit(u"TedadSefaresh"), 1}, {lit(u"MablaghVahesd"), 1000},
                                               {lit(u"MablaghCol"), 1000}});
    const report::Document renamed = run([](SalesFilterFields &) {});
    // The older name sorts before the present one and is printed for the whole of dish 101:
    // quantity 4 + 1 = 5, amount 165,000 + 1,000 = 166,000.
    EXPECT_EQ(renamed.texts(QStringLiteral("Field21")), (QStringList{lit(u"آش"), lit(u"نوشابه")}));
    EXPECT_EQ(renamed.texts(QStringLiteral("Field22")), (QStringList{qty(5), qty(2.5)}));
    EXPECT_EQ(renamed.texts(QStringLiteral("Field24")), (QStringList{QStringLiteral("166,000"), QStringLiteral("55,000")}));
    EXPECT_EQ(first(renamed, "Field30"), QStringLiteral("221,000"));
}

// The dish summary's footer takes its line total from the dish rows; the
// footer must read as the line-by-line roll's does, whatever the filter.
TEST_F(SalesLayoutTest, RollSummaryFooterMatchesTheLineByLineRoll)
{
    // An empty goodsCode or mealTime leaves that filter open. The lunch case gives 100,000 and not
    // 120,000, because order 4, the other lunch, belongs to fiscal year 1402.
    struct Case {
        const char *name;
        QString goodsCode, mealTime;
        QString lineTotal;
    };
    const Case cases[] = {
        {"every line", {}, {}, QStringLiteral("220,000")},
        {"one dish", QStringLiteral("102"), {}, QStringLiteral("55,000")},
        {"one meal", {}, lit(u"نهار"), QStringLiteral("100,000")},
        {"nothing listed", QStringLiteral("999"), {}, QStringLiteral("0")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SalesFilterFields f;
        f.goodsCode = c.goodsCode;
        f.mealTime = c.mealTime;
        f.sort = SortBy::Goods;
        SalesLayoutInput in = input(f);
        // One input serves both runs and only goodsSummary changes between them, so a difference
        // in the footer can come from nothing but the mode.
        RptForoshKalaHot lines(in);
        const report::Document byLine = report::run(lines);
        tarvelo::fixture::expectReadsOnPaper(byLine);
        in.goodsSummary = true;
        RptForoshKalaHot dishes(in);
        const report::Document summary = report::run(dishes);
        tarvelo::fixture::expectReadsOnPaper(summary);
        EXPECT_EQ(first(summary, "Field30"), c.lineTotal);
        // first() also answers for a control that is blank or was not printed, so the two modes
        // have to agree on that as well.
        for (const char *footer : {"txttakhfif", "Field37", "Field20", "Field33", "Field34", "Field36", "Field35"})
            EXPECT_EQ(first(summary, footer), first(byLine, footer)) << footer;
    }
}

// Orders 1 to 3 are listed; order 4 drops out for its fiscal year. The totals are 100,000 + 45,000
// + 70,000 = 215,000 after discount, 60,000 + 20,000 in cash and 45,000 still open.
TEST_F(SalesLayoutTest, InvoiceListTotalsAndCardSummaryOfItsOwnInvoices)
{
    RptForosh layout(input());
    const report::Document d = report::run(layout);
    tarvelo::fixture::expectReadsOnPaper(d);
    EXPECT_EQ(d.texts(QStringLiteral("txtNumberSefaresh")), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(first(d, "sumCurTotal"), QStringLiteral("215,000"));
    EXPECT_EQ(first(d, "sumCurDaryafti"), QStringLiteral("80,000"));
    EXPECT_EQ(first(d, "sumCurBaghi"), QStringLiteral("45,000"));
    EXPECT_EQ(d.texts(QStringLiteral("lblPoz2")), QStringList{lit(u"پوز سامان")});

    SalesFilterFields f;
    // Only order 1 belongs to a VIP customer. Order 3 stores no customer at all, so a customer
    // type leaves it out too. The chosen type is added to the heading.
    f.customerType = QStringLiteral("VIP");
    RptForosh typed(input(f));
    const report::Document t = report::run(typed);
    tarvelo::fixture::expectReadsOnPaper(t);
    EXPECT_EQ(t.texts(QStringLiteral("txtNumberSefaresh")), QStringList{QStringLiteral("1")});
    EXPECT_TRUE(first(t, "Label44").endsWith(QStringLiteral(" - VIP")));
}

// The export takes the expenses of the filter's cash box when one is chosen and of the login's box
// otherwise. The two boxes get different sums, so a mix-up shows in the figure.
TEST_F(SalesLayoutTest, InvoiceListExportTakesTheFilteredCashBoxsExpenses)
{
    auto expense = [&](const QString &box, const QString &date, double amount) {
        mainDb().insert(lit(u"Res_tblHazineh"), {{lit(u"NameSandoq"), box}, {lit(u"txtHazinehDate"), date}, {lit(u"txtHazinehCur"), amount}});
    };
    expense(lit(u"صندوق 1"), QStringLiteral("1403/02/02"), 7000);
    expense(lit(u"صندوق 2"), QStringLiteral("1403/02/02"), 3000);
    expense(lit(u"صندوق 1"), QStringLiteral("1403/05/02"), 1000); // outside the range
    session.cashBox = lit(u"صندوق 2");
    SalesFilterFields f;
    f.cashBoxName = lit(u"صندوق 1");
    // The second argument asks for the export variant, which prints the expense box; the preview
    // at the end of this test, built without it, has none.
    RptForosh layout(input(f), true);
    const report::Document d = report::run(layout);
    tarvelo::fixture::expectReadsOnPaper(d);
    // 7,000 is box 1's expense within the range: not the login's 3,000, and not 8,000 with the one
    // from 1403/05/02.
    EXPECT_EQ(first(d, "txtHazineh"), QStringLiteral("7,000"));
    EXPECT_EQ(first(d, "txtVariz"), QStringLiteral("15,000"));
    // One meaning with the roll report: 60,000 + 20,000 cash and 15,000 card deposits, less 7,000.
    EXPECT_EQ(first(d, "txtSandogh"), QStringLiteral("88,000"));

    RptForosh loginBox(input(), true); // no cash box chosen: the login's
    EXPECT_EQ(first(report::run(loginBox), "txtHazineh"), QStringLiteral("3,000"));
    RptForosh preview(input());
    EXPECT_TRUE(report::run(preview).texts(QStringLiteral("txtHazineh")).isEmpty());
}

// The goods layout on pages heeds fewer filters than the roll. Only order 2 has an open balance,
// so getting seven lines and 240,000 shows that the payment kind set here was left aside.
TEST_F(SalesLayoutTest, GoodsOnPagesGroupByDishAndItsExportLeavesTheFrameOut)
{
    SalesFilterFields f;
    f.sort = SortBy::Goods;
    f.payment = PaymentKind::Debtors; // the goods layouts take no payment kind
    RptForoshKala layout(input(f));
    const report::Document d = report::run(layout);
    tarvelo::fixture::expectReadsOnPaper(d);
    // No fiscal year either: invoice 4 of 1402 is in the range.
    EXPECT_EQ(d.texts(QStringLiteral("Field29")), (QStringList{QStringLiteral("165,000"), QStringLiteral("75,000")}));
    // 165,000 + 55,000 as on the roll, and order 4's 20,000 on top.
    EXPECT_EQ(d.texts(QStringLiteral("SumMablagh")), QStringList{QStringLiteral("240,000")});
    EXPECT_EQ(d.texts(QStringLiteral("Label54")).size(), 1);

    RptForoshKala plain(input(f), true);
    const report::Document x = report::run(plain);
    tarvelo::fixture::expectReadsOnPaper(x);
    // Two lines each from orders 1, 2 and 3 and one from order 4.
    EXPECT_EQ(x.texts(QStringLiteral("txtMablaghCol")).size(), 7);
    EXPECT_TRUE(x.texts(QStringLiteral("Label54")).isEmpty());
    EXPECT_TRUE(x.items(QStringLiteral("imgArm")).isEmpty());
}

// A run is a stretch of neighbouring lines with the same dish code. The summary prints one row per
// run, not one per dish, so a dish can come up several times when the list is not sorted by goods.
TEST_F(SalesLayoutTest, GoodsSummaryOnPagesPrintsEachRunOfADishAsItsLinesAddUp)
{
    // Runs longer than one line, and a dish coming back after another one.
    order({{lit(u"NumberSefaresh"), 6}, {lit(u"DateSefaresh"), lit(u"1403/02/03")}, {lit(u"NumSandogh"), 1}, {lit(u"CodeMoshtari"), 500},
           {lit(u"NameMoshtari"), lit(u"رضايي")}, {lit(u"CurTotal"), 1}},
          {{101, 3, 41000}, {101, 1, 43000}, {102, 2, 21000}});
    // Order 6 ends with dish 102 and this order begins with it. Listed one after the other, those
    // lines make a single run that crosses from one invoice into the next.
    order({{lit(u"NumberSefaresh"), 7}, {lit(u"DateSefaresh"), lit(u"1403/02/03")}, {lit(u"NumSandogh"), 2}, {lit(u"CodeMoshtari"), 600},
           {lit(u"NameMoshtari"), lit(u"مريم")}, {lit(u"CurTotal"), 1}},
          {{102, 1, 22000}, {102, 4, 23000}, {101, 1, 44000}});
    // The sort decides which lines are neighbours, so the expected rows are worked out afresh for
    // each one.
    for (const SortBy sort : {SortBy::Date, SortBy::Goods, SortBy::Customer, SortBy::CashBox}) {
        SCOPED_TRACE(int(sort));
        SalesFilterFields f;
        f.sort = sort;
        SalesLayoutInput in = input(f);
        // The reference: the listed lines in the layout's order, runs of one dish summed here.
        const SqlQuery q = in.filter.select(mainDb(), lit(u"l.R_CodeGhaza, l.NameGhaza, l.TedadSefaresh, l.MablaghVahesd, l.MablaghCol"),
                                            Grain::Line, RptForoshKala::kClauses);
        QStringList names, quantities, amounts, prices;
        double quantity = 0, amount = 0, allQuantity = 0, allAmount = 0;
        const QVector<QSqlRecord> lines = mainDb().rows(q.sql, q.params);
        // The range holds 13 lines, 7 from the fixture and 6 added here. Stopping on a short list
        // keeps an empty reference from agreeing with an empty printout.
        ASSERT_GE(lines.size(), 12);
        for (int i = 0; i < lines.size(); ++i) {
            // Values go by position in the select list: 0 code, 1 name, 2 quantity, 3 unit price,
            // 4 amount.
            quantity += lines[i].value(2).toDouble();
            amount += lines[i].value(4).toDouble();
            // The run goes on while the next line has the same code. The bounds test comes first,
            // so the last line closes its run without a read past the end.
            if (i + 1 < lines.size() && lines[i + 1].value(0) == lines[i].value(0))
                continue;
            names << lines[i].value(1).toString();
            quantities << report::formatNumber(quantity, lit(u"#,##0.###"));
            amounts << report::formatNumber(amount, lit(u"#,##0"));
            // Name and price come from the last line of the run, the sums from the whole of it: 3
            // at 41,000 followed by 1 at 43,000 gives quantity 4, amount 166,000 and price 43,000.
            prices << report::formatValue(lines[i].value(3), lit(u"#,##0"));
            allQuantity += quantity;
            allAmount += amount;
            quantity = amount = 0;
        }
        in.goodsSummary = true;
        for (const bool forExport : {false, true}) {
            RptForoshKala layout(in, forExport);
            const report::Document d = report::run(layout);
            EXPECT_EQ(d.texts(lit(u"Field21")), names);
            EXPECT_EQ(d.texts(lit(u"Field22")), quantities);
            EXPECT_EQ(d.texts(lit(u"Field24")), amounts);
            EXPECT_EQ(d.texts(lit(u"FieldPrice")), prices);
            EXPECT_TRUE(d.texts(lit(u"txtMablaghCol")).isEmpty());
            if (!forExport) {
                EXPECT_EQ(d.texts(lit(u"SumTedad")), QStringList{report::formatNumber(allQuantity, lit(u"#,##0.###"))});
                EXPECT_EQ(d.texts(lit(u"SumMablagh")), QStringList{report::formatNumber(allAmount, lit(u"#,##0"))});
            }
        }
    }
}

// The three statement variants must agree on the sums. These are line sums before discount, so
// order 2 reads 50,000 and not 45,000, and the report comes to 220,000.
TEST_F(SalesLayoutTest, StatementsTotalEachInvoiceAndTheReport)
{
    for (int statement = 1; statement <= 3; ++statement) {
        RptForoshSorat layout(input(), statement);
        const report::Document d = report::run(layout);
        tarvelo::fixture::expectReadsOnPaper(d);
        EXPECT_EQ(d.texts(QStringLiteral("sumMablagh")),
                  (QStringList{QStringLiteral("100,000"), QStringLiteral("50,000"), QStringLiteral("70,000")}))
            << statement;
        EXPECT_EQ(d.texts(QStringLiteral("totalMablagh")), QStringList{QStringLiteral("220,000")}) << statement;
        // Index 1 is order 2 with 1 + 0.5 portions.
        EXPECT_EQ(d.texts(QStringLiteral("sumTedad")).at(1), QStringLiteral("1.5")) << statement;
    }
    RptForoshSorat perPage(input(), 2);
    // Six lines: two for each of orders 1 to 3.
    EXPECT_EQ(report::run(perPage).texts(QStringLiteral("txtLineDate")).size(), 6);
}

// Base for the form tests. The databases are filled first, and the working date is set before a
// test builds its form, because the form lists that day as it opens.
class FrmReportForoshTest : public SalesTest {
protected:
    void SetUp() override
    {
        SalesTest::SetUp();
        session.workingDate = QStringLiteral("1403/02/02");
    }
};

// Mode 2 opens with 1403/02/02 already listed, which is orders 2 and 3. The steps below build on
// each other: each starts from the fields that the one before left behind.
TEST_F(FrmReportForoshTest, ReportModeListsTheWorkingDayAndFilters)
{
    session.access.setLevel(kSalesFeature, 3); // view level is enough
    FrmReportForosh form(session, 2);
    EXPECT_FALSE(form.SSTab1->isTabEnabled(0));
    EXPECT_TRUE(form.SSTab1->isTabEnabled(1));
    EXPECT_EQ(form.GridRepReport->model()->rowCount(), 2);
    EXPECT_EQ(form.lblRepCount->text(), txt::kCountPrefix + QStringLiteral("2") + txt::kCountSuffix);

    form.cmbRepSandogh->setCurrentText(lit(u"صندوق 2"));
    // The form is never shown in this test, so isVisible() would be false for its widgets
    // throughout; isHidden() still tells which of them were hidden themselves.
    EXPECT_TRUE(form.GridRepReport->isHidden()); // a changed field hides the old result
    form.cmdFillter->click();
    // Box 2 took order 2 alone on that day.
    EXPECT_EQ(form.GridRepReport->model()->rowCount(), 1);
    EXPECT_FALSE(form.cmdRepReport->isHidden());

    // A typo in a date box: the filter compares it as typed and finds nothing.
    form.txtRepDateAz->setText(QStringLiteral("1403/2/1"));
    // As text, 1403/2/1 is greater than 1403/02/02, because 2 sorts after 0 in the sixth place.
    // The lower bound thus lies above the whole working day.
    form.cmdFillter->click();
    EXPECT_EQ(messages.lastText(), txt::kNothingFound);
    EXPECT_TRUE(form.cmdRepReport->isHidden());
    form.txtRepDateAz->clear();
    form.cmdFillter->click();
    // An empty date box is refused with a message of its own, while a mistyped one merely finds
    // nothing.
    EXPECT_EQ(messages.lastText(), txt::kNeedDates);

    form.txtRepDateAz->setText(QStringLiteral("1403/02/01"));
    // Undo clears the cash box and lists again without a click on cmdFillter. The typed start date
    // stays, so the list runs from 1403/02/01 to the working day and holds orders 1, 2 and 3.
    form.cmdUndoFillter->click();
    EXPECT_EQ(form.cmbRepSandogh->currentText(), QString());
    EXPECT_EQ(form.GridRepReport->model()->rowCount(), 3);
}

// Each mode opens whole on a 1024x768 screen less its title bar: every tab
// caption in view, and once its lists show, nothing to scroll.
TEST_F(FrmReportForoshTest, EveryModeOpensWholeWithItsListsShown)
{
    for (int mode : {1, 2, 3}) {
        FrmReportForosh form(session, mode);
        form.show();
        // Sizes settle only once the show and layout events have run, so they are read after
        // processEvents(), which runs again when the tables have been shown.
        QApplication::processEvents();
        const QTabBar *tabs = form.SSTab1->tabBar();
        for (int i = 0; i < tabs->count(); ++i)
            EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i))) << "mode " << mode << ": caption of tab " << i << " cut";
        // A table without a result may still be hidden. Showing them all makes the form ask for
        // the most room it can need.
        for (QTableView *t : form.findChildren<QTableView *>())
            t->show();
        QApplication::processEvents();
        // The hint is the least room the contents ask for, the width and height are what the form
        // opened at; both have to fit. 728 is 768 less 40 for the title bar.
        const QSize least = form.minimumSizeHint();
        EXPECT_LE(least.width(), 1024) << "mode " << mode;
        EXPECT_LE(least.height(), 728) << "mode " << mode;
        EXPECT_LE(form.width(), 1024) << "mode " << mode;
        EXPECT_LE(form.height(), 728) << "mode " << mode;
    }
}

// The list is read in pages: the count covers the whole result at once, the rows arrive as the
// grid scrolls. The 450 orders added here and orders 2 and 3 make 452, more than the first read
// brings.
TEST_F(FrmReportForoshTest, LongListIsReadPageByPageAsTheGridScrolls)
{
    QStringList expected{QStringLiteral("2"), QStringLiteral("3")};
    for (int n = 1000; n < 1450; ++n) {
        order({{lit(u"NumberSefaresh"), n}, {lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"NumSandogh"), 1}, {lit(u"CurTotal"), 1000}}, {});
        expected << QString::number(n);
    }
    FrmReportForosh form(session, 2);
    // The pointer is taken once and used again after the second filter, so the test relies on the
    // form refilling this model and not putting another in its place.
    QAbstractItemModel *rows = form.GridRepReport->model();
    // The count is the whole list's, though only its start has been read.
    EXPECT_EQ(form.lblRepCount->text(), txt::kCountPrefix + QStringLiteral("452") + txt::kCountSuffix);
    EXPECT_LT(rows->rowCount(), 452);

    form.show();
    QScrollBar *bar = form.GridRepReport->verticalScrollBar();
    // Moving the bar to its end fetches more rows, which pushes the end further down, hence the
    // loop. Events run first so that the bar's range matches the rows read so far. The limit of 20
    // steps ends the loop if rows stop coming.
    for (int step = 0; step < 20 && rows->rowCount() < 452; ++step) {
        QApplication::processEvents();
        bar->setValue(bar->maximum());
    }
    QStringList numbers;
    for (int r = 0; r < rows->rowCount(); ++r)
        numbers << rows->index(r, 1).data().toString();
    // Comparing every number in order also catches a page that was skipped, repeated or misplaced,
    // which a row count alone could miss.
    EXPECT_EQ(numbers, expected);

    // A new filter starts again from its first page.
    form.cmbRepSandogh->setCurrentText(lit(u"صندوق 1"));
    form.cmdFillter->click();
    // Box 1 has the 450 added orders and order 3, which comes first; order 2 was taken at box 2.
    EXPECT_EQ(form.lblRepCount->text(), txt::kCountPrefix + QStringLiteral("451") + txt::kCountSuffix);
    EXPECT_LT(rows->rowCount(), 451);
    EXPECT_EQ(rows->index(0, 1).data().toString(), QStringLiteral("3"));
}

// Level 2 is one below the level that the listing test opens with. The form is still built, but it
// reports the refusal and keeps its list hidden.
TEST_F(FrmReportForoshTest, BelowViewLevelTheFormListsNothing)
{
    session.access.setLevel(kSalesFeature, 2);
    FrmReportForosh form(session, 2);
    EXPECT_TRUE(messages.contains(AccessLevels::defaultRefusal()));
    EXPECT_TRUE(form.GridRepReport->isHidden());
}

TEST_F(FrmReportForoshTest, PrintOpensThePreviewAndItsExcelButtonWritesThePreviewRows)
{
    // None of these three is passed to the form: they take effect by being alive, so they are
    // created before it. They record what would have been shown or opened and hand out the answers
    // queued for them.
    report::RecordingViewer viewer;
    report::ScriptedFileDialogs dialogs;
    xlsx::RecordingOpener opener;
    FrmReportForosh form(session, 2);
    form.txtRepDateAz->setText(QStringLiteral("1403/02/01"));
    form.cmdFillter->click();
    form.cmdRepReport->click();
    // An assert, because the lines below index into shown and buttons.
    ASSERT_EQ(viewer.shown.size(), 1);
    EXPECT_EQ(viewer.shown[0].texts(QStringLiteral("txtNumberSefaresh")).size(), 3);
    ASSERT_EQ(viewer.buttons[0].size(), 1);
    EXPECT_EQ(viewer.buttons[0][0].caption, txt::kPreviewExcel);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("list.xlsx"));
    // Both answers are queued before the click, since the file name and the offer to open the file
    // are asked for while onClick() is still running.
    dialogs.answerNext(file);
    messages.answerNext(false);
    viewer.buttons[0][0].onClick();
    const QByteArray sheet = archive::zipEntry(file, QStringLiteral("xl/worksheets/sheet1.xml"));
    // 100,000 + 45,000 + 70,000, written without a thousands mark. Shared texts of a workbook live
    // in another part of the archive than the sheet itself.
    EXPECT_TRUE(sheet.contains("215000")); // the grand total, as a number
    EXPECT_TRUE(opener.opened.isEmpty());   // No keeps it closed

    // Item mode on roll paper opens the goods-sold report.
    form.chkRepKalaSale->click();
    form.chkPrinterHot->setChecked(true);
    // The two check boxes change what is to be listed, so the filter runs again before the print
    // button is used.
    form.cmdFillter->click();
    form.cmdRepReport->click();
    ASSERT_EQ(viewer.shown.size(), 2);
    // Field20 is the cash figure in the roll's footer, which tells this paper from the invoice
    // list.
    EXPECT_FALSE(viewer.shown[1].texts(QStringLiteral("Field20")).isEmpty());

    form.cmbRep->setCurrentText(txt::kRepStatement3);
    // Choosing another report needs no new filter run: the same range prints as a statement,
    // 100,000 + 50,000 + 70,000 in lines.
    form.cmdRepReport->click();
    ASSERT_EQ(viewer.shown.size(), 3);
    EXPECT_EQ(viewer.shown[2].texts(QStringLiteral("totalMablagh")), QStringList{QStringLiteral("220,000")});
}

// The form takes the end of its range from the fiscal year, so a common year has to end on 12/29.
// A range ending on 12/30 would name a day that does not exist, and the monthly statistic must run
// without a message.
TEST_F(FrmReportForoshTest, StatisticsRangeEndsOnTheLastDayOfAYearWithoutALeapDay)
{
    session.fiscalYear = QStringLiteral("1404"); // Esfand has 29 days
    FrmReportForosh form(session, 3);
    EXPECT_EQ(form.txtDateTaAmar->text(), QStringLiteral("1404/12/29"));
    // Cleared so that the count below covers the click alone and not anything said while the form
    // opened.
    messages.clear();
    form.optAmar[6]->click(); // monthly, over the range as shown
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    // No order is dated in 1404, yet each month has its row.
    EXPECT_EQ(form.GridAmar->rowCount(), 12);
}

TEST_F(FrmReportForoshTest, StatisticsModeRunsTheChosenStatisticAndExportsIt)
{
    FrmReportForosh form(session, 3);
    EXPECT_EQ(form.txtDateAzAmar->text(), QStringLiteral("1403/01/01"));
    // 1403 is a leap year, so its last day is 12/30.
    EXPECT_EQ(form.txtDateTaAmar->text(), QStringLiteral("1403/12/30"));
    EXPECT_FALSE(form.optAmar[4]->isEnabled());
    form.optAmar[6]->click(); // monthly
    EXPECT_EQ(form.GridAmar->rowCount(), 12);
    // Row 1 is the second month. Orders 1 to 4 are dated in it, the one of fiscal year 1402
    // included.
    EXPECT_EQ(form.GridAmar->item(1, 2)->text(), QStringLiteral("4"));

    form.txtDateAzAmar->clear();
    form.optAmar[0]->click();
    // The option has changed but its statistic was refused, so option 0 is chosen while the grid
    // still holds the monthly rows. The export below starts from just this state.
    EXPECT_EQ(messages.lastText(), txt::kRangeNeeded);
    EXPECT_EQ(form.GridAmar->rowCount(), 12); // the grid keeps what it showed

    report::ScriptedFileDialogs dialogs;
    xlsx::RecordingOpener opener;
    QTemporaryDir dir;
    // The answer has no extension, while the file is looked for as amar.xlsx: the export has to
    // add it.
    dialogs.answerNext(dir.filePath(QStringLiteral("amar")));
    messages.answerNext(true);
    const QString file = dir.filePath(QStringLiteral("amar.xlsx"));
    // The sheet is written under the wait window over the form, which is
    // gone before the question that offers to open it.
    const int asked = messages.count();
    // Gives two digits, taken as the wait window shows and again as it hides: whether the file
    // exists, then how many messages have come since asked was read.
    WaitWatch watch([&] { return QString::number(QFileInfo::exists(file)) + QString::number(messages.count() - asked); });
    form.cmdRepAmar->click();
    ASSERT_EQ(watch.seen.size(), 1);
    EXPECT_EQ(watch.seen[0].owner, &form);
    // 00 is no file and no question yet; 10 is the file written with the question still to come.
    EXPECT_EQ(watch.seen[0].atShow, QStringLiteral("00"));
    EXPECT_EQ(watch.seen[0].atHide, QStringLiteral("10"));
    EXPECT_FALSE(WaitWatch::anyShown());
    // The yes queued above opens the written file, and opens it once.
    EXPECT_EQ(opener.opened, QStringList{file});
    const QString strings = QString::fromUtf8(archive::zipEntry(file, QStringLiteral("xl/sharedStrings.xml")));
    EXPECT_TRUE(strings.contains(txt::kXCustomerCode)); // the chosen option's captions over the old rows
}

TEST_F(FrmReportForoshTest, RegisteredUnderItsFormNameWithTheCommandMode)
{
    // Registration comes first, as the registry is then asked for the form by name. The map
    // carries the mode that a command would pass along, and mode 3 must land on tab index 2.
    registerScreens();
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(
        QStringLiteral("FrmReportForosh"), session, nullptr, QVariantMap{{QStringLiteral("ReportForoshFormMode"), 3}}));
    // The cast gives null if the registry built some other widget, and the assert below stops
    // before it is used. The unique_ptr stays the owner.
    auto *form = dynamic_cast<FrmReportForosh *>(w.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->SSTab1->currentIndex(), 2);
}

} // namespace

#include "common/report/PaperCheck.h"
#include "sales/layouts/RepNewLayouts.h"

namespace {

// Every sales printout read as paper over invoices that carry charges, none
// of them cancelling another or the discount: the roll's footer reconciles
// (after discount + charges = cash + card + unsettled), each caption stands
// beside its figure, and the columns add up to their totals.
TEST_F(SalesLayoutTest, EverySalesPrintoutReadsWholeAndAddsUp)
{
    // Money to put on top of one fixture order. The amounts all differ, so a charge that is left
    // out or counted twice shifts a sum by a figure that can be recognised.
    struct Charges {
        qint64 id;
        double service, tax, delivery, packaging, other;
    };
    for (const Charges &c : {Charges{id1, 7000, 9300, 0, 0, 0}, Charges{id2, 0, 0, 3100, 1700, 0}, Charges{id3, 0, 0, 0, 0, 2900}}) {
        const double charges = c.service + c.tax + c.delivery + c.packaging + c.other;
        // Total and open balance rise by the same charges, so paid plus open still equals the
        // total. Order 1 gains 7,000 + 9,300 = 16,300 and stands at 116,300, with 100,000 paid and
        // 16,300 open. COALESCE covers an order saved without a CurBaghi, as null plus a number
        // stays null. 3Maliyat is quoted because an SQL name cannot start with a digit otherwise.
        mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET CurServies = ?, \"3Maliyat\" = ?, CurHamle = ?, CurPakage = ?, "
                                     "CurSayer = ?, CurTotal = CurTotal + ?, CurBaghi = COALESCE(CurBaghi, 0) + ?, ChkTasvieh = 0 "
                                     "WHERE IdSefaresh = ?"),
                      {c.service, c.tax, c.delivery, c.packaging, c.other, charges, charges, c.id});
    }
    // A banquet line of 120 at 2,500,000: the widest figures side by side.
    order({{lit(u"NumberSefaresh"), 6}, {lit(u"DateSefaresh"), lit(u"1403/02/03")}, {lit(u"NumSandogh"), 1}, {lit(u"CurSefaresh"), 300000000},
           {lit(u"CurServies"), 12500000}, {lit(u"3Maliyat"), 27000000}, {lit(u"CurTotal"), 339500000}, {lit(u"CurDaryafti"), 100000000},
           {lit(u"CurEtebari"), 200000000}, {lit(u"CurBaghi"), 39500000}},
          {{101, 120, 2500000}});
    SalesFilterFields f;
    f.sort = SortBy::Goods;
    // Completes a copy of the rules for the roll. lines names the control whose figures add up to
    // the line total: Field5 line by line, Field24 with one row per dish.
    const auto roll = [](report::PaperRules rules, const char *lines) {
        rules.captions = {{QStringLiteral("Label55"), QStringLiteral("Field30")}, {QStringLiteral("Label61"), QStringLiteral("txttakhfif")},
                          {QStringLiteral("Label62"), QStringLiteral("Field37")}, {QStringLiteral("Label65"), QStringLiteral("txtCharges")},
                          {QStringLiteral("Label56"), QStringLiteral("Field20")}, {QStringLiteral("Label57"), QStringLiteral("Field33")},
                          {QStringLiteral("Label60"), QStringLiteral("Field36")}, {QStringLiteral("Label59"), QStringLiteral("Field35")}};
        // A leading minus takes a figure off. With these orders the lines give 300,220,000 and
        // 300,215,000 after discount; 39,524,000 in charges on top, less 100,080,000 cash and
        // 200,090,000 card, leaves 39,569,000 open.
        rules.sums = {{QStringLiteral("Field30"), {QString::fromLatin1(lines)}},
                      {QStringLiteral("Field37"), {QStringLiteral("Field30"), QStringLiteral("-txttakhfif")}},
                      {QStringLiteral("Field36"), {QStringLiteral("Field37"), QStringLiteral("txtCharges"), QStringLiteral("-Field20"),
                                                   QStringLiteral("-Field33")}}};
        return rules;
    };
    // make builds a layout only when its turn comes. The lambdas refer to locals of this test, so
    // the table must not outlive it.
    struct Case {
        const char *name;
        std::function<std::unique_ptr<report::Report>()> make;
        report::PaperRules rules;
    };
    SalesLayoutInput lines = input(f), dishes = input(f);
    dishes.goodsSummary = true;
    // The invoice list reaches its total from two sides, amounts less discount plus charges, and
    // cash plus card plus open balance; both come to 339,739,000. Cases with empty braces state no
    // captions or sums of their own.
    const QVector<Case> cases = {
        {"roll, lines", [&] { return std::make_unique<RptForoshKalaHot>(lines); }, roll({}, "Field5")},
        {"roll, one line per dish", [&] { return std::make_unique<RptForoshKalaHot>(dishes); }, roll({}, "Field24")},
        {"goods on pages, lines", [&] { return std::make_unique<RptForoshKala>(lines); },
         {report::Spacing::LineBoxes, report::kSmallestPointSize, {}, {{QStringLiteral("SumMablagh"), {QStringLiteral("txtMablaghCol")}}}}},
        {"goods on pages, one line per dish", [&] { return std::make_unique<RptForoshKala>(dishes); },
         {report::Spacing::LineBoxes, report::kSmallestPointSize, {}, {{QStringLiteral("SumMablagh"), {QStringLiteral("Field24")}}}}},
        {"goods for the spreadsheet", [&] { return std::make_unique<RptForoshKala>(lines, true); }, {}},
        {"invoice list", [&] { return std::make_unique<RptForosh>(input()); },
         {report::Spacing::LineBoxes, report::kSmallestPointSize, {},
          {{QStringLiteral("sumCurTotal"), {QStringLiteral("sumCurSefaresh"), QStringLiteral("-sumCurTakhfif"), QStringLiteral("sumCurServies"),
                                            QStringLiteral("sumCurHamle"), QStringLiteral("sumCurPakage"), QStringLiteral("sumCurSayer"),
                                            QStringLiteral("sum3Maliyat")}},
           {QStringLiteral("sumCurTotal"), {QStringLiteral("sumCurDaryafti"), QStringLiteral("sumCurEtebari"), QStringLiteral("sumCurBaghi")}},
           {QStringLiteral("sumCurSefaresh"), {QStringLiteral("txtCurSefaresh")}}}}},
        {"invoice list for the spreadsheet", [&] { return std::make_unique<RptForosh>(input(), true); }, {}},
        {"statement 1", [&] { return std::make_unique<RptForoshSorat>(input(), 1); }, {}},
        {"statement 2", [&] { return std::make_unique<RptForoshSorat>(input(), 2); }, {}},
        {"statement 3", [&] { return std::make_unique<RptForoshSorat>(input(), 3); }, {}},
        {"sales activity", [&] { return std::make_unique<RepNew01>(input()); }, {}},
        {"profit by cost", [&] { return std::make_unique<RepNew07>(session, QStringLiteral("1403/02/01"), QStringLiteral("1403/02/03")); }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<report::Report> layout = c.make();
        const report::Document d = report::run(*layout);
        // A cancelled run leaves no complete paper to judge, so the test ends there.
        ASSERT_FALSE(d.cancelled);
        // Each fault is reported as a failure of its own and the loop goes on, so one run shows
        // all that is wrong with all the printouts.
        for (const QString &fault : report::readPaper(d, c.rules))
            ADD_FAILURE() << c.name << ": " << fault.toStdString();
    }
}

// Every sales printout over invoices whose every figure is the longest its
// box and write service let through: each line's quantity, unit price and
// amount, every charge and total, each receipt and card payment and the
// cash box's expenses. Every figure whole and a blank from its neighbour.
TEST_F(SalesLayoutTest, EverySalesPrintoutHoldsItsLongestFigures)
{
    using figures::Kind;
    using figures::longestValue;
    const double total = longestValue(Kind::Total), charge = longestValue(Kind::Charge), receipt = longestValue(Kind::Receipt);
    // There is no WHERE, so all orders get the same figures. They do not add up among themselves,
    // which is why this test looks at whether figures are whole and leaves the sums to the test
    // above.
    mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET CurSefaresh = ?, CurTakhfif = ?, CurServies = ?, CurHamle = ?, CurSayer = ?, "
                                 "CurPakage = ?, \"3Maliyat\" = ?, CurTotal = ?, CurDaryafti = ?, CurEtebari = ?, CurBaghi = ?"),
                  {total, charge, charge, charge, charge, charge, charge, total, receipt, receipt, total});
    mainDb().exec(QStringLiteral("UPDATE Res_tblSefareshSub SET TedadSefaresh = ?, MablaghVahesd = ?, MablaghCol = ?"),
                  {longestValue(Kind::LineQuantity), longestValue(Kind::Price), total});
    mainDb().exec(QStringLiteral("UPDATE Res_tblPozFact SET Mablagh = ?"), {receipt});
    // Orders and customers numbered as high as their Long numbers run.
    const qint64 most = qint64(longestValue(Kind::Long));
    // Subtracting keeps the numbers apart: order 1 becomes most, order 2 becomes most - 1 and
    // order 5 most - 4.
    mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET NumberSefaresh = ? - NumberSefaresh"), {most + 1});
    // Customer 500 becomes most and 600 becomes most - 100. Customers and deposits below get the
    // same formula, so orders still find their customer. An order without a customer code keeps it
    // that way.
    mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET CodeMoshtari = ? - CodeMoshtari WHERE CodeMoshtari > 0"), {most + 500});
    mainDb().exec(QStringLiteral("UPDATE Res_tblMoshtari SET NumberEshterak = ? - NumberEshterak"), {most + 500});
    mainDb().exec(QStringLiteral("UPDATE Res_tblEtebar SET R_CodeMoshtari = ? - R_CodeMoshtari"), {most + 500});
    // Every text at its longest too: the restaurant's, the cash box's,
    // the order taker's, the customers' and the dishes' names, the card
    // terminals', the meal's and the customer kind's, and the customer's
    // code as long as the register's box takes it.
    session.restaurantName = fields::longestWords(255);
    session.workingDate = fields::longestText(fields::Kind::Date);
    // The long name goes to box 1, to the session and to the filters below. The texts have to
    // match, or the layouts would find neither the orders nor the expenses of the box.
    const QString box = fixture::longestWords(lit(u"Res_tblSandogh"), lit(u"NameSandogh"), 5, db::Role::Security);
    database(db::Role::Security).exec(lit(u"UPDATE Res_tblSandogh SET NameSandogh = ? WHERE NumSandogh = 1"), {box});
    session.cashBox = box;
    // The filters ask for exactly this order taker, so one known text is written to all orders.
    const QString taker = fixture::longestWords(lit(u"Res_tblSefaresh"), lit(u"SefareshGirandeh"), 9);
    fixture::wordsAtTheirLongest(mainDb(), lit(u"Res_tblSefaresh"), {lit(u"NameMoshtari"), lit(u"ZamanSefaresh"), lit(u"MahalServ")});
    mainDb().exec(lit(u"UPDATE Res_tblSefaresh SET SefareshGirandeh = ?"), {taker});
    fixture::wordsAtTheirLongest(mainDb(), lit(u"Res_tblSefareshSub"), {lit(u"NameGhaza"), lit(u"VahedSefaresh")});
    fixture::wordsAtTheirLongest(mainDb(), lit(u"Res_tblPozFact"), {lit(u"NamePoz")});
    fixture::wordsAtTheirLongest(mainDb(), lit(u"Res_tblMoshtari"), {lit(u"FirstName"), lit(u"LastName"), lit(u"TypeMoshtari")});
    const qint64 code = fields::longestNumber(fields::Kind::CustomerCode);
    // most + 500 - 500 is most, the number customer 500 was given above. Orders, customer and
    // deposits change together, so the rows still belong to each other.
    mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET CodeMoshtari = ? WHERE CodeMoshtari = ?"), {code, most + 500 - 500});
    mainDb().exec(QStringLiteral("UPDATE Res_tblMoshtari SET NumberEshterak = ? WHERE NumberEshterak = ?"), {code, most + 500 - 500});
    mainDb().exec(QStringLiteral("UPDATE Res_tblEtebar SET R_CodeMoshtari = ? WHERE R_CodeMoshtari = ?"), {code, most + 500 - 500});
    // Added after the box got its long name, because an expense finds its box by that name.
    mainDb().insert(lit(u"Res_tblHazineh"), {{lit(u"NameSandoq"), session.cashBox}, {lit(u"txtHazinehDate"), QStringLiteral("1403/02/02")},
                                             {lit(u"txtHazinehCur"), receipt}});
    SalesFilterFields goods;
    goods.sort = SortBy::Goods;
    goods.cashBoxName = box;
    goods.orderTaker = taker;
    SalesFilterFields all;
    all.cashBoxName = box;
    all.orderTaker = taker;
    // Hides the fixture's input() and calls it through this->, which still fills in the default
    // dates. On top come the two names that a layout receives ready-made.
    const auto input = [&](const SalesFilterFields &f) {
        SalesLayoutInput in = this->input(f);
        in.customerName = fixture::longestWords(lit(u"Res_tblMoshtari"), lit(u"LastName"), 3);
        in.goodsName = fixture::longestWords(lit(u"Res_tblGhaza"), lit(u"NameGhaza"), 7);
        return in;
    };
    SalesLayoutInput lines = input(goods), dishes = input(goods);
    dishes.goodsSummary = true;
    struct Layout {
        const char *name;
        std::function<std::unique_ptr<report::Report>()> make;
        QVector<Kind> stored; // the kinds whose longest figure it prints as stored
    };
    const QVector<Kind> line{Kind::LineQuantity, Kind::Price, Kind::Total};
    // A summary prints sums in place of stored amounts, so it promises fewer kinds: none on the
    // roll, and on pages just the unit price, which is taken from the last line of a run.
    const Layout layouts[] = {
        {"roll, lines", [&] { return std::make_unique<RptForoshKalaHot>(lines); }, line},
        {"roll, one line per dish", [&] { return std::make_unique<RptForoshKalaHot>(dishes); }, {}},
        {"goods on pages, lines", [&] { return std::make_unique<RptForoshKala>(lines); }, line},
        {"goods on pages, one line per dish", [&] { return std::make_unique<RptForoshKala>(dishes); }, {Kind::Price}},
        {"invoice list", [&] { return std::make_unique<RptForosh>(input(all)); }, {Kind::Charge, Kind::Total, Kind::Receipt}},
        {"statement 1", [&] { return std::make_unique<RptForoshSorat>(input(all), 1); }, line},
        {"statement 2", [&] { return std::make_unique<RptForoshSorat>(input(all), 2); }, line},
        {"statement 3", [&] { return std::make_unique<RptForoshSorat>(input(all), 3); }, line},
        {"sales activity", [&] { return std::make_unique<RepNew01>(input(all)); }, {}},
        {"profit by cost", [&] { return std::make_unique<RepNew07>(session, QStringLiteral("1403/02/01"), QStringLiteral("1403/02/03")); },
         {Kind::Price}},
    };
    int numbered = 0;
    for (const Layout &l : layouts) {
        SCOPED_TRACE(l.name);
        const std::unique_ptr<report::Report> layout = l.make();
        // Not const, because the two numbering calls below rewrite row numbers in the finished
        // document. The test data has far too few rows to reach such numbers by itself.
        report::Document d = report::run(*layout);
        ASSERT_FALSE(d.cancelled);
        // The rows a list numbers itself, at the count a busy day's roll or a year's pages reach.
        fixture::numberedAtTheLongest(d, lit(u"txtCode"), fields::longestText(d.pages.value(0).roll ? fields::Kind::DayRow : fields::Kind::YearRow));
        fixture::numberedAtTheLongest(d, lit(u"txtRadif"), fields::longestText(fields::Kind::YearRow));
        tarvelo::fixture::expectFiguresWholeOnPaper(d);
        // Whole figures could also mean that the long ones were never printed, so each kind in
        // stored has to be found on the paper.
        for (const Kind kind : l.stored)
            EXPECT_TRUE(tarvelo::fixture::printsFigure(d, figures::longestText(kind))) << figures::longestText(kind).toStdString();
        // Not every layout prints order numbers, so hits are counted here and checked after the
        // loop. The number is looked for in plain digits, as QString::number() writes it.
        numbered += tarvelo::fixture::printsFigure(d, QString::number(most)) ? 1 : 0;
    }
    EXPECT_GT(numbered, 0) << "no printout printed the longest order number";
}

} // namespace
