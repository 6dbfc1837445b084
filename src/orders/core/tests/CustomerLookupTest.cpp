#include "OrderFixture.h"

#include "common/core/AppError.h"
#include "common/db/AppliedRows.h"
#include "common/db/Transaction.h"
#include "common/testing/TestGrant.h"
#include "common/text/Literal.h"
#include "orders/core/CustomerLookup.h"
#include "orders/core/InvoiceTabTexts.h"

#include <functional>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::testing;

namespace {

class CustomerLookupTest : public OrderStoreFixture {
protected:
    void customer(qint64 code, const QString &last, const QString &address, const QString &tel, bool credit = false,
                  bool card = false, QVariant takafol = 2, double delivery = 0)
    {
        mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), code},
                                               {lit(u"FirstName"), lit(u"نام")},
                                               {lit(u"LastName"), last},
                                               {lit(u"Address"), address},
                                               {lit(u"TelMahal"), tel},
                                               {lit(u"txtHazinehPeyk"), delivery},
                                               {lit(u"chkCur"), credit ? 1 : 0},
                                               {lit(u"chkAccDaftari"), credit ? 1 : 0},
                                               {lit(u"ChkKart"), card ? 1 : 0},
                                               {lit(u"Takafol"), takafol}});
    }
    qint64 entry(qint64 code, int kind, double amount, bool paid = false)
    {
        return mainDb().insert(lit(u"Res_tblBedBes"), {{lit(u"txtR_CodeMoshtari"), code},
                                                    {lit(u"OptNoe"), kind},
                                                    {lit(u"txtCurFactor"), amount},
                                                    {lit(u"chkPardakhtShod"), paid ? 1 : 0}},
                               lit(u"IDBedBes"));
    }
    int openEntries(qint64 code)
    {
        return count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblBedBes WHERE txtR_CodeMoshtari = ? AND chkPardakhtShod = 0"), {code});
    }
    // An order of customer `code` whose discount carries his credits `discount`.
    OrderRecord orderOf(qint64 code, double discount = 0)
    {
        OrderRecord r = order({line(1, 1, 50000)}, lit(u"1403/01/01"));
        r.header.subscriptionCode = QString::number(code);
        r.amounts.discount = discount;
        r.amounts.payable -= discount;
        return r;
    }
};

TEST_F(CustomerLookupTest, HeaderFieldsFromTheRegister)
{
    customer(10, lit(u"رضايي"), lit(u"خيابان آزادي"), lit(u"021555"), true, false, 3, 40000);
    customer(11, QString(), QString(), lit(u"021666"), false, false, QVariant());
    struct Case {
        qint64 code;
        bool hidePhone;
        QString name, address;
        double delivery;
        std::optional<int> takafol;
    } cases[] = {
        {10, false, lit(u"رضايي"), lit(u"خيابان آزادي") + lit(u" تلفن: ") + lit(u"021555"), 40000, 3},
        {10, true, lit(u"رضايي"), lit(u"خيابان آزادي"), 40000, 3},
        // Last name empty and first name filled: the name stays empty.
        {11, false, QString(), QString(), 0, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        session.settings.set(lit(u"opt03"), c.hidePhone ? 1 : 0);
        const auto found = CustomerLookup(session).find(c.code, lit(u"1403/01/01"));
        ASSERT_TRUE(found);
        EXPECT_EQ(found->name, c.name);
        EXPECT_EQ(found->address, c.address);
        EXPECT_EQ(found->deliveryCharge, c.delivery);
        EXPECT_EQ(found->takafol, c.takafol);
    }
    EXPECT_FALSE(CustomerLookup(session).find(12, lit(u"1403/01/01")));
}

// Deposits of the fiscal year less what the year's orders received.
TEST_F(CustomerLookupTest, CreditLeftCountsTheFiscalYearOnly)
{
    customer(20, lit(u"اعتباري"), QString(), QString(), true);
    customer(21, lit(u"نقدي"), QString(), QString(), false);
    for (auto [code, year, amount] : {std::tuple{20, 1403, 300000.0}, {20, 1403, 200000.0}, {20, 1402, 999000.0}, {21, 1403, 70000.0}})
        mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), code}, {lit(u"SaleMali"), year}, {lit(u"CurVariz"), amount}});
    for (auto [code, year, received] : {std::tuple{20, 1403, 300000.0}, {20, 1403, 80000.0}, {20, 1402, 5000.0}, {21, 1403, 1000.0}})
        mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), code}, {lit(u"SaleMali"), year}, {lit(u"CurDaryafti"), received},
                                               {lit(u"DateSefaresh"), lit(u"1403/01/01")}});
    session.settings.set(lit(u"chk16"), 1);
    EXPECT_EQ(CustomerLookup(session).find(20, lit(u"1403/01/01"))->creditLeft, 120000);
    EXPECT_EQ(CustomerLookup(session).find(21, lit(u"1403/01/01"))->creditLeft, 0); // not a credit customer
    session.settings.set(lit(u"chk16"), 0);
    EXPECT_EQ(CustomerLookup(session).find(20, lit(u"1403/01/01"))->creditLeft, 0);
}

