#pragma once
// The takeaway order form: the main order form's widgets over the takeaway
// policy. An order here has no table and no persons, carries the customer's
// mobile and a second name, and may be confirmed by SMS once it is saved.
// Invoices are picked in the invoice manager, so the form has no invoice tab.
#include "orders/main/ContactBoxes.h"
#include "orders/main/FrmSefareshEsayBig.h"
#include "orders/takeaway/TakeawaySms.h"

namespace tarvelo::orders {

class FrmSefareshEsayBigBiron : public FrmSefareshEsayBig {
    Q_OBJECT
public:
    FrmSefareshEsayBigBiron(Session &session, int orderFormKind, QWidget *parent = nullptr);

    // The mobile box's number into the register row of the code shown.
    void saveMobile();
    // The SMS queue viewer.
    void openSmsQueue();
    // F9: the plain register; the code list then offers every active customer.
    void openCustomerRegister() override;

protected:
    OrderHeader headerFromBoxes() const override;
    FormCommand commandForKey(int qtKey) const override;
    void customerFound(const FoundCustomer &customer) override;
    void customerForgotten() override;
    void invoiceShown(const StoredOrder &order) override;
    void orderFieldsCleared() override;
    void orderWritten(const SaveResult &saved, bool wasEdit) override;
    void registerCaller(const QString &number, qint64 knownCode) override;

private:
    void buildTakeawayFields();
    void prepareSms();
    // The code box's list: active customers by code, `limit` 0 for all.
    void refillCodeList(int limit);

    TakeawaySmsSwitches m_sms;
    QString m_restaurantMobile;
    ContactBoxes m_contact;
    QPushButton *cmdSaveMobile = nullptr;
    QPushButton *lblSMS = nullptr;
    QPushButton *cmdViewFactor = nullptr;
};

} // namespace tarvelo::orders
