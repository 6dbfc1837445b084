/*
 * Checks the printed credit reports by filling the tables with known deposits, withdrawals and
 * orders, running a report layout into a document and reading the printed cells back by name. The
 * statement takes two steps: the ledger first writes the chosen rows into the scratch database,
 * then the layout prints from there. The withdrawal list and the customer list read the main
 * database directly, and the receipt prints the values handed to it. Some tests pin exact rows,
 * order and totals with small numbers; others load the longest values the columns take and check
 * that the figures stay whole on paper.
 */
#include "common/core/Figures.h"
#include "common/report/Engine.h"
#include "common/core/Money.h"
#include "common/testing/Longest.h"
#include "common/testing/NamedRows.h"
#include "common/testing/Paper.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "customers/core/CustomerRegister.h"
#include "customers/credit/CreditLedger.h"
#include "customers/reports/CreditReports.h"
#include "customers/reports/RepMoshtari.h"

using namespace tarvelo;
using namespace tarvelo::customers;

namespace {

// Shared ground for the tests below: two registered customers, 1 active and 2 inactive, and
// helpers that add one row each. Customers go in through CustomerRegister, while deposits,
// withdrawals and orders are inserted straight into their tables, so a test can also set up rows
// the screens would not write, such as a deposit for a code nobody has.
class CreditReportsTest : public fixture::DatabaseTest {
protected:
    // Scratch is opened along with the other two because statement() fills and prints from it. A
    // test that lists all customers must count these two in.
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security, db::Role::Scratch});
        customer(1, lit(u"علي"), lit(u"رضايي"), false);
        customer(2, lit(u"مريم"), lit(u"احمدي"), true); // inactive: still listed
    }
    // The code is an int here; tests that need the longest customer number either renumber the row
    // afterwards or call the register themselves.
    void customer(int code, const QString &first, const QString &last, bool inactive, const QString &mobile = {})
    {
        CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).insert({{lit(u"NumberEshterak"), QString::number(code)},
                                            {lit(u"FirstName"), first},
                                            {lit(u"LastName"), last},
                                            {lit(u"Mobeil"), mobile},
                                            {lit(u"Raked"), inactive}});
    }
    // The year is a column of its own and is not taken from the date. A row meant for another year
    // needs both, as in 1402/12/01 with 1402; with the date alone it would still be filed under
    // 1403.
    void deposit(qint64 code, const QString &date, double amount, int year = 1403)
    {
        mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), code}, {lit(u"CodeVariz"), 1}, {lit(u"DateVariz"), date},
                                              {lit(u"CurVariz"), amount}, {lit(u"SaleMali"), year}});
    }
    // Every row gets the user "u". A test that wants a longer user name overwrites the column
    // after its last withdrawal.
    void withdrawal(qint64 code, const QString &date, double amount, const QString &place, int year = 1403)
    {
        mainDb().insert(lit(u"Res_tblEtebarKasr"), {{lit(u"R_CodeMoshtari"), code}, {lit(u"CurKasr"), amount}, {lit(u"DateKasr"), date},
                                                  {lit(u"UserKasr"), lit(u"u")}, {lit(u"TypeMahalKasr"), place}, {lit(u"SaleMali"), year}});
    }
    // The name is stored with the order itself, which gives an order under code 0, with no
    // customer in the register, a name to print.
    void order(qint64 code, const QString &name, const QString &date, double total, int year = 1403)
    {
        mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), code}, {lit(u"NameMoshtari"), name}, {lit(u"DateSefaresh"), date},
                                                {lit(u"CurTotal"), total}, {lit(u"SaleMali"), year}});
    }
    // Fills and prints one statement. The options come by value, so setting the year here does not
    // touch the caller's copy, and whatever year the caller chose is replaced by 1403.
    report::Document statement(StatementOptions o)
    {
        o.year = 1403;
        // Must run before the layout, which is given just the scratch database and prints the rows
        // left there. Both steps get the same options, so the rows chosen and the way they are
        // printed agree.
        CreditLedger(mainDb()).fillStatement(database(db::Role::Scratch), o);
        RepEtebari layout(database(db::Role::Scratch), o);
        report::Document doc = report::run(layout);
        // Done inside the helper, so each statement printed by any test is also checked for
        // legibility.
        tarvelo::fixture::expectReadsOnPaper(doc);
        return doc;
    }
};

