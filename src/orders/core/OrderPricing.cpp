#include "orders/core/OrderPricing.h"

#include "common/core/Figures.h"
#include "common/core/Money.h"

#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"

#include <QSqlRecord>

#include <algorithm>
#include <array>
#include <cmath>

namespace tarvelo::orders {

TotalsResult priceOrder(const ScreenPolicy &policy, const QVector<OrderLine> &lines, const TypedAmounts &typed,
                        const PricingBasis &basis)
{
    TotalsInput in;
    in.lines = lines;
    in.menu = basis.menu;
    in.pricing = basis.pricing;
    in.settings = basis.settings;
    in.typed = typed;
    in.dropTaxOnce = basis.dropTaxOnce;
    // A line starts from the price its item has for this customer now; the
    // totals then put a running contract's price in its place. Only a screen
    // whose user picks the price keeps the line's own.
    if (!policy.typedLinePrices && basis.menu)
        for (OrderLine &l : in.lines)
            if (!l.isEmpty())
                if (const MenuItemRow *item = basis.menu->find(l.code))
                    l.unitPrice = priceAtAdd(*item, in.pricing, in.settings);
    return computeTotals(policy.totals, policy.price, in);
}

TotalsSettings totalsSettingsOf(const Session &session, qint64 userCode)
{
    TotalsSettings s = TotalsSettings::fromCache(session.settings);
    const auto row = session.main().row(
        QStringLiteral("SELECT chkMaliyat, txtDarsadMaliyat, SetServies FROM Res_tblSefareshSet WHERE R_Code = ?"), {userCode});
    if (row) {
        s.applyTax = row->value(0).toInt() != 0;
        s.taxPercent = row->value(1).toDouble();
        s.servicePercent = row->value(2).toDouble();
    }
    return s;
}

namespace {

// Whole rials on both sides: a difference below one rial is rounding.
bool differs(double a, double b) { return std::abs(a - b) >= 1; }

// A quantity not above 0 or beyond the largest, an amount beyond the largest.
std::optional<QString> refuseBadNumbers(const OrderRecord &record)
{
    // Up to 15 digits: spelled out and shown in full, and exact in the double columns.
    const auto tooLarge = [](double v) { return !std::isfinite(v) || std::abs(v) >= kLargestAmount; };
    const auto above = [](const reader::Field &field) { return reader::texts::above(field.name, field.most); };
    // A line's quantity as its box reads it, the same bound included.
    const reader::Field quantity = lineQuantityField(texts::kHeadQuantity);
    const double mostPrice = figures::largest(figures::Kind::Price);
    const double mostTotal = figures::largest(figures::Kind::Total);
    for (const OrderLine &l : record.storedLines()) {
        if (!(l.quantity > 0))
            return texts::kWrongQuantity;
        if (l.unitPrice < 0)
            return texts::kNegativeAmount;
        if (l.quantity > kLargestQuantity || tooLarge(l.unitPrice) || tooLarge(l.amount))
            return texts::kAmountTooLarge;
        if (l.quantity > quantity.most)
            return above(quantity);
        // Finer than the box takes: refused, never stored as another quantity.
        if (reader::placesOf(l.quantity) > quantity.decimals)
            return reader::texts::tooManyDecimals(quantity.name, quantity.decimals);
        // A price or a line amount above what any menu or order holds (a
        // code read into the price box), named with the line's item.
        const auto item = [&] { return l.name.isEmpty() ? QString::number(l.code) : l.name; };
        if (l.unitPrice > mostPrice)
            return above(priceField(texts::kHeadPrice + QLatin1Char(' ') + item()));
        if (l.amount > mostTotal)
            return above(totalField(texts::kHeadAmount + QLatin1Char(' ') + item()));
    }
    const OrderAmounts &a = record.amounts;
    const std::pair<double, const QString *> workedOut[] = {
        {a.linesTotal, &texts::kCapOrderAmount}, {a.service, &texts::kCapService},   {a.delivery, &texts::kCapDelivery},
        {a.packaging, &texts::kCapPackaging},    {a.discount, &texts::kCapDiscount}, {a.other, &texts::kCapOther},
        {a.tax, &texts::kCapTax},                {a.payable, &texts::kCapPayable},   {a.cashReceived, &texts::kCapCashReceived},
        {a.creditReceived, &texts::kCapCreditReceived}, {a.remaining, &texts::kHeadRemaining}};
    for (const auto &figure : workedOut)
        if (tooLarge(figure.first))
            return texts::kAmountTooLarge;
    // Every figure the order works out stays within the largest total.
    for (const auto &[value, name] : workedOut)
        if (value > mostTotal)
            return above(totalField(*name));
    // Stored, the parts must add up to a payable not below 0; a part below 0
    // would be stored as 0 and the parts would no longer add up.
    for (double v : {a.linesTotal, a.service, a.delivery, a.packaging, a.discount, a.other, a.tax, a.cashReceived,
                     a.creditReceived, a.remaining})
        if (v < 0)
            return texts::kNegativeAmount;
    if (a.discount > a.linesTotal + a.service + a.delivery + a.packaging + a.other + a.tax)
        return texts::kDiscountAboveOrder;
    return std::nullopt;
}

// A caller's figure finer than its kind takes, named.
std::optional<QString> refuseFractions(const OrderRecord &record)
{
    // Each figure read as its box reads it: a place more than its kind takes
    // (a rial's fraction) is refused naming the figure, never stored rounded.
    const auto finer = [](double value, const reader::Field &field) -> std::optional<QString> {
        if (reader::placesOf(value) > std::max(0, field.decimals))
            return field.decimals == 0 ? reader::texts::fraction(field.name) : reader::texts::tooManyDecimals(field.name, field.decimals);
        return std::nullopt;
    };
    for (const OrderLine &l : record.storedLines()) {
        const QString item = l.name.isEmpty() ? QString::number(l.code) : l.name;
        if (const auto bad = finer(l.unitPrice, priceField(texts::kHeadPrice + QLatin1Char(' ') + item)))
            return bad;
        if (const auto bad = finer(l.amount, totalField(texts::kHeadAmount + QLatin1Char(' ') + item)))
            return bad;
    }
    const OrderAmounts &a = record.amounts;
    const std::pair<double, reader::Field> figures[] = {
        {a.linesTotal, totalField(texts::kCapOrderAmount)},         {a.service, chargeField(texts::kCapService)},
        {a.delivery, chargeField(texts::kCapDelivery)},             {a.packaging, chargeField(texts::kCapPackaging)},
        {a.discount, chargeField(texts::kCapDiscount)},             {a.other, chargeField(texts::kCapOther)},
        {a.tax, chargeField(texts::kCapTax)},                       {a.payable, totalField(texts::kCapPayable)},
        {a.cashReceived, receiptField(texts::kCapCashReceived)},    {a.creditReceived, receiptField(texts::kCapCreditReceived)},
        {a.remaining, totalField(texts::kHeadRemaining)}};
    for (const auto &[value, field] : figures)
        if (const auto bad = finer(value, field))
            return bad;
    return std::nullopt;
}

// The first figure of a caller-priced record that does not add up.
std::optional<QString> refuseUnbalanced(TotalsProfile profile, bool roundPayable, bool typedReceipts,
                                        const OrderRecord &record)
{
    double sum = 0;
    for (const OrderLine &l : record.storedLines()) {
        if (differs(l.amount, roundHalfEven(l.quantity * l.unitPrice)))
            return texts::kDoesNotAddUp.arg(texts::kFigureLine);
        sum += l.amount;
    }
    const OrderAmounts &a = record.amounts;
    if (differs(a.linesTotal, sum))
        return texts::kDoesNotAddUp.arg(texts::kFigureOrder);
    const double charges = a.service + a.delivery + a.packaging + a.other + a.tax;
    double parts = a.linesTotal;
    switch (profile) {
    case TotalsProfile::Classic:
        parts = std::max(0.0, parts + charges - a.discount);
        break;
    default:
        // A screen that adds nothing to its lines has no charges either.
        parts += charges - a.discount;
        break;
    }
    // The payable cut to whole thousands lies less than a thousand off its parts.
    const bool cut = roundPayable && (profile == TotalsProfile::Full || profile == TotalsProfile::Simple);
    if (cut ? std::abs(parts - a.payable) >= 1000 || std::abs(std::fmod(a.payable, 1000.0)) >= 1 : differs(parts, a.payable))
        return texts::kDoesNotAddUp.arg(texts::kFigurePayable);
    if (typedReceipts && differs(a.remaining, std::max(0.0, a.payable - a.cashReceived - a.creditReceived)))
        return texts::kDoesNotAddUp.arg(texts::kFigureReceived);
    return std::nullopt;
}

// A box of typed amounts beyond the lines: its value, the caption its
// largest value is named with, the caption a value below 0 is named with,
// and the kind of figure it holds.
struct TypedBox {
    double value;
    const QString *caption;
    const QString *negativeCaption;
    reader::Field (*field)(const QString &box);
};

std::array<TypedBox, 10> typedBoxes(const TypedAmounts &t)
{
    return {{{t.discountPercent, &texts::kCapDiscountPercent, &texts::kCapDiscount, percentField},
             {t.discount, &texts::kCapDiscount, &texts::kCapDiscount, chargeField},
             {t.otherPercent, &texts::kCapOtherPercent, &texts::kCapOther, percentField},
             {t.other, &texts::kCapOther, &texts::kCapOther, chargeField},
             {t.delivery, &texts::kCapDelivery, &texts::kCapDelivery, chargeField},
             {t.service, &texts::kCapService, &texts::kCapService, chargeField},
             {t.packaging, &texts::kCapPackaging, &texts::kCapPackaging, chargeField},
             {t.tax, &texts::kCapTax, &texts::kCapTax, chargeField},
             {t.creditReceived, &texts::kCapCreditReceived, &texts::kCapCreditReceived, receiptField},
             {t.cashReceived, &texts::kCapCashReceived, &texts::kCapCashReceived, receiptField}}};
}

// A typed amount above what its box takes, named with the box.
std::optional<QString> refuseTypedAbove(const TypedAmounts &t)
{
    for (const TypedBox &box : typedBoxes(t))
        if (const reader::Reading r = reader::stored(box.value, box.field(*box.caption)); !r.ok())
            return r.refusal;
    return std::nullopt;
}

// A negative amount left in a box, named with the box.
std::optional<QString> refuseNegativeTyped(const TypedAmounts &t)
{
    for (const TypedBox &box : typedBoxes(t))
        if (box.value < 0)
            return texts::kNegativeInBox.arg(box.negativeCaption->trimmed());
    return std::nullopt;
}

// An item taken off the menu since: a line the invoice already held keeps
// its stored price; a new one cannot be priced.
std::optional<QString> refuseUnpriceable(const QVector<OrderLine> &lines, const MenuSnapshot *menu, const QVector<OrderLine> *stored)
{
    for (const OrderLine &l : lines) {
        if (l.isEmpty() || (menu && menu->find(l.code)))
            continue;
        const bool kept = stored && std::any_of(stored->cbegin(), stored->cend(), [&](const OrderLine &was) {
                              return was.code == l.code && was.unitPrice == l.unitPrice;
                          });
        if (!kept)
            return texts::kInvoiceLinesNotFound;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> priceForStore(const ScreenPolicy &policy, OrderRecord &record, const StorePricing &on)
{
    if (record.typed) {
        const TypedAmounts &typed = record.typed->amounts;
        if (auto negative = refuseNegativeTyped(typed))
            return negative;
        if (auto above = refuseTypedAbove(typed))
            return above;
        if (auto unpriced = refuseUnpriceable(record.lines, on.basis.menu, on.stored))
            return unpriced;
        const TotalsResult totals = priceOrder(policy, record.lines, typed, on.basis);
        record.lines = totals.lines;
        record.amounts = totals.amounts;
    }
    // Whoever priced it, no figure beyond what an invoice holds.
    if (auto bad = refuseBadNumbers(record))
        return bad;
    if (record.typed)
        return std::nullopt;
    if (auto fraction = refuseFractions(record))
        return fraction;
    return refuseUnbalanced(policy.totals, on.roundPayable, on.typedReceipts, record);
}

} // namespace tarvelo::orders
