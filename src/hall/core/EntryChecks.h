#pragma once
#include "common/core/Figures.h"

#include <QString>

// What the hall's write services check before they store a date, a count or
// an amount, whoever calls them: the boxes' key filters are a convenience.
// Each refusal is a UserRefusal with a Persian message naming the entry.
namespace tarvelo::hall::checks {

// A real Jalali date in its stored form "yyyy/mm/dd" ("1403/3/16" is
// "1403/03/16"); anything else, an empty text too, is refused naming `what`.
QString date(const QString &text, const QString &what);
// "HH:MM" of a day (24:00 its end; "9:30" and "0930" are "09:30"), or empty.
QString optionalTime(const QString &text, const QString &what);

// A count or an amount already read as a number: finite, not negative and
// small enough for its column to keep every rial.
double number(double value, const QString &what);
// The same, above zero.
double positive(double value, const QString &what);
// A count or amount as typed: digits (Persian ones too), thousands
// separators and one decimal point, nothing after them ("12ab" and
// "250000abc" are refused); an empty text is 0.
double typed(const QString &text, const QString &what);

// The same, and at most the largest value of `kind` (a code read off a
// barcode into the box is far above it): a value above it is refused naming
// `what` and the largest. A typed text is read as the kind's box reads it,
// to the kind's places; a count and a percent handed already read take at
// most them too, a finer one refused naming the places it takes; an amount
// handed already worked out keeps its computation's.
double number(double value, const QString &what, figures::Kind kind);
double positive(double value, const QString &what, figures::Kind kind);
// A kind with places (a percent) takes them as its box does ("12.5"); a
// kind of whole figures refuses a fraction.
double typed(const QString &text, const QString &what, figures::Kind kind);
// The box of `what`, as the write service reads it: an amount box of the
// kind's largest value, an empty box reading as 0.
reader::Field field(figures::Kind kind, const QString &what);

// The refusal text for a wrong `what`.
QString wrong(const QString &what);

} // namespace tarvelo::hall::checks
