/*
 * Maintains the users of the security database, their groups and a user's tree of access ticks in
 * one dialog. Two RecordControllers, m_users and m_groups, drive the toolbars and call back into
 * the handlers set in wireUsers and wireGroups, while the access tab works through loadTree and
 * cmdSaveAccess_Click. The lists are read together with row versions, and the version of the
 * record shown goes along with its edit or delete, so a change made meanwhile on another
 * workstation is refused instead of overwritten. After a write the list must be read again before
 * the record is shown, or the old version would stay in use.
 */
#include "app/security/frmUserAccess.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/ui/LeaveGuard.h"
#include "common/ui/record/RecordController.h"
#include "common/db/RowStamp.h"
#include "app/security/AccessTree.h"
#include "app/security/Features.h"
#include "app/security/GroupService.h"
#include "app/security/SecurityTexts.h"
#include "app/security/UserService.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/core/Twips.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/NamedWidgets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tarvelo::app::security {

namespace {

// kCodeRole holds the record's code on the cells of both grids, and the click handlers read it
// from column 0. kKeyRole holds a tree entry's key as text, the letter A and the number.
constexpr int kCodeRole = Qt::UserRole + 7;
constexpr int kKeyRole = Qt::UserRole + 8;


// Swallows every key typed into a drop-down: a group is chosen from its list.
const auto lineEdit = &ui::namedLineEdit;

const auto button = &ui::namedButton;

// Hands the action back through the pointer so that the caller can connect it. It is named Exit on
// the group tab's back bar as well.
QToolBar *singleButtonBar(QWidget *parent, const QString &name, const QString &caption, QAction **action)
{
    auto *bar = new QToolBar(parent);
    bar->setObjectName(name);
    *action = bar->addAction(caption);
    (*action)->setObjectName(QStringLiteral("Exit"));
    return bar;
}

// Both record toolbars, for users and for groups, come from here: Print with its menu first, then
// the standard buttons. The bar owns the menu.
ui::RecordToolbar *recordBar(QWidget *parent, const QString &name)
{
    QVector<ui::RecordButton> buttons{{ui::RecordAction::Print, QStringLiteral("Print"), texts::kPrint, texts::kPrint}};
    buttons += ui::RecordToolbar::standardButtons();
    auto *bar = new ui::RecordToolbar(buttons, parent);
    bar->setObjectName(name);
    // The print entries have no report behind them.
    auto *menu = new QMenu(bar);
    menu->addAction(texts::kPrintUsers);
    menu->addAction(texts::kPrintUserRights);
    menu->addAction(texts::kPrintUsersRights);
    bar->action(ui::RecordAction::Print)->setMenu(menu);
    return bar;
}

void setGridWidths(QTableWidget *grid, const QVector<ui::GridColumn> &columns) { ui::setupGrid(grid, columns); }

} // namespace

// The order matters: the tabs are built first because wireUsers and wireGroups bind their widgets,
// and Form_Load comes last because it uses both the widgets and m_users.
frmUserAccess::frmUserAccess(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("frmUserAccess"));
    setWindowTitle(texts::kUsersCaption);
    setLayoutDirection(Qt::RightToLeft);

    auto *layout = new QHBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto *userTab = new QWidget(SSTab1);
    auto *accessTab = new QWidget(SSTab1);
    SSTab1->addTab(userTab, texts::kTabUser);
    SSTab1->addTab(accessTab, texts::kTabAccess);
    GridList = new QTableWidget(this);
    GridList->setObjectName(QStringLiteral("GridList"));
    layout->addWidget(SSTab1, 3);
    layout->addWidget(GridList, 2);

    buildUserTab(userTab);
    buildAccessTab(accessTab);
    wireUsers();
    wireGroups();

    // The user shown (or whose access tree is shown) follows the list's current
    // row; a user or tree being changed keeps its row highlighted.
    ui::followCurrentRow(
        GridList, [this](int row) { ui::guarded(QStringLiteral(" GridList_Click "), [&] { GridList_Click(row); }); },
        [this] { return SSTab1->currentIndex() == 1 ? m_users->mayOpenAnother() : !m_users->isEntering(); });
    // Connected after the tabs were added, since adding the first tab already changes the current
    // index and would call SSTab1_Click before the form is loaded.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        ui::guarded(QStringLiteral(" SSTab1_Click "), [&] { SSTab1_Click(tab); });
    });
    ui::guarded(QStringLiteral(" Form_Load "), [this] { Form_Load(); });
}

