#include "common/db/Database.h"
#include "common/core/DataFolder.h"
#include "common/db/DbError.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/db/DatabaseState.h"
#include "common/db/GroupedRead.h"
#include "common/db/PersianCollation.h"
#include "common/db/Statements.h"
#include "common/db/WholeNumbers.h"
#include "common/db/WriteWatch.h"

#include <QAtomicInt>
#include <QMutex>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStorageInfo>
#include <QSqlDriver>
#include <QSqlField>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <dlfcn.h>
#include <new>
#include <poll.h>
#include <string>

namespace tarvelo::db {


namespace {

QAtomicInt g_connectionCounter;
int g_openWaitMs = 3000;
int g_lockWaitMs = 5000;
int g_idleInTransactionMs = 30000;
// SQLite queues writers at BEGIN IMMEDIATE; a save waits behind the others'
// commits, longer than a PostgreSQL row lock needs.
int sqliteLockWaitMs() { return 2 * g_lockWaitMs; }
// A write-ahead log cut back to this after each checkpoint that empties it,
// so one long reader does not leave it large for good.
constexpr qint64 kJournalSizeLimit = 4 * 1024 * 1024;
// The most each connection keeps of its file's pages; taken only as read.
constexpr int kPageCacheKiB = 32 * 1024;

int sqlitePersianCompare(void *, int lenA, const void *a, int lenB, const void *b)
{
    const QString sa = QString::fromUtf8(static_cast<const char *>(a), lenA);
    const QString sb = QString::fromUtf8(static_cast<const char *>(b), lenB);
    return comparePersian(sa, sb);
}

// UTF-8 text as a user's search reads it, into `out` (same length): ASCII
// letters in small case, as LIKE compares them, and Arabic yeh (D9 8A) and
// kaf (D9 83) as Persian yeh (DB 8C) and keheh (DA A9), two bytes each.
void foldForSearch(const unsigned char *text, int n, unsigned char *out)
{
    for (int i = 0; i < n; ++i) {
        const unsigned char c = text[i];
        if (c == 0xD9 && i + 1 < n && (text[i + 1] == 0x8A || text[i + 1] == 0x83)) {
            const bool yeh = text[i + 1] == 0x8A;
            out[i] = yeh ? 0xDB : 0xDA;
            out[++i] = yeh ? 0x8C : 0xA9;
        } else {
            out[i] = c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
        }
    }
}

// Byte `j` of `text` as foldForSearch writes it. D9 is only ever a lead
// byte, so the byte before or after tells which half of a folded letter it is.
inline unsigned char foldedAt(const unsigned char *text, int n, int j)
{
    const unsigned char c = text[j];
    if (c == 0xD9) {
        if (j + 1 < n && text[j + 1] == 0x8A)
            return 0xDB;
        if (j + 1 < n && text[j + 1] == 0x83)
            return 0xDA;
        return c;
    }
    if ((c == 0x8A || c == 0x83) && j > 0 && text[j - 1] == 0xD9)
        return c == 0x8A ? 0x8C : 0xA9;
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// The one byte other than itself that folds to byte `folded`, else itself.
unsigned char unfolded(unsigned char folded)
{
    if (folded == 0xDB || folded == 0xDA)
        return 0xD9;
    if (folded == 0x8C || folded == 0xA9)
        return folded == 0x8C ? 0x8A : 0x83;
    return folded >= 'a' && folded <= 'z' ? folded - ('a' - 'A') : folded;
}

// A typed text folded once per statement, with the byte its matches are
// looked for by. Arabic and Persian letters all begin with one of four
// bytes, so a text's first byte finds a candidate at nearly every letter;
// a digit, a sign or a letter's second byte rules out most places at once.
struct SearchNeedle {
    std::string folded;
    int anchor = 0;              // index in `folded`
    unsigned char anchorByte = 0;
    unsigned char anchorAlternative = 0; // the other byte that folds to it, else the same
};

SearchNeedle searchNeedle(const unsigned char *typed, int n)
{
    SearchNeedle needle;
    needle.folded.resize(size_t(n));
    auto *folded = reinterpret_cast<unsigned char *>(needle.folded.data());
    foldForSearch(typed, n, folded);
    const auto rank = [](unsigned char b) {
        if (b < 0x80)
            return unfolded(b) == b ? 3 : 1; // a digit or sign; a letter comes in two cases
        if (b < 0xC0)
            return unfolded(b) == b ? 2 : 1; // a letter's second byte
        return 0; // a letter's first byte
    };
    for (int i = 0; i < n; ++i)
        if (rank(folded[i]) > rank(folded[needle.anchor]))
            needle.anchor = i;
    if (n > 0) {
        needle.anchorByte = folded[needle.anchor];
        needle.anchorAlternative = unfolded(needle.anchorByte);
    }
    return needle;
}

// Whether `text` read folded holds `needle`, without a folded copy of the
// text: each place the anchor byte (or the one that folds to it) stands is
// tried from where the needle would begin there. Valid UTF-8 text can only
// match at a character's first byte, and the needle's first byte is one.
bool holdsFolded(const unsigned char *text, int n, const SearchNeedle &needle)
{
    const int m = int(needle.folded.size());
    if (m == 0)
        return true;
    const auto *want = reinterpret_cast<const unsigned char *>(needle.folded.data());
    const int k = needle.anchor;
    const unsigned char a = needle.anchorByte, b = needle.anchorAlternative;
    for (int j = k, last = n - m + k; j <= last; ++j) {
        if (text[j] != a && text[j] != b)
            continue;
        const int i = j - k;
        int q = 0;
        while (q < m && foldedAt(text, n, i + q) == want[q])
            ++q;
        if (q == m)
            return true;
    }
    return false;
}

// Answers tarvelo_contains for one row's value.
inline void answerContains(sqlite3_context *ctx, sqlite3_value *value, const SearchNeedle &needle)
{
    // NULL comes back for a NULL value, as for one SQLite had no memory to convert.
    const auto *text = sqlite3_value_text(value);
    if (text)
        sqlite3_result_int(ctx, holdsFolded(text, sqlite3_value_bytes(value), needle) ? 1 : 0);
    else if (sqlite3_value_type(value) == SQLITE_NULL)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_error_nomem(ctx);
}

// A statement's first row: the typed text is folded and handed to SQLite,
// which keeps it with the bound value for the rows after (never a NULL one).
[[gnu::noinline]] void containsFirstRow(sqlite3_context *ctx, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto *typed = sqlite3_value_text(argv[1]);
    if (!typed) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    SearchNeedle needle = searchNeedle(typed, sqlite3_value_bytes(argv[1]));
    answerContains(ctx, argv[0], needle);
    // Last: SQLite may drop what it is handed at once.
    sqlite3_set_auxdata(ctx, 1, new (std::nothrow) SearchNeedle(std::move(needle)),
                        [](void *p) { delete static_cast<SearchNeedle *>(p); });
}

// tarvelo_contains(text, typed): whether `text` holds `typed`, both read as
// foldForSearch reads them; NULL when either is NULL. What
// REPLACE(REPLACE(text, 'ي', 'ی'), 'ك', 'ک') LIKE '%typed%' answers with the
// wildcards escaped, without the two copies of every row's text and the
// character-by-character pattern walk: a keystroke's search scans every row.
void sqliteContains(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (const auto *kept = static_cast<const SearchNeedle *>(sqlite3_get_auxdata(ctx, 1)))
        answerContains(ctx, argv[0], *kept);
    else
        containsFirstRow(ctx, argv);
}

void registerSqliteHelpers(QSqlDatabase &db)
{
    QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        throw DbError(3146, QStringLiteral("SQLite handle not available"));
    sqlite3 *handle = *static_cast<sqlite3 **>(v.data());
    sqlite3_create_collation(handle, "persian", SQLITE_UTF8, nullptr, sqlitePersianCompare);
    if (sqlite3_create_function(handle, "tarvelo_contains", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                sqliteContains, nullptr, nullptr)
        != SQLITE_OK)
        throw DbError(3146, QStringLiteral("SQLite search function not available"));
    registerFolding(handle);
}

void execRaw(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw DbError(q.lastError(), sql);
}

void preparePostgres(QSqlDatabase &db, const QString &schema)
{
    QSqlField name(QString(), QMetaType::fromType<QString>());
    name.setValue(schema);
    const QString hasSchema = QStringLiteral("EXISTS (SELECT 1 FROM pg_namespace WHERE nspname = %1)").arg(db.driver()->formatValue(name));
    const QString hasHelper = QStringLiteral("EXISTS (SELECT 1 FROM pg_proc WHERE proname = 'tarvelo_persian_key')");
    const auto look = [&db](const QString &what) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT ") + what) || !q.next())
            throw DbError(q.lastError(), QStringLiteral("SELECT EXISTS"));
        return q.record();
    };
    // Serialise schema and helper creation between workstations starting
    // at once; another workstation holding the lock past the short wait is
    // reported as busy. A database that has both already is opened in one
    // round trip: the lock only for that statement, and nothing written.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const QSqlRecord r = look(QStringLiteral("pg_try_advisory_xact_lock(7310211), ") + hasSchema + QStringLiteral(", ") + hasHelper);
        if (r.value(0).toBool()) {
            if (r.value(1).toBool() && r.value(2).toBool())
                return;
            break;
        }
        if (waited.elapsed() >= Database::openWaitMs())
            throw DbError::busy(QStringLiteral("The database is in use by another workstation"));
        QThread::msleep(50);
    }
    execRaw(db, QStringLiteral("SET client_min_messages TO warning"));
    for (;;) {
        QSqlQuery lock(db);
        if (!lock.exec(QStringLiteral("SELECT pg_try_advisory_lock(7310211)")))
            throw DbError(lock.lastError(), lock.lastQuery());
        if (lock.next() && lock.value(0).toBool())
            break;
        if (waited.elapsed() >= Database::openWaitMs())
            throw DbError::busy(QStringLiteral("The database is in use by another workstation"));
        QThread::msleep(50);
    }
    try {
        // Creating a schema takes a right on the database an existing one
        // does not, so it is created only where it is missing.
        if (!look(hasSchema).value(0).toBool())
            execRaw(db, QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(quoteIdent(schema)));
        if (!look(hasHelper).value(0).toBool()) {
            execRaw(db, QStringLiteral("CREATE OR REPLACE FUNCTION public.tarvelo_persian_key(t text) RETURNS text "
                                       "LANGUAGE sql IMMUTABLE AS $f$ SELECT translate(t, '%1', '%2') $f$")
                            .arg(persianTranslateFrom(), persianTranslateTo()));
        }
    } catch (...) {
        execRaw(db, QStringLiteral("SELECT pg_advisory_unlock(7310211)"));
        throw;
    }
    execRaw(db, QStringLiteral("SELECT pg_advisory_unlock(7310211)"));
}

// What every PostgreSQL session of the program runs with, on its first
// connection and on each one made again: its schema, and bounded waits (a
// lock held by a frozen workstation, a transaction left idle, a peer whose
// network went away).
void applyPostgresSession(QSqlDatabase &db, const QString &schema)
{
    execRaw(db, QStringLiteral("SET client_min_messages TO warning; "
                               "SET search_path TO %1, public; "
                               "SET lock_timeout = %2; "
                               "SET idle_in_transaction_session_timeout = %3; "
                               "SET tcp_keepalives_idle = 10; SET tcp_keepalives_interval = 3; SET tcp_keepalives_count = 3; "
                               "SET tcp_user_timeout = 15000")
                    .arg(quoteIdent(schema))
                    .arg(g_lockWaitMs)
                    .arg(g_idleInTransactionMs));
}

// The client side of the same bounds: a server that does not answer is
// given up after a few seconds, and a dead peer is noticed by keepalives.
QString postgresConnectOptions()
{
    return QStringLiteral("connect_timeout=5;keepalives=1;keepalives_idle=10;keepalives_interval=3;keepalives_count=3;"
                          "tcp_user_timeout=15000");
}

void applySqliteSession(QSqlDatabase &db)
{
    execRaw(db, QStringLiteral("PRAGMA journal_mode=WAL"));
    // FULL: with WAL, NORMAL can lose the last commits on a power cut, and a
    // committed order or payment must survive one.
    execRaw(db, QStringLiteral("PRAGMA synchronous=FULL"));
    execRaw(db, QStringLiteral("PRAGMA busy_timeout=%1").arg(sqliteLockWaitMs()));
    execRaw(db, QStringLiteral("PRAGMA journal_size_limit=%1").arg(kJournalSizeLimit));
    // Room for a large register's pages (SQLite's default is 2 MB): a search
    // keystroke scans the whole table, from memory instead of the file.
    execRaw(db, QStringLiteral("PRAGMA cache_size=-%1").arg(kPageCacheKiB));
    // A row another row names keeps it: the engine refuses what would leave
    // a reference naming nothing, as the server does.
    execRaw(db, QStringLiteral("PRAGMA foreign_keys=ON"));
}

// A SQLite file that could not be opened or set up: a folder that takes no
// writes is why, whatever words the engine found for it (it cannot make the
// file, or its -wal and -shm beside it).
DbError sqliteOpenFailure(const QSqlError &error, const QString &file, const QString &statement)
{
    if (!unwritableFolder(file).isEmpty())
        return DbError(error, statement, DbError::Kind::ReadOnly);
    DbError e(error, statement);
    // A disk I/O error on a disk with no room: the disk is full, in whatever words.
    if (e.kind() == DbError::Kind::Other && !fullFolder(file).isEmpty())
        return DbError(error, statement, DbError::Kind::DiskFull);
    return e;
}

// A connection that failed to open: the server named, in the user's words
// as well as the engine's.
DbError openFailure(const QSqlDatabase &db, const QString &where)
{
    DbError e(db.lastError(), QStringLiteral("open ") + where);
    if (e.kind() == DbError::Kind::LostConnection || e.kind() == DbError::Kind::Other)
        return DbError(e.number(), e.description(), DbError::Kind::Unreachable);
    return e;
}

// Statements that may run again on a new connection when the old one was
// found broken: they change nothing, or begin what has not begun yet.
bool rerunnable(const QString &sql)
{
    const QString head = sql.trimmed().left(6).toUpper();
    return head.startsWith(QLatin1String("SELECT")) || head.startsWith(QLatin1String("BEGIN")) || head.startsWith(QLatin1String("SET "))
           || head.startsWith(QLatin1String("SHOW"));
}

// How many kept statements a connection holds at most; past it they are
// all dropped and prepared again as they come.
constexpr int kKeptStatements = 32;

// A statement whose prepared form a connection may keep between scopes: a
// write that returns no row, or a read that names every column it returns
// (no `*` anywhere), so a table that gained a column or had its columns
// reordered meanwhile changes nothing the driver has read of it: the engine
// prepares it again by itself and it still returns what it names.
bool keepable(const QString &sql)
{
    const QString head = sql.trimmed().left(6).toUpper();
    if (head == QLatin1String("SELECT"))
        return !sql.contains(QLatin1Char('*'));
    return (head == QLatin1String("INSERT") || head == QLatin1String("UPDATE") || head == QLatin1String("DELETE"))
           && !sql.contains(QLatin1String("RETURNING"), Qt::CaseInsensitive);
}

void bindAll(QSqlQuery &q, const QVariantList &params)
{
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, toStored(params.at(i)));
}

} // namespace

