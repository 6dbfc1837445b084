#pragma once
// The call log Res_CallerIDSave: one row per handled call.
#include "common/db/Database.h"

#include <QSqlRecord>

#include <functional>

namespace tarvelo::callerid {

struct LoggedCall {
    qint64 id = 0;       // IdSaveCaller
    QString date;        // R_FactorDate, Jalali "yyyy/mm/dd"
    QString hour;        // R_FactorHour, "HH:MM:SS"
    QString line;        // R_Line, as the box sent it
    QString number;      // TelNumber
    double code = 0;     // CodeEshterak
    QString name;        // NameMoshtark
    QString address;     // txtAddress
    double purchaseSum = 0; // SumKharid
    QString lastPurchase;   // LastKharid
};

// Inserts one call; returns its IdSaveCaller. Throws DbError on failure.
qint64 logCall(const db::Database &log, const LoggedCall &call);

// The calls of one Jalali day, oldest first.
QVector<LoggedCall> callsOfDay(const db::Database &log, const QString &jalaliDate);

// The viewer's list of one Jalali day, newest first: R_Line, TelNumber,
// R_FactorHour, NameMoshtark. With `fromHour` ("HH:MM:SS") only the calls
// from that hour to the day's end.
QVector<QSqlRecord> callListOfDay(const db::Database &log, const QString &jalaliDate, const QString &fromHour = {});

// Polls a call log for calls newer than the last one handed over. Each order
// screen keeps one. The first poll starts with the calls of the clock's day;
// every later one takes every call logged since, across midnight too, and
// however many came. Calls go out oldest first, and the position moves past a
// call only once it was handed over, so a failure mid-batch loses nothing.
class CallLogPoller {
public:
    explicit CallLogPoller(db::Database log) : m_log(std::move(log)) {}

    // A number of this many characters or fewer is not a call (position moves on).
    static constexpr int kShortestListed = 6;

    // Hands each new call to `show`; returns how many were handed. Throws
    // what the query or `show` threw; the calls before it stay handed over.
    // With `pageSize` above 0 at most that many go out; the rest wait for
    // the next poll.
    int pollOnce(const std::function<void(const LoggedCall &)> &show, int pageSize = 0);
    qint64 lastShownId() const { return m_lastId; }
    bool started() const { return m_started; }
    void setDatabase(db::Database log) { m_log = std::move(log); }

private:
    db::Database m_log;
    qint64 m_lastId = 0;
    bool m_started = false;
};

// Reports a failure the first time it occurs; the same failure again is kept
// quiet until a success in between.
class FailureOnce {
public:
    bool shouldReport(const QString &text)
    {
        if (text == m_last)
            return false;
        m_last = text;
        return true;
    }
    void succeeded() { m_last.clear(); }

private:
    QString m_last;
};

} // namespace tarvelo::callerid
