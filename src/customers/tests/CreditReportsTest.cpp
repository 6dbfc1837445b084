#include "common/report/Engine.h"
#include "common/testing/Paper.h"
#include "common/testing/TestDatabase.h"
#include "customers/core/CustomerRegister.h"
#include "customers/credit/CreditLedger.h"
#include "customers/reports/CreditReports.h"
#include "customers/reports/RepMoshtari.h"

using namespace tarvelo;
using namespace tarvelo::customers;

namespace {

QString s(const char16_t *t) { return QString::fromUtf16(t); }

class CreditReportsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security, db::Role::Scratch});
        customer(1, s(u"علي"), s(u"رضايي"), false);
        customer(2, s(u"مريم"), s(u"احمدي"), true); // inactive: still listed
    }
    void customer(int code, const QString &first, const QString &last, bool inactive, const QString &mobile = {})
    {
        CustomerRegister(mainDb()).save(0, {{s(u"NumberEshterak"), QString::number(code)},
                                            {s(u"FirstName"), first},
                                            {s(u"LastName"), last},
                                            {s(u"Mobeil"), mobile},
                                            {s(u"Raked"), inactive}});
    }
    void deposit(qint64 code, const QString &date, double amount, int year = 1403)
    {
        mainDb().insert(s(u"Res_tblEtebar"), {{s(u"R_CodeMoshtari"), code}, {s(u"CodeVariz"), 1}, {s(u"DateVariz"), date},
                                              {s(u"CurVariz"), amount}, {s(u"SaleMali"), year}});
    }
    void withdrawal(qint64 code, const QString &date, double amount, const QString &place, int year = 1403)
    {
        mainDb().insert(s(u"Res_tblEtebarKasr"), {{s(u"R_CodeMoshtari"), code}, {s(u"CurKasr"), amount}, {s(u"DateKasr"), date},
                                                  {s(u"UserKasr"), s(u"u")}, {s(u"TypeMahalKasr"), place}, {s(u"SaleMali"), year}});
    }
    void order(qint64 code, const QString &name, const QString &date, double total, int year = 1403)
    {
        mainDb().insert(s(u"Res_tblSefaresh"), {{s(u"CodeMoshtari"), code}, {s(u"NameMoshtari"), name}, {s(u"DateSefaresh"), date},
                                                {s(u"CurTotal"), total}, {s(u"SaleMali"), year}});
    }
    report::Document statement(StatementOptions o)
    {
        o.year = 1403;
        CreditLedger(mainDb()).fillStatement(database(db::Role::Scratch), o);
        RepEtebari layout(database(db::Role::Scratch), o);
        report::Document doc = report::run(layout);
        tarvelo::fixture::expectReadsOnPaper(doc);
        return doc;
    }
};

TEST_F(CreditReportsTest, StatementModesChooseTheirRowsAndSystem)
{
    deposit(1, s(u"1403/02/01"), 500);
    deposit(1, s(u"1403/01/10"), 100);
    deposit(1, s(u"1402/12/01"), 900, 1402); // another year
    deposit(99, s(u"1403/02/01"), 70);      // no customer row: left out
    withdrawal(1, s(u"1403/02/01"), 40, s(u"غرفه پوشاک"));
    order(1, s(u"نام سفارش"), s(u"1403/02/05"), 250);
    order(0, s(u"بي اشتراك"), s(u"1403/02/06"), 30);

    struct Case {
        int mode;
        QStringList codes;
        QStringList names;
        QString total; // deposits, purchases, balance of the whole report
    } cases[] = {
        {1, {s(u"1")}, {s(u"رضايي علي")}, s(u"600|0|600")},
        {2, {s(u"0"), s(u"1")}, {s(u"بي اشتراك"), s(u"رضايي علي")}, s(u"0|280|-280")},
        {12, {s(u"1")}, {s(u"رضايي علي")}, s(u"0|40|-40")},
        {3, {s(u"0"), s(u"1")}, {s(u"بي اشتراك"), s(u"رضايي علي")}, s(u"600|280|320")},
        {13, {s(u"1")}, {s(u"رضايي علي")}, s(u"600|40|560")},
    };
    for (const Case &c : cases) {
        StatementOptions o;
        o.mode = c.mode;
        const auto doc = statement(o);
        EXPECT_EQ(doc.texts(s(u"txtCode")), c.codes) << c.mode;
        EXPECT_EQ(doc.texts(s(u"txtName")), c.names) << c.mode;
        EXPECT_EQ(doc.text(s(u"txtTotalDeposit")) + QLatin1Char('|') + doc.text(s(u"txtTotalDrawn")) + QLatin1Char('|')
                      + doc.text(s(u"txtTotalBalance")),
                  c.total)
            << c.mode;
        EXPECT_FALSE(doc.printed(s(u"txtDate"))) << "detail lines only when asked for";
    }
}

