#pragma once

namespace tarvelo::app::settings {

// Adds the settings screens to the screen registry by their form names:
// FrmSetting (mode SettingFormMode 1 warehouse, 2 software), FrmPrinter,
// frmEmkanat (VersesFormMode 1 sayings, 2 verses), frmWord (WordListCode,
// WordRequest; list code defaults to the last one asked for) and the
// restaurant-name form (FrmRestaurantName, also under frmInterCompany).
void registerScreens();

} // namespace tarvelo::app::settings
