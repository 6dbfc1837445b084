#pragma once
#include <QString>

namespace tarvelo {

// Amounts are whole rials held as doubles. Shown with thousands separators
// ("#,#"); a fractional part, when there is one, is kept to full precision
// rather than rounded to six significant digits.
QString formatAmount(double amount);
// The display format "#,#" of the screens and layouts: like formatAmount,
// but an amount of 0 shows as an empty text.
QString formatAmountOrBlank(double amount);
// Parses a typed amount: separators and Persian digits allowed; 0 when empty.
double parseAmount(const QString &text, bool *ok = nullptr);
// Rounds to a whole number, a half going to the even neighbour (12.5 is 12,
// 13.5 is 14), as the old reports' Round did.
double roundHalfEven(double value);

} // namespace tarvelo
