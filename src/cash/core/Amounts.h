#pragma once
#include <QString>

namespace tarvelo::cash {

// "#,#": thousands separators, and an amount of 0 shows as an empty text.
QString hashComma(double amount);
// A whole amount without separators ("#"), as proposed into an amount box.
QString plainAmount(double amount);

// True when the whole text (after trimming) is a number.
bool isWholeNumber(const QString &text);

} // namespace tarvelo::cash
