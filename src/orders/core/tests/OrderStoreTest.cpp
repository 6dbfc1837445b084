#include "OrderFixture.h"

#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/db/Schema.h"
#include "common/text/Literal.h"
#include "schema/AllSchemas.h"
#include "orders/core/CustomerLookup.h"
#include "orders/core/OrderPricing.h"

#include <functional>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::testing;

namespace {

class OrderStoreTest : public OrderStoreFixture {
protected:
    OrderStore store() const { return OrderStore(session); }
    StoredOrder loaded(qint64 id) const
    {
        auto o = store().load(id);
        EXPECT_TRUE(o.has_value());
        return *o;
    }
    int headers() const { return count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")); }
    int lines() const { return count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub")); }
    int logEntries() const { return count(logDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")); }
    QStringList logNotes() const
    {
        QStringList out;
        for (const QSqlRecord &r : logDb().rows(lit(u"SELECT R_CodeGhaza, TedadSefaresh, RadifSefaresh, DescSefareshSub FROM Res_tblSefareshSub ORDER BY IdSefareshSub")))
            out << QStringLiteral("%1 x%2 @%3%4").arg(r.value(0).toInt()).arg(r.value(1).toDouble()).arg(r.value(2).toInt()).arg(r.value(3).toString());
        return out;
    }
};

TEST_F(OrderStoreTest, NewOrderStoresTheComputedRecordWithItsNumberAndIdentity)
{
    OrderRecord r = order({line(1, 2, 1000, lit(u"بدون پياز")), line(2, 1, 2500)});
    r.lines.insert(1, OrderLine{}); // an empty grid row keeps its number out
    const SaveResult first = store().insert(r, false);
    const SaveResult second = store().insert(order({line(3, 1, 700)}), true);

    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(second.number, 2);
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(value(lit(u"NumSandogh"), first.id), 3);
    EXPECT_EQ(value(lit(u"CodeMoshtari"), first.id), 0);
    EXPECT_EQ(value(lit(u"CurTotal"), first.id), 4500);
    EXPECT_EQ(value(lit(u"CurDaryafti"), first.id), 0);
    EXPECT_EQ(value(lit(u"CurBaghi"), first.id), 4500);
    EXPECT_EQ(value(lit(u"ChkTasvieh"), first.id), 0);
    // Saved as settled: paid in full, nothing owed.
    EXPECT_EQ(value(lit(u"CurDaryafti"), second.id), 700);
    EXPECT_EQ(value(lit(u"CurBaghi"), second.id), 0);
    EXPECT_EQ(value(lit(u"ChkTasvieh"), second.id), 1);
    // The older readers' marker sits on this user's newest order only.
    EXPECT_EQ(value(lit(u"FindRec"), first.id), 0);
    EXPECT_EQ(value(lit(u"FindRec"), second.id), 7);

    const StoredOrder back = loaded(first.id);
    EXPECT_EQ(back.record.header.customerName, texts::kNoSubscription);
    ASSERT_EQ(back.record.lines.size(), 2);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT RadifSefaresh FROM Res_tblSefareshSub WHERE R_Sefaresh = ? AND R_CodeGhaza = 2"), {first.id}).toInt(), 3);
    EXPECT_EQ(back.record.lines[0].note, lit(u"بدون پياز"));
}

TEST_F(OrderStoreTest, RefusalsWriteNothing)
{
    session.cashBox = lit(u"صندوق ناشناس");
    EXPECT_EQ(refusal([&] { store().insert(order({line(1, 1, 100)}), false); }), texts::kBadCashBox);
    session.cashBox = lit(u"صندوق اصلي");
    EXPECT_EQ(refusal([&] { store().insert(order({OrderLine{}}), false); }), texts::kEmptyOrder);
    EXPECT_EQ(headers(), 0);
    EXPECT_EQ(lines(), 0);
}

// The order forms open at the view level (3) of order taking; a new order
// needs the edit level, checked by the save whatever the screen did.
TEST_F(OrderStoreTest, ANewOrderNeedsTheEditLevelOfItsScreensCommand)
{
    const struct {
        const char *screen;
        ScreenPolicy policy;
        bool guarded;
    } screens[] = {
        {"main", ScreenPolicy::mainForm(), true},     {"takeaway", ScreenPolicy::takeaway(), true},
        {"classic", ScreenPolicy::classic(), true},   {"simple", ScreenPolicy::simple(), true},
        // Their commands ask no right: an order is taken for whoever stands there.
        {"dining hall", ScreenPolicy::diningHall(), false}, {"tablet", ScreenPolicy::tablet(), false},
        {"card canteen", ScreenPolicy::canteen(), false},
    };
    for (const auto &s : screens) {
        SCOPED_TRACE(s.screen);
        ScreenPolicy policy = s.policy;
        policy.customerMustExist = false;
        for (int level : {0, 3, 4, AccessLevels::kFull}) {
            SCOPED_TRACE(level);
            session.access.setLevel(kOrderFeature, level);
            const int before = headers();
            const QString said = refusal([&] { OrderStore(session, policy).insert(order({line(1, 1, 100)}), false); });
            const bool refused = s.guarded && level < 4;
            EXPECT_EQ(said, refused ? AccessLevels::defaultRefusal() : QString());
            EXPECT_EQ(headers(), before + (refused ? 0 : 1));
        }
    }
}

// A discount may not take more than the order: the stored parts would not
// add up to a payable of 0 or more.
TEST_F(OrderStoreTest, ADiscountAboveTheOrderIsRefused)
{
    OrderRecord r = order({line(1, 1, 30000)});
    r.amounts.delivery = 5000;
    r.amounts.discount = 100000;
    r.amounts.payable = 0;
    EXPECT_EQ(refusal([&] { store().insert(r, true); }), texts::kDiscountAboveOrder);
    r.amounts.discount = -1;
    EXPECT_EQ(refusal([&] { store().insert(r, true); }), texts::kNegativeAmount);
    EXPECT_EQ(headers(), 0);
    r.amounts.discount = 35000;
    const SaveResult saved = store().insert(r, true);
    EXPECT_DOUBLE_EQ(value(lit(u"CurTakhfif"), saved.id), 35000);
    EXPECT_DOUBLE_EQ(value(lit(u"CurTotal"), saved.id), 0);
    EXPECT_EQ(value(lit(u"ChkTasvieh"), saved.id), 1);
}

// A caller that hands the store its own figures gets them stored only when
// they add up; each case is refused naming the figure and writes nothing.
TEST_F(OrderStoreTest, CallerFiguresThatDoNotAddUpAreRefused)
{
    struct Case {
        const char *what;
        std::function<void(OrderRecord &)> change;
        QString figure; // empty: stored
        TotalsProfile profile = TotalsProfile::Full;
    } cases[] = {
        {"line amount half its price", [](OrderRecord &r) { r.lines[0].amount = 50000; r.amounts.linesTotal = r.amounts.payable = 50000; },
         texts::kFigureLine},
        {"payable below its parts", [](OrderRecord &r) { r.amounts.payable = 40000; }, texts::kFigurePayable},
        {"order amount other than the lines", [](OrderRecord &r) { r.amounts.linesTotal = 90000; r.amounts.payable = 90000; },
         texts::kFigureOrder},
        {"a charge left out of the payable", [](OrderRecord &r) { r.amounts.delivery = 5000; }, texts::kFigurePayable},
        {"discount and tax in", [](OrderRecord &r) { r.amounts.discount = 10000; r.amounts.tax = 9000; r.amounts.payable = 99000; },
         QString()},
        {"classic receipts that leave too little owed",
         [](OrderRecord &r) { r.amounts.cashReceived = 30000; r.amounts.remaining = 20000; }, texts::kFigureReceived,
         TotalsProfile::Classic},
        {"classic receipts", [](OrderRecord &r) { r.amounts.cashReceived = 30000; r.amounts.remaining = 70000; }, QString(),
         TotalsProfile::Classic},
        {"a line sum screen with a charge", [](OrderRecord &r) { r.amounts.service = 1000; }, texts::kFigurePayable,
         TotalsProfile::LineSum},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        OrderRecord r = order({line(1, 1, 100000)});
        c.change(r);
        ScreenPolicy policy = ScreenPolicy::mainForm();
        policy.totals = c.profile;
        policy.newOrder = OpenWrite::OpenOrderScreen; // the figures alone are judged here
        OrderStore st(session, policy);
        st.typedReceipts = c.profile == TotalsProfile::Classic;
        const int before = headers();
        const QString said = refusal([&] { st.insert(r, false); });
        EXPECT_EQ(said, c.figure.isEmpty() ? QString() : texts::kDoesNotAddUp.arg(c.figure));
        EXPECT_EQ(headers(), before + (c.figure.isEmpty() ? 1 : 0));
    }
}

// A figure with a rial's fraction, handed over by a caller that prices the
// order itself or typed into a box by one that lets the store price it, is
// refused naming it; nothing is stored, and never the figure rounded.
TEST_F(OrderStoreTest, AFigureFinerThanItsKindIsRefusedNeverRounded)
{
    const QString dish = lit(u"كباب");
    const struct {
        const char *what;
        std::function<void(OrderRecord &)> change;
        QString refusal;
    } priced[] = {
        {"a line's price", [](OrderRecord &r) { r.lines[0].unitPrice = 100000.4; }, reader::texts::fraction(texts::kHeadPrice + lit(u" ") + dish)},
        {"a line's amount", [](OrderRecord &r) { r.lines[0].amount = 100000.4; r.amounts.linesTotal = r.amounts.payable = 100000.4; },
         reader::texts::fraction(texts::kHeadAmount + lit(u" ") + dish)},
        {"the delivery fee", [](OrderRecord &r) { r.amounts.delivery = 5000.5; r.amounts.payable = 105000.5; },
         reader::texts::fraction(texts::kCapDelivery.trimmed())},
        {"the service charge", [](OrderRecord &r) { r.amounts.service = 0.25; r.amounts.payable = 100000.25; },
         reader::texts::fraction(texts::kCapService.trimmed())},
        {"the discount", [](OrderRecord &r) { r.amounts.discount = 999.9; r.amounts.payable = 99000.1; },
         reader::texts::fraction(texts::kCapDiscount.trimmed())},
        {"the payable", [](OrderRecord &r) { r.amounts.payable = 100000.6; }, reader::texts::fraction(texts::kCapPayable.trimmed())},
    };
    for (const auto &c : priced) {
        SCOPED_TRACE(c.what);
        OrderRecord r = order({line(1, 1, 100000)});
        r.lines[0].name = dish;
        c.change(r);
        EXPECT_EQ(refusal([&] { store().insert(r, false); }), c.refusal);
        EXPECT_EQ(headers(), 0);
        EXPECT_EQ(lines(), 0);
    }

    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 1}, {lit(u"NameGhaza"), dish}, {lit(u"MablaghGhaza"), 120000}, {lit(u"ResTalar"), 1}});
    const struct {
        const char *what;
        std::function<void(TypedAmounts &)> type;
        QString box;
    } typed[] = {
        {"delivery", [](TypedAmounts &t) { t.delivery = 7000.5; }, texts::kCapDelivery},
        {"other amounts", [](TypedAmounts &t) { t.other = 0.4; }, texts::kCapOther},
        {"service", [](TypedAmounts &t) { t.service = 1999.99; }, texts::kCapService},
        {"discount", [](TypedAmounts &t) { t.discount = 10.5; }, texts::kCapDiscount},
        {"packaging", [](TypedAmounts &t) { t.packaging = 1.5; }, texts::kCapPackaging},
        {"tax", [](TypedAmounts &t) { t.tax = 2.5; }, texts::kCapTax},
        {"cash received", [](TypedAmounts &t) { t.cashReceived = 100.1; }, texts::kCapCashReceived},
    };
    for (const auto &c : typed) {
        SCOPED_TRACE(c.what);
        OrderRecord r = order({line(1, 1, 0)});
        r.typed = TypedEntry{};
        c.type(r.typed->amounts);
        EXPECT_EQ(refusal([&] { OrderStore(session, ScreenPolicy::classic()).insert(r, false); }), reader::texts::fraction(c.box.trimmed()));
        EXPECT_EQ(headers(), 0);
    }
    // Whole, the same figures are stored as they were handed over.
    OrderRecord r = order({line(1, 1, 100000)});
    r.amounts.delivery = 5000;
    r.amounts.payable = 105000;
    const SaveResult saved = store().insert(r, false);
    EXPECT_EQ(value(lit(u"CurHamle"), saved.id), 5000);
    EXPECT_EQ(value(lit(u"CurTotal"), saved.id), 105000);
}

// A screen hands over what it showed: the code its customer boxes were
// filled for and the payable. Saved under another code, or at a payable the
// store does not reach (the menu or the customer's contract changed on
// another workstation since), the order is refused and nothing is stored.
// An invoice stored before the percents of its charges were kept: the
// upgrade gives the table their columns, empty for it and nothing else
// changed; its edit charges a dish added at the 10 % its figures show, not
// at the user's 20 % since, and keeps that percent from then on.
TEST_F(OrderStoreTest, AnInvoiceStoredBeforeItsPercentsWereKeptIsEditedAtThePercentsItsFiguresShow)
{
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 1}, {lit(u"NameGhaza"), lit(u"كباب")}, {lit(u"MablaghGhaza"), 100000}, {lit(u"ResTalar"), 1}});
    mainDb().exec(lit(u"UPDATE Res_tblSefareshSet SET SetServies = 10 WHERE R_Code = 7"));
    OrderRecord r = order({line(1, 1, 100000)});
    r.typed = TypedEntry{};
    const qint64 id = OrderStore(session, ScreenPolicy::mainForm()).insert(r, false).id;
    ASSERT_EQ(value(lit(u"CurServies"), id), 10000);
    ASSERT_EQ(value(lit(u"DarsadServies"), id), 10);
    for (const char *column : {"DarsadServies", "DarsadMaliyat"})
        mainDb().exec(lit(u"ALTER TABLE Res_tblSefaresh DROP COLUMN %1").arg(QString::fromLatin1(column)));
    mainDb().exec(lit(u"DELETE FROM SchemaVersion WHERE Area = ? AND Number = ?"), {lit(u"orders"), 4});
    const auto before = mainDb().row(lit(u"SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
    EXPECT_EQ(db::SchemaRegistry::instance().upgrade(mainDb()).size(), 1);
    const auto upgraded = mainDb().row(lit(u"SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
    for (int c = 0; c < before->count(); ++c)
        EXPECT_EQ(upgraded->value(before->fieldName(c)).toString(), before->value(c).toString()) << before->fieldName(c).toStdString();
    EXPECT_TRUE(upgraded->isNull(lit(u"DarsadServies")));
    EXPECT_TRUE(upgraded->isNull(lit(u"DarsadMaliyat")));

    mainDb().exec(lit(u"UPDATE Res_tblSefareshSet SET SetServies = 20 WHERE R_Code = 7"));
    OrderRecord e = r;
    e.typed->amounts.service = 10000; // as the load shows it
    e.shown.reset();
    // Saved as it was loaded, it stays as it was stored, its percents empty.
    OrderStore(session, ScreenPolicy::mainForm()).update(loaded(id), e, false, false);
    EXPECT_EQ(value(lit(u"CurServies"), id), 10000);
    EXPECT_TRUE(mainDb().row(lit(u"SELECT DarsadServies FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id})->isNull(0));
    e.lines[0].quantity = 2;
    OrderStore(session, ScreenPolicy::mainForm()).update(loaded(id), e, false, false);
    EXPECT_EQ(value(lit(u"CurServies"), id), 20000);
    EXPECT_EQ(value(lit(u"CurTotal"), id), 220000);
    EXPECT_EQ(value(lit(u"DarsadServies"), id), 10);
}

TEST_F(OrderStoreTest, AnOrderIsStoredOnlyForTheCodeAndAtThePayableTheScreenShowed)
{
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 1}, {lit(u"NameGhaza"), lit(u"كباب")}, {lit(u"MablaghGhaza"), 120000}, {lit(u"ResTalar"), 1}});
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 6}, {lit(u"LastName"), lit(u"قراردادي")}, {lit(u"chkCur"), 1}});
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 5}, {lit(u"LastName"), lit(u"ديگري")}});
    mainDb().insert(lit(u"Res_tblGharardad"), {{lit(u"NumGharardad"), 9}, {lit(u"CodeMoshtari"), 6}, {lit(u"chkEndGh"), 0}});
    mainDb().insert(lit(u"Res_tblGharardadSub"), {{lit(u"R_Num_Gharardad"), 9}, {lit(u"CodeGhaza"), 1}, {lit(u"GheymatGhaza"), 50000}});
    struct Case {
        const char *name;
        const char *code, *pricedFor;
        double shownPayable;
        QString refusal;
    };
    const Case cases[] = {
        {"as shown", "6", "6", 100000, QString()},
        {"walk-in as shown", "0", "", 240000, QString()},
        {"code typed over after the lookup", "5", "6", 100000, texts::kCodeNotLookedUp},
        {"payable shown for another price", "6", "6", 240000, texts::kChangedElsewhere},
        {"the other customer as shown", "5", "5", 240000, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OrderRecord r = order({line(1, 2, 50000)});
        r.header.subscriptionCode = QString::fromUtf8(c.code);
        r.typed = TypedEntry{};
        r.shown = ShownFigures{QString::fromUtf8(c.pricedFor), c.shownPayable};
        const int before = headers();
        const QString said = refusal([&] { OrderStore(session, ScreenPolicy::mainForm()).insert(r, false); });
        EXPECT_EQ(said, c.refusal);
        EXPECT_EQ(headers(), before + (c.refusal.isEmpty() ? 1 : 0));
    }
    // An edit the same: a dish added at the contract price another
    // workstation raised since. The line the invoice held keeps the price it
    // was stored at.
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 2}, {lit(u"NameGhaza"), lit(u"جوجه")}, {lit(u"MablaghGhaza"), 90000}, {lit(u"ResTalar"), 1}});
    mainDb().insert(lit(u"Res_tblGharardadSub"), {{lit(u"R_Num_Gharardad"), 9}, {lit(u"CodeGhaza"), 2}, {lit(u"GheymatGhaza"), 30000}});
    OrderRecord r = order({line(1, 2, 50000)});
    r.header.subscriptionCode = lit(u"6");
    r.typed = TypedEntry{};
    r.shown = ShownFigures{lit(u"6"), 100000};
    const SaveResult saved = OrderStore(session, ScreenPolicy::mainForm()).insert(r, false);
    openAnother(db::Role::Main).update(lit(u"Res_tblGharardadSub"), {{lit(u"GheymatGhaza"), 60000}}, lit(u"R_Num_Gharardad = 9 AND CodeGhaza = 1"), {});
    openAnother(db::Role::Main).update(lit(u"Res_tblGharardadSub"), {{lit(u"GheymatGhaza"), 35000}}, lit(u"R_Num_Gharardad = 9 AND CodeGhaza = 2"), {});
    r.lines[0].quantity = 3;
    r.lines << line(2, 1, 30000);
    r.shown->payable = 180000;
    EXPECT_EQ(refusal([&] { OrderStore(session, ScreenPolicy::mainForm()).update(loaded(saved.id), r, false, false); }),
              texts::kChangedElsewhere);
    EXPECT_EQ(value(lit(u"CurTotal"), saved.id), 100000);
    r.shown->payable = 185000;
    EXPECT_EQ(refusal([&] { OrderStore(session, ScreenPolicy::mainForm()).update(loaded(saved.id), r, false, false); }), QString());
    EXPECT_EQ(value(lit(u"CurTotal"), saved.id), 185000);
}

