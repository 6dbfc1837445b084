// The money rules the save judges itself: quantities and amounts, rounding
// that adds up, received money on edit, credit, once a day and open entries
// seen from a second workstation, and the customer on screen.
#include "OrderFixture.h"

#include "common/core/AppError.h"
#include "common/core/AppSettings.h"
#include "common/text/Literal.h"
#include "orders/core/CustomerLookup.h"
#include "orders/core/OrderFlags.h"
#include "orders/core/PaymentSplit.h"
#include "orders/core/Settlement.h"
#include "common/testing/TestGrant.h"
#include "orders/core/OrderDraft.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTotals.h"

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::testing;

namespace {

class OrderRulesTest : public OrderStoreFixture {
protected:
    void SetUp() override
    {
        OrderStoreFixture::SetUp();
        session.fiscalYear = lit(u"1403");
        session.settings.set(lit(u"chk16"), 1);
        mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 60}, {lit(u"LastName"), lit(u"اعتباري")}, {lit(u"chkCur"), 1}});
        mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 62}, {lit(u"LastName"), lit(u"ساده")}});
        mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 60}, {lit(u"CurVariz"), 100000}, {lit(u"SaleMali"), 1403}});
    }
    static OrderRecord orderFor(const char *code, double amount, const QString &date = lit(u"1403/01/01"))
    {
        OrderRecord r = order({line(1, 1, amount)}, date);
        r.header.subscriptionCode = QString::fromUtf8(code);
        return r;
    }
    // What the save said: "saved" or its refusal.
    static QString outcome(const std::function<void()> &save)
    {
        try {
            save();
            return lit(u"saved");
        } catch (const UserRefusal &r) {
            return r.text();
        }
    }
    void otherWorkstation(Session &o)
    {
        orders::testing::otherWorkstation(session, o, [this](db::Role r) { return openAnother(r); });
    }
    // The header adds up: cash + card + remaining = payable, settled exactly
    // when nothing remains, nothing negative.
    void expectAddsUp(qint64 id)
    {
        const double total = value(lit(u"CurTotal"), id), cash = value(lit(u"CurDaryafti"), id), card = value(lit(u"CurEtebari"), id),
                     left = value(lit(u"CurBaghi"), id);
        EXPECT_EQ(cash + card + left, total);
        EXPECT_GE(left, 0);
        EXPECT_EQ(value(lit(u"ChkTasvieh"), id) != 0, left == 0);
    }
};

// A quantity is above 0 and below a scanned barcode; amounts stay within
// what the invoice holds. A refused order leaves nothing.
TEST_F(OrderRulesTest, QuantitiesAndAmountsAreCheckedOnEverySave)
{
    struct Case {
        double quantity, price;
        QString refusal; // empty: saved
    } cases[] = {{-3, 245885, texts::kWrongQuantity},
                 {0, 245885, texts::kWrongQuantity},
                 {0.5, 25001, {}},
                 {1e15, 1, texts::kAmountTooLarge},
                 {2, 6e14, texts::kAmountTooLarge},
                 // A barcode read into a quantity: past the line's bound (1,000 unless set).
                 {62601, 300000, reader::texts::above(texts::kHeadQuantity, 1000)},
                 {1000.5, 1, reader::texts::above(texts::kHeadQuantity, 1000)},
                 {1000, 300000, {}}};
    for (const ScreenPolicy &policy : {ScreenPolicy::mainForm(), ScreenPolicy::tablet(), ScreenPolicy::canteen()})
        for (const Case &c : cases) {
            SCOPED_TRACE(policy.form.toStdString() + " " + std::to_string(c.quantity));
            mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
            OrderRecord r = order({line(1, c.quantity, c.price)});
            r.header.subscriptionCode = lit(u"62");
            r.header.date = lit(u"1403/01/0%1").arg(1 + int(&c - cases)); // once a day stays out of it
            const QString said = outcome([&] { OrderStore(session, policy).insert(r, true); });
            EXPECT_EQ(said, c.refusal.isEmpty() ? lit(u"saved") : c.refusal);
            EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")), c.refusal.isEmpty() ? 1 : 0);
        }
}

