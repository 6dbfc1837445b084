#pragma once
#include <QHash>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::report {

// The rows a report lays out, read by index so the engine can look ahead for
// group breaks. Column names are matched case-insensitively, as QSqlRecord does.
class DataSource {
public:
    virtual ~DataSource() = default;
    // Every row; a source that reads as it goes reads to its end first.
    virtual int rowCount() const = 0;
    virtual QVariant value(int row, const QString &column) const = 0;
    virtual QStringList columns() const = 0;
    // Whether the row exists, reading no further than it.
    virtual bool hasRow(int row) const { return row >= 0 && row < rowCount(); }
    // The engine needs no row before `row` any more: a source that reads as
    // it goes may let them go (their values then read as null).
    virtual void release(int row) const { Q_UNUSED(row); }
    // A column's place, for reading it by place on every row; -1 when the
    // source has no such column or reads only by name.
    virtual int columnIndex(const QString &column) const
    {
        Q_UNUSED(column);
        return -1;
    }
    virtual QVariant valueAt(int row, int column) const
    {
        Q_UNUSED(row);
        Q_UNUSED(column);
        return {};
    }
};

// Column names to their place, matched case-insensitively: the engine asks
// for the same few names on every row, so each spelling is looked up once.
class ColumnIndex {
public:
    void add(const QString &name, int index); // the first of two same names counts
    int find(const QString &name) const;       // -1 when there is none

private:
    QHash<QString, int> m_lower;
    mutable QHash<QString, int> m_asked;
};

// Rows already read, e.g. Database::rows().
class RecordSource : public DataSource {
public:
    explicit RecordSource(QVector<QSqlRecord> records);
    int rowCount() const override { return int(m_records.size()); }
    QVariant value(int row, const QString &column) const override;
    QStringList columns() const override;

private:
    QVector<QSqlRecord> m_records;
    ColumnIndex m_index;
};

// Rows built in memory (work tables, computed lists, tests).
class MemorySource : public DataSource {
public:
    explicit MemorySource(QStringList columns, QVector<QVariantList> rows = {});
    void append(const QVariantList &row) { m_rows << row; }
    int rowCount() const override { return int(m_rows.size()); }
    QVariant value(int row, const QString &column) const override;
    QStringList columns() const override { return m_columns; }
    int columnIndex(const QString &column) const override { return m_index.find(column); }
    QVariant valueAt(int row, int column) const override
    {
        return row < 0 || row >= m_rows.size() ? QVariant() : m_rows[row].value(column);
    }

private:
    QStringList m_columns;
    QVector<QVariantList> m_rows;
    ColumnIndex m_index;
};

// Rows made one after another as the engine asks for them (a query stepping
// on, rows worked out from another source's), keeping only those the engine
// may still read: a year of lines never sits in memory at once.
class StreamedSource : public DataSource {
public:
    int rowCount() const override;
    bool hasRow(int row) const override;
    QVariant value(int row, const QString &column) const override { return valueAt(row, m_index.find(column)); }
    int columnIndex(const QString &column) const override { return m_index.find(column); }
    QVariant valueAt(int row, int column) const override;
    QStringList columns() const override { return m_columns; }
    void release(int row) const override;

protected:
    void setColumns(const QStringList &columns);
    // Fills `row` (as many values as columns) with the next row; false after the last one.
    virtual bool makeRow(QVector<QVariant> &row) const = 0;
    // The index of the row makeRow() makes next.
    int nextRow() const { return m_first + int(m_window.size()); }

private:
    bool makeNext() const;

    QStringList m_columns;
    ColumnIndex m_index;
    mutable std::deque<QVector<QVariant>> m_window;
    mutable QVector<QVariant> m_spare; // a let-go row whose storage takes the next one
    mutable int m_first = 0;           // the row index of the window's front
    mutable bool m_atEnd = false;
};

// Runs a bound query now and keeps its rows.
std::shared_ptr<DataSource> querySource(const db::Database &database, const QString &sql,
                                        const QVariantList &params = {});
// Runs a bound query and reads its rows as the engine asks for them, keeping
// only those it may still read: a year of lines never sits in memory at once.
// The rows come on a connection and a thread of their own (on PostgreSQL
// through a cursor, a batch at a time), a bounded number ahead of the pages,
// so the workstation's connection stays free and the layout does not wait on
// the server; inside an open transaction they are read at once on the
// transaction's connection. A query that cannot run throws DbError here.
std::shared_ptr<DataSource> cursorSource(const db::Database &database, const QString &sql,
                                         const QVariantList &params = {});

// One query of a read made of several, whose rows follow one another.
struct QueryPart {
    QString sql;
    QVariantList params;
};
// Gives the next part, asked on the connection that reads them (it may read
// there to choose the part); none after the last. Every part has the columns
// of the first.
using NextPart = std::function<std::optional<QueryPart>(const db::Database &reader)>;

// As cursorSource, for rows that come in parts: a long grouped query split
// so that the first page waits only for its own part. The parts are read in
// one snapshot, so a write made between two of them is in none.
std::shared_ptr<DataSource> partsSource(const db::Database &database, NextPart next);

} // namespace tarvelo::report