// One set of rows, five modes. Mode 1 takes deposits, 2 orders, 12 withdrawals; 3 sets deposits
// against orders and 13 deposits against withdrawals. For 1403 that is 500 + 100 = 600 deposited,
// 250 + 30 = 280 ordered and 40 withdrawn, so mode 3 balances at 600 - 280 = 320 and mode 13 at
// 600 - 40 = 560.
TEST_F(CreditReportsTest, StatementModesChooseTheirRowsAndSystem)
{
    deposit(1, lit(u"1403/02/01"), 500);
    deposit(1, lit(u"1403/01/10"), 100);
    deposit(1, lit(u"1402/12/01"), 900, 1402); // another year
    deposit(99, lit(u"1403/02/01"), 70);      // no customer row: left out
    withdrawal(1, lit(u"1403/02/01"), 40, lit(u"غرفه پوشاک"));
    // The name on this order differs from the register's on purpose: the expected names show the
    // register's for customer 1, and the order's own for code 0.
    order(1, lit(u"نام سفارش"), lit(u"1403/02/05"), 250);
    order(0, lit(u"بي اشتراك"), lit(u"1403/02/06"), 30);

    struct Case {
        int mode;
        QStringList codes;
        QStringList names;
        QString total; // deposits, purchases, balance of the whole report
    } cases[] = {
        {1, {lit(u"1")}, {lit(u"رضايي علي")}, lit(u"600|0|600")},
        {2, {lit(u"0"), lit(u"1")}, {lit(u"بي اشتراك"), lit(u"رضايي علي")}, lit(u"0|280|-280")},
        {12, {lit(u"1")}, {lit(u"رضايي علي")}, lit(u"0|40|-40")},
        {3, {lit(u"0"), lit(u"1")}, {lit(u"بي اشتراك"), lit(u"رضايي علي")}, lit(u"600|280|320")},
        {13, {lit(u"1")}, {lit(u"رضايي علي")}, lit(u"600|40|560")},
    };
    for (const Case &c : cases) {
        // New options for each mode, so detail stays at its default and no setting carries over
        // from the case before.
        StatementOptions o;
        o.mode = c.mode;
        const auto doc = statement(o);
        EXPECT_EQ(doc.texts(lit(u"txtCode")), c.codes) << c.mode;
        EXPECT_EQ(doc.texts(lit(u"txtName")), c.names) << c.mode;
        EXPECT_EQ(doc.text(lit(u"txtTotalDeposit")) + QLatin1Char('|') + doc.text(lit(u"txtTotalDrawn")) + QLatin1Char('|')
                      + doc.text(lit(u"txtTotalBalance")),
                  c.total)
            << c.mode;
        EXPECT_FALSE(doc.printed(lit(u"txtDate"))) << "detail lines only when asked for";
    }
}

// Customer 1 goes 100, then 100 - 100 = 0, then 0 - 30 = -30. If the withdrawal of 1403/02/01 were
// printed before that day's deposit, the first balance would be -100.
TEST_F(CreditReportsTest, DetailRunsTheBalanceDepositsFirstOnADate)
{
    deposit(1, lit(u"1403/02/01"), 100);
    withdrawal(1, lit(u"1403/02/01"), 100, lit(u"غرفه فروشگاه"));
    withdrawal(1, lit(u"1403/02/03"), 30, lit(u"غرفه فروشگاه"));
    deposit(2, lit(u"1403/01/01"), 10);

    StatementOptions o;
    o.mode = 13;
    o.detail = true;
    auto doc = statement(o);
    EXPECT_EQ(doc.texts(lit(u"txtDate")), (QStringList{lit(u"1403/02/01"), lit(u"1403/02/01"), lit(u"1403/02/03"), lit(u"1403/01/01")}));
    // A withdrawal line prints 0 in the deposit column, unlike the balance column, where 0 leaves
    // the cell empty.
    EXPECT_EQ(doc.texts(lit(u"txtDeposit")), (QStringList{lit(u"100"), lit(u"0"), lit(u"0"), lit(u"10")}));
    // The running balance starts anew per customer; 0 shows an empty cell.
    EXPECT_EQ(doc.texts(lit(u"txtBalance")), (QStringList{lit(u"100"), QString(), lit(u"-30"), lit(u"10")}));
    // Row numbers and closing balances come once per customer, not once per line: four detail
    // lines, two of each here.
    EXPECT_EQ(doc.texts(lit(u"txtRow")), (QStringList{lit(u"1"), lit(u"2")}));
    EXPECT_EQ(doc.texts(lit(u"txtSumBalance")), (QStringList{lit(u"-30"), lit(u"10")}));

    // The same rows without the deposits: two withdrawal lines remain, and both balance cells are
    // printed but empty.
    o.mode = 12; // purchases only: no running balance
    doc = statement(o);
    EXPECT_EQ(doc.texts(lit(u"txtBalance")), (QStringList{QString(), QString()}));
}