// The bound of a line's quantity is the setting, read as a quantity: raised,
// the store takes what it allows; unset or unreadable, 1,000 holds; never
// above the largest quantity a line is checked for. A screen's check reads
// the same.
TEST_F(OrderRulesTest, TheLargestQuantityOfALineIsASetting)
{
    struct Case {
        const char *setting; // nullptr: not set
        double largest;
    } cases[] = {{nullptr, 1000}, {"5000", 5000}, {"۲۵۰۰", 2500}, {"2.5", 2.5}, {"abc", 1000},
                 {"-3", 1000},    {"0", 1000},    {"1000000", kLargestQuantity}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "unset");
        if (c.setting)
            AppSettings::setValue(kLargestLineQuantitySetting, QString::fromUtf8(c.setting));
        else
            AppSettings::setValue(kLargestLineQuantitySetting, QVariant());
        EXPECT_EQ(largestLineQuantity(), c.largest);
        EXPECT_TRUE(typedQuantity(QString::number(c.largest), texts::kHeadQuantity).ok());
        // Past the largest any line is checked for, the store's own word.
        const QString refused = c.largest == kLargestQuantity ? texts::kAmountTooLarge : reader::texts::above(texts::kHeadQuantity, c.largest);
        EXPECT_EQ(refuseTypedQuantity(c.largest + 1).value_or(QString()), refused);
        for (const double quantity : {c.largest, c.largest + 1}) {
            mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
            OrderRecord r = order({line(1, quantity, 2)});
            const QString said = outcome([&] { OrderStore(session, ScreenPolicy::mainForm()).insert(r, true); });
            EXPECT_EQ(said, quantity == c.largest ? lit(u"saved") : refused) << quantity;
        }
    }
}

