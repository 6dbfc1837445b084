/*
 * Runs a record screen as a small state machine: a bound button or a direct call reaches a trigger
 * method, which checks the state, asks what must be asked, runs the screen's handler inside
 * guarded() and moves on through setState(). Only setState() changes the state, and button
 * enabling, field locking and the stateChanged notices follow from it. A screen sets its handlers,
 * binds its buttons, adds its fields and then calls browse(), since binding alone neither enables
 * nor disables a button. Handlers left unset are skipped or replaced by a default.
 */
#include "common/ui/record/RecordController.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/ui/Guard.h"
#include "common/ui/LeaveGuard.h"
#include "common/ui/Messages.h"
#include "common/ui/record/RecordTextData.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tarvelo::ui {

// Keys match exactly, case included; Exit has no key here and so is not found.
std::optional<RecordAction> recordActionOfKey(const QString &key)
{
    static const std::pair<const char *, RecordAction> keys[] = {
        {"New", RecordAction::New},   {"Edit", RecordAction::Edit}, {"Update", RecordAction::Save},
        {"Undo", RecordAction::Undo}, {"Del", RecordAction::Delete}, {"Prev", RecordAction::Previous},
        {"Next", RecordAction::Next}, {"Print", RecordAction::Print}};
    for (const auto &[k, a] : keys)
        if (key == QLatin1String(k))
            return a;
    return std::nullopt;
}

QString RecordTexts::undoQuestion() { return recordtext::kUndoQuestion; }
QString RecordTexts::deleteQuestion() { return recordtext::kDeleteQuestion; }

RecordToolbar::RecordToolbar(const QVector<RecordButton> &buttons, QWidget *parent) : QToolBar(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The buttons stand in their designed places, the first on the left, so
    // that New comes first to a right-to-left reader; the captions stay Persian.
    setLayoutDirection(Qt::LeftToRight);
    for (const RecordButton &b : buttons) {
        // A separator's action is not entered in m_actions, so the Exit that browsingButtons()
        // uses as filler leaves action(Exit) null.
        if (b.key.isEmpty()) {
            addSeparator();
            continue;
        }
        QAction *a = addAction(b.caption);
        a->setObjectName(b.key);
        a->setToolTip(b.toolTip.isEmpty() ? b.caption : b.toolTip);
        m_actions[b.action] = a;
    }
}

QVector<RecordButton> RecordToolbar::standardButtons()
{
    using namespace recordtext;
    return {{RecordAction::Delete, QStringLiteral("Del"), kDelete, kDelete},
            {RecordAction::Undo, QStringLiteral("Undo"), kUndo, kUndoTip},
            {RecordAction::Save, QStringLiteral("Update"), kSave, kSave},
            {RecordAction::Edit, QStringLiteral("Edit"), kEdit, kEdit},
            {RecordAction::New, QStringLiteral("New"), kNew, kNew}};
}

QVector<RecordButton> RecordToolbar::browsingButtons()
{
    using namespace recordtext;
    const RecordButton separator{RecordAction::Exit, {}, {}, {}};
    return {{RecordAction::Print, QStringLiteral("Print"), kPrint, kPrint},
            separator,
            {RecordAction::Delete, QStringLiteral("Del"), kDelete, kDelete},
            {RecordAction::Undo, QStringLiteral("Undo"), kUndo, kUndoTip},
            separator,
            {RecordAction::Previous, QStringLiteral("Prev"), kPrevious, kPrevious},
            {RecordAction::Next, QStringLiteral("Next"), kNext, kNext},
            separator,
            {RecordAction::Save, QStringLiteral("Update"), kSave, kSave},
            {RecordAction::Edit, QStringLiteral("Edit"), kEdit, kEdit},
            {RecordAction::New, QStringLiteral("New"), kNew, kNew}};
}

void RecordToolbar::press(const QString &key)
{
    // An unknown key or a disabled button does nothing, so key handlers obey the state's enabling
    // too.
    if (QAction *a = byKey(key); a && a->isEnabled())
        a->trigger();
}

QAction *RecordToolbar::action(RecordAction action) const
{
    auto it = m_actions.find(action);
    return it == m_actions.end() ? nullptr : it->second;
}

QAction *RecordToolbar::byKey(const QString &key) const
{
    for (const auto &[k, a] : m_actions)
        if (a->objectName() == key)
            return a;
    return nullptr;
}

