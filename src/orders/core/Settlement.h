#pragma once
// How an invoice was paid: settled in cash, paid on a card terminal, or the
// settlement undone. Each action writes the invoice it names, in one
// transaction, and keeps the header's money adding up: cash + card +
// remaining = payable, nothing remaining below 0, settled exactly when
// nothing is owed. An invoice with split rows (Res_tblPozFact) has its
// header recomputed from them: card first, then cash, up to the payable;
// more is change.
#include "common/session/Session.h"
#include "orders/core/OrderStore.h"

#include <QVector>

#include <optional>

namespace tarvelo::orders {

// Feature of the access rights that guards settlement.
inline constexpr int kSettlementFeature = 11;
// Settling an invoice is allowed above level 2 of its feature, and so are
// the card, split, courier and staff-meal actions beside it.
inline constexpr int kSettleLevel = 3;

struct InvoiceMoney {
    double payable = 0;   // CurTotal
    double cash = 0;      // CurDaryafti
    double card = 0;      // CurEtebari
    double remaining = 0; // CurBaghi
    bool settled = false; // ChkTasvieh
};

struct PaymentPart {
    QString kind; // "نقدي" or "اعتباري"
    double amount = 0;
};

// The invoice's money with its row locked for the caller's write, inside its
// transaction; refused with `gone` when the invoice is not stored, and when
// it is final: a final invoice belongs to a closed cash box. With
// `finalMayReceive` a final invoice is read as well: it may still receive
// what it owes (settle, card, split), never give back what it received.
InvoiceMoney moneyForWrite(const db::Database &main, qint64 invoiceId, const QString &gone, bool finalMayReceive = false);

// The money of an invoice header as a screen read it (a row of
// Res_tblSefaresh with its money columns).
InvoiceMoney moneyOf(const QSqlRecord &header);

// The invoice as the screen acting on it showed it: the whole invoice an
// order form loaded, or the money a list showed on its row. Passed to an
// action only; it copies what it is given.
class ShownInvoice {
public:
    ShownInvoice(const StoredOrder &order) : m_order(order) {}
    ShownInvoice(const InvoiceMoney &money) : m_money(money) {}

    // Inside the write transaction, with the header locked and `now` its
    // money read under the lock: refuses in Persian when the invoice
    // `invoiceId` differs from what was shown.
    void refuseChanged(const db::Database &main, qint64 invoiceId, const InvoiceMoney &now) const;

private:
    std::optional<StoredOrder> m_order;
    InvoiceMoney m_money;
};

// Each action is given the invoice as its screen showed it and refuses in
// Persian, inside its transaction, when the invoice changed since: it never
// pays an amount the screen did not show.
class Settlement {
public:
    explicit Settlement(const Session &session) : m_session(session) {}

    // Pays in cash what the invoice still owes; earlier parts stay. A final
    // invoice may be settled too: its day closed for edits, not for money.
    InvoiceMoney settle(qint64 invoiceId, const ShownInvoice &shown) const;
    // Nothing received any more: the parts and their split rows go. Refused
    // for a final invoice.
    InvoiceMoney unsettle(qint64 invoiceId, const ShownInvoice &shown) const;
    // Pays on `terminal` what the invoice still owes; earlier parts stay.
    // Refused when nothing is owed.
    InvoiceMoney payByCard(qint64 invoiceId, const QString &terminal, const ShownInvoice &shown) const;

    // After the payment split of the invoice closed: its header once more
    // from the split rows, with the terminal picked on the order screen.
    InvoiceMoney closeSplit(qint64 invoiceId, const QString &terminal) const;
    // Refuses a user who may not settle (UserRefusal); the split checks it
    // before it opens.
    void checkRight() const;
    // Refuses when the invoice changed since it was shown; the split checks
    // it before it opens.
    void checkUnchanged(qint64 invoiceId, const ShownInvoice &shown) const;

    InvoiceMoney money(qint64 invoiceId) const;

    // The header of `payable` paid by `parts`: card first, then cash, up to
    // the payable; more is change (the cash area's split computation).
    static InvoiceMoney fromParts(double payable, const QVector<PaymentPart> &parts);

private:
    const Session &m_session;
};

} // namespace tarvelo::orders
