#pragma once
// The rows of a query read one after another at the engine's pace. On
// SQLite the driver steps the statement once as it runs it and hands that
// first row over; the rows after it are stepped here, on the statement under
// the driver, without the driver's copy of every value into a cache of its
// own. Elsewhere the rows come through the driver.
#include <QByteArrayView>
#include <QSqlQuery>
#include <QVariant>

struct sqlite3_stmt;

namespace tarvelo::db {

class SteppedRows {
public:
    // `query` has run, forward only; it stays the caller's and must outlive this.
    explicit SteppedRows(QSqlQuery &query);
    SteppedRows(const SteppedRows &) = delete;
    SteppedRows &operator=(const SteppedRows &) = delete;

    // Moves to the next row; false after the last. A read that broke off (a
    // damaged file, a lost server) throws DbError: it is no shorter list.
    bool next();
    // Column `column` of the row next() moved to, as the SQLite driver gives
    // it: whole numbers as qint64, reals as double, text as QString, blobs as
    // bytes, null as a null text.
    QVariant value(int column) const;

    // Column `column` of a stepped row as SQLite holds it, read without a
    // QVariant or a copy of its text. The driver's rows (the first, and every
    // row of another engine) and bytes are of kind Value: read through value().
    struct Cell {
        enum Kind { Value, Null, Whole, Real, Text } kind = Value;
        qint64 whole = 0;
        double real = 0;
        QByteArrayView text; // UTF-8, valid while the row is current
    };
    Cell cell(int column) const;
    int columnCount() const { return m_columns; }

private:
    QSqlQuery &m_query;
    sqlite3_stmt *m_statement = nullptr; // SQLite's own, when the driver is SQLite's
    bool m_driverRow = false;            // the current row is the driver's
    bool m_stepping = false;             // the rows from here on are stepped here
    int m_columns = 0;
};

} // namespace tarvelo::db
