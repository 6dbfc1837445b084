/*
 * Lets the logged-in user change his own login name and password in a small dialog of fixed size.
 * The constructor builds the toolbars, the boxes and the Enter chain, then calls Form_Load, which
 * finds the user's row and decides whether editing is offered. Edit unlocks the boxes, Update
 * hands them to UserService to be checked and written, and a successful Update or a confirmed Undo
 * locks them again. m_found and m_editing gate these three buttons, and a saved name goes into the
 * session the other screens share.
 */
#include "app/security/frmPassChange.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "app/security/Features.h"
#include "app/security/SecurityTexts.h"
#include "app/security/UserService.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace tarvelo::app::security {

namespace {
// The object name must equal the member's name: a refusal of validateOwnChange names its box by
// it, and save looks that box up with findChild.
QLineEdit *box(QWidget *parent, const QString &name, bool password)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    if (password)
        ui::secretBox(e);
    else
        ui::wordsBox(e, db::textLength(db::Role::Security, QStringLiteral("UserMaster"), QStringLiteral("UserNameSecu")));
    return e;
}
} // namespace

frmPassChange::frmPassChange(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("frmPassChange"));
    setWindowTitle(texts::kPassCaption);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    Toolbar7 = new QToolBar(this);
    Toolbar7->setObjectName(QStringLiteral("Toolbar7"));
    const QList<QPair<QString, QString>> keys = {
        {QStringLiteral("Del"), texts::kDelete}, {QStringLiteral("Undo"), texts::kUndo}, {QStringLiteral("Prev"), texts::kPrev},
        {QStringLiteral("Next"), texts::kNext}, {QStringLiteral("Update"), texts::kSave}, {QStringLiteral("Edit"), texts::kEdit},
        {QStringLiteral("New"), texts::kNew}};
    for (const auto &entry : keys) {
        const QString key = entry.first;
        QAction *a = Toolbar7->addAction(entry.second);
        a->setObjectName(key);
        if (key == QLatin1String("Undo"))
            a->setToolTip(texts::kUndoTip);
        // The key is captured by value because it lives for one pass of the loop, while the
        // connection lasts as long as the dialog.
        connect(a, &QAction::triggered, this, [this, key] {
            // Errors of the toolbar show with a single blank as the routine's name.
            ui::guarded(QStringLiteral(" "), [this, key] { Toolbar7_ButtonClick(key); });
        });
    }
    // New, Delete, Previous and Next have nothing to do on one's own user: shown, but off.
    for (const char *idle : {"Del", "Prev", "Next", "New"})
        button(QString::fromLatin1(idle))->setEnabled(false);
    Toolbar13 = new QToolBar(this);
    Toolbar13->setObjectName(QStringLiteral("Toolbar13"));
    QAction *exit = Toolbar13->addAction(texts::kExit);
    exit->setObjectName(QStringLiteral("Exit"));
    connect(exit, &QAction::triggered, this, [this] { ui::guarded(QStringLiteral(" Toolbar13_ButtonClick "), [this] { close(); }); });
    auto *bars = new QHBoxLayout;
    bars->addWidget(Toolbar7);
    bars->addStretch();
    bars->addWidget(Toolbar13);
    layout->addLayout(bars);

    auto *names = new QGroupBox(this);
    auto *nameForm = new QFormLayout(names);
    txtFealiName = box(names, QStringLiteral("txtFealiName"), false);
    txtGadidName = box(names, QStringLiteral("txtGadidName"), false);
    nameForm->addRow(texts::kLblCurrentName, txtFealiName);
    nameForm->addRow(texts::kLblNewName, txtGadidName);
    layout->addWidget(names);

    auto *passwords = new QGroupBox(this);
    auto *passForm = new QFormLayout(passwords);
    txtFealiKalame = box(passwords, QStringLiteral("txtFealiKalame"), true);
    txtGadidKalameh = box(passwords, QStringLiteral("txtGadidKalameh"), true);
    txtTekrarKalame = box(passwords, QStringLiteral("txtTekrarKalame"), true);
    passForm->addRow(texts::kLblCurrentPassword, txtFealiKalame);
    passForm->addRow(texts::kLblNewPassword, txtGadidKalameh);
    passForm->addRow(texts::kLblRepeatPassword, txtTekrarKalame);
    layout->addWidget(passwords);

    // The current name is shown, never typed over.
    txtFealiName->setBackgroundRole(QPalette::Window);
    // A line edit paints its field with the Base role, so that role takes the window's colour to
    // make the box look like plain text.
    QPalette pal = txtFealiName->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    txtFealiName->setPalette(pal);
    for (QLineEdit *e : {txtFealiName, txtGadidName, txtFealiKalame, txtGadidKalameh})
        e->installEventFilter(this);
    // Taken after the last widget is in the layout, so the hint covers them all.
    setFixedSize(sizeHint());

    ui::guarded(QStringLiteral(" Form_Load "), [this] { Form_Load(); });
}

