/*
 * Checks the lists and look-ups that fill an order form's choices: customers, order places,
 * tables, serving places, menu items and the users who take orders. Each test inserts rows chosen
 * so that a likely mistake changes the answer, such as sorting numbers as text, matching part of a
 * name or treating typed text as a pattern. An OrderChoiceLists object reads the main database,
 * while the list of order takers is a static call on the security database. Rows that a fresh
 * database already holds are allowed for, not assumed absent.
 */
#include "common/testing/TestDatabase.h"
#include "orders/core/OrderChoiceLists.h"

using namespace tarvelo;

namespace {

class OrderChoiceListsTest : public fixture::DatabaseTest {
protected:
    // The security database is needed only by the order takers' test; the other tests work on the
    // main one.
    void SetUp() override { open({db::Role::Main, db::Role::Security}); }
};

// The lists as the classic order form offers them: inactive customers left
// out, numbers in numeric order and shown without decimals.
TEST_F(OrderChoiceListsTest, ListsOfferActiveCustomersAndDefinitionsInNumericOrder)
{
    // A 45-letter name shows that long names come back whole, not cut short.
    const QString longName = QString(45, QChar(0x0628));
    // The codes are doubles, and 999999999 is large enough to reveal careless formatting: Qt's
    // default conversion of such a double to text gives "1e+09".
    const struct {
        double code;
        QString name;
        bool inactive;
    } customers[] = {{999999999, longName, false}, {12, QString::fromUtf16(u"رضايي"), false}, {3, QStringLiteral("gone"), true}};
    for (const auto &c : customers)
        mainDb().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), c.code},
                                                            {QStringLiteral("LastName"), c.name},
                                                            {QStringLiteral("Raked"), c.inactive}});
    // Inserted in descending order, and picked so that sorting as text would also be wrong: "20"
    // comes before "3" as text, but 3 must come first. The tables 10 and 2 below work the same
    // way.
    for (double code : {20.0, 3.0})
        mainDb().insert(QStringLiteral("Res_tblMahalSefaresh"), {{QStringLiteral("CodeMahal"), code}});
    for (double number : {10.0, 2.0})
        mainDb().insert(QStringLiteral("Res_tblMiz"), {{QStringLiteral("NumberMiz"), number}});
    for (const QString &place : {QString::fromUtf16(u"سالن"), QString::fromUtf16(u"بيرون بر")})
        mainDb().insert(QStringLiteral("Res_tblMahalServ"), {{QStringLiteral("MahalServ"), place}});

    const orders::OrderChoiceLists lists(mainDb());
    EXPECT_EQ(lists.activeCustomerCodes(), (QStringList{QStringLiteral("12"), QStringLiteral("999999999")}));
    QStringList names = lists.activeCustomerNames();
    // Both sides are sorted before comparing, so the test requires the right names but leaves
    // their order open.
    names.sort();
    QStringList expected{longName, QString::fromUtf16(u"رضايي")};
    expected.sort();
    EXPECT_EQ(names, expected);
    EXPECT_EQ(lists.placeCodes(), (QStringList{QStringLiteral("3"), QStringLiteral("20")}));
    EXPECT_EQ(lists.tableNumbers(), (QStringList{QStringLiteral("2"), QStringLiteral("10")}));
    // A fresh database has serving places of its own: each row is offered once.
    const QStringList places = lists.servingPlaces();
    // The expected size is counted from the table, because the rows a fresh database brings along
    // are not known here.
    EXPECT_EQ(places.size(), mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMahalServ")).toInt());
    for (const QString &place : {QString::fromUtf16(u"سالن"), QString::fromUtf16(u"بيرون بر")})
        EXPECT_TRUE(places.contains(place)) << place.toStdString();
}