// A customer a screen showed from his lookup: the save reads his row once,
// under its lock, and judges everything by that read: it is refused when the
// register changed him since the lookup (a new order and an edit alike), and
// otherwise prices at his contract and applies his card's once-a-day rule.
TEST_F(OrderStoreTest, AShownCustomerIsJudgedByTheRowTheSaveReadsUnderItsLock)
{
    session.settings.set(lit(u"chk16"), 1);
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 1}, {lit(u"NameGhaza"), lit(u"كباب")}, {lit(u"MablaghGhaza"), 120000}, {lit(u"ResTalar"), 1}});
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 6}, {lit(u"LastName"), lit(u"قراردادي با كارت")},
                                              {lit(u"Address"), lit(u"خيابان وليعصر، كوچه ياس، پلاك 12")}, {lit(u"chkCur"), 1}, {lit(u"ChkKart"), 1}});
    mainDb().insert(lit(u"Res_tblGharardad"), {{lit(u"NumGharardad"), 9}, {lit(u"CodeMoshtari"), 6}, {lit(u"chkEndGh"), 0}});
    mainDb().insert(lit(u"Res_tblGharardadSub"), {{lit(u"R_Num_Gharardad"), 9}, {lit(u"CodeGhaza"), 1}, {lit(u"GheymatGhaza"), 50000}});
    ScreenPolicy policy = ScreenPolicy::mainForm();
    policy.onceADayCard = OnceADayCard::Refuse;
    policy.creditAtSave = CreditAtSave::NotChecked; // paid from credit, the order would be settled: no edit
    const auto shownOrder = [&](const QString &date, double quantity) {
        OrderRecord r = order({line(1, quantity, 50000)}, date);
        r.header.subscriptionCode = lit(u"6");
        r.typed = TypedEntry{};
        r.shown = ShownFigures{lit(u"6"), quantity * 50000, customers::versionedCustomerByCode(mainDb(), 6)->version};
        return r;
    };
    const auto registerChanges = [&](const QString &address) {
        openAnother(db::Role::Main).update(lit(u"Res_tblMoshtari"), {{lit(u"Address"), address}}, lit(u"NumberEshterak = 6"), {});
    };

    // A new order: at the contract price, then refused once the register moved.
    OrderRecord first = shownOrder(lit(u"1403/02/01"), 2);
    const SaveResult saved = OrderStore(session, policy).insert(first, false);
    EXPECT_EQ(value(lit(u"CurTotal"), saved.id), 100000);
    OrderRecord second = shownOrder(lit(u"1403/02/02"), 1);
    registerChanges(lit(u"خيابان آزادي، نبش كوچه سوم، ساختمان نگين، طبقه دوم"));
    EXPECT_EQ(refusal([&] { OrderStore(session, policy).insert(second, false); }), texts::kCustomerChanged);
    EXPECT_EQ(headers(), 1);
    // His card holds him to one purchase a day, judged from the same read.
    EXPECT_EQ(refusal([&] { OrderStore(session, policy).insert(shownOrder(lit(u"1403/02/01"), 1), false); }),
              texts::kBoughtToday);
    EXPECT_EQ(headers(), 1);

    // An edit of the same order: stored when he is as shown, refused when not.
    OrderRecord edited = shownOrder(lit(u"1403/02/01"), 3);
    const OrderStore editor(session, policy);
    editor.update(loaded(saved.id), edited, false, false);
    EXPECT_EQ(value(lit(u"CurTotal"), saved.id), 150000);
    OrderRecord again = shownOrder(lit(u"1403/02/01"), 4);
    registerChanges(lit(u"خيابان انقلاب، كوچه دوم"));
    EXPECT_EQ(refusal([&] { editor.update(loaded(saved.id), again, false, false); }), texts::kCustomerChanged);
    EXPECT_EQ(value(lit(u"CurTotal"), saved.id), 150000);
}

