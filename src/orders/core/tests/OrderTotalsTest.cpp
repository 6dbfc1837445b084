/*
 * Feeds small hand-built orders to the totals calculation and compares the returned amounts with
 * figures worked out by hand. Each totals test fills a TotalsInput with lines, a menu pointer,
 * settings and typed amounts, passes it to computeTotals with a profile and a price mode, and
 * reads the amounts from the result. The menu is rebuilt in each test that needs it, and the input
 * holds just its address, so the snapshot has to outlive the calculation. The draft tests go one
 * level up: they add, change and remove lines on an OrderDraft and let it recalculate. The last
 * test checks which settings column turns on which switch.
 */
#include "common/session/SettingsCache.h"
#include "common/text/Literal.h"
#include "orders/core/OrderDraft.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/OrderTotals.h"

#include <gtest/gtest.h>

using tarvelo::lit;

using namespace tarvelo::orders;

namespace {

// A special or third price of 0 means the item has none: item 7 below has a third price but no
// special one, and that changes which price it gets. The kind is 1 for restaurant, 2 for banquet
// hall and 3 for items sold in both.
MenuItemRow item(qint32 code, double sale, double special = 0, double third = 0, int kind = 1)
{
    MenuItemRow m;
    m.code = code;
    m.name = QStringLiteral("item %1").arg(code);
    m.salePrice = sale;
    m.specialPrice = special;
    m.thirdPrice = third;
    m.saleKind = kind;
    return m;
}

// The unit price may stay 0 wherever the calculation rereads prices from the menu. It has to be
// given where the line's own price counts: with prices fixed at add, for a code the menu does not
// have, and for an item sold in both under the staff-guest switch.
OrderLine orderLine(qint32 code, double quantity, double unitPrice = 0)
{
    OrderLine l;
    l.code = code;
    l.quantity = quantity;
    l.unitPrice = unitPrice;
    return l;
}

// The menu of the worked cases.
MenuSnapshot menu()
{
    QVector<MenuItemRow> rows;
    // Both half quantities end in exactly .5: 0.5 x 25,001 = 12,500.5 goes to 12,500 and 1.5 x
    // 25,001 = 37,501.5 goes to 37,502. Rounding half up would give 12,501 for the first, so the
    // pair together pins half-to-even.
    rows << item(1, 25001);                 // odd price for the rounding cases
    rows << item(2, 100000, 90000);         // special price 90,000
    rows << item(3, 40000);                 // takes no discount
    // The flags are set on the row just appended, so this line has to stay directly below its own
    // item.
    rows.last().noDiscount = true;
    rows << item(4, 10000);                 // packaged, 2,000 a unit
    rows.last().packaging = true;
    rows.last().packagingCost = 2000;
    rows << item(5, 50000, 0, 45000, 2);    // banquet-hall item with a third price
    rows << item(6, 30000, 35000, 28000, 1); // restaurant item with special and third price
    rows << item(7, 30000, 0, 28000, 1);    // restaurant item without special price
    rows << item(8, 60000, 0, 0, 3);        // sold in both
    rows << item(9, 250000);
    rows << item(10, 110000);
    return MenuSnapshot(rows);
}

// One row of the worked table. The expected amounts are positional, in the order linesTotal,
// packaging, other, service, discount, tax, payable; swapping two fields here would silently
// change what the rows below mean.
struct Case {
    const char *name;
    QVector<OrderLine> lines;
    // Adjusts an input that already has its lines and menu, so a case names just the settings it
    // is about.
    std::function<void(TotalsInput &)> set;
    // Expected
    double linesTotal, packaging, other, service, discount, tax, payable;
    // Optional check on the whole result. It is empty by default and an empty std::function throws
    // when called, so the loop tests it first.
    std::function<void(const TotalsResult &)> extra = {};
};

} // namespace

