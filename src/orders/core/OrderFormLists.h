#pragma once
// The drop-down lists and settings the order forms over the main order form
// (main, takeaway, simple, dining hall) read from the definitions, the
// invoice row and the SMS settings. No widgets; the other areas' lists
// (customers, card terminals, phrases) are read through their own services.
#include <QString>
#include <QStringList>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::orders {

// The switches of the SMS settings row (tbl_SetSMS) the takeaway and hall
// forms read; no settings row reads as everything off.
struct OrderSmsSwitches {
    bool enabled = false;       // chkOnSMS
    bool afterEdit = false;     // chkEdit
    bool orderList = false;     // chkSendService
    bool amount = false;        // chkCur
    bool managerAmount = false; // chkCurModir
};

class OrderFormLists {
public:
    explicit OrderFormLists(const db::Database &main) : m_main(main) {}

    // The tables by their description, in Persian alphabetical order.
    QStringList tableDescriptions() const;
    // The serving places in the order they were defined.
    QStringList servingPlacesAsDefined() const;
    // The courier the invoice keeps (txtNamePayek); empty for none or no invoice.
    QString courierOfInvoice(qint64 invoiceId) const;
    OrderSmsSwitches smsSwitches() const;

private:
    const db::Database &m_main;
};

} // namespace tarvelo::orders
