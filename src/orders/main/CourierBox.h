#pragma once
// The courier controls of the invoice tab: the courier combo assigns a
// courier to the invoice picked in the list, "حذف پيك" takes it off again,
// and the trips button opens the courier-trips screen for the invoice the
// form shows. The rules live in CourierAssignment.
#include "common/session/Session.h"
#include "orders/core/CourierAssignment.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QPushButton;

namespace tarvelo::orders {

struct InvoiceListRow;

class CourierBox : public QWidget {
    Q_OBJECT
public:
    CourierBox(Session &session, QWidget *parent = nullptr);

    // Refills the combo with the active couriers (the form's load does it once).
    void fillCouriers();
    // Shows the courier of a picked row.
    void showCourier(const QString &name);

    // What the box needs from its form and list.
    std::function<const InvoiceListRow *()> pickedRow; // the list's picked row, or nullptr
    std::function<bool()> listFilled;                  // the list was filled since the form opened
    // A write refused because another workstation changed the invoice: the
    // form and the list show it as stored now, all its figures together.
    std::function<void(qint64 invoiceId)> refusedAsChanged;
    // The invoice its owner shows, for the trips screen; empty number: none.
    struct ShownInvoice {
        qint64 id = 0;
        QString number, date, customerCode, customerName, payable;
    };

    void assignPicked(); // cmbPayekName_Click
    // "حذف پيك" and the trips button ask the owner (removeAsked, tripsAsked),
    // who answers with the invoice it shows.
    void removeCourier(const ShownInvoice &shown); // cmdDelPayk_Click
    void openTrips(const ShownInvoice &shown);     // cmdSabtPeyk_Click

    QComboBox *cmbPayekName = nullptr;
    QPushButton *cmdDelPayk = nullptr;
    QPushButton *cmdSabtPeyk = nullptr;

signals:
    void removeAsked();
    void tripsAsked();
    // The picked row's courier changed: its courier cells follow.
    void courierChanged(const tarvelo::orders::CourierOnInvoice &on);

private:
    // After a refused write: the courier the invoice keeps, and the invoice as stored.
    void showStored(qint64 invoice, const QString &refusal);
    Session &m_session;
};

} // namespace tarvelo::orders
