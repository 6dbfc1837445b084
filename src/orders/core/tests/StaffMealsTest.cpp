/*
 * Checks how a staff invoice is split into portions at three prices, first on the pure split
 * function with a menu in memory, then through the stored invoice. The fixture puts dishes and
 * customers in the database, stores an invoice, and runs the calculation with the invoice and the
 * customer's count of accompanying persons as a screen read them earlier. That order matters: the
 * two readings must be taken before whatever changes the data, because the calculation is refused
 * when either has gone stale. Refusals arrive as a UserRefusal whose text is compared, and the
 * stored rows are read again to show that nothing was written.
 */
#include "OrderFixture.h"

#include "common/core/AppError.h"
#include "common/db/Transaction.h"
#include "common/testing/TestGrant.h"
#include "common/text/Literal.h"
#include "orders/core/InvoiceTabTexts.h"
#include "orders/core/Settlement.h"
#include "orders/core/StaffMeals.h"

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::testing;

namespace {

// The three prices are in tier order: kind 1 charges the sale price, kind 2 the special price,
// kind 3 the third. A special price of 0 means the item has none and is left out of the tiers.
MenuItemRow item(qint32 code, int priority, double sale, double special, double third)
{
    MenuItemRow m;
    m.code = code;
    m.name = QStringLiteral("item %1").arg(code);
    m.priority = priority;
    m.salePrice = sale;
    m.specialPrice = special;
    m.thirdPrice = third;
    return m;
}

// One line of the result: code, quantity, unit price, kind.
struct Tier {
    qint32 code;
    double quantity, price;
    int kind;
    // Compares the doubles exactly, which works because the quantities and prices used here are
    // whole numbers or halves.
    bool operator==(const Tier &) const = default;
};

// Keeps the order of the lines, so a comparison with the expected tiers also checks the order in
// which the split returns them.
QVector<Tier> tiers(const QVector<OrderLine> &lines)
{
    QVector<Tier> out;
    for (const OrderLine &l : lines)
        out << Tier{l.code, l.quantity, l.unitPrice, l.saleKind};
    return out;
}

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the same namespace as Tier.
void PrintTo(const Tier &t, std::ostream *os) { *os << t.code << " " << t.quantity << "x" << t.price << " k" << t.kind; }

TEST(StaffMealSplitTest, AllowancesRunAcrossTheLinesInMenuPriorityOrder)
{
    // Item 4 has priority 0 and so comes before item 1, although it is listed last. Item 3 has no
    // special price.
    const MenuSnapshot menu({item(1, 1, 100000, 150000, 250000), item(2, 2, 80000, 120000, 200000), item(3, 3, 50000, 0, 90000),
                             item(4, 0, 60000, 70000, 90000)});
    // The worked example: two accompanying persons give 2 portions at the first price, and 5 more
    // go at the special price. Item 1's 3 portions become 2 at 100000 and 1 at 150000, which
    // leaves 4 of the second allowance; item 2's 5 portions become 4 at 120000 and 1 at 200000.
    struct Case {
        const char *name;
        QVector<OrderLine> lines;
        // StaffAllowances::of derives the portions from the count of accompanying persons and the
        // without-card flag; of(1, false) gives 1 and 5. The braces set the two allowances
        // directly, which the half-portion cases need. With {2, 5}, half a portion of item 1
        // leaves both first-tier portions for item 2. With {1, 1}, the half left over from 1.5
        // uses up the whole second allowance, so item 2 pays its third price.
        StaffAllowances allowances;
        // Lines come back by menu priority, not as entered. An item without a special price is
        // charged the sale price but still carries kind 3.
        QVector<Tier> expected;
    } cases[] = {
        {"worked example: card holder with two accompanying persons",
         {line(1, 3, 0), line(2, 5, 0)},
         StaffAllowances::of(2, false),
         {{1, 2, 100000, 1}, {1, 1, 150000, 2}, {2, 4, 120000, 2}, {2, 1, 200000, 3}}},
        {"no card, none accompanying: five at the special price",
         {line(1, 7, 0)},
         StaffAllowances::of(0, true),
         {{1, 5, 150000, 2}, {1, 2, 250000, 3}}},
        {"card holder, none accompanying: no first-tier portion",
         {line(2, 6, 0)},
         StaffAllowances::of(0, false),
         {{2, 5, 120000, 2}, {2, 1, 200000, 3}}},
        {"priority, not line order, decides who gets the allowance",
         {line(2, 2, 0), line(4, 2, 0)},
         StaffAllowances::of(1, false),
         {{4, 1, 60000, 1}, {4, 1, 70000, 2}, {2, 2, 120000, 2}}},
        {"no special price: all at the sale price, allowances untouched",
         {line(3, 4, 0), line(1, 1, 0)},
         StaffAllowances::of(1, false),
         {{1, 1, 100000, 1}, {3, 4, 50000, 3}}},
        {"half a portion leaves the first allowance whole",
         {line(1, 0.5, 0), line(2, 2, 0)},
         StaffAllowances{2, 5},
         {{1, 0.5, 100000, 1}, {2, 2, 80000, 1}}},
        {"a rest below the second allowance takes it all",
         {line(1, 1.5, 0), line(2, 1, 0)},
         StaffAllowances{1, 1},
         {{1, 1, 100000, 1}, {1, 0.5, 150000, 2}, {2, 1, 200000, 3}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tiers(splitStaffMeal(c.lines, menu, c.allowances)), c.expected);
    }
}

TEST(StaffMealSplitTest, ALineWhoseItemLeftTheMenuIsKept)
{
    const MenuSnapshot menu({item(1, 1, 100000, 150000, 250000)});
    // Code 9 is not in the menu, so there is no priority or staff price to split it by. Its price,
    // kind and note must come through unchanged.
    OrderLine gone = line(9, 2, 33000, lit(u"بدون پياز"));
    gone.saleKind = 1;
    const QVector<OrderLine> out = splitStaffMeal({gone, line(1, 1, 0)}, menu, StaffAllowances::of(0, false));
    // The unknown line was entered first but comes back after the menu's lines; the note check
    // below relies on it being last.
    EXPECT_EQ(tiers(out), (QVector<Tier>{{1, 1, 150000, 2}, {9, 2, 33000, 1}}));
    EXPECT_EQ(out.last().note, lit(u"بدون پياز"));
}

// Runs the calculation against stored invoices. Items 1 and 2 have the same prices and priorities
// as in the split test above, so the same tiers can be expected here.
class StaffMealsTest : public OrderStoreFixture {
protected:
    void SetUp() override
    {
        OrderStoreFixture::SetUp();
        menuItem(1, lit(u"چلو كباب"), 1, 100000, 150000, 250000);
        menuItem(2, lit(u"جوجه"), 2, 80000, 120000, 200000);
        mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 700}, {lit(u"LastName"), lit(u"كارمند")}, {lit(u"Takafol"), 2}});
        // Customer 701 gets no Takafol value, so his count is empty rather than 0, and the
        // calculation refuses an empty count. Customer 702 is left out altogether for the
        // unknown-subscription case.
        mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 701}, {lit(u"LastName"), lit(u"بي تكفل")}});
    }
    void menuItem(qint32 code, const QString &name, int priority, double sale, double special, double third)
    {
        mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), code},
                                            {lit(u"NameGhaza"), name},
                                            {lit(u"OlaviyatGhaza"), priority},
                                            {lit(u"MablaghGhaza"), sale},
                                            {lit(u"MablaghGhaza2"), special},
                                            {lit(u"txtGhazaMablagh3"), third}});
    }
    // Stores 3 x 100000 and 5 x 80000, 700000 in all, with both lines at kind 3 until the
    // calculation runs. Storing does not require the customer to be registered, which lets the
    // test for 702 get as far as the calculation.
    qint64 staffInvoice(qint64 customer)
    {
        OrderRecord r = order({line(1, 3, 100000), line(2, 5, 80000)});
        r.header.subscriptionCode = QString::number(customer);
        return OrderStore(session).insert(r, false).id;
    }
    QVector<Tier> storedTiers(qint64 id)
    {
        // Read in row-number order, so the comparisons also check the order in which the split
        // lines were stored.
        QVector<Tier> out;
        for (const QSqlRecord &r : mainDb().rows(lit(u"SELECT R_CodeGhaza, TedadSefaresh, MablaghVahesd, ValNoeCur FROM Res_tblSefareshSub "
                                                      u"WHERE R_Sefaresh = ? ORDER BY RadifSefaresh"),
                                                 {id}))
            out << Tier{r.value(0).toInt(), r.value(1).toDouble(), r.value(2).toDouble(), r.value(3).toInt()};
        return out;
    }
    // The count of the invoice's customer as the form read it to show it.
    db::Loaded takafolShown(qint64 id)
    {
        const qint64 code = qint64(value(lit(u"CodeMoshtari"), id));
        const auto customer = customers::customerByCode(mainDb(), double(code));
        // The version covers the customer's code together with his count. An unregistered customer
        // and an empty count both go in as nullopt; the calculation tells them apart and refuses
        // each with its own text.
        return StaffMeals::takafolVersion(code, customer ? customer->takafol : std::nullopt);
    }
    // Returns the refusal's text, or an empty string when the calculation went through. Invoice
    // and count are read at the moment of the call, so this helper cannot show stale data; the
    // tests for that call calculate themselves with earlier readings. The invoice must exist,
    // since the result of load is dereferenced.
    QString refusal(qint64 id, bool withoutCard = false)
    {
        try {
            StaffMeals(session).calculate(*OrderStore(session).load(id), withoutCard, takafolShown(id));
        } catch (const UserRefusal &r) {
            return r.text();
        }
        return QString();
    }
};

