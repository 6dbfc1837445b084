#pragma once
// The help of the lines' keys (the "?" command shows it, X closes it).
#include <QGroupBox>

namespace tarvelo::accounting::vouchers {

class VoucherKeysHelp : public QGroupBox {
    Q_OBJECT
public:
    explicit VoucherKeysHelp(QWidget *parent = nullptr);
};

} // namespace tarvelo::accounting::vouchers