RecordController::RecordController(const QString &guardLabel, QObject *parent) : QObject(parent), m_label(guardLabel)
{
    m_deleteQuestion = RecordTexts::deleteQuestion();
    m_undoQuestion = RecordTexts::undoQuestion();
}

void RecordController::trigger(RecordAction action)
{
    switch (action) {
    case RecordAction::New: triggerNew(); break;
    case RecordAction::Edit: triggerEdit(); break;
    case RecordAction::Save: triggerSave(); break;
    case RecordAction::Undo: triggerUndo(); break;
    case RecordAction::Delete: triggerDelete(); break;
    // Print runs in whatever state trigger() is called; setState() enables its button only in
    // BrowseRows.
    case RecordAction::Print:
        if (m_h.print)
            guarded(m_label, m_h.print);
        break;
    case RecordAction::Exit:
        // The return button drops what is entered only once the user says so.
        if (m_h.exit && mayLeave())
            guarded(m_label, m_h.exit);
        break;
    case RecordAction::Previous:
    case RecordAction::Next:
        // In New or Edit a move is ignored; while browsing, the window's child editors are asked
        // before another record replaces the shown one.
        if (m_state == RecordState::BrowseRows && m_h.move && mayOpenAnother())
            guarded(m_label, [&] { m_h.move(action == RecordAction::Next ? 1 : -1); });
        break;
    }
}

// Links both directions: the enabler lets setState() switch the action, and the connection leads
// its clicks to trigger(). The map holds one enabler per action, the last one bound. The first
// bound control that yields a widget becomes m_anchor, from which the screen's window is found.
void RecordController::bind(RecordAction action, QAction *qaction)
{
    if (!qaction)
        return;
    QPointer<QAction> p(qaction);
    // The enabler may outlive the action, so it holds a QPointer and tests it before use.
    m_enablers[action] = [p](bool on) {
        if (p)
            p->setEnabled(on);
    };
    connect(qaction, &QAction::triggered, this, [this, action] { trigger(action); });
    if (!m_anchor)
        m_anchor = qobject_cast<QWidget *>(qaction->parent());
}

void RecordController::bind(RecordAction action, QAbstractButton *button)
{
    if (!button)
        return;
    QPointer<QAbstractButton> p(button);
    m_enablers[action] = [p](bool on) {
        if (p)
            p->setEnabled(on);
    };
    connect(button, &QAbstractButton::clicked, this, [this, action] { trigger(action); });
    if (!m_anchor)
        m_anchor = button;
}

// An action the toolbar lacks comes back null and bind() ignores it, so one list serves both
// button sets.
void RecordController::bindToolbar(RecordToolbar *toolbar)
{
    for (RecordAction a : {RecordAction::Delete, RecordAction::Undo, RecordAction::Save, RecordAction::Edit,
                           RecordAction::New, RecordAction::Print, RecordAction::Exit, RecordAction::Previous,
                           RecordAction::Next})
        bind(a, toolbar->action(a));
}

void RecordController::addFields(const QList<QWidget *> &fields)
{
    for (QWidget *w : fields) {
        m_fields << QPointer<QWidget>(w);
        // Locked at once to fit the current state; later changes come through setState().
        lock(w, !isEntering());
    }
}

namespace {
// A read-only box keeps its text selectable but must not look editable:
// its background takes the form's colour while it is locked.
void greyWhenLocked(QWidget *box, bool locked)
{
    QPalette p = box->palette();
    // Unlocking takes the colour from the application's palette, since the box's own palette still
    // holds the locked one. looksLocked() compares the same Base colour, so the two must change
    // together.
    const QPalette app = QApplication::palette(box);
    p.setColor(QPalette::Base, locked ? app.color(QPalette::Window) : app.color(QPalette::Base));
    box->setPalette(p);
}
} // namespace

void RecordController::lock(QWidget *field, bool locked)
{
    if (!field)
        return;
    if (auto *e = qobject_cast<QLineEdit *>(field))
        e->setReadOnly(locked);
    else if (auto *t = qobject_cast<QTextEdit *>(field))
        t->setReadOnly(locked);
    else if (auto *p = qobject_cast<QPlainTextEdit *>(field))
        p->setReadOnly(locked);
    else if (auto *s = qobject_cast<QAbstractSpinBox *>(field))
        s->setReadOnly(locked);
    else {
        // Other widgets, such as check boxes and combo boxes, are disabled instead and need no
        // greying.
        field->setEnabled(!locked);
        return;
    }
    greyWhenLocked(field, locked);
}

