/*
 * Stores calls in the log on a thread of its own, so that a slow or locked database does not hold
 * up the window. enqueue puts a call in m_queue under m_mutex and wakes run, which writes the head
 * of the queue and retries it until it succeeds or the writer is stopped. The outcome comes back
 * through the stored and failed signals, matched by ticket. At shutdown keepWaiting can move
 * unsent calls to a JSON file, and resumeKept queues them again later.
 */
#include "callerid/core/CallLogWriter.h"

#include "common/core/AppError.h"
#include "common/db/DbError.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QThread>

#include <atomic>
#include <optional>

namespace tarvelo::callerid {

QString failureDescription(const std::exception &e)
{
    // The engine's own words ("database is locked") are English; the console
    // says what the program's error box says, on one line.
    if (const auto *db = dynamic_cast<const db::DbError *>(&e))
        return db->userText().section(QLatin1Char('\n'), 0, 0);
    if (const auto *app = dynamic_cast<const AppError *>(&e))
        return app->description();
    return QString::fromLocal8Bit(e.what());
}

namespace {

// Atomic because the writer threads read it while another thread may set it.
std::atomic<int> g_retryMs{1000};
std::atomic<quint64> g_writerCount{0};

QString failureText(const std::exception &e)
{
    if (const auto *app = dynamic_cast<const AppError *>(&e))
        return QString::number(app->number()) + QStringLiteral("  ") + failureDescription(e);
    return QString::fromLocal8Bit(e.what());
}

// Neither the row id nor the ticket is kept: the database gives the first on insertion, and
// enqueue gives a new ticket on resuming. The keys must match those in fromJson, where a missing
// one reads as empty or 0.
QJsonObject toJson(const LoggedCall &c)
{
    return {{QStringLiteral("date"), c.date},           {QStringLiteral("hour"), c.hour},
            {QStringLiteral("line"), c.line},           {QStringLiteral("number"), c.number},
            {QStringLiteral("code"), c.code},           {QStringLiteral("name"), c.name},
            {QStringLiteral("address"), c.address},     {QStringLiteral("purchaseSum"), c.purchaseSum},
            {QStringLiteral("lastPurchase"), c.lastPurchase}};
}

LoggedCall fromJson(const QJsonObject &o)
{
    LoggedCall c;
    c.date = o.value(QStringLiteral("date")).toString();
    c.hour = o.value(QStringLiteral("hour")).toString();
    c.line = o.value(QStringLiteral("line")).toString();
    c.number = o.value(QStringLiteral("number")).toString();
    c.code = o.value(QStringLiteral("code")).toDouble();
    c.name = o.value(QStringLiteral("name")).toString();
    c.address = o.value(QStringLiteral("address")).toString();
    c.purchaseSum = o.value(QStringLiteral("purchaseSum")).toDouble();
    c.lastPurchase = o.value(QStringLiteral("lastPurchase")).toString();
    return c;
}

// The calls kept in `file`; none when it is missing; nullopt when it cannot be read.
std::optional<QJsonArray> readKept(const QString &file)
{
    QFile f(file);
    if (!f.exists())
        return QJsonArray();
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    if (!doc.isArray())
        return std::nullopt;
    return doc.array();
}

} // namespace

int CallLogWriter::retryMs() { return g_retryMs; }
void CallLogWriter::setRetryMs(int ms) { g_retryMs = ms; }

CallLogWriter::CallLogWriter(db::Database log, QObject *parent) : QObject(parent), m_log(std::move(log))
{
    m_thread = QThread::create([this] { run(); });
    m_thread->setObjectName(QStringLiteral("call log writer"));
    m_thread->start();
}

CallLogWriter::~CallLogWriter()
{
    {
        // The lock must be released before the wait below, since run needs the mutex to see
        // m_stopping. While stopping, run still writes what is queued and gives up at the first
        // failure.
        QMutexLocker lock(&m_mutex);
        m_stopping = true;
        m_wake.wakeAll();
    }
    m_thread->wait();
    delete m_thread;
}

// The ticket identifies the call in the stored and failed signals, as the database id is not known
// until the write is done.
quint64 CallLogWriter::enqueue(const LoggedCall &call)
{
    QMutexLocker lock(&m_mutex);
    const quint64 ticket = m_nextTicket++;
    m_queue.enqueue({ticket, call});
    m_wake.wakeAll();
    return ticket;
}

int CallLogWriter::pending() const
{
    QMutexLocker lock(&m_mutex);
    // The call being written is counted too, because it leaves the queue only after its insert.
    return int(m_queue.size());
}

bool CallLogWriter::waitUntilStored(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (pending() > 0 && timer.elapsed() < ms) {
        // Handling events here keeps the window alive and delivers the writer's queued signals
        // while the caller waits. A call that keeps failing ends the loop by the time limit.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    // The last stored() signals are delivered before this returns.
    QCoreApplication::processEvents();
    return pending() == 0;
}

int CallLogWriter::keepWaiting(const QString &file)
{
    {
        QMutexLocker lock(&m_mutex);
        // This ends the thread for good: calls enqueued afterwards would stay in the queue, as
        // nothing writes them.
        m_stopping = true;
        m_wake.wakeAll();
    }
    // An attempt in progress either stores its call or leaves it queued.
    m_thread->wait();
    // The queue is read only after the thread has ended; otherwise a call just being stored could
    // also land in the file and be logged twice.
    QMutexLocker lock(&m_mutex);
    if (m_queue.isEmpty())
        return 0;
    QJsonArray kept = readKept(file).value_or(QJsonArray());
    for (const Waiting &w : std::as_const(m_queue))
        kept.append(toJson(w.call));
    QSaveFile out(file);
    // QSaveFile replaces the old file only on commit, so a failed write leaves it as it was. The
    // calls then stay in m_queue; the result is 0 as with an empty queue, and pending() tells the
    // two apart.
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(kept).toJson()) < 0 || !out.commit())
        return 0;
    const int n = int(m_queue.size());
    m_queue.clear();
    return n;
}

