#pragma once

namespace tarvelo::hall {

// Registers the hall screens with the screen registry.
void registerScreens();

} // namespace tarvelo::hall