TEST_F(StaffMealsTest, TheInvoiceTakesTheSplitLinesAndTheirTotalsTogether)
{
    const qint64 id = staffInvoice(700);
    StaffMeals(session).calculate(*OrderStore(session).load(id), false, takafolShown(id));
    EXPECT_EQ(storedTiers(id), (QVector<Tier>{{1, 2, 100000, 1}, {1, 1, 150000, 2}, {2, 4, 120000, 2}, {2, 1, 200000, 3}}));
    // 2 x 100000, 1 x 150000, 4 x 120000 and 1 x 200000 make 1030000. With no charges, discount or
    // payment, the lines' total, the payable and the remainder are all this sum.
    const double lines = 200000 + 150000 + 480000 + 200000;
    EXPECT_EQ(value(lit(u"CurSefaresh"), id), lines);
    EXPECT_EQ(value(lit(u"CurTotal"), id), lines);
    EXPECT_EQ(value(lit(u"CurBaghi"), id), lines);
    EXPECT_EQ(value(lit(u"CalcKarmandi"), id), 1);
    EXPECT_EQ(count(mainDb(), lit(u"SELECT SUM(MablaghCol) FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id}), int(lines));
    // Two lines became four, and the highest row number is 4.
    EXPECT_EQ(count(mainDb(), lit(u"SELECT MAX(RadifSefaresh) FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id}), 4);
    // The workstation keeps the last calculation.
    EXPECT_EQ(count(database(db::Role::Scratch), lit(u"SELECT COUNT(*) FROM Res_tblGhazaKarmandiEnd")), 4);
    // A second run would split lines that are already split, so a calculated invoice is refused.
    EXPECT_EQ(refusal(id), texts::kStaffMealDone);
}

// The split lines' charges follow at the percents the invoice was stored at:
// a service of 10 % stays 10 % and no tax comes in though the user's
// settings say 20 % and tax since.
TEST_F(StaffMealsTest, TheSplitLinesAreChargedAtThePercentsTheInvoiceWasStoredAt)
{
    mainDb().exec(lit(u"UPDATE Res_tblSefareshSet SET SetServies = 10 WHERE R_Code = 7"));
    OrderRecord r = order({line(1, 3, 100000), line(2, 5, 80000)});
    r.header.subscriptionCode = lit(u"700");
    r.typed = TypedEntry{};
    const qint64 id = OrderStore(session, ScreenPolicy::mainForm()).insert(r, false).id;
    // The starting point: 10 % of 700000. Without a service stored here, the later checks would
    // say nothing about keeping its percent.
    ASSERT_EQ(value(lit(u"CurServies"), id), 70000);
    // Changed after the invoice is stored and before it is calculated. At these settings the
    // service would be 206000 instead of 103000, and the tax would not be 0.
    mainDb().exec(lit(u"UPDATE Res_tblSefareshSet SET SetServies = 20, chkMaliyat = 1, txtDarsadMaliyat = 9 WHERE R_Code = 7"));
    StaffMeals(session).calculate(*OrderStore(session).load(id), false, takafolShown(id));
    const double lines = 200000 + 150000 + 480000 + 200000;
    EXPECT_EQ(value(lit(u"CurSefaresh"), id), lines);
    EXPECT_EQ(value(lit(u"CurServies"), id), lines / 10);
    EXPECT_EQ(value(lit(u"3Maliyat"), id), 0);
    // 1030000 plus 103000 of service gives 1133000.
    EXPECT_EQ(value(lit(u"CurTotal"), id), lines + lines / 10);
    EXPECT_EQ(value(lit(u"DarsadServies"), id), 10);
}

TEST_F(StaffMealsTest, RefusalsLeaveTheInvoiceAsItWas)
{
    const qint64 paid = staffInvoice(700);
    // A received amount is enough for the refusal; for the next invoice it is an amount in
    // CurEtebari.
    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"CurDaryafti"), 10000}, {lit(u"CurBaghi"), 0}}, lit(u"IdSefaresh = ?"), {paid});
    const qint64 byCard = staffInvoice(700);
    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"CurEtebari"), 20000}}, lit(u"IdSefaresh = ?"), {byCard});
    const qint64 noTakafol = staffInvoice(701);
    const qint64 unknown = staffInvoice(702);
    const qint64 fresh = staffInvoice(700);
    struct Case {
        const char *name;
        qint64 id;
        int level;
        QString refused;
    } cases[] = {
        {"paid in part", paid, 5, texts::kStaffMealPaid},
        {"paid by card", byCard, 5, texts::kStaffMealPaid},
        {"empty count of accompanying persons", noTakafol, 5, texts::kStaffMealNoTakafol},
        {"customer not in the register", unknown, 5, texts::kUnknownSubscription},
        {"no right", fresh, 2, texts::kNoSettleRight},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case because they share one session; level 2 in the last case would
        // otherwise depend on the order of the table.
        session.access.setLevel(kSettlementFeature, c.level);
        const QVector<Tier> before = c.id ? storedTiers(c.id) : QVector<Tier>{};
        EXPECT_EQ(refusal(c.id), c.refused);
        if (c.id) {
            // Makes sure the lines were unsplit to begin with, so the comparison after it cannot
            // pass on an invoice that was already calculated.
            EXPECT_EQ(before, (QVector<Tier>{{1, 3, 100000, 3}, {2, 5, 80000, 3}}));
            EXPECT_EQ(storedTiers(c.id), before);
            EXPECT_EQ(value(lit(u"CalcKarmandi"), c.id), 0);
        }
    }
    // The view level, which settles, calculates too.
    session.access.setLevel(kSettlementFeature, 3);
    // Deleted since the screen loaded it: nothing to calculate.
    const qint64 gone = staffInvoice(700);
    // Invoice and count are both read before the rows are deleted, as takafolShown takes the
    // customer's code from the invoice itself.
    const StoredOrder shown = *OrderStore(session).load(gone);
    const db::Loaded countShown = takafolShown(gone);
    mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {gone});
    mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {gone});
    try {
        StaffMeals(session).calculate(shown, false, countShown);
        // Reached when calculate returns without throwing; without it, a missing refusal would
        // pass unnoticed.
        ADD_FAILURE() << "calculated a deleted invoice";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), texts::kStaffMealNoInvoice);
    }
    // The invoice refused at level 2 now goes through at level 3, which also shows that the
    // earlier refusal left it open to calculation.
    EXPECT_EQ(refusal(fresh), QString());

    // Staff prices under the invoice's discount: the discount it stores would
    // be taken in part, so nothing is calculated.
    menuItem(3, lit(u"ماهي"), 3, 100000, 50000, 20000);
    // Seven portions for two accompanying persons become 2 x 100000 and 5 x 50000, or 450000, less
    // than the discount of 500000. The payable stays at 700000 - 500000 = 200000.
    OrderRecord r = order({line(3, 7, 100000)});
    r.header.subscriptionCode = lit(u"700");
    r.amounts.discount = 500000;
    r.amounts.payable -= 500000;
    const qint64 discounted = OrderStore(session).insert(r, false).id;
    EXPECT_EQ(refusal(discounted), texts::kStaffMealBelowDiscount);
    EXPECT_EQ(value(lit(u"CalcKarmandi"), discounted), 0);
    EXPECT_EQ(value(lit(u"CurTotal"), discounted), 200000);
}

