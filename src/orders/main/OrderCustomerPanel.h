#pragma once
// The customer row of the main order form's header: the picker and register
// buttons, the debit-credit screen, the companions count and the no-card
// toggle, with what the form keeps of the customer it looked up last. The
// lookup itself is the order core's CustomerLookup; the form fills the boxes.
#include "common/session/Session.h"
#include "orders/core/OrderStore.h"
#include "orders/main/OrderCustomerState.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace tarvelo::orders {

class OrderCustomerPanel : public QWidget {
    Q_OBJECT
public:
    explicit OrderCustomerPanel(Session &session, QWidget *parent = nullptr);

    // A new order: nothing of the customer before, the card toggle off.
    void clear();
    // The customer of a saved invoice as it was stored; the customer's own
    // price flag when the customer still exists.
    std::optional<bool> showInvoiceCustomer(const StoredOrder &o);
    // The companions count the customer's record gives.
    void showTakafol(int takafol);
    bool withoutCard() const;

    // A screen of another area, opened by name: modal when it is a dialog.
    static void openScreen(Session &session, const QString &name, QWidget *parent, bool modal);

    // The buttons' commands, which the form runs.
    std::function<void()> pick;         // cmdSabtCode: the picker
    std::function<void()> openRegister; // cmdSabtMoshtarek: the customer register

    OrderCustomerState state;

    QPushButton *cmdSabtCode = nullptr;
    QPushButton *cmdSabtMoshtarek = nullptr;
    QPushButton *cmdBedBes = nullptr;
    QPushButton *NoKart = nullptr; // not in the panel's row: the form places it
    QLabel *lblHamrah = nullptr;

private:
    void colourNoCard();

    Session &m_session;
};

} // namespace tarvelo::orders
