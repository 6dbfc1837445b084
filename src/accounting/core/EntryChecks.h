#pragma once
#include "common/core/Figures.h"

#include <QString>

// The checks every accounting write service makes on what it stores: an
// amount typed in a box and a Jalali date. Each answers the Persian refusal,
// or an empty text when the value may be stored.
namespace tarvelo::accounting::core {

// A typed amount (Persian digits and separators read); `value` gets it.
// An empty box is refused unless `emptyIsZero`.
QString amountRefusal(const QString &text, double *value, const QString &emptyRefusal, bool emptyIsZero = false);
// The same, and at most the largest value of `kind` (a code read off a
// barcode into the box is far above it): above it is refused naming `name`.
QString amountRefusal(const QString &text, double *value, const QString &emptyRefusal, bool emptyIsZero, figures::Kind kind,
                      const QString &name);
// A typed date; `stored` gets its "yyyy/mm/dd" form ("1403/2/5" is 1403/02/05).
// A wrong one is refused naming its box, `name`.
QString dateRefusal(const QString &text, QString *stored, const QString &emptyRefusal, const QString &name);

// The two ends of a report's date range, each put in its stored form in
// place ("1403/1/20" is 1403/01/20) so that the range compares as text; an
// empty end stays empty. The refusal, naming the end, when a typed end is no date.
QString rangeDatesRefusal(QString &from, QString &to);

} // namespace tarvelo::accounting::core
