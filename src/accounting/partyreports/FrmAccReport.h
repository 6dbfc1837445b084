#pragma once
#include "accounting/partyreports/PartyBalances.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace tarvelo::accounting::partyreports {

// The simple party reports: debtors and creditors by floating code, and a
// party's voucher lines on a double-click.
class FrmAccReport : public QDialog {
    Q_OBJECT
public:
    FrmAccReport(Session &session, QWidget *parent = nullptr);

    PartyFilter filter() const;
    void fillter();
    void openDetail(int row);
    void cmdGoBack_Click();

    QTabWidget *SSTab1;
    QLineEdit *txtDateAz, *txtDateTa;
    QCheckBox *chkBed, *chkBes, *chkMandeh;
    QPushButton *cmdFillter, *cmdGoBack;
    QTableWidget *GridView, *GridRizAcc;
    QGroupBox *FraRizAcc;
    QLabel *lblCodeRizAcc, *lblDescRizAcc;

private:
    Session &m_session;
    PartyBalances m_service;
    PartyFilter m_shown; // the filter the list was built with; its detail uses the same
};

} // namespace tarvelo::accounting::partyreports
