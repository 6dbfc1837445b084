#include "common/maintenance/managedata/DataDeletion.h"
#include "common/testing/TestDatabase.h"
#include "orders/Screens.h"

using namespace tarvelo;

namespace {

class OrderSeamsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main, db::Role::Security}); }
    void TearDown() override { maintenance::setYearOrdersDeleter({}); }
};

// The data-deletion screen lives below the order area: registering the
// order screens is what lets it delete a past year's orders, through the
// order core.
TEST_F(OrderSeamsTest, TheOrderScreensLetTheDataScreenDeleteAPastYear)
{
    maintenance::setYearOrdersDeleter({});
    orders::registerScreens();
    for (const auto &[number, year] : {std::pair{1, 1402}, std::pair{2, 1403}}) {
        const qint64 id = mainDb().insert(QStringLiteral("Res_tblSefaresh"),
                                          {{QStringLiteral("NumberSefaresh"), number}, {QStringLiteral("SaleMali"), year}},
                                          QStringLiteral("IdSefaresh"));
        mainDb().insert(QStringLiteral("Res_tblSefareshSub"), {{QStringLiteral("R_Sefaresh"), id}, {QStringLiteral("RadifSefaresh"), 1}});
    }
    EXPECT_EQ(maintenance::DataDeletion(session).run({maintenance::DeletionOption::DelYear}, 1402), 2);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSefaresh WHERE SaleMali = 1403")).toInt(), 1);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSefaresh")).toInt(), 1);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSefareshSub")).toInt(), 1);
}

} // namespace
