#pragma once
#include <functional>

namespace tarvelo::hall {

// Runs the save or delete of the record a screen shows. Refused because
// another workstation changed the record since the screen loaded it, it says
// so, runs `showStored` so the screen shows the record as stored, and gives
// false; any other refusal goes on to the caller.
bool writeShownRecord(const std::function<void()> &write, const std::function<void()> &showStored);

} // namespace tarvelo::hall
