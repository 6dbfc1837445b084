#pragma once
#include "common/ui/Messages.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QToolBar>
#include <QVector>

#include <functional>
#include <map>
#include <optional>

class QAbstractButton;
class QAction;
class QWidget;

namespace tarvelo::ui {

class LeaveGuard;

// The states every record screen moves through: browsing a list (with rows
// or empty), entering a new record, editing the shown one.
enum class RecordState { BrowseEmpty, BrowseRows, New, Edit };

enum class RecordAction { Delete, Undo, Save, Edit, New, Print, Exit, Previous, Next };

// The action a record toolbar's key names ("New", "Edit", "Update", "Undo",
// "Del", "Prev", "Next", "Print"), or nothing.
std::optional<RecordAction> recordActionOfKey(const QString &key);

// The confirmation questions every record screen asks.
struct RecordTexts {
    static QString undoQuestion();   // before dropping what was typed
    static QString deleteQuestion(); // before deleting the shown record
};

// One toolbar button: what it does, the key handlers dispatch on, caption and
// tip. A button without a key stands for a separator.
struct RecordButton {
    RecordAction action;
    QString key;
    QString caption;
    QString toolTip;
};

// A toolbar of keyed buttons (the action's objectName is its key).
class RecordToolbar : public QToolBar {
public:
    RecordToolbar(const QVector<RecordButton> &buttons, QWidget *parent = nullptr);
    // Delete, Undo, Save ("Update"), Edit, New in this order, with the usual captions.
    static QVector<RecordButton> standardButtons();
    // Print, Delete, Undo, Previous, Next, Save, Edit, New, in groups.
    static QVector<RecordButton> browsingButtons();

    QAction *action(RecordAction action) const;
    QAction *byKey(const QString &key) const;
    // Clicks the button of `key` as the user would, when it is enabled.
    void press(const QString &key);

private:
    std::map<RecordAction, QAction *> m_actions;
};

// Drives one record screen: enables the buttons for the state, locks the
// entry fields outside New and Edit, asks the confirmation questions and
// runs the screen's handlers inside the error guard. The screen supplies
// what each step means for its record.
class RecordController : public QObject {
    Q_OBJECT
public:
    struct Handlers {
        std::function<bool()> canStartNew;     // false: New refused (the guard said why)
        std::function<void()> startNew;        // empty the fields, set defaults, focus
        std::function<bool()> startEdit;       // false: refused (the guard said why)
        std::function<bool()> save;            // false: stays in New or Edit
        std::function<bool()> showsRecordAfterSave; // unset: the saved record stays shown
        std::function<bool()> reload;          // after a confirmed undo; true when the list has rows
        // After reload: true when the entry stays open instead (nothing to go back to).
        std::function<bool()> keepEntryAfterUndo;
        std::function<bool()> canDelete;       // guard before the delete question
        std::function<bool()> remove;          // deletes and re-reads; true when rows are left
        std::function<void()> print;
        std::function<void(int step)> move;    // Previous (-1) or Next (+1) while browsing rows
        std::function<void()> exit;
        std::function<void(RecordState)> stateChanged; // screen-specific enabling
        // A save or delete refused because another workstation changed the
        // record since it was shown: show it as stored; true when rows are left.
        std::function<bool()> showStored;
    };

    explicit RecordController(const QString &guardLabel, QObject *parent = nullptr);

    void setHandlers(Handlers handlers) { m_h = std::move(handlers); }
    void bind(RecordAction action, QAction *qaction);
    void bind(RecordAction action, QAbstractButton *button);
    void bindToolbar(RecordToolbar *toolbar);
    // Fields locked outside New and Edit (line edits read-only, others disabled).
    void addFields(const QList<QWidget *> &fields);
    void setAskBeforeUndo(bool ask) { m_askUndo = ask; }
    void setAskBeforeDelete(bool ask) { m_askDelete = ask; }
    void setDeleteQuestion(const QString &text) { m_deleteQuestion = text; }
    void setUndoQuestion(const QString &text) { m_undoQuestion = text; }
    // How the undo and delete questions look: their icon, and OK and Cancel
    // rather than Yes and No (the negative answer is the default either way).
    void setQuestionLook(Messages::Kind icon, bool okCancel)
    {
        m_questionIcon = icon;
        m_okCancel = okCancel;
    }
    // Screens that enter one record after another: a good save starts New again.
    void setNewAfterSave(bool again) { m_newAfterSave = again; }

