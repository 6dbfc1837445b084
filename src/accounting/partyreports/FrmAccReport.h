#pragma once
#include "accounting/partyreports/PartyBalances.h"
#include "accounting/partyreports/PartyStatement.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QComboBox;
class QTabWidget;
class QTableWidget;

namespace tarvelo::accounting::partyreports {

// The simple party reports: debtors and creditors by floating code (a party's
// voucher lines on a double-click), and a party's statement from the
// restaurant's own records. Mode 1 shows the first tab alone, mode 2 the
// statement alone, any other both.
class FrmAccReport : public QDialog {
    Q_OBJECT
public:
    FrmAccReport(Session &session, int mode = 0, QWidget *parent = nullptr);

    PartyFilter filter() const;
    void fillter();
    void openDetail(int row);
    void cmdGoBack_Click();
    void cmdPrintDar_Click();
    void cmdRepRiz_Click();

    StatementRequest statementRequest() const;
    void cmdCalc_Click();
    void cmdRepReport_Click();
    void cmdCodeMoshtari_Click();
    void lookUpParty();

    QTabWidget *SSTab1;
    QLineEdit *txtDateAz, *txtDateTa;
    QCheckBox *chkBed, *chkBes, *chkMandeh;
    QPushButton *cmdFillter, *cmdGoBack, *cmdPrintDar, *cmdRepRiz;
    QTableWidget *GridView, *GridRizAcc;
    QGroupBox *FraRizAcc;
    QLabel *lblCodeRizAcc, *lblDescRizAcc;

    QLineEdit *txtDateTarafAz, *txtDateTarafTa, *txtCodeMoshtari, *txtRepCodeTaraf;
    QComboBox *cmbNameMOshtari, *cmbRepTaraf;
    QPushButton *cmdCodeMoshtari, *cmdRepTaraf, *cmdDateTarafAz, *cmdDateTarafTa, *cmdCalc, *cmdRepReport;
    QCheckBox *chkForosh, *chkAnbar, *chkHazineha, *chkSandogh, *chkChk;
    QRadioButton *optColi, *optiRiz;
    QTableWidget *GridViewAcc;

private:
    Session &m_session;
    PartyBalances m_service;
    void buildStatementTab();
    void showStatement();

    PartyFilter m_shown; // the filter the list was built with; its detail and printouts use the same
    bool m_shownBalance = false;
};

} // namespace tarvelo::accounting::partyreports
