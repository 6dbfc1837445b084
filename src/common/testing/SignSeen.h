#pragma once
// Whether a refusal a box just gave can be read where the user types: on
// the box's own window, never on another one (the program's main window
// lies under the order windows): its sign stands inside the window over
// none of its controls, or the window's own status line says it.
#include "common/ui/NumberBoxes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QRect>
#include <QStatusBar>
#include <QString>
#include <QWidget>

namespace tarvelo::fixture {

// The control of `window` the rectangle `at` (in the window's coordinates)
// covers, beside `box` and what holds it; null when it covers none. A
// control is a widget shown that holds no other shown widget, or a list, a
// list box or a spin box whole; a list the box edits a cell of counts.
inline const QWidget *coveredControl(const QWidget *window, const QWidget *box, const QRect &at, const QWidget *sign)
{
    const QWidget *beside = box;
    if (auto *combo = qobject_cast<const QComboBox *>(box->parentWidget()); combo && combo->lineEdit() == box)
        beside = combo;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow() || w->window() != window || w == sign || w == beside || beside->isAncestorOf(w)
            || (sign && sign->isAncestorOf(w)))
            continue;
        const bool list = qobject_cast<const QAbstractItemView *>(w) != nullptr;
        const bool whole = list || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w);
        if (w->isAncestorOf(beside) && !list)
            continue;
        bool leaf = true;
        for (const QObject *c : w->children())
            if (auto *cw = qobject_cast<const QWidget *>(c); cw && cw->isVisible() && !cw->isWindow())
                leaf = false;
        if ((whole || leaf) && QRect(w->mapTo(window, QPoint(0, 0)), w->size()).intersects(at))
            return w;
    }
    return nullptr;
}

// Why `message`, refused by `box`, cannot be read on the box's window;
// empty when it can.
inline QString signUnread(const QWidget *box, const QString &message)
{
    const QWidget *window = box->window();
    if (QWidget *sign = ui::refusalSign(box)) {
        if (!sign->isVisible())
            return QStringLiteral("its sign is hidden");
        if (sign->window() != window)
            return QStringLiteral("its sign stands on another window");
        const QRect at(sign->mapTo(window, QPoint(0, 0)), sign->size());
        if (!window->rect().contains(at))
            return QStringLiteral("its sign at %1,%2 %3x%4 reaches past its window of %5x%6")
                .arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height()).arg(window->width()).arg(window->height());
        if (const QWidget *under = coveredControl(window, box, at, sign))
            return QStringLiteral("its sign covers %1").arg(under->objectName().isEmpty() ? QString::fromLatin1(under->metaObject()->className())
                                                                                           : under->objectName());
        if (auto *label = qobject_cast<const QLabel *>(sign); label && label->text() != message)
            return QStringLiteral("its sign says \"%1\"").arg(label->text());
        return {};
    }
    for (const QStatusBar *bar : window->findChildren<QStatusBar *>())
        if (bar->isVisible() && bar->window() == window && bar->currentMessage() == message)
            return {};
    return QStringLiteral("no sign on its window (%1x%2) and no status line of its own says it").arg(window->width()).arg(window->height());
}

} // namespace tarvelo::fixture
