/*
 * Handles focus and key events for registered fields through one event filter. The registering
 * methods store actions and marks in hashes keyed by field, and eventFilter() looks them up at
 * each key press. Registering a field again for the same key replaces its earlier action.
 */
#include "cash/expenses/FieldKeys.h"
#include "common/ui/InputFilters.h"
#include "common/ui/NumberBoxes.h"
#include "cash/core/ExpenseTexts.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace tarvelo::cash {

namespace {
const QColor kEntered(255, 255, 128);

// Paints the field's background light yellow or gives it back its own. A
// palette, not a style sheet: restyling a combo box while its list opens
// rebuilds the list under Qt's feet and ends the program.
void paintEntered(QWidget *w, bool entered)
{
    QPalette p = w->palette();
    // The plain colours come from the parent, since the field's own palette still holds the yellow
    // when focus leaves.
    const QPalette plain = w->parentWidget() ? w->parentWidget()->palette() : QApplication::palette(w);
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button})
        p.setColor(role, entered ? kEntered : plain.color(role));
    w->setPalette(p);
}

// Focus that only goes to or comes back from the field's own list.
bool popupFocus(QEvent *event) { return static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason; }
} // namespace

void FieldKeys::watch(QWidget *field)
{
    // A field can be registered several times, yet ends up with one filter entry, so a key press
    // is handled once.
    field->removeEventFilter(this);
    field->installEventFilter(this);
}

void FieldKeys::highlight(QWidget *field) { watch(field); }

void FieldKeys::onEnter(QWidget *field, QWidget *next)
{
    // The guarded pointer turns null if the target is deleted first; Enter is then swallowed
    // without moving the focus.
    QPointer<QWidget> target(next);
    onEnter(field, [target] {
        if (target)
            target->setFocus();
    });
}

void FieldKeys::onEnter(QWidget *field, std::function<void()> action)
{
    watch(field);
    m_enter.insert(field, std::move(action));
}

void FieldKeys::onF7(QWidget *field, std::function<void()> action)
{
    watch(field);
    m_f7.insert(field, std::move(action));
}

void FieldKeys::listOnly(QWidget *field)
{
    watch(field);
    m_listOnly.insert(field, true);
}

void FieldKeys::pickedOnly(QWidget *field)
{
    // eventFilter() looks at m_pickedOnly inside its m_listOnly branch, so both marks are needed.
    listOnly(field);
    m_pickedOnly.insert(field, true);
}

bool FieldKeys::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (popupFocus(event))
            break;
        paintEntered(w, true);
        // The selection waits for the event loop, because a mouse press that brought the focus
        // would still place the cursor and undo it.
        if (auto *e = qobject_cast<QLineEdit *>(w))
            QTimer::singleShot(0, e, [e] { e->selectAll(); });
        else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
            p->selectAll();
        break;
    case QEvent::FocusOut:
        if (!popupFocus(event))
            paintEntered(w, false);
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter and F7 come before the list check, since Enter carries text and would be dropped
        // there. Returning true keeps Enter from pressing the dialog's default button.
        if (enter && m_enter.contains(watched)) {
            m_enter.value(watched)();
            return true;
        }
        if (key->key() == Qt::Key_F7 && m_f7.contains(watched)) {
            m_f7.value(watched)();
            return true;
        }
        // Arrow keys carry no text, so they pass and still move through the list.
        if (m_listOnly.contains(watched) && !key->text().isEmpty()) {
            if (m_pickedOnly.contains(watched) && key->text().at(0).isPrint())
                ui::signRefusal(w, expensetxt::pickedCodeOnly(ui::boxName(w), key->text()));
            else
                ui::refuseTyping(w, key);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarvelo::cash
