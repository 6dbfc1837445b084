#pragma once
// The printed invoice number: the highest number of the numbering period plus
// one, or the user's start number when the period has none yet. One rule for
// every order screen, the renumbering and the handheld import, keyed by the
// user code.
#include "common/db/Database.h"

#include <QString>
#include <QVariantList>

#include <optional>

namespace tarvelo::orders {

enum class NumberPeriod { Daily, Weekly, Monthly, Yearly, Running };

// "روزانه", "هفتگي", "ماهيانه", "ساليانه"; any other text numbers without a period.
NumberPeriod periodFromText(const QString &text);

// The orders that share a numbering period with an order dated `orderDate`
// (yyyy/mm/dd): a condition on DateSefaresh with its bound values.
struct PeriodScope {
    QString where;   // empty: every stored order
    QVariantList params;
};

// The user's numbering settings from the order settings row.
struct NumberingSettings {
    NumberPeriod period = NumberPeriod::Running;
    qint64 startNumber = 0;
};

class InvoiceNumbering {
public:
    // Daily: that day; weekly: the Jalali week, Saturday to Friday, of that
    // day; monthly: that day's month; yearly: that day's year; running: all.
    static PeriodScope scope(NumberPeriod period, const QString &orderDate);

    // The settings row of `userCode`, or nothing when the user has none.
    static std::optional<NumberingSettings> settings(const db::Database &main, int userCode);

    // Keeps other savers of orders out until the write transaction ends, so
    // the number read next stays the highest of its period at commit.
    static void lock(const db::Database &main);

    // The number of a new order of `userCode` dated `orderDate`. Only inside
    // a write transaction (it takes the lock). Throws UserRefusal with the
    // order-settings message when the period is empty and the user has no
    // settings row.
    static qint64 next(const db::Database &main, int userCode, const QString &orderDate);
    // As next(), with the period given (screens that always number daily).
    static qint64 next(const db::Database &main, int userCode, const QString &orderDate, NumberPeriod period);

    // The number next() would give now, read without the lock: what a screen
    // shows for a new order. The save allocates the real one. Nothing when
    // the period is empty and the user has no settings row.
    static std::optional<qint64> proposed(const db::Database &main, int userCode, const QString &orderDate,
                                          NumberPeriod period);

private:
    static std::optional<qint64> highestPlusOneOrStart(const db::Database &main, int userCode, const QString &orderDate,
                                                       NumberPeriod period);
};

} // namespace tarvelo::orders
