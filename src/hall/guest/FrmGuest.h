#pragma once
#include "hall/core/GuestHouse.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

// "مديريت مهمان": stays, guest charges, their reports and the settlement page;
// the mode (1 stays, 2 charges, 3 stay report, 4 charge report, 5 settlement)
// decides which page shows.
class FrmGuest : public QDialog {
public:
    FrmGuest(Session &session, int mode, QWidget *parent = nullptr);

    // The four register toolbar buttons of one entry tab.
    struct Toolbar {
        QPushButton *Del, *Undo, *Update, *Edit, *New;
    };

    QTabWidget *SSTab1;
    // stays tab
    QTableWidget *GridGuest;
    QComboBox *cmbSort, *cmbFilter, *cmbMahal, *cmbTypeEghamat;
    QLineEdit *txtFilter, *txtFilter1, *txtFilter2;
    QCheckBox *chkRepTasviyeh, *chkTasviyeh;
    QPushButton *cmdRepDateAz, *cmdRepDateTa, *cmdFillter, *cmdUndoFillter;
    QLabel *lblRecCount;
    QLineEdit *txtCode, *txtName, *txtDateInter, *txtDateExit, *txtShab, *txtHamrah, *txtCodeMahal;
    QPushButton *cmdSelectName, *cmdDateInter, *cmdDateExit, *cmdMahal, *cmdHamrah, *cmdAshkhas, *cmdRepGuest, *cmdSodorAcc;
    Toolbar tlbCur;
    // charges tab
    QTableWidget *GridHazineh;
    QComboBox *cmbFilterHaz, *cmbSortHaz, *cmbHType, *cmbHMahal;
    QLineEdit *txtFilterHaz, *txtFilterHaz1, *txtFilterHaz2;
    QCheckBox *chkHRepTasviyeh, *chkHTasviyeh;
    QPushButton *cmdRepDateAzHaz, *cmdRepDateTaHaz, *cmdFillterHaz, *cmdUndoFillterHaz;
    QLabel *lblCountH;
    QLineEdit *txtHCode, *txtHName, *txtHDate, *txtHCur, *txtHDesc, *txtHCodeMahal;
    QPushButton *cmdHName, *cmdHDate, *cmdHMahal, *cmdRepHazineh;
    Toolbar tlbHazineh;
    // report tab
    QTableWidget *GridGuestRep;
    QComboBox *cmbTypeRep, *cmbMahalRep, *cmbRepSort;
    QRadioButton *optRaked, *optNoRaked, *optAll;
    QLineEdit *txtDateAzRep, *txtDateTaRep, *txtCodeRep, *txtNameRep, *txtMahalRep;
    QPushButton *cmdRepFillter, *cmdRepUndoFillter, *cmdPrint, *cmdGoBack;
    QLabel *lblRecRep;
    // settlement tab: drawn, no behaviour
    QTreeWidget *ChangeList;

    int mode() const { return m_mode; }
    bool entering() const { return m_new || m_edit; }
    qint64 currentEntryId() const { return m_currentId; }

    // The register toolbars and filters, as their buttons run them.
    void newStay();
    void editStay();
    void saveStay();
    void undoStay();
    void deleteStay();
    void filterStays(bool remove);
    void chooseStay(int row);
    void newCharge();
    void editCharge();
    void saveCharge();
    void undoCharge();
    void deleteCharge();
    void filterCharges(bool remove);
    void chooseCharge(int row);
    void openCompanions();
    // The report tab: its query, its filter buttons, the mode switches and print.
    void runReport();
    void reportFilter(bool remove);
    void switchMode(int mode);
    GuestReportFilter reportBoxes() const;
    void printReport();
    // Looks a subscription number up into its name box; false (message shown,
    // focus back) when no customer has it.
    bool lookUpCode(QLineEdit *code, QLineEdit *name);
    bool lookUpPlace(QComboBox *place, QLineEdit *name);

private:
    void load();
    void keyManners();
    void buildStaysPage(QWidget *page);
    void buildChargesPage(QWidget *page);
    void buildReportPage(QWidget *page);
    void buildSettlementPage(QWidget *page);
    void showStays(const QVector<Stamped<GuestStay>> &list, qint64 wanted, bool firstOnly);
    void showStay(const Stamped<GuestStay> &s);
    void clearStay();
    void lockStay(bool locked);
    void showCharges(const QVector<Stamped<GuestCharge>> &list, qint64 wanted, bool firstOnly);
    void showCharge(const Stamped<GuestCharge> &c);
    void clearCharge();
    void lockCharge(bool locked);
    void setButtons(const Toolbar &t, bool entering, bool current);
    // What the stays and the charges tab each give the register steps they share.
    struct Register {
        const Toolbar *toolbar;
        QTableWidget *grid;
        QWidget *firstBox; // where New puts the cursor
        std::function<void()> clear;
        std::function<void(bool locked)> lock;
        // Shows the listed record of that id; false when it is not listed.
        std::function<bool(qint64 id)> showListed;
        // Reads the standard list afresh: the current record stays shown when
        // asked and still listed, else the list's first.
        std::function<void(bool keepCurrent)> reshow;
        std::function<void(qint64 id)> remove;
    };
    void wireRegister(const Register &r, const std::function<void()> &save);
    void startEntry(const Register &r, bool fresh);
    void chooseEntry(const Register &r, int row);
    void undoEntry(const Register &r);
    void deleteEntry(const Register &r);
    void onClick(QPushButton *button, std::function<void()> action);
    GuestStay stayBoxes() const;
    GuestCharge chargeBoxes() const;
    GuestListFilter stayFilter(bool standard) const;
    GuestListFilter chargeFilter(bool standard) const;
    void pickCustomer(QLineEdit *code, QLineEdit *name, QLineEdit *next);
    void pickPlace(QComboBox *place, QLineEdit *name, bool inUse);
    void today(QLineEdit *box);
    void focusField(GuestField field, bool charge);

    Session &m_session;
    GuestHouseService m_service;
    int m_mode;
    bool m_loading = false;
    bool m_new = false, m_edit = false;
    qint64 m_currentId = 0;
    QVector<Stamped<GuestStay>> m_stays;     // the stays the list shows, each with its version from that read
    std::optional<db::Loaded> m_stayLoaded;   // the shown stay's version, for its save and delete
    GuestStay m_shownStay;                    // the shown stay: the choices its save keeps
    std::optional<db::Loaded> m_chargeLoaded; // the shown charge's version
    QVector<Stamped<GuestCharge>> m_charges; // the charges the list shows, each with its version from that read
    Register m_stayRegister, m_chargeRegister;
};

} // namespace tarvelo::hall