bool isPostgresUrl(const QString &text)
{
    return text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
           || text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

QString unwritableFolder(const QString &file)
{
    const QString folder = QFileInfo(file).absolutePath();
    QFileInfo existing(folder);
    while (!existing.exists() && !existing.isRoot() && existing.absolutePath() != existing.absoluteFilePath())
        existing = QFileInfo(existing.absolutePath());
    return existing.isDir() && existing.isWritable() ? QString() : folder;
}

QString fullFolder(const QString &file)
{
    QFileInfo existing(QFileInfo(file).absolutePath());
    while (!existing.exists() && !existing.isRoot() && existing.absolutePath() != existing.absoluteFilePath())
        existing = QFileInfo(existing.absolutePath());
    const QStorageInfo disk(existing.absoluteFilePath());
    constexpr qint64 kRoomNeeded = 1024 * 1024;
    return disk.isValid() && disk.isReady() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < kRoomNeeded
               ? QFileInfo(file).absolutePath()
               : QString();
}

QString urlWithoutPassword(const QString &text)
{
    if (!isPostgresUrl(text))
        return text;
    QUrl url(text);
    if (url.password().isEmpty())
        return text;
    url.setPassword(QString());
    return url.toString();
}

Location Location::sqliteFile(const QString &file)
{
    Location l;
    l.engine = Engine::Sqlite;
    l.file = file;
    return l;
}

Location Location::parse(const QString &pathOrUrl, Role role, const QString &schemaPrefix)
{
    if (!isPostgresUrl(pathOrUrl))
        return sqliteFile(pathOrUrl);
    const QUrl url(pathOrUrl);
    Location l;
    l.engine = Engine::Postgres;
    l.host = url.host().isEmpty() ? QStringLiteral("localhost") : url.host();
    l.port = url.port(5432);
    l.database = url.path().mid(1);
    if (l.database.isEmpty())
        l.database = QStringLiteral("postgres");
    l.user = url.userName(QUrl::FullyDecoded);
    l.password = url.password(QUrl::FullyDecoded);
    const QUrlQuery query(url);
    l.schema = query.hasQueryItem(QStringLiteral("schema"))
                   ? query.queryItemValue(QStringLiteral("schema"))
                   : schemaPrefix + defaultSchemaName(role);
    return l;
}

QString quoteIdent(const QString &name)
{
    // Every statement's column names pass here: a plain loop over the
    // characters, with no call a character (the tests run unoptimised).
    const auto *c = reinterpret_cast<const char16_t *>(name.constData());
    const qsizetype n = name.size();
    bool plain = n > 0;
    for (qsizetype i = 0; i < n && plain; ++i)
        plain = (c[i] >= u'A' && c[i] <= u'Z') || (c[i] >= u'a' && c[i] <= u'z') || c[i] == u'_' || (c[i] >= u'0' && c[i] <= u'9');
    if (!plain)
        throw DbError(3146, QStringLiteral("Invalid identifier: %1").arg(name));
    if (c[0] < u'0' || c[0] > u'9')
        return name;
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QVariant toStored(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return QVariant(value.toBool() ? 1 : 0);
    return value;
}

int Database::openWaitMs() { return g_openWaitMs; }
void Database::setOpenWaitMs(int ms) { g_openWaitMs = ms; }
int Database::lockWaitMs() { return g_lockWaitMs; }
void Database::setLockWaitMs(int ms) { g_lockWaitMs = ms; }
int Database::idleInTransactionMs() { return g_idleInTransactionMs; }
void Database::setIdleInTransactionMs(int ms) { g_idleInTransactionMs = ms; }

Database Database::open(Role role, const Location &where, const QString &connectionName)
{
    auto state = std::make_shared<State>();
    state->role = role;
    state->engine = where.engine;
    state->connectionName = connectionName.isEmpty()
                                ? QStringLiteral("tarvelo_%1_%2").arg(roleName(role)).arg(g_connectionCounter.fetchAndAddRelaxed(1))
                                : connectionName;
    if (QSqlDatabase::contains(state->connectionName))
        QSqlDatabase::removeDatabase(state->connectionName);

    if (where.engine == Engine::Sqlite) {
        const QFileInfo fi(where.file);
        // No dialog of the program writes over it from now on, wherever it lies.
        DataFolder::nameDatabase(fi.absoluteFilePath());
        QDir().mkpath(fi.absolutePath());
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), state->connectionName);
        db.setDatabaseName(fi.absoluteFilePath());
        // Opening waits only briefly for a lock another process holds, so the
        // login can say the database is busy; work afterwards waits longer.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(openWaitMs()));
        if (!db.open())
            throw sqliteOpenFailure(db.lastError(), where.file, QStringLiteral("open ") + where.file);
        registerSqliteHelpers(db);
        try {
            applySqliteSession(db);
        } catch (const DbError &e) {
            if (e.kind() != DbError::Kind::Other || unwritableFolder(where.file).isEmpty())
                throw;
            throw DbError(e.number(), e.description(), DbError::Kind::ReadOnly);
        }
        state->display = fi.absoluteFilePath();
    } else {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), state->connectionName);
        db.setHostName(where.host);
        db.setPort(where.port);
        db.setDatabaseName(where.database);
        if (!where.user.isEmpty())
            db.setUserName(where.user);
        if (!where.password.isEmpty())
            db.setPassword(where.password);
        db.setConnectOptions(postgresConnectOptions());
        if (!db.open())
            throw openFailure(db, QStringLiteral("postgresql://%1:%2/%3").arg(where.host).arg(where.port).arg(where.database));
        state->schema = where.schema;
        preparePostgres(db, where.schema);
        applyPostgresSession(db, where.schema);
        state->display = QStringLiteral("postgresql://%1:%2/%3?schema=%4").arg(where.host).arg(where.port).arg(where.database, where.schema);
    }
    Database d;
    d.d = std::move(state);
    return d;
}

