#pragma once
#include <QObject>
#include <QPointer>

#include <QList>
#include <QVector>

#include <functional>

class QWidget;

namespace tarvelo::ui {

// Stands at the ways out of a window while something typed in it is not
// saved: its close box (and close()) and, for a dialog, Escape. `mayLeave`
// is asked each time; it asks the user whatever the screen asks before
// dropping what was typed, drops it when he lets it go (true), or keeps the
// window open (false). A key a box of the window takes for itself (Escape
// closing a list) never reaches the window and asks nothing.
class LeaveGuard : public QObject {
public:
    LeaveGuard(QWidget *window, std::function<bool()> mayLeave, QObject *parent = nullptr);
    ~LeaveGuard() override;

    // Whether a guard stands at the ways out of `window`.
    static bool guards(const QWidget *window);

    QWidget *window() const { return m_window; }
    // For a dialog whose Escape does something else (moves to the next box):
    // only its close box and close() are ways out.
    void setEscapeLeaves(bool leaves) { m_escapeLeaves = leaves; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    std::function<bool()> m_mayLeave;
    bool m_asking = false;
    bool m_escapeLeaves = true;
};

// A screen that is a window but no dialog closes on Escape as a dialog
// does: through its close event, so whatever guards its ways out asks
// first. A key a box takes for itself (Escape closing a list) never reaches
// the window. Every registered screen is made so.
void closeOnEscape(QWidget *screen);

// One record a screen enters (a screen of two tabs enters two): whether it
// is being entered, and the screen's own Undo, which asks its question and,
// on Yes, leaves the entry. A screen without an Undo asks the question every
// record screen asks before dropping what was typed.
struct EnteredRecord {
    std::function<bool()> entering;
    std::function<void()> undo = {};
};
// Guards `window` of the records it enters: leaving while one is entered
// runs its Undo, and the window goes only once none is entered any more.
// The child editors of the window (below) are asked too, in one question.
LeaveGuard *guardByUndo(QWidget *window, const QVector<EnteredRecord> &records);

// An editor of the rows that belong to the record a screen shows (its lines,
// menu lines, services, receipts, companions, instalments), made on the panel
// it edits in. A row typed there belongs to the record shown when it was
// begun: loading another record into the screen is a way out of the editor,
// as leaving the window is, so the row is never written on the other record.
class ChildEditor : public QObject {
    Q_OBJECT
public:
    struct Parts {
        std::function<bool()> entering; // a row is being added or corrected
        // Leaves the row whole, without a question: its boxes emptied, the
        // editor browsing, its buttons as browsing.
        std::function<void()> drop;
        // Something was typed into the row; unset, a row entered counts as typed.
        std::function<bool()> typed = {};
        // The button that shows the panel, where it stays hidden until asked for.
        QWidget *opener = nullptr;
    };
    // A window holding a child editor and no guard of its own is given one
    // that asks the child editors, once the panel is shown in it.
    ChildEditor(QWidget *panel, Parts parts);

    QWidget *panel() const { return m_panel; }
    QWidget *opener() const { return m_parts.opener; }
    bool entering() const { return m_parts.entering && m_parts.entering(); }
    bool typed() const { return entering() && (!m_parts.typed || m_parts.typed()); }
    void drop();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_panel;
    Parts m_parts;
};

// The child editors of the window `screen` stands in.
QList<ChildEditor *> childEditorsOf(const QWidget *screen);
// Before `screen` loads another record (a list's click or double click,
// next or previous, a search, a new record): a child editor holding a typed
// row asks as leaving the window asks (once for all of them); Yes drops
// every row, No keeps them and the other record is not loaded (false). A row
// begun with nothing typed is dropped without a question.
bool mayOpenAnother(QWidget *screen);
// A refused write made the screen show what is stored: every row being
// typed is dropped whole, for it was typed for what the screen showed before.
void dropChildEditors(QWidget *screen);
// Leaving the window: child editors holding a typed row ask, unless the
// user already let the window's entry go (`asked`); true when they may go,
// and then every row is dropped.
bool childEditorsMayLeave(QWidget *screen, bool asked);

} // namespace tarvelo::ui