void frmUserAccess::buildUserTab(QWidget *tab)
{
    auto *v = new QVBoxLayout(tab);
    Toolbar7 = recordBar(tab, QStringLiteral("Toolbar7"));
    QAction *exit = nullptr;
    tlbExit = singleButtonBar(tab, QStringLiteral("tlbExit"), texts::kExit, &exit);
    connect(exit, &QAction::triggered, this, [this] { ui::guarded(QStringLiteral(" tlbExit_ButtonClick "), [this] { close(); }); });
    auto *bars = new QHBoxLayout;
    bars->addWidget(Toolbar7);
    bars->addStretch();
    bars->addWidget(tlbExit);
    v->addLayout(bars);

    SSTab2 = new QTabWidget(tab);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    v->addWidget(SSTab2);
    auto *fieldsTab = new QWidget(SSTab2);
    auto *groupTab = new QWidget(SSTab2);
    auto *copyTab = new QWidget(SSTab2);
    SSTab2->addTab(fieldsTab, texts::kTabUser);
    SSTab2->addTab(groupTab, texts::kTabGroup);
    SSTab2->addTab(copyTab, texts::kTabCopy);

    auto *frame = new QGroupBox(texts::kTabUser, fieldsTab);
    auto *fv = new QVBoxLayout(fieldsTab);
    fv->addWidget(frame);
    auto *g = new QGridLayout(frame);
    // Gives the length of a UserMaster column, so the limit of a box follows the schema and not a
    // number written here.
    const auto userColumn = [](const char *column) {
        return db::textLength(db::Role::Security, QStringLiteral("UserMaster"), QString::fromLatin1(column));
    };
    txtName = lineEdit(frame, QStringLiteral("txtName"));
    ui::wordsBox(txtName, userColumn("UserNameMaster"));
    cmdName = button(frame, QStringLiteral("cmdName"), QStringLiteral("..."));
    txtCodeNameCmpany = lineEdit(frame, QStringLiteral("txtCodeNameCmpany"));
    ui::columnCodeBox(txtCodeNameCmpany, db::Role::Security, QStringLiteral("UserMaster"), QStringLiteral("R_CompanyId"));
    txtUserName = lineEdit(frame, QStringLiteral("txtUserName"));
    ui::wordsBox(txtUserName, userColumn("UserNameSecu"));
    cmbGroup = new QComboBox(frame);
    cmbGroup->setObjectName(QStringLiteral("cmbGroup"));
    ui::wordsBox(cmbGroup, userColumn("GroupNameSecu"));
    cmbGroup->setInsertPolicy(QComboBox::NoInsert);
    ui::chooseFromListOnly(cmbGroup);
    cmdGroup = button(frame, QStringLiteral("cmdGroup"), QStringLiteral("..."));
    txtCodeGroup = lineEdit(frame, QStringLiteral("txtCodeGroup"));
    ui::columnCodeBox(txtCodeGroup, db::Role::Security, QStringLiteral("tbl_Group"), QStringLiteral("GroupCode"));
    txtPasword = lineEdit(frame, QStringLiteral("txtPasword"));
    ui::secretBox(txtPasword);
    txtPaswordV = lineEdit(frame, QStringLiteral("txtPaswordV"));
    ui::secretBox(txtPaswordV);
    chkUserOff = new QCheckBox(texts::kChkUserOff, frame);
    chkUserOff->setObjectName(QStringLiteral("chkUserOff"));
    chkUserNoChangePasword = new QCheckBox(texts::kChkNoChange, frame);
    chkUserNoChangePasword->setObjectName(QStringLiteral("chkUserNoChangePasword"));
    chkAdmin = new QCheckBox(texts::kChkAdmin, frame);
    chkAdmin->setObjectName(QStringLiteral("chkAdmin"));
    cmdAccess = button(frame, QStringLiteral("cmdAccess"), texts::kTabAccess);
    cmdCopyAccess = button(frame, QStringLiteral("cmdCopyAccess"), texts::kTabCopy);
    cmdCode = button(frame, QStringLiteral("cmdCode"), texts::kBtnBuildCoding);

    // r is the grid row, and the last widget placed in a row moves it on. Eight rows are filled, 0
    // to 7, so the buttons land in row 8 across all four columns.
    int r = 0;
    g->addWidget(new QLabel(texts::kLblFullName, frame), r, 0);
    g->addWidget(txtName, r, 1);
    g->addWidget(cmdName, r, 2);
    g->addWidget(txtCodeNameCmpany, r++, 3);
    g->addWidget(new QLabel(texts::kHeadLoginName, frame), r, 0);
    g->addWidget(txtUserName, r++, 1);
    g->addWidget(new QLabel(texts::kLblGroup, frame), r, 0);
    g->addWidget(cmbGroup, r, 1);
    g->addWidget(cmdGroup, r, 2);
    g->addWidget(txtCodeGroup, r++, 3);
    g->addWidget(new QLabel(texts::kLblPassword, frame), r, 0);
    g->addWidget(txtPasword, r++, 1);
    g->addWidget(new QLabel(texts::kLblPasswordRepeat, frame), r, 0);
    g->addWidget(txtPaswordV, r++, 1);
    g->addWidget(chkUserOff, r++, 1);
    g->addWidget(chkUserNoChangePasword, r++, 1);
    g->addWidget(chkAdmin, r++, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdAccess);
    buttons->addWidget(cmdCopyAccess);
    buttons->addWidget(cmdCode);
    g->addLayout(buttons, r, 0, 1, 4);

    buildGroupTab(groupTab);

    connect(cmdName, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdName_Click "), [this] { cmdName_Click(); }); });
    connect(cmdGroup, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdGroup_Click "), [this] { cmdGroup_Click(); }); });
    connect(cmdAccess, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" cmdAccess_Click "), [this] { SSTab1->setCurrentIndex(1); });
    });
    connect(cmdCopyAccess, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" cmdCopyAccess_Click "), [] { ui::Messages::info(texts::kMsgNotAvailable); });
    });
    connect(cmdCode, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdCode_Click "), [this] { cmdCode_Click(); }); });
    // This signal comes from the user's own choice, not from text set by code, so RsToTextMaster
    // and ClearTextMaster must fill txtCodeGroup themselves.
    connect(cmbGroup, &QComboBox::activated, this, [this](int index) {
        ui::guarded(QStringLiteral(" cmbGroup_Click "), [&] { txtCodeGroup->setText(cmbGroup->itemData(index).toString()); });
    });
}

