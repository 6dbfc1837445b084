/*
 * Runs OrderChoiceLists against a test database to check what an order form offers and reads:
 * table descriptions, serving places, an invoice's courier and the SMS switches. Each test writes
 * its own rows through mainDb() and then compares what the lists return. The tests that expect
 * exact lists or defaults empty the tables first, since a row already there would change the
 * result.
 */
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "orders/core/OrderChoiceLists.h"

using namespace tarvelo;

namespace {

class OrderFormChoicesTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main, db::Role::Security}); }
};

// Tables by description in Persian letter order (ک before ل, which Unicode
// puts the other way round); serving places as defined, not alphabetically.
TEST_F(OrderFormChoicesTest, TablesInPersianOrderAndServingPlacesAsDefined)
{
    mainDb().exec(lit(u"DELETE FROM Res_tblMiz"));
    mainDb().exec(lit(u"DELETE FROM Res_tblMahalServ"));
    // Forty-five times the letter ب, which sorts before both ک and ل. It must come back at full
    // length as well as in first place.
    const QString longName = QString(45, QChar(0x0628));
    const struct {
        int number;
        QString description;
    } tables[] = {{1, lit(u"لب پنجره")}, {2, lit(u"کنار در")}, {3, longName}};
    // The rows go in as ل, ک, ب, the reverse of the expected order, so returning them as inserted
    // would fail the test.
    for (const auto &t : tables)
        mainDb().insert(lit(u"Res_tblMiz"), {{lit(u"NumberMiz"), t.number}, {lit(u"DescMiz"), t.description}});
    // Alphabetical order would put the last of these first, because it begins with آ; that tells
    // sorting apart from keeping the order of definition.
    for (const QString &place : {lit(u"سالن"), lit(u"بيرون بر"), lit(u"آشپزخانه")})
        mainDb().insert(lit(u"Res_tblMahalServ"), {{lit(u"MahalServ"), place}});

    const orders::OrderChoiceLists lists(mainDb());
    EXPECT_EQ(lists.tableDescriptions(), (QStringList{longName, lit(u"کنار در"), lit(u"لب پنجره")}));
    EXPECT_EQ(lists.servingPlaces(), (QStringList{lit(u"سالن"), lit(u"بيرون بر"), lit(u"آشپزخانه")}));
}

TEST_F(OrderFormChoicesTest, CourierOfAnInvoiceIsTheOneItKeeps)
{
    const qint64 withCourier = mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"NumberSefaresh"), 100}, {lit(u"txtNamePayek"), lit(u"رضايي")}},
                                               lit(u"IdSefaresh"));
    // No courier column is given here, so the lookup must turn an unset value into an empty text.
    const qint64 without = mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"NumberSefaresh"), 101}}, lit(u"IdSefaresh"));
    const orders::OrderChoiceLists lists(mainDb());
    EXPECT_EQ(lists.courierOfInvoice(withCourier), lit(u"رضايي"));
    EXPECT_TRUE(lists.courierOfInvoice(without).isEmpty());
    // No invoice picked, or one deleted meanwhile: no courier.
    EXPECT_TRUE(lists.courierOfInvoice(0).isEmpty());
    // The id lies 1,000 past the later of the two inserted invoices, so it stands for an invoice
    // that is not there.
    EXPECT_TRUE(lists.courierOfInvoice(without + 1000).isEmpty());
}

// Each switch reads its own column; no row, or no table, is everything off.
TEST_F(OrderFormChoicesTest, SmsSwitchesReadTheirOwnColumnsAndDefaultOff)
{
    // Built once, before any row is written, and used to the end: smsSwitches has to read the
    // table anew at each call to pass.
    const orders::OrderChoiceLists lists(mainDb());
    mainDb().exec(lit(u"DELETE FROM tbl_SetSMS"));
    const auto allOff = [](const orders::OrderSmsSwitches &s) {
        return !s.enabled && !s.afterEdit && !s.orderList && !s.amount && !s.managerAmount;
    };
    EXPECT_TRUE(allOff(lists.smsSwitches()));

    const struct {
        const char16_t *column;
        bool orders::OrderSmsSwitches::*field;
    } switches[] = {{u"chkOnSMS", &orders::OrderSmsSwitches::enabled},
                    {u"chkEdit", &orders::OrderSmsSwitches::afterEdit},
                    {u"chkSendService", &orders::OrderSmsSwitches::orderList},
                    {u"chkCur", &orders::OrderSmsSwitches::amount},
                    {u"chkCurModir", &orders::OrderSmsSwitches::managerAmount}};
    // Five rounds, each with one column on and four off, and all five fields checked every time. A
    // field reading its neighbour's column fails in two rounds.
    for (const auto &on : switches) {
        mainDb().exec(lit(u"DELETE FROM tbl_SetSMS"));
        db::ColumnValues row;
        for (const auto &s : switches)
            row.push_back({lit(s.column), s.column == on.column});
        mainDb().insert(lit(u"tbl_SetSMS"), row);
        const orders::OrderSmsSwitches read = lists.smsSwitches();
        // Comparing the column pointers is enough to tell the rows apart, as both loops walk the
        // same array.
        for (const auto &s : switches)
            EXPECT_EQ(read.*s.field, s.column == on.column) << QString::fromUtf16(on.column).toStdString() << " on, "
                                                             << QString::fromUtf16(s.column).toStdString();
    }

    // Dropped last, because the rounds above need the table. The read must then give the defaults
    // and not throw.
    mainDb().exec(lit(u"DROP TABLE tbl_SetSMS"));
    EXPECT_TRUE(allOff(lists.smsSwitches()));
}

} // namespace