Database Database::openReader(const QString &connectionName) const
{
    if (!d)
        throw DbError(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    if (d->engine == Engine::Sqlite)
        return open(d->role, Location::sqliteFile(d->display), connectionName);
    auto state = std::make_shared<State>();
    state->role = d->role;
    state->engine = d->engine;
    state->schema = d->schema;
    state->display = d->display;
    state->connectionName = connectionName.isEmpty()
                                ? QStringLiteral("tarvelo_%1_%2").arg(roleName(d->role)).arg(g_connectionCounter.fetchAndAddRelaxed(1))
                                : connectionName;
    if (QSqlDatabase::contains(state->connectionName))
        QSqlDatabase::removeDatabase(state->connectionName);
    // The clone carries the password this connection was opened with, which
    // the shown location leaves out; the schema exists already.
    QSqlDatabase db = QSqlDatabase::cloneDatabase(d->connectionName, state->connectionName);
    if (!db.open()) {
        const DbError failure = openFailure(db, d->display);
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(state->connectionName);
        state->connectionName.clear();
        throw failure;
    }
    applyPostgresSession(db, d->schema);
    // Rows the reader has not taken yet fill the socket, and the server would
    // end a session whose sent data waits longer than the user timeout; a dead
    // workstation is still found by the system's own retransmission limit.
    // Between two batches of a cursor the session waits inside its read-only
    // transaction for as long as the user reads; it holds no row lock.
    execRaw(db, QStringLiteral("SET tcp_user_timeout = 0; SET idle_in_transaction_session_timeout = 0"));
    Database reader;
    reader.d = std::move(state);
    return reader;
}

namespace {

// The few libpq calls a cursor with bound values takes, from the libpq the
// Qt driver has loaded: the driver binds values only into PREPARE, which
// cannot hold a DECLARE.
struct LibPq {
    using ExecParams = void *(*)(void *conn, const char *command, int nParams, const unsigned *paramTypes,
                                 const char *const *paramValues, const int *paramLengths, const int *paramFormats, int resultFormat);
    using ResultStatus = int (*)(const void *result);
    using Clear = void (*)(void *result);
    using ConnInt = int (*)(const void *conn);
    using ConsumeInput = int (*)(void *conn);
    using GetCancel = void *(*)(void *conn);
    using Cancel = int (*)(void *cancel, char *errbuf, int errbufsize);
    using FreeCancel = void (*)(void *cancel);
    ExecParams execParams = nullptr;
    ResultStatus resultStatus = nullptr;
    Clear clear = nullptr;
    ConnInt status = nullptr;
    ConnInt transactionStatus = nullptr;
    ConnInt socket = nullptr;
    ConsumeInput consumeInput = nullptr;
    GetCancel getCancel = nullptr;
    Cancel cancel = nullptr;
    FreeCancel freeCancel = nullptr;
    static constexpr int kCommandOk = 1;    // PGRES_COMMAND_OK
    static constexpr int kConnectionOk = 0; // CONNECTION_OK
    static constexpr int kTransActive = 1;  // PQTRANS_ACTIVE: a command is in progress

    static const LibPq &get()
    {
        static const LibPq lib = [] {
            LibPq l;
            if (void *handle = dlopen("libpq.so.5", RTLD_LAZY | RTLD_NOLOAD)) {
                l.execParams = reinterpret_cast<ExecParams>(dlsym(handle, "PQexecParams"));
                l.resultStatus = reinterpret_cast<ResultStatus>(dlsym(handle, "PQresultStatus"));
                l.clear = reinterpret_cast<Clear>(dlsym(handle, "PQclear"));
                l.status = reinterpret_cast<ConnInt>(dlsym(handle, "PQstatus"));
                l.transactionStatus = reinterpret_cast<ConnInt>(dlsym(handle, "PQtransactionStatus"));
                l.socket = reinterpret_cast<ConnInt>(dlsym(handle, "PQsocket"));
                l.consumeInput = reinterpret_cast<ConsumeInput>(dlsym(handle, "PQconsumeInput"));
                l.getCancel = reinterpret_cast<GetCancel>(dlsym(handle, "PQgetCancel"));
                l.cancel = reinterpret_cast<Cancel>(dlsym(handle, "PQcancel"));
                l.freeCancel = reinterpret_cast<FreeCancel>(dlsym(handle, "PQfreeCancel"));
            }
            return l;
        }();
        return lib;
    }
    bool loaded() const { return execParams && resultStatus && clear; }
    bool watches() const { return status && transactionStatus && socket && consumeInput; }
    bool cancels() const { return getCancel && cancel && freeCancel; }
};

// The libpq connection under a Qt connection, or null.
void *pgConnection(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<void *const *>(handle.constData());
}

// True when the server has ended this session (a restart, an administrator,
// an idle limit): it sent its last words and closed the socket, which the
// connection learns of only when it next reads. Looked at before a
// statement is sent, so that no write goes to a session already gone. A
// live idle session has nothing waiting to be read: the look costs one poll.
bool serverEndedSession(const QSqlDatabase &db)
{
    const LibPq &pq = LibPq::get();
    void *conn = pgConnection(db);
    if (!pq.watches() || !conn)
        return false;
    if (pq.status(conn) != LibPq::kConnectionOk)
        return true;
    // A statement's rows still coming are what waits then.
    if (pq.transactionStatus(conn) == LibPq::kTransActive)
        return false;
    const int fd = pq.socket(conn);
    if (fd < 0)
        return true;
    // The farewell comes first, the end of the stream right after it.
    for (int look = 0; look < 3; ++look) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, look == 0 ? 0 : 50) <= 0 || !pq.consumeInput(conn) || pq.status(conn) != LibPq::kConnectionOk)
            break;
    }
    return pq.status(conn) != LibPq::kConnectionOk;
}

