#pragma once
#include <QString>

namespace tarvelo {

// Amounts are whole rials held as doubles. Shown with thousands separators
// ("#,#"); a fractional part, when there is one, is kept to full precision
// rather than rounded to six significant digits.
QString formatAmount(double amount);
// The same, to at most `mostPlaces` places of a fraction (six above), for
// a figure whose kind takes more.
QString formatAmount(double amount, int mostPlaces);
// The display format "#,#" of the screens and layouts: like formatAmount,
// but an amount of 0 shows as an empty text.
QString formatAmountOrBlank(double amount);
// A stored figure as a box holds it to be read back: all its digits, no
// grouping, a fraction kept ("12345678", "2.5"), never an exponent.
QString formatPlain(double amount);
// A typed or shown amount as the shared reader reads it (a sign and a
// fraction allowed); 0 when empty, and 0 with `ok` false when refused.
double parseAmount(const QString &text, bool *ok = nullptr);
// A figure as formatAmount shows it or formatPlain holds it, read back
// ("12,345.5", "999.999", "-12"): a "." is its point, never a group, so a
// quantity of 1.125 reads as 1.125 where parseAmount reads 1125. 0 when
// empty, and 0 with `ok` false when it is no such figure.
double parseShown(const QString &text, bool *ok = nullptr);

// A typed amount checked before a service stores it, as reader::amount
// reads it (whole rials, "1.500.000" is 1500000; no sign, no fraction, no
// exponent), below kLargestAmount so the stored double keeps every rial.
inline constexpr double kLargestAmount = 1e15;
enum class AmountCheck { Ok, Empty, NotANumber, Negative, TooLarge };
AmountCheck checkAmount(const QString &text, double *value = nullptr);

} // namespace tarvelo
