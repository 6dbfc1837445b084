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
    std::function<const InvoiceListRow *()> selectedRow;      // the list's picked row, or nullptr
    std::function<bool()> listFilled;                         // the list was filled since the form opened
    std::function<void(const CourierOnInvoice &)> rowChanged; // the picked row's courier cells
    // The invoice the form shows, for the trips screen; empty number: none.
    struct ShownInvoice {
        qint64 id = 0;
        QString number, date, customerCode, customerName, payable;
    };
    std::function<ShownInvoice()> formInvoice;

    void assignPicked();  // cmbPayekName_Click
    void removeCourier(); // cmdDelPayk_Click
    void openTrips();     // cmdSabtPeyk_Click

    QComboBox *cmbPayekName = nullptr;
    QPushButton *cmdDelPayk = nullptr;
    QPushButton *cmdSabtPeyk = nullptr;

private:
    Session &m_session;
};

} // namespace tarvelo::orders
