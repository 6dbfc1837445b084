#include "common/ui/Picks.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVariant>

namespace tarvelo::ui {

namespace {

// Watches what the user does that picks an entry: keys and the wheel over
// the box, clicks and Enter in its list. The mark lasts until the event
// that set it is done, so an activation it did not cause finds none.
class PickWatch : public QObject {
public:
    PickWatch(QComboBox *box, std::function<void()> work) : QObject(box), m_box(box), m_work(std::move(work))
    {
        box->installEventFilter(this);
        // The list's own filters are installed with it; one installed later
        // sees each event first.
        m_view = box->view();
        m_view->installEventFilter(this);
        m_view->viewport()->installEventFilter(this);
        connect(box, qOverload<int>(&QComboBox::activated), this, [this] {
            if (m_box->isEditable() && !m_picking)
                return;
            m_picking = false;
            m_work();
        });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_box) {
            if (type == QEvent::Wheel)
                mark();
            else if (type == QEvent::KeyPress)
                switch (static_cast<QKeyEvent *>(event)->key()) {
                case Qt::Key_Up:
                case Qt::Key_Down:
                case Qt::Key_PageUp:
                case Qt::Key_PageDown:
                    mark();
                    break;
                default:
                    break;
                }
        } else if (m_view && m_view->isVisible()) {
            if (watched == m_view->viewport() && type == QEvent::MouseButtonRelease)
                mark();
            // The list takes Enter as it is offered as a shortcut, before any key press.
            else if (watched == m_view && (type == QEvent::ShortcutOverride || type == QEvent::KeyPress))
                switch (static_cast<QKeyEvent *>(event)->key()) {
                case Qt::Key_Return:
                case Qt::Key_Enter:
                case Qt::Key_Select:
                    mark();
                    break;
                default:
                    break;
                }
        }
        return false;
    }

private:
    void mark()
    {
        m_picking = true;
        QTimer::singleShot(0, this, [this] { m_picking = false; });
    }

    QComboBox *m_box;
    QPointer<QAbstractItemView> m_view;
    std::function<void()> m_work;
    bool m_picking = false;
};

const char *const kShownText = "tarveloShownText";

QString textOf(const QWidget *box)
{
    if (const auto *c = qobject_cast<const QComboBox *>(box))
        return c->currentText();
    if (const auto *e = qobject_cast<const QLineEdit *>(box))
        return e->text();
    return {};
}

} // namespace

void onPicked(QComboBox *box, std::function<void()> work) { new PickWatch(box, std::move(work)); }

void markShown(QWidget *box) { box->setProperty(kShownText, textOf(box)); }

void forgetShown(QWidget *box) { box->setProperty(kShownText, QVariant()); }

bool leftAsShown(const QWidget *box)
{
    const QVariant shown = box->property(kShownText);
    return shown.isValid() && shown.toString().trimmed() == textOf(box).trimmed();
}

} // namespace tarvelo::ui
