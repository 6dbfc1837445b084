#include "common/report/DataSource.h"

#include "common/db/Database.h"
#include "common/db/DbError.h"
#include "common/db/ReadBeside.h"
#include "common/db/SteppedRows.h"

#include <QSqlField>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace tarvelo::report {

void ColumnIndex::add(const QString &name, int index)
{
    const QString lower = name.toLower();
    if (!m_lower.contains(lower))
        m_lower.insert(lower, index);
    m_asked.clear();
}

int ColumnIndex::find(const QString &name) const
{
    if (auto it = m_asked.constFind(name); it != m_asked.constEnd())
        return *it;
    const int index = m_lower.value(name.toLower(), -1);
    if (m_asked.size() < 1000) // names built on the fly must not grow it without end
        m_asked.insert(name, index);
    return index;
}

RecordSource::RecordSource(QVector<QSqlRecord> records) : m_records(std::move(records))
{
    if (!m_records.isEmpty()) {
        const QSqlRecord &first = m_records.first();
        for (int i = 0; i < first.count(); ++i)
            m_index.add(first.fieldName(i), i);
    }
}

QVariant RecordSource::value(int row, const QString &column) const
{
    if (row < 0 || row >= m_records.size())
        return {};
    const QSqlRecord &record = m_records[row];
    const int c = m_index.find(column);
    if (c >= 0 && c < record.count() && record.fieldName(c).compare(column, Qt::CaseInsensitive) == 0)
        return record.value(c);
    return record.value(column);
}

QStringList RecordSource::columns() const
{
    QStringList names;
    if (!m_records.isEmpty())
        for (int i = 0; i < m_records.first().count(); ++i)
            names << m_records.first().fieldName(i);
    return names;
}