TEST_F(CustomerLookupTest, OnceADayQuestionIsDueForACardCustomerWhoBoughtThatDay)
{
    customer(30, lit(u"كارتي"), QString(), QString(), false, true);
    customer(31, lit(u"بي كارت"), QString(), QString(), false, false);
    for (qint64 code : {30, 31})
        mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), code}, {lit(u"DateSefaresh"), lit(u"1403/01/01")}});
    struct Case {
        qint64 code;
        QString date;
        bool creditControl, due;
    } cases[] = {
        {30, lit(u"1403/01/01"), true, true},
        {30, lit(u"1403/01/02"), true, false},
        {30, lit(u"1403/01/01"), false, false},
        {31, lit(u"1403/01/01"), true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        session.settings.set(lit(u"chk16"), c.creditControl ? 1 : 0);
        EXPECT_EQ(CustomerLookup(session).find(c.code, c.date)->boughtToday, c.due);
    }
}

// Open entries are found at lookup but become paid only in the save of the
// order carrying them; the screen's boxes take one customer's share at a time.
TEST_F(CustomerLookupTest, OpenEntriesArePaidOnlyBySavingTheOrder)
{
    customer(40, lit(u"الف"), QString(), QString());
    customer(41, lit(u"ب"), QString(), QString());
    entry(40, 1, 20000);
    entry(40, 2, 5000);
    entry(40, 3, 7000);       // neither a debt nor a credit: left alone
    entry(40, 1, 9000, true); // settled before
    entry(41, 2, 3000);

    const FoundCustomer a = *CustomerLookup(session).find(40, lit(u"1403/01/01"));
    const PendingEntries pendingA = PendingEntries::of(a.openEntries);
    EXPECT_EQ(pendingA.other, 20000);
    EXPECT_EQ(pendingA.discount, 5000);
    EXPECT_EQ(pendingA.applied.size(), 2);
    EXPECT_EQ(openEntries(40), 3); // looking up wrote nothing

    // The user typed 1000 as other amount; A is looked up twice (Enter and
    // leaving the box), then the customer is changed to B.
    BoxAmounts boxes{1000, 0};
    boxes = replaceEntries(boxes, {}, pendingA);
    boxes = replaceEntries(boxes, pendingA, pendingA);
    EXPECT_EQ(boxes.other, 21000);
    EXPECT_EQ(boxes.discount, 5000);
    const PendingEntries pendingB = PendingEntries::of(CustomerLookup(session).find(41, lit(u"1403/01/01"))->openEntries);
    boxes = replaceEntries(boxes, pendingA, pendingB);
    EXPECT_EQ(boxes.other, 1000);
    EXPECT_EQ(boxes.discount, 3000);
    // A box lowered under A's entries and A replaced before the totals ran:
    // never below what B brings.
    const BoxAmounts lowered = replaceEntries({5000, 1000}, pendingA, pendingB);
    EXPECT_EQ(lowered.other, 0);
    EXPECT_EQ(lowered.discount, 3000);

    // A save that fails after its lines leaves every entry open.
    OrderStore failing(session);
    failing.appliedEntries = pendingB.applied;
    failing.stepHook = [](const QString &step) {
        if (step == QLatin1String("lines"))
            throw std::runtime_error("power cut");
    };
    EXPECT_THROW(failing.insert(orderOf(41, 3000), false), std::runtime_error);
    EXPECT_EQ(openEntries(41), 1);

    OrderStore store(session);
    store.appliedEntries = pendingB.applied;
    const SaveResult saved = store.insert(orderOf(41, 3000), false);
    EXPECT_EQ(openEntries(41), 0);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT DateFP FROM Res_tblBedBes WHERE txtR_CodeMoshtari = 41")).toString(), lit(u"1403/01/01"));
    EXPECT_EQ(openEntries(40), 3); // A's entries stay open for A's next order
    EXPECT_FALSE(CustomerLookup(session).find(41, lit(u"1403/01/01"))->openEntries.size());

    // Deleted, the order no longer collects B's credit: it is open again for
    // B's next order, and the entry settled before it stays settled.
    OrderStore(session).remove(*OrderStore(session).load(saved.id));
    EXPECT_EQ(openEntries(41), 1);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT DateFP FROM Res_tblBedBes WHERE txtR_CodeMoshtari = 41")).toString(), QString());
    EXPECT_EQ(openEntries(40), 3);
    EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblBedBes WHERE txtR_CodeMoshtari = 40 AND chkPardakhtShod <> 0")), 1);
    EXPECT_EQ(CustomerLookup(session).find(41, lit(u"1403/01/01"))->openEntries.size(), 1);
}

