#pragma once
// The customer's mobile and a second name that the forms taking orders
// without a table (takeaway, dining hall) keep with an order: filled from the
// customer found or the invoice shown, stored with the header, cleared with
// the order.
#include "orders/core/CustomerLookup.h"
#include "orders/core/OrderRecord.h"
#include "orders/core/OrderStore.h"

class QLineEdit;
class QWidget;

namespace tarvelo::orders {

class ContactBoxes {
public:
    // Creates the boxes txtMobile and txtNameTwo in `frame`.
    void create(QWidget *frame);

    QLineEdit *mobile() const { return m_mobile; }
    QLineEdit *secondName() const { return m_secondName; }

    // The header of an order without a table or persons, with both boxes.
    void writeInto(OrderHeader &header) const;
    void showCustomer(const FoundCustomer &customer);
    void showInvoice(const StoredOrder &order);
    void clear();

private:
    QLineEdit *m_mobile = nullptr;
    QLineEdit *m_secondName = nullptr;
};

} // namespace tarvelo::orders
