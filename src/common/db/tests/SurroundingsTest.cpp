// The data layer against its surroundings: a server that ends the
// connection, a workstation that holds a lock, two writers that meet in a
// deadlock, a write-ahead log behind a long reader, a damaged or read-only file.
#include "common/db/DbError.h"
#include "common/db/DbTexts.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"
#include "common/testing/ReadOnlyFolder.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/TestGrant.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QThread>

#include <atomic>
#include <functional>

using namespace tarvelo;
using namespace tarvelo::db;

namespace {

void declareCounters(SchemaRegistry &r)
{
    Table t;
    t.role = Role::Main;
    t.name = QStringLiteral("T_Counter");
    t.identity(QStringLiteral("IdCounter")).integer(QStringLiteral("Value")).text(QStringLiteral("Note"), 200);
    r.addTable(t);
}

class Surroundings : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        SchemaRegistry::instance().registerArea(QStringLiteral("surroundings"), declareCounters);
        open({Role::Main});
        mainDb().insert(QStringLiteral("T_Counter"), {{QStringLiteral("Value"), 1}});
        mainDb().insert(QStringLiteral("T_Counter"), {{QStringLiteral("Value"), 2}});
    }
    void TearDown() override
    {
        Database::setLockWaitMs(5000);
    }
    int count() const { return mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM T_Counter")).toInt(); }
    // Ends `db`'s session from the server side, as an administrator or a
    // server restart does.
    void endOnServer(const Database &db) const
    {
        const qint64 pid = db.scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
        fixture::endServerSession(openAnother(Role::Main), pid);
    }
};