void frmUserAccess::buildGroupTab(QWidget *tab)
{
    auto *v = new QVBoxLayout(tab);
    tlbGroup = recordBar(tab, QStringLiteral("tlbGroup"));
    QAction *back = nullptr;
    Toolbar1 = singleButtonBar(tab, QStringLiteral("Toolbar1"), texts::kBack, &back);
    connect(back, &QAction::triggered, this, [this] { ui::guarded(QStringLiteral(" Toolbar1_ButtonClick "), [this] { Toolbar1_Click(); }); });
    auto *bars = new QHBoxLayout;
    bars->addWidget(tlbGroup);
    bars->addStretch();
    bars->addWidget(Toolbar1);
    v->addLayout(bars);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(texts::kHeadGroupName, tab));
    txtGroup = lineEdit(tab, QStringLiteral("txtGroup"));
    ui::wordsBox(txtGroup, db::textLength(db::Role::Security, QStringLiteral("tbl_Group"), QStringLiteral("GroupName")));
    row->addWidget(txtGroup);
    v->addLayout(row);
    GridGroup = new QTableWidget(tab);
    GridGroup->setObjectName(QStringLiteral("GridGroup"));
    // The columns are set up once here; readGroups replaces only the rows and must fill its cells
    // in this same order.
    setGridWidths(GridGroup, {{QString(), QString(), 300}, {QStringLiteral("GroupCode"), QString(), 0},
                              {QStringLiteral("GroupName"), texts::kHeadGroupName, 3000}});
    v->addWidget(GridGroup);
    // m_groups is tested for null because the tabs are built before wireGroups creates it.
    ui::followCurrentRow(
        GridGroup, [this](int r) { ui::guarded(QStringLiteral(" GridGroup_Click "), [&] { GridGroup_Click(r); }); },
        [this] { return !m_groups || !m_groups->isEntering(); });
}

void frmUserAccess::buildAccessTab(QWidget *tab)
{
    auto *v = new QVBoxLayout(tab);
    lblUser = new QLabel(tab);
    lblUser->setObjectName(QStringLiteral("lblUser"));
    lblUser->setFrameShape(QFrame::Panel);
    v->addWidget(lblUser);
    auto *opts = new QHBoxLayout;
    optGroup = new QRadioButton(texts::kOptGroup, tab);
    optGroup->setObjectName(QStringLiteral("optGroup"));
    optKarbar = new QRadioButton(texts::kOptUsers, tab);
    optKarbar->setObjectName(QStringLiteral("optKarbar"));
    optKarbar->setChecked(true);
    opts->addWidget(optGroup);
    opts->addWidget(optKarbar);
    v->addLayout(opts);
    TreeView1 = new QTreeWidget(tab);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    // The tree and its save button stay hidden until loadTree has filled the tree for a user.
    TreeView1->setVisible(false);
    v->addWidget(TreeView1);
    auto *buttons = new QHBoxLayout;
    cmdEditAccess = button(tab, QStringLiteral("cmdEditAccess"), texts::kBtnChangeAccess);
    cmdSaveAccess = button(tab, QStringLiteral("cmdSaveAccess"), texts::kBtnSaveAccess);
    cmdSaveAccess->setVisible(false);
    buttons->addWidget(cmdEditAccess);
    buttons->addWidget(cmdSaveAccess);
    v->addLayout(buttons);
    // itemChanged also fires for changes made by code. m_filling keeps loadTree from enabling the
    // save button, and m_applyingRules keeps the ticks set by TreeView1_NodeCheck from starting
    // the rules again.
    connect(TreeView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int) {
        if (m_applyingRules || m_filling)
            return;
        ui::guarded(QStringLiteral(" TreeView1_NodeCheck "), [&] { TreeView1_NodeCheck(item); });
    });
    connect(cmdSaveAccess, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" cmdSaveAccess_Click "), [this] { cmdSaveAccess_Click(); });
    });
    // Ticks changed for the user shown are his: another user's tree is a way out of them.
    new ui::ChildEditor(tab, {[this] { return cmdSaveAccess->isVisible() && cmdSaveAccess->isEnabled(); },
                              [this] { cmdSaveAccess->setEnabled(false); }});
}

// ---- users -----------------------------------------------------------------

