#include "common/db/DbError.h"
#include "common/db/ReadBeside.h"
#include "common/db/Transaction.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/TestGrant.h"

#include <QSqlDatabase>
#include <QThread>

#include <atomic>

using namespace tarvelo;
using namespace tarvelo::db;

namespace {

class ReadBesideTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({Role::Main});
        mainDb().exec(QStringLiteral("CREATE TABLE BesideLines (Id INTEGER PRIMARY KEY, Amount DOUBLE PRECISION)"));
        Transaction t(mainDb(), fixture::testGrant());
        for (int i = 1; i <= 50; ++i)
            mainDb().exec(QStringLiteral("INSERT INTO BesideLines (Id, Amount) VALUES (?, ?)"), {i, i * 100.0});
        t.commit();
    }
    static double total(const Database &d)
    {
        return d.scalar(QStringLiteral("SELECT SUM(Amount) FROM BesideLines WHERE Id >= ?"), {1}).toDouble();
    }
};

// The read goes on on another thread and connection, and gives what the
// workstation's own connection reads; the connection goes with the read.
TEST_F(ReadBesideTest, GivesWhatTheWorkstationReadsOnAConnectionOfItsOwn)
{
    const qsizetype connections = QSqlDatabase::connectionNames().size();
    QThread *caller = QThread::currentThread();
    QThread *readOn = nullptr;
    QString readThrough;
    ReadBeside<double> beside(mainDb(), [&](const Database &d) {
        readOn = QThread::currentThread();
        readThrough = d.connectionName();
        return total(d);
    });
    // The workstation goes on with its own statements meanwhile.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM BesideLines")).toInt(), 50);
    EXPECT_DOUBLE_EQ(beside.get(), 127500.0);
    EXPECT_NE(readOn, caller);
    EXPECT_NE(readThrough, mainDb().connectionName());
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), connections);
}

// Inside an open transaction only its own connection sees its rows: the read
// waits for get() and runs there, on the caller's thread.
TEST_F(ReadBesideTest, InsideATransactionReadsTheTransactionsOwnRows)
{
    Transaction t(mainDb(), fixture::testGrant());
    mainDb().exec(QStringLiteral("INSERT INTO BesideLines (Id, Amount) VALUES (?, ?)"), {51, 500.0});
    QThread *readOn = nullptr;
    ReadBeside<double> beside(mainDb(), [&](const Database &d) {
        readOn = QThread::currentThread();
        return total(d);
    });
    EXPECT_DOUBLE_EQ(beside.get(), 128000.0);
    EXPECT_EQ(readOn, QThread::currentThread());
    t.commit();
}

// A statement that fails beside is the caller's DbError, not a lost thread
// or a zero; a read never asked for is waited for when let go.
TEST_F(ReadBesideTest, AFailedReadIsTheCallersErrorAndAnUnaskedOneIsWaitedFor)
{
    const qsizetype connections = QSqlDatabase::connectionNames().size();
    {
        ReadBeside<double> failing(mainDb(), [](const Database &d) {
            return d.scalar(QStringLiteral("SELECT SUM(NoSuchColumn) FROM BesideLines")).toDouble();
        });
        EXPECT_THROW(failing.get(), DbError);
    }
    {
        ReadBeside<double> unasked(mainDb(), [](const Database &d) { return total(d); });
    }
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), connections);
    EXPECT_DOUBLE_EQ(total(mainDb()), 127500.0);
}

// Let go unasked, a long read is stopped in its statement instead of read to
// its end; the stopped read is no one's error, and its connection goes.
// One asked for meanwhile is read whole.
TEST_F(ReadBesideTest, AnUnaskedReadIsStoppedInItsStatementAndAnAskedOneReadWhole)
{
    const qsizetype connections = QSqlDatabase::connectionNames().size();
    // Hundreds of millions of rows: minutes when read to the end.
    const QString endless = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                           "SELECT COUNT(*) FROM n");
    std::atomic<bool> started = false, finished = false, failed = false;
    {
        ReadBeside<qint64> unasked(mainDb(), [&](const Database &d) {
            started = true;
            try {
                const qint64 n = d.scalar(endless, {qint64(900000000)}).toLongLong();
                finished = true;
                return n;
            } catch (const DbError &) {
                failed = true;
                throw;
            }
        });
        ReadBeside<double> asked(mainDb(), [](const Database &d) { return total(d); });
        EXPECT_DOUBLE_EQ(asked.get(), 127500.0);
        while (!started)
            QThread::yieldCurrentThread();
    }
    EXPECT_FALSE(finished);
    EXPECT_TRUE(failed);
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), connections);
    // The workstation's own connection reads on.
    EXPECT_DOUBLE_EQ(total(mainDb()), 127500.0);
}

} // namespace
