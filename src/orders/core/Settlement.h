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

namespace tarvelo::orders {

// Feature of the access rights that guards settlement.
inline constexpr int kSettlementFeature = 11;
// Settling, card, split, courier and staff-meal actions change the invoice's
// money: the view level (3) may look, the edit level writes.
inline constexpr int kSettleLevel = 4;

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

// Each action given the invoice as the screen loaded it (`loaded`) refuses
// in Persian, inside its transaction, when the invoice changed since: it
// never pays an amount the screen did not show.
class Settlement {
public:
    explicit Settlement(const Session &session) : m_session(session) {}

    // Pays in cash what the invoice still owes; earlier parts stay. A final
    // invoice may be settled too: its day closed for edits, not for money.
    InvoiceMoney settle(qint64 invoiceId, const StoredOrder *loaded = nullptr) const;
    // Nothing received any more: the parts and their split rows go. Refused
    // for a final invoice.
    InvoiceMoney unsettle(qint64 invoiceId, const StoredOrder *loaded = nullptr) const;
    // Pays on `terminal` what the invoice still owes; earlier parts stay.
    // Refused when nothing is owed.
    InvoiceMoney payByCard(qint64 invoiceId, const QString &terminal, const StoredOrder *loaded = nullptr) const;

    // After the payment split of the invoice closed: its header once more
    // from the split rows, with the terminal picked on the order screen.
    InvoiceMoney closeSplit(qint64 invoiceId, const QString &terminal) const;
    // Refuses a user who may not settle (UserRefusal); the split checks it
    // before it opens.
    void checkRight() const;
    // Refuses when the invoice changed since `loaded` read it; the split
    // checks it before it opens.
    void checkUnchanged(const StoredOrder &loaded) const;

    InvoiceMoney money(qint64 invoiceId) const;

    // The header of `payable` paid by `parts`: card first, then cash, up to
    // the payable; more is change (the cash area's split computation).
    static InvoiceMoney fromParts(double payable, const QVector<PaymentPart> &parts);

private:
    const Session &m_session;
};

} // namespace tarvelo::orders
