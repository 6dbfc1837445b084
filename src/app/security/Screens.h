#pragma once

namespace tarvelo::app::security {

// Adds frmUserAccess, frmPassChange and FrmSecuPas to the screen registry.
void registerScreens();

} // namespace tarvelo::app::security