TEST(OrderTotals, FullProfileWorkedCases)
{
    const MenuSnapshot m = menu();
    // Two contract states: one that prices item 9 at 45,000, and an empty map for a contract that
    // has ended. The lambdas capture both by reference and store their addresses in the input, so
    // the maps have to live as long as the loop.
    ContractPriceMap running{{9, 45000}};
    ContractPriceMap none;
    const Case cases[] = {
        {"fresh order: one empty row", {OrderLine{}}, [](TotalsInput &) {}, 0, 0, 0, 0, 0, 0, 0},
        {"0.5 x 25,001 rounds half to even", {orderLine(1, 0.5)}, [](TotalsInput &) {}, 12500, 0, 0, 0, 0, 0, 12500},
        {"1.5 x 25,001", {orderLine(1, 1.5)}, [](TotalsInput &) {}, 37502, 0, 0, 0, 0, 0, 37502},
        {"special price as the base", {orderLine(2, 1)}, [](TotalsInput &in) { in.pricing.specialPriceBase = true; }, 90000, 0,
         0, 0, 0, 0, 90000},
        {"packaging 2,000 x 3", {orderLine(4, 3)}, [](TotalsInput &) {}, 30000, 6000, 0, 0, 0, 0, 36000},
        {"no packaging for code 1 with the switch",
         {orderLine(4, 3)},
         [](TotalsInput &in) {
             // The switch and code 1 are both needed to drop the 3 x 2,000 of packaging. The next
             // case leaves the code unset with the same switch on and is charged the 6,000 again.
             in.pricing.subscriptionCode = lit(u"1");
             in.settings.noPackagingSubscriptionOne = true;
         },
         30000, 0, 0, 0, 0, 0, 30000},
        {"packaging for an empty code with the switch",
         {orderLine(4, 3)},
         [](TotalsInput &in) { in.settings.noPackagingSubscriptionOne = true; },
         30000, 6000, 0, 0, 0, 0, 36000},
        {"service 10 % of 250,000", {orderLine(9, 1)}, [](TotalsInput &in) { in.settings.servicePercent = 10; }, 250000, 0, 0,
         25000, 0, 0, 275000},
        {"service only for code 1: code 5 keeps the typed charge",
         {orderLine(9, 1)},
         [](TotalsInput &in) {
             // The percent is set but does not apply to code 5, so the typed 3,000 is neither
             // replaced by 25,000 nor cleared: 250,000 + 3,000 = 253,000.
             in.settings.servicePercent = 10;
             in.settings.serviceOnlySubscriptionOne = true;
             in.pricing.subscriptionCode = lit(u"5");
             in.typed.service = 3000;
         },
         250000, 0, 0, 3000, 0, 0, 253000},
        {"tax 9 % on a payable of 110,000 holding 10,000 of service outside VAT: 119,000",
         {orderLine(2, 1)},
         [](TotalsInput &in) {
             // The service is part of the payable but not of the taxed amount: 100,000 + 10,000 =
             // 110,000, tax is 9 % of 100,000 = 9,000, and the sum is 119,000. Taxing the service
             // as well would give 9,900.
             in.typed.service = 10000;
             in.settings.serviceOutsideVat = true;
             in.settings.applyTax = true;
             in.settings.taxPercent = 9;
         },
         100000, 0, 0, 10000, 0, 9000, 119000},
        {"round down to 1000: 119,450",
         {orderLine(9, 1)},
         [](TotalsInput &in) {
             // 250,000 - 130,550 = 119,450, which goes down to 119,000. The discount stays as
             // typed; the 450 is taken off the payable alone.
             in.typed.discount = 130550;
             in.settings.roundPayable = true;
         },
         250000, 0, 0, 0, 130550, 0, 119000},
        {"round: 119,000 stays",
         {orderLine(9, 1)},
         [](TotalsInput &in) {
             // 250,000 - 131,000 is already a multiple of 1,000, so rounding must not take off
             // another step.
             in.typed.discount = 131000;
             in.settings.roundPayable = true;
         },
         250000, 0, 0, 0, 131000, 0, 119000},
        {"round: 999 becomes 0",
         {orderLine(9, 1)},
         [](TotalsInput &in) {
             // 250,000 - 249,001 = 999. Rounding goes down even below the first full thousand, so
             // the order costs nothing.
             in.typed.discount = 249001;
             in.settings.roundPayable = true;
         },
         250000, 0, 0, 0, 249001, 0, 0},
        {"discount base leaves out no-discount items",
         {orderLine(10, 0), orderLine(2, 0.6), orderLine(3, 1)},
         [](TotalsInput &in) { in.typed.discountPercent = 10; },
         100000, 0, 0, 0, 6000, 0, 94000},
        {"discount percent with every item no-discount gives no discount",
         {orderLine(3, 1)},
         [](TotalsInput &in) {
             // A percent above 0 takes over from the typed discount even when its base is 0. Item
             // 3 takes no discount, so 10 % of nothing replaces the typed 5,000. In the case
             // before this one the base is 0.6 x 100,000 = 60,000 out of a total of 100,000, which
             // gives 6,000.
             in.typed.discountPercent = 10;
             in.typed.discount = 5000;
         },
         40000, 0, 0, 0, 0, 0, 40000},
        {"typed discount stands while the percent is 0", {orderLine(9, 1)}, [](TotalsInput &in) { in.typed.discount = 5000; },
         250000, 0, 0, 0, 5000, 0, 245000},
        {"typed 12,500 reads whole",
         {orderLine(9, 1)},
         [](TotalsInput &in) { in.typed.discount = typedAmount(lit(u"12,500"), texts::kCapDiscount).value; },
         250000, 0, 0, 0, 12500, 0, 237500},
        {"other amounts 5 % of 200,000",
         {orderLine(2, 2)},
         [](TotalsInput &in) { in.typed.otherPercent = 5; },
         200000, 0, 10000, 0, 0, 0, 210000},
        {"service and other amounts from a percent drop to 0 with the total",
         {OrderLine{}},
         [](TotalsInput &in) {
             // The typed 25,000 and 10,000 stand for amounts left from an earlier, larger total.
             // Because both percents are set, they are worked out again from a total of 0; keeping
             // the old values would charge 35,000 for an empty order.
             in.settings.servicePercent = 10;
             in.typed.service = 25000;
             in.typed.otherPercent = 5;
             in.typed.other = 10000;
         },
         0, 0, 0, 0, 0, 0, 0},
        {"running contract prices the item",
         {orderLine(9, 1)},
         [&running](TotalsInput &in) {
             // The contract price of 45,000 replaces the menu's 250,000 because the map has an
             // entry for code 9.
             in.pricing.subscriptionCode = lit(u"17");
             in.pricing.contract = &running;
         },
         45000, 0, 0, 0, 0, 0, 45000},
        {"ended contract: back to the menu price",
         {orderLine(9, 1)},
         [&none](TotalsInput &in) {
             // The pointer is set but the map has no entry for code 9, so the lookup falls back to
             // the menu instead of pricing the item at 0.
             in.pricing.subscriptionCode = lit(u"17");
             in.pricing.contract = &none;
         },
         250000, 0, 0, 0, 0, 0, 250000},
        {"staff-guest: hall item to code 1 takes its third price",
         {orderLine(5, 1)},
         [](TotalsInput &in) {
             // Item 5 is of kind 2 and has 50,000 as sale price and 45,000 as third price; code 1
             // gets the third.
             in.settings.staffGuestPrices = true;
             in.pricing.subscriptionCode = lit(u"1");
         },
         45000, 0, 0, 0, 0, 0, 45000},
        {"staff-guest: hall item to code 5 takes its sale price even with special as base",
         {orderLine(5, 1)},
         [](TotalsInput &in) {
             // Item 5 has no special price. If the special base were applied to it here, the line
             // could end up at 0 instead of 50,000.
             in.settings.staffGuestPrices = true;
             in.pricing.subscriptionCode = lit(u"5");
             in.pricing.specialPriceBase = true;
         },
         50000, 0, 0, 0, 0, 0, 50000},
        {"staff-guest: restaurant item with a special price to code 1 takes the third",
         {orderLine(6, 1)},
         [](TotalsInput &in) {
             // Item 6 has all three prices: sale 30,000, special 35,000, third 28,000. For a
             // restaurant item the special price opens the way to the third one, but is not itself
             // charged here.
             in.settings.staffGuestPrices = true;
             in.pricing.subscriptionCode = lit(u"1");
         },
         28000, 0, 0, 0, 0, 0, 28000},
        {"staff-guest: restaurant item without a special price to code 1 takes the sale price",
         {orderLine(7, 1)},
         [](TotalsInput &in) {
             // Item 7 differs from item 6 just in having no special price. Its third price of
             // 28,000 is therefore passed over and the sale price of 30,000 holds.
             in.settings.staffGuestPrices = true;
             in.pricing.subscriptionCode = lit(u"1");
         },
         30000, 0, 0, 0, 0, 0, 30000},
        {"staff-guest: an item sold in both keeps the price it was added at",
         {orderLine(8, 1, 55000)},
         [](TotalsInput &in) {
             // The menu says 60,000 for item 8, yet the line's own 55,000 stands although prices
             // are otherwise reread in this mode.
             in.settings.staffGuestPrices = true;
             in.pricing.subscriptionCode = lit(u"1");
         },
         55000, 0, 0, 0, 0, 0, 55000},
        {"unknown code: the run goes on over the other lines",
         {orderLine(777, 2, 1000), orderLine(9, 1)},
         [](TotalsInput &in) { in.settings.servicePercent = 10; },
         252000, 0, 0, 25200, 0, 0, 277200,
         [](const TotalsResult &r) { EXPECT_EQ(r.unknownCodes, QVector<qint32>{777}); }},
    };
    // A fresh input per case keeps settings from leaking into the next one. All cases here use the
    // full profile with prices reread from the menu.
    for (const Case &c : cases) {
        TotalsInput in;
        in.lines = c.lines;
        in.menu = &m;
        c.set(in);
        const TotalsResult r = computeTotals(TotalsProfile::Full, PriceMode::RereadAtRecalc, in);
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(r.amounts.linesTotal, c.linesTotal);
        EXPECT_DOUBLE_EQ(r.amounts.packaging, c.packaging);
        EXPECT_DOUBLE_EQ(r.amounts.other, c.other);
        EXPECT_DOUBLE_EQ(r.amounts.service, c.service);
        EXPECT_DOUBLE_EQ(r.amounts.discount, c.discount);
        EXPECT_DOUBLE_EQ(r.amounts.tax, c.tax);
        EXPECT_DOUBLE_EQ(r.amounts.payable, c.payable);
        // Filled by the unknown-code case alone. Code 777 is not on the menu, so its line counts
        // at its own price, 2 x 1,000, and its code is reported; 252,000 with 10 % service then
        // makes 277,200.
        if (c.extra)
            c.extra(r);
    }
}

