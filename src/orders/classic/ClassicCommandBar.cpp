/*
 * Builds the toolbar from keyed actions. Commands are registered one by one under a text key, and
 * the form's state then decides by that key alone which of them can be pressed.
 */
#include "orders/classic/ClassicCommandBar.h"

#include "common/text/Literal.h"
#include "common/ui/Guard.h"

#include <QAction>

namespace tarvelo::orders::classic {

ClassicCommandBar::ClassicCommandBar(QWidget *parent)
    : QToolBar(parent)
{
    setObjectName(lit(u"tblSefaresh"));
}

void ClassicCommandBar::add(const char *key, const QString &caption, const QString &tip, std::function<void()> run)
{
    QAction *a = addAction(caption);
    a->setObjectName(QString::fromLatin1(key));
    a->setToolTip(tip);
    m_actions.insert(QString::fromLatin1(key), a);
    connect(a, &QAction::triggered, this, [run = std::move(run)] { ui::guarded(ui::kBlankLabel, [&] { run(); }); });
}

void ClassicCommandBar::setState(State state)
{
    // Keys are matched by their exact text. A command added under a key not named here is enabled
    // in Browse and disabled in both Entry and Empty.
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        const QString &k = it.key();
        bool on = false;
        if (state == State::Browse)
            on = k != lit(u"Update") && k != lit(u"Undo");
        else if (state == State::Entry)
            on = k == lit(u"Update") || k == lit(u"Undo");
        else
            on = k == lit(u"New");
        it.value()->setEnabled(on);
    }
}

void ClassicCommandBar::disableAll()
{
    for (QAction *a : std::as_const(m_actions))
        a->setEnabled(false);
}

} // namespace tarvelo::orders::classic
