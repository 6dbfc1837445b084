#pragma once
#include "hall/common/ShownContract.h"
#include "hall/core/Receipts.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

// What the contract form hands over when it opens the amounts received.
struct ReceiptsContext {
    qint64 contractId = 0;     // CurrentHallContractId
    double partyCode = 0;      // HallPaymentPartyCode
    QString partyName;         // HallPaymentPartyName
    QString numberText;        // the contract form's NumQar box
    QString runDateText;       // the contract form's DateQar box
    // The contract as the form shows it: each receipt's write carries it and
    // leaves it as it stored it. None: no stored version, no receipt written.
    SharedContract contract;
};

// The amounts received on one contract; each saved amount is also a
// cash-box deposit, and the contract's amounts are stored again with it.
class FrmTalarCur : public QDialog {
    Q_OBJECT
public:
    FrmTalarCur(Session &session, const ReceiptsContext &context, QWidget *parent = nullptr);

    QLineEdit *CodeMoshtari, *NameMoshtari, *DateCurTalar, *CurTalar;
    QComboBox *TypeDaryaft;
    QPlainTextEdit *DescDaryaft;
    QTableWidget *GridCur;
    QLabel *lblCurTotal, *lblDateUser, *lblDesc;
    QPushButton *cmdNew, *cmdEdit, *cmdSabt, *cmdUndo, *cmdDel, *cmdGhabz, *cmdPrint;

    void newReceipt();
    void editReceipt();
    void saveReceipt();
    void undo();
    void deleteReceipt();
    void chooseRow(int row);
    void printReceipt();
    void printSheet();

private:
    enum class Entry { None, New, Edit };
    void fill();
    void clearFields();
    void enableFields(bool on);
    void show(const Receipt &r);
    void setButtons(bool newOn, bool editOn, bool saveOn, bool undoOn, bool deleteOn);
    // The receipt as stored now, shown with its version; none when it is gone.
    void showStored(qint64 id);
    // Shows `receipt` for browsing, its version the one its correction and delete carry.
    void showPicked(const Stamped<Receipt> &receipt);
    // The contract's number and run date over the receipts.
    void describeContract();
    // After a refused receipt: the contract taken as stored now (its
    // number, date and party shown and used), with the receipts as stored.
    void takeStoredContract();

    Session &m_session;
    ContractReceipts m_receipts;
    ReceiptsContext m_context;
    Entry m_entry = Entry::None;
    Receipt m_working;
    std::optional<db::Loaded> m_loaded; // m_working as it was loaded
    QVector<Stamped<Receipt>> m_listed; // the receipts the grid lists, as read
};

} // namespace tarvelo::hall
