#pragma once
// Users and groups, and each user's access tree.
#include "app/security/GroupService.h"
#include "app/security/UserService.h"
#include "common/db/RowStamp.h"
#include "common/ui/record/RecordController.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace tarvelo {
class Session;
}

namespace tarvelo::app::security {


class frmUserAccess : public QDialog {
    Q_OBJECT
public:
    explicit frmUserAccess(Session &session, QWidget *parent = nullptr);

    // Beside the tabs.
    QTableWidget *GridList = nullptr;
    QTabWidget *SSTab1 = nullptr;
    // Tab 0: users.
    ui::RecordToolbar *Toolbar7 = nullptr;
    QToolBar *tlbExit = nullptr;
    QTabWidget *SSTab2 = nullptr;
    QLineEdit *txtName = nullptr;
    QPushButton *cmdName = nullptr;
    QLineEdit *txtCodeNameCmpany = nullptr;
    QLineEdit *txtUserName = nullptr;
    QComboBox *cmbGroup = nullptr;
    QPushButton *cmdGroup = nullptr;
    QLineEdit *txtCodeGroup = nullptr;
    QLineEdit *txtPasword = nullptr;
    QLineEdit *txtPaswordV = nullptr;
    QCheckBox *chkUserOff = nullptr;
    QCheckBox *chkUserNoChangePasword = nullptr;
    QCheckBox *chkAdmin = nullptr;
    QPushButton *cmdAccess = nullptr;
    QPushButton *cmdCopyAccess = nullptr;
    QPushButton *cmdCode = nullptr;
    // Inner tab 1: groups.
    QLineEdit *txtGroup = nullptr;
    QTableWidget *GridGroup = nullptr;
    ui::RecordToolbar *tlbGroup = nullptr;
    QToolBar *Toolbar1 = nullptr;
    // Tab 1: access tree.
    QLabel *lblUser = nullptr;
    QRadioButton *optGroup = nullptr;
    QRadioButton *optKarbar = nullptr;
    QTreeWidget *TreeView1 = nullptr;
    QPushButton *cmdEditAccess = nullptr;
    QPushButton *cmdSaveAccess = nullptr;

    ui::RecordController &users() { return *m_users; }
    ui::RecordController &groups() { return *m_groups; }
    int currentUser() const { return m_currentUser; }
    int currentGroup() const { return m_currentGroup; }
    int treeUser() const { return m_treeUser; }
    // The tree node of entry `key` (node key "A" + key), or nullptr.
    QTreeWidgetItem *node(int key) const;

protected:
    // Escape while a user or a group is being typed asks before the entry is dropped.
    void keyPressEvent(QKeyEvent *event) override;

private:
    Session &m_session;
    void buildUserTab(QWidget *tab);
    void buildGroupTab(QWidget *tab);
    void buildAccessTab(QWidget *tab);
    void wireUsers();
    void wireGroups();

    void Form_Load();
    void fillGroupCombo(bool keepText);
    bool readUsers();             // the list and the grid; false when empty
    void RsToTextMaster(int code);
    void ClearTextMaster();
    void showFirstUser();
    bool readGroups();
    void showGroup(int code);
    bool showStoredUser();
    bool showStoredGroup();
    void setAccessTabEnabled();
    bool saveUser();
    bool saveGroup();

    void GridList_Click(int row);
    void GridGroup_Click(int row);
    void SSTab1_Click(int tab);
    void cmdName_Click();
    void cmdGroup_Click();
    void Toolbar1_Click();

    void loadTree(int code, const QString &loginName);
    void TreeView1_NodeCheck(QTreeWidgetItem *item);
    void cmdSaveAccess_Click();
    void cmdCode_Click();

    ui::RecordController *m_users = nullptr;
    ui::RecordController *m_groups = nullptr;
    int m_currentUser = 0;
    int m_currentGroup = 0;
    int m_treeUser = 0;
    std::optional<db::Loaded> m_userStamp;  // the shown user as read, for the write's check
    std::optional<db::Loaded> m_groupStamp; // the shown group as read, likewise
    QVector<UserRecord> m_listedUsers;       // the users the list shows, as read
    QVector<GroupRecord> m_listedGroups;     // the groups the list shows, as read
    std::optional<db::Loaded> m_treeStamp;  // the shown ticks as read, likewise
    bool m_applyingRules = false;
    bool m_filling = false;
};

} // namespace tarvelo::app::security
