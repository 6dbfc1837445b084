// Two workstations booking the same hall, date and slot at the same moment,
// and one posting a contract while the other changes its amounts.
#include "hall/core/ContractPosting.h"
#include "hall/core/Contracts.h"
#include "hall/core/TimeSlots.h"
#include "hall/tests/HallTestBase.h"

#include "accounting/core/AccountingSettings.h"

#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "schema/AllSchemas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <memory>

using namespace tarvelo;
using namespace tarvelo::hall;
namespace acc = tarvelo::accounting::core;

namespace {

const char *kWorkerVariable = "TARVELO_HALL_WORKER";
constexpr int kRounds = 20;

QString dayOf(int round) { return QStringLiteral("1403/04/%1").arg(round + 1, 2, 10, QLatin1Char('0')); }

class ContractConcurrencyTest : public tests::HallTest {
protected:
    // Another workstation's process doing `role` (book, post or raise) as `party`.
    QProcess *startWorker(const QString &party, const char *role = "book")
    {
        auto *p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kWorkerVariable),
                   QStringList({dataDir.path(), schemaPrefix, party, QString::fromLatin1(role)}).join(QLatin1Char(';')));
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=HallWorkstation.Run")});
        return p;
    }
    void go()
    {
        QFile go(QDir(dataDir.path()).filePath(QStringLiteral("go")));
        ASSERT_TRUE(go.open(QIODevice::WriteOnly)); // the workers start their rounds now
    }
};

// The other workstations' session, opened on the test's database.
Session workstation(const QStringList &job)
{
    // A workstation knows its tables, as the program does from its start.
    schema::registerAll();
    Session session;
    session.connections.open(db::Role::Main, fixture::testLocation(db::Role::Main, job[0], job[1]));
    session.connections.open(db::Role::Security, fixture::testLocation(db::Role::Security, job[0], job[1]));
    session.userCode = 7;
    session.userName = job[2];
    session.fiscalYear = QStringLiteral("1403");
    session.workingDate = QStringLiteral("1403/02/10");
    session.access = AccessLevels::all(5);
    return session;
}

// A worker process's job (data folder, schema, party), empty when the test
// binary runs on its own.
QStringList workerJob()
{
    const QString job = qEnvironmentVariable(kWorkerVariable);
    return job.isEmpty() ? QStringList() : job.split(QLatin1Char(';'));
}

// The workers start their rounds together, once the test says go.
void waitForGo(const QString &dir)
{
    while (!QFile::exists(QDir(dir).filePath(QStringLiteral("go"))))
        QThread::msleep(5);
}

// Both workstations reach round `round` before either goes on, so each
// round's two writes meet.
void meet(const QString &dir, const QString &me, const QString &other, int round)
{
    QFile mine(QDir(dir).filePath(me + QString::number(round)));
    mine.open(QIODevice::WriteOnly);
    mine.close();
    for (int waited = 0; waited < 60000 && !QFile::exists(QDir(dir).filePath(other + QString::number(round))); waited += 1)
        QThread::msleep(1);
}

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

constexpr int kPostingRounds = 12;

