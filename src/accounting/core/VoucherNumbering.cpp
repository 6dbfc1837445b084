/*
 * Works out voucher numbers and reads typed ones. The next-number functions take the highest
 * stored number of a year, or of one day's range, and go one past it, throwing UserRefusal when
 * the numbers are used up; they reserve nothing, so the caller has to stay in one transaction up
 * to its insert. The typed-number functions touch no voucher and answer nullopt for text that
 * gives no usable number.
 */
#include "accounting/core/VoucherNumbering.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/Voucher.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/db/Database.h"
#include "common/db/WholeNumbers.h"

#include <limits>

namespace tarvelo::accounting::core::numbering {

namespace {
// 100 plus the days before each month: the second starts after 31 days at 131, the eighth after 6
// x 31 + 30 = 216 days at 316.
const int kMonthOffset[12] = {100, 131, 162, 193, 224, 255, 286, 316, 346, 376, 406, 436};
}

int dayPrefix(const QString &date)
{
    const QStringList parts = date.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return 0;
    bool monthOk = false, dayOk = false;
    const int month = parts[1].toInt(&monthOk);
    const int day = parts[2].toInt(&dayOk);
    if (!monthOk || !dayOk || month < 1 || month > 12)
        return 0;
    const int longest = month <= 6 ? 31 : 30;
    if (day < 1 || day > longest)
        return 0;
    // 1403/02/05 gives 131 + 5 = 136 and 1403/12/30 gives 436 + 30 = 466. The year part is not
    // looked at.
    return kMonthOffset[month - 1] + day;
}

int nextDailyNumber(const db::Database &db, int year, const QString &date)
{
    const int prefix = dayPrefix(date);
    if (prefix == 0)
        throw UserRefusal(calendar::badDateRefusal(texts::kVoucherDateBox));
    // Prefix 136 spans 136001 to 136999.
    const int first = prefix * 1000 + 1;
    const int last = prefix * 1000 + 999;
    // MAX over no rows is NULL, which makes the day's first voucher take the first number.
    const QVariant highest = db.scalar(QStringLiteral("SELECT MAX(NumberSanad) FROM AccMaster WHERE YearWork = ? AND DateSanad = ? "
                                                      "AND NumberSanad BETWEEN ? AND ?"),
                                       {year, date, first, last});
    if (highest.isNull() || !highest.isValid())
        return first;
    if (highest.toInt() >= last)
        throw UserRefusal(texts::kDailyNumbersFull);
    return highest.toInt() + 1;
}

int nextNumber(const db::Database &db, int year)
{
    const QVariant highest = db.scalar(QStringLiteral("SELECT MAX(NumberSanad) FROM AccMaster WHERE YearWork = ? AND NumberSanad <> ? "
                                                      "AND NumberSanad <> ?"),
                                       {year, kOpeningNumber, kClosingNumber});
    if (highest.isNull() || !highest.isValid() || highest.toLongLong() < 1)
        return 1;
    // Made in 64 bits and held to the column: a year at its largest number
    // takes no next one, never a wrapped one.
    qint64 next = numberAfter(highest.toLongLong());
    // The closing number is the closing's alone.
    if (next == kClosingNumber)
        next = numberAfter(next);
    // After 999998 comes 1000000, since 999999 was stepped over above.
    return int(next);
}

qint64 numberAfter(qint64 highest)
{
    return db::numberAfter(QStringLiteral("AccMaster"), QStringLiteral("NumberSanad"), highest, texts::kVoucherNumbers);
}

std::optional<int> typedNumber(const QString &text)
{
    const db::WholeRange range = db::wholeRange(QStringLiteral("AccMaster"), QStringLiteral("NumberSanad"));
    const reader::CodeReading r = reader::code(text, QString(), true);
    // Compared before the cast to int, which would turn a larger value into another number.
    if (!r.ok() || r.value < range.least || r.value > range.most)
        return std::nullopt;
    return int(r.value);
}

std::optional<int> boxNumber(const QString &text)
{
    // Read as the number box reads it: a figure of the column.
    const reader::Reading r = reader::amount(text, numberField());
    // An empty box can read without a fault, yet it names no number.
    if (!r.ok() || r.empty)
        return std::nullopt;
    return int(r.value);
}

reader::Field numberField()
{
    return db::wholeField(QStringLiteral("AccMaster"), QStringLiteral("NumberSanad"), texts::kVoucherNumbers, true);
}

std::optional<int> typedStoredNumber(const QString &text)
{
    // A finding box: whatever a voucher may stand stored under, an older
    // program's wrapped number too, so it can be opened and mended.
    const QString t = text.trimmed();
    const bool below = t.startsWith(QLatin1Char('-'));
    const reader::CodeReading r = reader::code(below ? t.mid(1) : t, QString(), true);
    if (!r.ok() || r.value > std::numeric_limits<int>::max())
        return std::nullopt;
    // The sign was taken off before reading and is put back here: -1 is read as 1 and returned as
    // -1.
    return int(below ? -r.value : r.value);
}

bool highestNumber(const db::Database &db, int year, int *number)
{
    const QVariant highest = db.scalar(QStringLiteral("SELECT MAX(NumberSanad) FROM AccMaster WHERE YearWork = ?"), {year});
    // *number stays untouched when the year holds no voucher.
    if (highest.isNull() || !highest.isValid())
        return false;
    *number = highest.toInt();
    return true;
}

} // namespace tarvelo::accounting::core::numbering