// The statement and the withdrawal receipt at the longest deposit and
// withdrawal a credit takes, the balance run down below zero to the longest
// a balance gets: every figure whole and apart.
TEST_F(CreditReportsTest, LongestFiguresStandWholeOnTheStatementAndTheReceipt)
{
    using figures::Kind;
    const double receipt = figures::longestValue(Kind::Receipt);
    // A customer numbered as high as the register's code box takes, his
    // names, the stalls and the user as long as their columns take.
    const qint64 code = fields::longestNumber(fields::Kind::CustomerCode);
    const QString first = fixture::longestWords(lit(u"Res_tblMoshtari"), lit(u"FirstName")),
                  last = fixture::longestWords(lit(u"Res_tblMoshtari"), lit(u"LastName"), 19),
                  place = fixture::longestWords(lit(u"Res_tblEtebarKasr"), lit(u"TypeMahalKasr"), 31);
    // Entered as 0 and renumbered by the next statement, because customer() takes an int and the
    // longest code is a qint64. The deposits and withdrawals below refer to the new number, so the
    // renumbering has to come first.
    customer(0, first, last, false);
    mainDb().exec(lit(u"UPDATE Res_tblMoshtari SET NumberEshterak = ? WHERE NumberEshterak = 0"), {code});
    // Each day deposits and withdraws the same amount, so both days together leave 0 while filling
    // each column with its longest figure.
    for (const char *date : {"1403/02/01", "1403/02/02"}) {
        deposit(code, QString::fromLatin1(date), receipt);
        withdrawal(code, QString::fromLatin1(date), receipt, place);
    }
    // Withdrawing the negated longest balance brings the account from 0 to exactly that balance: 0
    // - (-B) = B.
    withdrawal(code, lit(u"1403/02/03"), -figures::longestValue(Kind::Balance), place);
    // After the last withdrawal, since each one was written with the short user name.
    mainDb().exec(lit(u"UPDATE Res_tblEtebarKasr SET UserKasr = ?"), {fixture::longestWords(lit(u"Res_tblEtebarKasr"), lit(u"UserKasr"), 7)});
    StatementOptions o;
    o.mode = 13;
    o.detail = true;
    report::Document doc = statement(o);
    // The customers a year's statement numbers.
    fixture::numberedAtTheLongest(doc, lit(u"txtRow"), fields::longestText(fields::Kind::YearRow));
    tarvelo::fixture::expectFiguresWholeOnPaper(doc);
    EXPECT_TRUE(tarvelo::fixture::printsFigure(doc, figures::longestText(Kind::Balance)));
    EXPECT_TRUE(tarvelo::fixture::printsFigure(doc, QString::number(code)));

    // The receipt gets its values from this map instead of from the rows above, so the longest
    // balance is passed in directly. The user's name is sized by the UserMaster column, which is
    // in the security database.
    const QVariantMap job{{RepKasrEtebar::kRestaurant, fields::longestWords(255)}, {RepKasrEtebar::kPlace, place},
                          {RepKasrEtebar::kName, first + u' ' + last},        {RepKasrEtebar::kDate, fields::longestText(fields::Kind::Date)},
                          {RepKasrEtebar::kAmount, receipt},
                          {RepKasrEtebar::kUser, fixture::longestWords(lit(u"UserMaster"), lit(u"UserNameSecu"), 3, db::Role::Security)},
                          {RepKasrEtebar::kBalance, figures::longestValue(Kind::Balance)}};
    RepKasrEtebar slip(job, lit(u"Cashier"), 200, 300);
    const report::Document printed = report::run(slip);
    tarvelo::fixture::expectFiguresWholeOnPaper(printed);
    EXPECT_EQ(printed.text(lit(u"txtBalance")), figures::longestText(Kind::Balance));
}