// Calculated from a screen that loaded the invoice before another
// workstation added a line: refused, the lines as the other desk left them.
TEST_F(StaffMealsTest, AnInvoiceChangedOnAnotherWorkstationSinceItWasShownIsNotCalculated)
{
    Session other;
    // Gives the second session connections of its own, so its writes reach this one through the
    // database and not through shared objects.
    otherWorkstation(session, other, [&](db::Role role) { return openAnother(role); });
    const qint64 id = staffInvoice(700);
    const StoredOrder shown = *OrderStore(session).load(id);
    OrderRecord more = shown.record;
    more.lines << line(2, 1, 80000);
    // The total has to follow the added line: 700000 + 80000 = 780000.
    more.amounts.linesTotal = more.amounts.payable = shown.record.amounts.payable + 80000;
    const db::Loaded countShown = takafolShown(id);
    // The other desk loads the invoice itself, so its own update is not a stale one. The customer
    // is untouched, which leaves the invoice as the one reading that is out of date.
    OrderStore(other).update(*OrderStore(other).load(id), more, false, false);
    try {
        StaffMeals(session).calculate(shown, false, countShown);
        ADD_FAILURE() << "calculated an invoice the screen no longer shows";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), texts::kChangedElsewhere);
    }
    EXPECT_EQ(value(lit(u"CalcKarmandi"), id), 0);
    // Three lines: the two first stored and the one the other desk added.
    EXPECT_EQ(storedTiers(id).size(), 3);
}

