// Two workstations booking the same hall, date and slot at the same moment.
#include "hall/core/Contracts.h"
#include "hall/tests/HallTestBase.h"

#include "common/core/AppError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <memory>

using namespace tarvelo;
using namespace tarvelo::hall;

namespace {

const char *kWorkerVariable = "TARVELO_HALL_WORKER";
constexpr int kRounds = 20;

QString dayOf(int round) { return QStringLiteral("1403/04/%1").arg(round + 1, 2, 10, QLatin1Char('0')); }

class ContractConcurrencyTest : public tests::HallTest {
protected:
    QProcess *startWorker(const QString &party)
    {
        auto *p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kWorkerVariable), QStringList({dataDir.path(), schemaPrefix, party}).join(QLatin1Char(';')));
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=HallWorkstation.Run")});
        return p;
    }
};

TEST_F(ContractConcurrencyTest, OfTwoProcessesBookingOneSlotExactlyOneWinsEachRound)
{
    std::unique_ptr<QProcess> a(startWorker(QStringLiteral("الف"))), b(startWorker(QStringLiteral("ب")));
    for (QProcess *p : {a.get(), b.get()})
        ASSERT_TRUE(p->waitForStarted(30000));
    QFile go(QDir(dataDir.path()).filePath(QStringLiteral("go")));
    ASSERT_TRUE(go.open(QIODevice::WriteOnly)); // both start their rounds now
    go.close();
    int wins = 0;
    for (QProcess *p : {a.get(), b.get()}) {
        ASSERT_TRUE(p->waitForFinished(300000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString();
        wins += p->readAllStandardError().count("won");
    }
    EXPECT_EQ(wins, kRounds);
    for (int round = 0; round < kRounds; ++round)
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Tal_Qarardad WHERE DateQar = ?"), {dayOf(round)}).toInt(), 1)
            << dayOf(round).toStdString();
}

// The other workstation's process: runs only when started by the test above.
TEST(HallWorkstation, Run)
{
    const QString job = qEnvironmentVariable(kWorkerVariable);
    if (job.isEmpty())
        GTEST_SKIP() << "started by the concurrency test";
    const QStringList p = job.split(QLatin1Char(';'));
    ASSERT_EQ(p.size(), 3);
    Session session;
    session.connections.open(db::Role::Main, fixture::testLocation(db::Role::Main, p[0], p[1]));
    session.userCode = 7;
    session.userName = p[2];
    session.fiscalYear = QStringLiteral("1403");
    session.workingDate = QStringLiteral("1403/02/10");
    session.access = AccessLevels::all(5);
    while (!QFile::exists(QDir(p[0]).filePath(QStringLiteral("go"))))
        QThread::msleep(5);
    const ContractService contracts(session);
    for (int round = 0; round < kRounds; ++round) {
        ContractRecord c;
        c.signDate = QStringLiteral("1403/02/01");
        c.runDate = dayOf(round);
        c.party = p[2];
        c.partyCode = 12;
        c.hall = QStringLiteral("تالار يك");
        c.menu = QStringLiteral("منوي طلايي");
        c.slotName = QStringLiteral("شام");
        c.menuAmount = 1000000;
        try {
            // The user keeps the slot free when asked.
            if (contracts.save(c, [](const QVector<SlotClash> &) { return false; }) > 0)
                fprintf(stderr, "won\n");
        } catch (const UserRefusal &) {
            // Told the slot was taken meanwhile.
        }
    }
}

} // namespace