// What a screen typed is priced by the store from the menu as it is now and
// the customer the order is saved for, whatever figures came with it.
TEST_F(OrderStoreTest, ATypedOrderIsPricedByTheStore)
{
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 1}, {lit(u"NameGhaza"), lit(u"كباب")}, {lit(u"MablaghGhaza"), 120000}, {lit(u"ResTalar"), 1}});
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 83}, {lit(u"LastName"), lit(u"قراردادي")}, {lit(u"chkCur"), 1}});
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 71}, {lit(u"LastName"), lit(u"ديگري")}});
    mainDb().insert(lit(u"Res_tblGharardad"), {{lit(u"NumGharardad"), 9}, {lit(u"CodeMoshtari"), 83}, {lit(u"chkEndGh"), 0}});
    mainDb().insert(lit(u"Res_tblGharardadSub"), {{lit(u"R_Num_Gharardad"), 9}, {lit(u"CodeGhaza"), 1}, {lit(u"GheymatGhaza"), 50000}});
    for (const char *code : {"71", "83"}) {
        SCOPED_TRACE(code);
        OrderRecord r = order({line(1, 2, 50000)});
        r.amounts.payable = 1; // what the screen showed counts for nothing
        r.header.subscriptionCode = QString::fromUtf8(code);
        r.typed = TypedEntry{};
        r.typed->amounts.delivery = 7000;
        const SaveResult saved = OrderStore(session, ScreenPolicy::diningHall()).insert(r, false);
        const double price = QString::fromLatin1(code) == lit(u"83") ? 50000 : 120000;
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT MablaghVahesd FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {saved.id}).toDouble(), price);
        EXPECT_EQ(value(lit(u"CurSefaresh"), saved.id), 2 * price);
        EXPECT_EQ(value(lit(u"CurHamle"), saved.id), 7000);
        EXPECT_EQ(value(lit(u"CurTotal"), saved.id), 2 * price + 7000);
    }
    // A negative typed amount is refused naming its box.
    OrderRecord r = order({line(1, 1, 0)});
    r.header.subscriptionCode = lit(u"71");
    r.typed = TypedEntry{};
    r.typed->amounts.other = -10000;
    EXPECT_EQ(refusal([&] { OrderStore(session, ScreenPolicy::diningHall()).insert(r, false); }),
              texts::kNegativeInBox.arg(texts::kCapOther.trimmed()));
}

