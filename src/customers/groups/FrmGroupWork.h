#pragma once
#include "common/db/Database.h"
#include "customers/groups/WorkGroups.h"
#include "customers/register/CustomerPicker.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo::customers {

// The work-group register: the groups, and one group's name, tax and
// service switches, percentage and default customer.
class FrmGroupWork : public QDialog {
    Q_OBJECT
public:
    using Picker = std::function<std::optional<PickedCustomer>()>;
    // `picker` null: the register's picker.
    explicit FrmGroupWork(Session &session, QWidget *parent = nullptr, Picker picker = {});

    QTableWidget *GridGroup = nullptr;
    QLineEdit *GroupName = nullptr;
    QCheckBox *chkMaliyat = nullptr;
    QCheckBox *chkService = nullptr;
    QLineEdit *txtDarsad = nullptr;
    QCheckBox *chkNoEshterak = nullptr;
    QLineEdit *CodeEshterak = nullptr;
    QLabel *lblEshterak = nullptr;
    QPushButton *cmdCode = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdSabt = nullptr;
    QPushButton *cmdUndo = nullptr;
    QPushButton *CmdDel = nullptr;

    void gridClicked(int row);
    void startNew();
    void startEdit();
    void save();
    void undo();
    void remove();
    void pickCustomer();

private:
    enum class State { Idle, Shown, New, Edit };
    void setState(State state);
    void fillGrid();
    void clearFields();
    void enableFields(bool on);
    void showGroup(const WorkGroup &group);
    // After a refusal because another workstation changed the group: the
    // list and the group as stored now.
    void showStored();

    WorkGroups m_groups;
    Picker m_picker;
    State m_state = State::Idle;
    qint64 m_current = 0;
    QVector<QSqlRecord> m_rows;         // the groups the grid lists, as read
    std::optional<db::Loaded> m_loaded; // the shown group as read, for the write's check
};

} // namespace tarvelo::customers
