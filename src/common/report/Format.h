#pragma once
#include <QString>
#include <QVariant>

namespace tarvelo::report {

// The plain conversion of a value into label text: numbers as their digits
// without grouping and with full precision (12345, 12.5), texts as stored,
// null as empty text.
QString plainText(const QVariant &value);

// Formats a value with a layout's format string. Number patterns use digit
// placeholders: "#" prints a digit only where the number needs one (so zero
// under "#,#" prints nothing), "0" always prints one, a comma between
// placeholders groups thousands, "." starts the decimals; "pos;neg;zero"
// sections and literal text around the digits are kept. Time patterns
// "HH:MM", "hh:nn" (and with ":SS") print hours and minutes of a time, a
// date-time or a "hh:mm[:ss]" text. An empty format is the plain conversion;
// a value that is not a number under a number pattern prints as plain text.
QString formatValue(const QVariant &value, const QString &format);
QString formatNumber(double value, const QString &pattern);

// A quantity (a count, portions, stock) as stored, grouped, its fraction too
// (9,999,998.999, not 9,999,999).
inline const QString kQuantityFormat = QStringLiteral("#,##0.###");

// A telephone, code or number as its own left-to-right run, so that inside a
// Persian line "021-44556677" does not print as "44556677-021".
QString ltrRun(const QString &text);

} // namespace tarvelo::report
