// The deposit report and the personnel barcode card read as paper: every
// text whole, inside what a printer prints, and the report's total the sum of
// its printed deposits.
#include "cash/core/Deposits.h"
#include "cash/interdata/RptAccVariz.h"
#include "common/report/Engine.h"
#include "common/testing/Paper.h"
#include "common/testing/TestDatabase.h"

using namespace tarvelo;
using namespace tarvelo::cash;

namespace {

// Supplies the session that the deposits and the report layout are built from.
class DepositReportTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        // Both roles are opened because deposits are declared for the main database and the
        // cash-box register for the security one.
        open({db::Role::Main, db::Role::Security});
        session.cashBox = QStringLiteral("اصلي");
        session.fiscalYear = QStringLiteral("1402");
        session.workingDate = QStringLiteral("1402/01/05");
        session.restaurantName = QStringLiteral("تالار پذيرايي بزرگ باغ بهشت شعبه مركزي");
    }
};

// Each case stores its deposits, runs the report for their day and checks the printed rows, the
// total and the layout.
TEST_F(DepositReportTest, ReportReadsWholeOnPaperAndItsTotalIsItsDeposits)
{
    const QString longText = QStringLiteral("واريز نقدي فروش روزانه صندوق اصلي به حساب جاري بانك ملي شعبه مركزي بابت فاكتورهاي شب");
    const QString party = QStringLiteral("شركت پخش مواد غذايي ستاره درخشان");
    struct Case {
        const char *what;
        QStringList amounts;
    };
    // The second case adds up to 2,888,888,886, which a signed 32-bit integer can't hold, so the
    // total must be summed in something wider.
    const Case cases[] = {
        {"one day's deposits", {QStringLiteral("17672000"), QStringLiteral("1500000"), QStringLiteral("250000")}},
        {"the largest amounts", {QStringLiteral("999999999"), QStringLiteral("999999999"), QStringLiteral("888888888")}},
    };
    Deposits deposits(session);
    // Both cases write to the same database, so each gets its own day, 1402/01/01 and then
    // 1402/01/02. On a shared day the second report would print six deposits, not three.
    int day = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString date = QStringLiteral("1402/01/%1").arg(day++, 2, 10, QLatin1Char('0'));
        for (const QString &amount : c.amounts)
            deposits.add({date, longText, amount, QStringLiteral("9"), party, session.cashBox});
        RptAccVariz layout(session, DepositFilter{date, QString(), QString()});
        const report::Document d = report::run(layout);
        ASSERT_FALSE(d.cancelled);
        // The sum rule alone would still pass if a deposit were lost from both the rows and the
        // total, so the rows are counted too.
        EXPECT_EQ(d.texts(QStringLiteral("txtCurVariz")).size(), c.amounts.size());
        report::PaperRules rules;
        rules.sums = {{QStringLiteral("txtTotal"), {QStringLiteral("txtCurVariz")}}};
        fixture::expectReadsOnPaper(d, rules);
    }
}

TEST_F(DepositReportTest, BarcodeCardReadsWholeOnItsRoll)
{
    RepBarCode card(QStringLiteral("123456789"), QStringLiteral("حسين زاده اصفهاني"));
    const report::Document d = report::run(card);
    // An assertion, because the next line indexes the first page.
    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_TRUE(d.pages[0].roll);
    EXPECT_EQ(d.item(QStringLiteral("Barcode1"))->text, QStringLiteral("123456789"));
    fixture::expectReadsOnPaper(d);
}

} // namespace