// Every figure of an order has its largest value, and a code read into its
// box (6,260,100,012,345) is far above it: a typed charge, percent or
// receipt, a line's price, its amount and the order's amount. Above it the
// save is refused naming the box or the line, and nothing is stored; the
// largest itself is stored.
TEST_F(OrderRulesTest, EveryFigureOfAnOrderIsRefusedAboveItsLargest)
{
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 1}, {lit(u"NameGhaza"), lit(u"item 1")}, {lit(u"MablaghGhaza"), 1000}, {lit(u"ResTalar"), 1}});
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 2}, {lit(u"NameGhaza"), lit(u"item 2")}, {lit(u"MablaghGhaza"), 1000}, {lit(u"ResTalar"), 1}});
    const double scan = 6260100012345, charge = 999'999'999, total = 99'999'999'999;
    const auto typed = [](void (*set)(TypedAmounts &)) {
        return [set](OrderRecord &r) {
            r.typed = TypedEntry{};
            set(r.typed->amounts);
        };
    };
    const auto lines = [](QVector<OrderLine> l) {
        return [l](OrderRecord &r) { r = order(l); };
    };
    const auto above = [](const QString &name, double most) { return reader::texts::above(name.trimmed(), most); };
    const struct Case {
        const char *what;
        ScreenPolicy policy;
        std::function<void(OrderRecord &)> set;
        QString refusal; // empty: saved
    } cases[] = {
        {"delivery read off a label", ScreenPolicy::mainForm(), typed([](TypedAmounts &a) { a.delivery = 6260100012345; }),
         above(texts::kCapDelivery, charge)},
        {"delivery one above", ScreenPolicy::takeaway(), typed([](TypedAmounts &a) { a.delivery = 1'000'000'000; }),
         above(texts::kCapDelivery, charge)},
        {"delivery at the largest", ScreenPolicy::diningHall(), typed([](TypedAmounts &a) { a.delivery = 999'999'999; }), {}},
        {"other amounts", ScreenPolicy::takeaway(), typed([](TypedAmounts &a) { a.other = 6260100012345; }), above(texts::kCapOther, charge)},
        {"service", ScreenPolicy::simple(), typed([](TypedAmounts &a) { a.service = 1'000'000'000; }), above(texts::kCapService, charge)},
        {"a percent past 100", ScreenPolicy::mainForm(), typed([](TypedAmounts &a) { a.discountPercent = 101; }),
         above(texts::kCapDiscountPercent, 100)},
        {"cash received", ScreenPolicy::classic(), typed([](TypedAmounts &a) { a.cashReceived = 6260100012345; }),
         above(texts::kCapCashReceived, total)},
        {"a price read off a label", ScreenPolicy::tablet(), lines({line(1, 1, scan)}), above(texts::kHeadPrice + lit(u" item 1"), charge)},
        {"a price at the largest", ScreenPolicy::tablet(), lines({line(1, 1, charge)}), {}},
        {"a line above the largest total", ScreenPolicy::canteen(), lines({line(1, 1000, charge)}),
         above(texts::kHeadAmount + lit(u" item 1"), total)},
        {"a line at the largest total", ScreenPolicy::canteen(), lines({line(1, 100, charge)}), {}},
        {"lines adding up above it", ScreenPolicy::tablet(), lines({line(1, 100, charge), line(2, 100, charge)}),
         above(texts::kCapOrderAmount, total)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
        OrderRecord r = order({line(1, 1, 1000)});
        c.set(r);
        r.header.subscriptionCode = lit(u"62");
        r.header.date = lit(u"1403/01/%1").arg(10 + int(&c - cases)); // once a day stays out of it
        const QString said = outcome([&] { OrderStore(session, c.policy).insert(r, false); });
        EXPECT_EQ(said, c.refusal.isEmpty() ? lit(u"saved") : c.refusal);
        EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")), c.refusal.isEmpty() ? 1 : 0);
        EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub")), c.refusal.isEmpty() ? int(r.storedLines().size()) : 0);
    }
}

// The largest charge is a setting of Tarvelo.ini: lowered, the store and
// the box take no more than it.
TEST_F(OrderRulesTest, TheLargestChargeIsASetting)
{
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 1}, {lit(u"NameGhaza"), lit(u"item 1")}, {lit(u"MablaghGhaza"), 1000}, {lit(u"ResTalar"), 1}});
    AppSettings::setValue(lit(u"Figures/LargestCharge"), lit(u"50000"));
    EXPECT_FALSE(reader::amount(lit(u"50001"), chargeField(texts::kCapDelivery)).ok());
    for (const double delivery : {50000.0, 50001.0}) {
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        OrderRecord r = order({line(1, 1, 1000)});
        r.typed = TypedEntry{};
        r.typed->amounts.delivery = delivery;
        const QString said = outcome([&] { OrderStore(session, ScreenPolicy::mainForm()).insert(r, false); });
        EXPECT_EQ(said, delivery == 50000 ? lit(u"saved") : reader::texts::above(texts::kCapDelivery, 50000)) << delivery;
    }
    AppSettings::setValue(lit(u"Figures/LargestCharge"), QVariant());
}

// Each part is rounded once and the payable is their sum: what the screen
// shows is what is stored (and printed from the stored row).
TEST_F(OrderRulesTest, RoundedPartsAddUpToTheStoredPayable)
{
    struct Case {
        const char *what;
        double price, discountPercent, taxPercent, servicePercent;
        double discount, tax, payable;
    } cases[] = {{"10% discount", 512345, 10, 0, 0, 51234, 0, 461111},
                 {"9% tax", 50050, 0, 9, 0, 0, 4504, 54554},
                 {"service and tax halves", 12345, 0, 9, 10, 0, 1222, 14802}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TotalsInput in;
        in.lines = {line(1, 1, c.price)};
        in.typed.discountPercent = c.discountPercent;
        in.settings.applyTax = c.taxPercent > 0;
        in.settings.taxPercent = c.taxPercent;
        in.settings.servicePercent = c.servicePercent;
        const TotalsResult t = computeTotals(TotalsProfile::Full, PriceMode::FixedAtAdd, in);
        const OrderAmounts &a = t.amounts;
        EXPECT_EQ(a.discount, c.discount);
        EXPECT_EQ(a.tax, c.tax);
        EXPECT_EQ(a.payable, c.payable);
        EXPECT_EQ(a.linesTotal - a.discount + a.service + a.other + a.delivery + a.packaging + a.tax, a.payable);
        OrderRecord r = order(t.lines);
        r.amounts = a;
        const qint64 id = OrderStore(session).insert(r, false).id;
        EXPECT_EQ(formatGrouped(value(lit(u"CurTotal"), id)), formatGrouped(a.payable));
        EXPECT_EQ(value(lit(u"CurTakhfif"), id), c.discount);
        EXPECT_EQ(value(lit(u"3Maliyat"), id), c.tax);
        EXPECT_EQ(value(lit(u"CurSefaresh"), id) - value(lit(u"CurTakhfif"), id) + value(lit(u"CurServies"), id) + value(lit(u"3Maliyat"), id),
                  value(lit(u"CurTotal"), id));
    }
}

// 90,000 with 50,000 paid by card: an edit below what was received is
// refused, an edit above it keeps the card part, and settling on an edit
// adds its cash to the split rows; the header adds up after every step.
TEST_F(OrderRulesTest, EditAfterASplitPaymentKeepsTheHeaderAddingUp)
{
    const OrderStore store(session);
    const qint64 id = store.insert(order({line(1, 1, 90000)}), false).id;
    mainDb().insert(lit(u"Res_tblPozFact"), {{lit(u"R_IdFact"), id}, {lit(u"TypeDaryaft"), texts::kKindCard}, {lit(u"NamePoz"), lit(u"ملت")},
                                          {lit(u"Mablagh"), 50000}});
    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"CurEtebari"), 50000}, {lit(u"CurBaghi"), 40000}, {lit(u"ChkEtebari"), 1}},
                    lit(u"IdSefaresh = ?"), {id});
    expectAddsUp(id);

    EXPECT_EQ(outcome([&] { store.update(*store.load(id), order({line(1, 1, 30000)}), false, false); }), texts::kBelowReceived);
    EXPECT_EQ(value(lit(u"CurTotal"), id), 90000);

    store.update(*store.load(id), order({line(1, 1, 120000)}), false, false);
    EXPECT_EQ(value(lit(u"CurEtebari"), id), 50000);
    EXPECT_EQ(value(lit(u"CurBaghi"), id), 70000);
    expectAddsUp(id);

    // Settled on the next edit: the cash taken joins the split rows.
    store.update(*store.load(id), order({line(1, 1, 110000)}), true, false);
    EXPECT_EQ(value(lit(u"CurDaryafti"), id), 60000);
    expectAddsUp(id);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT SUM(Mablagh) FROM Res_tblPozFact WHERE R_IdFact = ?"), {id}).toDouble(), 110000);
}