// Every kind the engines report reads in Persian and says nothing was saved.
TEST(DbErrorText, EachFailureSaysInPersianWhetherTheChangeWasSaved)
{
    struct Case {
        const char *code;
        const char *text;
        DbError::Kind kind;
    } cases[] = {
        {"55P03", "ERROR:  canceling statement due to lock timeout", DbError::Kind::Busy},
        {"5", "database is locked", DbError::Kind::Busy},
        {"40P01", "ERROR:  deadlock detected", DbError::Kind::Conflict},
        {"40001", "could not serialize access", DbError::Kind::Conflict},
        {"57P01", "FATAL:  terminating connection due to administrator command", DbError::Kind::LostConnection},
        {"", "server closed the connection unexpectedly", DbError::Kind::LostConnection},
        {"8", "attempt to write a readonly database", DbError::Kind::ReadOnly},
        {"13", "database or disk is full", DbError::Kind::DiskFull},
        {"4874", "disk I/O error", DbError::Kind::DiskFull}, // a start on a full disk: no room for the -shm
        {"11", "database disk image is malformed", DbError::Kind::Damaged},
        {"23505", "duplicate key value violates unique constraint", DbError::Kind::Unique},
        {"28P01", "FATAL:  password authentication failed for user \"tarvelo\"", DbError::Kind::Other},
        {"42601", "syntax error at or near", DbError::Kind::Other},
    };
    for (const Case &c : cases) {
        const DbError e(QSqlError(QString(), QString::fromLatin1(c.text), QSqlError::StatementError, QString::fromLatin1(c.code)),
                        QStringLiteral("UPDATE x"));
        EXPECT_EQ(int(e.kind()), int(c.kind)) << c.text;
        const QString shown = e.userText();
        EXPECT_TRUE(shown.endsWith(texts::kNothingSaved)) << c.text;
        EXPECT_FALSE(shown.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << c.text;
    }
    DbError atCommit(QSqlError(QString(), QStringLiteral("server closed the connection unexpectedly"), QSqlError::StatementError),
                     QStringLiteral("COMMIT"));
    atCommit.setOutcomeUnknown();
    EXPECT_EQ(atCommit.userText(), texts::kOutcomeUnknown);
}

// A server restart while the screen stood idle: the next action connects
// again with the session's schema, without a word to the user.
TEST_F(Surroundings, AnEndedConnectionIsMadeAgainByTheNextAction)
{
    if (!fixture::onPostgres())
        GTEST_SKIP() << "a file has no connection to lose";
    const Database &db = mainDb();
    endOnServer(db);
    // A read, and a write in a transaction, on the session's own tables.
    EXPECT_EQ(count(), 2);
    inTransaction(db, fixture::testGrant(), [&] { db.insert(QStringLiteral("T_Counter"), {{QStringLiteral("Value"), 3}}); });
    EXPECT_EQ(count(), 3);
    EXPECT_FALSE(db.connectionLost());
    // The bounds hold on the new connection too.
    EXPECT_EQ(db.scalar(QStringLiteral("SHOW lock_timeout")).toString(), QStringLiteral("5s"));

    // A one-statement write after the server ended the idle session (the
    // phrase form's save after a restart) never got there: it goes on the
    // new connection, once. The text alone and a prepared one, again and
    // again.
    for (int round = 0; round < 20; ++round) {
        endOnServer(db);
        if (round % 2 == 0)
            db.exec(QStringLiteral("UPDATE T_Counter SET Value = Value + 10"));
        else
            db.exec(QStringLiteral("UPDATE T_Counter SET Value = Value + ?"), {10});
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT MIN(Value) FROM T_Counter")).toInt(), 1 + 20 * 10);
    endOnServer(db);
    db.insert(QStringLiteral("T_Counter"), {{QStringLiteral("Value"), 4}});
    EXPECT_EQ(count(), 4);

    // One that reached the server and lost its session there may have run:
    // it is told as lost and not sent again, and the next one works.
    try {
        db.exec(QStringLiteral("UPDATE T_Counter SET Value = Value + 1000 WHERE pg_terminate_backend(pg_backend_pid())"));
        FAIL() << "a write whose session ended passed";
    } catch (const DbError &e) {
        EXPECT_EQ(int(e.kind()), int(DbError::Kind::LostConnection)) << e.description().toStdString();
        EXPECT_TRUE(e.userText().startsWith(texts::kLost));
    }
    EXPECT_LT(db.scalar(QStringLiteral("SELECT MAX(Value) FROM T_Counter")).toInt(), 1000);
}

// The server ends the session while the program still takes the rows of a
// read: that read says the connection was lost, and the saves after it
// connect again. Run again and again: the session can end at any point of
// the read, and one point in many may leave the driver closed.
TEST_F(Surroundings, ASessionEndedWhileItsRowsAreReadComesBackAtTheNextSave)
{
    if (!fixture::onPostgres())
        GTEST_SKIP() << "a file has no connection to lose";
    const Database &db = mainDb();
    const QString cut = QStringLiteral("SELECT 1 UNION ALL SELECT CASE WHEN pg_terminate_backend(pg_backend_pid()) THEN 2 ELSE 3 END");
    int saved = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // Each way a screen takes its rows: all of them, the first one, its own loop.
        const std::function<void()> reads[] = {
            [&] { db.rows(cut); },
            [&] { db.row(cut); },
            [&] { db.scalar(cut); },
            [&] {
                QSqlQuery q = db.exec(cut);
                while (q.next()) {
                }
            },
        };
        try {
            reads[round % 4]();
        } catch (const DbError &e) {
            EXPECT_EQ(int(e.kind()), int(DbError::Kind::LostConnection)) << e.description().toStdString();
            EXPECT_TRUE(e.userText().startsWith(texts::kLost)) << e.userText().toStdString();
        }
        for (int save = 0; save < 3; ++save) {
            try {
                inTransaction(db, fixture::testGrant(), [&] { db.insert(QStringLiteral("T_Counter"), {{QStringLiteral("Value"), 100 + round}}); });
                ++saved;
            } catch (const DbError &e) {
                ADD_FAILURE() << "save " << save << ": " << e.description().toStdString() << " / " << e.userText().toStdString();
            }
        }
    }
    EXPECT_EQ(saved, 60);
    EXPECT_EQ(count(), 2 + 60);
}

// The connection ended in the middle of a save: nothing of it stays, the
// user is told so, and the next save works.
TEST_F(Surroundings, AConnectionEndedInsideASaveLeavesNothingAndTheNextSaveWorks)
{
    if (!fixture::onPostgres())
        GTEST_SKIP() << "a file has no connection to lose";
    const Database &db = mainDb();
    try {
        inTransaction(db, fixture::testGrant(), [&] {
            db.insert(QStringLiteral("T_Counter"), {{QStringLiteral("Value"), 50}});
            endOnServer(db);
            db.insert(QStringLiteral("T_Counter"), {{QStringLiteral("Value"), 51}});
        });
        FAIL() << "a save on an ended connection passed";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isConnectionLost());
        EXPECT_FALSE(e.outcomeUnknown());
        EXPECT_TRUE(e.userText().endsWith(texts::kNothingSaved));
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(count(), 2);
    // Ended after its last statement, before its commit: the commit never
    // goes to a connection made again, where it would pass for stored.
    try {
        inTransaction(db, fixture::testGrant(), [&] {
            db.insert(QStringLiteral("T_Counter"), {{QStringLiteral("Value"), 60}});
            endOnServer(db);
        });
        FAIL() << "a commit on an ended connection passed";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isConnectionLost());
        EXPECT_TRUE(e.userText().endsWith(texts::kNothingSaved));
    }
    EXPECT_EQ(count(), 2);
    inTransaction(db, fixture::testGrant(), [&] { db.insert(QStringLiteral("T_Counter"), {{QStringLiteral("Value"), 52}}); });
    EXPECT_EQ(count(), 3);
    // A transaction that begins with a table lock connects again as well.
    endOnServer(db);
    {
        Transaction t(db, fixture::testGrant(), QStringLiteral("T_Counter"));
        db.insert(QStringLiteral("T_Counter"), {{QStringLiteral("Value"), 53}});
        t.commit();
    }
    EXPECT_EQ(count(), 4);
}