void frmUserAccess::wireUsers()
{
    m_users = new ui::RecordController(QStringLiteral(" Toolbar7_ButtonClick "), this);
    m_users->bindToolbar(Toolbar7);
    m_users->setDeleteQuestion(texts::kAskDelete);
    // These are the widgets the controller handles as the user's entry; a new field of the user
    // tab belongs in this list, in RsToTextMaster, in ClearTextMaster and in saveUser.
    m_users->addFields({txtName, txtCodeNameCmpany, txtUserName, txtCodeGroup, txtPasword, txtPaswordV, cmbGroup, chkUserOff,
                        chkUserNoChangePasword, chkAdmin, cmdName, cmdGroup});
    ui::RecordController::Handlers h;
    h.startNew = [this] {
        // Tested with allows and not require, because the entry just begun has to be dropped
        // before the refusal is thrown. The fields are cleared only after this test, so a refused
        // user still sees the record he had.
        if (!m_session.access.allows(feature::Administration, level::Edit)) {
            m_users->dropEntry(m_currentUser != 0);
            throw UserRefusal(texts::kRefuseEditRecords);
        }
        ClearTextMaster();
        cmdName->setFocus();
        // The access tab is closed while a user is being entered; stateChanged opens it again
        // through setAccessTabEnabled once the entry is over.
        SSTab1->setTabEnabled(1, false);
    };
    h.startEdit = [this] {
        const Session &s = m_session;
        // The reserved login can be edited only by whoever is logged in under it. For others the
        // message is shown here and false stops the edit.
        if (UserService::isReservedName(txtUserName->text()) && !UserService::isReservedName(s.userName)) {
            ui::Messages::warning(texts::kMsgUserNotEditable);
            return false;
        }
        s.access.require(feature::Administration, level::Edit, texts::kRefuseEditRecords);
        SSTab1->setTabEnabled(1, false);
        return true;
    };
    h.save = [this] { return saveUser(); };
    // Undoing an edit shows the same user again as the list read him. In other cases the list is
    // read anew and its first user shown, or the fields are emptied when there are no users. The
    // result tells whether a user is shown.
    h.reload = [this] {
        if (m_users->state() == ui::RecordState::Edit && m_currentUser) {
            RsToTextMaster(m_currentUser);
        } else if (readUsers()) {
            showFirstUser();
        } else {
            m_currentUser = 0;
            ClearTextMaster();
        }
        return m_currentUser != 0;
    };
    // Stricter than startEdit: the reserved login is refused even to its own user, and deleting
    // needs the Full level where editing needs Edit.
    h.canDelete = [this] {
        if (UserService::isReservedName(txtUserName->text())) {
            ui::Messages::warning(texts::kMsgUserNotDeletable);
            return false;
        }
        m_session.access.require(feature::Administration, level::Full, texts::kRefuseDeleteRecords);
        return true;
    };
    h.remove = [this] {
        // The stamp is the version of the user as shown, so a user changed since then is refused
        // and not deleted unseen.
        UserService::remove(m_session.security(), m_session.access, m_currentUser, db::shownVersion(m_userStamp));
        if (readUsers()) {
            showFirstUser();
            return true;
        }
        m_currentUser = 0;
        ClearTextMaster();
        return false;
    };
    h.showStored = [this] { return showStoredUser(); };
    // Runs on a change of the controller's state, and keeps the buttons leading to the access tree
    // in step with the tab itself.
    h.stateChanged = [this](ui::RecordState) {
        const bool entering = m_users->isEntering();
        cmdAccess->setEnabled(!entering);
        cmdCopyAccess->setEnabled(!entering);
        setAccessTabEnabled();
    };
    m_users->setHandlers(h);
}

void frmUserAccess::Form_Load()
{
    // The groups are filled in before the first user is shown, because filling ends by setting the
    // combo's text and would wipe his group name.
    fillGroupCombo(false);
    const bool any = readUsers();
    if (any)
        showFirstUser();
    m_users->browse(any);
    // The group and copy pages start hidden; cmdGroup_Click brings up the group page when it is
    // wanted.
    SSTab2->setTabVisible(1, false);
    SSTab2->setTabVisible(2, false);
    SSTab2->setCurrentIndex(0);
    SSTab1->setCurrentIndex(0);
    setAccessTabEnabled();
}

// Clearing drops the text, and the first item added to an empty combo becomes the current one, so
// the text is set last: the former text on return from the group page, empty when the form loads.
void frmUserAccess::fillGroupCombo(bool keepText)
{
    const QString text = cmbGroup->currentText();
    cmbGroup->clear();
    for (const GroupRecord &g : GroupService::list(m_session.security()))
        cmbGroup->addItem(g.name, g.code);
    cmbGroup->setEditText(keepText ? text : QString());
}

bool frmUserAccess::readUsers()
{
    const auto list = UserService::list(m_session.security());
    // Kept beside the grid so that RsToTextMaster shows exactly what the row showed, with the
    // version that belongs to it.
    m_listedUsers = list; // each with his version from this read
    // The order of the columns must match that of the cells below. GridList_Click takes the login
    // name from column 4, so a column inserted before it shifts that index too.
    const QVector<ui::GridColumn> columns = {
        {QString(), QString(), 250},
        {QStringLiteral("MasterID"), QString(), 0},
        {QStringLiteral("UserNameMaster"), texts::kHeadFullName, 2000},
        {QStringLiteral("R_CompanyId"), QString(), 0},
        {QStringLiteral("UserNameSecu"), texts::kHeadLoginName, 2000},
        {QStringLiteral("GroupNameSecu"), texts::kHeadGroup, 1500},
        {QStringLiteral("R_GroupCode"), QString(), 0},
        {QStringLiteral("UserOff"), QString(), 0},
        {QStringLiteral("UserNoChangePas"), QString(), 0},
        {QStringLiteral("UserAdminSecu"), QString(), 0},
    };
    // Hidden while it is being rebuilt and shown again at the end, so the user does not see it
    // half filled.
    GridList->setVisible(false);
    GridList->clear();
    ui::setupGrid(GridList, columns);
    GridList->setRowCount(int(list.size()));
    for (int r = 0; r < list.size(); ++r) {
        const UserRecord &u = list.at(r);
        const QStringList cells = {QString(), QString::number(u.code), u.fullName, u.companyId.toString(), u.loginName,
                                   u.groupName, QString::number(u.groupCode), QString::number(u.off),
                                   QString::number(u.noChangePassword), QString::number(u.admin)};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells.at(c));
            // Stored on the whole row, though the code here reads it from column 0.
            item->setData(kCodeRole, u.code);
            GridList->setItem(r, c, item);
        }
    }
    // Every shown column in view, without scrolling sideways.
    ui::keepColumnsInView(GridList);
    GridList->setVisible(true);
    return !list.isEmpty();
}

