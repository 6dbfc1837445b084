#pragma once
// The amounts half of the contract's boxes: entrance and package amounts,
// services, the service and forecast percents, discounts, total, VAT,
// payable, deposit, received, refund and remaining, with the buttons to the
// services and the receipts. ContractService works the figures out; the
// panel shows them and reads what was typed.
#include "hall/core/ContractAmounts.h"
#include "hall/core/Contracts.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tarvelo::hall {

class ContractPricingPanel : public QWidget {
    Q_OBJECT
public:
    explicit ContractPricingPanel(QWidget *parent = nullptr);

    // The boxes whose leaving recomputes the contract.
    QList<QLineEdit *> recomputingBoxes() const;

    // The package's prices for `guests` (none: the package is not stored).
    void applyPackage(const std::optional<PackagePrices> &prices, double guests);
    void showAmounts(const ContractAmountResult &a, const ContractRecord &typed);

    void clear();
    void show(const ContractRecord &c);
    // The amounts into `c`; a typo in a box is refused with the box's name.
    void read(ContractRecord &c) const;
    // Entering opens the typed boxes and closes the services and receipts,
    // which write the stored contract.
    void setEntering(bool entering);

    QLineEdit *MablaqInter, *MablaqSrevice, *MablaqSayer, *DarsadService, *MablaqPazirayee, *DarsadPishbini, *MablaghPishbini;
    QLineEdit *MablaqTakhfif, *MablaqTakhfifPer, *MablaqTakhfifCo, *MablaqCol, *Maliyat3, *MablaqGhbelP, *MablaqPish;
    QLineEdit *MablaghDaryafti, *MablaghMarjoee, *MablaqMandeh;
    QCheckBox *chkMaliyat3Calc;
    QPushButton *cmdRadirada, *cmdMabalegh;

private:
    void formatAmountBoxes();
};

} // namespace tarvelo::hall
