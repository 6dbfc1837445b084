#pragma once
#include <QString>

namespace tarvelo {

// Every typed number is read by the one reader (common/core/Reader.h),
// which refuses "12ab" instead of reading 12.

// Rounded to `decimals` places, a half going to the even neighbour
// (12.5 is 12, 13.5 is 14; 0.03125 to 4 places is 0.0312, 0.0625 to 3
// places 0.062), as the old reports' Round did.
double roundHalfEven(double value, int decimals = 0);

} // namespace tarvelo