// Credit is judged inside the save from the stored orders: two windows each
// selling 80,000 on 100,000; the edited invoice spends its own share again.
TEST_F(OrderRulesTest, CreditIsJudgedAtSaveLeavingTheEditedInvoiceOut)
{
    Session other;
    otherWorkstation(other);
    struct Case {
        ScreenPolicy policy;
        QString second;     // the second window's save
        double secondCash;  // what it received
    } cases[] = {{ScreenPolicy::mainForm(), texts::kNoCredit, 0}, {ScreenPolicy::diningHall(), lit(u"saved"), 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.policy.form.toStdString());
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        OrderStore a(session, c.policy), b(other, c.policy);
        SaveResult first;
        EXPECT_EQ(outcome([&] { first = a.insert(orderFor("60", 80000), false); }), lit(u"saved"));
        EXPECT_EQ(value(lit(u"CurDaryafti"), first.id), 80000);
        // Another day, so the hall's once-a-day question stays out of it.
        EXPECT_EQ(outcome([&] { b.insert(orderFor("60", 80000, lit(u"1403/01/02")), false); }), c.second);
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE CurDaryafti > 0")).toInt(), 1);
        // Editing the paid order to 95,000 fits the credit once its own 80,000 is left out.
        mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"ChkTasvieh"), 0}}, lit(u"IdSefaresh = ?"), {first.id});
        a.update(*a.load(first.id), orderFor("60", 95000), false, false);
        EXPECT_EQ(value(lit(u"CurDaryafti"), first.id), 95000);
        expectAddsUp(first.id);
    }
}