bool RecordController::looksLocked(const QWidget *field)
{
    if (!field->isEnabled())
        return true;
    return field->palette().color(QPalette::Base) != QApplication::palette(field).color(QPalette::Base);
}

void RecordController::enable(RecordAction action, bool on)
{
    auto it = m_enablers.find(action);
    if (it != m_enablers.end())
        it->second(on);
}

// Keeps the guard while the window stays the same and builds a new one when the screen sits in
// another window. The guard calls back into mayLeave().
void RecordController::guardWindow(QWidget *anchor)
{
    if (!anchor)
        return;
    QWidget *window = anchor->window();
    if (m_guard && m_guard->window() == window)
        return;
    delete m_guard;
    m_guard = new LeaveGuard(window, [this] { return mayLeave(); }, this);
    m_guard->setEscapeLeaves(m_escapeLeaves);
}

void RecordController::setEscapeLeaves(bool leaves)
{
    // Stored as well as forwarded, because no guard exists before the first entry; guardWindow()
    // applies the stored choice then.
    m_escapeLeaves = leaves;
    if (m_guard)
        m_guard->setEscapeLeaves(leaves);
}

// Prefers the guarded window, then that of the first bound control, then that of the nearest
// widget among the parents. Null means no window is known, and the callers then skip the child
// editors.
QWidget *RecordController::screen() const
{
    if (m_guard && m_guard->window())
        return m_guard->window();
    if (m_anchor)
        return m_anchor->window();
    for (QObject *o = parent(); o; o = o->parent())
        if (auto *w = qobject_cast<QWidget *>(o))
            return w->window();
    return nullptr;
}

bool RecordController::mayOpenAnother()
{
    QWidget *w = screen();
    // The qualifier is needed: unqualified, the name would find this member instead of the free
    // function.
    return !w || ui::mayOpenAnother(w);
}

// The entry's own question comes first, and a No ends the matter before the child editors are
// asked. The flag handed to them is true only when an entry was let go here.
bool RecordController::mayLeave()
{
    QWidget *screen = this->screen();
    if (!isEntering())
        return !screen || childEditorsMayLeave(screen, false);
    if (!mayLeaveEntry())
        return false;
    return !screen || childEditorsMayLeave(screen, true);
}

bool RecordController::mayLeaveEntry()
{
    if (!isEntering())
        return true;
    // Stays false when asking fails inside the guard, so the entry is dropped only after a yes.
    // setAskBeforeUndo(false) does not silence this question.
    bool leave = false;
    guarded(m_label, [&] { leave = ask(m_undoQuestion); });
    if (!leave)
        return false;
    // The user let the entry go: it goes, even when showing the record as
    // stored again fails (the error is told).
    guarded(m_label, [&] { undoEntry(); });
    // Still entering here means that the undo threw or that keepEntryAfterUndo held the entry
    // open; leaving overrides both and falls back to BrowseEmpty.
    if (isEntering())
        dropEntry(false);
    return true;
}

// Repeats its steps even when the state is unchanged. m_state is set first because isEntering()
// reads it. The screen's handler runs after the standard enabling and locking, so it can override
// them, and the signal comes last.
void RecordController::setState(RecordState state)
{
    m_state = state;
    const bool entering = isEntering();
    if (entering) {
        // The screen's window is known once a record is entered in it.
        QWidget *anchor = m_anchor;
        for (QObject *o = parent(); !anchor && o; o = o->parent())
            anchor = qobject_cast<QWidget *>(o);
        guardWindow(anchor);
    }
    const bool rows = state == RecordState::BrowseRows;
    enable(RecordAction::New, !entering);
    enable(RecordAction::Edit, rows);
    enable(RecordAction::Delete, rows);
    enable(RecordAction::Print, rows);
    enable(RecordAction::Previous, rows);
    enable(RecordAction::Next, rows);
    enable(RecordAction::Save, entering);
    enable(RecordAction::Undo, entering);
    for (const QPointer<QWidget> &w : std::as_const(m_fields))
        lock(w, !entering);
    if (m_h.stateChanged)
        m_h.stateChanged(state);
    emit stateChanged(state);
}

void RecordController::browse(bool hasRows) { setState(hasRows ? RecordState::BrowseRows : RecordState::BrowseEmpty); }

