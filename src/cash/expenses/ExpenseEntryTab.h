#pragma once
#include <QSqlRecord>
#include "cash/core/Expenses.h"

#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolBar;

namespace tarvelo::ui {
class RecordController;
class RecordToolbar;
} // namespace tarvelo::ui

namespace tarvelo::cash {

class CategoryFrame;
class FieldKeys;

// The expense entry tab: the expenses of a date range with their total and
// count, a search by date, and entry, edit and deletion of an expense with
// its withdrawal and automatic voucher.
class ExpenseEntryTab : public QWidget {
    Q_OBJECT
public:
    explicit ExpenseEntryTab(Session &session, QWidget *parent = nullptr);

    ui::RecordToolbar *tlbRize = nullptr;
    QPushButton *cmdChk = nullptr;
    QLineEdit *txtFilter1 = nullptr, *txtFilter2 = nullptr;
    QToolBar *tblSearch = nullptr;
    QLabel *lblHazinehSum = nullptr, *lblTedad = nullptr;
    QTableWidget *GridHazineh = nullptr;
    QGroupBox *SSFrame2 = nullptr;
    QLineEdit *txtHazinehDate = nullptr, *txtHazinehCur = nullptr, *txtCodeTaraf = nullptr, *cmbHazinehTaraf = nullptr,
              *txtDateAlarm = nullptr, *NameUser = nullptr, *txtCodeTalar = nullptr, *txtNameTalar = nullptr;
    QPlainTextEdit *txtHazinehDesc = nullptr;
    QComboBox *cmbHazinehGroup = nullptr, *cmbHazinehCalc = nullptr, *cmbTypePardakht = nullptr, *cmbDasteBandi = nullptr,
              *NameSandoq = nullptr;
    QPushButton *cmdHazinehDate = nullptr, *cmdHazinehDesc = nullptr, *cmdHazinehTaraf = nullptr, *cmdDateAlarm = nullptr,
                *cmdDaste = nullptr, *cmdTalar = nullptr;
    CategoryFrame *FraDaste = nullptr;

    ui::RecordController *record() const { return m_record; }
    qint64 currentId() const { return m_current; }

    // The mode's load: the year's range, the lists and the first expense.
    void load();
    // The search toolbar's buttons by key ("Fillter", "UndoFillter").
    void search(const QString &key);
    void showGridRow(int row);
    void cmdHazinehTaraf_Click();
    void cmdTalar_Click();
    void lookupParty();
    void lookupHallParty();
    void showLookedUpName(QLineEdit *codeBox, QLineEdit *nameBox, QPushButton *picker,
                          const std::function<std::optional<QString>(qint64)> &nameOf);
    void cmdDaste_Click();
    void cmdChk_Click();

private:
    void build();
    void wireRecord();
    void wireKeys();
    bool reloadList();
    bool byIdInList(qint64 id) const;
    void fillGrid();
    void clearFields();
    void showExpense(const QSqlRecord &row);
    // The current expense as stored now, stamped before it is read.
    void showCurrent();
    ExpenseEntry entry() const;
    bool save();
    void categoriesChanged();

    Session &m_session;
    ui::RecordController *m_record = nullptr;
    FieldKeys *m_keys = nullptr;
    ExpenseList m_list;
    qint64 m_current = 0;
    std::optional<db::Loaded> m_stamp; // the current expense as shown, for the write's check
    bool m_enteringNew = false;
    QSqlRecord m_shown; // the expense the fields show, for the choices a save keeps
};

} // namespace tarvelo::cash
