#pragma once
#include <QObject>
#include <QPointer>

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
LeaveGuard *guardByUndo(QWidget *window, const QVector<EnteredRecord> &records);

} // namespace tarvelo::ui
