#pragma once
#include <QList>

class QWidget;

namespace tarvelo::ui {

// Clickable buttons, pictures and labels show the system's hand pointer while
// the mouse is over them; the toolkit puts the ordinary pointer back when it
// leaves.
void SetHandCursor(QWidget *control);
void SetHandCursor(const QList<QWidget *> &controls);
// Every button under `root` (command buttons, tool buttons, check and option
// buttons) shows the hand.
void setHandCursorOnButtons(QWidget *root);

} // namespace tarvelo::ui
