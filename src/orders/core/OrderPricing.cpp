#include "orders/core/OrderPricing.h"

#include "common/core/Figures.h"
#include "common/core/Money.h"

#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"

#include <QSqlRecord>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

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
    in.edited = basis.edited;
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

namespace {

// What the load of an invoice puts into the amount boxes the screen reads
// back as typed.
TypedAmounts typedOfStored(TotalsProfile profile, const OrderAmounts &a)
{
    TypedAmounts t;
    switch (profile) {
    case TotalsProfile::Full:
    case TotalsProfile::Simple:
        t.discount = a.discount;
        t.other = a.other;
        t.delivery = a.delivery;
        t.service = a.service;
        break;
    case TotalsProfile::Classic:
        t.service = a.service;
        t.delivery = a.delivery;
        t.packaging = a.packaging;
        t.other = a.other;
        t.discount = a.discount;
        t.tax = a.tax;
        t.creditReceived = a.creditReceived;
        t.cashReceived = a.cashReceived;
        break;
    case TotalsProfile::LineSum:
        break;
    }
    return t;
}

// The percent of `base` a stored `charge` was worked out at, as `worked`
// works a percent out: one of the places a percent is typed with where one
// gives the charge again, else the charge's own ratio (which gives it
// again). None where there is no charge or nothing it is a percent of.
double percentShown(double charge, double base, int places, const std::function<double(double)> &worked)
{
    if (charge <= 0 || base <= 0)
        return 0;
    const double typed = roundHalfEven(charge * 100 / base, places);
    if (typed > 0 && std::abs(worked(typed) - charge) < 0.5)
        return typed;
    return charge * 100 / base;
}

} // namespace

PricedAt pricedAtOf(TotalsProfile profile, const QSqlRecord &header, const QVector<OrderLine> &lines, const TotalsSettings &today)
{
    PricedAt p;
    const auto num = [&](const char *c) { return header.value(QString::fromLatin1(c)).toDouble(); };
    p.customer = qint64(num("CodeMoshtari"));
    p.lines = lines;
    OrderAmounts &a = p.amounts;
    a.linesTotal = num("CurSefaresh");
    a.service = num("CurServies");
    a.delivery = num("CurHamle");
    a.packaging = num("CurPakage");
    a.discount = num("CurTakhfif");
    a.other = num("CurSayer");
    a.tax = num("3Maliyat");
    a.payable = num("CurTotal");
    a.cashReceived = num("CurDaryafti");
    a.creditReceived = num("CurEtebari");
    a.remaining = num("CurBaghi");
    p.typed = typedOfStored(profile, a);
    p.serviceOutsideVat = today.serviceOutsideVat;
    p.otherOutsideVat = today.otherOutsideVat;
    p.roundPayable = today.roundPayable;
    const QVariant service = header.value(QStringLiteral("DarsadServies")), tax = header.value(QStringLiteral("DarsadMaliyat"));
    p.percents.recorded = !service.isNull() && !tax.isNull();
    if (profile == TotalsProfile::LineSum)
        return p;
    const bool classic = profile == TotalsProfile::Classic;
    // The service of an invoice stored before its percent was: the percent its figures show.
    const double order = classic ? roundHalfAway(a.linesTotal) : a.linesTotal;
    p.percents.service = !service.isNull() ? service.toDouble()
                                           : percentShown(a.service, order, 2, [&](double pc) { return roundHalfAway(order * pc / 100); });
    const double charges = a.service + a.delivery + a.packaging + a.other;
    if (classic) {
        const double base = order + charges;
        const auto worked = [&](double pc) { return roundHalfAway(roundHalfEven(pc / 100 * base)); };
        // A tax no whole percent of its base gives again was typed: it stands.
        const double whole = a.tax > 0 && base > 0 ? roundHalfEven(a.tax * 100 / base) : 0;
        p.percents.tax = !tax.isNull() ? tax.toDouble() : whole > 0 && std::abs(worked(whole) - a.tax) < 0.5 ? whole : 0;
        return p;
    }
    // The tax base its figures show: the service and the other amounts in it
    // or out of it, the settings' way first.
    const double before = a.linesTotal - a.discount + a.other + a.delivery + a.service + a.packaging;
    struct Base {
        bool serviceOut, otherOut;
    };
    QVector<Base> ways{{today.serviceOutsideVat, today.otherOutsideVat}};
    if (profile == TotalsProfile::Full)
        for (bool so : {false, true})
            for (bool oo : {false, true})
                if (so != today.serviceOutsideVat || oo != today.otherOutsideVat)
                    ways << Base{so, oo};
    const auto baseOf = [&](const Base &w) { return before - (w.serviceOut ? a.service : 0) - (w.otherOut ? a.other : 0); };
    // A tax percent is typed whole: the way whose base a whole percent (the
    // stored one where it was kept) gives the stored tax of.
    double percent = tax.isNull() ? 0 : tax.toDouble();
    bool found = false;
    for (const Base &w : ways) {
        const double base = baseOf(w);
        const double pc = !tax.isNull() ? percent : a.tax > 0 && base > 0 ? roundHalfEven(a.tax * 100 / base) : 0;
        if (pc > 0 && std::abs(roundHalfEven(base * pc / 100) - a.tax) < 0.5) {
            percent = pc;
            p.serviceOutsideVat = w.serviceOut;
            p.otherOutsideVat = w.otherOut;
            found = true;
            break;
        }
    }
    // Else the tax's own share of the settings' base, which gives it again.
    if (!found && tax.isNull()) {
        const double base = baseOf(ways.first());
        percent = percentShown(a.tax, base, 0, [&](double x) { return roundHalfEven(base * x / 100); });
    }
    p.percents.tax = percent;
    // The payable cut to thousands, as its parts and the stored payable show.
    const double parts = before + a.tax;
    const double cut = profile == TotalsProfile::Simple || parts > 0 ? parts - std::fmod(parts, 1000.0) : parts;
    if (std::abs(parts - a.payable) >= 0.5 && std::abs(cut - a.payable) < 0.5)
        p.roundPayable = true;
    else if (std::abs(parts - a.payable) < 0.5 && std::abs(cut - parts) >= 0.5)
        p.roundPayable = false;
    return p;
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
        record.percents = totals.percents;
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