int CallLogWriter::resumeKept(const QString &file)
{
    const std::optional<QJsonArray> kept = readKept(file);
    if (!kept || kept->isEmpty())
        return 0;
    for (const QJsonValue &v : *kept)
        enqueue(fromJson(v.toObject()));
    // Removed only once all calls are queued; leaving it would log them again at the next resume.
    QFile::remove(file);
    return int(kept->size());
}

void CallLogWriter::run()
{
    // The connection belongs to this thread: opened, used and closed here.
    std::optional<db::Database> log;
    // Qt's connection names are shared by the whole process, so each writer needs its own.
    const QString name = QStringLiteral("callerid-log-writer-%1").arg(g_writerCount.fetch_add(1));
    int attempts = 0;
    QString lastFailure;
    for (;;) {
        Waiting next;
        {
            QMutexLocker lock(&m_mutex);
            // A loop, because a wait can end without a call being queued. When stopping with calls
            // left, the code below still tries them.
            while (m_queue.isEmpty() && !m_stopping)
                m_wake.wait(&m_mutex);
            if (m_queue.isEmpty())
                break;
            // The call is copied but stays at the head until stored, so a failure keeps it first
            // and the order holds. Writing happens outside the lock, so enqueue need not wait for
            // the database.
            next = m_queue.head();
        }
        ++attempts;
        try {
            if (!log)
                log = m_log.openReader(name);
            const qint64 id = logCall(*log, next.call);
            {
                QMutexLocker lock(&m_mutex);
                // This is still the call just written: enqueue adds only at the tail, and
                // keepWaiting clears the queue only after this thread has ended.
                m_queue.dequeue();
            }
            // Emitted without the lock, so a directly connected slot may call pending(). A call
            // stored at its third try reports 3 attempts.
            emit stored(next.ticket, next.call.number, id, attempts);
            attempts = 0;
            lastFailure.clear();
            continue;
        } catch (const std::exception &e) {
            const QString text = failureText(e);
            // A database locked for a minute gives one failed signal, not one for each retry; a
            // different text or a success in between lets it speak again.
            if (text != lastFailure)
                emit failed(next.ticket, next.call.number, text);
            lastFailure = text;
            // A connection that could not be opened is opened again next time.
            if (log && !log->isOpen())
                log.reset();
        }
        QMutexLocker lock(&m_mutex);
        // Checked before waiting because a wake sent during the write found nobody waiting, and
        // the stop would then be noticed only after the full retry pause.
        if (m_stopping)
            break;
        // enqueue wakes this wait as well, so a new call brings the next try of the failing one
        // forward.
        m_wake.wait(&m_mutex, QDeadlineTimer(g_retryMs.load()));
        if (m_stopping)
            break;
    }
    log.reset();
}

} // namespace tarvelo::callerid
