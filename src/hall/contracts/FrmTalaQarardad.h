#pragma once
#include "hall/core/Contracts.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolBar;

namespace tarvelo {
class Session;
namespace ui {
class RecordToolbar;
}
} // namespace tarvelo

namespace tarvelo::hall {

class ContractBookingPanel;
class ContractListPanel;
class ContractMenuPanel;
class ContractPricingPanel;
class ContractPrintBar;
class ContractStatusBar;
class DayBookingsBox;
class TimeSlotsPanel;
struct ShownContract;

// The hall's contracts: one contract at a time in boxes named after its
// columns (tab 0), and the filtered list of contracts (tab 1). Opened empty
// (mode 1) or on one contract from the calendar (mode 2). The rules live in
// ContractService, ContractMenuLines and TimeSlots; the panels show and
// collect, each owning its own state, and this form wires them to the
// contract shown: its id, its version as loaded and the toolbar's state.
class FrmTalaQarardad : public QWidget {
    Q_OBJECT
public:
    enum Mode { OpenEmpty = 1, OpenContract = 2 };
    enum class ToolbarState { Empty, Showing, Editing };

    FrmTalaQarardad(Session &session, int mode, qint64 contractId = 0, QWidget *parent = nullptr);

    // The layouts of the contract, by the format list's texts, in list order.
    static QVector<QPair<QString, QStringList>> printFormats();

    ContractBookingPanel *booking = nullptr;
    ContractPricingPanel *pricing = nullptr;
    ContractStatusBar *status = nullptr;
    ContractMenuPanel *menuLines = nullptr;
    ContractPrintBar *printBar = nullptr;
    DayBookingsBox *dayBookings = nullptr;
    TimeSlotsPanel *timeSlots = nullptr;
    ContractListPanel *contractList = nullptr;

    // The panels' controls under their old names.
    QTabWidget *SSTab1;
    QGroupBox *SSFrame6, *SSFrame5, *FraTime, *FraDateView, *FraMenu;
    // The contract's boxes.
    QLineEdit *NumQar, *DateEmza, *DateQar, *TimeAz, *TimeTa, *TarafQar, *R_CodeTaraf, *Tedad;
    QLineEdit *MablaqInter, *MablaqSrevice, *MablaqSayer, *DarsadService, *MablaqPazirayee, *DarsadPishbini, *MablaghPishbini;
    QLineEdit *MablaqTakhfif, *MablaqTakhfifPer, *MablaqTakhfifCo, *MablaqCol, *Maliyat3, *MablaqGhbelP, *MablaqPish;
    QLineEdit *MablaghDaryafti, *MablaghMarjoee, *MablaqMandeh, *MatneQar;
    QPlainTextEdit *DescQar;
    QLabel *lblRoze;
    QComboBox *SelectMenu, *NameMarasem, *NameTalar, *NoeMarasem;
    QRadioButton *optVaze1, *optVaze2, *optVaze3;
    QCheckBox *chkPishF, *chkEslahiyeh, *chkMaliyat3Calc;
    ui::RecordToolbar *tlbQarar;
    QPushButton *cmdNum, *cmdDate, *cmdDateEmza, *cmdHourAz, *cmdHourTa, *cmdName, *cmdDateView, *cmdTimeMarasem;
    QPushButton *cmdRadirada, *cmdMabalegh;
    // Menu lines.
    QTableWidget *GridMenu, *GridSelectMenu;
    QLineEdit *txtName, *txtTedad, *txtDarsad, *txtCode, *txtId, *txtSearchSelectMenu;
    QPushButton *cmdNew, *cmdEdit, *cmdSabt, *CmdDel, *cmdUndo, *cmdInsertMenu, *cmdSelect, *cmdViewMenu, *cmdMenu;
    // Printing and the calendar.
    QComboBox *cmbFormat;
    QCheckBox *chkNoCur;
    QPushButton *cmdPrintQarar, *cmdTaghvim;
    // Day bookings.
    QTableWidget *GridDateView;
    QPushButton *cmdClose;
    // Time slots.
    QTableWidget *GridTime;
    QLineEdit *NameZaman, *TimeStart, *TimeEnd;
    QPushButton *cmdNewT, *cmdEditT, *cmdSabtT, *cmdDelT, *cmdCloseT;
    // The list tab.
    QLineEdit *txtDateAz, *txtDateTa, *txtDateEmzaAz, *txtDateEmzaTa, *R_Tarafe, *txtTarraf;
    QPushButton *cmdTaraf, *cmdPrintRep;
    QComboBox *cmdTalar, *cmbMenu, *cmbMarasem, *cmbSarfe, *cmbRepGh;
    QRadioButton *opt1, *opt2, *opt3, *opt4, *optPQ, *optQ, *optAll;
    QCheckBox *chkVadieh;
    QToolBar *tblGhFilter;
    QTableWidget *GridView;

    qint64 openContractId() const { return m_openId; }
    ToolbarState toolbarState() const { return m_state; }

    // Toolbar keys: "New", "Edit", "Update", "Undo", "Del".
    void pressToolbar(const QString &key);
    void calcContractAmounts();
    void priceGuests();
    void chooseSlot(const QString &name);
    void pickParty();
    void proposeNumber();
    void showDayBookings();
    void openServices();
    void openReceipts();
    void chooseMenuLine(int row);
    void openTimeSlots();
    void openListed(int row);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildEntryTab(QWidget *tabs);
    void nameControls();
    void wire();
    void load(int mode, qint64 contractId);
    void newContract();
    void editContract();
    void saveContract();
    void undoContract();
    void deleteContract();
    void setToolbar(ToolbarState state);
    void lockFields();
    void unlockFields();
    void clearFields();
    void showContract(const ContractRecord &c, const db::Loaded &loaded);
    void showContract(const Stamped<ContractRecord> &c) { showContract(c, c.loaded); }
    ContractRecord recordFromBoxes() const;
    // After a window over the contract (its services, its receipts) closed:
    // the contract as that window's writes left it, with their version.
    void showWritten(const ShownContract &shown);
    // Back to showing the contract as stored (after a refused write).
    void showStored();
    // No contract shown: no menu line, listed or being typed, is left of the last.
    void forgetShown();
    // A listed contract, as stored now.
    void showListed(const ContractRecord &listed);
    QVariantMap printValue() const;

    Session &m_session;
    ContractService m_contracts;
    qint64 m_openId = 0;
    qint64 m_shownId = 0; // the contract whose menu lines the panel shows
    ToolbarState m_state = ToolbarState::Empty;
    bool m_newMode = false, m_editMode = false;
    std::optional<db::Loaded> m_loaded; // the shown contract as it was loaded, for its save and delete
    // The package whose prices the menu and entrance boxes took, as read,
    // and what they put there: the save carries the read while the boxes
    // still hold the package's figures.
    struct AppliedPackage {
        QString name;
        double menuAmount = 0, entrance = 0;
        db::AppliedRow read;
    };
    std::optional<AppliedPackage> m_package;
    QVector<db::AppliedRow> appliedToSave(const ContractRecord &typed) const;
};

} // namespace tarvelo::hall