// Workstation A's screen looked customer 50 up and put his open debt of
// 90,000 into the order's other amounts. Workstation B, on a connection of
// its own, then changes that entry: corrects it, turns it into a credit,
// gives it to another customer, deletes it, or settles it with an order of
// its own. A's save is refused naming the entry as A's
// screen applied it, stores nothing and leaves the entry as B left it. Looked
// up again, A's order carries what is stored now and settles exactly that.
TEST_F(CustomerLookupTest, AnEntryAnotherWorkstationChangedSinceTheLookupIsNeverSettledForWhatTheScreenApplied)
{
    customer(50, lit(u"رضايي نژاد اصفهاني"), QString(), QString());
    customer(51, lit(u"كريمي"), QString(), QString());
    Session other;
    otherWorkstation(session, other, [this](db::Role r) { return openAnother(r); });
    const auto lookedUp = [&](const Session &at) { return PendingEntries::of(CustomerLookup(at).find(50, lit(u"1403/01/05"))->openEntries); };
    const auto orderWith = [&](const PendingEntries &p) {
        OrderRecord r = order({line(1, 1, 250000)}, lit(u"1403/01/05"));
        r.header.subscriptionCode = lit(u"50");
        r.amounts.other = p.other;
        r.amounts.discount = p.discount;
        r.amounts.payable = r.amounts.linesTotal + p.other - p.discount;
        return r;
    };
    const auto save = [&](const Session &at, const PendingEntries &p) {
        OrderStore store(at, ScreenPolicy::takeaway());
        store.appliedEntries = p.applied;
        try {
            store.insert(orderWith(p), false);
            return QString();
        } catch (const UserRefusal &r) {
            return r.text();
        }
    };
    // B's entries screen's write, on B's connection.
    const auto atB = [&](const QString &sql, qint64 id) { db::inTransaction(other.main(), fixture::testGrant(), [&] { other.main().exec(sql, {id}); }); };
    const auto entryRow = [&](qint64 id) {
        const auto r = mainDb().row(lit(u"SELECT * FROM Res_tblBedBes WHERE IDBedBes = ?"), {id});
        return r ? db::listedVersion(*r).stamp() : QByteArray("gone");
    };
    const struct {
        const char *change;
        std::function<void(qint64 id)> atB;
        QString refusal;
        double otherNow, discountNow; // what A's next lookup puts into the boxes
    } cases[] = {
        {"corrected from 90,000 to 120,000",
         [&](qint64 id) { atB(lit(u"UPDATE Res_tblBedBes SET txtCurFactor = 120000 WHERE IDBedBes = ?"), id); },
         texts::entryChangedElsewhere(1, 90000), 120000, 0},
        {"turned into a credit", [&](qint64 id) { atB(lit(u"UPDATE Res_tblBedBes SET OptNoe = 2 WHERE IDBedBes = ?"), id); },
         texts::entryChangedElsewhere(1, 90000), 0, 90000},
        {"given to another customer",
         [&](qint64 id) { atB(lit(u"UPDATE Res_tblBedBes SET txtR_CodeMoshtari = 51 WHERE IDBedBes = ?"), id); },
         texts::entryChangedElsewhere(1, 90000), 0, 0},
        {"deleted", [&](qint64 id) { atB(lit(u"DELETE FROM Res_tblBedBes WHERE IDBedBes = ?"), id); },
         texts::entryChangedElsewhere(1, 90000), 0, 0},
        {"settled by another order",
         [&](qint64) {
             const PendingEntries there = lookedUp(other);
             ASSERT_EQ(save(other, there), QString());
         },
         texts::entryPaidElsewhere(1, 90000), 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        mainDb().exec(lit(u"DELETE FROM Res_tblBedBes"));
        const qint64 id = entry(50, 1, 90000);
        const PendingEntries shownAtA = lookedUp(session);
        ASSERT_EQ(shownAtA.other, 90000);
        c.atB(id);
        const int ordersBefore = count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefaresh"));
        const QByteArray asBLeftIt = entryRow(id);

        EXPECT_EQ(save(session, shownAtA), c.refusal);
        EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")), ordersBefore);
        EXPECT_EQ(entryRow(id), asBLeftIt);

        const PendingEntries now = lookedUp(session);
        EXPECT_EQ(now.other, c.otherNow);
        EXPECT_EQ(now.discount, c.discountNow);
        ASSERT_EQ(save(session, now), QString());
        EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE CurSayer = ? AND CurTakhfif = ?"), {c.otherNow, c.discountNow}),
                  1);
        EXPECT_EQ(openEntries(50), 0);
        // An entry given to another customer stays open for him.
        EXPECT_EQ(openEntries(51), c.change == std::string("given to another customer") ? 1 : 0);
    }
}