// Code 0 stands for no user: with an empty grid nothing is loaded and m_currentUser keeps its
// value, which is why callers set it to 0 themselves.
void frmUserAccess::showFirstUser()
{
    const int code = GridList->rowCount() > 0 ? GridList->item(0, 0)->data(kCodeRole).toInt() : 0;
    if (code)
        RsToTextMaster(code);
}

void frmUserAccess::RsToTextMaster(int code)
{
    // The user as the list showed him, with the version the list read: a
    // change another workstation made since refuses the edit or delete.
    std::optional<UserRecord> u;
    for (const UserRecord &listed : std::as_const(m_listedUsers))
        if (listed.code == code)
            u = listed;
    if (!u)
        u = UserService::find(m_session.security(), code); // not listed: as stored, its version from this read
    // Set before the test below, so a user found nowhere leaves no old stamp behind when the
    // exception is thrown.
    m_userStamp = u ? u->version : std::nullopt;
    if (!u)
        throw AppError(errors::NoCurrentRecord, QStringLiteral("No current record."));
    m_currentUser = u->code;
    txtName->setText(u->fullName);
    txtCodeNameCmpany->setText(u->companyId.toString());
    cmbGroup->setEditText(u->groupName);
    txtCodeGroup->setText(QString::number(u->groupCode));
    txtUserName->setText(u->loginName);
    // The stored password is never shown: the boxes stay empty, and typing
    // into them sets a new one.
    txtPasword->clear();
    txtPaswordV->clear();
    chkUserOff->setChecked(u->off);
    chkUserNoChangePasword->setChecked(u->noChangePassword);
    chkAdmin->setChecked(u->admin);
    // The row is looked up by code and not by position, since a save can move the user to another
    // place in the list.
    for (int r = 0; r < GridList->rowCount(); ++r)
        if (GridList->item(r, 0)->data(kCodeRole).toInt() == code)
            ui::highlightRow(GridList, r);
}

// Another workstation changed the shown user: the list and him as stored now
// (the first user when he was deleted).
bool frmUserAccess::showStoredUser()
{
    // The code is remembered before the reset. m_currentUser is set to 0 first so that the value
    // returned at the end tells whether a user was really loaded.
    const int code = m_currentUser;
    m_currentUser = 0;
    m_userStamp.reset();
    if (!readUsers()) {
        ClearTextMaster();
        return false;
    }
    if (UserService::find(m_session.security(), code))
        RsToTextMaster(code);
    else
        showFirstUser();
    return m_currentUser != 0;
}

// Empties the fields only and leaves m_currentUser alone: a new entry keeps the former user's
// code, while callers left without a user set it to 0 themselves.
void frmUserAccess::ClearTextMaster()
{
    for (QLineEdit *e : {txtName, txtCodeNameCmpany, txtUserName, txtPasword, txtPaswordV})
        e->clear();
    cmbGroup->setEditText(QString());
    // 0 is the code for no group chosen, the same default UserRecord has.
    txtCodeGroup->setText(QStringLiteral("0"));
    chkUserOff->setChecked(false);
    chkUserNoChangePasword->setChecked(false);
    chkAdmin->setChecked(false);
}

// The tab needs a stored user and no entry in progress, since ticks are saved under the code of a
// user in the database.
void frmUserAccess::setAccessTabEnabled() { SSTab1->setTabEnabled(1, m_currentUser != 0 && !m_users->isEntering()); }

bool frmUserAccess::saveUser()
{
    const Session &s = m_session;
    UserInput in;
    in.fullName = txtName->text();
    in.companyId = txtCodeNameCmpany->text();
    in.loginName = txtUserName->text();
    in.groupName = cmbGroup->currentText();
    in.password = txtPasword->text();
    in.passwordRepeat = txtPaswordV->text();
    in.off = chkUserOff->isChecked();
    in.noChangePassword = chkUserNoChangePasword->isChecked();
    in.admin = chkAdmin->isChecked();
    // The controller's state decides, not m_currentUser, which still holds the former user's code
    // while a new one is being added.
    const std::optional<int> editing = m_users->state() == ui::RecordState::Edit ? std::optional<int>(m_currentUser) : std::nullopt;
    // Nothing is written before this passes. A refusal shows its message, empties the password
    // boxes when asked to and focuses the box by object name; false leaves the typed values in
    // place.
    if (const auto p = UserService::validate(m_session.security(), in, editing, s.userName)) {
        ui::Messages::warning(p->message);
        if (p->clearPasswords) {
            txtPasword->clear();
            txtPaswordV->clear();
        }
        if (auto *w = findChild<QWidget *>(p->field))
            w->setFocus();
        return false;
    }
    int code = m_currentUser;
    // An update carries the stamp of the version shown and is refused when the row has changed
    // since. A new user has no version yet, and add returns the code he received.
    if (editing)
        UserService::update(m_session.security(), s.access, *editing, in, s.userName, db::shownVersion(m_userStamp));
    else
        code = UserService::add(m_session.security(), s.access, in, s.userName);
    // Must come before RsToTextMaster, which prefers the listed record: without it the old values
    // would reappear, and the old stamp would make the next save look like a conflict with another
    // workstation.
    readUsers();
    RsToTextMaster(code);
    return true;
}

