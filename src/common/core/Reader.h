#pragma once
#include "common/core/Money.h"

#include <QString>

// The one reading of what a user types into a number, time or text box. A
// box reads its text through it as it is typed and when its screen saves,
// and the write service reads what it stores through it again, so a text is
// refused, or read as the same value, everywhere. Every refusal is Persian
// and names the box.
namespace tarvelo::reader {

// What a box takes.
struct Field {
    QString name;            // the box as the refusal names it ("مبلغ", "تعداد")
    bool required = true;    // an empty box is refused; else it reads as 0
    bool negative = false;   // a leading "-" is taken (a discount's sign, an opening balance)
    int decimals = 0;        // places after the point a quantity may have; 0: whole numbers only
    double least = 0;        // the smallest value taken (with `negative`, the bound below zero)
    double most = kLargestAmount - 1; // the largest value taken
};

enum class Fault { None, Empty, NotANumber, Fraction, Negative, TooLarge, OutOfRange };

struct Reading {
    double value = 0;
    Fault fault = Fault::None;
    bool empty = false;  // nothing was typed (and the box takes that as 0)
    QString refusal;     // why the text is refused; empty when it was read
    bool ok() const { return refusal.isEmpty(); }
    // The value, or a UserRefusal with the Persian refusal.
    double orRefuse() const;
};

// An amount of whole rials, or any whole number (a count, days, a year, a
// percentage): digits in ASCII, Persian or Arabic-Indic; "," "٬" or "." as
// separators of three-digit groups ("1.500.000" and "1,500,000" are
// 1500000); blanks around it. A fraction ("0.5"), a letter ("12abc"), a
// second sign, an exponent or a group of other than three digits is refused.
Reading amount(const QString &text, const Field &field);
// A quantity: as an amount, with a decimal part after ".", "/" or "٫" of at
// most `field.decimals` places ("1.5", "۱/۵"); "," "٬" group its whole part.
// With no decimals taken, it reads as amount() does.
Reading quantity(const QString &text, const Field &field);

// The check a write service makes on a number it is handed already read (a
// caller may not have read it through a box): finite, whole unless the field
// takes decimals (to its places), the right sign and within the field's range.
Reading stored(double value, const Field &field);
// The places after the point of `value` as its shortest decimal text shows
// them (a double keeps fifteen digits): 0.1 + 0.2 has one, 1.0004 four.
int placesOf(double value);

// A code typed into a box, a filter or a lookup (a party, a customer, a
// good, a document's number): digits in any of the three scripts, blanks
// around them, nothing else ("12abc", "1,200" and "-3" are refused, not read
// as 12, 1200 or 3). An empty text is refused when the code is required,
// else read as no code (`empty`, value 0). A code above `most` (what the
// column that keeps it holds, db::wholeRange; 0: eighteen digits, the
// longest any column holds) is refused as too large.
struct CodeReading {
    qint64 value = 0;
    bool empty = false;
    QString refusal;
    bool ok() const { return refusal.isEmpty(); }
    // The code, or a UserRefusal with the refusal.
    qint64 orRefuse() const;
};
CodeReading code(const QString &text, const QString &name, bool required = false, qint64 most = 0);

// A number read off a scanned label: the digits it starts with, in any of
// the three scripts, and after them nothing, or a tail that begins with a
// letter, which the label carries and the number ignores ("0012" and
// "0012x" are 12). Anything else ("abc", "-12", "12.5", "12 34") is refused
// as a code is, and an empty text as no code.
CodeReading scannedNumber(const QString &text, const QString &name);

// A time of day "HH:MM" ("9:30", "0930" and "۹:۳۰" are "09:30"; 24:00 is the
// day's end): the stored form, or the refusal.
struct TimeReading {
    QString stored;
    QString refusal;
    bool ok() const { return refusal.isEmpty(); }
};
TimeReading timeOfDay(const QString &text, const QString &name, bool required = true);

// A text for a column of `maxLength` characters (0: no limit): the refusal
// says how long it may be.
QString textRefusal(const QString &text, const QString &name, int maxLength);

// The refusals, for tests and for services that phrase their own checks.
namespace texts {
QString empty(const QString &name);
QString notANumber(const QString &name);
QString fraction(const QString &name);
QString tooManyDecimals(const QString &name, int decimals);
QString negative(const QString &name);
QString tooLarge(const QString &name);
QString below(const QString &name, double least);
QString above(const QString &name, double most);
QString badTime(const QString &name);
QString badCode(const QString &name);
QString tooLong(const QString &name, int maxLength);
} // namespace texts

} // namespace tarvelo::reader