// A workstation frozen with a lock held: the other's write gives up after
// the bounded wait, as busy, and goes through once the lock is let go.
TEST_F(Surroundings, AHeldLockMakesOthersWaitABoundedTimeAndSayBusy)
{
    Database::setLockWaitMs(300);
    Database frozen = openAnother(Role::Main);
    Database other = openAnother(Role::Main);
    auto frozenTx = std::make_unique<Transaction>(frozen, fixture::testGrant(), QStringLiteral("T_Counter"));
    frozen.exec(QStringLiteral("UPDATE T_Counter SET Value = 100 WHERE Value = 1"));
    try {
        inTransaction(other, fixture::testGrant(), [&] {
            lockTable(other, QStringLiteral("T_Counter"));
            other.exec(QStringLiteral("UPDATE T_Counter SET Value = 200 WHERE Value = 1"));
        });
        FAIL() << "the write did not wait for the held lock";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isBusy()) << e.description().toStdString();
        EXPECT_TRUE(e.userText().startsWith(texts::kBusy));
    }
    frozenTx->rollback();
    frozenTx.reset();
    inTransaction(other, fixture::testGrant(), [&] { other.exec(QStringLiteral("UPDATE T_Counter SET Value = 200 WHERE Value = 1")); });
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM T_Counter WHERE Value = 200")).toInt(), 1);
}

// A session left idle inside its transaction is ended by the server, which
// releases its locks for the others.
TEST_F(Surroundings, ASessionIdleInsideATransactionIsEndedAndItsLocksGo)
{
    if (!fixture::onPostgres())
        GTEST_SKIP() << "SQLite has no server to end a session";
    Database::setIdleInTransactionMs(300);
    Database frozen = openAnother(Role::Main);
    Database::setIdleInTransactionMs(30000);
    {
        Transaction t(frozen, fixture::testGrant(), QStringLiteral("T_Counter"));
        // Waits in the server, not here: the frozen one sends nothing more.
        Database other = openAnother(Role::Main);
        inTransaction(other, fixture::testGrant(), [&] { other.exec(QStringLiteral("SELECT pg_sleep(0.8)")); });
        inTransaction(other, fixture::testGrant(), [&] {
            lockTable(other, QStringLiteral("T_Counter"));
            other.insert(QStringLiteral("T_Counter"), {{QStringLiteral("Value"), 7}});
        });
        EXPECT_THROW(frozen.exec(QStringLiteral("SELECT COUNT(*) FROM T_Counter")), DbError);
    }
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(frozen.scalar(QStringLiteral("SELECT COUNT(*) FROM T_Counter")).toInt(), 3);
}

