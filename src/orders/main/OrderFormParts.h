#pragma once
// What the main order form's command objects share: the session, the order
// being entered and the record state, the invoice the window shows, and the
// form's panels. The form fills it as it builds its panels; the command
// objects read the panels' boxes through it, never through the form.
#include "common/session/Session.h"
#include "orders/core/CustomerLookup.h"
#include "orders/core/MenuLookup.h"
#include "orders/core/OrderDraft.h"
#include "orders/core/OrderFormController.h"
#include "orders/core/OrderStore.h"

#include <functional>
#include <optional>

class QTabWidget;

namespace tarvelo::orders {

class OrderHeaderPanel;
class OrderTotalsPanel;
class OrderLinesPanel;
class OrderCommandBar;
class OrderCustomerPanel;
class ItemCodeEntry;
class ItemSearchPanel;

struct OrderFormParts {
    OrderFormParts(Session &s, int formKind, OrderDraft &d, OrderFormController &c, MenuLookup &m)
        : session(s), orderFormKind(formKind), draft(d), controller(c), menu(m)
    {
    }

    Session &session;
    int orderFormKind = 0;
    OrderDraft &draft;
    OrderFormController &controller;
    MenuLookup &menu;

    // The invoice this window shows, as it was loaded or saved.
    std::optional<StoredOrder> shown;
    // The record state as the buttons last showed it.
    bool newMode = false;
    bool editMode = false;
    bool entering() const { return newMode || editMode; }
    // Something typed into the new order being entered (a line, a customer, a table...).
    std::function<bool()> typedIntoNewOrder;
    // The program is filling the boxes: no box change is an edit of the order.
    bool recalculating = false;
    // The user's own tax switch; an order may drop its tax once.
    bool userApplyTax = false;

    QTabWidget *tabs = nullptr;
    OrderHeaderPanel *header = nullptr;
    OrderTotalsPanel *totals = nullptr;
    OrderLinesPanel *lines = nullptr;
    OrderCommandBar *commands = nullptr;
    OrderCustomerPanel *customer = nullptr;
    ItemCodeEntry *itemEntry = nullptr;
    ItemSearchPanel *itemSearch = nullptr;
};

} // namespace tarvelo::orders
