/*
 * Traces a line edit to its parent combo box, provided the box names it as its own editor.
 */
#include "common/ui/TypedBox.h"

#include <QComboBox>
#include <QLineEdit>

namespace tarvelo::ui {

QObject *typedBox(QObject *watched)
{
    if (auto *edit = qobject_cast<QLineEdit *>(watched))
        if (auto *c = qobject_cast<QComboBox *>(edit->parentWidget()); c && c->lineEdit() == edit)
            return c;
    return watched;
}

} // namespace tarvelo::ui