TEST_F(OrderStoreTest, FailureHalfWayLeavesNothingAndARetryDoesNotDuplicate)
{
    for (const QString &at : {lit(u"numbered"), lit(u"header"), lit(u"lines")}) {
        SCOPED_TRACE(at.toStdString());
        OrderStore failing(session);
        failing.stepHook = [&](const QString &step) {
            if (step == at)
                throw std::runtime_error("disk full");
        };
        EXPECT_ANY_THROW(failing.insert(order({line(1, 1, 100), line(2, 1, 100)}), false));
        EXPECT_EQ(headers(), 0);
        EXPECT_EQ(lines(), 0);
    }
    const SaveResult r = store().insert(order({line(1, 1, 100), line(2, 1, 100)}), false);
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(headers(), 1);
    EXPECT_EQ(lines(), 2);
}

TEST_F(OrderStoreTest, EditKeepsNumberDatePaymentsAndWritesTheComputedTotal)
{
    const SaveResult saved = store().insert(order({line(1, 2, 1000)}), false);
    // Another screen took a partial payment: 500 in cash and 300 by card.
    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"CurDaryafti"), 500}, {lit(u"CurEtebari"), 300}, {lit(u"CurBaghi"), 1200}}, lit(u"IdSefaresh = ?"), {saved.id});
    StoredOrder o = loaded(saved.id);
    // The payable box of a loaded invoice shows what is owed (1200); the
    // record carries what the totals computed.
    OrderRecord edited = order({line(1, 3, 1000)});
    edited.header.customerName = lit(u"مشتري تازه");
    const SaveResult r = store().update(o, edited, false, false);

    EXPECT_EQ(r.number, saved.number);
    EXPECT_EQ(value(lit(u"CurTotal"), saved.id), 3000);
    EXPECT_EQ(value(lit(u"CurDaryafti"), saved.id), 500);
    EXPECT_EQ(value(lit(u"CurEtebari"), saved.id), 300);
    EXPECT_EQ(value(lit(u"CurBaghi"), saved.id), 2200);
    EXPECT_EQ(value(lit(u"ChkTasvieh"), saved.id), 0);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT DateSefaresh FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {saved.id}).toString(), lit(u"1403/01/01"));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT NameMoshtari FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {saved.id}).toString(), lit(u"مشتري تازه"));

    // Settling on an edit pays only what remains.
    o = loaded(saved.id);
    store().update(o, edited, true, false);
    EXPECT_EQ(value(lit(u"CurDaryafti"), saved.id), 2700);
    EXPECT_EQ(value(lit(u"CurEtebari"), saved.id), 300);
    EXPECT_EQ(value(lit(u"CurBaghi"), saved.id), 0);
    EXPECT_EQ(value(lit(u"ChkTasvieh"), saved.id), 1);
}

