// Several workstations saving at once, and a workstation dying mid-save.
#include "OrderFixture.h"

#include "common/core/AppError.h"
#include "common/db/DbError.h"
#include "common/db/DbTexts.h"
#include "common/text/Literal.h"
#include "orders/core/Settlement.h"
#include "schema/AllSchemas.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::testing;

namespace {

const char *kWorkerVariable = "TARVELO_ORDER_WORKER";
// "id:version" of the open entry the workers' screens applied.
const char *kEntryVariable = "TARVELO_ORDER_ENTRY";

// One workstation: its own session and connections, same user code as the others.
struct Workstation {
    Session session;
    Workstation(const QString &folder, const QString &prefix, int userCode = 7)
    {
        // A workstation knows its tables, as the program does from its start.
        schema::registerAll();
        for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::Log})
            session.connections.open(role, fixture::testLocation(role, folder, prefix));
        session.userCode = userCode;
        session.userName = lit(u"سفارش گير");
        session.cashBox = lit(u"صندوق اصلي");
        session.fiscalYear = lit(u"1403");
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
            // A till pauses between two orders; a loop that never does can
            // starve the other writer of SQLite's lock on a loaded machine.
            QThread::msleep(1);
        }
    }
    // A till's round: an order saved, then paid by card, as a cashier does
    // it. What the user would have been shown is printed, one line each.
    int till(int rounds)
    {
        OrderStore store(session);
        const Settlement settlement(session);
        int shown = 0;
        for (int i = 0; i < rounds; ++i) {
            OrderRecord r = order({line(1, 1, 100), line(2, 2, 50)});
            for (OrderLine &l : r.lines)
                l.name = r.header.customerName;
            try {
                const SaveResult saved = store.insert(r, false);
                settlement.payByCard(saved.id, lit(u"پوز 1"), settlement.money(saved.id));
            } catch (const db::DbError &e) {
                ++shown;
                std::printf("\nSHOWN:%s | %s\n", e.userText().toUtf8().constData(), e.description().toUtf8().constData());
            } catch (const UserRefusal &e) {
                ++shown;
                std::printf("\nSHOWN:%s\n", e.text().toUtf8().constData());
            }
        }
        std::fflush(stdout);
        return shown;
    }
    // One save, and what it told the user.
    QString saveOnce(const QString &tag)
    {
        try {
            save(1, tag);
            return lit(u"saved");
        } catch (const db::DbError &e) {
            return e.userText();
        } catch (const UserRefusal &e) {
            return e.text();
        }
    }
    // One order under a screen rule that guards money, saved once: what the
    // save said. "credit": 80,000 on credit customer 60 (main form: refused
    // short of credit); "daily": tablet order for customer 62 (once a day);
    // "entry": customer 62's open entry carried by the order.
    QString saveUnderRule(const QString &rule)
    {
        session.settings.set(lit(u"chk16"), 1);
        OrderStore store(session, rule == lit(u"daily") ? ScreenPolicy::tablet() : ScreenPolicy::mainForm());
        // The entry's order carries the debt in its other amounts.
        OrderRecord r = order({line(1, 1, 80000)}, lit(u"1403/01/01"), rule == lit(u"entry") ? 5000 : 0);
        r.header.subscriptionCode = rule == lit(u"credit") ? lit(u"60") : lit(u"62");
        if (rule == lit(u"entry")) {
            // The entry as both screens read it before either saved: its id
            // and version, handed over by the test.
            const QStringList read = QString::fromLatin1(qgetenv(kEntryVariable)).split(QLatin1Char(':'));
            store.appliedEntries = {OpenEntry{read.value(0).toLongLong(), 1, 5000, db::Loaded(read.value(1).toLatin1())}};
        }
        try {
            store.insert(r, false);
            return lit(u"saved");
        } catch (const UserRefusal &e) {
            return e.text();
        }
    }
};