// A value of one of the whole-number types a statement is given.
bool wholeNumberType(int typeId)
{
    return typeId == QMetaType::Int || typeId == QMetaType::UInt || typeId == QMetaType::LongLong || typeId == QMetaType::ULongLong
           || typeId == QMetaType::Short || typeId == QMetaType::UShort;
}

// Copies `sql` into `out` with each `?` mark outside quoted texts, quoted
// names and comments replaced by what `mark(k, out)` appends for the k-th
// (from 0). False when `mark` refuses one, or a quote or comment is left
// open (the rest then stands as it is). The text between marks is copied
// whole and quotes and comments only stepped over: the tests run
// unoptimised, where a copy a character was a large part of a statement's cost.
template <typename Mark>
bool replaceMarks(const QString &sql, QString &out, Mark mark)
{
    out.reserve(sql.size() + 16);
    const auto *text = reinterpret_cast<const char16_t *>(sql.constData());
    const qsizetype n = sql.size();
    qsizetype copied = 0;
    int k = 0;
    bool closed = true;
    for (qsizetype i = 0; i < n && closed; ++i) {
        const char16_t c = text[i];
        if (c == u'\'' || c == u'"') {
            // A quoted text or name (a doubled quote is two of them).
            const qsizetype j = sql.indexOf(QChar(c), i + 1);
            closed = j >= 0;
            i = j;
        } else if (c == u'-' && i + 1 < n && text[i + 1] == u'-') {
            const qsizetype j = sql.indexOf(QLatin1Char('\n'), i);
            i = j < 0 ? n : j;
        } else if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            const qsizetype j = sql.indexOf(QLatin1String("*/"), i + 2);
            closed = j >= 0;
            i = j + 1;
        } else if (c == u'?') {
            out += QStringView(sql).mid(copied, i - copied);
            if (!mark(k++, out))
                return false;
            copied = i + 1;
        }
    }
    out += QStringView(sql).mid(copied);
    return closed;
}