// The look-ups of the classic form's header: a customer's code by either
// of his names (the first customer by identity when two share it), an order
// place's name and whether a table exists.
TEST_F(OrderChoiceListsTest, HeaderLookUpsFindByExactNameAndCode)
{
    const QString longName = QString(45, QChar(0x0645));
    // Customers 12 and 7 share a last name. Code 12 is inserted first, so a look-up that chose the
    // lowest code, or skipped inactive customers, would answer 7 and fail.
    const struct {
        double code;
        QString first, last;
        bool inactive;
    } customers[] = {{999999999, QString::fromUtf16(u"علي"), longName, false},
                     {12, QString::fromUtf16(u"رضا"), QString::fromUtf16(u"كريمي"), true},
                     {7, QString(), QString::fromUtf16(u"كريمي"), false}};
    for (const auto &c : customers)
        mainDb().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), c.code},
                                                            {QStringLiteral("FirstName"), c.first},
                                                            {QStringLiteral("LastName"), c.last},
                                                            {QStringLiteral("Raked"), c.inactive}});
    mainDb().insert(QStringLiteral("Res_tblMahalSefaresh"), {{QStringLiteral("CodeMahal"), 20}, {QStringLiteral("MahalSefaresh"), longName}});
    mainDb().insert(QStringLiteral("Res_tblMiz"), {{QStringLiteral("NumberMiz"), 10}});
    const orders::OrderChoiceLists lists(mainDb());

    // The last two names must find nobody. One is the shared last name without its final letter,
    // so a prefix match would find a customer; "%" would match everyone if it were used as a
    // pattern.
    const struct {
        QString name;
        std::optional<double> code;
    } byName[] = {{longName, 999999999},
                  {QString::fromUtf16(u"علي"), 999999999},
                  {QString::fromUtf16(u"كريمي"), 12}, // inactive, but entered first
                  {QString::fromUtf16(u"كريم"), std::nullopt},
                  {QString::fromUtf16(u"%"), std::nullopt}};
    for (const auto &c : byName)
        EXPECT_EQ(lists.customerCodeByName(c.name), c.code) << c.name.toStdString();

    EXPECT_EQ(lists.placeName(20), longName);
    // Code 2 is the first digit of the stored 20, and table 1 below the first digit of 10: numbers
    // must match whole.
    EXPECT_EQ(lists.placeName(2), std::nullopt);
    EXPECT_TRUE(lists.tableExists(10));
    EXPECT_FALSE(lists.tableExists(1));
}

// The menu picker's list: shown items only, of the chosen category, whose
// name holds what was typed taken literally, in the chosen order.
TEST_F(OrderChoiceListsTest, PickerListsShownItemsMatchingTheTypedTextLiterally)
{
    const QString food = QString::fromUtf16(u"غذا"), drink = QString::fromUtf16(u"نوشيدني");
    // Item 5 is hidden and the dearest, so it would lead the "price down" case if it were let
    // through.
    const struct {
        qint32 code;
        QString name, category;
        double price;
        bool hidden;
    } items[] = {{3, QString::fromUtf16(u"كباب 100%"), food, 90000, false},
                 {1, QString::fromUtf16(u"كباب برگ"), food, 150000, false},
                 {2, QString::fromUtf16(u"دوغ_محلي"), drink, 20000, false},
                 {4, QString::fromUtf16(u"دوغ ساده"), drink, 15000, false},
                 {5, QString::fromUtf16(u"كباب ويژه"), food, 999999999, true}};
    // The second price is the first plus 1, so mixing up the two columns is noticed: item 2 must
    // give 20000 as salePrice and 20001 as specialPrice.
    for (const auto &i : items)
        mainDb().insert(QStringLiteral("Res_tblGhaza"), {{QStringLiteral("CodeGhaza"), i.code},
                                                         {QStringLiteral("NameGhaza"), i.name},
                                                         {QStringLiteral("DasteGhaza"), i.category},
                                                         {QStringLiteral("MablaghGhaza"), i.price},
                                                         {QStringLiteral("MablaghGhaza2"), i.price + 1},
                                                         {QStringLiteral("NamayeshMenu"), i.hidden ? 1 : 0}});
    const orders::OrderChoiceLists lists(mainDb());
    using orders::PickerOrder;
    // An unset category or typed text does not filter. When both are given, both must hold: the
    // last case pairs the food category with a word found only in drinks, so nothing is left. By
    // falling price, 150000, 90000, 20000 and 15000 give codes 1, 3, 2, 4.
    const struct {
        const char *label;
        QString category, typed;
        PickerOrder order;
        QVector<qint32> codes;
    } cases[] = {
        {"everything by code", {}, {}, PickerOrder::Code, {1, 2, 3, 4}},
        {"price down", {}, {}, PickerOrder::PriceDown, {1, 3, 2, 4}},
        {"price up", {}, {}, PickerOrder::PriceUp, {4, 2, 3, 1}},
        {"one category", drink, {}, PickerOrder::Code, {2, 4}},
        {"Persian letters match Arabic ones", {}, QString::fromUtf16(u"کباب"), PickerOrder::Code, {1, 3}},
        {"a typed percent is a letter", {}, QStringLiteral("%"), PickerOrder::Code, {3}},
        {"a typed underscore is a letter", {}, QStringLiteral("_"), PickerOrder::Code, {2}},
        {"a category and a search", food, QString::fromUtf16(u"دوغ"), PickerOrder::Code, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QVector<orders::PickerItem> found = lists.pickerItems(c.category, c.typed, c.order);
        QVector<qint32> codes;
        for (const orders::PickerItem &i : found)
            codes << i.code;
        // The codes are compared unsorted, so the chosen order is tested along with the selection.
        EXPECT_EQ(codes, c.codes);
    }
    const QVector<orders::PickerItem> one = lists.pickerItems(drink, QStringLiteral("_"), PickerOrder::Name);
    // Stops the test here if the list is empty, since one[0] below needs an element.
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].name, QString::fromUtf16(u"دوغ_محلي"));
    EXPECT_EQ(one[0].salePrice, 20000);
    EXPECT_EQ(one[0].specialPrice, 20001);
}

