#pragma once
// The customer side of the main order form: the subscription-code box and
// its list, the lookup by code (name, address, delivery charge, contract
// prices, credit and open entries into the boxes), the once-a-day question,
// the picker, the card reader, and a caller of the call list taken as an
// order. The rules are the order core's CustomerLookup; this object fills
// the panels' boxes with its answers.
#include "orders/main/OrderFormParts.h"

#include <QObject>

#include <functional>

class QWidget;

namespace tarvelo::callerid {
class FraCaller;
struct ListedCall;
} // namespace tarvelo::callerid

namespace tarvelo::orders {

class OrderLineEntry;

class OrderCustomerLookup : public QObject {
    Q_OBJECT
public:
    OrderCustomerLookup(OrderFormParts &parts, OrderLineEntry &entry, QWidget *window);

    // The customer row of the header (into parts.customer), with the code
    // box's list and keys wired to the lookup.
    OrderCustomerPanel *buildPanel(QWidget *frame);

    // By the subscription-code box.
    void lookUp();
    // The customer of the code in the box was looked up and the screen shows
    // what the save will store; false stops the save.
    bool lookedUpForSave();
    // The once-a-day question of a code the save finds not yet asked about;
    // false when the user answered no.
    bool secondPurchaseAnswered();
    void forget();
    void pick();
    void cardSwiped(const QString &identifier);
    // A new order: nothing of the customer before.
    void clear();
    void showCustomerOfInvoice(const StoredOrder &o);
    void takeCall(const callerid::ListedCall &call, callerid::FraCaller *list);
    // The register opened for a caller's number; the customer saved there
    // becomes the order's.
    void registerCallerHere(const QString &number);

    // What the lookup needs from the form.
    std::function<void(const FoundCustomer &)> whenFound;
    std::function<void()> whenForgotten;
    std::function<void()> openRegisterScreen;
    std::function<void()> anotherWindow; // a further order window for a call
    std::function<void()> beginOrder;

private:
    // The boxes take `next` in place of the entries they carried, what the
    // user typed kept.
    void replaceEntriesWith(const PendingEntries &next);
    void dropEntries();

    OrderFormParts &m_parts;
    OrderLineEntry &m_entry;
    QWidget *m_window;
};

} // namespace tarvelo::orders
