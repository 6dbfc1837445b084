#pragma once
#include "common/db/Database.h"
#include "common/ui/record/RecordController.h"
#include "customers/core/CustomerRegister.h"
#include "customers/register/RecordGrid.h"

#include <QDialog>
#include <QHash>
#include <QSqlRecord>

#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolBar;

namespace tarvelo {
class AccessLevels;
class Session;
}
namespace tarvelo::serial {
class CardReader;
}

namespace tarvelo::customers {

// The customer form: the register, the picker of other screens, the call-in
// form of the incoming-call lists, and the caller-ID console's register.
// Results are read from the form after it closed (see pickedCode(), savedCode()).
// Where the number of the modem test's recipient is kept.
inline const QString kSmsTestNumberSetting = QStringLiteral("Customers/SmsTestNumber");

class frmMoshtari : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Register, Picker, CallIn, Console };
    struct Options {
        Mode mode = Mode::Register;
        QString incomingTel;   // call-in: the caller's number
        qint64 callerCode = 0; // call-in: the recognised customer, 0 when none
        bool telAsNumber = false; // call-in: a new customer takes the number as subscription number
        QString today;         // the register's date of today; empty: today by the clock
        QString restaurant;    // the printed list's heading
        Session *session = nullptr; // the opener's, for the account-code picker; none: no picker
    };

    // `access`: the user's levels, which the register's writes ask (the console, without a login, passes none).
    frmMoshtari(const db::Database &db, Options options, const AccessLevels *access = nullptr, QWidget *parent = nullptr);

    Mode mode() const { return m_options.mode; }
    // Picker: the chosen customer's number and last name; 0 when none was chosen.
    qint64 pickedCode() const { return m_pickedCode; }
    QString pickedName() const { return m_pickedName; }
    // The number of the last customer saved successfully in this form.
    std::optional<qint64> savedCode() const { return m_savedCode; }

    ui::RecordController &record() { return *m_record; }

    // The toolbar's keys: "Print", "Del", "Undo", "Prev", "Next", "Update", "Edit", "New".
    void triggerKey(const QString &key);
    void selectPicked(); // the select command on the picker grid's current row
    void runRegisterSearch();
    void runPickerSearch();

    // Controls, named as the form names them.
    QTabWidget *SSTab1 = nullptr;
    QTabWidget *SSTab2 = nullptr;
    QToolBar *tlbInfo = nullptr;
    RecordGrid *GridInfo = nullptr;
    RecordGrid *GridSearch = nullptr;
    QTableWidget *GridCompare = nullptr;
    QLabel *lblCount = nullptr;
    QLineEdit *txtSearch = nullptr;
    QComboBox *cmbSearch = nullptr;
    QComboBox *cmbSortBase = nullptr;
    QCheckBox *chkRakedSearch = nullptr;
    QToolBar *tblSearch = nullptr;
    QLineEdit *txtSelectSearch = nullptr;
    QComboBox *cmbSelectSearch = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdSelectB = nullptr;
    QPushButton *cmdEshterak = nullptr;
    QPushButton *cmdDateEsh = nullptr;
    QPushButton *cmdType = nullptr;
    QPushButton *cmdEtebar = nullptr;
    QPushButton *cmdCodeAcc = nullptr;
    QLineEdit *txtCodeEshterak = nullptr;
    QLineEdit *txtDateEsh = nullptr;
    QLineEdit *txtName = nullptr;
    QLineEdit *txtLastName = nullptr;
    QLineEdit *txtTel = nullptr;
    QLineEdit *txtPassMoshtari = nullptr;
    QComboBox *txtType = nullptr;
    QCheckBox *chkRaked = nullptr;
    QCheckBox *chkSMS = nullptr;
    QCheckBox *chkSmsAll = nullptr;    // not in the console
    QPushButton *cmdExcel = nullptr;
    QPushButton *cmdPrintRep = nullptr; // previews the printed customer list
    QPushButton *cmdSMS = nullptr;     // the modem test, not in the console
    QLineEdit *txtSmsTestNumber = nullptr; // its recipient, kept as a setting
    QCheckBox *chkMabna = nullptr;     // the card reader switch (not in the console)
    serial::CardReader *com = nullptr;

    // The box bound to a column, or null when this build has none.
    QWidget *boxFor(const QString &column) const { return m_boxes.value(column); }

    // Closing: with a customer pending it asks the Undo question first.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildEntryTab(QWidget *tab);
    void buildPickerTab(QWidget *tab);
    void buildReportTab(QWidget *tab);
    void exportList();
    QWidget *addBox(QWidget *parent, QFormLayout *form, const QString &column, const QString &objectName,
                    const QString &caption, QWidget *box = nullptr, QWidget *beside = nullptr);
    void fillGrids(const QVector<QSqlRecord> &rows);
    void showRow(int row);
    void showRecord(const QSqlRecord &r);
    void clearBoxes();
    QVariantMap typedValues() const;
    void reloadList(qint64 keepId = 0);
    int rowOf(qint64 id) const; // the grid row of customer `id`, else the first row
    void autoNumber();
    void todayDate();
    void showHints(QLineEdit *box);
    void startCallIn();
    bool saveRecord();
    void move(int step);
    QString todayText() const;
    void switchCardReader(bool on);
    void editTypes();
    void openDeposits();

    db::Database m_db;
    Options m_options;
    const AccessLevels *m_access; // the opener's levels, for the list export; none: nothing exported
    CustomerRegister m_register;
    std::optional<db::Loaded> m_loaded; // the shown customer as read, for the write's check
    ui::RecordController *m_record = nullptr;
    QHash<QString, QWidget *> m_boxes;
    QHash<QWidget *, QWidget *> m_enterNext;
    QVector<QSqlRecord> m_rows;
    std::function<QVector<QSqlRecord>()> m_query;
    qint64 m_shownId = 0;
    qint64 m_pickedCode = 0;
    QString m_pickedName;
    std::optional<qint64> m_savedCode;
    std::optional<qint64> m_reloadAfterSave;
    bool m_numberLocked = false;
    QAction *m_prev = nullptr;
    QAction *m_next = nullptr;
    QAction *m_print = nullptr;
};

} // namespace tarvelo::customers