// Checks the identity rather than fixed figures. The total is 37,502 + 30,000 + 40,000 = 107,502
// and the discount base without item 3 is 67,502, whose 10 % is not a whole number. The sum
// therefore holds only if the payable is built from the same part values that are returned.
TEST(OrderTotals, StoredPartsAddUpToThePayable)
{
    const MenuSnapshot m = menu();
    TotalsInput in;
    in.menu = &m;
    in.lines = {orderLine(1, 1.5), orderLine(4, 3), orderLine(3, 1)};
    in.settings.servicePercent = 10;
    in.typed.discountPercent = 10;
    in.typed.otherPercent = 5;
    in.typed.delivery = 7000;
    const TotalsResult r = computeTotals(TotalsProfile::Full, PriceMode::RereadAtRecalc, in);
    const OrderAmounts &a = r.amounts;
    EXPECT_DOUBLE_EQ(a.linesTotal - a.discount + a.other + a.delivery + a.service + a.packaging + a.tax, a.payable);
}

// The result has one entry per input line, in input order, each with the kind of its own menu
// item: 2, 1 and 3. The size is asserted first because the indexing below relies on it.
TEST(OrderTotals, EachLineKeepsItsOwnSaleKind)
{
    const MenuSnapshot m = menu();
    TotalsInput in;
    in.menu = &m;
    in.lines = {orderLine(5, 1), orderLine(6, 1), orderLine(8, 1)};
    const TotalsResult r = computeTotals(TotalsProfile::Full, PriceMode::RereadAtRecalc, in);
    ASSERT_EQ(r.lines.size(), 3);
    EXPECT_EQ(r.lines[0].saleKind, 2);
    EXPECT_EQ(r.lines[1].saleKind, 1);
    EXPECT_EQ(r.lines[2].saleKind, 3);
}

