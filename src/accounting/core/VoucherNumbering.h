#pragma once
#include "common/core/Reader.h"

#include <QString>

#include <optional>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::accounting::core {

// Voucher numbers of a fiscal year. The number functions read the year's
// vouchers; called inside the saving transaction they are safe between
// workstations (the unique key on year and number has the last word).
namespace numbering {

// 100 plus the day of the fiscal year (months 1-6 of 31 days, 7-12 of 30);
// 0 for a date whose month is not 1..12 or whose day is not a number.
int dayPrefix(const QString &date);

// The next daily number of `date`: the day's prefix and a three-digit
// sequence, one past the highest number of that day's range held by a
// voucher of that date. Throws UserRefusal when the date is not a date or
// the day's 999 numbers are taken (never a number of the next day).
int nextDailyNumber(const db::Database &db, int year, const QString &date);

// One past the year's highest ordinary number; the opening (-1) and closing
// (999999) vouchers are not ordinary numbers. 1 in a year without any.
// Refused (UserRefusal) once the highest is the largest a voucher's number
// holds: the year's numbers are full, never wrapped.
int nextNumber(const db::Database &db, int year);
// The number after `highest`, made in 64 bits; refused past the largest a
// voucher's number holds, naming the voucher numbers.
qint64 numberAfter(qint64 highest);

// A voucher number as typed in a number box: digits only (Persian and
// Arabic-Indic too, blanks around them ignored), from 1 up to the largest
// its column holds. nullopt for anything else, so a number that does
// not fit is never read as another one.
std::optional<int> typedNumber(const QString &text);
// What the box that gives a new voucher its number takes: a figure of the
// column (a reader's burst changes nothing in it), from 1 to its largest.
reader::Field numberField();
// That box's number as it reads it (grouped digits of any script too);
// nullopt for anything the field refuses.
std::optional<int> boxNumber(const QString &text);
// The same for a box that names any stored voucher, the opening's -1 too:
// one leading "-" is taken.
std::optional<int> typedStoredNumber(const QString &text);

// The highest stored number of the year, any kind; false in a year without vouchers.
bool highestNumber(const db::Database &db, int year, int *number);

} // namespace numbering

} // namespace tarvelo::accounting::core
