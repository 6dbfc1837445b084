/*
 * Checks the money arithmetic of a hall contract with plain numbers, without a database or a
 * screen. Most cases sit in tables, so a new rule usually needs only a new row. Amounts are whole
 * rials held as doubles, and exact comparison works because results are rounded, with halves going
 * to the even number.
 */
#include "hall/core/ContractAmounts.h"

#include <gtest/gtest.h>

using namespace tarvelo::hall;

namespace {

TEST(HallRounding, HalvesGoToTheEvenRial)
{
    // Halves are exact in binary, so these inputs are true ties. Rounding halves up would give 3
    // for 2.5 and 22501 for 22500.5.
    const std::pair<double, double> cases[] = {{2.5, 2}, {3.5, 4}, {22500.5, 22500}, {-2.5, -2}, {0.4, 0}, {1.6, 2}};
    for (const auto &[value, rounded] : cases)
        EXPECT_EQ(roundRials(value), rounded) << value;
}

TEST(ContractAmounts, TableOfCases)
{
    struct Case {
        const char *name;
        ContractAmountInputs in;
        // The expected values are listed by position: services total, service charge, forecast,
        // total, tax, payable, remaining.
        ContractAmountResult out;
    };
    // Starts from default inputs and changes only what a case names, so fields left out keep their
    // defaults.
    auto with = [](auto change) {
        ContractAmountInputs in;
        change(in);
        return in;
    };
    const Case cases[] = {
        {"no services: everything from menu and entrance, no tax",
         with([](ContractAmountInputs &i) {
             i.menu = 1000000;
             i.entrance = 200000;
         }),
         {0, 0, 0, 1200000, 0, 1200000, 1200000}},
        {"service charge on base and the services that join it",
         with([](ContractAmountInputs &i) {
             i.menu = 1000000;
             i.entrance = 200000;
             i.servicePercent = 10;
             // The first flag puts a service in the base of the service charge, the second in the
             // tax base. Here the charge is 10% of 1200000 + 300000, which is 150000; the 100000
             // stays out.
             i.services = {{300000, true, true}, {100000, false, true}};
         }),
         {400000, 150000, 0, 1750000, 0, 1750000, 1750000}},
        {"typed service charge stands when the percent is 0",
         with([](ContractAmountInputs &i) {
             i.menu = 100000;
             i.serviceCharge = 12345;
         }),
         {0, 12345, 0, 112345, 0, 112345, 112345}},
        {"chk23 on with a typed charge: the charge stays in the tax base",
         with([](ContractAmountInputs &i) {
             i.menu = 100000;
             i.serviceCharge = 10000;
             i.serviceOutsideVat = true;
             i.chargeVat = true;
             i.vatPercent = 10;
         }),
         {0, 10000, 0, 110000, 11000, 121000, 121000}},
        {"chk23 on with a computed charge: the charge leaves the tax base",
         with([](ContractAmountInputs &i) {
             i.menu = 100000;
             i.servicePercent = 10;
             // Tax is 10% of 100000 here. In the case above, the same flag with a typed charge
             // gives 10% of 110000.
             i.serviceOutsideVat = true;
             i.chargeVat = true;
             i.vatPercent = 10;
         }),
         {0, 10000, 0, 110000, 10000, 120000, 120000}},
        {"forecast on services too; exempt service out of the tax base",
         with([](ContractAmountInputs &i) {
             i.menu = 100000;
             i.forecastPercent = 10;
             // The forecast is 10% of 150000. The service then leaves the tax base: 165000 - 50000
             // = 115000, so the tax is 11500.
             i.services = {{50000, false, false}};
             i.chargeVat = true;
             i.vatPercent = 10;
         }),
         {50000, 0, 15000, 165000, 11500, 176500, 176500}},
        {"discounts before tax, refund once, deposit and receipts off the remaining",
         with([](ContractAmountInputs &i) {
             i.menu = 1000000;
             i.customerDiscount = 100000;
             i.staffDiscount = 25000;
             i.organisationDiscount = 40000;
             // The refund is not in the total, 835000, but lowers the tax base to 800000. Payable
             // is 835000 + 80000 - 35000 = 880000.
             i.refund = 35000;
             i.chargeVat = true;
             i.vatPercent = 10;
             i.deposit = 300000;
             i.received = 200000;
         }),
         {0, 0, 0, 835000, 80000, 880000, 380000}},
        {"customer discount after tax: total and tax base keep it",
         with([](ContractAmountInputs &i) {
             i.menu = 1000000;
             i.customerDiscount = 100000;
             // Tax is taken on the full 1000000, and only then does the discount come off: 1000000
             // + 100000 - 100000.
             i.discountAfterVat = true;
             i.chargeVat = true;
             i.vatPercent = 10;
         }),
         {0, 0, 0, 1000000, 100000, 1000000, 1000000}},
        {"a typed tax is replaced by 0 when the tax is not charged",
         with([](ContractAmountInputs &i) {
             i.menu = 500;
             i.vatPercent = 9;
         }),
         {0, 0, 0, 500, 0, 500, 500}},
        {"a percentage half goes to the even rial",
         with([](ContractAmountInputs &i) {
             i.menu = 25;
             i.servicePercent = 10; // 2.5 -> 2
         }),
         {0, 2, 0, 27, 0, 27, 27}},
        {"paid over: the remaining is negative",
         with([](ContractAmountInputs &i) {
             i.menu = 1000;
             i.received = 1500;
         }),
         {0, 0, 0, 1000, 0, 1000, -500}},
    };
    for (const Case &c : cases) {
        const ContractAmountResult r = computeContractAmounts(c.in);
        EXPECT_EQ(r.servicesTotal, c.out.servicesTotal) << c.name;
        EXPECT_EQ(r.serviceCharge, c.out.serviceCharge) << c.name;
        EXPECT_EQ(r.forecast, c.out.forecast) << c.name;
        EXPECT_EQ(r.total, c.out.total) << c.name;
        EXPECT_EQ(r.vat, c.out.vat) << c.name;
        EXPECT_EQ(r.payable, c.out.payable) << c.name;
        EXPECT_EQ(r.remaining, c.out.remaining) << c.name;
    }
}

TEST(ContractAmounts, GuestCountPricesTheMenu)
{
    struct Case {
        PackagePrices p;
        // The current amount is 7 throughout, a value no price here produces, so a result of 7
        // means the amount was left alone.
        double guests, current, expected;
    } cases[] = {
        {{50000, 0, 0, 0}, 120, 7, 6000000},       // per person only
        {{0, 1000000, 0, 0}, 120, 7, 1000000},     // package price, no group size
        {{0, 1000000, 300, 0}, 100, 7, 333333},    // share of the group price, whole rials
        {{0, 1000, 3, 0}, 5, 7, 1667},             // 1666.67
        {{40000, 1000000, 100, 0}, 80, 7, 1000000}, // within the group
        {{40000, 1000000, 100, 0}, 120, 7, 1800000}, // 20 beyond the group
        {{0, 0, 0, 5000}, 120, 7, 7},              // no price: as it was
    };
    for (const Case &c : cases)
        EXPECT_EQ(menuAmountForGuests(c.p, c.guests, c.current), c.expected) << c.guests;
}

TEST(ContractAmounts, PortionsOfTheGuests)
{
    // Seven guests make 50% a tie: 3.5 goes up to the even 4, while 2.5 for five guests goes down
    // to 2.
    const double guests = 7;
    EXPECT_EQ(portionsFor(100, guests), 7);
    EXPECT_EQ(portionsFor(50, guests), 4);  // 3.5
    EXPECT_EQ(portionsFor(25, guests), 2);  // 1.75
    EXPECT_EQ(portionsFor(50, 5), 2);       // 2.5 to the even 2
    EXPECT_EQ(portionsFor(100, 0), 0);
}

} // namespace
