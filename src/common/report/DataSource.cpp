#include "common/report/DataSource.h"

#include "common/db/Database.h"
#include "common/db/DbError.h"

#include <QSqlField>
#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <deque>
#include <optional>

namespace tarvelo::report {

RecordSource::RecordSource(QVector<QSqlRecord> records) : m_records(std::move(records))
{
    if (!m_records.isEmpty()) {
        const QSqlRecord &first = m_records.first();
        for (int i = 0; i < first.count(); ++i)
            m_index.insert(first.fieldName(i).toLower(), i);
    }
}

QVariant RecordSource::value(int row, const QString &column) const
{
    if (row < 0 || row >= m_records.size())
        return {};
    const QSqlRecord &record = m_records[row];
    auto it = m_index.constFind(column.toLower());
    if (it != m_index.constEnd() && *it < record.count() && record.fieldName(*it).compare(column, Qt::CaseInsensitive) == 0)
        return record.value(*it);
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
        m_index.insert(m_columns[i].toLower(), i);
}

QVariant MemorySource::value(int row, const QString &column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    const int c = m_index.value(column.toLower(), -1);
    return c < 0 ? QVariant() : m_rows[row].value(c);
}

namespace {

// On PostgreSQL the rows come from a cursor, this many at a time.
constexpr int kBatchRows = 1000;
const QString kCursor = QStringLiteral("tarvelo_report_rows");

class CursorSource : public DataSource {
public:
    CursorSource(QSqlQuery query, db::Database reader = {}, QString cursor = {})
        : m_reader(std::move(reader)), m_query(std::move(query)), m_cursor(std::move(cursor))
    {
        const QSqlRecord record = m_query.record();
        for (int i = 0; i < record.count(); ++i) {
            m_columns << record.fieldName(i);
            m_index.insert(record.fieldName(i).toLower(), i); // the first of two same names, as QSqlRecord finds
        }
    }
    int rowCount() const override
    {
        while (fetch()) {
        }
        return m_first + int(m_window.size());
    }
    bool hasRow(int row) const override
    {
        if (row < 0)
            return false;
        while (row >= m_first + int(m_window.size()))
            if (!fetch())
                return false;
        return true;
    }
    QVariant value(int row, const QString &column) const override
    {
        if (row < m_first || !hasRow(row))
            return {};
        const int c = m_index.value(column.toLower(), -1);
        return c < 0 ? QVariant() : m_window[size_t(row - m_first)].value(c);
    }
    QStringList columns() const override { return m_columns; }
    ~CursorSource() override
    {
        m_query.finish();
        closeReader();
    }
    void release(int row) const override
    {
        while (m_first < row && !m_window.empty()) {
            m_window.pop_front();
            ++m_first;
        }
    }

private:
    // The own connection goes as soon as the last row is read: a preview left
    // open holds no connection (nor its snapshot) on the server.
    void closeReader() const
    {
        if (!m_reader.isValid())
            return;
        m_query = QSqlQuery();
        const QString name = m_reader.connectionName();
        m_reader.close();
        m_reader = db::Database();
        QSqlDatabase::removeDatabase(name);
    }

    bool fetch() const
    {
        // Once broken off, the rows stay broken: no later page may read as the last.
        if (m_failure)
            throw *m_failure;
        if (m_atEnd)
            return false;
        while (!m_query.next()) {
            // A read that broke off (a lost server, a damaged file) is no
            // shorter report: the rest of the pages would print wrong totals.
            const QSqlError error = m_query.lastError();
            if (error.type() == QSqlError::NoError && !m_cursor.isEmpty() && m_batchRows == kBatchRows) {
                try {
                    m_query = m_reader.fetchCursor(m_cursor, kBatchRows);
                } catch (const db::DbError &e) {
                    m_failure = e;
                    m_atEnd = true;
                    closeReader();
                    throw;
                }
                m_batchRows = 0;
                continue;
            }
            m_atEnd = true;
            const QString statement = m_query.lastQuery();
            m_query.finish();
            closeReader();
            if (error.type() != QSqlError::NoError) {
                m_failure = db::DbError(error, statement);
                throw *m_failure;
            }
            return false;
        }
        ++m_batchRows;
        QVector<QVariant> row(m_columns.size());
        for (int c = 0; c < row.size(); ++c)
            row[c] = m_query.value(c);
        m_window.push_back(std::move(row));
        return true;
    }

    mutable db::Database m_reader; // the source's own connection, when it has one
    mutable QSqlQuery m_query;
    QString m_cursor;                // the reader's cursor, read in batches, when it has one
    mutable int m_batchRows = 0;     // rows read of the current batch
    QStringList m_columns;
    QHash<QString, int> m_index;
    mutable std::deque<QVector<QVariant>> m_window;
    mutable int m_first = 0; // the row index of the window's front
    mutable bool m_atEnd = false;
    mutable std::optional<db::DbError> m_failure;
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
    if (!database.inTransaction()) {
        static QAtomicInt readers;
        std::optional<db::Database> reader;
        try {
            reader = database.openReader(QStringLiteral("tarvelo_report_rows_%1").arg(readers.fetchAndAddRelaxed(1)));
        } catch (const db::DbError &e) {
            // No second connection (a server at its connection limit): the
            // report is read at once on this one, as inside a transaction.
            qWarning("report rows read at once: %s", qPrintable(e.description()));
        }
        if (reader) {
            if (reader->declareCursor(kCursor, sql, params))
                return std::make_shared<CursorSource>(reader->fetchCursor(kCursor, kBatchRows), std::move(*reader), kCursor);
            QSqlQuery query = reader->exec(sql, params);
            return std::make_shared<CursorSource>(std::move(query), std::move(*reader));
        }
    }
    auto source = std::make_shared<CursorSource>(database.exec(sql, params));
    source->rowCount(); // read now: the connection stays free for the fill's own statements
    return source;
}

std::shared_ptr<DataSource> querySource(const db::Database &database, const QString &sql, const QVariantList &params)
{
    return std::make_shared<RecordSource>(database.rows(sql, params));
}

} // namespace tarvelo::report
