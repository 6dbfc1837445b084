// The record the PostgreSQL pass is chosen by: a test that asks for the
// server, itself or through a process it starts, must be named as one.
#include "common/testing/TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

// The probes do their part only when the record's test starts them.
constexpr const char *kProbeVariable = "TARVELO_SERVER_USE_PROBE";

bool probing() { return qEnvironmentVariableIsSet(kProbeVariable); }

QProcessEnvironment probeEnvironment(const QString &record)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // As ctest starts a test program: the record named, no test to report for yet.
    env.insert(QStringLiteral("TARVELO_TEST_RECORD"), record);
    env.remove(QStringLiteral("TARVELO_TEST_RECORD_AS"));
    env.insert(QString::fromLatin1(kProbeVariable), QStringLiteral("1"));
    return env;
}

} // namespace

TEST(ServerUseProbe, Asks)
{
    if (!probing())
        GTEST_SKIP() << "started by ServerUseRecord only";
    (void)fixture::onPostgres();
}

TEST(ServerUseProbe, AsksNothing)
{
    if (!probing())
        GTEST_SKIP() << "started by ServerUseRecord only";
}

TEST(ServerUseProbe, ItsProcessAsks)
{
    if (!probing())
        GTEST_SKIP() << "started by ServerUseRecord only";
    // A worker inherits the environment, and with it the test it works for.
    QProcess worker;
    worker.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ServerUseProbe.Asks")});
    ASSERT_TRUE(worker.waitForFinished(60000));
    EXPECT_EQ(worker.exitCode(), 0);
}

TEST(ServerUseRecord, NamesEveryTestThatAskedForTheServerAndEveryTestThatRan)
{
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("record.txt"));
    QProcess run;
    run.setProcessEnvironment(probeEnvironment(record));
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ServerUseProbe.*")});
    ASSERT_TRUE(run.waitForFinished(120000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardOutput().toStdString();

    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (!line.isEmpty())
            lines << QString::fromUtf8(line);
    lines.sort();
    // The worker's own run is not a test of its own: only its question counts, for the test that started it.
    const QStringList expected{
        QStringLiteral("ran ServerUseProbe.Asks"),
        QStringLiteral("ran ServerUseProbe.AsksNothing"),
        QStringLiteral("ran ServerUseProbe.ItsProcessAsks"),
        QStringLiteral("server ServerUseProbe.Asks"),
        QStringLiteral("server ServerUseProbe.ItsProcessAsks"),
    };
    EXPECT_EQ(lines.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
}
