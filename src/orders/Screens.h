#pragma once

namespace tarvelo::orders {

// Adds the order screens to ui::ScreenRegistry by form name:
// "FrmSefareshEsayBig" and the takeaway "FrmSefareshEsayBigBiron" (mode:
// OrderFormKind, 2 opens on the touch tab), and the classic "frmSefaresh"
// (1 takes orders, 2 shows the order settings alone).
void registerScreens();

} // namespace tarvelo::orders
