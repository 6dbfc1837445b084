/*
 * Keeps the filter fields' values as strings, with each result widget's hidden flag and label
 * text, and puts the widgets back once a fresh reading of the fields equals the kept one.
 */
#include "common/ui/FilterResult.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tarvelo::ui {

void FilterResult::watch(QList<QWidget *> fields)
{
    for (QWidget *w : fields)
        m_fields << w;
}

QStringList FilterResult::state() const
{
    QStringList out;
    // A destroyed field still adds an empty entry, so the others keep their positions.
    for (const QPointer<QWidget> &w : m_fields) {
        if (auto *e = qobject_cast<QLineEdit *>(w.data()))
            out << e->text();
        else if (auto *c = qobject_cast<QComboBox *>(w.data()))
            out << c->currentText();
        else if (auto *b = qobject_cast<QAbstractButton *>(w.data()))
            out << (b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        else
            out << QString();
    }
    return out;
}

void FilterResult::made(QList<QWidget *> shown)
{
    m_shown.clear();
    for (QWidget *w : shown) {
        auto *label = qobject_cast<QLabel *>(w);
        // isHidden, not !isVisible: a widget on a page out of view must not count as hidden.
        m_shown.push_back({w, w->isHidden(), label ? label->text() : QString()});
    }
    m_madeFrom = state();
    m_made = true;
}

bool FilterResult::standsAgain()
{
    // Made at "12", a field changed to "13" gives false; typed back to "12", true.
    if (!m_made || state() != m_madeFrom)
        return false;
    for (const Shown &s : m_shown) {
        if (!s.widget)
            continue;
        if (auto *label = qobject_cast<QLabel *>(s.widget.data()))
            label->setText(s.text);
        s.widget->setHidden(s.hidden);
    }
    return true;
}

} // namespace tarvelo::ui