// The settings tab's users: those whose order-taking entry is ticked with
// the view right, each once, by code.
TEST_F(OrderChoiceListsTest, OrderTakersAreTheUsersTickedForOrderTaking)
{
    const db::Database &security = database(db::Role::Security);
    // Read before anything is added, because a fresh database may already have order takers; the
    // test then expects exactly one more.
    const QVector<orders::OrderTaker> before = orders::OrderChoiceLists::orderTakers(security);
    // Returns the new row's MasterID, which tick() stores as R_UserMaster to tie an entry to its
    // user and which orderTakers() reports as the code.
    const auto addUser = [&](const QString &name) {
        return security.insert(QStringLiteral("UserMaster"),
                               {{QStringLiteral("UserNameMaster"), name},
                                {QStringLiteral("UserNameSecu"), name},
                                {QStringLiteral("UserNameKey"), name}},
                               QStringLiteral("MasterID"));
    };
    const auto tick = [&](qint64 user, int key, int software, int sort, int selected, int access) {
        security.insert(QStringLiteral("UserMasterSub"), {{QStringLiteral("KeySub"), key},
                                                          {QStringLiteral("R_UserMaster"), user},
                                                          {QStringLiteral("CodeSoftWare"), software},
                                                          {QStringLiteral("SortAccess"), sort},
                                                          {QStringLiteral("TypeSelect"), selected},
                                                          {QStringLiteral("TypeAccess"), access}});
    };
    const QString taker = QString(45, QChar(0x0633));
    const qint64 takerCode = addUser(taker);
    tick(takerCode, 9001, 6, 10, 1, 1);
    // This user and the next three each differ from the taker's entry in a single value:
    // TypeSelect 0, CodeSoftWare 7, SortAccess 11 and TypeAccess 0. If one of these conditions
    // were dropped from the query, exactly one of them would slip into the list.
    tick(addUser(QStringLiteral("unticked")), 9001, 6, 10, 0, 1);
    tick(addUser(QStringLiteral("other program")), 9001, 7, 10, 1, 1);
    tick(addUser(QStringLiteral("other entry")), 9001, 6, 11, 1, 1);
    tick(addUser(QStringLiteral("no view right")), 9001, 6, 10, 1, 0);

    const QVector<orders::OrderTaker> after = orders::OrderChoiceLists::orderTakers(security);
    ASSERT_EQ(after.size(), before.size() + 1);
    // The list is ordered by code and the taker was added after the users already there, so it
    // comes last. The four rejected users were added later still, and one let in would take this
    // place.
    EXPECT_EQ(after.last().code, takerCode);
    EXPECT_EQ(after.last().loginName, taker);
    // Strictly rising codes prove two things at once: the list is in order and no user appears
    // twice.
    for (int i = 1; i < after.size(); ++i)
        EXPECT_LT(after[i - 1].code, after[i].code);
}

} // namespace
