#pragma once
#include "common/db/Role.h"

#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

namespace tarvelo::db {

class DbError;

enum class Engine { Sqlite, Postgres };

// Where one role's data lives: a SQLite file, or a schema of a PostgreSQL
// database given by a postgresql:// URL.
struct Location {
    Engine engine = Engine::Sqlite;
    QString file;     // SQLite
    QString host;     // PostgreSQL
    int port = 5432;
    QString database;
    QString user;
    QString password;
    QString schema;

    // A file name, or postgresql://user:pass@host:port/db[?schema=name].
    // For PostgreSQL the schema defaults to `schemaPrefix` + the role's schema name.
    static Location parse(const QString &pathOrUrl, Role role, const QString &schemaPrefix = {});
    static Location sqliteFile(const QString &file);
    bool isUrl() const { return engine == Engine::Postgres; }
};

bool isPostgresUrl(const QString &text);
// The folder of the SQLite file `file` when that folder takes no writes (the
// engine makes its -wal and -shm there; a folder still to be made counts as
// the one it would be made in), else an empty text.
QString unwritableFolder(const QString &file);
// The folder of `file` when its disk has no room left for SQLite's files
// (less than a megabyte), else empty. Asks the file system, opens no file.
QString fullFolder(const QString &file);
// A postgresql:// URL without its password (the password file or the
// environment gives it); any other text as it is.
QString urlWithoutPassword(const QString &text);

using ColumnValues = QVector<QPair<QString, QVariant>>;

// One open connection of one role. Cheap to copy: copies share the
// connection and its transaction state. Every value goes in as a bound
// parameter; failures throw DbError.
class Database {
public:
    Database() = default;

    // Opens (and for SQLite creates) the database of `role` at `where`.
    static Database open(Role role, const Location &where, const QString &connectionName = {});
    // One more connection to the same database (and schema), with this one's
    // credentials, for a long read that must leave this connection free: its
    // rows may wait unread while a user reads the pages before them.
    Database openReader(const QString &connectionName = {}) const;
    // Stops the statement this connection is running, from any other thread:
    // that statement then fails on its own thread. Taken on the connection's
    // thread; calling it does nothing while no statement runs, and it must not
    // be called once the connection is closed.
    std::function<void()> statementStopper() const;
    // PostgreSQL, on a reader: a read-only transaction holding a forward-only
    // cursor `name` over `sql`, its `?` bound to `params`. A plain query is
    // planned for its last row, a cursor for its first ones: a year's lines
    // are not sorted whole before the first page. False on SQLite, or when
    // the cursor could not be declared (nothing is left open then).
    bool declareCursor(const QString &name, const QString &sql, const QVariantList &params) const;
    // The next `rows` rows of a declared cursor; fewer once it is at its end.
    QSqlQuery fetchCursor(const QString &name, int rows) const;
    // How long opening waits for a lock another connection holds before it
    // fails as busy (milliseconds; tests shorten it).
    static int openWaitMs();
    static void setOpenWaitMs(int ms);
    // How long a statement waits for a row or table lock another
    // workstation holds before it fails as busy (milliseconds).
    static int lockWaitMs();
    static void setLockWaitMs(int ms);
    // How long PostgreSQL lets a workstation sit inside a transaction
    // without sending anything before it ends that session, releasing its
    // locks (a hung program, a sleeping laptop).
    static int idleInTransactionMs();
    static void setIdleInTransactionMs(int ms);

    // SQLite: checkpoints the write-ahead log and cuts it to nothing when no
    // other connection is reading or writing; does nothing (and waits for
    // nothing) otherwise. Returns true when the log was emptied.
    bool truncateWal() const;
    // SQLite: the engine's own check of every page and whether the file
    // takes writes. An empty text when both hold, else what is wrong.
    QString healthProblem() const;
    // True after the connection broke; the next statement outside a
    // transaction connects again.
    bool connectionLost() const;

    bool isValid() const { return d != nullptr; }
    bool isOpen() const;
    void close();
    Role role() const;
    Engine engine() const;
    QString connectionName() const;
    QString schema() const;   // PostgreSQL schema; empty for SQLite
    QString location() const; // file name or URL without password
    QSqlDatabase qt() const;

