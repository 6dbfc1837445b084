#pragma once
// The invoice manager's actions on one stored invoice: settling it in cash
// or undoing that, paying it on a card terminal or in parts, and what its
// opener learns of the picked invoice's customer (the courier goes through
// the order core's CourierAssignment). Every action is given the money the
// list showed on the invoice's row and the row's version from the read that
// filled the list, and refuses when the invoice as stored under its key
// differs from either (another workstation changed it meanwhile, its money,
// customer or courier); the money rules are the order core's Settlement.
#include "common/db/RowStamp.h"
#include "orders/core/CourierAssignment.h"
#include "orders/core/OrderRecord.h"
#include "orders/core/Settlement.h"

#include <QStringList>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::sales {

// The picked invoice's customer, as the order screens price and book it.
struct CustomerFlags {
    bool bookAccount = false; // chkAccDaftari
    bool ownPrice = false;    // chkCur
};

// What the manager's choice lists offer.
struct ManagerChoices {
    QStringList terminals; // Res_tblPoz, as stored
    QStringList tables;    // Res_tblMiz, by label
    QVector<orders::Courier> couriers;
};

class InvoiceManager {
public:
    explicit InvoiceManager(const Session &session) : m_session(session) {}

    ManagerChoices choices() const;

    // Cash settlement of an invoice that still owes, and its undoing for one
    // that owes nothing; the other way round is refused. Both need the
    // settlement right at edit level.
    orders::InvoiceMoney settle(qint64 invoiceId, const orders::InvoiceMoney &shown, const db::Loaded &listed) const;
    orders::InvoiceMoney unsettle(qint64 invoiceId, const orders::InvoiceMoney &shown, const db::Loaded &listed) const;
    // What the invoice still owes, paid on `terminal`.
    orders::InvoiceMoney payByCard(qint64 invoiceId, const QString &terminal, const orders::InvoiceMoney &shown,
                                   const db::Loaded &listed) const;
    // Before the payment split opens: refused for an invoice that owes
    // nothing or no longer holds what was shown.
    void checkSplit(qint64 invoiceId, const orders::InvoiceMoney &shown, const db::Loaded &listed) const;
    // After it closed: the header from the parts entered.
    orders::InvoiceMoney closeSplit(qint64 invoiceId, const QString &terminal) const;

    // Nothing for a customer code no customer has.
    std::optional<CustomerFlags> customerFlags(qint64 customerCode) const;
    // The invoice's lines, for the detail frame.
    QVector<orders::OrderLine> lines(qint64 invoiceId) const;

private:
    // The stored money of the invoice, read for a write.
    // `toReceive`: the action only receives money, which a final invoice still may.
    orders::InvoiceMoney stored(qint64 invoiceId, bool toReceive = false) const;
    // Refuses as changed elsewhere when the invoice differs from the row the list showed.
    void refuseIfChangedSinceListed(qint64 invoiceId, const db::Loaded &listed) const;

    const Session &m_session;
};

} // namespace tarvelo::sales