// Once a day: a second workstation's order of today refuses the tablet's
// save whatever its lookup saw; editing today's invoice does not count it.
TEST_F(OrderRulesTest, OnceADayLeavesTheEditedInvoiceOut)
{
    Session other;
    otherWorkstation(other);
    OrderStore tablet(session, ScreenPolicy::tablet());
    ASSERT_FALSE(CustomerLookup(other).find(62, lit(u"1403/01/01"), OnceADayScope::EveryCustomer)->boughtToday);
    const qint64 id = tablet.insert(orderFor("62", 20000), false).id;
    EXPECT_EQ(outcome([&] { OrderStore(other, ScreenPolicy::tablet()).insert(orderFor("62", 20000), false); }), texts::kBoughtToday);

    EXPECT_FALSE(CustomerLookup(session).find(62, lit(u"1403/01/01"), OnceADayScope::EveryCustomer, id)->boughtToday);
    EXPECT_EQ(outcome([&] { tablet.update(*tablet.load(id), orderFor("62", 30000), false, false); }), lit(u"saved"));

    // The main form asks: a yes for this customer lets the save through.
    OrderStore main(session, ScreenPolicy::mainForm());
    mainDb().update(lit(u"Res_tblMoshtari"), {{lit(u"ChkKart"), 1}}, lit(u"NumberEshterak = 62"));
    EXPECT_EQ(outcome([&] { main.insert(orderFor("62", 20000), false); }), texts::kBoughtToday);
    main.secondPurchaseAgreedFor = 62;
    EXPECT_EQ(outcome([&] { main.insert(orderFor("62", 20000), false); }), lit(u"saved"));
}

// An open entry another order settled meanwhile refuses the second order;
// a screen that requires a customer refuses a code that is none.
TEST_F(OrderRulesTest, OpenEntriesAndUnknownCustomers)
{
    const qint64 entry = mainDb().insert(lit(u"Res_tblBedBes"), {{lit(u"txtR_CodeMoshtari"), 62}, {lit(u"txtCurFactor"), 5000}, {lit(u"OptNoe"), 1}},
                                         lit(u"IDBedBes"));
    Session other;
    otherWorkstation(other);
    OrderStore a(session, ScreenPolicy::mainForm()), b(other, ScreenPolicy::mainForm());
    a.appliedEntries = CustomerLookup(session).find(62, lit(u"1403/01/01"))->openEntries;
    b.appliedEntries = CustomerLookup(other).find(62, lit(u"1403/01/01"))->openEntries;
    ASSERT_EQ(a.appliedEntries->size(), 1);
    ASSERT_EQ(a.appliedEntries->first().id, entry);
    // Both orders carry the debt in their other amounts.
    OrderRecord carrying = order({line(1, 1, 20000)}, lit(u"1403/01/01"), 5000);
    carrying.header.subscriptionCode = lit(u"62");
    EXPECT_EQ(outcome([&] { a.insert(carrying, false); }), lit(u"saved"));
    EXPECT_EQ(outcome([&] { b.insert(carrying, false); }), texts::entryPaidElsewhere(1, 5000));
    EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")), 1);

    for (const ScreenPolicy &p : {ScreenPolicy::tablet(), ScreenPolicy::canteen(), ScreenPolicy::diningHall()})
        EXPECT_EQ(outcome([&] { OrderStore(session, p).insert(orderFor("999", 20000), false); }), texts::kUnknownSubscription)
            << p.form.toStdString();
}

// The stored customer is the one on screen at save, not the one in place
// when the lines were last priced.
TEST_F(OrderRulesTest, TheRecordCarriesTheCodeOnScreen)
{
    OrderDraft draft(ScreenPolicy::tablet());
    draft.pricing.subscriptionCode = lit(u"60");
    draft.setLines({line(1, 1, 20000)});
    OrderHeader h;
    h.subscriptionCode = lit(u"62");
    EXPECT_EQ(draft.record(h).header.subscriptionCode, lit(u"62"));
}