// One click serves two purposes: with the access tab in front it loads the user's tree, otherwise
// it shows his fields. A row without an item or with code 0 is ignored.
void frmUserAccess::GridList_Click(int row)
{
    const QTableWidgetItem *item = GridList->item(row, 0);
    const int code = item ? item->data(kCodeRole).toInt() : 0;
    if (!code)
        return;
    if (SSTab1->currentIndex() == 1) {
        // The ticks changed for the user shown stay as changed.
        if (code == m_treeUser && cmdSaveAccess->isVisible() && cmdSaveAccess->isEnabled())
            return;
        // Asked before the tree is replaced, so that ticks changed but not saved are not lost
        // without the user's say.
        if (!m_users->mayOpenAnother())
            return;
        loadTree(code, GridList->item(row, 4)->text());
        return;
    }
    if (m_users->isEntering())
        return;
    RsToTextMaster(code);
}

// Coming back to the user tab reads the list again and shows its first user, not the one whose
// tree was open. The access tab loads a tree by itself only while none has been loaded; later
// visits keep the tree of m_treeUser.
void frmUserAccess::SSTab1_Click(int tab)
{
    if (tab == 0) {
        optKarbar->setChecked(true);
        if (readUsers())
            showFirstUser();
    } else if (tab == 1 && !m_treeUser && GridList->rowCount() > 0) {
        // The access tab opens on the first user's tree, not on an empty one.
        ui::highlightRow(GridList, 0);
        // The current index is already 1 when this signal arrives, so the call takes the branch
        // that loads the tree.
        GridList_Click(0);
    }
}

void frmUserAccess::cmdName_Click()
{
    QVariantMap mode{{QStringLiteral("CompanyPickRequest"), 1}};
    QWidget *picker = ui::ScreenRegistry::instance().create(QStringLiteral("FrmCompany"), m_session, this, mode);
    if (auto *dialog = qobject_cast<QDialog *>(picker)) {
        // The dialog may delete itself when it closes. The guarded pointer then becomes null, the
        // properties are not read, and the delete below does nothing.
        QPointer<QDialog> guard(dialog);
        dialog->exec();
        // A picker may hand its choice back as properties as well as
        // writing into the two boxes itself.
        if (guard && guard->property("pickedName").isValid()) {
            txtName->setText(guard->property("pickedName").toString());
            txtCodeNameCmpany->setText(guard->property("pickedId").toString());
        }
        delete guard.data();
    } else if (picker) {
        // A picker that is no dialog cannot be waited for: show returns at once, so nothing is
        // read back here and the picker has to fill the two boxes itself. It is deleted when
        // closed.
        picker->setAttribute(Qt::WA_DeleteOnClose);
        picker->setWindowModality(Qt::ApplicationModal);
        picker->show();
    }
    cmbGroup->setFocus();
}

// ---- groups ----------------------------------------------------------------

void frmUserAccess::wireGroups()
{
    m_groups = new ui::RecordController(QStringLiteral(" tlbGroup_ButtonClick "), this);
    m_groups->bindToolbar(tlbGroup);
    m_groups->setDeleteQuestion(texts::kAskDelete);
    m_groups->addFields({txtGroup});
    ui::RecordController::Handlers h;
    h.startNew = [this] {
        // As for users, the entry is dropped before the refusal is thrown, and the name is cleared
        // only after the test.
        if (!m_session.access.allows(feature::Administration, level::Edit)) {
            m_groups->dropEntry(m_currentGroup != 0);
            throw UserRefusal(texts::kRefuseEditRecords);
        }
        txtGroup->clear();
        txtGroup->setFocus();
    };
    h.startEdit = [this] {
        m_session.access.require(feature::Administration, level::Edit, texts::kRefuseEditRecords);
        txtGroup->setFocus();
        return true;
    };
    h.save = [this] { return saveGroup(); };
    // Undoing an edit shows the same group again. Otherwise readGroups shows the first group on
    // its own, so only the empty list is left to handle here.
    h.reload = [this] {
        if (m_groups->state() == ui::RecordState::Edit && m_currentGroup) {
            showGroup(m_currentGroup);
            return true;
        }
        if (readGroups())
            return true;
        txtGroup->clear();
        return false;
    };
    h.canDelete = [this] {
        m_session.access.require(feature::Administration, level::Full, texts::kRefuseDeleteRecords);
        return true;
    };
    h.remove = [this] {
        // The stamp of the group as shown goes along, as with users; readGroups then moves on to
        // the first remaining group.
        GroupService::remove(m_session.security(), m_session.access, m_currentGroup, db::shownVersion(m_groupStamp));
        if (readGroups())
            return true;
        txtGroup->clear();
        return false;
    };
    h.showStored = [this] { return showStoredGroup(); };
    m_groups->setHandlers(h);
}

