#pragma once
#include "common/db/Database.h"
#include "common/db/WholeNumbers.h"

#include <QHash>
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

// Columns of a table that name a row of another table, by that row's key or
// by its name. Declared with the table that holds the columns; the writes
// check the row is there under their lock, the deletes count what names it.
struct Reference {
    QStringList columns;      // of the table that declares it
    std::optional<Role> role; // the named table's database; empty: the declaring table's own
    QString table;            // the named table
    QStringList keyColumns;   // its key or name columns, one for each of `columns`
    // The stored value that names no row (a code 0, an empty name); invalid
    // when only a null does. Such a column cannot be a foreign key.
    QVariant none;
    // Its rows are a ledger kept by the code after the named row is gone
    // (mayOutlive): no foreign key, and a delete does not count them.
    bool outlives = false;
};

struct Table {
    Role role = Role::Main;
    QString name;
    QVector<Column> columns;
    QStringList primaryKey; // empty when an Identity column is the key
    QVector<Index> indexes;
    QVector<Reference> links; // what its columns name (references())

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
    // `column` (declared before) names the row of `table` (in this table's
    // database, or in `role`'s) whose `keyColumn` holds the same value.
    Table &references(const QString &column, const QString &table, const QString &keyColumn);
    Table &references(const QString &column, Role role, const QString &table, const QString &keyColumn);
    // Several columns together name one row (a year and a code).
    Table &references(const QStringList &columns, const QString &table, const QStringList &keyColumns);
    // The last reference's columns hold `value` for "no row" (0, "").
    Table &noneIs(const QVariant &value);
    // The last reference's rows may name a code whose row was deleted (money
    // kept under a customer's number): a write still checks the row is there.
    Table &mayOutlive();

    const Column *column(const QString &name) const; // null when not declared
    // True when `columns` are its key: its identity, its primary key or the
    // columns of one of its unique indexes.
    bool isKey(const QStringList &columns) const;
    Role roleOf(const Reference &reference) const { return reference.role.value_or(role); }
};

// A numbered change to an existing database of one role. `apply` runs inside
// a transaction of its own; the change is recorded in SchemaVersion with it.
struct Migration {
    Role role = Role::Main;
    QString area;  // owner, e.g. "maintenance"
    int number = 0;
    QString name;
    std::function<void(const Database &)> apply;
    // What the step found and left for a person to look at (rows that name
    // nothing), read in its transaction after `apply`; the upgrade reports it.
    std::function<QStringList(const Database &)> findings = {};
    // Runs after every step of its role without it: what it adds rests on
    // the columns and keys the others make.
    bool afterOthers = false;
};

// The step that gives a database of `role` the foreign keys its tables
// declare (SchemaRegistry::addForeignKeys), after every other step of the
// role; its findings are the keys it could not add and the rows that name
// nothing, which it leaves as they are. A later change of the declarations
// adds a step of its own made the same way with its own number.
Migration foreignKeyStep(Role role, const QString &area, int number);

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

// The DDL of one column or table, per engine. SQLite takes a table's foreign
// keys in its CREATE TABLE; PostgreSQL adds them once every table is there
// (addForeignKeyStatement).
QString columnDefinition(Engine engine, const Column &column);
// SQLite changes a table's definition only by making it again: `table` made
// anew as `building` from `definition` (what follows "CREATE TABLE name ("),
// every row copied with its identity, renamed back, its indexes made again
// and its autonumber kept where it was.
void rebuildSqliteTable(const Database &db, const QString &table, const QString &building, const QString &definition);
QStringList createTableStatements(Engine engine, const Table &table, const QVector<Reference> &foreignKeys = {});
// A foreign key restricts the delete of a row still named and is checked at
// the commit, so a write may store a header and its lines in either order.
QString foreignKeyName(const Table &table, const Reference &reference);
QString foreignKeyClause(const Reference &reference);
QString addForeignKeyStatement(const Table &table, const Reference &reference, bool notValid = false);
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

// A reference as its table declares it.
struct DeclaredReference {
    Role role;     // the declaring table's database
    QString table; // the declaring table
    Reference reference;
    Role namedRole() const { return reference.role.value_or(role); }
};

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
    // A declared column of a table, its name in any case; null when none.
    const Column *column(Role role, const QString &table, const QString &column) const;
    QVector<Table> tables(Role role) const;
    // How many tables are declared: a cache of declarations is fresh while it holds.
    int declaredTables() const { return int(m_tables.size()); }
    QVector<Migration> migrations(Role role) const;
    // Every declared reference, and those that name a table of `role`.
    QVector<DeclaredReference> references() const;
    QVector<DeclaredReference> referencesTo(Role role, const QString &table) const;
    // Why the engines cannot hold `reference` of `table` as a foreign key
    // (the named table is in another database, a stored value means no row,
    // the named columns are not a key of their table, or hold another type);
    // empty when they can. The writes' own checks are then the only ones.
    QString whyNoForeignKey(const Table &table, const Reference &reference) const;
    QVector<Reference> foreignKeys(const Table &table) const;
    // A step's work: gives the tables of `db` the declared foreign keys they
    // lack (SQLite makes a table again for it, PostgreSQL adds each NOT
    // VALID), deleting nothing: rows that name nothing stay as they are.
    // Returns the keys it could not add, with why, as lines a person reads.
    // `onlyTables`: only the keys from or to those tables.
    QStringList addForeignKeys(const Database &db, const QStringList &onlyTables = {}) const;
    // Every row of `db` whose declared reference (to a table of the same
    // database) names no row, as lines a person reads: the declaring table
    // and column, the named table, how many and which.
    QStringList listRowsNamingNothing(const Database &db) const;
    // How many rows of `reference`'s table (in `db`, the named table's
    // database too) name some row of the table it names: what a delete of
    // the whole named table would leave naming nothing.
    qint64 countNamingAny(const Database &db, const DeclaredReference &reference) const;
    // The settings the seeds of `role` are made from (Seed::settings).
    QStringList seedSettings(Role role) const;

    // Creates every missing table of the role, runs the seeds of a table set
    // that was empty, and records every migration as applied. One transaction.
    void createFresh(const Database &db) const;
    // Applies pending migrations in (area, number) order, one transaction each.
    // Returns the names applied; throws on the first failure (that step rolled back).
    // `findings`, when given, receives what the steps found and left.
    QStringList upgrade(const Database &db, QStringList *findings = nullptr) const;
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
    // Where table `name` of `role` stands in m_tables, in any case; -1 when undeclared.
    qsizetype tableAt(Role role, const QString &name) const;

    QStringList m_areas;
    QVector<Table> m_tables;
    // Where each table stands in m_tables, by role and its declared name and
    // by its lower-cased one: every write asks for its table's declaration.
    QHash<std::pair<int, QString>, qsizetype> m_tableAt;
    // Each table's columns by their declared and their lower-cased names.
    QVector<QHash<QString, qsizetype>> m_columnAt;
    QVector<Migration> m_migrations;
    QVector<Seed> m_seeds;
};

} // namespace tarvelo::db