// A value as the server reads a parameter's text: numbers typed as the
// driver's literals would be, the rest left for the statement to type.
void parameterText(const QVariant &stored, QByteArray &text, unsigned &type)
{
    type = 0;
    if (wholeNumberType(stored.typeId())) {
        type = 20; // int8
        text = stored.toString().toLatin1();
        return;
    }
    switch (stored.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        type = 701; // float8
        text = QByteArray::number(stored.toDouble(), 'g', 17);
        break;
    case QMetaType::QDate: text = stored.toDate().toString(Qt::ISODate).toLatin1(); break;
    case QMetaType::QTime: text = stored.toTime().toString(Qt::ISODateWithMs).toLatin1(); break;
    case QMetaType::QDateTime: text = stored.toDateTime().toString(Qt::ISODateWithMs).toLatin1(); break;
    default: text = stored.toString().toUtf8(); break;
    }
}

} // namespace

QString numberedPlaceholders(const QString &sql)
{
    QString out;
    replaceMarks(sql, out, [](int k, QString &to) {
        to += QLatin1Char('$') + QString::number(k + 1);
        return true;
    });
    return out;
}

std::function<void()> Database::statementStopper() const
{
    if (!isValid())
        return [] {};
    const QSqlDatabase db = qt();
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
        return [connection] { sqlite3_interrupt(connection); };
    }
    const LibPq &pq = LibPq::get();
    void *connection = pgConnection(db);
    void *request = connection && pq.cancels() ? pq.getCancel(connection) : nullptr;
    if (!request)
        return [] {};
    // The request goes on a connection libpq opens for it alone: the running
    // one is never touched from here.
    const std::shared_ptr<void> kept(request, pq.freeCancel);
    return [kept, send = pq.cancel] {
        char error[256];
        send(kept.get(), error, int(sizeof error));
    };
}

bool Database::declareCursor(const QString &name, const QString &sql, const QVariantList &params) const
{
    if (!d || d->engine != Engine::Postgres || d->depth > 0)
        return false;
    const LibPq &pq = LibPq::get();
    void *conn = pgConnection(qt());
    if (!pq.loaded() || !conn)
        return false;
    QSqlDatabase db = qt();
    execRaw(db, QStringLiteral("BEGIN READ ONLY"));
    QVector<QByteArray> texts(params.size());
    QVector<const char *> values(params.size());
    QVector<unsigned> types(params.size());
    for (int i = 0; i < params.size(); ++i) {
        const QVariant stored = toStored(params.at(i));
        if (stored.isNull()) {
            values[i] = nullptr;
            types[i] = 0;
            continue;
        }
        parameterText(stored, texts[i], types[i]);
        values[i] = texts[i].constData();
    }
    const QByteArray command =
        (QStringLiteral("DECLARE %1 NO SCROLL CURSOR FOR ").arg(quoteIdent(name)) + numberedPlaceholders(sql)).toUtf8();
    void *result = pq.execParams(conn, command.constData(), int(params.size()), types.constData(), values.constData(), nullptr, nullptr, 0);
    const bool declared = result && pq.resultStatus(result) == LibPq::kCommandOk;
    if (result)
        pq.clear(result);
    if (!declared)
        execRaw(db, QStringLiteral("ROLLBACK"));
    return declared;
}

QSqlQuery Database::fetchCursor(const QString &name, int rows) const
{
    // The cursor lived in the session's transaction: a session made again has none.
    if (d && d->engine == Engine::Postgres && (d->lost || foundBroken())) {
        markLost();
        throw DbError(3146, QStringLiteral("connection lost while a cursor was read"), DbError::Kind::LostConnection);
    }
    return exec(QStringLiteral("FETCH %1 FROM %2").arg(rows).arg(quoteIdent(name)));
}

bool Database::connectionLost() const { return d && d->lost; }

void Database::markLost() const
{
    d->lost = true;
    // Statements prepared on the old connection die with it.
    d->prepared.clear();
    d->kept.clear();
}

bool Database::foundBroken() const
{
    if (d->engine != Engine::Postgres || d->closed)
        return false;
    const QSqlDatabase db = qt();
    return !db.isOpen() || serverEndedSession(db);
}

DbError Database::failure(const QSqlError &error, const QString &sql) const
{
    DbError e(error, sql);
    if (e.kind() == DbError::Kind::Other && d->engine == Engine::Postgres && !d->closed && !qt().isOpen())
        return DbError(error, sql, DbError::Kind::LostConnection);
    return e;
}

void Database::readFailed(const QSqlError &error, const QString &sql) const
{
    const DbError e = failure(error, sql);
    if (e.isConnectionLost())
        markLost();
    throw e;
}

