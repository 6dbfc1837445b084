#pragma once
// Which box a key or a click seen by a filter was typed into. Apart from the
// filters and the boxes, so that both can ask it without each other.
class QObject;

namespace tarvelo::ui {

// The box an event seen by such a filter belongs to: the combo box for its
// line edit, else `watched` itself.
QObject *typedBox(QObject *watched);

} // namespace tarvelo::ui