    // Runs one statement with `?` placeholders bound to `params` in order.
    QSqlQuery exec(const QString &sql, const QVariantList &params = {}) const;
    // Rows affected by an UPDATE/DELETE.
    int execAffected(const QString &sql, const QVariantList &params = {}) const;
    // First column of the first row, or an invalid QVariant when no row.
    QVariant scalar(const QString &sql, const QVariantList &params = {}) const;
    std::optional<QSqlRecord> row(const QString &sql, const QVariantList &params = {}) const;
    QVector<QSqlRecord> rows(const QString &sql, const QVariantList &params = {}) const;
    // Inserts one row; returns the new identity taken from the insert itself
    // when `identityColumn` is given, else 0.
    qint64 insert(const QString &table, const ColumnValues &values, const QString &identityColumn = {}) const;
    // "UPDATE table SET c1 = ?, c2 = ? WHERE <where>" with the values bound in
    // order, then `whereParams`; an empty `where` changes every row. Returns
    // the rows changed.
    int update(const QString &table, const ColumnValues &values, const QString &where = {},
               const QVariantList &whereParams = {}) const;

    // Schema inspection.
    bool tableExists(const QString &table) const;
    // Every table of this database (its schema on PostgreSQL), lower-cased: one
    // read where a caller would otherwise ask tableExists() table by table.
    QSet<QString> tableNames() const;
    QStringList columns(const QString &table) const;
    bool columnExists(const QString &table, const QString &column) const;

    // ORDER BY text that sorts `expression` in Persian alphabetical order on
    // both engines (Arabic ك/ي sort with Persian ک/ی).
    QString persianOrder(const QString &expression) const;

    // Transaction state (see Transaction).
    bool inTransaction() const;
    int transactionDepth() const;

    // From now on a write (INSERT, UPDATE, DELETE) on this connection runs
    // only inside a transaction, which takes its write's grant: one outside
    // any is refused before it is sent. The shared databases of a program
    // are opened so (Connections).
    void requireGrantedWrites() const;
    bool writesNeedGrant() const;
    // A copy of this handle whose writes go straight to the engine, as a
    // test's own rows do; a handle kept by Connections never is one.
    Database unguarded() const;
    Database guarded() const;

    // Engine-specific statements live only in common/db.
    struct State;

private:
    // `reachedServer`, when given, is left false while the failure came
    // before the statement itself was sent.
    QSqlQuery run(const QString &sql, const QVariantList &params, bool *reachedServer = nullptr) const;
    // Connects again when the connection broke and no transaction is open;
    // a session the server ended, or a driver that closed itself, counts
    // as broken before anything is sent on it.
    void ensureConnected() const;
    // True when the connection can take no statement: the driver closed
    // itself, or the server ended the session.
    bool foundBroken() const;
    void markLost() const;
    // What a failed statement or read throws: a driver that closed itself
    // refuses with no word of its own, which is a lost connection too.
    DbError failure(const QSqlError &error, const QString &sql) const;
    // Throws the failure of reading a statement's rows, marking the
    // connection lost when that is why.
    [[noreturn]] void readFailed(const QSqlError &error, const QString &sql) const;

    std::shared_ptr<State> d;
    bool m_unguarded = false;
    friend class Transaction;
    friend class StatementReuse;
};

// While one lives, statements with values run on this connection are
// prepared once per text and run again with new values, which saves the
// engine's parsing (and on PostgreSQL two round trips) in a loop that runs
// the same few statements many times. Only for code that reads each result
// through before running the same statement again (row, rows, scalar,
// insert, update).
class StatementReuse {
public:
    // `keepWrites`: on SQLite, the INSERT, UPDATE and DELETE statements
    // (none returns a row) and the reads that name every column they return
    // stay prepared on the connection after the scope, for the next scope
    // that keeps them: a save runs the same ones every time. The engine
    // prepares a kept statement again by itself when a table changed
    // meanwhile; between scopes a kept read holds no read of the file.
    explicit StatementReuse(const Database &db, bool keepWrites = false);
    ~StatementReuse();
    StatementReuse(const StatementReuse &) = delete;
    StatementReuse &operator=(const StatementReuse &) = delete;

private:
    Database m_db;
    bool m_keep = false;
};

// Quotes a table or column name when it needs it ("3Maliyat"); names are
// the schema's own, never outside input, but are checked all the same.
QString quoteIdent(const QString &name);

// `sql` with its `?` marks (outside quotes and comments) numbered $1, $2, ...
// as a server's own statements take them.
QString numberedPlaceholders(const QString &sql);

// The list "(3,17,42)" of an IN condition on whole numbers the program holds
// (record ids, codes read as numbers). Written into the statement, not
// bound: nothing in it is text anybody typed, a statement of a thousand
// placeholders takes longer to prepare than to run, and one of more than the
// engine's limit (SQLite's 32,766) could not be run at all. An empty list
// matches nothing.
QString wholeNumbersList(const QVector<qint64> &values);

// Converts values the engines store differently to their stored form:
// booleans to 0/1, Persian digits untouched (texts keep what was typed).
QVariant toStored(const QVariant &value);

} // namespace tarvelo::db