// A tax percent alone does nothing; applyTax has to be on as well. 110,000 then becomes 119,900.
// dropTaxOnce wins over applyTax and brings both the payable and the tax amount back.
TEST(OrderTotals, TaxOnlyForAUserWhoseSettingsSayTax)
{
    const MenuSnapshot m = menu();
    TotalsInput in;
    in.menu = &m;
    in.lines = {orderLine(10, 1)};
    in.settings.taxPercent = 9;
    in.settings.applyTax = false;
    EXPECT_EQ(computeTotals(TotalsProfile::Full, PriceMode::RereadAtRecalc, in).amounts.payable, 110000);
    in.settings.applyTax = true;
    EXPECT_EQ(computeTotals(TotalsProfile::Full, PriceMode::RereadAtRecalc, in).amounts.payable, 119900);
    in.dropTaxOnce = true;
    const TotalsResult dropped = computeTotals(TotalsProfile::Full, PriceMode::RereadAtRecalc, in);
    EXPECT_EQ(dropped.amounts.payable, 110000);
    EXPECT_EQ(dropped.amounts.tax, 0);
}

TEST(OrderTotals, OtherProfiles)
{
    const MenuSnapshot m = menu();
    // Simple: discount on the whole total, no staff-guest tiers, tax on everything.
    {
        TotalsInput in;
        in.menu = &m;
        in.lines = {orderLine(3, 3)}; // 120,000 of a no-discount item
        // The full profile would give no discount on item 3. Here 10 % of 120,000 is taken, tax is
        // 9 % of the remaining 108,000 = 9,720, and the payable is 117,720.
        in.typed.discountPercent = 10;
        in.settings.applyTax = true;
        in.settings.taxPercent = 9;
        in.settings.staffGuestPrices = true;
        in.settings.serviceOutsideVat = true;
        const TotalsResult r = computeTotals(TotalsProfile::Simple, PriceMode::RereadAtRecalc, in);
        EXPECT_EQ(r.amounts.discount, 12000);
        EXPECT_EQ(r.amounts.tax, 9720);
        EXPECT_EQ(r.amounts.payable, 117720);
        // Same input, now rounded: 117,720 goes down to 117,000.
        in.settings.roundPayable = true;
        EXPECT_EQ(computeTotals(TotalsProfile::Simple, PriceMode::RereadAtRecalc, in).amounts.payable, 117000);
    }
    // Classic: the worked example; prices stay as added.
    {
        TotalsInput in;
        in.menu = &m;
        // The line prices of 50,000 and 30,000 differ from the menu's 250,000 and 110,000 on
        // purpose: a total of 80,000 shows that the menu was not reread. The empty row at the end
        // adds nothing.
        in.lines = {orderLine(9, 1, 50000), orderLine(10, 1, 30000), OrderLine{}};
        in.settings.servicePercent = 10;
        in.settings.applyTax = true;
        in.settings.taxPercent = 9;
        in.typed.delivery = 5000;
        in.typed.packaging = 2000;
        in.typed.other = 1000;
        // This discount comes off after tax. 80,000 + 8,000 service + 5,000 + 2,000 + 1,000 =
        // 96,000, tax on that is 8,640, so the grand total is 104,640 and the payable 100,000. The
        // 20,000 credit and 50,000 cash then leave 30,000.
        in.typed.discount = 4640;
        in.typed.creditReceived = 20000;
        in.typed.cashReceived = 50000;
        const TotalsResult r = computeTotals(TotalsProfile::Classic, PriceMode::FixedAtAdd, in);
        EXPECT_EQ(r.amounts.linesTotal, 80000);
        EXPECT_EQ(r.amounts.service, 8000);
        EXPECT_EQ(r.amounts.tax, 8640);
        EXPECT_EQ(r.grandTotal, 104640);
        EXPECT_EQ(r.amounts.payable, 100000);
        EXPECT_EQ(r.amounts.remaining, 30000);
    }
    // Line sum: prices fixed at add unless a running contract has the item.
    {
        ContractPriceMap running{{9, 45000}};
        TotalsInput in;
        in.menu = &m;
        // 2.5 x 3 = 7.5 rounds to 8, hence 240,008. With the contract, item 9 changes to 45,000
        // while item 10, which the contract does not list, keeps its price: 45,008.
        in.lines = {orderLine(9, 1, 240000), orderLine(10, 2.5, 3)};
        EXPECT_EQ(computeTotals(TotalsProfile::LineSum, PriceMode::FixedAtAdd, in).amounts.payable, 240008);
        in.pricing.subscriptionCode = lit(u"17");
        in.pricing.contract = &running;
        EXPECT_EQ(computeTotals(TotalsProfile::LineSum, PriceMode::FixedAtAdd, in).amounts.payable, 45008);
    }
}

