#pragma once
// What a user chose, told from what a box does of its own. An editable combo
// box reports an entry "activated" when the user picks it from the list,
// and also when its editing ends (the box left, Enter) on a text equal to
// an entry: the second is no choice, and a lookup run on it writes over
// what the screen loaded. Likewise a box left with the text the screen put
// there from its record or a lookup was not changed by the user.
#include <functional>

class QComboBox;
class QWidget;

namespace tarvelo::ui {

// Runs `work` when the user picks an entry of `box`'s list: from the list
// popped up (a click, Enter in the list), or by an arrow key or the wheel
// over the closed box. The box's editing ending on a text equal to an entry
// runs nothing: what was typed is the leave's and Enter's to handle.
void onPicked(QComboBox *box, std::function<void()> work);

// `box` (a line edit or a combo box) now holds what the screen showed of
// its record or of a lookup; forgetShown: nothing the screen put there.
void markShown(QWidget *box);
void forgetShown(QWidget *box);
// The box holds the text markShown last saw: left so, it was not changed
// by the user, and leaving it looks nothing up again.
bool leftAsShown(const QWidget *box);

} // namespace tarvelo::ui
