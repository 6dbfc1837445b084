#pragma once

namespace tarvelo::menu {

// Adds the menu area's screens to ui::ScreenRegistry by form name:
// "FrmMenuNew", "FrmDateGhaza", "frmInterData.FoodTab", "RptMenu", "RptMenuA4".
void registerScreens();

} // namespace tarvelo::menu
