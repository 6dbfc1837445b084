#pragma once
#include <QDate>
#include <QString>

namespace tarvelo::calendar {

// Jalali dates are "yyyy/mm/dd" texts everywhere in the system. The
// conversions follow the real calendar (the 33-year arithmetic leap rule of
// the Persian calendar), valid far beyond the years the system meets.

// The parts of a Jalali date as screens use them: the year's plain digits,
// the month and day as two digits.
struct JalaliParts {
    QString year;
    QString month;
    QString day;
    QString text() const { return year + QLatin1Char('/') + month + QLatin1Char('/') + day; }
};

// What a stepping routine gives back: the day and month parts after the step
// (the year is the caller's, as the invoice manager writes its fiscal year).
struct StepParts {
    QString day;
    QString month;
};

// --- calendar arithmetic (no messages) ---------------------------------
bool isJalaliLeapYear(int year);
// Days of a month of a year (31, 30, or 29/30 for month 12); 0 for a month outside 1..12.
int jalaliMonthLength(int year, int month);
// The Gregorian date of a Jalali year/month/day; a day beyond the month runs
// on into the next months. Invalid for a month outside 1..12.
QDate jalaliToDate(int year, int month, int day);
// The Jalali date of a Gregorian date; parts are numbers.
void dateToJalali(const QDate &date, int *year, int *month, int *day);
// The Jalali text "yyyy/mm/dd" of a Gregorian date; empty for an invalid date.
QString dateToJalali(const QDate &date);
// The date of a Jalali text read as JalaliToGregorian reads it; an invalid
// date (and no message) when it cannot be read.
QDate jalaliTextToDate(const QString &jalali);
// A typed Jalali date in its stored form "yyyy/mm/dd": a four-digit year,
// a month and a day of one or two digits ("1403/2/5" is 1403/02/05),
// Persian and Arabic-Indic digits read as digits. Empty when it is no real
// date ("1403/13/01", "1405/12/30", "abc", ""). Shows nothing.
QString normalisedJalali(const QString &typed);
// A month, a day or a year part of a date text: at least two digits ("05").
QString twoDigits(int v);
// The last day of a Jalali year: 12/30 in a leap year, else 12/29.
QString jalaliYearEnd(int year);

// --- the routines of the date module ------------------------------------
// Gregorian "yyyy/mm/dd" -> Jalali "yyyy/mm/dd". Shows nothing, validates
// nothing: a part that is not a number reads as 0, and a text that is not a
// date gives an empty text. `parts`, when given, receives the year, month and
// day as separate texts.
QString GregorianToJalali(const QString &gregorian, JalaliParts *parts = nullptr);

// Jalali text -> Gregorian "yyyy/mm/dd". Accepts one- or two-digit parts and a
// year below 100 (read as 13yy). A text that cannot be read shows the failure
// in a message box and gives an empty text.
QString JalaliToGregorian(const QString &jalali);

// The Persian weekday name of a Jalali date; empty for an empty text or a text
// that cannot be converted (its message has been shown).
QString JalaliWeekdayName(const QString &jalali);

// Stepping by one day or one month inside the date's year. The day is read
// from the last two characters, the month from characters 6 and 7; no step
// leaves the year. Month 12 has 30 days only in a leap year.
StepParts PreviousJalaliDay(const QString &jalali);
StepParts NextJalaliDay(const QString &jalali);
StepParts PreviousJalaliMonth(const QString &jalali);
StepParts NextJalaliMonth(const QString &jalali);

// --- today ---------------------------------------------------------------
// Today's Jalali date from the program clock (common/core Clock), never from
// what the last conversion happened to compute.
QString todayJalali();
JalaliParts todayJalaliParts();

} // namespace tarvelo::calendar