// An empty result means nothing was refused, and amounts of 0 pass. The discount is put back to 0
// before the delivery is tried, so the second refusal can come from the delivery alone.
TEST(OrderTotals, NegativeTypedAmountsAreRefused)
{
    TypedAmounts t;
    EXPECT_FALSE(refuseNegativeAmounts(t));
    t.discount = -1000;
    EXPECT_EQ(refuseNegativeAmounts(t), texts::kNegativeAmount);
    t.discount = 0;
    t.delivery = -500;
    EXPECT_TRUE(refuseNegativeAmounts(t));
}

// A discount above what it applies to is cut to that, on every profile
// that takes one: the payable never goes below 0 and the parts add up.
TEST(OrderTotals, ADiscountTakesAtMostWhatItAppliesTo)
{
    const MenuSnapshot m = menu();
    // The fields up to delivery are inputs, the next two are expected amounts, and capped tells
    // whether the typed discount had to be cut.
    struct DiscountCase {
        const char *name;
        TotalsProfile profile;
        QVector<OrderLine> lines;
        double typedDiscount, service, delivery;
        double discount, payable;
        bool capped;
    };
    // The base depends on the profile. With items 7 and 3, full discounts just the 30,000 of item
    // 7 and leaves 40,000 to pay, while simple discounts all 70,000. Classic goes up to the grand
    // total, 30,000 + 2,000 + 3,000 = 35,000, so 32,000 fits and leaves 3,000.
    const DiscountCase cases[] = {
        {"main form: 100,000 off 30,000", TotalsProfile::Full, {orderLine(7, 1)}, 100000, 0, 0, 30000, 0, true},
        {"delivery is not discounted", TotalsProfile::Full, {orderLine(7, 1)}, 100000, 0, 5000, 30000, 5000, true},
        {"only the items that take a discount", TotalsProfile::Full, {orderLine(7, 1), orderLine(3, 1)}, 50000, 0, 0, 30000, 40000, true},
        {"exactly the base stands", TotalsProfile::Full, {orderLine(7, 1)}, 30000, 0, 0, 30000, 0, false},
        {"simple form: the whole total", TotalsProfile::Simple, {orderLine(7, 1), orderLine(3, 1)}, 100000, 0, 0, 70000, 0, true},
        {"classic: the grand total", TotalsProfile::Classic, {orderLine(7, 1, 30000)}, 100000, 2000, 3000, 35000, 0, true},
        {"classic: below the grand total stands", TotalsProfile::Classic, {orderLine(7, 1, 30000)}, 32000, 2000, 3000, 32000, 3000, false},
    };
    for (const DiscountCase &c : cases) {
        SCOPED_TRACE(c.name);
        TotalsInput in;
        in.menu = &m;
        in.lines = c.lines;
        in.typed.discount = c.typedDiscount;
        in.typed.service = c.service;
        in.typed.delivery = c.delivery;
        // Classic takes the price from the line, which is why its cases give 30,000 explicitly;
        // the others leave it at 0 and read the menu.
        const TotalsResult r = computeTotals(c.profile, c.profile == TotalsProfile::Classic ? PriceMode::FixedAtAdd
                                                                                              : PriceMode::RereadAtRecalc, in);
        const OrderAmounts &a = r.amounts;
        EXPECT_DOUBLE_EQ(a.discount, c.discount);
        EXPECT_DOUBLE_EQ(a.payable, c.payable);
        EXPECT_GE(a.payable, 0);
        EXPECT_DOUBLE_EQ(a.linesTotal - a.discount + a.other + a.delivery + a.service + a.packaging + a.tax, a.payable);
        // A discount equal to its base is not a cut, so the flag stays off there. The notice has
        // to appear exactly when the flag is set.
        EXPECT_EQ(r.discountCapped, c.capped);
        EXPECT_EQ(discountNotice(r).has_value(), c.capped);
    }
}

