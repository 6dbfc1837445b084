#pragma once
// The contract's status (pending, performed, cancelled), its kind (a
// pre-contract, an amendment) and its text line, under the booking and its
// amounts.
#include "hall/core/Contracts.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace tarvelo::hall {

class ContractStatusBar : public QWidget {
    Q_OBJECT
public:
    explicit ContractStatusBar(QWidget *parent = nullptr);

    void clear();
    void show(const ContractRecord &c);
    void read(ContractRecord &c) const;
    void setEntering(bool entering);
    // 1 pending, 2 performed, 3 cancelled.
    int status() const;

    QRadioButton *optVaze1, *optVaze2, *optVaze3;
    QCheckBox *chkPishF, *chkEslahiyeh;
    QLineEdit *MatneQar;
};

} // namespace tarvelo::hall
