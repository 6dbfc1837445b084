#pragma once
// The order's lines and totals as they are typed on the main order form: an
// item added, a quantity or note edited, a line removed, the percents and
// the once-only tax drop, and the totals worked out again. The pricing is
// the order draft's; this object shows its results in the panels.
#include "orders/main/OrderFormParts.h"
#include "orders/core/OrderNumbers.h"

#include <functional>

namespace tarvelo::orders {

class OrderLineEntry {
public:
    explicit OrderLineEntry(OrderFormParts &parts) : m_parts(parts) {}

    // One unit of the item; false when refused. Opens an order when none is.
    bool addItem(qint32 code);
    void showLines();
    void openQuantityEditor(int row);
    // The quantity box's text as typed into the current line; `done`: the
    // box is left (Enter, the focus gone), so a text that is no quantity
    // within the bound is refused, the former quantity back.
    // False when the text was refused.
    bool quantityEdited(const QString &text, bool done = false);
    // What stands in an open quantity box counts as if it were left: false
    // when it is refused (a save then stops there).
    bool quantityBoxStands();
    void gridPressed(int row, int column);
    void removeCurrentLine();
    // The note box's text into the current line.
    void noteEdited(const QString &text);
    // Recomputes lines and totals into the boxes.
    void recalculate();
    void percentChanged(bool discount);
    void dropTaxOnce();

    // What the entry needs from the form.
    std::function<void()> openOrder;      // no order is being entered: begin one
    std::function<void()> restartTyping;  // the keypad's next digit starts afresh
    std::function<void()> quantityOpened; // the quantity box has the focus

private:
    const MenuSnapshot &menuForRecalc();

    OrderFormParts &m_parts;
    MenuSnapshot m_currentDishes; // the order's dishes as last read, when each run reads them
    LineQuantityTyping m_typing;  // the quantity box of the current line
};

} // namespace tarvelo::orders