TEST_F(OrderStoreTest, ChangeLogAndCorrectionTicketOfAnEdit)
{
    const SaveResult saved = store().insert(order({line(1, 2, 100, lit(u"تند")), line(2, 1, 50)}), false);
    const OrderRecord edited = order({line(1, 3, 100, lit(u"تند")), line(3, 1, 70)});
    const SaveResult r = store().update(loaded(saved.id), edited, false, true);

    ASSERT_NE(r.logEntryId, 0);
    EXPECT_EQ(logNotes(), QStringList({lit(u"1 x2 @1") + texts::kLogQuantityUp, lit(u"3 x1 @2") + texts::kLogItemAdded,
                                       lit(u"2 x1 @3") + texts::kLogItemRemoved}));
    EXPECT_EQ(count(logDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {r.logEntryId}), 3);
    EXPECT_EQ(logDb().scalar(lit(u"SELECT CodeSefareshGir FROM Res_tblSefaresh")).toInt(), 7);
    EXPECT_EQ(logDb().scalar(lit(u"SELECT NumSandogh FROM Res_tblSefaresh")).toInt(), 3);

    ASSERT_EQ(r.correction.size(), 3);
    EXPECT_EQ(r.correction[0].note, lit(u"تند - ") + texts::kFixQuantityWas + lit(u"2"));
    EXPECT_EQ(r.correction[0].quantity, 3);
    EXPECT_EQ(r.correction[1].note, lit(u" - ") + texts::kFixAdded);
    EXPECT_EQ(r.correction[2].note, lit(u" - ") + texts::kFixRemoved);
    EXPECT_EQ(r.correction[2].row, 3);

    // Only the header changed: no entry is left.
    OrderRecord discounted = edited;
    discounted.amounts.discount = 20;
    discounted.amounts.payable -= 20;
    const SaveResult none = store().update(loaded(saved.id), discounted, false, true);
    EXPECT_EQ(none.logEntryId, 0);
    EXPECT_TRUE(none.correction.isEmpty());
    EXPECT_EQ(logEntries(), 1);
}