void Database::ensureConnected() const
{
    if (!d->lost && foundBroken())
        markLost();
    if (!d->lost)
        return;
    if (d->depth > 0)
        throw DbError(3146, QStringLiteral("connection lost inside a transaction"), DbError::Kind::LostConnection);
    QSqlDatabase db = qt();
    db.close();
    if (!db.open())
        throw openFailure(db, d->display);
    applyPostgresSession(db, d->schema);
    d->lost = false;
    d->doomed = false;
}

bool Database::truncateWal() const
{
    if (!d || d->engine != Engine::Sqlite || d->depth > 0)
        return false;
    // Waiting here would freeze the screen behind another process's reader.
    QSqlDatabase db = qt();
    execRaw(db, QStringLiteral("PRAGMA busy_timeout=0"));
    bool emptied = false;
    {
        QSqlQuery q(db);
        // One row: busy (0/1), frames in the log, frames checkpointed.
        if (q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) && q.next())
            emptied = q.value(0).toInt() == 0 && q.value(1).toInt() == 0;
    }
    execRaw(db, QStringLiteral("PRAGMA busy_timeout=%1").arg(sqliteLockWaitMs()));
    return emptied;
}

QString Database::healthProblem() const
{
    if (!d || d->engine != Engine::Sqlite)
        return {};
    QSqlDatabase db = qt();
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA quick_check(1)")))
            return DbError(q.lastError(), QStringLiteral("PRAGMA quick_check")).kind() == DbError::Kind::Damaged
                       ? QStringLiteral("damaged")
                       : q.lastError().text();
        if (!q.next() || q.value(0).toString().compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
            return QStringLiteral("damaged");
    }
    // Writable: the file, its folder (the -wal and -shm live beside it) and
    // the engine's own view of the connection.
    const QFileInfo file(db.databaseName());
    if ((file.exists() && !file.isWritable()) || !QFileInfo(file.absolutePath()).isWritable())
        return QStringLiteral("readonly");
    {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            q.exec(QStringLiteral("ROLLBACK"));
        } else {
            const DbError e(q.lastError(), QStringLiteral("BEGIN IMMEDIATE"));
            if (e.kind() == DbError::Kind::ReadOnly)
                return QStringLiteral("readonly");
            if (e.kind() == DbError::Kind::Damaged)
                return QStringLiteral("damaged");
        }
    }
    return {};
}

bool Database::isOpen() const { return d && QSqlDatabase::database(d->connectionName, false).isOpen(); }

void Database::close()
{
    if (d) {
        d->closed = true;
        d->prepared.clear();
        d->kept.clear();
        QSqlDatabase db = QSqlDatabase::database(d->connectionName, false);
        db.close();
    }
}

Role Database::role() const { return d->role; }
Engine Database::engine() const { return d->engine; }
QString Database::connectionName() const { return d->connectionName; }
QString Database::schema() const { return d->schema; }
QString Database::location() const { return d->display; }
QSqlDatabase Database::qt() const { return QSqlDatabase::database(d->connectionName, false); }

namespace {
// Every write service stores through here: a value no column holds is
// refused in Persian on both engines alike.
void refuseUnstorable(const QVariantList &params)
{
    for (const QVariant &v : params) {
        const int type = v.typeId();
        if ((type == QMetaType::Double || type == QMetaType::Float) && !std::isfinite(v.toDouble()))
            throw UserRefusal(texts::kUnstorableNumber);
        if (type == QMetaType::QString && static_cast<const QString *>(v.constData())->contains(QChar(0)))
            throw UserRefusal(texts::kUnstorableText);
    }
}
} // namespace

namespace {
// The text PostgreSQL runs for a statement with values in one round trip:
// each `?` (outside quotes and comments) replaced by its value as the
// driver writes it for a prepared statement's EXECUTE, numbers quoted too,
// so the server reads every value as it reads a parameter, its type from
// where it stands. Prepared, the same statement takes three round trips
// (PREPARE, EXECUTE, DEALLOCATE) and is parsed three times. A null string
// when the text is not one this reads with certainty (a dollar quote, a
// backslash, a count of marks that is not the values') or a value is of a
// type the driver writes with its own type: the caller prepares it then.
QString inlinedForServer(const QSqlDriver &driver, const QString &sql, const QVariantList &params)
{
    if (sql.contains(QLatin1Char('$')) || sql.contains(QLatin1Char('\\')))
        return {};
    QStringList values;
    values.reserve(params.size());
    for (const QVariant &param : params) {
        const QVariant v = toStored(param);
        const int type = v.typeId();
        QSqlField field(QString(), v.metaType());
        // Null as binding takes it: a null text or bytes, a date that is none.
        const bool null = v.isNull() || (type == QMetaType::QString && static_cast<const QString *>(v.constData())->isNull())
                          || (type == QMetaType::QByteArray && static_cast<const QByteArray *>(v.constData())->isNull())
                          || (type == QMetaType::QDate && !v.toDate().isValid());
        if (null) {
            values << QStringLiteral("NULL");
            continue;
        }
        field.setValue(v);
        if (wholeNumberType(type)) {
            values << QLatin1Char('\'') + driver.formatValue(field) + QLatin1Char('\'');
            continue;
        }
        switch (type) {
        case QMetaType::Double: {
            // A whole amount is written in its digits, as a whole-number
            // column reads it; a fraction the server rounds where the column
            // is whole, which only the prepared statement does alike.
            const double x = v.toDouble();
            if (!(std::abs(x) < 9007199254740992.0) || x != std::trunc(x))
                return {};
            values << QLatin1Char('\'') + QString::number(static_cast<qint64>(x)) + QLatin1Char('\'');
            break;
        }
        case QMetaType::QString:
        case QMetaType::QDate:
        case QMetaType::QByteArray:
            values << driver.formatValue(field);
            break;
        default:
            return {};
        }
    }
    QString out;
    qsizetype used = 0;
    const bool read = replaceMarks(sql, out, [&](int k, QString &to) {
        if (k >= values.size())
            return false;
        to += values.at(k);
        used = k + 1;
        return true;
    });
    return read && used == values.size() ? out : QString();
}

// Whether `sql` changes rows: its first word is one of the data writes.
bool changesRows(const QString &sql)
{
    qsizetype i = 0;
    while (i < sql.size() && sql.at(i).isSpace())
        ++i;
    const auto startsWith = [&](QLatin1StringView word) {
        return sql.size() - i >= word.size() && QStringView(sql).mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0
               && (sql.size() - i == word.size() || !sql.at(i + word.size()).isLetterOrNumber());
    };
    return startsWith(QLatin1StringView("INSERT")) || startsWith(QLatin1StringView("UPDATE"))
           || startsWith(QLatin1StringView("DELETE")) || startsWith(QLatin1StringView("REPLACE"));
}

// The test's watch of the program's writes; set from the test's own thread.
QAtomicInt watchingWrites;
QMutex &writeWatchMutex()
{
    static QMutex mutex;
    return mutex;
}
WriteWatch &writeWatch()
{
    static WriteWatch watch;
    return watch;
}
void tellWriteWatch(const WrittenStatement &written)
{
    WriteWatch watch;
    {
        const QMutexLocker lock(&writeWatchMutex());
        watch = writeWatch();
    }
    if (watch)
        watch(written);
}
} // namespace