// The three deposits add up to 100 + 200 + 300 = 600. With both dates set, January's range
// 1403/01/01 to 1403/01/31 drops the 200 of 1403/03/05 and leaves 400.
TEST_F(CreditReportsTest, StatementCustomerAndDateLimits)
{
    deposit(1, lit(u"1403/01/05"), 100);
    deposit(1, lit(u"1403/03/05"), 200);
    deposit(2, lit(u"1403/01/06"), 300);
    StatementOptions o;
    o.mode = 1;
    o.customer = 2;
    EXPECT_EQ(statement(o).texts(lit(u"txtCode")), QStringList{lit(u"2")});
    // The same options serve the whole test, so the customer limit has to be lifted here;
    // otherwise the totals below would count customer 2's 300 alone.
    o.customer.reset();
    o.dateTo = lit(u"1403/01/31"); // no from-date: no limit at all
    EXPECT_EQ(statement(o).text(lit(u"txtTotalDeposit")), lit(u"600"));
    o.dateFrom = lit(u"1403/01/01");
    EXPECT_EQ(statement(o).text(lit(u"txtTotalDeposit")), lit(u"400"));
    // No row: no customer group and zero totals; the scratch rows of the last run are gone.
    o.dateFrom = lit(u"1404/01/01");
    // The range lies in 1404 while statement() keeps the year at 1403, so none of the deposits can
    // match.
    o.dateTo = lit(u"1404/12/29");
    const auto empty = statement(o);
    EXPECT_FALSE(empty.printed(lit(u"txtCode")));
    EXPECT_EQ(empty.text(lit(u"txtTotalDeposit")), lit(u"0"));
}

// Within 1403 and the range, the first place has 1,500,000 + 5 and the second 20, in all
// 1,500,025. Each row that must stay out is 1,000, so one slipping in would show in the totals.
TEST_F(CreditReportsTest, WithdrawalListByPlaceKeepsWithdrawalsOfDeletedCustomers)
{
    withdrawal(1, lit(u"1403/02/02"), 1500000, lit(u"غرفه پوشاک"));
    withdrawal(1, lit(u"1403/02/01"), 20, lit(u"غرفه فروشگاه"));
    // Its customer was deleted before the engines kept withdrawals to the register.
    tarvelo::fixture::asOlderDataLeftIt(mainDb(), [&] { withdrawal(77, lit(u"1403/02/01"), 5, lit(u"غرفه پوشاک")); });
    withdrawal(1, lit(u"1403/03/01"), 1000, lit(u"غرفه پوشاک")); // after the range
    // Its date lies before the range as text would not show: see the year, which is 1402 although
    // the date reads 1403/02/01; the year alone keeps it out.
    withdrawal(1, lit(u"1403/02/01"), 1000, lit(u"غرفه پوشاک"), 1402); // another year

    RepEtebarList::Request r{lit(u"رستوران"), lit(u"1403/02/01"), lit(u"1403/02/30"), 1403, false};
    RepEtebarList detail(mainDb(), r);
    const auto doc = report::run(detail);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.texts(lit(u"txtPlace")), (QStringList{lit(u"غرفه پوشاک"), lit(u"غرفه فروشگاه")}));
    EXPECT_EQ(doc.texts(lit(u"txtDateKasr")), (QStringList{lit(u"1403/02/01"), lit(u"1403/02/02"), lit(u"1403/02/01")}));
    // The first line belongs to code 77, which has no customer row: its name is empty, but its 5
    // still counts in the place total.
    EXPECT_EQ(doc.texts(lit(u"txtName")), (QStringList{QString(), lit(u"علي رضايي"), lit(u"علي رضايي")}));
    EXPECT_EQ(doc.texts(lit(u"txtPlaceTotal")), (QStringList{lit(u"1,500,005"), lit(u"20")}));
    EXPECT_EQ(doc.text(lit(u"txtTotal")), lit(u"1,500,025"));
    EXPECT_EQ(doc.text(lit(u"txtFrom")), lit(u"1403/02/01"));

    // The same request with totals alone: the withdrawal lines go, and the place totals must come
    // out equal to those of the detailed list.
    r.totalsOnly = true;
    RepEtebarList totals(mainDb(), r);
    const auto t = report::run(totals);
    tarvelo::fixture::expectReadsOnPaper(t);
    EXPECT_FALSE(t.printed(lit(u"txtCurKasr")));
    EXPECT_EQ(t.texts(lit(u"txtPlaceTotal")), (QStringList{lit(u"1,500,005"), lit(u"20")}));
}

