/*
 * Writes and reads the call log table. Rows go in through logCall and come out as whole calls for
 * callsOfDay and the poller, or as four plain columns for the viewer. CallLogPoller keeps the id
 * of the last row it dealt with, so that repeated polls give each screen the new calls in order.
 */
#include "callerid/core/CallLog.h"

#include "common/calendar/Jalali.h"
#include "common/core/Clock.h"
#include "common/db/Transaction.h"

#include <QSqlRecord>

namespace tarvelo::callerid {

namespace {

// fromRecord reads these columns by position, so the order here and the indexes there must change
// together. The trailing space is needed because callers append their WHERE directly.
const QString kColumns = QStringLiteral(
    "SELECT IdSaveCaller, R_FactorDate, R_FactorHour, R_Line, TelNumber, CodeEshterak, NameMoshtark, txtAddress, "
    "SumKharid, LastKharid FROM Res_CallerIDSave ");

LoggedCall fromRecord(const QSqlRecord &r)
{
    LoggedCall c;
    c.id = r.value(0).toLongLong();
    c.date = r.value(1).toString();
    c.hour = r.value(2).toString();
    c.line = r.value(3).toString();
    c.number = r.value(4).toString();
    c.code = r.value(5).toDouble();
    c.name = r.value(6).toString();
    c.address = r.value(7).toString();
    c.purchaseSum = r.value(8).toDouble();
    c.lastPurchase = r.value(9).toString();
    return c;
}

} // namespace

qint64 logCall(const db::Database &log, const LoggedCall &c)
{
    // The insert runs in a transaction, and the new row's id is returned through it.
    return db::inTransaction(log, openWrite(OpenWrite::CallLog), [&] {
        return log.insert(QStringLiteral("Res_CallerIDSave"),
                      {{QStringLiteral("R_FactorDate"), c.date},
                       {QStringLiteral("R_FactorHour"), c.hour},
                       {QStringLiteral("R_Line"), c.line},
                       {QStringLiteral("TelNumber"), c.number},
                       {QStringLiteral("CodeEshterak"), qint64(c.code)},
                       {QStringLiteral("NameMoshtark"), c.name.left(50)},
                       {QStringLiteral("txtAddress"), c.address.left(255)},
                       {QStringLiteral("SumKharid"), c.purchaseSum},
                       {QStringLiteral("LastKharid"), c.lastPurchase}},
                      QStringLiteral("IdSaveCaller"));
    });
}

QVector<LoggedCall> callsOfDay(const db::Database &log, const QString &jalaliDate)
{
    QVector<LoggedCall> out;
    for (const QSqlRecord &r : log.rows(kColumns + QStringLiteral("WHERE R_FactorDate = ? ORDER BY IdSaveCaller"), {jalaliDate}))
        out << fromRecord(r);
    return out;
}

QVector<QSqlRecord> callListOfDay(const db::Database &log, const QString &jalaliDate, const QString &fromHour)
{
    QString sql = QStringLiteral("SELECT R_Line, TelNumber, R_FactorHour, NameMoshtark FROM Res_CallerIDSave WHERE R_FactorDate = ?");
    QVariantList params{jalaliDate};
    if (!fromHour.isEmpty()) {
        // Comparing texts works because the hours have a fixed width: from "14:00:00", a call at
        // "14:05:09" is in and one at "09:30:00" is out.
        sql += QStringLiteral(" AND R_FactorHour BETWEEN ? AND ?");
        params << fromHour << QStringLiteral("23:59:59");
    }
    // The id settles the order of calls logged within the same second.
    sql += QStringLiteral(" ORDER BY R_FactorHour DESC, IdSaveCaller DESC");
    return log.rows(sql, params);
}

int CallLogPoller::pollOnce(const std::function<void(const LoggedCall &)> &show, int pageSize)
{
    QVector<QSqlRecord> rows;
    // m_started is set only after both queries succeeded, so a failed first poll begins again from
    // the day's calls.
    if (!m_started) {
        // Today's calls up to the newest one now; the position starts just
        // before the first of them (or at the newest call of an earlier day).
        const qint64 newest = m_log.scalar(QStringLiteral("SELECT MAX(IdSaveCaller) FROM Res_CallerIDSave")).toLongLong();
        const QString today = calendar::dateToJalali(Clock::current().today());
        rows = m_log.rows(kColumns + QStringLiteral("WHERE R_FactorDate = ? AND IdSaveCaller <= ? ORDER BY IdSaveCaller"),
                          {today, newest});
        // If today's calls have ids 41 to 45 the position becomes 40, so a throw on the first call
        // makes the next poll offer 41 again. With no calls today it is the newest id, or 0 for an
        // empty table.
        m_lastId = rows.isEmpty() ? newest : rows.first().value(0).toLongLong() - 1;
        m_started = true;
    } else {
        rows = m_log.rows(kColumns + QStringLiteral("WHERE IdSaveCaller > ? ORDER BY IdSaveCaller"), {m_lastId});
    }
    int shown = 0;
    for (const QSqlRecord &r : rows) {
        // Tested before the row is touched, so the first call beyond the page keeps its place for
        // the next poll.
        if (pageSize > 0 && shown == pageSize)
            break;
        const LoggedCall call = fromRecord(r);
        // A number of 5 characters is passed over and one of 6 is shown. Skipped rows do not count
        // towards the page, but the position still moves past them.
        if (call.number.size() >= kShortestListed) {
            show(call);
            ++shown;
        }
        // Reached only if show returned; when it throws, this call is still ahead of the position
        // and comes again.
        m_lastId = std::max(m_lastId, call.id);
    }
    return shown;
}

} // namespace tarvelo::callerid
