#pragma once
#include <QString>

namespace tarvelo::cash {

// "#,#": thousands separators, and an amount of 0 shows as an empty text.
QString hashComma(double amount);
// A whole amount without separators ("#"), as proposed into an amount box.
QString plainAmount(double amount);

// True when `text` is an amount a cash-box row may hold: a number above 0,
// not negative, not beyond what is stored. "12abc" and "-5" are not.
bool isStorableAmount(const QString &text);

} // namespace tarvelo::cash
