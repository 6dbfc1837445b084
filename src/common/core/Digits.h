#pragma once
#include <QString>

namespace tarvelo {

// Persian (U+06F0..) and Arabic-Indic (U+0660..) digits become ASCII digits;
// every other character stays as typed.
QString toAsciiDigits(const QString &text);
// 0-9 only: read after toAsciiDigits, the other digit forms are ASCII already.
inline bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Searches treat Arabic ي/ك and Persian ی/ک as one letter; stored text keeps
// what was typed. Returns the text with both folded to the Persian letters.
QString foldPersianLetters(const QString &text);

} // namespace tarvelo
