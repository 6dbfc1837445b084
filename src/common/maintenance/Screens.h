#pragma once

namespace tarvelo::maintenance {

// Adds the maintenance screens to the screen registry: "frmChange",
// "FrmManageData" (mode 1 data deletion, 2 remote orders), "FrmZip", "FrmViewLog".
void registerScreens();

} // namespace tarvelo::maintenance