// No database is opened by the receipt itself; everything printed comes from the map. A balance of
// 0 prints as an empty cell, and the third constructor argument, 200, comes back as the paper's
// left margin.
TEST_F(CreditReportsTest, ReceiptPrintsTheJobsValues)
{
    const QVariantMap job{{RepKasrEtebar::kRestaurant, lit(u"رستوران")}, {RepKasrEtebar::kPlace, lit(u"غرفه پوشاک")},
                          {RepKasrEtebar::kName, lit(u"علي رضايي")},     {RepKasrEtebar::kDate, lit(u"1403/02/02")},
                          {RepKasrEtebar::kAmount, 1500000},           {RepKasrEtebar::kUser, lit(u"admin")},
                          {RepKasrEtebar::kBalance, 0}};
    RepKasrEtebar receipt(job, lit(u"Cashier"), 200, 300);
    const auto doc = report::run(receipt);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.text(lit(u"txtAmount")), lit(u"1,500,000"));
    EXPECT_EQ(doc.text(lit(u"txtBalance")), QString());
    EXPECT_EQ(doc.text(lit(u"lblPlace")), lit(u"غرفه پوشاک"));
    EXPECT_EQ(doc.text(lit(u"txtUser")), lit(u"admin"));
    EXPECT_EQ(receipt.printerName(), lit(u"Cashier"));
    EXPECT_EQ(receipt.paper().leftMargin, 200);
}

// Expected order is by last name, so the codes read 2, 3, 1. Customer 2 is inactive and is listed
// all the same.
TEST_F(CreditReportsTest, CustomerListEveryCustomerByLastName)
{
    customer(3, lit(u"سارا"), lit(u"بهرامي"), false, lit(u"0912"));
    RepMoshtari list(mainDb(), lit(u"رستوران"), lit(u"1403/02/02"));
    const auto doc = report::run(list);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.texts(lit(u"Field36")), (QStringList{lit(u"احمدي"), lit(u"بهرامي"), lit(u"رضايي")}));
    EXPECT_EQ(doc.texts(lit(u"Field34")), (QStringList{lit(u"2"), lit(u"3"), lit(u"1")}));
    EXPECT_EQ(doc.text(lit(u"lblCompany")), lit(u"رستوران"));
    EXPECT_EQ(doc.text(lit(u"txtDateRep")), lit(u"1403/02/02"));
    // Index 1 is the second row, customer 3, the one entered with a mobile number.
    EXPECT_EQ(doc.text(lit(u"Field39"), 1), lit(u"0912"));
    // The columns fit the landscape page.
    EXPECT_GE(list.paper().printWidth(), 15945);
}