class OrderConcurrencyTest : public OrderStoreFixture {
protected:
    void expectWholeOrdersNumberedWithoutGaps(int expected)
    {
        EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")), expected);
        EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(DISTINCT NumberSefaresh) FROM Res_tblSefaresh")), expected);
        EXPECT_EQ(count(mainDb(), lit(u"SELECT MIN(NumberSefaresh) FROM Res_tblSefaresh")), 1);
        EXPECT_EQ(count(mainDb(), lit(u"SELECT MAX(NumberSefaresh) FROM Res_tblSefaresh")), expected);
        // Every header has exactly its own two lines.
        EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefaresh h WHERE "
                                       u"(SELECT COUNT(*) FROM Res_tblSefareshSub l WHERE l.R_Sefaresh = h.IdSefaresh) <> 2")),
                  0);
        EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub l JOIN Res_tblSefaresh h ON h.IdSefaresh = l.R_Sefaresh "
                                       u"WHERE l.NameGhaza <> h.NameMoshtari")),
                  0);
        EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub l WHERE NOT EXISTS "
                                       u"(SELECT 1 FROM Res_tblSefaresh h WHERE h.IdSefaresh = l.R_Sefaresh)")),
                  0);
    }

    QProcess *startWorker(const QString &mode, int count, const QString &tag)
    {
        auto *p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kWorkerVariable), QStringList({mode, dataDir.path(), schemaPrefix, QString::number(count), tag}).join(QLatin1Char(';')));
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), {lit(u"--gtest_filter=OrderWorkstation.Run")});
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
    QThread *a = QThread::create(work, lit(u"a"));
    QThread *b = QThread::create(work, lit(u"b"));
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
    std::unique_ptr<QProcess> a(startWorker(lit(u"save"), kEach, lit(u"a")));
    std::unique_ptr<QProcess> b(startWorker(lit(u"save"), kEach, lit(u"b")));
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
    std::unique_ptr<QProcess> p(startWorker(lit(u"kill"), 6, lit(u"k")));
    ASSERT_TRUE(p->waitForFinished(120000));
    EXPECT_EQ(p->exitStatus(), QProcess::CrashExit);

    session.connections.closeAll();
    open({db::Role::Main});
    EXPECT_EQ(mainDb().scalar(lit(u"PRAGMA integrity_check")).toString(), lit(u"ok"));
    expectWholeOrdersNumberedWithoutGaps(5);
}

// Two processes save at once under each rule that guards a customer's money:
// the rule is judged inside the save, so one wins, the other is refused and
// nothing is overdrawn or used twice.
TEST_F(OrderConcurrencyTest, TwoProcessesUnderOneMoneyRule)
{
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 60}, {lit(u"LastName"), lit(u"اعتباري")}, {lit(u"chkCur"), 1}});
    mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 62}, {lit(u"LastName"), lit(u"ساده")}});
    mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 60}, {lit(u"CurVariz"), 100000}, {lit(u"SaleMali"), 1403}});
    struct Case {
        const char *rule;
        QString refusal;
    } cases[] = {{"credit", texts::kNoCredit}, {"daily", texts::kBoughtToday}, {"entry", texts::entryPaidElsewhere(1, 5000)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rule);
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        mainDb().exec(lit(u"DELETE FROM Res_tblBedBes"));
        mainDb().insert(lit(u"Res_tblBedBes"), {{lit(u"txtR_CodeMoshtari"), 62}, {lit(u"txtCurFactor"), 5000}, {lit(u"OptNoe"), 1},
                                             {lit(u"chkPardakhtShod"), 0}});
        const OpenEntry read = CustomerLookup(session).find(62, lit(u"1403/01/01"))->openEntries.first();
        qputenv(kEntryVariable, QByteArray::number(read.id) + ':' + read.version.stamp());
        std::unique_ptr<QProcess> a(startWorker(QString::fromUtf8(c.rule), 1, lit(u"a")));
        std::unique_ptr<QProcess> b(startWorker(QString::fromUtf8(c.rule), 1, lit(u"b")));
        QStringList outcomes;
        for (QProcess *p : {a.get(), b.get()}) {
            ASSERT_TRUE(p->waitForFinished(120000));
            const QString out = QString::fromUtf8(p->readAllStandardOutput());
            const qsizetype at = out.indexOf(lit(u"OUTCOME:"));
            ASSERT_GE(at, 0) << out.toStdString();
            outcomes << out.mid(at + 8).section(QLatin1Char('\n'), 0, 0);
        }
        EXPECT_EQ(outcomes.count(lit(u"saved")), 1) << outcomes.join(lit(u" / ")).toStdString();
        EXPECT_EQ(outcomes.count(c.refusal), 1) << outcomes.join(lit(u" / ")).toStdString();
        EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")), 1);
        // Nothing drawn beyond the deposits; the entry paid once.
        EXPECT_LE(mainDb().scalar(lit(u"SELECT COALESCE(SUM(CurDaryafti), 0) FROM Res_tblSefaresh WHERE CodeMoshtari = 60")).toDouble(),
                  100000);
        EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblBedBes WHERE chkPardakhtShod = 0")), c.rule == std::string("entry") ? 0 : 1);
    }
}

