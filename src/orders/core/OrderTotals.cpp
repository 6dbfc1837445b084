#include "orders/core/OrderTotals.h"

#include "common/session/SettingsCache.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"

#include <algorithm>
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

// The edited invoice is still its stored customer's: what it was priced at
// for him holds.
bool keepsCustomer(const TotalsInput &in)
{
    return in.edited && typedCode(in.pricing.subscriptionCode).value_or(0) == in.edited->customer;
}

// The price a line of an item the edited invoice held keeps: the stored one,
// while the invoice keeps its customer.
std::optional<double> keptPrice(const TotalsInput &in, qint32 code)
{
    if (!in.edited || !in.edited->keepsPrices || !keepsCustomer(in))
        return std::nullopt;
    for (const OrderLine &l : in.edited->lines)
        if (l.code == code)
            return l.unitPrice;
    return std::nullopt;
}

// The unit price a recalculation gives the line, or nothing when it keeps its own.
std::optional<double> repriced(TotalsProfile profile, PriceMode mode, const OrderLine &line, const MenuItemRow &item,
                               const TotalsInput &in)
{
    if (const auto kept = keptPrice(in, line.code))
        return kept;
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

// Whether the screen's rule charges packaging for the order's customer.
bool chargesPackaging(TotalsProfile profile, const TotalsInput &in)
{
    return (profile == TotalsProfile::Full || profile == TotalsProfile::Simple)
        && (profile == TotalsProfile::Simple || !in.settings.noPackagingSubscriptionOne || !in.pricing.isDefaultCustomer());
}

// The packaging a line of `item` takes at the menu's cost.
double packagingOf(const MenuItemRow &item, const OrderLine &line)
{
    return item.packaging ? roundHalfEven(item.packagingCost * line.quantity) : 0;
}

// The packaging `lines` take at the menu's costs, by the screen's rule.
double packagingOf(TotalsProfile profile, const TotalsInput &in, const QVector<OrderLine> &lines)
{
    if (!chargesPackaging(profile, in) || !in.menu)
        return 0;
    double packaging = 0;
    for (const OrderLine &line : lines)
        if (!line.isEmpty())
            if (const MenuItemRow *item = in.menu->find(line.code))
                packaging += packagingOf(*item, line);
    return packaging;
}

void priceLines(TotalsProfile profile, PriceMode mode, const TotalsInput &in, TotalsResult &r, double &packaging)
{
    // Summed as the lines are priced: the menu is looked up once a line.
    const bool charged = chargesPackaging(profile, in);
    packaging = 0;
    for (OrderLine &line : r.lines) {
        bool takesDiscount = true;
        if (!line.isEmpty()) {
            const MenuItemRow *item = in.menu ? in.menu->find(line.code) : nullptr;
            if (!item) {
                r.unknownCodes << line.code;
                if (const auto kept = keptPrice(in, line.code))
                    line.unitPrice = *kept;
            } else {
                line.saleKind = item->saleKind;
                if (const auto price = repriced(profile, mode, line, *item, in))
                    line.unitPrice = *price;
                if (charged)
                    packaging += packagingOf(*item, line);
                takesDiscount = profile != TotalsProfile::Full || !item->noDiscount;
            }
        }
        line.amount = roundHalfEven(line.quantity * line.unitPrice);
        if (takesDiscount)
            r.discountBase += line.amount;
        r.amounts.linesTotal += line.amount;
    }
    // The units the edited invoice held keep the packaging it stored for
    // them, at whatever the menu asks today: a unit added or taken off moves
    // it by what that unit takes now.
    if (keepsCustomer(in) && (profile == TotalsProfile::Full || profile == TotalsProfile::Simple))
        packaging = std::max(0.0, in.edited->amounts.packaging + packaging - packagingOf(profile, in, in.edited->lines));
}

// The percents and switches the charges are worked out by: the settings'
// for a new order, the stored invoice's for its edit.
struct ChargeRules {
    double servicePercent = 0;
    bool serviceApplies = false;
    bool applyTax = false;
    double taxPercent = 0;
    bool serviceOutsideVat = false;
    bool otherOutsideVat = false;
    bool roundPayable = false;
};

ChargeRules chargeRules(const TotalsInput &in)
{
    const TotalsSettings &s = in.settings;
    ChargeRules c;
    const bool ruleAdmits = !s.serviceOnlySubscriptionOne || in.pricing.isDefaultCustomer();
    if (!in.edited) {
        c.servicePercent = s.servicePercent;
        c.serviceApplies = s.servicePercent > 0 && ruleAdmits;
        c.applyTax = s.applyTax;
        c.taxPercent = s.taxPercent;
        c.serviceOutsideVat = s.serviceOutsideVat;
        c.otherOutsideVat = s.otherOutsideVat;
        c.roundPayable = s.roundPayable;
        return c;
    }
    const PricedAt &e = *in.edited;
    c.servicePercent = e.percents.service;
    // The percent the invoice's service followed applied to its customer;
    // another customer is judged by the rule as it stands.
    c.serviceApplies = c.servicePercent > 0 && (keepsCustomer(in) || ruleAdmits);
    c.applyTax = e.percents.tax > 0;
    c.taxPercent = e.percents.tax;
    c.serviceOutsideVat = e.serviceOutsideVat;
    c.otherOutsideVat = e.otherOutsideVat;
    c.roundPayable = e.roundPayable;
    return c;
}

void fullOrSimple(TotalsProfile profile, const TotalsInput &in, TotalsResult &r, double packaging)
{
    const ChargeRules s = chargeRules(in);
    OrderAmounts &a = r.amounts;
    // Each part is rounded to whole rials once and the payable is the sum of
    // the rounded parts: the boxes, the stored header and the printed
    // invoice show the same figures, and they add up.
    const double total = a.linesTotal;
    a.packaging = packaging;
    a.delivery = roundHalfEven(in.typed.delivery);
    a.other = roundHalfEven(in.typed.otherPercent > 0 ? percentOf(total, in.typed.otherPercent) : in.typed.other);
    // The service box shows, and the payable adds, the charge as a whole number.
    a.service = roundHalfAway(s.serviceApplies ? percentOf(total, s.servicePercent) : in.typed.service);
    r.percents.service = s.serviceApplies ? s.servicePercent : 0;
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
        r.percents.tax = s.taxPercent;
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
    const ChargeRules s = chargeRules(in);
    OrderAmounts &a = r.amounts;
    // The running amount is taken whole before each line is added.
    double order = 0;
    for (const OrderLine &line : r.lines)
        order = roundHalfAway(order) + line.amount;
    a.linesTotal = order;
    // Each part is taken whole once, and that whole figure is what is
    // added, stored and printed.
    a.service = roundHalfAway(s.serviceApplies ? roundHalfAway(order) * s.servicePercent / 100 : in.typed.service);
    r.percents.service = s.serviceApplies ? s.servicePercent : 0;
    a.delivery = roundHalfAway(in.typed.delivery);
    a.packaging = roundHalfAway(in.typed.packaging);
    a.other = roundHalfAway(in.typed.other);
    const double charges = a.service + a.delivery + a.packaging + a.other;
    a.tax = roundHalfAway(s.applyTax ? roundHalfEven(s.taxPercent / 100 * (order + charges)) : in.typed.tax);
    r.percents.tax = s.applyTax ? s.taxPercent : 0;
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

// An edited invoice whose lines and boxes hold what its load showed: nothing
// the user did moves a figure of it.
bool untouched(const TotalsInput &in, const TotalsResult &r)
{
    if (!keepsCustomer(in) || in.dropTaxOnce)
        return false;
    const PricedAt &e = *in.edited;
    QVector<const OrderLine *> now;
    for (const OrderLine &l : r.lines)
        if (!l.isEmpty())
            now << &l;
    QVector<const OrderLine *> was;
    for (const OrderLine &l : e.lines)
        if (!l.isEmpty())
            was << &l;
    if (now.size() != was.size())
        return false;
    const auto same = [](double a, double b) { return std::abs(a - b) < 0.5; };
    for (qsizetype i = 0; i < now.size(); ++i)
        if (now[i]->code != was[i]->code || now[i]->quantity != was[i]->quantity || !same(now[i]->unitPrice, was[i]->unitPrice))
            return false;
    const TypedAmounts &t = in.typed, &l = e.typed;
    return same(t.discountPercent, l.discountPercent) && same(t.discount, l.discount) && same(t.otherPercent, l.otherPercent)
        && same(t.other, l.other) && same(t.delivery, l.delivery) && same(t.service, l.service) && same(t.packaging, l.packaging)
        && same(t.tax, l.tax) && same(t.creditReceived, l.creditReceived) && same(t.cashReceived, l.cashReceived);
}

// The stored figures of an untouched edit, as its profile shows them.
void keepStored(TotalsProfile profile, const TotalsInput &in, TotalsResult &r)
{
    const PricedAt &e = *in.edited;
    for (qsizetype i = 0, j = 0; i < r.lines.size(); ++i) {
        if (r.lines[i].isEmpty())
            continue;
        while (e.lines[j].isEmpty())
            ++j;
        r.lines[i].amount = e.lines[j++].amount;
    }
    OrderAmounts &a = r.amounts;
    const OrderAmounts &s = e.amounts;
    a.linesTotal = s.linesTotal;
    a.service = s.service;
    a.delivery = s.delivery;
    a.packaging = s.packaging;
    a.discount = s.discount;
    a.other = s.other;
    a.tax = s.tax;
    a.payable = s.payable;
    r.percents = e.percents;
    r.discountCapped = false;
    r.grandTotal = a.payable;
    if (profile == TotalsProfile::Classic) {
        r.grandTotal = a.payable + a.discount;
        a.remaining = std::max(0.0, a.payable - a.creditReceived - a.cashReceived);
    }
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
    if (untouched(input, r))
        keepStored(profile, input, r);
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