// Cash received on a credit customer's invoice is spent of his credit, so
// every write that records it judges it as the order's save does: an order
// of 150,000 saved owed in the hall (his credit 100,000) is neither settled
// from a list, nor paid by a cash part of a split, nor settled on his
// account while his credit is short, each refused naming the invoice and
// what is short, nothing written; once a deposit covers it, each goes
// through. An order saved or edited settled on a screen whose own rule
// judges no credit is judged too. A card is no credit; a customer without
// credit terms, or credit control off, is not judged.
TEST_F(OrderRulesTest, CashReceivedOnACreditCustomersInvoiceStaysWithinHisCredit)
{
    mainDb().exec(lit(u"DELETE FROM Res_tblSetSoft"));
    mainDb().insert(lit(u"Res_tblSetSoft"), {{lit(u"chk16"), 1}});
    const auto owedInvoice = [&](const char *code) {
        mainDb().exec(lit(u"DELETE FROM Res_tblPozFact"));
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        const SaveResult saved = OrderStore(session, ScreenPolicy::diningHall()).insert(orderFor(code, 150000), false);
        EXPECT_EQ(value(lit(u"CurBaghi"), saved.id), 150000);
        return saved.id;
    };
    const auto split = [&](qint64 id) {
        return SplitInvoice{id, qint64(value(lit(u"NumberSefaresh"), id)), lit(u"1403/01/01"), 150000, 150000};
    };
    struct Writer {
        const char *name;
        std::function<void(qint64 id)> write;
    } writers[] = {
        {"settled from a list", [&](qint64 id) { Settlement(session).settle(id, Settlement(session).money(id)); }},
        {"a cash part of a split", [&](qint64 id) { PaymentSplit(session).add(split(id), texts::kKindCash, QString(), 150000); }},
        {"a split closed on its cash part", [&](qint64 id) {
             mainDb().insert(lit(u"Res_tblPozFact"), {{lit(u"R_IdFact"), id}, {lit(u"TypeDaryaft"), texts::kKindCash}, {lit(u"Mablagh"), 150000}});
             Settlement(session).closeSplit(id, QString());
         }},
        {"settled on his account", [&](qint64 id) {
             db::inTransaction(mainDb(), fixture::testGrant(), [&] { EXPECT_TRUE(settleUnpaidOnAccount(mainDb(), id, 60)); });
         }},
        {"edited and saved settled on a screen whose own rule judges no credit", [&](qint64 id) {
             OrderStore store(session, ScreenPolicy::simple());
             store.update(*store.load(id), orderFor("60", 150000), true, false);
         }},
    };
    for (const Writer &w : writers) {
        SCOPED_TRACE(w.name);
        mainDb().exec(lit(u"DELETE FROM Res_tblEtebar"));
        mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 60}, {lit(u"CurVariz"), 100000}, {lit(u"SaleMali"), 1403}});
        const qint64 id = owedInvoice("60");
        const qint64 number = qint64(value(lit(u"NumberSefaresh"), id));
        EXPECT_EQ(outcome([&] { w.write(id); }), texts::creditShort(number, 150000, 100000));
        EXPECT_EQ(value(lit(u"CurDaryafti"), id), 0);
        EXPECT_EQ(value(lit(u"CurBaghi"), id), 150000);
        EXPECT_EQ(value(lit(u"ChkTasvieh"), id), 0);
        mainDb().exec(lit(u"DELETE FROM Res_tblPozFact"));
        mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 60}, {lit(u"CurVariz"), 50000}, {lit(u"SaleMali"), 1403}});
        EXPECT_EQ(outcome([&] { w.write(id); }), lit(u"saved"));
        EXPECT_EQ(value(lit(u"CurDaryafti"), id), 150000);
        expectAddsUp(id);
        EXPECT_EQ(CustomerLookup::creditLeft(mainDb(), 60, 1403), 0);
    }

    // A new order on such a screen, saved settled, is judged the same way;
    // so is an edit that gives a partly paid invoice to the credit customer:
    // what it received was another's, and is now spent of his credit.
    EXPECT_EQ(outcome([&] { OrderStore(session, ScreenPolicy::simple()).insert(orderFor("60", 150000), true); }),
              texts::creditShort(0, 150000, 0));
    const qint64 paid = owedInvoice("62");
    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"CurDaryafti"), 50000}, {lit(u"CurBaghi"), 100000}}, lit(u"IdSefaresh = ?"), {paid});
    mainDb().exec(lit(u"DELETE FROM Res_tblEtebar"));
    mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 60}, {lit(u"CurVariz"), 30000}, {lit(u"SaleMali"), 1403}});
    {
        OrderStore store(session, ScreenPolicy::simple());
        EXPECT_EQ(outcome([&] { store.update(*store.load(paid), orderFor("60", 150000), false, false); }),
                  texts::creditShort(qint64(value(lit(u"NumberSefaresh"), paid)), 50000, 30000));
        EXPECT_EQ(value(lit(u"CodeMoshtari"), paid), 62);
    }
    mainDb().exec(lit(u"DELETE FROM Res_tblEtebar"));

    // Not judged: a card payment, a customer without credit terms, credit control off.
    mainDb().exec(lit(u"DELETE FROM Res_tblEtebar"));
    qint64 id = owedInvoice("60");
    EXPECT_EQ(outcome([&] { Settlement(session).payByCard(id, lit(u"ملت"), Settlement(session).money(id)); }), lit(u"saved"));
    EXPECT_EQ(value(lit(u"CurEtebari"), id), 150000);
    id = owedInvoice("62");
    EXPECT_EQ(outcome([&] { Settlement(session).settle(id, Settlement(session).money(id)); }), lit(u"saved"));
    session.settings.set(lit(u"chk16"), 0);
    id = owedInvoice("60");
    EXPECT_EQ(outcome([&] { Settlement(session).settle(id, Settlement(session).money(id)); }), lit(u"saved"));
    EXPECT_EQ(value(lit(u"CurDaryafti"), id), 150000);
}

