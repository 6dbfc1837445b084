#pragma once
#include <QHash>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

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
    mutable QHash<QString, int> m_index; // lower-case name -> field index
};

// Rows built in memory (work tables, computed lists, tests).
class MemorySource : public DataSource {
public:
    explicit MemorySource(QStringList columns, QVector<QVariantList> rows = {});
    void append(const QVariantList &row) { m_rows << row; }
    int rowCount() const override { return int(m_rows.size()); }
    QVariant value(int row, const QString &column) const override;
    QStringList columns() const override { return m_columns; }

private:
    QStringList m_columns;
    QVector<QVariantList> m_rows;
    QHash<QString, int> m_index;
};

// Runs a bound query now and keeps its rows.
std::shared_ptr<DataSource> querySource(const db::Database &database, const QString &sql,
                                        const QVariantList &params = {});
// Runs a bound query and reads its rows as the engine asks for them, keeping
// only those it may still read: a year of lines never sits in memory at once.
// The rows come on a connection of their own (on PostgreSQL through a cursor,
// a batch at a time), so the workstation's connection stays free; inside an
// open transaction they are read at once on the transaction's connection.
std::shared_ptr<DataSource> cursorSource(const db::Database &database, const QString &sql,
                                         const QVariantList &params = {});

} // namespace tarvelo::report
