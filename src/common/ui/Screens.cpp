#include "common/ui/Screens.h"

#include <QApplication>

namespace tarvelo::ui {

bool isOpenScreen(const QWidget *w) { return w->isVisible() || w->property(kRunsWhileHidden).toBool(); }

QWidget *findOpenScreen(const QString &objectName)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName && isOpenScreen(w))
            return w;
    return nullptr;
}

QWidget *showSingle(const QString &objectName, const std::function<QWidget *()> &create)
{
    if (QWidget *open = findOpenScreen(objectName)) {
        if (open->property(kRunsWhileHidden).toBool())
            open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    QWidget *w = create();
    w->setObjectName(objectName);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

} // namespace tarvelo::ui