// An edit the engine picks as a deadlock victim after it wrote its lines
// runs again from the start, with the statements it prepared the first
// time: the invoice ends with the edit's lines once and one log entry.
TEST_F(OrderStoreTest, AnEditPickedAsADeadlockVictimRunsAgainWhole)
{
    const SaveResult saved = store().insert(order({line(1, 2, 100), line(2, 1, 50)}), false);
    OrderStore victim(session);
    int runs = 0;
    victim.stepHook = [&](const QString &step) {
        if (step != lit(u"lines") || ++runs > 1)
            return;
        // On PostgreSQL the server's own error, which also ends the transaction there.
        if (fixture::onPostgres())
            mainDb().exec(lit(u"DO $$ BEGIN RAISE EXCEPTION 'deadlock detected' USING ERRCODE = '40P01'; END $$"));
        throw db::DbError(5, lit(u"deadlock detected"), db::DbError::Kind::Conflict);
    };
    const SaveResult r = victim.update(loaded(saved.id), order({line(1, 3, 100), line(3, 1, 70)}), false, false);

    EXPECT_EQ(runs, 2);
    QStringList stored;
    for (const QSqlRecord &row : mainDb().rows(lit(u"SELECT R_CodeGhaza, TedadSefaresh FROM Res_tblSefareshSub WHERE R_Sefaresh = ? "
                                                    u"ORDER BY RadifSefaresh"),
                                               {saved.id}))
        stored << QStringLiteral("%1 x%2").arg(row.value(0).toInt()).arg(row.value(1).toDouble());
    EXPECT_EQ(stored, QStringList({lit(u"1 x3"), lit(u"3 x1")}));
    EXPECT_EQ(value(lit(u"CurTotal"), saved.id), 370);
    EXPECT_NE(r.logEntryId, 0);
    EXPECT_EQ(logEntries(), 1);
    EXPECT_EQ(logNotes(), QStringList({lit(u"1 x2 @1") + texts::kLogQuantityUp, lit(u"3 x1 @2") + texts::kLogItemAdded,
                                       lit(u"2 x1 @3") + texts::kLogItemRemoved}));
}

TEST_F(OrderStoreTest, TwoLinesOfOneItemCompareByTheirTotal)
{
    const SaveResult saved = store().insert(order({line(1, 1, 100), line(1, 2, 100)}), false);
    // The same three units on one line: nothing changed in what was ordered.
    store().update(loaded(saved.id), order({line(1, 3, 100)}), false, false);
    EXPECT_EQ(logEntries(), 0);
    store().update(loaded(saved.id), order({line(1, 1, 100), line(1, 1, 100)}), false, false);
    EXPECT_EQ(logNotes(), QStringList({lit(u"1 x3 @1") + texts::kLogQuantityDown}));
}

