#pragma once
// The simple order form: the main order form's widgets over the simple
// policy. Two layouts, chosen by the user's order settings: a touch panel of
// ten categories with a keypad, or the item grids with entry by code. An
// order here names its serving place, and both it and the subscription code
// must be filled before a save.
#include "orders/main/FrmSefareshEsayBig.h"

namespace tarvelo::orders {

class FrmSefareshEsay : public FrmSefareshEsayBig {
    Q_OBJECT
public:
    // The form kinds of the user's order settings that open this form.
    static constexpr int kTouchKind = 3; // "فرم لمسي دو"
    static constexpr int kGridKind = 5;  // "فرم جدولي دو"

    FrmSefareshEsay(Session &session, int orderFormKind, QWidget *parent = nullptr);

    bool touchLayout() const { return m_touch; }

protected:
    OrderHeader headerFromBoxes() const override;
    void invoiceShown(const StoredOrder &order) override;
    bool headerRefused() override;
    QHash<QString, QString> printLayouts() const override;
    // F11 starts the serial caller ID here, not the correction save.
    FormCommand commandForKey(int qtKey) const override;

private:
    void buildServingPlace();

    bool m_touch = false;
    QComboBox *cmbSabtServ = nullptr;
};

} // namespace tarvelo::orders
