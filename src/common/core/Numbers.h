#pragma once
#include <QString>

namespace tarvelo {

// What a user types is read by the one reader (common/core/Reader.h), which
// refuses "12ab" instead of reading 12. These older routines remain only for
// the few places that take a leading figure on purpose (a scanned label, a
// loan rate typed as "2/5"); new code does not call them.

// The number a typed text starts with, read the way the old screens read
// every number box: blanks anywhere are skipped, Persian and Arabic-Indic
// digits count as digits, thousands separators (",", "٬") between digits are
// skipped so a formatted amount reads whole ("12,500" is 12500), one decimal
// point ("." or "٫") is taken, and reading stops at the first other character
// ("12ab" is 12). No leading digit gives 0. A sign is read only when asked.
double leadingNumber(const QString &text, bool allowSign = false);

// True when the text begins with a number that leadingNumber reads, so a
// 0 it returns was typed and not the default for "no number".
bool startsWithNumber(const QString &text, bool allowSign = false);

// leadingNumber as a whole number (the fraction dropped).
qint64 leadingInteger(const QString &text, bool allowSign = false);

// Rounded to `decimals` places, a half going to the even neighbour
// (12.5 is 12, 13.5 is 14; 0.03125 to 4 places is 0.0312, 0.0625 to 3
// places 0.062), as the old reports' Round did.
double roundHalfEven(double value, int decimals = 0);

} // namespace tarvelo
