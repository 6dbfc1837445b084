#pragma once
#include "common/core/Reader.h"
#include "common/db/Role.h"

#include <QString>
#include <QVariant>
#include <QVector>

#include <initializer_list>
#include <utility>

// The one check of a whole number against the column that keeps it, read
// from the table's declaration (Schema.h): what a code, a running number or
// a count may be before any write stores it, however it got there (typed,
// proposed, made as the next number, copied from another row, read off a
// device). A box that takes such a number is bounded by the same range.
namespace tarvelo::db {

struct Column;

// A Long (Integer) column of the old schema.
inline constexpr qint64 kLongLeast = -2147483648LL;
inline constexpr qint64 kLongMost = 2147483647LL;
// A double keeps every whole number exactly only up to fifteen digits: above
// 2^53 it keeps a neighbour (12345678901234567 comes back ...568).
inline constexpr qint64 kDoubleWholeMost = 999999999999999LL;

struct WholeRange {
    qint64 least = kLongLeast;
    qint64 most = kLongMost;
    QVector<qint64> besides; // values below `least` the column holds on purpose
    bool holds(qint64 value) const { return (value >= least && value <= most) || besides.contains(value); }
};

// True for a column that keeps whole numbers: an Integer, or a Double
// declared whole.
bool keepsWholeNumbers(const Column &column);
// What `column` holds: an Integer from the Long's least (or its declared
// floor) to 2,147,483,647 (or its declared largest); a Double declared whole
// to fifteen digits either side of zero; a Text column the numbers whose
// digits fit its length (0 up to 10^length - 1); an identity the old
// autonumber's, 1 to 2,147,483,647.
WholeRange wholeRange(const Column &column);
// The same for a column of a declared table; throws DbError for a column
// nobody declared or one that keeps no numbers (a date, a flag, a memo).
WholeRange wholeRange(Role role, const QString &table, const QString &column);
inline WholeRange wholeRange(const QString &table, const QString &column) { return wholeRange(Role::Main, table, column); }

// Why `value` does not fit the column, naming `name` (the box it was typed
// into, or what the number is): "... نبايد بيشتر از 2,147,483,647 باشد";
// empty when it fits.
QString wholeRefusal(const WholeRange &range, qint64 value, const QString &name);
QString wholeRefusal(Role role, const QString &table, const QString &column, qint64 value, const QString &name);
// A number held as a double (read from a box, a device or a row): also
// refused when it is no whole number or beyond what a 64-bit number holds.
QString wholeRefusal(Role role, const QString &table, const QString &column, double value, const QString &name);

// The value when it fits the column, else a UserRefusal with the refusal.
qint64 checkedWhole(Role role, const QString &table, const QString &column, qint64 value, const QString &name);
inline qint64 checkedWhole(const QString &table, const QString &column, qint64 value, const QString &name)
{
    return checkedWhole(Role::Main, table, column, value, name);
}

// A code typed for the column (a box, a filter, a lookup): digits only, as
// reader::code reads them, at most what the column holds, refused naming `name`.
reader::CodeReading columnCode(Role role, const QString &table, const QString &column, const QString &text, const QString &name,
                               bool required = false);
inline reader::CodeReading columnCode(const QString &table, const QString &column, const QString &text, const QString &name, bool required = false)
{
    return columnCode(Role::Main, table, column, text, name, required);
}

// What a box that gives a record its number in the column takes, as a
// figure of that column (a reader's burst is no figure): whole, no sign,
// from the column's floor (0 where it has none above zero) to its largest.
reader::Field wholeField(Role role, const QString &table, const QString &column, const QString &name, bool required = false);
inline reader::Field wholeField(const QString &table, const QString &column, const QString &name, bool required = false)
{
    return wholeField(Role::Main, table, column, name, required);
}

// The number after `highest` in the column: one above it, made in 64 bits;
// past the column's largest, a UserRefusal saying `what` (the numbers of
// what: "شماره سند") is full, never a wrapped or cut number.
qint64 numberAfter(Role role, const QString &table, const QString &column, qint64 highest, const QString &what);
inline qint64 numberAfter(const QString &table, const QString &column, qint64 highest, const QString &what)
{
    return numberAfter(Role::Main, table, column, highest, what);
}

// The refusal of a write whose values hold a number its declared column
// does not (the last check before the engine, for a value no service checked
// by name: one an older row holds and the write carries on); empty when
// every value fits or the table is not declared. It names the column as
// nameWholeNumbers() names it, and the number.
QString unfitValue(Role role, const QString &table, const QString &column, const QVariant &value);
// The same for every column of a row to be written, the declarations looked
// at once for the row: the first refusal, or empty.
QString unfitRow(Role role, const QString &table, const QVector<QPair<QString, QVariant>> &values);

// What the last check's refusal calls a whole-number column: "Column" names
// that column in every table, "Table.Column" one table's (which wins).
void nameWholeNumbers(std::initializer_list<std::pair<const char *, QString>> names);
// The name of `table`.`column`; empty when none was given.
QString wholeNumberName(const QString &table, const QString &column);

namespace texts {
// "<what> به بيشترين شماره اي كه نگه داشته مي شود (...) رسيده است ..."
QString numbersFull(const QString &what, qint64 most);
// A number that reached the write without a check of its own, naming the
// column (`name`) where it has a name.
QString unfitNumber(qint64 value, const WholeRange &range, const QString &name = {});
} // namespace texts

} // namespace tarvelo::db
