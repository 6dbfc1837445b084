#include "cash/expenses/FieldKeys.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace tarvelo::cash {

namespace {
const QString kEntered = QStringLiteral("background-color: rgb(255, 255, 128);");
}

void FieldKeys::watch(QWidget *field)
{
    field->removeEventFilter(this);
    field->installEventFilter(this);
}

void FieldKeys::highlight(QWidget *field) { watch(field); }

void FieldKeys::onEnter(QWidget *field, QWidget *next)
{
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

bool FieldKeys::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        w->setStyleSheet(kEntered);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            QTimer::singleShot(0, e, [e] { e->selectAll(); });
        else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
            p->selectAll();
        break;
    case QEvent::FocusOut:
        w->setStyleSheet(QString());
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && m_enter.contains(watched)) {
            m_enter.value(watched)();
            return true;
        }
        if (key->key() == Qt::Key_F7 && m_f7.contains(watched)) {
            m_f7.value(watched)();
            return true;
        }
        if (m_listOnly.contains(watched) && !key->text().isEmpty())
            return true;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarvelo::cash