MemorySource::MemorySource(QStringList columns, QVector<QVariantList> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{
    for (int i = 0; i < m_columns.size(); ++i)
        m_index.add(m_columns[i], i);
}

QVariant MemorySource::value(int row, const QString &column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    const int c = m_index.find(column);
    return c < 0 ? QVariant() : m_rows[row].value(c);
}

void StreamedSource::setColumns(const QStringList &columns)
{
    m_columns = columns;
    for (int i = 0; i < columns.size(); ++i)
        m_index.add(columns[i], i); // the first of two same names, as QSqlRecord finds
}

bool StreamedSource::makeNext() const
{
    if (m_atEnd)
        return false;
    QVector<QVariant> row = std::move(m_spare);
    row.resize(m_columns.size());
    if (!makeRow(row)) {
        m_atEnd = true;
        return false;
    }
    m_window.push_back(std::move(row));
    return true;
}

int StreamedSource::rowCount() const
{
    while (makeNext()) {
    }
    return nextRow();
}

bool StreamedSource::hasRow(int row) const
{
    if (row < 0)
        return false;
    while (row >= nextRow())
        if (!makeNext())
            return false;
    return true;
}

QVariant StreamedSource::valueAt(int row, int column) const
{
    if (column < 0 || row < m_first || !hasRow(row))
        return {};
    return m_window[size_t(row - m_first)].value(column);
}

void StreamedSource::release(int row) const
{
    while (m_first < row && !m_window.empty()) {
        m_spare = std::move(m_window.front());
        m_window.pop_front();
        ++m_first;
    }
}

namespace {

// On PostgreSQL the rows come from a cursor: the first page's worth at once,
// then in batches growing to the most, so a year is not a thousand round trips.
constexpr int kBatchRows = 1000;
constexpr int kMostBatchRows = 16000;
const QString kCursor = QStringLiteral("tarvelo_report_rows");

// A query's rows one after another, on the thread that ran it: the driver's
// rows, a cursor's batches on PostgreSQL, SQLite's statement stepped directly.
// A read that broke off throws, then and at every later read.
class RowReader {
public:
    RowReader(QSqlQuery query, db::Database reader = {}, QString cursor = {})
        : m_reader(std::move(reader)), m_query(std::move(query)), m_cursor(std::move(cursor)), m_rows(m_query)
    {
    }
    RowReader(const RowReader &) = delete;
    RowReader &operator=(const RowReader &) = delete;
    ~RowReader()
    {
        m_query.finish();
        closeReader();
    }

    QStringList columns() const
    {
        const QSqlRecord record = m_query.record();
        QStringList names;
        for (int i = 0; i < record.count(); ++i)
            names << record.fieldName(i);
        return names;
    }

    bool next(QVector<QVariant> &row)
    {
        // Once broken off, the rows stay broken: no later page may read as the last.
        if (m_failure)
            throw *m_failure;
        try {
            while (!m_rows.next()) {
                // A cursor's batch that came whole: the next, larger one.
                if (!m_cursor.isEmpty() && m_batchRows == m_batchSize) {
                    m_batchSize = std::min(kMostBatchRows, m_batchSize * 2);
                    m_query = m_reader.fetchCursor(m_cursor, m_batchSize);
                    m_batchRows = 0;
                    continue;
                }
                m_query.finish();
                closeReader();
                return false;
            }
        } catch (const db::DbError &e) {
            // A read that broke off (a lost server, a damaged file) is no
            // shorter report: the rest of the pages would print wrong totals.
            m_failure = e;
            m_query.finish();
            closeReader();
            throw;
        }
        ++m_batchRows;
        for (int c = 0; c < row.size(); ++c)
            row[c] = m_rows.value(c);
        return true;
    }

private:
    // The own connection goes as soon as the last row is read: a preview left
    // open holds no connection (nor its snapshot) on the server.
    void closeReader()
    {
        if (!m_reader.isValid())
            return;
        m_query = QSqlQuery();
        const QString name = m_reader.connectionName();
        m_reader.close();
        m_reader = db::Database();
        QSqlDatabase::removeDatabase(name);
    }

    db::Database m_reader; // the reader's own connection, when it has one
    QSqlQuery m_query;
    QString m_cursor;                 // the reader's cursor, read in batches, when it has one
    int m_batchRows = 0;              // rows read of the current batch
    int m_batchSize = kBatchRows;     // rows the current batch asked for
    std::optional<db::DbError> m_failure;
    db::SteppedRows m_rows;           // m_query's rows
};

// Rows read on the calling thread's connection, inside its open transaction.
class CursorSource : public StreamedSource {
public:
    explicit CursorSource(QSqlQuery query) : m_rows(std::move(query)) { setColumns(m_rows.columns()); }

private:
    bool makeRow(QVector<QVariant> &row) const override { return m_rows.next(row); }
    mutable RowReader m_rows;
};

// Rows read on a thread and a connection of their own, a few chunks ahead of
// the pages: the server's work and the making of the values go on beside the
// layout instead of between its pages. The thread waits when it is far enough
// ahead, so memory stays bounded whatever the report's length.
class AheadSource : public StreamedSource {
public:
    using Row = QVector<QVariant>;
    using Chunk = std::vector<Row>;

    // Null when no second connection could be opened; throws the query's own error.
    static std::shared_ptr<AheadSource> start(const db::Database &database, const QString &sql, const QVariantList &params,
                                              NextPart parts = {})
    {
        auto feed = std::make_shared<Feed>();
        std::thread thread(&AheadSource::read, feed, database, sql, params, std::move(parts));
        std::unique_lock lock(feed->mutex);
        feed->changed.wait(lock, [&] { return feed->state != State::Opening; });
        if (feed->state == State::NoReader) {
            lock.unlock();
            thread.join();
            return nullptr;
        }
        if (!feed->opened) {
            const db::DbError failure = *feed->failure;
            lock.unlock();
            thread.join();
            throw failure;
        }
        const QStringList columns = feed->columns;
        lock.unlock();
        return std::shared_ptr<AheadSource>(new AheadSource(std::move(feed), std::move(thread), columns));
    }

    ~AheadSource() override
    {
        std::unique_lock lock(m_feed->mutex);
        m_feed->stop = true;
        lock.unlock();
        m_feed->changed.notify_all();
        lock.lock();
        // A batch asked of a server that went away is waited for until the
        // connection's own timeouts end it; the window closing the report
        // does not wait that long: the thread then finishes by itself.
        const bool finished = m_feed->changed.wait_for(lock, std::chrono::seconds(2), [&] { return m_feed->finished; });
        lock.unlock();
        if (finished)
            m_thread.join();
        else
            m_thread.detach();
    }

private:
    enum class State { Opening, NoReader, Reading, Done, Failed };
    static constexpr size_t kFirstChunkRows = 64; // the first page starts before a batch is read whole
    static constexpr size_t kChunkRows = 1024;
    // More than a cursor's largest batch: the pages go on from what was read
    // while the server makes the next one.
    static constexpr size_t kChunksAhead = 20;

    struct Feed {
        std::mutex mutex;
        std::condition_variable changed;
        State state = State::Opening;
        bool opened = false; // the query ran and its columns are known
        QStringList columns;
        std::optional<db::DbError> failure;
        std::deque<Chunk> ready;   // read, not yet taken
        std::vector<Chunk> spare;  // taken and let go: their rows' storage is filled again
        bool stop = false;         // the report is let go
        bool finished = false;     // the thread is done with its connection
    };

    AheadSource(std::shared_ptr<Feed> feed, std::thread thread, const QStringList &columns)
        : m_feed(std::move(feed)), m_thread(std::move(thread))
    {
        setColumns(columns);
    }

    bool makeRow(Row &row) const override
    {
        if (m_next == m_chunk.size() && !takeChunk())
            return false;
        row.swap(m_chunk[m_next++]);
        return true;
    }

    bool takeChunk() const
    {
        std::unique_lock lock(m_feed->mutex);
        if (!m_chunk.empty()) {
            m_feed->spare.push_back(std::move(m_chunk));
            m_chunk = Chunk();
        }
        m_next = 0;
        m_feed->changed.wait(lock, [&] { return !m_feed->ready.empty() || m_feed->state != State::Reading; });
        if (m_feed->ready.empty()) {
            if (m_feed->state == State::Failed)
                throw *m_feed->failure;
            return false;
        }
        m_chunk = std::move(m_feed->ready.front());
        m_feed->ready.pop_front();
        lock.unlock();
        m_feed->changed.notify_all(); // room for the next chunk
        return !m_chunk.empty() || takeChunk();
    }

    static void publish(Feed &feed, State state, std::optional<db::DbError> failure = std::nullopt)
    {
        {
            std::lock_guard lock(feed.mutex);
            feed.state = state;
            if (failure)
                feed.failure = std::move(failure);
        }
        feed.changed.notify_all();
    }

    // The thread's work: the connection is made, used and closed here, as a
    // connection belongs to the thread that opened it.
    static void read(std::shared_ptr<Feed> feed, db::Database database, QString sql, QVariantList params, NextPart parts)
    {
        if (parts)
            readParts(feed, std::move(database), parts);
        else
            readRows(feed, std::move(database), sql, params);
        {
            std::lock_guard lock(feed->mutex);
            feed->finished = true;
        }
        feed->changed.notify_all();
    }

    static void readRows(const std::shared_ptr<Feed> &feed, db::Database database, const QString &sql, const QVariantList &params)
    {
        // Without a second connection the report is read at once on the
        // workstation's, as inside a transaction.
        std::optional<db::Database> reader = db::openBesideReader(database);
        database = db::Database(); // the workstation's connection is its own thread's
        if (!reader) {
            publish(*feed, State::NoReader);
            return;
        }
        std::optional<RowReader> rows;
        try {
            if (reader->declareCursor(kCursor, sql, params))
                rows.emplace(reader->fetchCursor(kCursor, kBatchRows), std::move(*reader), kCursor);
            else
                rows.emplace(reader->exec(sql, params), std::move(*reader));
        } catch (const db::DbError &e) {
            reader.reset();
            publish(*feed, State::Failed, e);
            return;
        }
        reader.reset();
        pump(*feed, rows->columns(), [&](Row &row) { return rows->next(row); }, [&] { rows.reset(); });
    }

    // Parts read one after another on one reader, in one read-only
    // transaction: every part sees the same snapshot.
    static void readParts(const std::shared_ptr<Feed> &feed, db::Database database, const NextPart &next)
    {
        std::optional<db::Database> reader = db::openBesideReader(database);
        database = db::Database();
        if (!reader) {
            publish(*feed, State::NoReader);
            return;
        }
        std::optional<RowReader> rows;
        auto close = [&] {
            rows.reset();
            if (!reader || !reader->isValid())
                return;
            const QString name = reader->connectionName();
            reader->close();
            reader.reset();
            QSqlDatabase::removeDatabase(name);
        };
        bool more = true;
        try {
            reader->exec(reader->engine() == db::Engine::Postgres ? QStringLiteral("BEGIN READ ONLY ISOLATION LEVEL REPEATABLE READ")
                                                                  : QStringLiteral("BEGIN"));
            const std::optional<QueryPart> part = next(*reader);
            more = part.has_value();
            if (part)
                rows.emplace(reader->exec(part->sql, part->params));
        } catch (const db::DbError &e) {
            close();
            publish(*feed, State::Failed, e);
            return;
        }
        // Rows of the next part once a part is read to its end.
        auto nextRow = [&](Row &row) {
            while (more) {
                if (rows && rows->next(row))
                    return true;
                rows.reset();
                const std::optional<QueryPart> part = next(*reader);
                more = part.has_value();
                if (part)
                    rows.emplace(reader->exec(part->sql, part->params));
            }
            return false;
        };
        pump(*feed, rows ? rows->columns() : QStringList(), nextRow, close);
        close();
    }

    // Fills chunks from `next` until it has no row (then `done` lets the
    // connection go) or the report is let go.
    static void pump(Feed &feedRef, const QStringList &columns, const std::function<bool(Row &)> &next, const std::function<void()> &done)
    {
        Feed *feed = &feedRef;
        const int width = int(columns.size());
        {
            std::lock_guard lock(feed->mutex);
            feed->columns = columns;
            feed->opened = true;
        }
        publish(*feed, State::Reading);

        size_t target = kFirstChunkRows;
        for (;;) {
            Chunk chunk;
            {
                std::unique_lock lock(feed->mutex);
                feed->changed.wait(lock, [&] { return feed->stop || feed->ready.size() < kChunksAhead; });
                if (feed->stop)
                    break;
                if (!feed->spare.empty()) {
                    chunk = std::move(feed->spare.back());
                    feed->spare.pop_back();
                }
            }
            // A spare chunk's rows hold let-go values: each is overwritten in place.
            size_t filled = 0;
            bool end = false;
            std::optional<db::DbError> failure;
            try {
                for (; filled < target; ++filled) {
                    if (filled == chunk.size())
                        chunk.emplace_back(width);
                    chunk[filled].resize(width);
                    if (!next(chunk[filled])) {
                        end = true;
                        break;
                    }
                }
            } catch (const db::DbError &e) {
                failure = e;
                end = true;
            }
            chunk.resize(filled);
            if (end)
                done(); // the connection goes before the last row is taken
            {
                std::lock_guard lock(feed->mutex);
                if (filled > 0)
                    feed->ready.push_back(std::move(chunk));
                if (failure) {
                    feed->failure = failure;
                    feed->state = State::Failed;
                } else if (end) {
                    feed->state = State::Done;
                }
            }
            feed->changed.notify_all();
            if (end)
                return;
            target = std::min(kChunkRows, target * 2);
        }
        done();
    }

    std::shared_ptr<Feed> m_feed;
    std::thread m_thread;
    mutable Chunk m_chunk;  // the chunk being taken row by row
    mutable size_t m_next = 0;
};

} // namespace

std::shared_ptr<DataSource> cursorSource(const db::Database &database, const QString &sql, const QVariantList &params)
{
    // A pending read holds its connection: on SQLite its snapshot, older than
    // another workstation's last commit, keeps that connection from writing;
    // on PostgreSQL a cursor's transaction, or a streamed result the next
    // statement would drop. The rows are read on a connection of their own,
    // so the workstation saves as usual while a preview waits half laid out;
    // PostgreSQL reads them through a cursor, whose plan gives the first
    // page's rows without sorting the year first. Inside an open transaction
    // the rows are the transaction's own: read them at once.
    if (!database.inTransaction())
        if (std::shared_ptr<AheadSource> ahead = AheadSource::start(database, sql, params))
            return ahead;
    auto source = std::make_shared<CursorSource>(database.exec(sql, params));
    source->rowCount(); // read now: the connection stays free for the fill's own statements
    return source;
}

namespace {
// Rows read already, handed out as a streamed source's: let go as printed.
class ReadSource : public StreamedSource {
public:
    ReadSource(const QStringList &columns, std::deque<QVector<QVariant>> rows) : m_rows(std::move(rows)) { setColumns(columns); }

private:
    bool makeRow(QVector<QVariant> &row) const override
    {
        if (m_rows.empty())
            return false;
        row = std::move(m_rows.front());
        m_rows.pop_front();
        return true;
    }
    mutable std::deque<QVector<QVariant>> m_rows;
};
} // namespace

std::shared_ptr<DataSource> partsSource(const db::Database &database, NextPart next)
{
    if (!database.inTransaction())
        if (std::shared_ptr<AheadSource> ahead = AheadSource::start(database, {}, {}, next))
            return ahead;
    // Inside a transaction, or without a second connection: every part now,
    // on the workstation's connection.
    QStringList columns;
    std::deque<QVector<QVariant>> rows;
    bool first = true;
    while (const std::optional<QueryPart> part = next(database)) {
        RowReader reader(database.exec(part->sql, part->params));
        if (first)
            columns = reader.columns();
        first = false;
        QVector<QVariant> row(columns.size());
        while (reader.next(row))
            rows.push_back(row);
    }
    return std::make_shared<ReadSource>(columns, std::move(rows));
}

std::shared_ptr<DataSource> querySource(const db::Database &database, const QString &sql, const QVariantList &params)
{
    return std::make_shared<RecordSource>(database.rows(sql, params));
}

} // namespace tarvelo::report