void RecordController::triggerNew()
{
    if (isEntering())
        return;
    guarded(m_label, [&] {
        if (m_h.canStartNew && !m_h.canStartNew())
            return;
        if (!mayOpenAnother())
            return;
        // The state changes before startNew runs, so the fields are already unlocked when it fills
        // and focuses them; if it throws, the state stays New.
        setState(RecordState::New);
        if (m_h.startNew)
            m_h.startNew();
    });
}

void RecordController::triggerEdit()
{
    if (m_state != RecordState::BrowseRows)
        return;
    guarded(m_label, [&] {
        // Here the handler comes first: the screen is still browsing while startEdit runs, and a
        // refusal or an exception leaves it so.
        if (m_h.startEdit && !m_h.startEdit())
            return;
        setState(RecordState::Edit);
    });
}

void RecordController::triggerSave()
{
    if (!isEntering())
        return;
    guarded(m_label, [&] {
        // A false result returns with the entry still open. Without a save handler the entry
        // counts as saved.
        if (m_h.save && !storedWhenChangedElsewhere(m_h.save))
            return;
        const bool shown = !m_h.showsRecordAfterSave || m_h.showsRecordAfterSave();
        setState(shown ? RecordState::BrowseRows : RecordState::BrowseEmpty);
        // The screen passes through a browse state first, so listeners get two notices, for
        // example BrowseRows and then New. Neither canStartNew nor the child editors are asked on
        // this path.
        if (m_newAfterSave) {
            setState(RecordState::New);
            if (m_h.startNew)
                m_h.startNew();
        }
    });
}

bool RecordController::writeShown(const std::function<void()> &write, const std::function<void()> &showStored,
                                  ChangedElsewhere how)
{
    try {
        write();
        return true;
    } catch (const UserRefusal &refusal) {
        // The refusal is recognised by its text alone, so whatever refuses a write for this reason
        // must use this same constant.
        if (refusal.text() != db::texts::kChangedElsewhere)
            throw;
        if (how == ChangedElsewhere::HandOn) {
            // The stored record is shown before the refusal reaches the caller's guard; should
            // showStored throw, that error goes out instead.
            showStored();
            throw;
        }
        Messages::warning(refusal.text());
        showStored();
        return false;
    }
}

std::optional<QString> RecordController::refusalToTell(const std::function<void()> &write)
{
    try {
        write();
        return std::nullopt;
    } catch (const UserRefusal &refusal) {
        // Passed on untold, so that the writeShown() around the controller's handler can catch it
        // and show the stored record.
        if (refusal.text() == db::texts::kChangedElsewhere)
            throw;
        return refusal.text();
    }
}

bool RecordController::storedWhenChangedElsewhere(const std::function<bool()> &write)
{
    bool done = false;
    // After a change made elsewhere writeShown() throws, so the return below is not reached and
    // the caller's own state change is skipped. If showStored gave true during an Edit, the screen
    // is by then in BrowseRows; without that handler the state stays as it was.
    writeShown([&] { done = write(); }, [&] {
        // What was typed was typed for what the screen showed before.
        if (QWidget *w = screen())
            dropChildEditors(w);
        if (m_h.showStored)
            browse(m_h.showStored());
    });
    return done;
}

bool RecordController::ask(const QString &question) const
{
    return Messages::question(question, false, m_questionIcon, m_okCancel);
}

void RecordController::triggerUndo()
{
    if (!isEntering())
        return;
    guarded(m_label, [&] {
        if (m_askUndo && !ask(m_undoQuestion))
            return;
        undoEntry();
    });
}

void RecordController::undoEntry()
{
    // The state is still New or Edit while reload runs. Without a reload handler an undone Edit
    // goes back to BrowseRows and an undone New to BrowseEmpty.
    const bool rows = m_h.reload ? m_h.reload() : m_state == RecordState::Edit;
    // Asked only after reload; true leaves the state, the buttons and the locks untouched.
    if (m_h.keepEntryAfterUndo && m_h.keepEntryAfterUndo())
        return;
    browse(rows);
}

void RecordController::triggerDelete()
{
    if (m_state != RecordState::BrowseRows)
        return;
    guarded(m_label, [&] {
        if (m_h.canDelete && !m_h.canDelete())
            return;
        if (m_askDelete && !ask(m_deleteQuestion))
            return;
        // The result tells whether rows are left, not whether the delete worked: removing the last
        // record gives false and leads to BrowseEmpty, where setState() enables only New. An unset
        // handler counts as no rows.
        const bool rows = m_h.remove ? storedWhenChangedElsewhere(m_h.remove) : false;
        browse(rows);
    });
}

} // namespace tarvelo::ui
