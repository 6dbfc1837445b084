#include "common/ui/LeaveGuard.h"
#include "common/ui/Messages.h"
#include "common/ui/record/RecordController.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

namespace tarvelo::ui {

LeaveGuard::LeaveGuard(QWidget *window, std::function<bool()> mayLeave, QObject *parent)
    : QObject(parent ? parent : window), m_window(window), m_mayLeave(std::move(mayLeave))
{
    if (m_window)
        m_window->installEventFilter(this);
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
    event->ignore();
    return true;
}

LeaveGuard *guardByUndo(QWidget *window, const QVector<EnteredRecord> &records)
{
    return new LeaveGuard(window, [records] {
        for (const EnteredRecord &r : records) {
            if (!r.entering())
                continue;
            if (!r.undo) {
                if (!Messages::question(RecordTexts::undoQuestion()))
                    return false;
                continue;
            }
            r.undo();
            if (r.entering())
                return false;
        }
        return true;
    });
}

} // namespace tarvelo::ui