TEST(OrderDraft, AddingItemsAndQuantities)
{
    const MenuSnapshot m = menu();
    // A new draft already holds one empty row. addItem returns the index of the row it used, so 0
    // twice means the second press found the existing line instead of adding one.
    OrderDraft d;
    // The empty row takes the first item; a second press raises it.
    EXPECT_EQ(d.addItem(*m.find(9)), 0);
    EXPECT_EQ(d.addItem(*m.find(9)), 0);
    EXPECT_EQ(d.addItem(*m.find(1)), 1);
    EXPECT_EQ(d.lines().size(), 2);
    EXPECT_EQ(d.lines()[0].quantity, 2);
    d.setQuantity(1, 2);
    EXPECT_EQ(d.lines()[1].quantity, 2);
    // totals() is read after recalculate, which takes the menu to price the lines: 500,000 +
    // 50,002 = 550,002.
    d.recalculate(m);
    EXPECT_EQ(d.totals().amounts.payable, 2 * 250000 + 2 * 25001);
    // Removing lines: the only line is emptied, never removed.
    d.removeLine(0);
    // The first removal moves the line of item 1 up to index 0, so the same index now reaches the
    // last remaining line.
    d.removeLine(0);
    ASSERT_EQ(d.lines().size(), 1);
    EXPECT_TRUE(d.lines()[0].isEmpty());
    EXPECT_FALSE(d.hasItems());
}