bool frmUserAccess::readGroups()
{
    const auto list = GroupService::list(m_session.security());
    m_listedGroups = list; // each with its version from this read
    // Setting the count to 0 first throws away the old items and keeps the headings made in
    // buildGroupTab.
    GridGroup->setRowCount(0);
    GridGroup->setRowCount(int(list.size()));
    for (int r = 0; r < list.size(); ++r) {
        const QStringList cells = {QString(), QString::number(list.at(r).code), list.at(r).name};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells.at(c));
            item->setData(kCodeRole, list.at(r).code);
            GridGroup->setItem(r, c, item);
        }
    }
    // Reading always moves the form to the first group, or to none (0). Callers that want another
    // group must hold its code beforehand and call showGroup afterwards.
    m_currentGroup = 0;
    if (!list.isEmpty())
        showGroup(list.first().code);
    return !list.isEmpty();
}

void frmUserAccess::showGroup(int code)
{
    // The group as the list showed it, with the version the list read.
    std::optional<GroupRecord> g;
    for (const GroupRecord &listed : std::as_const(m_listedGroups))
        if (listed.code == code)
            g = listed;
    if (!g)
        g = GroupService::find(m_session.security(), code);
    // As in RsToTextMaster, the stamp is replaced before the test, so a missing group leaves no
    // old one behind.
    m_groupStamp = g ? g->version : std::nullopt;
    if (!g)
        throw AppError(errors::NoCurrentRecord, QStringLiteral("No current record."));
    m_currentGroup = g->code;
    txtGroup->setText(g->name);
}

// Another workstation renamed or deleted the shown group: the list and the
// group as stored now.
bool frmUserAccess::showStoredGroup()
{
    // Taken before readGroups, which overwrites m_currentGroup with the first group.
    const int code = m_currentGroup;
    const bool any = readGroups();
    if (any && GroupService::find(m_session.security(), code))
        showGroup(code);
    return any;
}

bool frmUserAccess::saveGroup()
{
    const QString name = txtGroup->text();
    if (name.isEmpty()) {
        ui::Messages::warning(texts::kMsgNoGroupName);
        txtGroup->setFocus();
        return false;
    }
    // Decided by the state, because m_currentGroup still holds the former group while a new one is
    // typed.
    const std::optional<int> editing = m_groups->state() == ui::RecordState::Edit ? std::optional<int>(m_currentGroup) : std::nullopt;
    int code = 0;
    try {
        if (editing) {
            GroupService::rename(m_session.security(), m_session.access, *editing, name, db::shownVersion(m_groupStamp));
            code = *editing;
        } else {
            code = GroupService::add(m_session.security(), m_session.access, name);
        }
    } catch (const UserRefusal &r) {
        // A name already in use is told apart by its message text: it is shown as a warning and
        // the entry stays open for another name. Other refusals go on to the caller.
        if (r.text() != texts::kMsgGroupExists)
            throw;
        ui::Messages::warning(r.text());
        return false;
    }
    // The list is read first so that showGroup finds the new name and version; readGroups alone
    // would leave the first group shown.
    readGroups();
    showGroup(code);
    return true;
}

void frmUserAccess::GridGroup_Click(int row)
{
    const QTableWidgetItem *item = GridGroup->item(row, 0);
    const int code = item ? item->data(kCodeRole).toInt() : 0;
    // While a group is being entered a click must not replace the typed name.
    if (!code || m_groups->isEntering())
        return;
    showGroup(code);
}

void frmUserAccess::cmdGroup_Click()
{
    // Reads the groups afresh and tells the controller whether there is one to show.
    m_groups->browse(readGroups());
    // The group page is made visible and current before the user page is hidden, because hiding
    // the current page would let the tab widget pick another by itself. The users' toolbar goes as
    // well, so just the group's own is in reach.
    SSTab2->setTabVisible(1, true);
    SSTab2->setCurrentIndex(1);
    SSTab2->setTabVisible(0, false);
    SSTab2->setTabVisible(2, false);
    Toolbar7->setVisible(false);
}

void frmUserAccess::Toolbar1_Click()
{
    SSTab2->setTabVisible(0, true);
    SSTab2->setCurrentIndex(0);
    SSTab2->setTabVisible(1, false);
    Toolbar7->setVisible(true);
    // Groups may have been added, renamed or deleted meanwhile, so the list is filled again while
    // the text already in the combo is kept.
    fillGroupCombo(true);
}

// ---- access tree -----------------------------------------------------------

QTreeWidgetItem *frmUserAccess::node(int key) const
{
    // Walks the whole tree until the key matches, so key 12 is found as the text A12; null means
    // there is no such entry.
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        if ((*it)->data(0, kKeyRole).toString() == QStringLiteral("A%1").arg(key))
            return *it;
    return nullptr;
}

