#pragma once
#include "hall/core/ContractPosting.h"
#include "hall/core/TimeSlots.h"
#include "hall/services/ChartPick.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

// The hall's accounting: contracts posted as vouchers (tab 0, mode 1) and
// the twelve account slots of the fiscal year (tab 1, mode 2).
class frmTalaAcc : public QWidget {
    Q_OBJECT
public:
    using SlotPicker = std::function<std::optional<PickedAccount>(QWidget *parent, int requestCode)>;
    static void setSlotPicker(SlotPicker picker); // empty: the registered FrmViewCode

    frmTalaAcc(Session &session, int mode, QWidget *parent = nullptr);

    QTabWidget *SSTab1;
    // Posting.
    QTableWidget *GridAccSanad;
    QLabel *lblnumGh, *lblNameTaraf, *lblNumberSanadAcc, *lblDescNum;
    QLineEdit *txtNumberSanadAcc, *txtDateSanadAcc, *txtDescSanadAcc;
    QComboBox *cmbParty;
    QPushButton *cmdSodorAccNumber, *cmdSodorAccDate, *cmdAccRefresh, *cmdSodorSanad;
    // Account slots: txt01..txt12, lbl01..lbl12, cmd1..cmd12, Label1..Label12.
    QLineEdit *txt[12];
    QLabel *lbl[12];
    QPushButton *cmd[12];
    QPushButton *Label[12];
    QPushButton *cmdEdit, *cmdSave, *cmdUndo;

    void chooseContract(int row);
    void prepare();
    void proposeNumber();
    void post();
    void pickSlot(int slot);  // 1..12
    void clearSlot(int slot); // 1..12
    void editCodes();
    void saveCodes();
    void undoCodes();

private:
    void loadTab(int tab);
    void loadPosting();
    // After a posting refused over a contract changed or deleted since the
    // list showed it: the list as stored, that contract chosen again if it
    // is still there.
    void showStoredList(qint64 contractId);
    // The contract `id` as the list read it, or null when the list has none.
    const Stamped<ContractRecord> *listed(qint64 id) const;
    void loadCodes();
    // The year's row as stored now, shown with its version.
    void showStoredCodes();
    void showCodes(const HallAccountCodes &codes);
    void slotButtons(bool on);

    Session &m_session;
    ContractPosting m_posting;
    QVector<Stamped<ContractRecord>> m_unposted; // as the list read them, each with its version
    QVector<PostingParty> m_parties;
    qint64 m_contractId = 0;
    bool m_daily = false;
    std::optional<db::Loaded> m_settings; // the accounting settings the proposals were made by
    bool m_editing = false, m_firstEntry = false;
    std::optional<db::Loaded> m_codesLoaded; // the year's row as shown; none before its first entry
};

} // namespace tarvelo::hall
