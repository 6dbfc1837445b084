#pragma once

namespace tarvelo::cash {

// Adds the cash area's forms to the screen registry by form name.
void registerScreens();

} // namespace tarvelo::cash
