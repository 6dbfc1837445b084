/*
 * Checks the hooks through which the data-deletion code and the customer account reach the order
 * core. Each test clears its hook, calls orders::registerScreens(), seeds orders in the main
 * database and then runs the lower area's own entry point, DataDeletion::run or
 * CustomerAccount::settle. The outcome is checked in the returned count and again in the tables,
 * so a hook that only reported work would fail. The hooks outlast a fixture, hence the clearing at
 * both ends of a test.
 */
#include "app/definitions/CustomerCredit.h"
#include "common/maintenance/managedata/DataDeletion.h"
#include "common/testing/TestDatabase.h"
#include "orders/Screens.h"

using namespace tarvelo;

namespace {

class OrderSeamsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main, db::Role::Security}); }
    void TearDown() override
    {
        // An empty function unregisters a hook. The setters take no session, so what
        // registerScreens() installed would otherwise still be in place for the next test.
        maintenance::setYearOrdersDeleter({});
        maintenance::setOrdersEmptier({});
        app::definitions::setUnpaidOrderSettler({});
    }
};

// The data-deletion screen lives below the order area: registering the
// order screens is what lets it delete a past year's orders, through the
// order core.
TEST_F(OrderSeamsTest, TheOrderScreensLetTheDataScreenDeleteAPastYear)
{
    // Cleared first, so that a deletion that works can only be due to the registration that
    // follows.
    maintenance::setYearOrdersDeleter({});
    orders::registerScreens();
    for (const auto &[number, year] : {std::pair{1, 1402}, std::pair{2, 1403}}) {
        const qint64 id = mainDb().insert(QStringLiteral("Res_tblSefaresh"),
                                          {{QStringLiteral("NumberSefaresh"), number}, {QStringLiteral("SaleMali"), year}},
                                          QStringLiteral("IdSefaresh"));
        mainDb().insert(QStringLiteral("Res_tblSefareshSub"), {{QStringLiteral("R_Sefaresh"), id}, {QStringLiteral("RadifSefaresh"), 1}});
    }
    // The count covers both tables: order 1 of 1402 is one header and one line, so 2. Order 2 of
    // 1403 must keep both of its rows.
    EXPECT_EQ(maintenance::DataDeletion(session).run({maintenance::DeletionOption::DelYear}, 1402), 2);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSefaresh WHERE SaleMali = 1403")).toInt(), 1);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSefaresh")).toInt(), 1);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSefareshSub")).toInt(), 1);
}

// The same for the data screen's first section, every order with its
// lines, card payments and courier trips.
TEST_F(OrderSeamsTest, TheOrderScreensLetTheDataScreenEmptyTheOrders)
{
    maintenance::setOrdersEmptier({});
    orders::registerScreens();
    for (int number : {1, 2}) {
        const qint64 id = mainDb().insert(QStringLiteral("Res_tblSefaresh"), {{QStringLiteral("NumberSefaresh"), number}},
                                          QStringLiteral("IdSefaresh"));
        mainDb().insert(QStringLiteral("Res_tblSefareshSub"), {{QStringLiteral("R_Sefaresh"), id}, {QStringLiteral("RadifSefaresh"), 1}});
        mainDb().insert(QStringLiteral("Res_tblPozFact"), {{QStringLiteral("R_IdFact"), id}});
        mainDb().insert(QStringLiteral("Res_tblPeyk"), {{QStringLiteral("R_IdSefaresh"), id}});
    }
    // Two orders with one row in each of the four tables make 2 x 4 = 8.
    EXPECT_EQ(maintenance::DataDeletion(session).run({maintenance::DeletionOption::Res01}, 0), 8);
    for (const char *table : {"Res_tblSefaresh", "Res_tblSefareshSub", "Res_tblPozFact", "Res_tblPeyk"})
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(table)).toInt(), 0) << table;
}

// The definitions' customer account sits below the order area too: the
// order screens let it settle a customer's unpaid orders through the order
// core, which leaves another customer's and a paid order alone.
TEST_F(OrderSeamsTest, TheOrderScreensLetTheCustomerAccountSettleUnpaidOrders)
{
    app::definitions::setUnpaidOrderSettler({});
    orders::registerScreens();
    auto order = [&](qint64 customer, double owed, double received) {
        mainDb().insert(QStringLiteral("Res_tblSefaresh"),
                        {{QStringLiteral("CodeMoshtari"), customer}, {QStringLiteral("CurTotal"), owed + received},
                         {QStringLiteral("CurBaghi"), owed}, {QStringLiteral("CurDaryafti"), received}, {QStringLiteral("ChkTasvieh"), 0}});
    };
    order(7, 30000, 0);
    order(7, 45000, 0);
    // Nothing is owed here although ChkTasvieh is still 0, so that flag alone must not make
    // settle() count the order.
    order(7, 0, 20000);
    order(8, 10000, 0);
    const app::definitions::CustomerAccount account(mainDb());
    EXPECT_EQ(account.settle(7, account.unpaid(7)), 2);
    // 30,000 + 45,000 moved from owed to received, plus the 20,000 paid before, make 95,000.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT SUM(CurDaryafti) FROM Res_tblSefaresh WHERE CodeMoshtari = 7")).toDouble(), 95000.0);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSefaresh WHERE CodeMoshtari = 7 AND CurDaryafti > 0 "
                                             "AND CurBaghi = 0 AND ChkTasvieh = 1")).toInt(), 2);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT CurBaghi FROM Res_tblSefaresh WHERE CodeMoshtari = 8")).toDouble(), 10000.0);
}

} // namespace