// Eight tills save orders and pay them by card at once, with one login on
// every till and with eight logins: the numbering lock and the payments'
// row locks never meet in a deadlock the cashier sees, and every order is
// whole, numbered once without gaps and paid exactly.
TEST_F(OrderConcurrencyTest, EightTillsSaveAndPayByCardWithNoErrorShown)
{
    constexpr int kTills = 8;
    constexpr int kRounds = 15;
    for (int user = 11; user < 11 + kTills; ++user)
        numbering(user, texts::kPeriodDaily, 1);
    for (const bool oneLogin : {true, false}) {
        SCOPED_TRACE(oneLogin ? "one login" : "eight logins");
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
        mainDb().exec(lit(u"DELETE FROM Res_tblPozFact"));
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
        mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
        std::vector<std::unique_ptr<QProcess>> tills;
        for (int i = 0; i < kTills; ++i)
            tills.emplace_back(startWorker(lit(u"till"), kRounds, QString::number(oneLogin ? 7 : 11 + i)));
        for (auto &p : tills) {
            ASSERT_TRUE(p->waitForFinished(300000));
            const QString out = QString::fromUtf8(p->readAllStandardOutput());
            EXPECT_EQ(p->exitCode(), 0) << out.toStdString();
            EXPECT_FALSE(out.contains(lit(u"SHOWN:"))) << out.toStdString();
        }
        expectWholeOrdersNumberedWithoutGaps(kTills * kRounds);
        // Paid by card, all of it, once: the header and its split rows agree.
        EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE CurEtebari <> CurTotal OR CurBaghi <> 0 "
                                       u"OR ChkTasvieh <> 1 OR CurDaryafti + CurEtebari + CurBaghi <> CurTotal")),
                  0);
        EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefaresh h WHERE "
                                       u"(SELECT COALESCE(SUM(Mablagh), 0) FROM Res_tblPozFact p WHERE p.R_IdFact = h.IdSefaresh) <> h.CurTotal")),
                  0);
    }
}

// A workstation frozen inside a save, holding the numbering lock: another
// workstation's save gives up after a bounded wait with the Persian "busy"
// and nothing saved; once the frozen one is gone (the server ends its idle
// transaction, or the program is ended) saves go through again.
TEST_F(OrderConcurrencyTest, AFrozenWorkstationMakesOthersWaitABoundedTime)
{
    std::unique_ptr<QProcess> frozen(startWorker(lit(u"freeze"), 1, lit(u"f")));
    ASSERT_TRUE(frozen->waitForReadyRead(60000));
    for (int i = 0; i < 600 && !frozen->readAllStandardOutput().contains("FROZEN"); ++i)
        frozen->waitForReadyRead(100);

    std::unique_ptr<QProcess> waiting(startWorker(lit(u"once"), 1, lit(u"w")));
    ASSERT_TRUE(waiting->waitForFinished(120000));
    const QString out = QString::fromUtf8(waiting->readAllStandardOutput());
    EXPECT_TRUE(out.contains(lit(u"OUTCOME:") + db::texts::kBusy)) << out.toStdString();
    EXPECT_TRUE(out.contains(db::texts::kNothingSaved)) << out.toStdString();

    if (!fixture::onPostgres())
        ::kill(pid_t(frozen->processId()), SIGKILL);
    // On PostgreSQL the server ends the frozen session once it has sat idle in
    // its transaction; a loaded machine may take a moment longer, so the next
    // workstation tries again, as a cashier would, rather than after one guess.
    QString laterOut;
    for (int attempt = 0; attempt < 20 && !laterOut.contains(lit(u"OUTCOME:saved")); ++attempt) {
        if (attempt > 0)
            QThread::msleep(500);
        std::unique_ptr<QProcess> later(startWorker(lit(u"once"), 1, lit(u"l")));
        ASSERT_TRUE(later->waitForFinished(120000));
        laterOut = QString::fromUtf8(later->readAllStandardOutput());
    }
    EXPECT_TRUE(laterOut.contains(lit(u"OUTCOME:saved"))) << laterOut.toStdString();
    ::kill(pid_t(frozen->processId()), SIGKILL);
    frozen->waitForFinished(10000);
    EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")), 1);
    EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE NameMoshtari = ?"), {lit(u"l-0")}), 1);
}

