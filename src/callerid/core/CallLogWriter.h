#pragma once
// The console's call log writes, off the window's thread. Every call waits,
// in the order it came and with the time it rang, until the log takes it: a
// log locked by another workstation, a lost server or a full disk delays a
// call, and it is tried again until it is stored.
#include "callerid/core/CallLog.h"

#include <QMutex>
#include <QObject>
#include <QQueue>
#include <QWaitCondition>

#include <exception>
#include <memory>

class QThread;

namespace tarvelo::callerid {

// A failure as the console shows it: a database error in the program's own
// Persian words, whatever the engine said.
QString failureDescription(const std::exception &e);

class CallLogWriter : public QObject {
    Q_OBJECT
public:
    // `log`: the console's connection; the writer opens one of its own to
    // the same database on its thread.
    explicit CallLogWriter(db::Database log, QObject *parent = nullptr);
    // Ends after the attempt in progress; calls still waiting are dropped
    // (the window waits for them before it closes).
    ~CallLogWriter() override;

    // Queues one call; the ticket comes back with stored() or failed().
    quint64 enqueue(const LoggedCall &call);
    // Calls not stored yet.
    int pending() const;
    // Keeps the events loop turning until every call is stored, at most `ms`;
    // true when none waits.
    bool waitUntilStored(int ms);

    // At the console's close: ends the attempt in progress and keeps every
    // call still waiting in `file` (beside any kept before), so that a
    // close while the log is locked loses none. Returns how many were kept;
    // the writer stores nothing more.
    int keepWaiting(const QString &file);
    // At the next start: queues the calls kept in `file` and removes it.
    // Returns how many; a file that cannot be read is left where it is.
    int resumeKept(const QString &file);

    // How long a failed attempt waits before the next (tests shorten it).
    static int retryMs();
    static void setRetryMs(int ms);

signals:
    // On the thread that owns the writer.
    void stored(quint64 ticket, const QString &number, qint64 id, int attempts);
    // An attempt failed; the call stays queued and is tried again. Once per
    // call and failure text.
    void failed(quint64 ticket, const QString &number, const QString &error);

private:
    struct Waiting {
        quint64 ticket;
        LoggedCall call;
    };
    void run();

    db::Database m_log;
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    QQueue<Waiting> m_queue;
    quint64 m_nextTicket = 1;
    bool m_stopping = false;
    QThread *m_thread = nullptr;
};

} // namespace tarvelo::callerid