    RecordState state() const { return m_state; }
    bool isEntering() const { return m_state == RecordState::New || m_state == RecordState::Edit; }

    // Enters a browse state (after a load, or after the screen re-read its list).
    void browse(bool hasRows);
    // Leaves New or Edit without a question (a panel closed, the screen re-opened).
    void dropEntry(bool hasRows) { browse(hasRows); }
    // Leaving the screen while a record is entered: the undo question, and
    // Yes undoes as Undo does (true); No keeps the entry (false). Nothing
    // entered: true without a question. The screen's close box, Escape and
    // return button ask it by themselves.
    bool mayLeave();
    // Leaving the panel the record is entered in while the window stays (a
    // panel closed or switched): the undo question, and Yes undoes as Undo
    // does (true); No keeps the entry (false). Nothing entered: true without
    // a question. The window's child editors are not asked.
    bool mayLeaveEntry();
    // A screen whose Escape moves between its boxes: Escape is no way out.
    void setEscapeLeaves(bool leaves);
    // Before the screen loads another record (a list's click, a search):
    // the child editors of its window ask as leaving asks (LeaveGuard's
    // mayOpenAnother); false keeps what they hold and the record shown.
    // Previous, Next and New ask it by themselves.
    bool mayOpenAnother();

    // The button actions; each runs inside the error guard.
    void trigger(RecordAction action);
    void triggerNew();
    void triggerEdit();
    void triggerSave();
    void triggerUndo();
    void triggerDelete();

    // How writeShown() hands on a refusal for a change made elsewhere.
    enum class ChangedElsewhere {
        HandOn, // to the caller, whose error guard tells it
        Tell,   // told here, as a warning; writeShown() gives false
    };
    // Runs `write`, a save or delete of the record a screen shows, as every
    // record screen runs it. Refused because another workstation changed the
    // record since the screen loaded it, the screen shows the record as
    // stored (`showStored`) and the refusal is handed on as `how` says; any
    // other refusal goes on to the caller. True when nothing was refused.
    static bool writeShown(const std::function<void()> &write, const std::function<void()> &showStored,
                           ChangedElsewhere how = ChangedElsewhere::HandOn);
    // For a save or delete handler of a controller: runs `write`. Refused
    // because another workstation changed the record, the refusal goes on to
    // the controller, which shows the record as stored; any other refusal is
    // handed back for the screen to tell; nothing when the write went through.
    static std::optional<QString> refusalToTell(const std::function<void()> &write);

    // Locks (read-only and greyed, or disabled) or unlocks one field.
    static void lock(QWidget *field, bool locked);
    // Whether a field is shown as locked: disabled, or greyed read-only.
    static bool looksLocked(const QWidget *field);

signals:
    void stateChanged(tarvelo::ui::RecordState state);

private:
    void setState(RecordState state);
    void enable(RecordAction action, bool on);
    // The window the controller's screen is, once it is known.
    void guardWindow(QWidget *anchor);
    QWidget *screen() const;
    void undoEntry();

    bool ask(const QString &question) const;
    // Runs a save or delete; when another workstation changed the record it
    // shows the stored one (leaving the entry) before the refusal is told.
    bool storedWhenChangedElsewhere(const std::function<bool()> &write);

    QString m_label;
    Handlers m_h;
    RecordState m_state = RecordState::BrowseEmpty;
    std::map<RecordAction, std::function<void(bool)>> m_enablers;
    QList<QPointer<QWidget>> m_fields;
    bool m_askUndo = true;
    bool m_askDelete = true;
    bool m_newAfterSave = false;
    bool m_okCancel = false;
    Messages::Kind m_questionIcon = Messages::Kind::Question;
    QString m_deleteQuestion;
    QString m_undoQuestion;
    QPointer<QWidget> m_anchor; // a widget of the screen: its window is guarded
    QPointer<LeaveGuard> m_guard;
    bool m_escapeLeaves = true;
};

} // namespace tarvelo::ui
