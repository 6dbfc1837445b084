#pragma once
#include "accounting/salestax/SalesTaxService.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tarvelo::accounting::salestax {

// The quarterly sales-tax screen: a quarter of the working year in one of three views.
class FrmRepMaliyat : public QWidget {
    Q_OBJECT
public:
    FrmRepMaliyat(Session &session, QWidget *parent = nullptr);

    void cmbDoreh_Click();
    void cmdView_Click();
    void cmdPrint_Click();
    void viewChosen();

    QRadioButton *optSale, *optKharid, *optDaily, *optSumRoz, *optSumCustomer;
    QComboBox *cmbDoreh;
    QLineEdit *txtRepDateAz, *txtRepDateTa;
    QTableWidget *GridRep;
    QGroupBox *FraPrint;
    QPushButton *cmdView, *cmdPrint, *cmdSendZelqa;
    QLabel *lblTotal, *lblSumMaliyat;

private:
    SalesTaxView view() const;
    Session &m_session;
    SalesTaxService m_service;
    std::optional<SalesTaxQuery> m_shown; // what the grid shows, and the printout prints
};

} // namespace tarvelo::accounting::salestax