// An order an older program saved may carry a print group, table and seat
// on its lines: an edit keeps them on the lines of the same items, in order,
// and a line added by the edit has none.
TEST_F(OrderStoreTest, EditKeepsThePlacementOfTheStoredLines)
{
    const SaveResult saved = store().insert(order({line(1, 1, 100), line(2, 1, 200), line(1, 1, 100)}), false);
    const auto place = [&](int row, const QVariant &group, const QVariant &table, const QVariant &seat) {
        mainDb().update(lit(u"Res_tblSefareshSub"), {{lit(u"VahedSefaresh"), group}, {lit(u"NumMiz"), table}, {lit(u"NumSandali"), seat}},
                        lit(u"R_Sefaresh = ? AND RadifSefaresh = ?"), {saved.id, row});
    };
    place(1, lit(u"كباب"), lit(u"12"), lit(u"3"));
    place(2, QVariant(), QVariant(), QVariant()); // never written by the older program
    place(3, lit(u"كباب"), lit(u"12"), lit(u"4"));

    // Reordered, one quantity changed, a new item added.
    store().update(loaded(saved.id), order({line(3, 1, 50), line(1, 2, 100), line(2, 1, 200), line(1, 1, 100)}), false, false);
    QStringList rows;
    for (const QSqlRecord &r : mainDb().rows(lit(u"SELECT R_CodeGhaza, VahedSefaresh, NumMiz, NumSandali FROM Res_tblSefareshSub "
                                                  u"WHERE R_Sefaresh = ? ORDER BY RadifSefaresh"),
                                             {saved.id}))
        rows << QStringList{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString()}.join(lit(u"|"));
    EXPECT_EQ(rows, (QStringList{lit(u"3|||"), lit(u"1|كباب|12|3"), lit(u"2|||"), lit(u"1|كباب|12|4")}));
}

// The customer code travels as typed into the code box; the store reads it
// as a code: "12abc" is no customer 12 and "0.5" no half a code, on an
// insert and on an edit, refused naming the box with nothing written.
TEST_F(OrderStoreTest, ACustomerCodeThatIsNoCodeIsRefusedNotStored)
{
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 12}, {lit(u"LastName"), lit(u"رضايي")}});
    const SaveResult kept = store().insert(order({line(1, 1, 1000)}), false);
    for (const char *typed : {"12abc", "0.5", "-12", "abc", "12 3"}) {
        SCOPED_TRACE(typed);
        OrderRecord r = order({line(1, 1, 1000)});
        r.header.subscriptionCode = QString::fromUtf8(typed);
        EXPECT_TRUE(refusal([&] { store().insert(r, false); }).startsWith(texts::kSubscriptionCodeBox));
        EXPECT_TRUE(refusal([&] { store().update(loaded(kept.id), r, false, false); }).startsWith(texts::kSubscriptionCodeBox));
    }
    EXPECT_EQ(headers(), 1);
    EXPECT_EQ(value(lit(u"CodeMoshtari"), kept.id), 0);
    OrderRecord r = order({line(1, 1, 1000)});
    r.header.subscriptionCode = lit(u"۱۲");
    EXPECT_EQ(value(lit(u"CodeMoshtari"), store().insert(r, false).id), 12);
}