// The form shows customer 700's two accompanying persons; another
// workstation then gives him four. The calculation, which splits the lines
// by that count, is refused naming it and stores nothing; read again, it
// splits by four.
TEST_F(StaffMealsTest, ACountOfAccompanyingPersonsChangedElsewhereSinceItWasShownIsNotApplied)
{
    Session other;
    otherWorkstation(session, other, [&](db::Role role) { return openAnother(role); });
    const qint64 id = staffInvoice(700);
    const StoredOrder shown = *OrderStore(session).load(id);
    const db::Loaded countShown = takafolShown(id);
    // Changes the customer and not the invoice, so the invoice read earlier stays valid and can be
    // passed again after the refusal.
    db::inTransaction(other.main(), fixture::testGrant(),
                      [&] { other.main().exec(lit(u"UPDATE Res_tblMoshtari SET Takafol = 4 WHERE NumberEshterak = 700")); });
    try {
        StaffMeals(session).calculate(shown, false, countShown);
        ADD_FAILURE() << "split by a count the form did not show";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), texts::kStaffMealTakafolChanged);
    }
    EXPECT_EQ(value(lit(u"CalcKarmandi"), id), 0);
    EXPECT_EQ(storedTiers(id), (QVector<Tier>{{1, 3, 100000, 3}, {2, 5, 80000, 3}}));

    // Same invoice reading, fresh count. Four first-tier portions cover item 1's 3 and one of item
    // 2; the other 4 go at the special price, within the allowance of 5.
    StaffMeals(session).calculate(shown, false, takafolShown(id));
    EXPECT_EQ(storedTiers(id), (QVector<Tier>{{1, 3, 100000, 1}, {2, 1, 80000, 1}, {2, 4, 120000, 2}}));
}

} // namespace

namespace {

// The split's prices may come below what the lines were sold at: when the
// invoice's discount would then take more than the new lines, the
// calculation is refused and the invoice stays as it was, its payable the
// sum of its parts.
TEST_F(StaffMealsTest, ASplitThatBringsTheLinesUnderTheDiscountIsRefused)
{
    // 3 x 250000 less 600000 leaves 150000. The split would give 2 x 100000 and 1 x 150000, or
    // 350000, which is below the discount.
    OrderRecord r = order({line(1, 3, 250000)});
    r.header.subscriptionCode = lit(u"700");
    r.amounts.discount = 600000;
    r.amounts.payable = 150000;
    const qint64 id = OrderStore(session).insert(r, false).id;
    ASSERT_EQ(value(lit(u"CurTotal"), id), 150000);
    EXPECT_EQ(refusal(id), texts::kStaffMealBelowDiscount);
    EXPECT_EQ(storedTiers(id), (QVector<Tier>{{1, 3, 250000, 3}}));
    EXPECT_EQ(value(lit(u"CurTotal"), id), 150000);
    EXPECT_EQ(value(lit(u"CalcKarmandi"), id), 0);
}

} // namespace