// Customers numbered as high as a customer number runs, with the longest
// telephone and mobile the register takes and names and an address as
// people have them: each number and telephone whole and apart.
TEST_F(CreditReportsTest, CustomerListHoldsItsLongestFigures)
{
    const qint64 most = fields::longestNumber(fields::Kind::CustomerCode);
    const QString phone = fields::longestText(fields::Kind::Telephone);
    // Three neighbouring codes ending at the highest one. The register is called directly because
    // customer() takes neither so large a code nor an address and telephone.
    for (qint64 code = most - 2; code <= most; ++code)
        CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access)
            .insert({{lit(u"NumberEshterak"), QString::number(code)},
                     {lit(u"FirstName"), fixture::longestWords(lit(u"Res_tblMoshtari"), lit(u"FirstName"))},
                     {lit(u"LastName"), fixture::longestWords(lit(u"Res_tblMoshtari"), lit(u"LastName"), 19)},
                     {lit(u"Address"), fixture::longestWords(lit(u"Res_tblMoshtari"), lit(u"Address"), 37)}, {lit(u"TelMahal"), phone},
                     {lit(u"Mobeil"), phone}});
    RepMoshtari list(mainDb(), fields::longestWords(255), fields::longestText(fields::Kind::Date));
    const auto doc = report::run(list);
    tarvelo::fixture::expectFiguresWholeOnPaper(doc);
    EXPECT_TRUE(tarvelo::fixture::printsFigure(doc, QString::number(most)));
    // Counted instead of compared as a whole list, because the two customers from SetUp are listed
    // too and have no such number. Each of the three new ones has the same text as telephone and
    // as mobile, hence three in either column.
    EXPECT_EQ(doc.texts(lit(u"Field39")).count(phone), 3);
    EXPECT_EQ(doc.texts(lit(u"Field38")).count(phone), 3);
    // At the list's body size: no figure set smaller to fit (a name as long
    // as its column is set smaller before it wraps; a number never needs to).
    for (const char *figure : {"Field34", "Field38", "Field39"})
        EXPECT_EQ(doc.item(QString::fromLatin1(figure))->font.pointSize, report::FontSpec::body().pointSize) << figure;
}

// Ten withdrawals at the longest amount a withdrawal takes, by a customer
// numbered as high as a customer number runs, in the list and its totals.
TEST_F(CreditReportsTest, WithdrawalListHoldsItsLongestFigures)
{
    const qint64 most = fields::longestNumber(fields::Kind::CustomerCode);
    CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access)
        .insert({{lit(u"NumberEshterak"), QString::number(most)},
                 {lit(u"FirstName"), fixture::longestWords(lit(u"Res_tblMoshtari"), lit(u"FirstName"))},
                 {lit(u"LastName"), fixture::longestWords(lit(u"Res_tblMoshtari"), lit(u"LastName"), 19)}});
    // The remainder keeps the day to one digit after the fixed "0": rows 0 to 8 fall on days 1 to
    // 9, and row 9 is back on day 1 (9 % 9 + 1). All ten stay within the range asked for below.
    for (int i = 0; i < 10; ++i)
        withdrawal(most, lit(u"1403/02/0") + QString::number(i % 9 + 1), figures::longestValue(figures::Kind::Receipt),
                   fixture::longestWords(lit(u"Res_tblEtebarKasr"), lit(u"TypeMahalKasr"), i % 2 ? 31 : 0));
    mainDb().exec(lit(u"UPDATE Res_tblEtebarKasr SET UserKasr = ?"), {fixture::longestWords(lit(u"Res_tblEtebarKasr"), lit(u"UserKasr"), 7)});
    for (const bool totalsOnly : {false, true}) {
        SCOPED_TRACE(totalsOnly ? "totals" : "withdrawals");
        RepEtebarList list(mainDb(), {fields::longestWords(255), lit(u"1403/02/01"), lit(u"1403/02/30"), 1403, totalsOnly});
        const auto doc = report::run(list);
        report::PaperRules rules;
        // Tells the paper check that the grand total is the sum of the place totals.
        rules.sums = {{lit(u"txtTotal"), {lit(u"txtPlaceTotal")}}};
        tarvelo::fixture::expectFiguresWholeOnPaper(doc, rules);
        EXPECT_EQ(doc.text(lit(u"txtTotal")), formatAmount(10 * figures::longestValue(figures::Kind::Receipt)));
        // The customer's number stands on the withdrawal lines, so it must be printed in the
        // detailed list and be absent when totals alone are asked for.
        EXPECT_EQ(tarvelo::fixture::printsFigure(doc, QString::number(most)), !totalsOnly);
    }
}

} // namespace
