/*
 * Reads a query's rows by handing the cursor from Qt's driver to SQLite after the first row. The
 * constructor looks for the raw statement under the query; without one, each call goes through
 * QSqlQuery. next() moves the cursor and records who holds the current row, and value() and cell()
 * read from that holder, so both depend on the last next().
 */
#include "common/db/SteppedRows.h"

#include "common/db/DbError.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>

#include <sqlite3.h>

namespace tarvelo::db {

namespace {

sqlite3_stmt *statementOf(const QSqlQuery &query)
{
    // A query that is not forward only keeps its rows in Qt's cache, which steps taken underneath
    // would bypass.
    if (!query.isForwardOnly() || !query.result() || query.driver() == nullptr || query.driver()->dbmsType() != QSqlDriver::SQLite)
        return nullptr;
    const QVariant handle = query.result()->handle();
    // The type name guards the cast below: constData() points at the pointer stored in the
    // variant, hence the extra dereference.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt *const *>(handle.constData());
}

} // namespace

// m_columns is computed from m_statement, so it must stay declared after it.
SteppedRows::SteppedRows(QSqlQuery &query)
    : m_query(query), m_statement(statementOf(query)), m_columns(m_statement ? sqlite3_column_count(m_statement) : query.record().count())
{
}

bool SteppedRows::next()
{
    if (m_stepping) {
        m_driverRow = false;
        const int rc = sqlite3_step(m_statement);
        if (rc == SQLITE_ROW)
            return true;
        // The end, or a read broken off as the driver's reads break off.
        const QString message = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement)));
        // Cleared so that a further next() asks the finished query and gets false again; another
        // sqlite3_step after SQLITE_DONE could run the statement anew. The error text is copied
        // before finish() resets the statement.
        m_stepping = false;
        m_statement = nullptr;
        const QString statement = m_query.lastQuery();
        m_query.finish();
        if (rc != SQLITE_DONE)
            throw DbError(QSqlError(message, message, QSqlError::StatementError, QString::number(rc)), statement);
        return false;
    }
    m_driverRow = m_query.next();
    // With three rows, call 1 lands here, calls 2 and 3 step to a row, and call 4 meets
    // SQLITE_DONE.
    if (m_driverRow) {
        // The driver's first row; the rows after it are stepped here.
        m_stepping = m_statement != nullptr;
        return true;
    }
    // QSqlQuery::next() returns false for the end and for a failure alike; only lastError() tells
    // them apart.
    const QSqlError error = m_query.lastError();
    if (error.type() != QSqlError::NoError)
        throw DbError(error, m_query.lastQuery());
    return false;
}

QVariant SteppedRows::value(int column) const
{
    if (m_driverRow || !m_statement)
        return m_query.value(column);
    // The type is asked before the value is read, as SQLite leaves it undefined after a
    // conversion.
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(m_statement, column)),
                                   sqlite3_column_bytes(m_statement, column)));
    default:
        // The explicit byte count keeps text that holds a zero character whole.
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column)),
                                          sqlite3_column_bytes(m_statement, column)));
    }
}

SteppedRows::Cell SteppedRows::cell(int column) const
{
    Cell c;
    if (m_driverRow || !m_statement)
        return c;
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        c.kind = Cell::Null;
        break;
    case SQLITE_INTEGER:
        c.kind = Cell::Whole;
        c.whole = sqlite3_column_int64(m_statement, column);
        break;
    case SQLITE_FLOAT:
        c.kind = Cell::Real;
        c.real = sqlite3_column_double(m_statement, column);
        break;
    case SQLITE_TEXT: {
        const QByteArrayView text(reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column)),
                                  sqlite3_column_bytes(m_statement, column));
        // Bytes that are not UTF-8 read as the driver mends them, through value().
        if (text.isValidUtf8()) {
            c.kind = Cell::Text;
            c.text = text;
        }
        break;
    }
    default:
        break;
    }
    return c;
}

} // namespace tarvelo::db