void frmUserAccess::loadTree(int code, const QString &loginName)
{
    lblUser->setText(texts::kTreeCaptionPrefix + loginName);
    m_treeUser = code;
    // The ticks stamped first (a user without a tree gets it before): the save checks them against this.
    if (!AccessTree::hasRows(m_session.security(), code))
        AccessTree::copyTemplate(m_session.security(), m_session.access, code);
    // Stamped before the ticks are read: a change falling between the two leaves the stamp older
    // than the ticks, and the save is refused instead of overwriting it.
    m_treeStamp = AccessTree::stampOf(m_session.security(), code);
    const QVector<TreeNode> nodes = AccessTree::load(m_session.security(), m_session.access, code);
    m_filling = true;
    TreeView1->clear();
    // Finds a parent's item by its key. Parents must come before their children in nodes; a child
    // met first raises the error below.
    QHash<int, QTreeWidgetItem *> byKey;
    for (const TreeNode &n : nodes) {
        QTreeWidgetItem *item = nullptr;
        if (n.parent == 0) {
            item = new QTreeWidgetItem(TreeView1);
        } else {
            QTreeWidgetItem *parent = byKey.value(n.parent);
            if (!parent) {
                // Reset before the exception leaves, otherwise later ticks by the user would be
                // ignored and the save button would stay off.
                m_filling = false;
                throw AppError(35601, QStringLiteral("Element not found"));
            }
            item = new QTreeWidgetItem(parent);
        }
        item->setText(0, n.text);
        item->setData(0, kKeyRole, QStringLiteral("A%1").arg(n.key));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, n.ticked ? Qt::Checked : Qt::Unchecked);
        byKey.insert(n.key, item);
    }
    m_filling = false;
    if (TreeView1->topLevelItemCount() > 0)
        TreeView1->topLevelItem(0)->setExpanded(true);
    TreeView1->setVisible(true);
    cmdSaveAccess->setVisible(true);
    // The button is enabled by the first tick the user changes, so visible and enabled together
    // mean that there are unsaved ticks.
    cmdSaveAccess->setEnabled(false);
}

void frmUserAccess::TreeView1_NodeCheck(QTreeWidgetItem *item)
{
    // Any tick counts as a change, also one on the top entry, which returns below without touching
    // other entries.
    cmdSaveAccess->setEnabled(true);
    QTreeWidgetItem *parent = item->parent();
    if (!parent)
        return; // the top entry has no rule
    // Each tick set below fires itemChanged again. Without this flag, ticking the edit level would
    // tick its feature, and the feature's own rule would then move the tick to full access.
    m_applyingRules = true;
    const bool ticked = item->checkState(0) == Qt::Checked;
    auto set = [](QTreeWidgetItem *i, bool on) { i->setCheckState(0, on ? Qt::Checked : Qt::Unchecked); };
    if (item->childCount() > 0) {
        // A feature: ticking selects full access, unticking clears its levels.
        QTreeWidgetItem *full = nullptr;
        for (int c = 0; c < item->childCount(); ++c)
            if (item->child(c)->text(0) == texts::kFullAccess)
                full = item->child(c);
        // With no entry of that text the last child is taken, so ticking the parent still ticks
        // exactly one child.
        if (!full)
            full = item->child(item->childCount() - 1);
        // Ticking a feature whose edit level was ticked leaves full access as its only level.
        // Unticking it makes the condition false for all children, so they are all cleared.
        for (int c = 0; c < item->childCount(); ++c)
            set(item->child(c), ticked && item->child(c) == full);
        item->setExpanded(true);
    } else {
        const QStringList levels = {texts::kNoAccess, texts::kViewOnly, texts::kEdit, texts::kFullAccess};
        // Entries without children whose text is no level change nothing else. For a level,
        // ticking edit while view only is ticked clears view only and leaves the feature ticked;
        // unticking it unticks the feature too.
        if (levels.contains(item->text(0))) {
            // A level: at most one per feature, and a ticked level ticks its feature.
            set(parent, ticked);
            if (ticked)
                for (int c = 0; c < parent->childCount(); ++c)
                    if (parent->child(c) != item)
                        set(parent->child(c), false);
        }
    }
    m_applyingRules = false;
}

void frmUserAccess::cmdSaveAccess_Click()
{
    if (!m_treeUser || !ui::Messages::question(texts::kAskSaveTicks, false))
        return;
    QVector<QPair<int, bool>> ticks;
    // The whole tree is sent, unticked entries included, so that removed rights are stored as
    // well. The leading letter is cut off the key: A12 becomes 12.
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        ticks.append({(*it)->data(0, kKeyRole).toString().mid(1).toInt(), (*it)->checkState(0) == Qt::Checked});
    // Another workstation saved this user's ticks: the tree as stored now.
    ui::RecordController::writeShown(
        [&] {
            // The stamp returned replaces the old one, so that saving twice in a row is not taken
            // for another workstation's change.
            m_treeStamp = AccessTree::saveTicks(m_session.security(), m_session.access, m_treeUser, ticks, db::shownVersion(m_treeStamp));
        },
        [&] {
            // The user may have been deleted meanwhile, and then the tree on screen is left as it
            // is. Otherwise loadTree replaces the ticks and takes a new stamp.
            if (const auto u = UserService::find(m_session.security(), m_treeUser))
                loadTree(u->code, u->loginName);
        });
    // Skipped when an exception leaves writeShown, so the button stays enabled and the ticks can
    // be saved again.
    cmdSaveAccess->setEnabled(false);
}

void frmUserAccess::cmdCode_Click()
{
    AccessTree::buildCoding(m_session.security(), m_session.access);
    // Comes after the call, so the message is not shown when buildCoding throws.
    ui::Messages::info(texts::kMsgCodingDone);
}

void frmUserAccess::keyPressEvent(QKeyEvent *event)
{
    // Escape makes a dialog close, so during a user or group entry the question comes first.
    // Answering no swallows the key and keeps the entry; otherwise it goes on to QDialog as usual.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier
        && (m_users->isEntering() || m_groups->isEntering()) && !ui::Messages::question(texts::kAskUndo, false)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tarvelo::app::security