// Item 2 is first added at its sale price of 100,000. After the special base is switched on, the
// second press reprices the whole line, so both units stand at 90,000 rather than one at each
// price.
TEST(OrderDraft, AnItemAddedAgainTakesItsCurrentTier)
{
    const MenuSnapshot m = menu();
    OrderDraft d;
    d.addItem(*m.find(2));
    d.pricing.specialPriceBase = true;
    d.addItem(*m.find(2));
    EXPECT_EQ(d.lines()[0].unitPrice, 90000);
    EXPECT_EQ(d.lines()[0].quantity, 2);
}

// A subscription code and a filled price map are not enough: until customerOwnPrice is set, the
// draft charges the menu's 250,000.
TEST(OrderDraft, ContractPricesOnlyWhileTheCustomerHasThem)
{
    const MenuSnapshot m = menu();
    OrderDraft d;
    d.addItem(*m.find(9));
    d.pricing.subscriptionCode = lit(u"17");
    d.contractPrices = {{9, 45000}};
    EXPECT_EQ(d.recalculate(m).amounts.payable, 250000);
    d.customerOwnPrice = true;
    EXPECT_EQ(d.recalculate(m).amounts.payable, 45000);
}

TEST(OrderTotals, SwitchesComeFromTheSettingsColumns)
{
    tarvelo::SettingsCache cache;
    // Pairs a column name with a pointer to the member it should set, so one loop can cover the
    // whole list.
    const struct {
        const char *column;
        bool TotalsSettings::*flag;
    } switches[] = {
        {"chk05", &TotalsSettings::roundPayable},         {"chk09", &TotalsSettings::serviceOnlySubscriptionOne},
        {"chk18", &TotalsSettings::noPackagingSubscriptionOne}, {"chk21", &TotalsSettings::staffGuestPrices},
        {"chk23", &TotalsSettings::serviceOutsideVat},    {"chk24", &TotalsSettings::otherOutsideVat},
    };
    for (const auto &sw : switches) {
        // Clearing first leaves a single column set, with -1 counting as on.
        cache.clear();
        cache.set(QString::fromLatin1(sw.column), -1);
        const TotalsSettings s = TotalsSettings::fromCache(cache);
        EXPECT_TRUE(s.*sw.flag) << sw.column;
        // Counting the listed switches that came on catches a column wired to a second flag as
        // well, which the check above would let through.
        int on = 0;
        for (const auto &other : switches)
            on += (s.*other.flag) ? 1 : 0;
        EXPECT_EQ(on, 1) << sw.column;
    }
}