TEST_F(CreditReportsTest, DetailRunsTheBalanceDepositsFirstOnADate)
{
    deposit(1, s(u"1403/02/01"), 100);
    withdrawal(1, s(u"1403/02/01"), 100, s(u"غرفه فروشگاه"));
    withdrawal(1, s(u"1403/02/03"), 30, s(u"غرفه فروشگاه"));
    deposit(2, s(u"1403/01/01"), 10);

    StatementOptions o;
    o.mode = 13;
    o.detail = true;
    auto doc = statement(o);
    EXPECT_EQ(doc.texts(s(u"txtDate")), (QStringList{s(u"1403/02/01"), s(u"1403/02/01"), s(u"1403/02/03"), s(u"1403/01/01")}));
    EXPECT_EQ(doc.texts(s(u"txtDeposit")), (QStringList{s(u"100"), s(u"0"), s(u"0"), s(u"10")}));
    // The running balance starts anew per customer; 0 shows an empty cell.
    EXPECT_EQ(doc.texts(s(u"txtBalance")), (QStringList{s(u"100"), QString(), s(u"-30"), s(u"10")}));
    EXPECT_EQ(doc.texts(s(u"txtRow")), (QStringList{s(u"1"), s(u"2")}));
    EXPECT_EQ(doc.texts(s(u"txtSumBalance")), (QStringList{s(u"-30"), s(u"10")}));

    o.mode = 12; // purchases only: no running balance
    doc = statement(o);
    EXPECT_EQ(doc.texts(s(u"txtBalance")), (QStringList{QString(), QString()}));
}

TEST_F(CreditReportsTest, StatementCustomerAndDateLimits)
{
    deposit(1, s(u"1403/01/05"), 100);
    deposit(1, s(u"1403/03/05"), 200);
    deposit(2, s(u"1403/01/06"), 300);
    StatementOptions o;
    o.mode = 1;
    o.customer = 2;
    EXPECT_EQ(statement(o).texts(s(u"txtCode")), QStringList{s(u"2")});
    o.customer.reset();
    o.dateTo = s(u"1403/01/31"); // no from-date: no limit at all
    EXPECT_EQ(statement(o).text(s(u"txtTotalDeposit")), s(u"600"));
    o.dateFrom = s(u"1403/01/01");
    EXPECT_EQ(statement(o).text(s(u"txtTotalDeposit")), s(u"400"));
    // No row: no customer group and zero totals; the scratch rows of the last run are gone.
    o.dateFrom = s(u"1404/01/01");
    o.dateTo = s(u"1404/12/29");
    const auto empty = statement(o);
    EXPECT_FALSE(empty.printed(s(u"txtCode")));
    EXPECT_EQ(empty.text(s(u"txtTotalDeposit")), s(u"0"));
}