// The cashier's invoice list read an owed invoice of 150,000 while the
// customer's credit (200,000) covered it; meanwhile a second workstation
// saved him an order of 80,000 on credit. The settle from the list is judged
// by the credit as stored at the settle, under the credit tables' lock:
// refused naming the 120,000 left, the invoice still owed.
TEST_F(OrderRulesTest, ASettleFromAListIsJudgedByTheCreditAnotherDeskDrewMeanwhile)
{
    Session other;
    otherWorkstation(other);
    // Saved owed in the hall, short of the 100,000 of credit then.
    const SaveResult owed = OrderStore(other, ScreenPolicy::diningHall()).insert(orderFor("60", 150000), false);
    ASSERT_EQ(value(lit(u"CurBaghi"), owed.id), 150000);
    mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 60}, {lit(u"CurVariz"), 100000}, {lit(u"SaleMali"), 1403}});
    // The list's read, on the desk whose screen was opened first.
    const InvoiceMoney listed = Settlement(other).money(owed.id);
    ASSERT_EQ(listed.remaining, 150000);
    const SaveResult drawn = OrderStore(session, ScreenPolicy::mainForm()).insert(orderFor("60", 80000, lit(u"1403/01/02")), false);
    ASSERT_EQ(value(lit(u"CurDaryafti"), drawn.id), 80000);
    EXPECT_EQ(outcome([&] { Settlement(other).settle(owed.id, listed); }),
              texts::creditShort(qint64(value(lit(u"NumberSefaresh"), owed.id)), 150000, 120000));
    EXPECT_EQ(value(lit(u"CurBaghi"), owed.id), 150000);
    EXPECT_EQ(value(lit(u"ChkTasvieh"), owed.id), 0);
    EXPECT_EQ(CustomerLookup::creditLeft(mainDb(), 60, 1403), 120000);
}

} // namespace