QSqlQuery Database::exec(const QString &sql, const QVariantList &params) const
{
    if (!d)
        throw DbError(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    refuseUnstorable(params);
    if (d->writesNeedGrant && d->depth == 0 && !m_unguarded && changesRows(sql)) {
        // Which write it was is for the developer; the user reads what happened.
        qWarning("a write outside a granted transaction: %s", qPrintable(sql.left(200)));
        throw AppError(errors::General, texts::kWriteOutsideItsTransaction);
    }
    if (watchingWrites.loadRelaxed() && d->writesNeedGrant && d->depth > 0 && !m_unguarded && changesRows(sql))
        tellWriteWatch({d->role, sql, params, d->grantRight, d->grantOpen});
    if (d->engine != Engine::Postgres)
        return run(sql, params);
    ensureConnected();
    bool reachedServer = false;
    try {
        return run(sql, params, &reachedServer);
    } catch (const DbError &e) {
        if (!e.isConnectionLost())
            throw;
        markLost();
        // A read or a BEGIN outside a transaction found the connection
        // broken (a server restart while the screen stood idle): the next
        // connection answers it and the user sees nothing. So does a write
        // that never got to the server; one that did may have run there.
        const bool notSent = !reachedServer || e.description().contains(QLatin1String("no connection to the server"));
        if (d->depth > 0 || !(rerunnable(sql) || notSent))
            throw;
        ensureConnected();
        return run(sql, params);
    }
}

WriteWatch watchWrites(WriteWatch watch)
{
    const QMutexLocker lock(&writeWatchMutex());
    WriteWatch before = std::move(writeWatch());
    writeWatch() = std::move(watch);
    watchingWrites.storeRelaxed(writeWatch() ? 1 : 0);
    return before;
}

QSqlQuery Database::run(const QString &sql, const QVariantList &params, bool *reachedServer) const
{
    // A driver that closed itself refuses before sending anything.
    const auto sending = [&] {
        if (reachedServer)
            *reachedServer = d->engine != Engine::Postgres || qt().isOpen();
    };
    const auto fresh = [this] {
        QSqlQuery q(qt());
        q.setForwardOnly(true);
        return q;
    };
    if (params.isEmpty()) {
        QSqlQuery q = fresh();
        // PostgreSQL cannot PREPARE transaction control or DDL; nothing to bind anyway.
        sending();
        if (!q.exec(sql))
            throw failure(q.lastError(), sql);
        return q;
    }
    if (d->reuseDepth > 0) {
        // A text goes to one of the two caches, always the same: a statement
        // found in either is run without looking at its text again.
        const bool keeping = d->keepDepth > 0 && d->engine == Engine::Sqlite;
        auto it = keeping ? d->kept.find(sql) : d->kept.end();
        if (it == d->kept.end()) {
            it = d->prepared.find(sql);
            if (it == d->prepared.end()) {
                QHash<QString, QSqlQuery> &cache = keeping && keepable(sql) ? d->kept : d->prepared;
                QSqlQuery q = fresh();
                // Preparing sends the text alone: what fails there ran nothing.
                if (!q.prepare(sql))
                    throw failure(q.lastError(), sql);
                if (cache.size() >= kKeptStatements && &cache == &d->kept)
                    cache.clear();
                it = cache.insert(sql, q);
            }
        }
        QSqlQuery &reused = *it;
        bindAll(reused, params);
        sending();
        if (!reused.exec())
            throw failure(reused.lastError(), sql);
        // The caller reads the results through a second handle on the one
        // prepared statement the connection keeps: sharing it is the point,
        // so the copy Qt 6 frowns upon is meant here.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        return reused;
        QT_WARNING_POP
    }
    if (d->engine == Engine::Postgres) {
        const QString text = inlinedForServer(*qt().driver(), sql, params);
        if (!text.isNull()) {
            QSqlQuery q = fresh();
            sending();
            // The statement's own text names a failure: the values stay out of it.
            if (!q.exec(text))
                throw failure(q.lastError(), sql);
            return q;
        }
    }
    QSqlQuery q = fresh();
    if (!q.prepare(sql))
        throw failure(q.lastError(), sql);
    bindAll(q, params);
    sending();
    if (!q.exec())
        throw failure(q.lastError(), sql);
    return q;
}

StatementReuse::StatementReuse(const Database &db, bool keepWrites) : m_db(db), m_keep(keepWrites)
{
    if (!db.isValid())
        throw DbError(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    ++m_db.d->reuseDepth;
    if (m_keep)
        ++m_db.d->keepDepth;
}

StatementReuse::~StatementReuse()
{
    if (m_keep && --m_db.d->keepDepth == 0) {
        // Between scopes a kept statement is reset, holding no read of the file.
        for (QSqlQuery &q : m_db.d->kept)
            q.finish();
    }
    if (--m_db.d->reuseDepth == 0)
        m_db.d->prepared.clear();
}

int Database::execAffected(const QString &sql, const QVariantList &params) const
{
    QSqlQuery q = exec(sql, params);
    return q.numRowsAffected();
}

QVariant Database::scalar(const QString &sql, const QVariantList &params) const
{
    QSqlQuery q = exec(sql, params);
    QVariant v;
    if (q.next())
        v = q.value(0);
    else if (q.lastError().type() != QSqlError::NoError)
        readFailed(q.lastError(), sql);
    q.finish();
    return v;
}

std::optional<QSqlRecord> Database::row(const QString &sql, const QVariantList &params) const
{
    QSqlQuery q = exec(sql, params);
    std::optional<QSqlRecord> r;
    if (q.next())
        r = q.record();
    else if (q.lastError().type() != QSqlError::NoError)
        readFailed(q.lastError(), sql);
    q.finish();
    return r;
}

QVector<QSqlRecord> Database::rows(const QString &sql, const QVariantList &params) const
{
    QSqlQuery q = exec(sql, params);
    QVector<QSqlRecord> out;
    while (q.next())
        out.push_back(q.record());
    // A statement that fails after its first rows (a damaged file, a value
    // it cannot work out) is no shorter list: totals made of it would be wrong.
    const QSqlError error = q.lastError();
    q.finish();
    if (error.type() != QSqlError::NoError)
        readFailed(error, sql);
    return out;
}

QString wholeNumbersList(const QVector<qint64> &values)
{
    if (values.isEmpty())
        return QStringLiteral("(NULL)");
    QString out;
    out.reserve(2 + values.size() * 8);
    out += QLatin1Char('(');
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += QLatin1Char(',');
        out += QString::number(values[i]);
    }
    out += QLatin1Char(')');
    return out;
}

Statement insertStatement(const QString &table, const ColumnValues &values)
{
    if (values.isEmpty())
        return {QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdent(table)), {}};
    // Written in one go: a save builds one of these for every line it stores.
    QString sql;
    sql.reserve(32 + table.size() + values.size() * 24);
    sql += QLatin1String("INSERT INTO ");
    sql += quoteIdent(table);
    sql += QLatin1String(" (");
    QVariantList params;
    params.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            sql += QLatin1String(", ");
        sql += quoteIdent(values[i].first);
        params << values[i].second;
    }
    sql += QLatin1String(") VALUES (?");
    for (qsizetype i = 1; i < values.size(); ++i)
        sql += QLatin1String(", ?");
    sql += QLatin1Char(')');
    return {sql, params};
}

