#pragma once

namespace tarvelo::app::definitions {

// Adds frmRizData (mode: the list mode number), frmCode (mode: the goods
// request code, the parent being the asking form) and FrmMizManage to the
// screen registry.
void registerScreens();

} // namespace tarvelo::app::definitions
