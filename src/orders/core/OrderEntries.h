#pragma once
// A customer's debts and credits (Res_tblBedBes) as an order carries them:
// a debt in its other amounts, a credit in its discount, each whole or not
// at all. The screen keeps its boxes and the entries they carry together;
// the save compares the entries with the figures it stores.
#include "common/db/RowStamp.h"
#include "orders/core/OrderRecord.h"

#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo::orders {

// A row of Res_tblBedBes as a lookup read it: open, or carried by the order
// being edited.
struct OpenEntry {
    qint64 id = 0;   // IDBedBes
    int kind = 0;    // OptNoe: 1 a debt added as other amount, 2 a credit taken off as discount
    double amount = 0;
    // The entry's version from that read: the save that settles it compares
    // it, so an entry corrected, settled or deleted since is never settled
    // for the amount the screen applied.
    db::Loaded version;
    // The order that carries it (NumberFP), when it was read settled with
    // the order being edited; 0 for an open entry.
    qint64 carriedBy = 0;
};

// Where an entry goes on an order: a debt into the other amounts, a credit
// into the discount. A negative amount is the other kind's (a debt of
// -50,000 is 50,000 owed to the customer), so no box takes a figure below 0.
enum class EntrySide { Other, Discount };
EntrySide sideOf(const OpenEntry &e);
// What the entry puts into its side's box.
double shareOf(const OpenEntry &e);

// The customer's entries an order being entered carries in its boxes, held
// by the screen until the save marks them paid.
struct PendingEntries {
    QVector<OpenEntry> applied; // in the boxes, as read
    // Looked up but kept out of the discount by its cap: the order cannot
    // take them whole yet; they join the boxes once it can.
    QVector<OpenEntry> waiting;
    double other = 0;    // what the applied entries put into the other-amounts box
    double discount = 0; // and into the discount box

    static PendingEntries of(const QVector<OpenEntry> &entries);
    bool isEmpty() const { return applied.isEmpty() && waiting.isEmpty(); }
};

// The other-amounts and discount boxes after one customer's entries are
// replaced by another's: what the user typed stays, the previous
// customer's share goes.
struct BoxAmounts {
    double other = 0;
    double discount = 0;
};
BoxAmounts replaceEntries(BoxAmounts boxes, const PendingEntries &before, const PendingEntries &after);

// Why an entry no longer stands in the order's boxes.
enum class EntryOff {
    ByPercent,   // a percent was typed in its box's place
    BoxBelow,    // its box holds less than the entries in it
    AboveBase,   // the discount would take more than it applies to (waits)
};
struct EntryTakenOff {
    OpenEntry entry;
    EntryOff why;
};
struct EntriesFit {
    QVector<EntryTakenOff> off;
    bool typedChanged = false; // the typed amounts moved: the totals run again
};

// Before the totals take what was typed: the applied entries the boxes no
// longer carry whole are taken off (the last applied first), and the credits
// that would carry the discount over `discountBase` leave the box for
// `waiting`; waiting credits the order can now take whole come back. The
// boxes then hold every applied entry, and no entry is applied in part.
EntriesFit fitEntries(PendingEntries &entries, TypedAmounts &typed, double discountBase);
// What the screen says of an entry taken off.
QString entryOffNotice(const EntryTakenOff &off);

// What an edit's save says of the entries it opened again; empty for none.
QString reopenedNotice(const QVector<OpenEntry> &reopened);

// What a stored order's figures hold for entries: the other amounts and the
// discount as stored, and whether each was a percent's share (which takes
// the place of what was typed, so it carries no entry).
struct CarryingFigures {
    double other = 0;
    double discount = 0;
    bool otherByPercent = false;
    bool discountByPercent = false;
};

// The first of `entries` that `figures` do not carry whole (in table
// order, side by side), or nothing.
std::optional<OpenEntry> firstNotCarried(const QVector<OpenEntry> &entries, const CarryingFigures &figures);
// Of `entries` an order carried, those `figures` still carry whole, the
// first in table order first.
QVector<OpenEntry> carriedWhole(const QVector<OpenEntry> &entries, const CarryingFigures &figures);

} // namespace tarvelo::orders