// The save settles only what its stored figures carry whole: a credit
// whose discount was capped, a debt whose other amounts were a percent's
// share, a negative debt put into the other amounts are refused naming the
// entry, and nothing is stored; carried where its sign belongs, a negative
// debt is settled by the discount.
TEST_F(CustomerLookupTest, TheSaveRefusesAnEntryItsStoredFiguresDoNotCarryWhole)
{
    customer(40, lit(u"احمدي"), QString(), QString());
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 1}, {lit(u"NameGhaza"), lit(u"كباب")}, {lit(u"MablaghGhaza"), 100000}, {lit(u"ResTalar"), 1}});
    const auto typedOrder = [](const std::function<void(TypedAmounts &)> &type) {
        OrderRecord r = order({line(1, 1, 100000)});
        r.header.subscriptionCode = lit(u"40");
        r.typed = TypedEntry{};
        type(r.typed->amounts);
        return r;
    };
    const struct {
        const char *what;
        int kind;
        double amount;
        OrderRecord record;
        QString refusal;
    } cases[] = {
        {"a credit of 500,000 on a 100,000 order", 2, 500000, typedOrder([](TypedAmounts &t) { t.discount = 500000; }),
         texts::entryNotCarried(2, 500000, true)},
        {"a debt of 120,000 under a percent of 10", 1, 120000, typedOrder([](TypedAmounts &t) {
             t.other = 120000;
             t.otherPercent = 10;
         }),
         texts::entryNotCarried(1, 120000, false)},
        {"a debt of -50,000 in the other amounts", 1, -50000, typedOrder([](TypedAmounts &t) { t.other = 50000; }),
         texts::entryNotCarried(1, -50000, true)},
        {"a debt of -50,000 in the discount", 1, -50000, typedOrder([](TypedAmounts &t) { t.discount = 50000; }), QString()},
        {"a caller's figures short of the debt", 1, 20000, order({line(1, 1, 100000)}, lit(u"1403/01/01"), 19000),
         texts::entryNotCarried(1, 20000, false)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        mainDb().exec(lit(u"DELETE FROM Res_tblBedBes"));
        entry(40, c.kind, c.amount);
        OrderRecord r = c.record;
        r.header.subscriptionCode = lit(u"40");
        OrderStore store(session, ScreenPolicy::mainForm());
        store.appliedEntries = CustomerLookup(session).find(40, lit(u"1403/01/01"))->openEntries;
        QString said;
        try {
            store.insert(r, false);
        } catch (const UserRefusal &e) {
            said = e.text();
        }
        EXPECT_EQ(said, c.refusal);
        EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")), c.refusal.isEmpty() ? 1 : 0);
        EXPECT_EQ(openEntries(40), c.refusal.isEmpty() ? 0 : 1);
    }
}

