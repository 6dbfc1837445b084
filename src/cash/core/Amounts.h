#pragma once
#include "common/core/Reader.h"

#include <QString>

namespace tarvelo::cash {

// "#,#": thousands separators, and an amount of 0 shows as an empty text.
QString hashComma(double amount);
// A whole amount without separators ("#"), as proposed into an amount box.
QString plainAmount(double amount);

// True when `text` is an amount a cash-box row may hold: a number above 0,
// not negative, not beyond what is stored. "12abc" and "-5" are not.
bool isStorableAmount(const QString &text);

// An amount a cash-box row holds (a deposit, a withdrawal, an expense), as
// its box `box` and the service read it: whole rials up to the largest
// receipt.
reader::Field cashAmountField(const QString &box, bool required = true);

} // namespace tarvelo::cash
