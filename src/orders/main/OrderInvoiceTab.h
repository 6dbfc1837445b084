#pragma once
// The invoice tab of the main order form: the invoice list with its courier
// controls and the staff-meal button, and the payment bar under it. Picking
// an invoice, paying it or working out its staff meals hands the invoice
// back to the form through the functions the form sets; the rules are the
// order core's (InvoiceList, Settlement, StaffMeals).
#include "orders/main/OrderFormParts.h"

#include <QWidget>

#include <functional>

class QPushButton;

namespace tarvelo::orders {

class InvoiceListPanel;
class InvoicePaymentBar;

class OrderInvoiceTab : public QWidget {
    Q_OBJECT
public:
    OrderInvoiceTab(OrderFormParts &parts, QWidget *parent);

    // The payment bar's buttons say what they will do to the invoice shown.
    void showPaymentState();
    void runStaffMeals();

    InvoiceListPanel *list() const { return m_list; }
    InvoicePaymentBar *payment() const { return m_payment; }
    QPushButton *cmdKarmandi = nullptr;

    // What the tab needs from the form.
    std::function<void(qint64 id)> showStored; // the invoice as stored now, into the form
    std::function<void()> editShown;           // a double click: Edit
    std::function<void()> stateChanged;        // the record state changed: the buttons follow
    std::function<void()> clearShown;          // the list found nothing: the shown invoice goes
    std::function<void(int qtKey)> functionKey;
    std::function<void()> settledHere;         // the settle button ran

signals:
    // The invoice's payment changed.
    void moneyChanged(qint64 invoiceId);

private:
    QWidget *buildList();
    bool mayPick();
    void afterPayment(qint64 invoiceId);
    // After a payment refused: the invoice as stored now.
    void showAfterRefusal(qint64 invoiceId);

    OrderFormParts &m_parts;
    InvoiceListPanel *m_list = nullptr;
    InvoicePaymentBar *m_payment = nullptr;
};

} // namespace tarvelo::orders
