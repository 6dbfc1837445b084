// Tills on a PostgreSQL server of the test's own, restarted again and again:
// one of them inside a save, one taking a read's rows, the rest idle. After
// each restart every till's next actions work, a save cut off stores
// nothing, and no write is stored twice.
#include "common/db/DbError.h"
#include "common/db/DbTexts.h"
#include "common/db/Transaction.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/TestGrant.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QProcess>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

using namespace tarvelo;
using namespace tarvelo::db;

namespace {

// A loopback port nothing listens on now, or 0.
int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// A throw-away cluster on a free loopback port, stopped and removed at the end.
class OwnServer {
public:
    OwnServer()
    {
        static QAtomicInt made;
        m_dir = QStringLiteral("/tmp/tarvelo-own-pg-%1-%2").arg(QCoreApplication::applicationPid()).arg(made.fetchAndAddRelaxed(1));
        const int port = freePort();
        if (port == 0) {
            m_failure = QStringLiteral("no free port");
            return;
        }
        QString out;
        if (script({QStringLiteral("start"), m_dir, QString::number(port)}, &out))
            m_url = out.trimmed();
    }
    ~OwnServer() { script({QStringLiteral("stop"), m_dir}); }
    OwnServer(const OwnServer &) = delete;
    OwnServer &operator=(const OwnServer &) = delete;

    const QString &url() const { return m_url; }
    const QString &failure() const { return m_failure; }
    // As an administrator's restart does: every session is ended, and the
    // server takes connections again once this returns.
    bool restart() { return script({QStringLiteral("restart"), m_dir}); }

private:
    bool script(const QStringList &args, QString *out = nullptr)
    {
        QProcess p;
        p.start(QStringLiteral("bash"), QStringList{QStringLiteral(TARVELO_PG_SERVER_SCRIPT)} + args);
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            m_failure = QString::fromUtf8(p.readAllStandardError());
            return false;
        }
        if (out)
            *out = QString::fromUtf8(p.readAllStandardOutput());
        return true;
    }
    QString m_dir;
    QString m_url;
    QString m_failure;
};

TEST(ServerRestart, EveryTillComesBackAfterEachRestartAndNothingIsStoredTwice)
{
    if (!fixture::onPostgres())
        GTEST_SKIP() << "runs where the PostgreSQL server programs are";
    OwnServer server;
    ASSERT_FALSE(server.url().isEmpty()) << server.failure().toStdString();
    const Location where = Location::parse(server.url() + QStringLiteral("?schema=tills"), Role::Main);
    constexpr int kTills = 4;
    constexpr int kRounds = 20;
    constexpr int kWritesPerRound = 4; // one statement alone, then three saves
    std::vector<Database> tills;
    for (int i = 0; i < kTills; ++i)
        tills.push_back(Database::open(Role::Main, where));
    const Database &saving = tills[0];
    const Database &reading = tills[1];
    saving.exec(QStringLiteral("CREATE TABLE T_Counter (IdCounter SERIAL PRIMARY KEY, Value INTEGER NOT NULL)"));

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        {
            Transaction cut(saving, fixture::testGrant());
            saving.insert(QStringLiteral("T_Counter"), {{QStringLiteral("Value"), -1}});
            QSqlQuery rows = reading.exec(QStringLiteral("SELECT generate_series(1, 300000)"));
            ASSERT_TRUE(rows.next());
            ASSERT_TRUE(server.restart()) << server.failure().toStdString();
            // What was on its way before the end is read; then the read breaks off.
            while (rows.next()) {
            }
            try {
                cut.commit();
                ADD_FAILURE() << "a save whose session ended was reported stored";
            } catch (const DbError &e) {
                EXPECT_TRUE(e.isConnectionLost()) << e.description().toStdString();
                EXPECT_TRUE(e.userText().endsWith(texts::kNothingSaved));
            }
        }
        for (int i = 0; i < kTills; ++i) {
            const Database &till = tills[i];
            try {
                // The phrase form's save: one statement, no transaction.
                till.insert(QStringLiteral("T_Counter"), {{QStringLiteral("Value"), round}});
                for (int save = 0; save < kWritesPerRound - 1; ++save)
                    inTransaction(till, fixture::testGrant(), [&] { till.insert(QStringLiteral("T_Counter"), {{QStringLiteral("Value"), round}}); });
            } catch (const DbError &e) {
                ADD_FAILURE() << "till " << i << ": " << e.description().toStdString() << " / " << e.userText().toStdString();
            }
        }
        EXPECT_EQ(reading.scalar(QStringLiteral("SELECT COUNT(*) FROM T_Counter WHERE Value = ?"), {round}).toInt(), kTills * kWritesPerRound);
    }
    EXPECT_EQ(saving.scalar(QStringLiteral("SELECT COUNT(*) FROM T_Counter WHERE Value >= 0")).toInt(), kRounds * kTills * kWritesPerRound);
    EXPECT_EQ(saving.scalar(QStringLiteral("SELECT COUNT(*) FROM T_Counter WHERE Value < 0")).toInt(), 0);
    for (Database &till : tills)
        till.close();
}

} // namespace
