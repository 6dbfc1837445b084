/*
 * Derives the next invoice number from the stored orders: a period and an order date become a
 * condition on DateSefaresh, and the highest NumberSefaresh under it leads to the next one. Both
 * next() overloads and proposed() end in the same private calculation; next() locks the order
 * table first and turns a missing answer into a refusal, while proposed() only reads. No counter
 * is kept anywhere, so the lock has to come before the read and last until the new order is
 * committed.
 */
#include "orders/core/InvoiceNumbering.h"

#include "common/core/AppError.h"
#include "common/db/DbError.h"
#include "common/db/WholeNumbers.h"
#include "common/db/Transaction.h"
#include "orders/core/OrderTexts.h"

#include <QCalendar>

#include <algorithm>

namespace tarvelo::orders {

namespace {

const QString kHeader = QStringLiteral("Res_tblSefaresh");

QString orderSettingsMessage() { return texts::kNoOrderSettings1 + QChar(13) + texts::kNoOrderSettings2; }

// Qt's own Jalali calendar keeps the core free of the calendar library's
// widgets; a test holds it to the project's calendar over the years in use.
QDate jalaliDate(const QString &text)
{
    const QStringList p = text.split(QLatin1Char('/'));
    if (p.size() != 3)
        return {};
    return QCalendar(QCalendar::System::Jalali).dateFromParts(p[0].toInt(), p[1].toInt(), p[2].toInt());
}

QString jalaliText(const QDate &date)
{
    const QCalendar::YearMonthDay ymd = QCalendar(QCalendar::System::Jalali).partsFromDate(date);
    // The zero padding matters because dates are compared as text: 1403/7/05 would sort after
    // 1403/12/01, while 1403/07/05 sorts before it.
    return QStringLiteral("%1/%2/%3").arg(ymd.year, 4, 10, QLatin1Char('0')).arg(ymd.month, 2, 10, QLatin1Char('0')).arg(ymd.day, 2, 10, QLatin1Char('0'));
}

} // namespace

NumberPeriod periodFromText(const QString &text)
{
    if (text == texts::kPeriodDaily)
        return NumberPeriod::Daily;
    if (text == texts::kPeriodWeekly)
        return NumberPeriod::Weekly;
    if (text == texts::kPeriodMonthly)
        return NumberPeriod::Monthly;
    if (text == texts::kPeriodYearly)
        return NumberPeriod::Yearly;
    return NumberPeriod::Running;
}

PeriodScope InvoiceNumbering::scope(NumberPeriod period, const QString &orderDate)
{
    const QString date = orderDate.trimmed();
    const QString between = QStringLiteral("DateSefaresh BETWEEN ? AND ?");
    switch (period) {
    case NumberPeriod::Daily:
        return {QStringLiteral("DateSefaresh = ?"), {date}};
    case NumberPeriod::Weekly: {
        const QDate day = jalaliDate(date);
        // A text that is no Jalali date has no week, so only orders carrying exactly the same text
        // are counted.
        if (!day.isValid())
            return {QStringLiteral("DateSefaresh = ?"), {date}};
        // Qt counts Monday as 1; the Jalali week starts on Saturday (6).
        const QDate saturday = day.addDays(-((day.dayOfWeek() - Qt::Saturday + 7) % 7));
        // For a Friday (5) the step back is (5 - 6 + 7) % 7 = 6 days and for a Saturday 0, so both
        // fall in a week that starts on a Saturday.
        return {between, {jalaliText(saturday), jalaliText(saturday.addDays(6))}};
    }
    case NumberPeriod::Monthly:
        // The month is cut from the text, so 1403/07/15 gives 1403/07/01 to 1403/07/31. Day 31 is
        // only an upper bound and does no harm in shorter months.
        return {between, {date.left(8) + QStringLiteral("01"), date.left(8) + QStringLiteral("31")}};
    case NumberPeriod::Yearly:
        return {between, {date.left(4) + QStringLiteral("/01/01"), date.left(4) + QStringLiteral("/12/30")}};
    case NumberPeriod::Running:
        break;
    }
    return {};
}

std::optional<NumberingSettings> InvoiceNumbering::settings(const db::Database &main, int userCode)
{
    const auto row = main.row(QStringLiteral("SELECT SetDorehNum, SetStartNum FROM Res_tblSefareshSet WHERE R_Code = ?"), {userCode});
    if (!row)
        return std::nullopt;
    NumberingSettings s;
    s.period = periodFromText(row->value(0).toString());
    s.startNumber = row->value(1).toLongLong();
    return s;
}

void InvoiceNumbering::lock(const db::Database &main)
{
    // The lock ends with its transaction, so without one another saver could read the same highest
    // number before this order is stored.
    if (!main.inTransaction())
        throw db::DbError(3246, QStringLiteral("Invoice numbers are allocated only inside a write transaction."));
    db::lockTable(main, kHeader);
}

qint64 InvoiceNumbering::next(const db::Database &main, int userCode, const QString &orderDate)
{
    // The period itself comes from the settings row, so this overload refuses a user without one
    // even when orders exist.
    const auto s = settings(main, userCode);
    if (!s)
        throw UserRefusal(orderSettingsMessage());
    return next(main, userCode, orderDate, s->period);
}

qint64 InvoiceNumbering::next(const db::Database &main, int userCode, const QString &orderDate, NumberPeriod period)
{
    lock(main);
    const auto n = highestPlusOneOrStart(main, userCode, orderDate, period);
    if (!n)
        throw UserRefusal(orderSettingsMessage());
    return *n;
}

std::optional<qint64> InvoiceNumbering::proposed(const db::Database &main, int userCode, const QString &orderDate,
                                                 NumberPeriod period)
{
    return highestPlusOneOrStart(main, userCode, orderDate, period);
}

std::optional<qint64> InvoiceNumbering::highestPlusOneOrStart(const db::Database &main, int userCode,
                                                              const QString &orderDate, NumberPeriod period)
{
    const PeriodScope sc = scope(period, orderDate);
    QString sql = QStringLiteral("SELECT MAX(NumberSefaresh) FROM Res_tblSefaresh");
    if (!sc.where.isEmpty())
        sql += QStringLiteral(" WHERE ") + sc.where;
    // MAX over no rows gives NULL, which is how an empty period is told. A highest number of 41
    // leads to 42, and gaps below it are not filled.
    const QVariant highest = main.scalar(sql, sc.params);
    // In 64 bits, and none past the number's column: a full period takes no next invoice.
    if (highest.isValid() && !highest.isNull())
        return db::numberAfter(kHeader, QStringLiteral("NumberSefaresh"), highest.toLongLong(), texts::kInvoiceNumbers);
    // Read only for an empty period: with the period given, a user without settings still gets a
    // number once it holds an order.
    const auto s = settings(main, userCode);
    if (!s)
        return std::nullopt;
    // The first order of a period takes the start number itself; an unset
    // one begins at 1, as number 0 reads as "no invoice" everywhere else.
    return std::max<qint64>(1, s->startNumber);
}

} // namespace tarvelo::orders
