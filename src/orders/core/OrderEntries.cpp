#include "orders/core/OrderEntries.h"

#include "orders/core/OrderTexts.h"

#include <algorithm>
#include <cmath>

namespace tarvelo::orders {

EntrySide sideOf(const OpenEntry &e)
{
    return (e.kind == 1) == (e.amount >= 0) ? EntrySide::Other : EntrySide::Discount;
}

double shareOf(const OpenEntry &e) { return std::abs(e.amount); }

namespace {

double sideSum(const QVector<OpenEntry> &entries, EntrySide side)
{
    double sum = 0;
    for (const OpenEntry &e : entries)
        if (sideOf(e) == side)
            sum += shareOf(e);
    return sum;
}

// Whole rials on both sides: less than one rial over is rounding.
bool over(double amount, double room) { return amount - room >= 1; }

void sumUp(PendingEntries &p)
{
    p.other = sideSum(p.applied, EntrySide::Other);
    p.discount = sideSum(p.applied, EntrySide::Discount);
}

// The entries of `side`, the last first, taken off `applied` until what
// stays is not over `room` (every one of them without a room).
QVector<OpenEntry> takeOffOver(QVector<OpenEntry> &applied, EntrySide side, std::optional<double> room)
{
    QVector<OpenEntry> off;
    double sum = sideSum(applied, side);
    for (qsizetype i = applied.size() - 1; i >= 0 && (!room || over(sum, *room)); --i)
        if (sideOf(applied[i]) == side) {
            sum -= shareOf(applied[i]);
            off.prepend(applied.takeAt(i));
        }
    return off;
}

// In table order, as the lookup read them.
void insertInOrder(QVector<OpenEntry> &entries, const OpenEntry &e)
{
    qsizetype at = 0;
    while (at < entries.size() && entries[at].id < e.id)
        ++at;
    entries.insert(at, e);
}

} // namespace

PendingEntries PendingEntries::of(const QVector<OpenEntry> &entries)
{
    PendingEntries p;
    for (const OpenEntry &e : entries)
        if (e.kind == 1 || e.kind == 2)
            p.applied << e;
    sumUp(p);
    return p;
}

BoxAmounts replaceEntries(BoxAmounts boxes, const PendingEntries &before, const PendingEntries &after)
{
    // A box lowered under its entries before they were fitted to it holds
    // nothing the user typed.
    boxes.other = std::max(0.0, boxes.other - before.other) + after.other;
    boxes.discount = std::max(0.0, boxes.discount - before.discount) + after.discount;
    return boxes;
}

EntriesFit fitEntries(PendingEntries &p, TypedAmounts &typed, double discountBase)
{
    EntriesFit fit;
    const auto said = [&fit](const QVector<OpenEntry> &entries, EntryOff why) {
        for (const OpenEntry &e : entries)
            fit.off << EntryTakenOff{e, why};
    };
    // A percent's share takes the place of what was typed: its box carries
    // no entry. A box lowered under its entries keeps what the user typed,
    // and the entries that no longer fit in it leave the order.
    if (typed.otherPercent > 0)
        said(takeOffOver(p.applied, EntrySide::Other, std::nullopt), EntryOff::ByPercent);
    else
        said(takeOffOver(p.applied, EntrySide::Other, typed.other), EntryOff::BoxBelow);
    if (typed.discountPercent > 0) {
        said(takeOffOver(p.applied, EntrySide::Discount, std::nullopt), EntryOff::ByPercent);
        said(p.waiting, EntryOff::ByPercent);
        p.waiting.clear();
    } else {
        said(takeOffOver(p.applied, EntrySide::Discount, typed.discount), EntryOff::BoxBelow);
        // The discount takes at most what it applies to: the credits that
        // would carry it over wait, whole, for an order that takes them.
        const double base = std::max(0.0, discountBase);
        for (qsizetype i = p.applied.size() - 1; i >= 0 && over(typed.discount, base); --i)
            if (sideOf(p.applied[i]) == EntrySide::Discount) {
                const OpenEntry e = p.applied.takeAt(i);
                typed.discount -= shareOf(e);
                fit.off << EntryTakenOff{e, EntryOff::AboveBase};
                insertInOrder(p.waiting, e);
                fit.typedChanged = true;
            }
        // Waiting credits the order takes whole now come back, in table order.
        for (qsizetype i = 0; i < p.waiting.size();) {
            const OpenEntry e = p.waiting[i];
            if (over(typed.discount + shareOf(e), base)) {
                ++i;
                continue;
            }
            typed.discount += shareOf(e);
            insertInOrder(p.applied, e);
            p.waiting.removeAt(i);
            fit.typedChanged = true;
            // One that had only just left stays in the order, unsaid.
            fit.off.erase(std::remove_if(fit.off.begin(), fit.off.end(), [&](const EntryTakenOff &o) { return o.entry.id == e.id; }),
                          fit.off.end());
        }
    }
    sumUp(p);
    return fit;
}

QString entryOffNotice(const EntryTakenOff &off)
{
    const bool inDiscount = sideOf(off.entry) == EntrySide::Discount;
    switch (off.why) {
    case EntryOff::ByPercent:
        return texts::entryOffByPercent(off.entry.kind, off.entry.amount, inDiscount);
    case EntryOff::BoxBelow:
        return texts::entryOffBoxBelow(off.entry.kind, off.entry.amount, inDiscount);
    case EntryOff::AboveBase:
        break;
    }
    return texts::entryWaitsForOrder(off.entry.kind, off.entry.amount);
}

QString reopenedNotice(const QVector<OpenEntry> &reopened)
{
    QStringList lines;
    for (const OpenEntry &e : reopened)
        lines << texts::entryReopened(e.kind, e.amount);
    return lines.join(QLatin1Char('\n'));
}

std::optional<OpenEntry> firstNotCarried(const QVector<OpenEntry> &entries, const CarryingFigures &figures)
{
    for (const EntrySide side : {EntrySide::Other, EntrySide::Discount}) {
        const bool byPercent = side == EntrySide::Other ? figures.otherByPercent : figures.discountByPercent;
        const double room = side == EntrySide::Other ? figures.other : figures.discount;
        double sum = 0;
        for (const OpenEntry &e : entries)
            if (sideOf(e) == side) {
                sum += shareOf(e);
                if (byPercent || over(sum, room))
                    return e;
            }
    }
    return std::nullopt;
}

QVector<OpenEntry> carriedWhole(const QVector<OpenEntry> &entries, const CarryingFigures &figures)
{
    QVector<OpenEntry> kept;
    double other = 0, discount = 0;
    for (const OpenEntry &e : entries) {
        const bool debt = sideOf(e) == EntrySide::Other;
        double &sum = debt ? other : discount;
        if ((debt ? figures.otherByPercent : figures.discountByPercent) || over(sum + shareOf(e), debt ? figures.other : figures.discount))
            continue;
        sum += shareOf(e);
        kept << e;
    }
    return kept;
}

} // namespace tarvelo::orders
