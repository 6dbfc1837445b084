#include "common/core/Numbers.h"

#include <cmath>

namespace tarvelo {

double roundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale; // the default mode rounds ties to even
}

} // namespace tarvelo
