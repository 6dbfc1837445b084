#pragma once
// The order being entered on a screen, without widgets: its lines, the
// amounts typed into the boxes, the customer's pricing and the totals last
// computed. A screen keeps one per window and shows what it holds.
#include "orders/core/OrderEntries.h"
#include "orders/core/OrderPolicy.h"
#include "orders/core/OrderTotals.h"

namespace tarvelo::orders {

class OrderDraft {
public:
    explicit OrderDraft(ScreenPolicy policy = ScreenPolicy::mainForm());

    const ScreenPolicy &policy() const { return m_policy; }

    // A fresh order: one empty line row, every amount 0, no entry carried,
    // no stored invoice.
    void clear();

    // One unit more of `item`: the first line that holds it grows by one,
    // else the empty only row takes it, else a new line is appended. The
    // line takes the price of the item as it is now. Returns the line's row.
    int addItem(const MenuItemRow &item);
    // The line's quantity, as its box read it.
    void setQuantity(int row, double quantity);
    void setNote(int row, const QString &note);
    // Removes the line; the only line is emptied instead.
    void removeLine(int row);
    // The lines of a saved invoice, as stored (an empty list leaves one
    // empty row), every typed amount 0; the entries stay as they are.
    void setLines(const QVector<OrderLine> &lines);

    const QVector<OrderLine> &lines() const { return m_lines; }
    bool hasItems() const;

    TypedAmounts typed;
    PricingContext pricing;
    TotalsSettings settings;
    ContractPriceMap contractPrices; // used while the customer buys at contract prices
    bool customerOwnPrice = false;   // chkCur of this window's customer
    // The customer's debts and credits the boxes carry (`typed` holds them).
    PendingEntries entries;
    // The stored invoice the draft edits, as it was priced (pricedAtOf):
    // what its load showed stays until the user changes it.
    std::optional<PricedAt> pricedAt;

    // Recomputes the lines and the totals from the menu, the entries fitted
    // to what the boxes hold first (fitEntries).
    const TotalsResult &recalculate(const MenuSnapshot &menu, bool dropTaxOnce = false);
    const TotalsResult &totals() const { return m_totals; }
    // The entries the last recalculation took off, each to be said.
    const QVector<EntryTakenOff> &entriesTakenOff() const { return m_entriesOff; }

    // The order as it would be stored (header fields, the subscription code
    // among them, are the screen's).
    OrderRecord record(const OrderHeader &header) const;

private:
    ScreenPolicy m_policy;
    QVector<OrderLine> m_lines;
    TotalsResult m_totals;
    QVector<EntryTakenOff> m_entriesOff;
};

} // namespace tarvelo::orders