// Finds the action by the object name the constructor gave it. The callers use the result
// directly, so a key passed here must be one of that list.
QAction *frmPassChange::button(const QString &key) const { return Toolbar7->findChild<QAction *>(key); }

// Three combinations are in use: all off when the user's row was not found, only Edit on while
// viewing, Undo and Update on while editing.
void frmPassChange::setButtons(bool undo, bool save, bool edit)
{
    button(QStringLiteral("Undo"))->setEnabled(undo);
    button(QStringLiteral("Update"))->setEnabled(save);
    button(QStringLiteral("Edit"))->setEnabled(edit);
}

void frmPassChange::Form_Load()
{
    const Session &s = m_session;
    m_userCode = s.userCode;
    // The user row is found by the user's code, so a name changed here
    // earlier in the same run still finds it.
    const auto user = UserService::find(s.security(), m_userCode);
    if (user && user->noChangePassword) {
        m_opened = false;
        ui::Messages::info(texts::kRefuseCommand);
        // The constructor is still running, so there is no open dialog to close yet; the queued
        // call rejects it once the event loop runs. Until then isOpened already answers false.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    m_found = user.has_value();
    if (!m_found) {
        setButtons(false, false, false);
        ui::Messages::refuse(texts::kMsgUserNotFound);
    } else {
        setButtons(false, false, true);
    }
    LockObject();
    // Without a row the box falls back to the name the session holds.
    txtFealiName->setText(user ? user->loginName : s.userName);
}

void frmPassChange::LockObject()
{
    for (QLineEdit *e : {txtFealiName, txtGadidName, txtFealiKalame, txtGadidKalameh, txtTekrarKalame})
        e->setReadOnly(true);
}

void frmPassChange::UnLockObject()
{
    // txtFealiName is not in this list, so the current name stays read-only during editing too.
    for (QLineEdit *e : {txtGadidName, txtFealiKalame, txtGadidKalameh, txtTekrarKalame})
        e->setReadOnly(false);
}

void frmPassChange::Toolbar7_ButtonClick(const QString &key)
{
    if (key == QLatin1String("Edit")) {
        if (!m_found || m_editing)
            return;
        // Asked before any state changes, so a refusal leaves the form locked and viewing.
        m_session.access.require(feature::OwnPassword, level::Edit, texts::kRefuseEditRecords);
        m_editing = true;
        setButtons(true, true, false);
        UnLockObject();
        txtGadidName->setFocus();
    } else if (key == QLatin1String("Update")) {
        if (m_editing)
            save();
    } else if (key == QLatin1String("Undo")) {
        if (!m_editing || !ui::Messages::question(texts::kAskUndoChanges, false, ui::Messages::Kind::Error))
            return;
        setButtons(false, false, true);
        m_editing = false;
        LockObject();
    }
}

void frmPassChange::save()
{
    Session &s = m_session;
    // The values are matched by position. All members of OwnChange are strings, so a swapped pair
    // would still compile.
    OwnChange change{txtFealiName->text(), txtGadidName->text(), txtFealiKalame->text(), txtGadidKalameh->text(),
                     txtTekrarKalame->text()};
    if (const auto p = UserService::validateOwnChange(s.security(), m_userCode, change)) {
        ui::Messages::refuse(p->message);
        if (auto *w = findChild<QWidget *>(p->field))
            w->setFocus();
        return;
    }
    // The checks above saw the new name as typed; an empty one is replaced by the current name
    // only now. With current name user1 and an empty new name, changeOwn receives user1 and the
    // name stays.
    if (txtGadidName->text().isEmpty())
        txtGadidName->setText(txtFealiName->text());
    change.newName = txtGadidName->text();
    // The order settings are in the main database, which may not be connected; a null pointer then
    // stands for it.
    const db::Database *main = s.connections.has(db::Role::Main) ? &s.connections.get(db::Role::Main) : nullptr;
    const QString name = UserService::changeOwn(s.security(), main, s.access, m_userCode, change);
    // Other screens find the user's order settings by his name, which the
    // save has just renamed: the running session follows.
    s.userName = name;
    // Reached only when changeOwn returned: an exception leaves the boxes unlocked and the entry
    // open.
    txtFealiName->setText(name);
    setButtons(false, false, true);
    m_editing = false;
    LockObject();
}

// Enter moves to the next box and selects its text, so typing replaces it. Returning true ends the
// key press here, before the box or the dialog sees it. The last box has no next one, and its keys
// are not filtered.
bool frmPassChange::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    QLineEdit *next = nullptr;
    if (watched == txtFealiName)
        next = txtGadidName;
    else if (watched == txtGadidName)
        next = txtFealiKalame;
    else if (watched == txtFealiKalame)
        next = txtGadidKalameh;
    else if (watched == txtGadidKalameh)
        next = txtTekrarKalame;
    if (enter && next) {
        next->setFocus();
        next->selectAll();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tarvelo::app::security
