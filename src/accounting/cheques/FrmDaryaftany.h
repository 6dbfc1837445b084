#pragma once
#include "accounting/cheques/ChequeService.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolBar;

namespace tarvelo::accounting::cheques {

// The cheque register: received cheques and amounts on the first tab, issued
// cheques on the second. The rules live in ChequeService and ChequeRules.
// Opened through openChequeRegister, which checks the user's level first.
class FrmDaryaftany : public QDialog {
    Q_OBJECT
public:
    FrmDaryaftany(Session &session, QWidget *parent = nullptr);

    enum class Mode { Browse, New, Edit };
    Mode receivableMode() const { return m_mode; }
    Mode payableMode() const { return m_payMode; }

    void runToolbar7(const QString &key);
    void runPayableToolbar(const QString &key);
    void cmdNamePardakht_Click();
    void cmdNameVagozar_Click();
    void cmdClose_Click();

    QTabWidget *SSTab1;
    QToolBar *Toolbar7, *tblPardakhti;
    QTableWidget *Grid, *GridPardakhtani;
    QLineEdit *txtDate, *txtDateVosol, *txtMablagh, *txtNamePardakhtKonnadeh, *txtBabat, *txtNeshani, *txtTel,
        *txtTozihat, *txtBank, *IdCompany, *NameVagozar, *IdNameVagozar;
    QComboBox *cmbNoeDaryaft;
    QCheckBox *chkBargashti, *chkVosol, *chkVagozar, *DarHalVosol, *CheckVosol, *chkBargasht;
    QGroupBox *FraVagozar;
    QPushButton *cmdNamePardakht, *cmdVagzarView, *cmdNameVagozar, *cmdClose;
    QLineEdit *txtNameBank, *txtNumHesab, *txtNumCheck, *txtDatePardakht, *txtMablaghPar, *txtCodedaryaft,
        *txtNameDaryaft, *txtBabatPardakht;
    QCheckBox *chkVosolShod;
    QRadioButton *optYes, *optNo;
    QPushButton *cmdTaraf;

private:
    QWidget *buildReceivable();
    QWidget *buildPayable();
    void reloadReceivables(qint64 show);
    void showReceivable(int row);
    void clearReceivable();
    void setReceivableMode(Mode mode);
    ChequeFlags flags() const;
    void setFlags(const ChequeFlags &flags);
    void stateBoxClicked(ChequeBox box, bool ticked);
    void applyBoxStates();
    ReceivedEntry receivedEntry() const;

    void reloadPayables(qint64 show);
    void showPayable(int row);
    void clearPayable();
    void setPayableMode(Mode mode);

    Session &m_session;
    ChequeService m_service;
    Mode m_mode = Mode::Browse, m_payMode = Mode::Browse;
    QVector<ReceivedCheque> m_received;
    int m_row = -1;
    QVector<IssuedCheque> m_issued;
    int m_payRow = -1;
    bool m_settingFlags = false;
};

// The register, or nullptr (with the refusal shown) below the opening level.
QWidget *openChequeRegister(Session &session, QWidget *parent);

} // namespace tarvelo::accounting::cheques
