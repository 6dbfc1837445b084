#pragma once
// The dining-hall order form: the main order form's widgets over the hall's
// policy. An order here has no table and no persons, carries the work group
// it is served by, the customer's mobile and a second name, and may be
// confirmed by SMS once it is saved. Invoices are picked in the invoice
// manager, so the form has no invoice tab and one item grid.
#include "orders/dining/DiningSms.h"
#include "orders/main/ContactBoxes.h"
#include "orders/main/FrmSefareshEsayBig.h"

namespace tarvelo::orders {

class FrmSefareshEsayBigSalon : public FrmSefareshEsayBig {
    Q_OBJECT
public:
    FrmSefareshEsayBigSalon(Session &session, int orderFormKind, QWidget *parent = nullptr);

protected:
    OrderHeader headerFromBoxes() const override;
    void customerFound(const FoundCustomer &customer) override;
    void customerForgotten() override;
    void invoiceShown(const StoredOrder &order) override;
    void orderFieldsCleared() override;
    void orderWritten(const SaveResult &saved, bool wasEdit) override;

private:
    void buildHallFields();

    TakeawaySmsSwitches m_sms;
    ContactBoxes m_contact;
    QPushButton *cmdViewFactor = nullptr;
};

} // namespace tarvelo::orders
