#include "orders/core/OrderTotals.h"

#include "common/session/SettingsCache.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"

#include <cmath>

namespace tarvelo::orders {

TotalsSettings TotalsSettings::fromCache(const SettingsCache &cache)
{
    // Column names of Res_tblSetSoft as the settings area caches them.
    TotalsSettings s;
    s.roundPayable = cache.flag(QStringLiteral("chk05"));
    s.serviceOnlySubscriptionOne = cache.flag(QStringLiteral("chk09"));
    s.noPackagingSubscriptionOne = cache.flag(QStringLiteral("chk18"));
    s.staffGuestPrices = cache.flag(QStringLiteral("chk21"));
    s.serviceOutsideVat = cache.flag(QStringLiteral("chk23"));
    s.otherOutsideVat = cache.flag(QStringLiteral("chk24"));
    return s;
}

bool PricingContext::isDefaultCustomer() const
{
    return typedCode(subscriptionCode).value_or(0) == 1;
}

namespace {

double menuPrice(const MenuItemRow &item, const PricingContext &pricing)
{
    return pricing.specialPriceBase ? item.specialPrice : item.salePrice;
}

// The staff-guest tiers; nothing when the line keeps its price.
std::optional<double> staffGuestPrice(const MenuItemRow &item, bool defaultCustomer)
{
    if (defaultCustomer && item.saleKind == 1)
        return item.specialPriceSet && item.specialPrice == 0 ? item.salePrice : item.thirdPrice;
    if (defaultCustomer && item.saleKind == 2)
        return item.thirdPrice;
    if (!defaultCustomer && item.saleKind == 2)
        return item.salePrice;
    return std::nullopt;
}

std::optional<double> contractPrice(const OrderLine &line, const PricingContext &pricing)
{
    if (!pricing.contract)
        return std::nullopt;
    const auto it = pricing.contract->constFind(line.code);
    if (it == pricing.contract->constEnd())
        return std::nullopt;
    return *it;
}

// The unit price a recalculation gives the line, or nothing when it keeps its own.
std::optional<double> repriced(TotalsProfile profile, PriceMode mode, const OrderLine &line, const MenuItemRow &item,
                               const TotalsInput &in)
{
    if (const auto contract = contractPrice(line, in.pricing))
        return contract;
    if (in.pricing.groupPrice)
        return in.pricing.groupPrice;
    if (mode == PriceMode::FixedAtAdd)
        return std::nullopt;
    if (profile == TotalsProfile::Full && in.settings.staffGuestPrices && !in.pricing.contract)
        return staffGuestPrice(item, in.pricing.isDefaultCustomer());
    return menuPrice(item, in.pricing);
}

// A percent of a base, or 0 when there is no base: a percent that applies
// never leaves an amount from an earlier, larger order behind.
double percentOf(double base, double percent)
{
    return base > 0 ? base * percent / 100 : 0;
}

void cutToThousand(double &payable)
{
    if (payable > 0)
        payable -= std::fmod(payable, 1000.0);
}

void priceLines(TotalsProfile profile, PriceMode mode, const TotalsInput &in, TotalsResult &r, double &packaging)
{
    const bool packagingForCustomer = profile == TotalsProfile::Simple || !in.settings.noPackagingSubscriptionOne
        || !in.pricing.isDefaultCustomer();
    for (OrderLine &line : r.lines) {
        bool takesDiscount = true;
        if (!line.isEmpty()) {
            const MenuItemRow *item = in.menu ? in.menu->find(line.code) : nullptr;
            if (!item) {
                r.unknownCodes << line.code;
            } else {
                line.saleKind = item->saleKind;
                if (const auto price = repriced(profile, mode, line, *item, in))
                    line.unitPrice = *price;
                if ((profile == TotalsProfile::Full || profile == TotalsProfile::Simple) && item->packaging
                    && packagingForCustomer)
                    packaging += roundHalfEven(item->packagingCost * line.quantity);
                takesDiscount = profile != TotalsProfile::Full || !item->noDiscount;
            }
        }
        line.amount = roundHalfEven(line.quantity * line.unitPrice);
        if (takesDiscount)
            r.discountBase += line.amount;
        r.amounts.linesTotal += line.amount;
    }
}

void fullOrSimple(TotalsProfile profile, const TotalsInput &in, TotalsResult &r, double packaging)
{
    const TotalsSettings &s = in.settings;
    OrderAmounts &a = r.amounts;
    // Each part is rounded to whole rials once and the payable is the sum of
    // the rounded parts: the boxes, the stored header and the printed
    // invoice show the same figures, and they add up.
    const double total = a.linesTotal;
    a.packaging = packaging;
    a.delivery = roundHalfEven(in.typed.delivery);
    a.other = roundHalfEven(in.typed.otherPercent > 0 ? percentOf(total, in.typed.otherPercent) : in.typed.other);
    const bool serviceApplies = s.servicePercent > 0 && (!s.serviceOnlySubscriptionOne || in.pricing.isDefaultCustomer());
    // The service box shows, and the payable adds, the charge as a whole number.
    a.service = roundHalfAway(serviceApplies ? percentOf(total, s.servicePercent) : in.typed.service);
    const double discountBase = profile == TotalsProfile::Full ? r.discountBase : total;
    r.discountBase = discountBase;
    a.discount =
        roundHalfEven(in.typed.discountPercent > 0 ? percentOf(discountBase, in.typed.discountPercent) : in.typed.discount);
    // A discount takes at most what it applies to.
    if (a.discount > discountBase) {
        a.discount = std::max(0.0, discountBase);
        r.discountCapped = true;
    }

    double payable = total - a.discount + a.other + a.delivery + a.service + a.packaging;
    double taxBase = payable;
    if (profile == TotalsProfile::Full) {
        if (s.serviceOutsideVat)
            taxBase -= a.service;
        if (s.otherOutsideVat)
            taxBase -= a.other;
    }
    a.tax = 0;
    if (s.applyTax && !in.dropTaxOnce) {
        a.tax = roundHalfEven(taxBase * s.taxPercent / 100);
        payable += a.tax;
    }
    if (s.roundPayable) {
        // Whole thousands toward zero, a negative payable as well.
        if (profile == TotalsProfile::Simple)
            payable -= std::fmod(payable, 1000.0);
        else
            cutToThousand(payable);
    }
    a.payable = payable;
    r.grandTotal = payable;
}

void classic(const TotalsInput &in, TotalsResult &r)
{
    const TotalsSettings &s = in.settings;
    OrderAmounts &a = r.amounts;
    // The running amount is taken whole before each line is added.
    double order = 0;
    for (const OrderLine &line : r.lines)
        order = roundHalfAway(order) + line.amount;
    a.linesTotal = order;
    const bool serviceApplies = s.servicePercent > 0 && (!s.serviceOnlySubscriptionOne || in.pricing.isDefaultCustomer());
    // Each part is taken whole once, and that whole figure is what is
    // added, stored and printed.
    a.service = roundHalfAway(serviceApplies ? roundHalfAway(order) * s.servicePercent / 100 : in.typed.service);
    a.delivery = roundHalfAway(in.typed.delivery);
    a.packaging = roundHalfAway(in.typed.packaging);
    a.other = roundHalfAway(in.typed.other);
    const double charges = a.service + a.delivery + a.packaging + a.other;
    a.tax = roundHalfAway(s.applyTax ? roundHalfEven(s.taxPercent / 100 * (order + charges)) : in.typed.tax);
    r.grandTotal = order + charges + a.tax;
    a.discount = roundHalfAway(in.typed.discount);
    // The discount applies to the grand total and takes at most all of it.
    if (a.discount > r.grandTotal) {
        a.discount = std::max(0.0, r.grandTotal);
        r.discountCapped = true;
    }
    a.creditReceived = roundHalfAway(in.typed.creditReceived);
    a.cashReceived = roundHalfAway(in.typed.cashReceived);
    // CurTotal is what the customer pays: the grand total less the discount.
    a.payable = std::max(0.0, r.grandTotal - a.discount);
    a.remaining = std::max(0.0, a.payable - a.creditReceived - a.cashReceived);
}

} // namespace

double priceAtAdd(const MenuItemRow &item, const PricingContext &pricing, const TotalsSettings &settings)
{
    if (pricing.groupPrice)
        return *pricing.groupPrice;
    if (settings.staffGuestPrices)
        if (const auto tier = staffGuestPrice(item, pricing.isDefaultCustomer()))
            return *tier;
    return menuPrice(item, pricing);
}

TotalsResult computeTotals(TotalsProfile profile, PriceMode mode, const TotalsInput &input)
{
    TotalsResult r;
    r.lines = input.lines;
    double packaging = 0;
    priceLines(profile, mode, input, r, packaging);
    switch (profile) {
    case TotalsProfile::Full:
    case TotalsProfile::Simple:
        fullOrSimple(profile, input, r, packaging);
        break;
    case TotalsProfile::Classic:
        classic(input, r);
        break;
    case TotalsProfile::LineSum:
        r.amounts.payable = r.amounts.linesTotal;
        r.grandTotal = r.amounts.linesTotal;
        break;
    }
    return r;
}

std::optional<QString> refuseNegativeAmounts(const TypedAmounts &t)
{
    for (double v : {t.discountPercent, t.discount, t.otherPercent, t.other, t.delivery, t.service, t.packaging, t.tax,
                     t.creditReceived, t.cashReceived})
        if (v < 0)
            return texts::kNegativeAmount;
    return std::nullopt;
}

std::optional<QString> refuseTypedQuantity(double quantity)
{
    if (quantity < 0)
        return texts::kWrongQuantity;
    if (quantity > kLargestQuantity)
        return texts::kAmountTooLarge;
    if (const reader::Field line = lineQuantityField(texts::kHeadQuantity); quantity > line.most)
        return reader::texts::above(line.name, line.most);
    return std::nullopt;
}

std::optional<QString> discountNotice(const TotalsResult &totals)
{
    if (!totals.discountCapped)
        return std::nullopt;
    return texts::kDiscountCapped.arg(formatGroupedZero(totals.amounts.discount));
}

} // namespace tarvelo::orders