// Two writers that take two rows in opposite orders: the engine ends one
// of them, and that one runs again by itself; both changes are stored.
TEST_F(Surroundings, ADeadlockVictimRunsAgainInsideTheService)
{
    if (!fixture::onPostgres())
        GTEST_SKIP() << "SQLite's writers queue up at BEGIN IMMEDIATE and never deadlock";
    const QString location = fixture::testLocation(Role::Main, dataDir.path(), schemaPrefix);
    std::atomic<int> attempts{0};
    std::atomic<int> inside{0};
    const auto writer = [&](int first, int second, int add) {
        Database db = Database::open(Role::Main, Location::parse(location, Role::Main));
        inTransaction(db, fixture::testGrant(), [&] {
            ++attempts;
            db.exec(QStringLiteral("UPDATE T_Counter SET Value = Value + ? WHERE IdCounter = ?"), {add, first});
            // Both hold their first row before either asks for its second.
            ++inside;
            for (int i = 0; i < 300 && inside.load() < 2; ++i)
                QThread::msleep(5);
            db.exec(QStringLiteral("UPDATE T_Counter SET Value = Value + ? WHERE IdCounter = ?"), {add, second});
        });
    };
    const QVector<QSqlRecord> ids = mainDb().rows(QStringLiteral("SELECT IdCounter FROM T_Counter ORDER BY IdCounter"));
    const int a = ids[0].value(0).toInt(), b = ids[1].value(0).toInt();
    std::exception_ptr failedA, failedB;
    QThread *t1 = QThread::create([&] { try { writer(a, b, 10); } catch (...) { failedA = std::current_exception(); } });
    QThread *t2 = QThread::create([&] { try { writer(b, a, 100); } catch (...) { failedB = std::current_exception(); } });
    t1->start();
    t2->start();
    t1->wait();
    t2->wait();
    delete t1;
    delete t2;
    EXPECT_FALSE(failedA);
    EXPECT_FALSE(failedB);
    EXPECT_GT(attempts.load(), 2); // one of them ran twice
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT SUM(Value) FROM T_Counter")).toInt(), 3 + 2 * 110);
}

// A long reader keeps the log from being reused; once it ends, a quiet
// checkpoint empties it and later writes keep it small.
TEST_F(Surroundings, TheWriteAheadLogShrinksAfterALongReader)
{
    if (fixture::onPostgres())
        GTEST_SKIP() << "the server keeps its own log";
    const QString wal = dataDir.filePath(QStringLiteral("Restaurant.db-wal"));
    Database reader = openAnother(Role::Main);
    reader.exec(QStringLiteral("BEGIN"));
    reader.scalar(QStringLiteral("SELECT COUNT(*) FROM T_Counter"));
    const QString note(200, QLatin1Char('x'));
    for (int round = 0; round < 80; ++round)
        inTransaction(mainDb(), fixture::testGrant(), [&] {
            for (int i = 0; i < 200; ++i)
                mainDb().insert(QStringLiteral("T_Counter"), {{QStringLiteral("Value"), i}, {QStringLiteral("Note"), note}});
        });
    const qint64 grown = QFileInfo(wal).size();
    EXPECT_GT(grown, 4 * 1024 * 1024);
    // While the reader reads, the log cannot go and the checkpoint does not wait.
    EXPECT_FALSE(mainDb().truncateWal());
    reader.exec(QStringLiteral("COMMIT"));
    EXPECT_TRUE(mainDb().truncateWal());
    EXPECT_EQ(QFileInfo(wal).size(), 0);
    // Writes after it: the log is reused from its start and stays under the limit.
    for (int round = 0; round < 40; ++round)
        inTransaction(mainDb(), fixture::testGrant(), [&] { mainDb().insert(QStringLiteral("T_Counter"), {{QStringLiteral("Value"), round}, {QStringLiteral("Note"), note}}); });
    EXPECT_LE(QFileInfo(wal).size(), 4 * 1024 * 1024 + 64 * 1024);
    EXPECT_EQ(count(), 2 + 80 * 200 + 40);
}

