#pragma once
#include "common/db/RowStamp.h"
#include "common/session/Session.h"
#include "customers/credit/CreditLedger.h"
#include "customers/register/CustomerPicker.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tarvelo::serial {
class CardReader;
}

namespace tarvelo::customers {

// The credit management screen: customers, one customer's deposits or
// withdrawals of the year with their total, deposit entry, deletion of a
// withdrawal, the year-end carry-over, the card reader and the statements.
class FrmEtebar : public QDialog {
    Q_OBJECT
public:
    using Picker = std::function<std::optional<PickedCustomer>()>;
    // `picker` null: the register's picker.
    explicit FrmEtebar(Session &session, QWidget *parent = nullptr, Picker picker = {});
    ~FrmEtebar() override;

    QTableWidget *GridVajed = nullptr;
    QLineEdit *txtName = nullptr;
    QRadioButton *optVajed = nullptr;
    QLabel *lblNameSelect = nullptr;
    QRadioButton *optVariz = nullptr;
    QRadioButton *optKasr = nullptr;
    QTableWidget *GridEtebar = nullptr;
    QLabel *lblTotalCur = nullptr;
    QLineEdit *R_CodeMoshtari = nullptr;
    QLabel *lblName = nullptr;
    QLineEdit *CodeVariz = nullptr;
    QLineEdit *DateVariz = nullptr;
    QLineEdit *CurVariz = nullptr;
    QPushButton *cmdRepDateYadAz = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdSabt = nullptr;
    QPushButton *cmdUndo = nullptr;
    QPushButton *cmdDel = nullptr;
    QPushButton *cmdMoshtarek = nullptr;
    QPushButton *cmdAshkas = nullptr;
    QPushButton *cmdRepEtebar = nullptr;
    QPushButton *cmdEnteghal = nullptr;
    QCheckBox *chkMabna = nullptr;
    serial::CardReader *com = nullptr;
    QGroupBox *fraRep = nullptr;
    QLineEdit *txtDateAz = nullptr;
    QLineEdit *txtDateTa = nullptr;
    QLineEdit *txtDateE = nullptr;
    QRadioButton *optSale = nullptr;
    QRadioButton *optBardasht = nullptr;
    QRadioButton *optAll = nullptr;
    QRadioButton *optCode = nullptr;
    QCheckBox *chkRiz = nullptr;
    QPushButton *cmdVariz = nullptr;
    QPushButton *cmdKharid = nullptr;
    QPushButton *cmdMojodi = nullptr;

    qint64 currentCustomer() const { return m_customer; }

    void fillCustomers();
    void customerClicked(int row);
    void creditRowClicked(int row);
    // After a write refused as changed elsewhere: the list, and the deposit as stored.
    void showStoredDeposit();
    // The lookup of leaving the code box with a text (also after a pick or a card).
    void lookupTyped();
    void startNew();
    void startEdit();
    void save();
    void remove();
    void undo();
    void carryOver();
    void cardRead(const QString &identifier);
    // The statement options the report buttons pass, for the button's mode 1, 2 or 3.
    StatementOptions statementOptions(int button) const;
    void openStatement(int button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class State { Browse, New, Edit };
    void setState(State state);
    void browseButtons(bool depositSelected, bool withdrawalSelected);
    void fillCredits(bool zeroTotalShown = false);
    void clearEntry();
    void lockEntry(bool locked);
    void switchView();
    void switchReader(bool on);
    void pickCustomer();
    int year() const;

    Session &m_session;
    CreditLedger m_ledger;
    Picker m_picker;
    State m_state = State::Browse;
    QVector<QSqlRecord> m_rows; // the deposits or withdrawals the grid lists, as read
    qint64 m_customer = 0;
    qint64 m_currentId = 0;
    bool m_currentIsDeposit = true;
    std::optional<db::Loaded> m_loaded; // the deposit or withdrawal shown, as read
};

} // namespace tarvelo::customers
