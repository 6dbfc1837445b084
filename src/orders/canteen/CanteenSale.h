#pragma once
// The rules of a card canteen sale, without widgets: who the card or code is,
// what the one item costs them, and the save, whose once-a-day and credit
// checks are made again inside its transaction from the stored orders, so two
// workstations presenting one card at once sell once.
#include "common/session/Session.h"
#include "orders/core/OrderRecord.h"
#include "orders/core/OrderStore.h"

#include <functional>
#include <optional>

namespace tarvelo::orders {

struct CanteenCustomer {
    qint64 code = 0;
    QString name;           // LastName
    QString group;          // TypeMoshtari
    bool ownPrice = false;  // chkCur: own prices, and the credit test applies
    double creditLeft = 0;  // with credit control on and own prices; 0 otherwise
    // The customer's row as this lookup read it, for the save's check.
    std::optional<db::Loaded> version;
    // His credit left as this lookup read it, when it did.
    std::optional<db::Loaded> credit;
};

struct CanteenLookup {
    enum class Outcome { Found, Unknown, BoughtToday };
    Outcome outcome = Outcome::Unknown;
    CanteenCustomer customer;
};

// What the screen holds when the save runs.
struct CanteenOrder {
    QString subscriptionCode; // as typed or read from the card
    QString customerName;
    bool ownPrice = false;
    QString mealTime;
    QString workGroup;
    QString date;             // the invoice date
    OrderLine line;           // the one item; code 0 when none
    // The payable the screen showed; the save refuses another.
    std::optional<double> shownPayable;
    // The customer's row as the lookup that filled the boxes read it: one
    // the register changed since is refused (kCustomerChanged).
    std::optional<db::Loaded> customerLookedUp;
    // His credit left as that lookup read it, when it did: one another
    // workstation changed since is refused (kCreditChanged).
    std::optional<db::Loaded> creditLookedUp;
};

class CanteenSale {
public:
    explicit CanteenSale(const Session &session) : m_session(session) {}

    bool creditControl() const;

    // The customer `code` for an invoice dated `invoiceDate`. With credit
    // control on, a customer who already has an order that day is refused.
    CanteenLookup lookup(qint64 code, const QString &invoiceDate) const;

    // The unit price of `item` (menu price `menuPrice`) for the customer: a
    // running contract's price for a customer with own prices, the fixed
    // price of the fixed-price group, else the menu price.
    double unitPrice(const QString &subscriptionCode, bool ownPrice, const QString &group, qint32 item, double menuPrice) const;

    // The message of the first check the order fails before anything is
    // written, or nothing.
    std::optional<QString> refusal(const CanteenOrder &order) const;

    // Stores the order with the day's next number; throws UserRefusal with
    // the check's message when a check fails, before or inside the
    // transaction (nothing is then stored).
    SaveResult save(const CanteenOrder &order) const;

    // Steps inside the save's transaction (tests interleave a second workstation there).
    std::function<void(const QString &step)> stepHook;

private:
    const Session &m_session;
};

} // namespace tarvelo::orders