// The server ends a till's connection in the middle of saves and payments
// (an administrator, a restart): the order in flight leaves nothing, the
// cashier reads in Persian that it was not saved, and the next action works
// on a connection made again, with no restart of the program.
TEST_F(OrderConcurrencyTest, AConnectionEndedMidSaveLeavesNothingAndTheNextActionWorks)
{
    if (!fixture::onPostgres())
        GTEST_SKIP() << "a file has no connection to lose";
    Workstation w(dataDir.path(), schemaPrefix);
    w.save(2, lit(u"a"));
    const auto endSession = [&] {
        fixture::endServerSession(mainDb(), w.session.main().scalar(lit(u"SELECT pg_backend_pid()")).toLongLong());
    };
    for (const char *step : {"numbered", "header", "lines"}) {
        SCOPED_TRACE(step);
        try {
            w.save(1, lit(u"lost"), [&](const QString &at) {
                if (at == QString::fromUtf8(step))
                    endSession();
            });
            FAIL() << "a save over an ended connection passed";
        } catch (const db::DbError &e) {
            EXPECT_TRUE(e.isConnectionLost()) << e.description().toStdString();
            EXPECT_FALSE(e.userText().contains(lit(u"FATAL")));
        }
        EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefaresh WHERE NameMoshtari LIKE 'lost%'")), 0);
        EXPECT_EQ(count(mainDb(), lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub l WHERE NOT EXISTS "
                                       u"(SELECT 1 FROM Res_tblSefaresh h WHERE h.IdSefaresh = l.R_Sefaresh)")),
                  0);
    }
    // Ended while the till stood idle: the next save and payment just work.
    endSession();
    EXPECT_EQ(w.till(1), 0);
    w.save(1, lit(u"b"));
    expectWholeOrdersNumberedWithoutGaps(4);
}

// The other workstation's process: runs only when started by the tests above.
TEST(OrderWorkstation, Run)
{
    const QString job = qEnvironmentVariable(kWorkerVariable);
    if (job.isEmpty())
        GTEST_SKIP() << "started by the concurrency tests";
    const QStringList p = job.split(QLatin1Char(';'));
    ASSERT_EQ(p.size(), 5);
    const int count = p[3].toInt();
    if (p[0] == lit(u"till")) {
        Workstation w(p[1], p[2], p[4].toInt());
        EXPECT_EQ(w.till(count), 0);
        return;
    }
    // Short bounds, so the frozen workstation's test does not wait long.
    db::Database::setLockWaitMs(400);
    db::Database::setIdleInTransactionMs(1500);
    Workstation w(p[1], p[2]);
    if (p[0] == lit(u"freeze")) {
        w.save(1, p[4], [](const QString &step) {
            if (step == lit(u"numbered")) {
                std::printf("\nFROZEN\n");
                std::fflush(stdout);
                std::raise(SIGSTOP);
            }
        });
        return;
    }
    if (p[0] == lit(u"once")) {
        std::printf("\nOUTCOME:%s\n", w.saveOnce(p[4]).toUtf8().constData());
        return;
    }
    if (p[0] != lit(u"save") && p[0] != lit(u"kill")) {
        std::printf("\nOUTCOME:%s\n", w.saveUnderRule(p[0]).toUtf8().constData());
        return;
    }
    if (p[0] == lit(u"kill")) {
        w.save(count - 1, p[4]);
        w.save(1, p[4] + lit(u"x"), [](const QString &step) {
            if (step == lit(u"lines"))
                std::raise(SIGKILL);
        });
        return;
    }
    w.save(count, p[4]);
}

} // namespace
