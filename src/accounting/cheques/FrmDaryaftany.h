#pragma once
#include "accounting/cheques/ChequeService.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QVBoxLayout;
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
    void cmdBabat_Click();

    // The receivable list's panel: the search kinds, the search, the search
    // screen and the printout of what the list shows.
    void cmbSearch_Click();
    void fillterData();
    void cmdFilter_Click();
    void cmdPrintDar_Click();
    void cmdPrintRep_Click();
    const ReceivableQuery &shownReceivables() const { return m_shownQuery; }

    // The payable report frame: narrows the payable list, prints what it shows.
    PayableQuery payableQuery() const;
    void cmdFilterRep_Click();
    void cmdPrintP_Click();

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
    QComboBox *cmbSearch;
    QLabel *lblSearchDate, *lblSearchTaDate;
    QLineEdit *txtSearchDate, *txtSearchTaDate;
    QPushButton *cmdFilter, *cmdPrintDar, *cmdPrintRep, *cmdSendDate, *cmdVosol, *cmdBabat, *cmdBankDaryaft;
    QCheckBox *chkVosolShod;
    QLineEdit *txtDateAz, *txtDateTa, *txtCodeRep, *txtNameRep;
    QPushButton *cmdDateP, *cmdCodeRep, *cmdFilterRep, *cmdPrintP;
    QRadioButton *optYes, *optNo;
    QPushButton *cmdTaraf;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildReceivable();
    void buildSearchPanel(QWidget *page, QVBoxLayout *v);
    void buildPayableReport(QWidget *page, QVBoxLayout *v);
    void wireFieldKeys();
    void hideSearch();
    ListSearch searchKind() const;
    ReceivableQuery baseQuery() const;
    void showReceivables(const ReceivableQuery &query, qint64 show);
    void showPayables(const PayableQuery &query, qint64 show);
    void putWorkingDate(QLineEdit *box);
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
    ReceivableQuery m_shownQuery;  // what the receivable grid shows
    PayableQuery m_shownPayable;   // what the payable grid shows
    QHash<QObject *, QWidget *> m_enterNext;
    QHash<QObject *, QPushButton *> m_f7;
};

// The register, or nullptr (with the refusal shown) below the opening level.
QWidget *openChequeRegister(Session &session, QWidget *parent);

} // namespace tarvelo::accounting::cheques
