/*
 * Filters a window's close and Escape events and lets them through only when a callback agrees.
 * Escape on a plain window becomes close(), so it meets the same close event a guard watches. The
 * callback made by guardByUndo runs the records' Undo first, then settles the child editors.
 * Opening another record and leaving the window share one routine for dropping child rows.
 */
#include "common/ui/LeaveGuard.h"
#include "common/ui/Messages.h"
#include "common/ui/record/RecordController.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

namespace tarvelo::ui {

namespace {
QList<LeaveGuard *> &allGuards()
{
    // The constructor adds and the destructor removes, so guards() never reads a destroyed guard.
    static QList<LeaveGuard *> guards;
    return guards;
}
} // namespace

// Without a parent the guard dies with the window; under a longer-lived one m_window turns null
// and events just pass on.
LeaveGuard::LeaveGuard(QWidget *window, std::function<bool()> mayLeave, QObject *parent)
    : QObject(parent ? parent : window), m_window(window), m_mayLeave(std::move(mayLeave))
{
    if (m_window)
        m_window->installEventFilter(this);
    allGuards() << this;
}

LeaveGuard::~LeaveGuard() { allGuards().removeAll(this); }

bool LeaveGuard::guards(const QWidget *window)
{
    for (const LeaveGuard *g : allGuards())
        if (g->m_window == window)
            return true;
    return false;
}

bool LeaveGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || m_asking || !m_mayLeave)
        return QObject::eventFilter(watched, event);
    bool leaving = false;
    if (event->type() == QEvent::Close)
        leaving = true;
    // A dialog leaves on Escape without a close event.
    else if (event->type() == QEvent::KeyPress && m_escapeLeaves && qobject_cast<QDialog *>(m_window.data()))
        leaving = static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel);
    if (!leaving)
        return QObject::eventFilter(watched, event);
    // The question's own box may close or key the window again: asked once.
    m_asking = true;
    const bool mayLeave = m_mayLeave();
    m_asking = false;
    if (mayLeave)
        return false;
    // A close event starts out accepted and close() goes by that flag: returning true alone would
    // still let the window close.
    event->ignore();
    return true;
}

namespace {
class EscapeCloses : public QObject {
public:
    explicit EscapeCloses(QWidget *screen) : QObject(screen), m_screen(screen) { screen->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_screen || event->type() != QEvent::KeyPress || !m_screen->isWindow()
            || qobject_cast<QDialog *>(m_screen.data()) || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel))
            return QObject::eventFilter(watched, event);
        m_screen->close();
        return true;
    }

private:
    QPointer<QWidget> m_screen;
};
} // namespace

void closeOnEscape(QWidget *screen)
{
    static const char *const kCloses = "tarveloClosesOnEscape";
    if (!screen || qobject_cast<QDialog *>(screen) || screen->property(kCloses).toBool())
        return;
    // Marks the screen, so a second call adds no second filter.
    screen->setProperty(kCloses, true);
    new EscapeCloses(screen);
}

LeaveGuard *guardByUndo(QWidget *window, const QVector<EnteredRecord> &records)
{
    QPointer<QWidget> guarded(window);
    return new LeaveGuard(window, [records, guarded] {
        bool asked = false;
        for (const EnteredRecord &r : records) {
            if (!r.entering())
                continue;
            asked = true;
            if (!r.undo) {
                if (!Messages::question(RecordTexts::undoQuestion()))
                    return false;
                continue;
            }
            r.undo();
            // Undo returns nothing, so a record still being entered means the user kept it.
            // Records earlier in the list are already undone by then.
            if (r.entering())
                return false;
        }
        // Should an Undo destroy the window, nothing is left to ask. Otherwise one record undone
        // and a typed child row still held give no second question: the row is just dropped.
        return !guarded || childEditorsMayLeave(guarded, asked);
    });
}

ChildEditor::ChildEditor(QWidget *panel, Parts parts) : QObject(panel), m_panel(panel), m_parts(std::move(parts))
{
    setObjectName(QStringLiteral("childEditor"));
    panel->installEventFilter(this);
}

bool ChildEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel && event->type() == QEvent::Show) {
        // Looked up at each show, since the panel may be put into its window after construction. A
        // guard already there keeps a second from being added.
        QWidget *window = m_panel->window();
        if (!LeaveGuard::guards(window)) {
            QPointer<QWidget> w(window);
            new LeaveGuard(window, [w] { return !w || childEditorsMayLeave(w, false); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void ChildEditor::drop()
{
    if (m_parts.drop)
        m_parts.drop();
}

QList<ChildEditor *> childEditorsOf(const QWidget *screen)
{
    if (!screen)
        return {};
    // Not those of a dialog opened over the window: it is a window of its own.
    QList<ChildEditor *> out;
    for (ChildEditor *e : screen->window()->findChildren<ChildEditor *>())
        if (e->panel() && e->panel()->window() == screen->window())
            out << e;
    return out;
}

namespace {
// Asks once, when a typed row is held, and drops every row on Yes.
bool dropAfterAsking(QWidget *screen, bool ask)
{
    const QList<ChildEditor *> editors = childEditorsOf(screen);
    bool typed = false;
    for (ChildEditor *e : editors)
        typed = typed || e->typed();
    if (typed && ask && !Messages::question(RecordTexts::undoQuestion()))
        return false;
    // Goes by entering(), not typed(): with one row typed, one begun empty and one editor
    // browsing, Yes drops the first two, while No has returned before any drop.
    for (ChildEditor *e : editors)
        if (e->entering())
            e->drop();
    return true;
}
} // namespace

bool mayOpenAnother(QWidget *screen) { return dropAfterAsking(screen, true); }

// With `ask` false the routine can only return true, so its result is ignored.
void dropChildEditors(QWidget *screen) { dropAfterAsking(screen, false); }

bool childEditorsMayLeave(QWidget *screen, bool asked) { return dropAfterAsking(screen, !asked); }

} // namespace tarvelo::ui
