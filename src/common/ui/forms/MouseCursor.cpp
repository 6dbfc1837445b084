#include "common/ui/forms/MouseCursor.h"

#include <QAbstractButton>
#include <QWidget>

namespace tarvelo::ui {

void SetHandCursor(QWidget *control)
{
    if (control && control->cursor().shape() != Qt::PointingHandCursor)
        control->setCursor(Qt::PointingHandCursor);
}

void SetHandCursor(const QList<QWidget *> &controls)
{
    for (QWidget *c : controls)
        SetHandCursor(c);
}

void setHandCursorOnButtons(QWidget *root)
{
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
        SetHandCursor(b);
}

} // namespace tarvelo::ui