TEST_F(OrderStoreTest, EditOfAnInvoiceChangedElsewhereIsRefused)
{
    struct Case {
        const char *name;
        std::function<void(const db::Database &, qint64)> meanwhile;
    };
    const QVector<Case> cases = {
        {"settled", [](const db::Database &d, qint64 id) { d.update(lit(u"Res_tblSefaresh"), {{lit(u"ChkTasvieh"), 1}, {lit(u"CurDaryafti"), 200}, {lit(u"CurBaghi"), 0}}, lit(u"IdSefaresh = ?"), {id}); }},
        {"given to a courier", [](const db::Database &d, qint64 id) { d.update(lit(u"Res_tblSefaresh"), {{lit(u"PeykCode"), 12}, {lit(u"txtNamePayek"), lit(u"رضايي")}}, lit(u"IdSefaresh = ?"), {id}); }},
        {"lines changed", [](const db::Database &d, qint64 id) { d.update(lit(u"Res_tblSefareshSub"), {{lit(u"TedadSefaresh"), 5}}, lit(u"R_Sefaresh = ?"), {id}); }},
        // Columns the loaded record does not carry: only the lines' stamp sees them.
        {"price tier changed", [](const db::Database &d, qint64 id) { d.update(lit(u"Res_tblSefareshSub"), {{lit(u"ValNoeCur"), 2}}, lit(u"R_Sefaresh = ?"), {id}); }},
        {"unit price changed", [](const db::Database &d, qint64 id) { d.update(lit(u"Res_tblSefareshSub"), {{lit(u"MablaghVahesd"), 150}}, lit(u"R_Sefaresh = ?"), {id}); }},
        {"line renamed", [](const db::Database &d, qint64 id) { d.update(lit(u"Res_tblSefareshSub"), {{lit(u"NameGhaza"), lit(u"چلو كباب برگ")}}, lit(u"R_Sefaresh = ?"), {id}); }},
        {"deleted", [](const db::Database &d, qint64 id) { d.exec(lit(u"DELETE FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SaveResult saved = store().insert(order({line(1, 2, 100)}), false);
        const StoredOrder o = loaded(saved.id);
        const db::Database other = openAnother(db::Role::Main);
        c.meanwhile(other, saved.id);
        const QString text = refusal([&] { store().update(o, order({line(1, 9, 100)}), false, false); });
        EXPECT_TRUE(text == texts::kChangedElsewhere || text == texts::kInvoiceNotFound) << text.toStdString();
        EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub WHERE R_Sefaresh = ? AND TedadSefaresh = 9"), {saved.id}), 0);
        EXPECT_EQ(logEntries(), 0);
        // Nor is it deleted from the screen that showed it before the change.
        const QString deleted = refusal([&] { store().remove(o); });
        EXPECT_TRUE(deleted == texts::kChangedElsewhere || deleted == texts::kInvoiceNotFound) << deleted.toStdString();
        EXPECT_EQ(logEntries(), 0);
    }
}

TEST_F(OrderStoreTest, EditAndDeleteRefusalsByLevelAndState)
{
    const SaveResult saved = store().insert(order({line(1, 2, 100)}), false);
    StoredOrder o = loaded(saved.id);

    session.access.setLevel(kOrderFeature, 3);
    EXPECT_EQ(store().editRefusal(nullptr, false), texts::kNoEditRight);
    EXPECT_EQ(refusal([&] { store().update(o, order({line(1, 5, 100)}), false, false); }), texts::kNoEditRight);
    session.access.setLevel(kOrderFeature, 4);
    EXPECT_EQ(store().editRefusal(nullptr, false), texts::kNothingToEdit);
    EXPECT_EQ(refusal([&] { store().remove(o); }), texts::kNoDeleteRight);

    StoredOrder finalAndSettled = o;
    finalAndSettled.final = finalAndSettled.settled = true;
    EXPECT_EQ(store().editRefusal(&finalAndSettled, true), texts::kFinalNoEdit);
    EXPECT_EQ(store().deleteRefusal(&finalAndSettled, true), texts::kFinalNoDelete); // before the rights test
    StoredOrder meal = o;
    meal.staffMeal = true;
    EXPECT_EQ(store().editRefusal(&meal, true), texts::kStaffMealNoEdit);
    EXPECT_EQ(lines(), 1);
    EXPECT_EQ(value(lit(u"CurTotal"), saved.id), 200);
}

TEST_F(OrderStoreTest, DeleteCopiesTheStoredInvoiceAndRemovesEverythingInOneGo)
{
    const SaveResult saved = store().insert(order({line(1, 2, 100), line(2, 1, 300)}), true);
    const SaveResult other = store().insert(order({line(1, 1, 100)}), false);
    mainDb().insert(lit(u"Res_tblPeyk"), {{lit(u"R_IdSefaresh"), saved.id}});
    mainDb().insert(lit(u"Res_tblPozFact"), {{lit(u"R_IdFact"), saved.id}, {lit(u"Mablagh"), 100}});
    const StoredOrder o = loaded(saved.id);

    // A final invoice stays whatever the level.
    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"Ghatee"), 1}}, lit(u"IdSefaresh = ?"), {other.id});
    EXPECT_EQ(refusal([&] { store().remove(loaded(other.id)); }), texts::kFinalNoDelete);

    // A failure while writing the copy leaves the invoice as it was.
    OrderStore failing(session);
    failing.stepHook = [](const QString &step) {
        if (step == lit(u"log"))
            throw std::runtime_error("log full");
    };
    EXPECT_ANY_THROW(failing.remove(o));
    EXPECT_EQ(headers(), 2);
    EXPECT_EQ(logEntries(), 0);

    store().remove(o);
    EXPECT_EQ(headers(), 1);
    EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {saved.id}), 0);
    EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblPeyk WHERE R_IdSefaresh = ?"), {saved.id}), 0);
    EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblPozFact WHERE R_IdFact = ?"), {saved.id}), 0);
    // The copy keeps what was received, so the payment trail survives.
    const auto copy = logDb().row(lit(u"SELECT CurTotal, CurDaryafti, CurBaghi, NumberSefaresh, CodeSefareshGir FROM Res_tblSefaresh"));
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->value(0).toDouble(), 500);
    EXPECT_EQ(copy->value(1).toDouble(), 500);
    EXPECT_EQ(copy->value(2).toDouble(), 0);
    EXPECT_EQ(copy->value(3).toInt(), saved.number);
    EXPECT_EQ(logNotes(), QStringList({lit(u"1 x2 @1") + texts::kLogInvoiceDeleted, lit(u"2 x1 @2") + texts::kLogInvoiceDeleted}));
}

} // namespace

// The change log's tables share their names with the order tables of the
// main database; the registry keeps them apart by role.
TEST(OrderTablesByRole, LogCopiesAreTheirOwnTables)
{
    schema::registerAll();
    const auto find = [](db::Role role, const QString &name) -> std::optional<db::Table> {
        for (const db::Table &t : db::SchemaRegistry::instance().tables(role))
            if (t.name == name)
                return t;
        return std::nullopt;
    };
    const auto main = find(db::Role::Main, QStringLiteral("Res_tblSefaresh"));
    const auto log = find(db::Role::Log, QStringLiteral("Res_tblSefaresh"));
    ASSERT_TRUE(main && log);
    // The copy keeps every column but what the invoice's next edit prices it at.
    QStringList mainOnly;
    for (const db::Column &c : main->columns)
        if (std::none_of(log->columns.begin(), log->columns.end(), [&](const db::Column &l) { return l.name == c.name; }))
            mainOnly << c.name;
    EXPECT_EQ(mainOnly, (QStringList{lit(u"DarsadServies"), lit(u"DarsadMaliyat")}));
    EXPECT_EQ(log->columns.size() + 2, main->columns.size());
    EXPECT_TRUE(log->indexes.isEmpty());
    EXPECT_FALSE(main->indexes.isEmpty());
    EXPECT_FALSE(find(db::Role::Scratch, QStringLiteral("Res_tblSefaresh")).has_value());
    EXPECT_TRUE(find(db::Role::Scratch, QStringLiteral("Res_tblSefareshSub")).has_value());
}