TEST_F(CreditReportsTest, WithdrawalListByPlaceKeepsWithdrawalsOfDeletedCustomers)
{
    withdrawal(1, s(u"1403/02/02"), 1500000, s(u"غرفه پوشاک"));
    withdrawal(1, s(u"1403/02/01"), 20, s(u"غرفه فروشگاه"));
    withdrawal(77, s(u"1403/02/01"), 5, s(u"غرفه پوشاک")); // its customer was deleted
    withdrawal(1, s(u"1403/03/01"), 1000, s(u"غرفه پوشاک")); // after the range
    withdrawal(1, s(u"1403/02/01"), 1000, s(u"غرفه پوشاک"), 1402); // another year

    RepEtebarList::Request r{s(u"رستوران"), s(u"1403/02/01"), s(u"1403/02/30"), 1403, false};
    RepEtebarList detail(mainDb(), r);
    const auto doc = report::run(detail);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.texts(s(u"txtPlace")), (QStringList{s(u"غرفه پوشاک"), s(u"غرفه فروشگاه")}));
    EXPECT_EQ(doc.texts(s(u"txtDateKasr")), (QStringList{s(u"1403/02/01"), s(u"1403/02/02"), s(u"1403/02/01")}));
    EXPECT_EQ(doc.texts(s(u"txtName")), (QStringList{QString(), s(u"علي رضايي"), s(u"علي رضايي")}));
    EXPECT_EQ(doc.texts(s(u"txtPlaceTotal")), (QStringList{s(u"1,500,005"), s(u"20")}));
    EXPECT_EQ(doc.text(s(u"txtTotal")), s(u"1,500,025"));
    EXPECT_EQ(doc.text(s(u"txtFrom")), s(u"1403/02/01"));

    r.totalsOnly = true;
    RepEtebarList totals(mainDb(), r);
    const auto t = report::run(totals);
    tarvelo::fixture::expectReadsOnPaper(t);
    EXPECT_FALSE(t.printed(s(u"txtCurKasr")));
    EXPECT_EQ(t.texts(s(u"txtPlaceTotal")), (QStringList{s(u"1,500,005"), s(u"20")}));
}

TEST_F(CreditReportsTest, ReceiptPrintsTheJobsValues)
{
    const QVariantMap job{{RepKasrEtebar::kRestaurant, s(u"رستوران")}, {RepKasrEtebar::kPlace, s(u"غرفه پوشاک")},
                          {RepKasrEtebar::kName, s(u"علي رضايي")},     {RepKasrEtebar::kDate, s(u"1403/02/02")},
                          {RepKasrEtebar::kAmount, 1500000},           {RepKasrEtebar::kUser, s(u"admin")},
                          {RepKasrEtebar::kBalance, 0}};
    RepKasrEtebar receipt(job, s(u"Cashier"), 200, 300);
    const auto doc = report::run(receipt);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.text(s(u"txtAmount")), s(u"1,500,000"));
    EXPECT_EQ(doc.text(s(u"txtBalance")), QString());
    EXPECT_EQ(doc.text(s(u"lblPlace")), s(u"غرفه پوشاک"));
    EXPECT_EQ(doc.text(s(u"txtUser")), s(u"admin"));
    EXPECT_EQ(receipt.printerName(), s(u"Cashier"));
    EXPECT_EQ(receipt.paper().leftMargin, 200);
}

TEST_F(CreditReportsTest, CustomerListEveryCustomerByLastName)
{
    customer(3, s(u"سارا"), s(u"بهرامي"), false, s(u"0912"));
    RepMoshtari list(mainDb(), s(u"رستوران"), s(u"1403/02/02"));
    const auto doc = report::run(list);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.texts(s(u"Field36")), (QStringList{s(u"احمدي"), s(u"بهرامي"), s(u"رضايي")}));
    EXPECT_EQ(doc.texts(s(u"Field34")), (QStringList{s(u"2"), s(u"3"), s(u"1")}));
    EXPECT_EQ(doc.text(s(u"lblCompany")), s(u"رستوران"));
    EXPECT_EQ(doc.text(s(u"txtDateRep")), s(u"1403/02/02"));
    EXPECT_EQ(doc.text(s(u"Field39"), 1), s(u"0912"));
    // The columns fit the landscape page.
    EXPECT_GE(list.paper().printWidth(), 15945);
}

} // namespace
