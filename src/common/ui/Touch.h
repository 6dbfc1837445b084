#pragma once
#include <QString>

class QPushButton;

namespace tarvelo::ui {

// The least width and height, in pixels, of a control a finger must hit on
// the touch screens.
inline constexpr int kTouchTarget = 44;

// `text` as a touch button shows it whole: its words wrapped into the lines
// the button's width holds, the button's own font made smaller (never below
// 6 points) when its height holds fewer lines; a word wider than the button
// is the one thing still cut. Sets the font and returns the caption.
QString touchCaption(QPushButton *button, const QString &text);

} // namespace tarvelo::ui
