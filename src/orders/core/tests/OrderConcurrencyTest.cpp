// Several workstations saving at once, and a workstation dying mid-save.
#include "OrderFixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <csignal>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::testing;

namespace {

const char *kWorkerVariable = "TARVELO_ORDER_WORKER";

// One workstation: its own session and connections, same user code as the others.
struct Workstation {
    Session session;
    Workstation(const QString &folder, const QString &prefix)
    {
        for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::Log})
            session.connections.open(role, fixture::testLocation(role, folder, prefix));
        session.userCode = 7;
        session.userName = u("سفارش گير");
        session.cashBox = u("صندوق اصلي");
        session.fiscalYear = u("1403");
        session.access = AccessLevels::all(AccessLevels::kFull);
    }
    // Orders whose customer name and line names carry `tag`, so each header's
    // lines can be told apart from another workstation's.
    void save(int count, const QString &tag, const std::function<void(const QString &)> &hook = {})
    {
        OrderStore store(session);
        store.stepHook = hook;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("%1-%2").arg(tag).arg(i);
            OrderRecord r = order({line(1, 1, 100), line(2, 2, 50)});
            for (OrderLine &l : r.lines)
                l.name = name;
            r.header.customerName = name;
            store.insert(r, false);
        }
    }
};

class OrderConcurrencyTest : public OrderStoreFixture {
protected:
    void expectWholeOrdersNumberedWithoutGaps(int expected)
    {
        EXPECT_EQ(count(mainDb(), u("SELECT COUNT(*) FROM Res_tblSefaresh")), expected);
        EXPECT_EQ(count(mainDb(), u("SELECT COUNT(DISTINCT NumberSefaresh) FROM Res_tblSefaresh")), expected);
        EXPECT_EQ(count(mainDb(), u("SELECT MIN(NumberSefaresh) FROM Res_tblSefaresh")), 1);
        EXPECT_EQ(count(mainDb(), u("SELECT MAX(NumberSefaresh) FROM Res_tblSefaresh")), expected);
        // Every header has exactly its own two lines.
        EXPECT_EQ(count(mainDb(), u("SELECT COUNT(*) FROM Res_tblSefaresh h WHERE "
                                    "(SELECT COUNT(*) FROM Res_tblSefareshSub l WHERE l.R_Sefaresh = h.IdSefaresh) <> 2")),
                  0);
        EXPECT_EQ(count(mainDb(), u("SELECT COUNT(*) FROM Res_tblSefareshSub l JOIN Res_tblSefaresh h ON h.IdSefaresh = l.R_Sefaresh "
                                    "WHERE l.NameGhaza <> h.NameMoshtari")),
                  0);
        EXPECT_EQ(count(mainDb(), u("SELECT COUNT(*) FROM Res_tblSefareshSub l WHERE NOT EXISTS "
                                    "(SELECT 1 FROM Res_tblSefaresh h WHERE h.IdSefaresh = l.R_Sefaresh)")),
                  0);
    }

    QProcess *startWorker(const QString &mode, int count, const QString &tag)
    {
        auto *p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kWorkerVariable), QStringList({mode, dataDir.path(), schemaPrefix, QString::number(count), tag}).join(QLatin1Char(';')));
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), {u("--gtest_filter=OrderWorkstation.Run")});
        return p;
    }
};

TEST_F(OrderConcurrencyTest, TwoConnectionsSaveTwoHundredOrdersEachInOnePeriod)
{
    constexpr int kEach = 200;
    std::atomic<int> failures{0};
    auto work = [&](const QString &tag) {
        try {
            Workstation w(dataDir.path(), schemaPrefix);
            w.save(kEach, tag);
        } catch (...) {
            ++failures;
        }
    };
    QThread *a = QThread::create(work, u("a"));
    QThread *b = QThread::create(work, u("b"));
    a->start();
    b->start();
    a->wait();
    b->wait();
    delete a;
    delete b;
    EXPECT_EQ(failures.load(), 0);
    expectWholeOrdersNumberedWithoutGaps(2 * kEach);
}

TEST_F(OrderConcurrencyTest, TwoProcessesSaveTwoHundredOrdersEach)
{
    constexpr int kEach = 200;
    std::unique_ptr<QProcess> a(startWorker(u("save"), kEach, u("a")));
    std::unique_ptr<QProcess> b(startWorker(u("save"), kEach, u("b")));
    for (QProcess *p : {a.get(), b.get()}) {
        ASSERT_TRUE(p->waitForFinished(300000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString();
    }
    expectWholeOrdersNumberedWithoutGaps(2 * kEach);
}

TEST_F(OrderConcurrencyTest, KilledMidSaveLeavesNoHalfOrder)
{
    if (fixture::onPostgres())
        GTEST_SKIP() << "the killed save is a SQLite file's";
    // Five orders commit; the sixth dies with its header and lines written, before its commit.
    std::unique_ptr<QProcess> p(startWorker(u("kill"), 6, u("k")));
    ASSERT_TRUE(p->waitForFinished(120000));
    EXPECT_EQ(p->exitStatus(), QProcess::CrashExit);

    session.connections.closeAll();
    open({db::Role::Main});
    EXPECT_EQ(mainDb().scalar(u("PRAGMA integrity_check")).toString(), u("ok"));
    expectWholeOrdersNumberedWithoutGaps(5);
}

// The other workstation's process: runs only when started by the tests above.
TEST(OrderWorkstation, Run)
{
    const QString job = qEnvironmentVariable(kWorkerVariable);
    if (job.isEmpty())
        GTEST_SKIP() << "started by the concurrency tests";
    const QStringList p = job.split(QLatin1Char(';'));
    ASSERT_EQ(p.size(), 5);
    Workstation w(p[1], p[2]);
    const int count = p[3].toInt();
    if (p[0] == u("kill")) {
        w.save(count - 1, p[4]);
        w.save(1, p[4] + u("x"), [](const QString &step) {
            if (step == u("lines"))
                std::raise(SIGKILL);
        });
        return;
    }
    w.save(count, p[4]);
}

} // namespace
