#pragma once
#include "common/db/Database.h"
#include "common/db/WholeNumbers.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>

namespace tarvelo::db {

// Column kinds of the old schema, mapped to both engines in one place.
enum class ColumnType {
    Identity, // autonumber primary key, never reused
    Integer,  // Long / Integer / Byte
    Double,   // Double / Currency (rials)
    Text,     // Text(n): length enforced on both engines
    Memo,     // long text
    YesNo,    // 0/1, never null
    DateTime, // stored as ISO text
    Binary,   // OLE object / picture
};

struct Column {
    QString name;
    ColumnType type = ColumnType::Text;
    int length = 0; // Text only; 0 means 255
    bool notNull = false;
    QVariant defaultValue;
    // Whole numbers (WholeNumbers.h): a Double that keeps a code or a
    // running number, and the range a column holds where its declaration
    // narrows or widens its type's own.
    bool whole = false;
    std::optional<qint64> least;
    std::optional<qint64> most;
    QVector<qint64> besides; // values below `least` it holds on purpose (the opening voucher's -1)
};

struct Index {
    QString name;
    QStringList columns;
    bool unique = false;
};

struct Table {
    Role role = Role::Main;
    QString name;
    QVector<Column> columns;
    QStringList primaryKey; // empty when an Identity column is the key
    QVector<Index> indexes;

    // Builders, so a table reads as a list of its columns.
    Table &identity(const QString &n);
    Table &integer(const QString &n, QVariant def = {});
    Table &number(const QString &n, QVariant def = {});
    Table &text(const QString &n, int length = 255, QVariant def = {});
    Table &memo(const QString &n);
    Table &yesNo(const QString &n, bool def = false);
    Table &dateTime(const QString &n);
    Table &binary(const QString &n);
    Table &notNull(); // marks the last column added
    // The last column keeps whole numbers: a Double holding a code or a
    // running number (fifteen digits, what a double keeps exactly).
    Table &whole();
    // The smallest whole number the last column holds, and the values below
    // it it holds besides; the largest. Unset, its type's own.
    Table &from(qint64 least, const QVector<qint64> &besides = {});
    Table &upTo(qint64 most);
    Table &key(const QStringList &columns);
    Table &unique(const QString &indexName, const QStringList &columns);
    Table &index(const QString &indexName, const QStringList &columns);
};

// A numbered change to an existing database of one role. `apply` runs inside
// a transaction of its own; the change is recorded in SchemaVersion with it.
struct Migration {
    Role role = Role::Main;
    QString area;  // owner, e.g. "maintenance"
    int number = 0;
    QString name;
    std::function<void(const Database &)> apply;
};

// Shipped rows of a fresh database (template trees, default settings rows).
struct Seed {
    Role role = Role::Main;
    QString area;
    std::function<void(const Database &)> apply;
    // The data folder's settings (AppSettings) the rows are made from besides
    // the code, such as the first user's name: a fresh database made under
    // other values of them holds other rows.
    QStringList settings;
};

// The DDL of one column or table, per engine.
QString columnDefinition(Engine engine, const Column &column);
QStringList createTableStatements(Engine engine, const Table &table);
// ALTER TABLE ... ADD COLUMN for one column of `table`.
QString addColumnStatement(Engine engine, const QString &table, const Column &column);
// A migration's common step: gives an existing `table` each of `columns` it
// lacks; nothing when the table is not there (it is then made whole).
void addMissingColumns(const Database &db, const QString &table, const QVector<Column> &columns);

// The letters the text column `column` of `table` holds as declared: a Text
// column's length (255 where none is given), 0 for a memo (no bound). What a
// box bound by its column takes at most. A column nobody declared throws.
int textLength(Role role, const QString &table, const QString &column);
inline int textLength(const QString &table, const QString &column) { return textLength(Role::Main, table, column); }

// Every table, migration and seed of the system, registered by the area that
// owns it. A fresh database is created at the current schema with every
// migration recorded as applied; an older one gets its pending migrations.
class SchemaRegistry {
public:
    static SchemaRegistry &instance();

    // Runs `declare` once per area name, however often it is called.
    void registerArea(const QString &area, const std::function<void(SchemaRegistry &)> &declare);
    bool hasArea(const QString &area) const { return m_areas.contains(area); }

    void addTable(const Table &table);
    void addMigration(const Migration &migration);
    void addSeed(const Seed &seed);

    // Tables are keyed by role and name: the same name may live in two
    // databases (the caller-ID tables and the customer register).
    const Table *table(Role role, const QString &name) const;
    QVector<Table> tables(Role role) const;
    // How many tables are declared: a cache of declarations is fresh while it holds.
    int declaredTables() const { return int(m_tables.size()); }
    QVector<Migration> migrations(Role role) const;
    // The settings the seeds of `role` are made from (Seed::settings).
    QStringList seedSettings(Role role) const;

    // Creates every missing table of the role, runs the seeds of a table set
    // that was empty, and records every migration as applied. One transaction.
    void createFresh(const Database &db) const;
    // Applies pending migrations in (area, number) order, one transaction each.
    // Returns the names applied; throws on the first failure (that step rolled back).
    QStringList upgrade(const Database &db) const;
    // True when `db` has no SchemaVersion table yet.
    static bool isBlank(const Database &db);
    // True when `db` holds neither the version table nor any table declared
    // for its role: nothing has been made there yet. One catalog read.
    bool hasNoTable(const Database &db) const;
    static void ensureVersionTable(const Database &db);
    static bool isApplied(const Database &db, const QString &area, int number);

    // Opens-or-creates: a blank database is created fresh, an existing one upgraded.
    void prepare(const Database &db) const;
    // Opening for work (the login, other workstations): a database without
    // any table of its role (a fresh data folder's first start) is created;
    // any other is only read, and its pending steps wait for the
    // schema-upgrade screen. Returns the names of the steps still pending.
    QStringList openForWork(const Database &db) const;
    // The migrations not yet recorded, and tables declared but missing. Reads only.
    QStringList pending(const Database &db) const;

private:
    QStringList m_areas;
    QVector<Table> m_tables;
    QVector<Migration> m_migrations;
    QVector<Seed> m_seeds;
};

} // namespace tarvelo::db
