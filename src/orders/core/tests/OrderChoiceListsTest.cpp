#include "common/testing/TestDatabase.h"
#include "orders/core/OrderChoiceLists.h"

using namespace tarvelo;

namespace {

class OrderChoiceListsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main, db::Role::Security}); }
};

// The lists as the classic order form offers them: inactive customers left
// out, numbers in numeric order and shown without decimals.
TEST_F(OrderChoiceListsTest, ListsOfferActiveCustomersAndDefinitionsInNumericOrder)
{
    const QString longName = QString(45, QChar(0x0628));
    const struct {
        double code;
        QString name;
        bool inactive;
    } customers[] = {{999999999, longName, false}, {12, QString::fromUtf16(u"رضايي"), false}, {3, QStringLiteral("gone"), true}};
    for (const auto &c : customers)
        mainDb().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), c.code},
                                                            {QStringLiteral("LastName"), c.name},
                                                            {QStringLiteral("Raked"), c.inactive}});
    for (double code : {20.0, 3.0})
        mainDb().insert(QStringLiteral("Res_tblMahalSefaresh"), {{QStringLiteral("CodeMahal"), code}});
    for (double number : {10.0, 2.0})
        mainDb().insert(QStringLiteral("Res_tblMiz"), {{QStringLiteral("NumberMiz"), number}});
    for (const QString &place : {QString::fromUtf16(u"سالن"), QString::fromUtf16(u"بيرون بر")})
        mainDb().insert(QStringLiteral("Res_tblMahalServ"), {{QStringLiteral("MahalServ"), place}});

    const orders::OrderChoiceLists lists(mainDb());
    EXPECT_EQ(lists.activeCustomerCodes(), (QStringList{QStringLiteral("12"), QStringLiteral("999999999")}));
    QStringList names = lists.activeCustomerNames();
    names.sort();
    QStringList expected{longName, QString::fromUtf16(u"رضايي")};
    expected.sort();
    EXPECT_EQ(names, expected);
    EXPECT_EQ(lists.placeCodes(), (QStringList{QStringLiteral("3"), QStringLiteral("20")}));
    EXPECT_EQ(lists.tableNumbers(), (QStringList{QStringLiteral("2"), QStringLiteral("10")}));
    // A fresh database has serving places of its own: each row is offered once.
    const QStringList places = lists.servingPlaces();
    EXPECT_EQ(places.size(), mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMahalServ")).toInt());
    for (const QString &place : {QString::fromUtf16(u"سالن"), QString::fromUtf16(u"بيرون بر")})
        EXPECT_TRUE(places.contains(place)) << place.toStdString();
}

} // namespace