// The start's check of a file: sound, damaged, or not writable.
TEST_F(Surroundings, TheHealthCheckFindsDamagedAndReadOnlyFiles)
{
    if (fixture::onPostgres())
        GTEST_SKIP() << "a file check";
    EXPECT_EQ(mainDb().healthProblem(), QString());

    // Damaged: the table's pages overwritten behind SQLite's back.
    const QString damagedFile = dataDir.filePath(QStringLiteral("damaged.db"));
    {
        Database d = Database::open(Role::Main, Location::sqliteFile(damagedFile));
        d.exec(QStringLiteral("CREATE TABLE t (a TEXT)"));
        for (int i = 0; i < 300; ++i)
            d.exec(QStringLiteral("INSERT INTO t VALUES (?)"), {QString(100, QLatin1Char('a' + i % 26))});
        d.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        d.close();
    }
    {
        QFile f(damagedFile);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(4096 + 100);
        f.write(QByteArray(4096 * 3, '\x7f'));
    }
    Database damaged = Database::open(Role::Main, Location::sqliteFile(damagedFile));
    EXPECT_EQ(damaged.healthProblem(), QStringLiteral("damaged"));

    // Read-only: the file and its folder; for a user every file is
    // writable to, the file is made immutable instead (on a disk that can).
    QTemporaryDir onDisk(QStringLiteral("/var/tmp/tarvelo-ro-XXXXXX"));
    const QString folder = onDisk.isValid() ? onDisk.path() : dataDir.filePath(QStringLiteral("ro"));
    QDir().mkpath(folder);
    const QString roFile = folder + QStringLiteral("/ro.db");
    {
        Database d = Database::open(Role::Main, Location::sqliteFile(roFile));
        d.exec(QStringLiteral("CREATE TABLE t (a TEXT)"));
        d.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        d.close();
    }
    QFile::setPermissions(roFile, QFileDevice::ReadOwner);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool immutable = QFileInfo(roFile).isWritable() && QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), roFile}) == 0;
    const auto restore = qScopeGuard([&] {
        if (immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), roFile});
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(roFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    });
    if (QFileInfo(roFile).isWritable() && !immutable)
        GTEST_SKIP() << "running as a user every file is writable to, on a disk without immutable files";
    try {
        Database ro = Database::open(Role::Main, Location::sqliteFile(roFile));
        EXPECT_EQ(ro.healthProblem(), QStringLiteral("readonly"));
    } catch (const DbError &e) {
        // Opening itself may refuse: the log cannot be made beside the file.
        EXPECT_EQ(int(e.kind()), int(DbError::Kind::ReadOnly)) << e.description().toStdString();
        EXPECT_TRUE(e.userText().startsWith(texts::kReadOnly));
    }
}

// A data folder that takes no writes is told as read-only, and by its
// folder: empty (the file cannot be made there), or holding a sound file
// (its -wal and -shm cannot be), or one to be made inside it.
TEST_F(Surroundings, AFolderThatTakesNoWritesIsToldAsReadOnly)
{
    if (fixture::onPostgres())
        GTEST_SKIP() << "a file check";
    fixture::ReadOnlyFolder empty, holding;
    const QString sound = holding.filePath(QStringLiteral("sound.db"));
    {
        Database d = Database::open(Role::Main, Location::sqliteFile(sound));
        d.exec(QStringLiteral("CREATE TABLE t (a TEXT)"));
        d.close();
    }
    EXPECT_EQ(unwritableFolder(sound), QString());
    if (!empty.makeReadOnly() || !holding.makeReadOnly())
        GTEST_SKIP() << "running as a user every folder is writable to, on a disk without immutable files";
    for (const QString &file : {empty.filePath(QStringLiteral("new.db")), sound, empty.filePath(QStringLiteral("sub/new.db"))}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(unwritableFolder(file), QFileInfo(file).absolutePath());
        try {
            Database d = Database::open(Role::Main, Location::sqliteFile(file));
            EXPECT_EQ(d.healthProblem(), QStringLiteral("readonly"));
        } catch (const DbError &e) {
            EXPECT_EQ(int(e.kind()), int(DbError::Kind::ReadOnly)) << e.description().toStdString();
            EXPECT_TRUE(e.userText().startsWith(texts::kReadOnly));
        }
    }
    EXPECT_FALSE(QFileInfo::exists(empty.filePath(QStringLiteral("new.db"))));
}

// A file system with no room left is known by its free space alone: an
// open that fails there is told as a full disk, whatever the engine's words.
TEST(FullDisk, AFolderWithoutRoomIsNamed)
{
    QTemporaryDir roomy;
    EXPECT_EQ(fullFolder(roomy.filePath(QStringLiteral("Restaurant.db"))), QString());
    // procfs reports no free space at all.
    if (!QFileInfo::exists(QStringLiteral("/proc/self")))
        GTEST_SKIP() << "no /proc";
    EXPECT_EQ(fullFolder(QStringLiteral("/proc/tarvelo/Restaurant.db")), QStringLiteral("/proc/tarvelo"));
}

} // namespace