// An invoice's entries are part of it: its load reads them, a lookup of
// its own customer on its edit finds them again, an edit that keeps them
// leaves them as they were, one that gives the order to another customer
// opens them again and settles his, and one from a screen that shows no
// entries keeps what its figures still carry. A new order never takes an
// entry another order carries; the delete opens what it carried.
TEST_F(CustomerLookupTest, AnOrdersEntriesAreReadWithItAndFollowItsEdits)
{
    customer(40, lit(u"احمدي"), QString(), QString());
    customer(41, lit(u"كريمي"), QString(), QString());
    const qint64 debt = entry(40, 1, 20000), credit = entry(40, 2, 5000), other = entry(41, 2, 3000);
    const auto carrier = [&](qint64 id) {
        const auto r = mainDb().row(lit(u"SELECT chkPardakhtShod, NumberFP FROM Res_tblBedBes WHERE IDBedBes = ?"), {id});
        return r->value(0).toInt() != 0 ? r->value(1).toLongLong() : 0;
    };
    const auto orderFor = [](qint64 code, double otherAmount, double discount) {
        OrderRecord r = order({line(1, 1, 100000)}, lit(u"1403/01/01"), otherAmount);
        r.header.subscriptionCode = QString::number(code);
        r.amounts.discount = discount;
        r.amounts.payable -= discount;
        return r;
    };
    OrderStore store(session, ScreenPolicy::mainForm());
    store.appliedEntries = CustomerLookup(session).find(40, lit(u"1403/01/01"))->openEntries;
    const qint64 id = store.insert(orderFor(40, 20000, 5000), false).id;
    ASSERT_EQ(carrier(debt), id);
    ASSERT_EQ(carrier(credit), id);

    StoredOrder loaded = *store.load(id);
    ASSERT_EQ(loaded.entries.size(), 2);
    EXPECT_EQ(loaded.entries[0].id, debt);
    EXPECT_EQ(loaded.entries[1].carriedBy, id);
    // His own code looked up again on the edit: the invoice's entries are his.
    const FoundCustomer again = *CustomerLookup(session).find(40, lit(u"1403/01/01"), OnceADayScope::CardHolders, id);
    ASSERT_EQ(again.openEntries.size(), 2);
    EXPECT_EQ(again.openEntries[0].carriedBy, id);
    EXPECT_TRUE(CustomerLookup(session).find(40, lit(u"1403/01/01"))->openEntries.isEmpty());

    // Kept: nothing moves.
    store.appliedEntries = loaded.entries;
    EXPECT_TRUE(store.update(loaded, orderFor(40, 25000, 5000), false, false).reopened.isEmpty());
    EXPECT_EQ(carrier(debt), id);
    EXPECT_EQ(carrier(credit), id);

    // A new order never takes what another order carries.
    OrderStore second(session, ScreenPolicy::mainForm());
    second.appliedEntries = loaded.entries;
    EXPECT_THROW(second.insert(orderFor(40, 20000, 5000), false), db::AppliedChanged);
    EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")), 1);

    // Given to customer 41: 40's entries open again, 41's credit settled.
    loaded = *store.load(id);
    store.appliedEntries = CustomerLookup(session).find(41, lit(u"1403/01/01"))->openEntries;
    const SaveResult moved = store.update(loaded, orderFor(41, 0, 3000), false, false);
    ASSERT_EQ(moved.reopened.size(), 2);
    EXPECT_EQ(carrier(debt), 0);
    EXPECT_EQ(carrier(credit), 0);
    EXPECT_EQ(carrier(other), id);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT DateFP FROM Res_tblBedBes WHERE IDBedBes = ?"), {debt}).toString(), QString());

    // A screen that shows no entries (the classic form, the tablet): its edit
    // keeps what the figures carry, and opens what they no longer do.
    OrderStore plain(session);
    loaded = *plain.load(id);
    plain.update(loaded, orderFor(41, 0, 3000), false, false);
    EXPECT_EQ(carrier(other), id);
    loaded = *plain.load(id);
    EXPECT_EQ(plain.update(loaded, orderFor(41, 0, 0), false, false).reopened.size(), 1);
    EXPECT_EQ(carrier(other), 0);

    // Deleted, the order leaves nothing settled.
    store.appliedEntries = CustomerLookup(session).find(41, lit(u"1403/01/01"))->openEntries;
    loaded = *store.load(id);
    store.update(loaded, orderFor(41, 0, 3000), false, false);
    ASSERT_EQ(carrier(other), id);
    OrderStore(session).remove(*store.load(id));
    EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblBedBes WHERE chkPardakhtShod <> 0")), 0);
}

} // namespace
