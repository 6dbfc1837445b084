#pragma once
#include <QString>

namespace tarvelo::cash {

// "#,#": thousands separators, and an amount of 0 shows as an empty text.
QString hashComma(double amount);
// A whole amount without separators ("#"), as proposed into an amount box.
QString plainAmount(double amount);

// The number a text begins with: optional sign (when allowed), digits, and
// an optional decimal part; 0 when the text does not begin with a number.
// Persian and Arabic-Indic digits count as digits.
double leadingNumber(const QString &text, bool allowSign = false);
// True when the whole text (after trimming) is a number.
bool isWholeNumber(const QString &text);

} // namespace tarvelo::cash
