#pragma once

namespace tarvelo {

// Layouts and grid widths of the old screens are given in twips (1/1440 inch).
constexpr double kTwipsPerInch = 1440.0;
inline int twipsToPixels(double twips, double dpi) { return int(twips * dpi / kTwipsPerInch + 0.5); }
inline double twipsToPoints(double twips) { return twips / 20.0; }
inline double pointsToTwips(double points) { return points * 20.0; }

} // namespace tarvelo