// One workstation posts each contract while the other raises its menu amount
// at the same moment: whichever comes first, a posted contract and its
// voucher agree, and a contract changed after its posting keeps its amounts.
TEST_F(ContractConcurrencyTest, APostedContractAndItsVoucherAgreeWhileAnotherWorkstationEditsIt)
{
    acc::AccountingSettings settings = acc::AccountingSettingsStore(mainDb(), 1403).read();
    settings.automaticNumber = true;
    acc::AccountingSettingsStore(mainDb(), 1403).save(settings, session.access, session.security(), acc::AccountingSettingsStore(mainDb(), 1403).stampOf());
    hallAccountCodes();
    const qint64 party = mainDb().insert(QStringLiteral("Res_Company"),
                                         {{QStringLiteral("FlagAshkhas"), 1}, {QStringLiteral("FirstName"), QStringLiteral("علي")},
                                          {QStringLiteral("LastName"), QStringLiteral("رضايي")},
                                          {QStringLiteral("CodeHesabdari"), QStringLiteral("000077")}, {QStringLiteral("FlagRaked"), 0}},
                                         QStringLiteral("IdCompany"));
    for (int round = 0; round < kPostingRounds; ++round) {
        ContractRecord c;
        c.signDate = QStringLiteral("1403/02/01");
        c.runDate = dayOf(round);
        c.party = QStringLiteral("علي رضايي");
        c.partyCode = 12;
        c.hall = QStringLiteral("تالار يك");
        c.menu = QStringLiteral("منوي طلايي");
        c.menuAmount = 100000000;
        c.chargeVat = true;
        ContractService(session).insert(c);
    }
    std::unique_ptr<QProcess> poster(startWorker(QString::number(party), "post")),
        editor(startWorker(QStringLiteral("ويرايش"), "raise"));
    for (QProcess *p : {poster.get(), editor.get()})
        ASSERT_TRUE(p->waitForStarted(30000));
    go();
    for (QProcess *p : {poster.get(), editor.get()}) {
        ASSERT_TRUE(p->waitForFinished(300000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString();
    }
    const ContractService contracts(session);
    int posted = 0;
    for (const ContractRecord &c : contracts.list({})) {
        SCOPED_TRACE(c.runDate.toStdString());
        ASSERT_TRUE(c.posted);
        ++posted;
        const auto voucher = mainDb().row(QStringLiteral("SELECT SUM(Bedehkar), SUM(Bestankar) FROM AccSubMaster "
                                                         "WHERE YearWork = 1403 AND R_NumberSanad = ?"),
                                          {c.voucherNumber});
        ASSERT_TRUE(voucher);
        EXPECT_EQ(voucher->value(1).toDouble(), c.amounts.payable);
        EXPECT_EQ(voucher->value(0).toDouble(), c.amounts.payable);
        EXPECT_TRUE(c.amounts.payable == 109000000 || c.amounts.payable == 119900000) << c.amounts.payable;
    }
    EXPECT_EQ(posted, kPostingRounds);
}

// Books one slot a round, as the user who keeps the slot free when asked.
void bookRounds(const Session &session, const QString &party)
{
    const ContractService contracts(session);
    for (int round = 0; round < kRounds; ++round) {
        ContractRecord c;
        c.signDate = QStringLiteral("1403/02/01");
        c.runDate = dayOf(round);
        c.party = party;
        c.partyCode = 12;
        c.hall = QStringLiteral("تالار يك");
        c.menu = QStringLiteral("منوي طلايي");
        c.slotName = QStringLiteral("شام");
        c.menuAmount = 1000000;
        try {
            if (contracts.insert(c, [](const QVector<SlotClash> &) { return false; }))
                fprintf(stderr, "won\n");
        } catch (const UserRefusal &) {
            // Told the slot was taken meanwhile.
        }
    }
}

// Posts each contract in run-date order.
void postRounds(const Session &session, const QString &dir, qint64 party)
{
    const QVector<ContractRecord> contracts = ContractService(session).list({});
    for (int round = 0; round < contracts.size(); ++round) {
        meet(dir, QStringLiteral("post"), QStringLiteral("raise"), round);
        // Posted as the list shows it; refused over a raise made since the
        // list was read, it is posted from the list shown again.
        for (;;) {
            const auto listed = ContractService(session).load(contracts[round].id);
            try {
                ContractPosting(session).post({contracts[round].id, party, QStringLiteral("1"), QStringLiteral("1403/03/15"),
                                               QStringLiteral("صدور سند اتوماتيك قرارداد")},
                                              listed->loaded);
                break;
            } catch (const UserRefusal &r) {
                if (r.text() != db::texts::kChangedElsewhere)
                    throw;
            }
        }
    }
}

// Raises each contract's menu amount by a tenth, from the contract as the
// form showed it before the posting.
void raiseRounds(const Session &session, const QString &dir)
{
    const ContractService service(session);
    std::vector<Stamped<ContractRecord>> shown;
    for (const ContractRecord &listed : service.list({}))
        shown.push_back(*service.load(listed.id));
    for (int round = 0; round < int(shown.size()); ++round) {
        ContractRecord c = shown[size_t(round)];
        c.menuAmount = 110000000;
        meet(dir, QStringLiteral("raise"), QStringLiteral("post"), round);
        try {
            service.update(c, shown[size_t(round)].loaded);
        } catch (const UserRefusal &) {
            // Posted meanwhile: its amounts stay as the voucher has them.
        }
    }
}

// The other workstations' process: runs only when started by a test above.
TEST(HallWorkstation, Run)
{
    const QStringList p = workerJob();
    if (p.isEmpty())
        GTEST_SKIP() << "started by the concurrency tests";
    ASSERT_EQ(p.size(), 4);
    const Session session = workstation(p);
    waitForGo(p[0]);
    if (p[3] == QStringLiteral("post"))
        postRounds(session, p[0], p[2].toLongLong());
    else if (p[3] == QStringLiteral("raise"))
        raiseRounds(session, p[0]);
    else
        bookRounds(session, p[2]);
}

} // namespace
