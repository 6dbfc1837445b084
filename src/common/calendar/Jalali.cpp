/*
 * Converts between Gregorian dates and Jalali texts by way of Julian day numbers: newYearJdn gives
 * the day a Jalali year begins, and leap years, month lengths and both directions of conversion
 * follow from it. Texts are read by readJalali, which returns an error number; JalaliToGregorian
 * shows that number's message, while jalaliTextToDate drops it for an invalid date. The stepping
 * routines convert nothing and edit the day and month parts of the text by position. No state is
 * kept between calls, and today's date is asked of the Clock each time.
 */
#include "common/calendar/Jalali.h"
#include "common/core/Digits.h"

#include "common/calendar/CalendarTexts.h"
#include "common/calendar/DateCheck.h"
#include "common/calendar/NumberText.h"
#include "common/core/Clock.h"
#include "common/ui/Messages.h"

#include <algorithm>

namespace tarvelo::calendar {
namespace {

// Julian day number of 1 Farvardin of year 1, minus the day count before it
// in the 33-year arithmetic cycle (so that 1403/01/01 is 2024-03-20).
constexpr qint64 kEpochJdn = 1948320;

// C++ division rounds towards zero; this rounds down, so floorDiv(-1, 33) is -1 and days before
// the epoch fall in the right year.
qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// The last term counts the leap days before the year, 8 in each 33 years. For 1403: 1948320 + 365
// * 1402 + 11245 / 33 (340) = 2460390, which is 2024-03-20.
qint64 newYearJdn(qint64 year)
{
    return kEpochJdn + 365 * (year - 1) + floorDiv(8 * year + 21, 33);
}

// Days of the year before the month starts: six months of 31 days, then months of 30. Month 8
// gives 30 * 7 + 6 = 216, which is 186 + 30.
int monthOffset(int month)
{
    return month <= 7 ? 31 * (month - 1) : 30 * (month - 1) + 6;
}

// Month 12's last day when the year is known, 30 when it cannot be read.
int esfandLength(const QString &jalali)
{
    const int slash = jalali.indexOf(QLatin1Char('/'));
    int year = 0;
    if (slash > 0 && detail::readInt16(jalali.left(slash), &year) == detail::ReadError::None && year >= 1)
        return jalaliMonthLength(year < 100 ? year + 1300 : year, 12);
    return 30;
}

// The day and month as the stepping routines read them, or false when either
// is not a number (the parts then stay as read).
bool readStep(const QString &jalali, StepParts *parts, int *day, int *month)
{
    // Both parts are taken by position, so the text must have two-digit parts and a four-digit
    // year. On false, day or month may be left unset, and callers must return before using them.
    parts->day = jalali.right(2);
    parts->month = jalali.mid(5, 2);
    return detail::readInt16(parts->day, day) == detail::ReadError::None
        && detail::readInt16(parts->month, month) == detail::ReadError::None;
}

void showRuntimeError(int number)
{
    ui::Messages::current().show(ui::Messages::Kind::Information, detail::runtimeErrorDescription(number),
                                 ui::Messages::title());
}

} // namespace

// 1403 begins on day 2460390 and 1404 on 2460756; the difference of 366 makes 1403 a leap year.
bool isJalaliLeapYear(int year)
{
    return newYearJdn(year + 1) - newYearJdn(year) == 366;
}

QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

QString normalisedJalali(const QString &typed)
{
    // Only the shape is stricter than the date boxes' reading (a four-digit
    // year, never the two-digit short form); the date itself is judged by it.
    const QStringList parts = toAsciiDigits(typed).trimmed().split(QLatin1Char('/'));
    // A part such as "+5" passes these size tests and is stopped by the digit loop below, so toInt
    // sees nothing but one or two plain digits.
    if (parts.size() != 3 || parts[0].size() != 4 || parts[1].isEmpty() || parts[1].size() > 2 || parts[2].isEmpty() || parts[2].size() > 2)
        return {};
    for (const QString &part : parts)
        for (QChar c : part)
            if (!isAsciiDigit(c))
                return {};
    // The year as typed: one below 1000 keeps its leading zeros.
    const QString date = parts[0] + QLatin1Char('/') + twoDigits(parts[1].toInt()) + QLatin1Char('/') + twoDigits(parts[2].toInt());
    // storedJalaliDate serves as the judge only; the text built here is returned, because that one
    // keeps the four-character year.
    return storedJalaliDate(date).isEmpty() ? QString() : date;
}

QString jalaliYearEnd(int year)
{
    return QString::number(year) + (isJalaliLeapYear(year) ? QStringLiteral("/12/30") : QStringLiteral("/12/29"));
}

int jalaliMonthLength(int year, int month)
{
    if (month < 1 || month > 12)
        return 0;
    if (month <= 6)
        return 31;
    if (month <= 11)
        return 30;
    return isJalaliLeapYear(year) ? 30 : 29;
}

QDate jalaliToDate(int year, int month, int day)
{
    if (month < 1 || month > 12)
        return {};
    // The day is not checked against the month. 1402/12/30 gives 2460025 + 336 + 29 = 2460390, the
    // first day of 1403.
    return QDate::fromJulianDay(newYearJdn(year) + monthOffset(month) + day - 1);
}

void dateToJalali(const QDate &date, int *year, int *month, int *day)
{
    const qint64 jdn = date.toJulianDay();
    // An estimate of the year: 33 years hold 33 * 365 + 8 = 12053 days. The two loops then move it
    // until the day lies between this new year and the next, so the estimate need not be exact.
    qint64 y = 1 + floorDiv(33 * (jdn - kEpochJdn) + 3, 12053);
    while (newYearJdn(y) > jdn)
        --y;
    while (newYearJdn(y + 1) <= jdn)
        ++y;
    // Counted from 0: 2024-12-31 is day 286 of 1403, so the month is (286 - 186) / 30 + 7 = 10 and
    // the day 286 - 276 + 1 = 11.
    const int dayOfYear = int(jdn - newYearJdn(y));
    const int m = dayOfYear < 186 ? dayOfYear / 31 + 1 : (dayOfYear - 186) / 30 + 7;
    *year = int(y);
    *month = m;
    *day = dayOfYear - monthOffset(m) + 1;
}

QString dateToJalali(const QDate &date)
{
    if (!date.isValid())
        return {};
    int y, m, d;
    dateToJalali(date, &y, &m, &d);
    return QString::number(y) + QLatin1Char('/') + twoDigits(m) + QLatin1Char('/') + twoDigits(d);
}

namespace {
// The reading of JalaliToGregorian: 0 and the date, or the run-time error number.
int readJalali(const QString &jalali, QDate *date)
{
    const int first = jalali.indexOf(QLatin1Char('/'));
    if (first < 0)
        return detail::kInvalidCall;
    // Whatever follows the second "/" is the day, so a third "/" ends as a type mismatch in
    // readInt16.
    const int second = jalali.indexOf(QLatin1Char('/'), first + 1);
    if (second < 0)
        return detail::kInvalidCall;
    int year = 0, month = 0, day = 0;
    for (auto [text, out] : {std::pair{jalali.left(first), &year},
                             std::pair{jalali.mid(first + 1, second - first - 1), &month},
                             std::pair{jalali.mid(second + 1), &day}}) {
        const detail::ReadError e = detail::readInt16(text, out);
        if (e != detail::ReadError::None)
            return int(e);
    }
    if (year < 100)
        year += 1300;
    if (month < 1 || month > 12)
        return detail::kInvalidCall;
    *date = jalaliToDate(year, month, day);
    // A Jalali year can fit 16 bits while its Gregorian year does not: 32767 lands in 33388 and is
    // reported as an overflow.
    if (!date->isValid() || date->year() < 1 || date->year() > 32767)
        return int(detail::ReadError::Overflow);
    return 0;
}

// A part of a Gregorian date text the program wrote: the digits it starts
// with (after blanks), kept within int; a part that starts with none is 0.
int dateNumber(const QString &part)
{
    const QString t = toAsciiDigits(part).trimmed();
    qint64 value = 0;
    // Stopping once the value reaches 1000000000 keeps a long run of digits from overflowing
    // qint64.
    for (int i = 0; i < t.size() && isAsciiDigit(t[i]) && value < 1000000000; ++i)
        value = value * 10 + (t[i].unicode() - '0');
    return int(std::min<qint64>(value, 1000000000));
}
} // namespace

QDate jalaliTextToDate(const QString &jalali)
{
    QDate date;
    return readJalali(jalali, &date) == 0 ? date : QDate();
}

QString GregorianToJalali(const QString &gregorian, JalaliParts *parts)
{
    // "yyyy/mm/dd" by position; a text with one- or two-digit parts by its "/".
    const QStringList parts3 = gregorian.split(QLatin1Char('/'));
    const bool split = parts3.size() == 3;
    const int y = dateNumber(split ? parts3[0] : gregorian.left(4));
    const int m = dateNumber(split ? parts3[1] : gregorian.mid(5, 2));
    const int d = dateNumber(split ? parts3[2] : gregorian.right(2));
    const QDate date(y, m, d);
    // On this return `parts` is left untouched, so the caller must look at the returned text
    // first.
    if (y < 1 || !date.isValid())
        return {};
    int jy, jm, jd;
    dateToJalali(date, &jy, &jm, &jd);
    const JalaliParts p{QString::number(jy), twoDigits(jm), twoDigits(jd)};
    if (parts)
        *parts = p;
    return p.text();
}

QString JalaliToGregorian(const QString &jalali)
{
    QDate date;
    if (const int error = readJalali(jalali, &date)) {
        showRuntimeError(error);
        return {};
    }
    return twoDigits(date.year()) + QLatin1Char('/') + twoDigits(date.month()) + QLatin1Char('/')
        + twoDigits(date.day());
}

QString JalaliWeekdayName(const QString &jalali)
{
    if (jalali.isEmpty())
        return {};
    const QString gregorian = JalaliToGregorian(jalali);
    if (gregorian.isEmpty())
        return {};
    const QDate date = QDate::fromString(gregorian, QStringLiteral("yyyy/MM/dd"));
    // Qt numbers Monday 1 to Sunday 7 and gives 0 for an invalid date, which falls to the default.
    switch (date.dayOfWeek()) {
    case 6: return texts::kSaturday;
    case 7: return texts::kSunday;
    case 1: return texts::kMonday;
    case 2: return texts::kTuesday;
    case 3: return texts::kWednesday;
    case 4: return texts::kThursday;
    case 5: return texts::kFriday;
    default: return {};
    }
}

StepParts PreviousJalaliDay(const QString &jalali)
{
    StepParts p;
    int day, month;
    if (!readStep(jalali, &p, &day, &month))
        return p;
    // The first day of the year matches neither branch and comes back unchanged.
    if (day > 1) {
        p.day = twoDigits(day - 1);
    } else if (day == 1 && month > 1) {
        p.month = twoDigits(month - 1);
        p.day = month - 1 <= 6 ? QStringLiteral("31") : QStringLiteral("30");
    }
    return p;
}

StepParts NextJalaliDay(const QString &jalali)
{
    StepParts p;
    int day, month;
    if (!readStep(jalali, &p, &day, &month))
        return p;
    // Month 12 is kept apart because its length depends on the year and there is no next month to
    // enter: 1402/12/29 stays, 1403/12/29 becomes day 30.
    if (month >= 1 && month <= 11) {
        const int last = month <= 6 ? 31 : 30;
        if (day < last) {
            p.day = twoDigits(day + 1);
        } else {
            p.day = QStringLiteral("01");
            p.month = twoDigits(month + 1);
        }
    } else if (month == 12 && day < esfandLength(jalali)) {
        p.day = twoDigits(day + 1);
    }
    return p;
}

StepParts PreviousJalaliMonth(const QString &jalali)
{
    StepParts p;
    int day, month;
    if (!readStep(jalali, &p, &day, &month))
        return p;
    if (month > 1) {
        p.month = twoDigits(month - 1);
        // Going back from month 7 to 6 keeps day 31; a day 31 going back to month 7 or later is
        // cut to 30.
        if (day == 31 && month - 1 >= 7)
            p.day = QStringLiteral("30");
    }
    return p;
}

StepParts NextJalaliMonth(const QString &jalali)
{
    StepParts p;
    int day, month;
    if (!readStep(jalali, &p, &day, &month))
        return p;
    if (month < 12) {
        p.month = twoDigits(month + 1);
        // Month 12 is tested first because it may have 29 days: 1402/11/30 steps to 12/29, where
        // the general limit of 30 would let day 30 through.
        if (month + 1 == 12 && day > esfandLength(jalali))
            p.day = twoDigits(esfandLength(jalali));
        else if (day == 31 && month + 1 >= 7)
            p.day = QStringLiteral("30");
    }
    return p;
}

QString todayJalali()
{
    return dateToJalali(Clock::current().today());
}

JalaliParts todayJalaliParts()
{
    JalaliParts p;
    GregorianToJalali(Clock::current().today().toString(QStringLiteral("yyyy/MM/dd")), &p);
    return p;
}

} // namespace tarvelo::calendar
