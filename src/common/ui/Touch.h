#pragma once

namespace tarvelo::ui {

// The least width and height, in pixels, of a control a finger must hit on
// the touch screens.
inline constexpr int kTouchTarget = 44;

} // namespace tarvelo::ui