Statement updateStatement(const QString &table, const ColumnValues &values, const QString &where, const QVariantList &whereParams)
{
    if (values.isEmpty())
        throw DbError(3146, QStringLiteral("Update of %1 names no column").arg(table));
    QStringList sets;
    QVariantList params;
    for (const auto &[name, value] : values) {
        sets << quoteIdent(name) + QStringLiteral(" = ?");
        params << value;
    }
    QString sql = QStringLiteral("UPDATE %1 SET %2").arg(quoteIdent(table), sets.join(QLatin1String(", ")));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return {sql, params + whereParams};
}

namespace {
// The last check before the engine: a whole number its declared column does
// not hold (a Long's 2,147,483,648, a double's sixteenth digit) is refused,
// never stored wrapped or as a neighbour, whichever service left it unchecked.
void refuseUnfitNumbers(Role role, const QString &table, const ColumnValues &values)
{
    if (const QString refusal = unfitRow(role, table, values); !refusal.isEmpty())
        throw UserRefusal(refusal);
}
} // namespace

qint64 Database::insert(const QString &table, const ColumnValues &values, const QString &identityColumn) const
{
    refuseUnfitNumbers(d->role, table, values);
    auto [sql, params] = insertStatement(table, values);
    if (identityColumn.isEmpty()) {
        exec(sql, params);
        return 0;
    }
    if (d->engine == Engine::Postgres) {
        sql += QStringLiteral(" RETURNING ") + quoteIdent(identityColumn);
        QSqlQuery q = exec(sql, params);
        if (!q.next())
            throw DbError(3146, QStringLiteral("Insert into %1 returned no identity").arg(table));
        return q.value(0).toLongLong();
    }
    QSqlQuery q = exec(sql, params);
    const QVariant id = q.lastInsertId();
    if (!id.isValid())
        throw DbError(3146, QStringLiteral("Insert into %1 returned no identity").arg(table));
    return id.toLongLong();
}

int Database::update(const QString &table, const ColumnValues &values, const QString &where,
                     const QVariantList &whereParams) const
{
    refuseUnfitNumbers(d->role, table, values);
    const auto [sql, params] = updateStatement(table, values, where, whereParams);
    return execAffected(sql, params);
}

namespace {
// Where the tables of a connection are listed. On PostgreSQL the catalog
// rather than information_schema: the view checks privileges on every table
// of every schema, which is slow on a server holding many schemas.
QString tableCatalog(Engine engine)
{
    return engine == Engine::Sqlite
               ? QStringLiteral(" FROM sqlite_master WHERE type='table'")
               : QStringLiteral(" FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                                "WHERE n.nspname = ? AND c.relkind IN ('r', 'p', 'v', 'f')");
}

QString tableNameColumn(Engine engine) { return engine == Engine::Sqlite ? QStringLiteral("name") : QStringLiteral("c.relname"); }
} // namespace

bool Database::tableExists(const QString &table) const
{
    QVariantList params;
    if (d->engine == Engine::Postgres)
        params << d->schema;
    params << table;
    return scalar(QStringLiteral("SELECT COUNT(*)") + tableCatalog(d->engine) + QStringLiteral(" AND lower(%1) = lower(?)").arg(tableNameColumn(d->engine)),
                  params)
               .toInt() > 0;
}

QSet<QString> Database::tableNames() const
{
    QVariantList params;
    if (d->engine == Engine::Postgres)
        params << d->schema;
    QSet<QString> out;
    for (const QSqlRecord &r : rows(QStringLiteral("SELECT lower(%1)").arg(tableNameColumn(d->engine)) + tableCatalog(d->engine), params))
        out.insert(r.value(0).toString());
    return out;
}

QStringList Database::columns(const QString &table) const
{
    QStringList out;
    if (d->engine == Engine::Sqlite) {
        for (const QSqlRecord &r : rows(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}))
            out << r.value(0).toString();
        if (out.isEmpty()) {
            // pragma_table_info is case-sensitive about the table name.
            const QVariant real = scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND lower(name)=lower(?)"), {table});
            if (real.isValid() && real.toString() != table)
                return columns(real.toString());
        }
        return out;
    }
    // The catalog, as for the tables: planning the information_schema view
    // cost the server more than the rest of the lookup.
    for (const QSqlRecord &r : rows(QStringLiteral("SELECT a.attname FROM pg_catalog.pg_attribute a "
                                                   "JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
                                                   "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                                                   "WHERE n.nspname = ? AND c.relkind IN ('r', 'p', 'v', 'f') AND lower(c.relname) = lower(?) "
                                                   "AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum"),
                                    {d->schema, table}))
        out << r.value(0).toString();
    return out;
}

bool Database::columnExists(const QString &table, const QString &column) const
{
    for (const QString &c : columns(table))
        if (c.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString Database::persianOrder(const QString &expression) const
{
    if (d->engine == Engine::Sqlite)
        return expression + QStringLiteral(" COLLATE persian");
    return QStringLiteral("tarvelo_persian_key(%1) COLLATE \"C\"").arg(expression);
}

bool Database::inTransaction() const { return d && d->depth > 0; }
int Database::transactionDepth() const { return d ? d->depth : 0; }

void Database::requireGrantedWrites() const
{
    if (d)
        d->writesNeedGrant = true;
}

bool Database::writesNeedGrant() const { return d && d->writesNeedGrant; }

Database Database::unguarded() const
{
    Database copy = *this;
    copy.m_unguarded = true;
    return copy;
}

Database Database::guarded() const
{
    Database copy = *this;
    copy.m_unguarded = false;
    return copy;
}


} // namespace tarvelo::db
