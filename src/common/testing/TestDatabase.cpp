#include "common/testing/TestDatabase.h"
#include "common/core/AppError.h"
#include "common/core/DataFolder.h"
#include "common/db/Schema.h"
#include "common/ui/CardReaderSwitch.h"
#include "schema/AllSchemas.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>

#include <stdexcept>

namespace tarvelo::fixture {

namespace {
QAtomicInt g_counter;
}

bool onPostgres() { return !qEnvironmentVariableIsEmpty("TARVELO_TEST_PG"); }

QString uniqueSchemaPrefix()
{
    return QStringLiteral("t%1_%2_").arg(QCoreApplication::applicationPid()).arg(g_counter.fetchAndAddRelaxed(1));
}

QString testLocation(db::Role role, const QString &folder, const QString &schemaPrefix)
{
    if (onPostgres() && !db::isAlwaysLocal(role)) {
        QString url = qEnvironmentVariable("TARVELO_TEST_PG");
        // A failed server start must not turn into database files named after its message.
        if (!db::isPostgresUrl(url))
            throw std::runtime_error("TARVELO_TEST_PG is not a postgresql:// URL: " + url.toStdString());
        url += url.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
        return url + QStringLiteral("schema=") + schemaPrefix + db::defaultSchemaName(role);
    }
    return QDir(folder).filePath(db::defaultFileName(role));
}

void dropSchemas(const QString &schemaPrefix)
{
    if (!onPostgres() || schemaPrefix.isEmpty())
        return;
    try {
        db::Database admin = db::Database::open(db::Role::Main,
                                                db::Location::parse(qEnvironmentVariable("TARVELO_TEST_PG"), db::Role::Main,
                                                                    schemaPrefix + QStringLiteral("admin")));
        const auto schemas = admin.rows(QStringLiteral("SELECT schema_name FROM information_schema.schemata WHERE schema_name LIKE ?"),
                                        {schemaPrefix + QLatin1Char('%')});
        for (const QSqlRecord &r : schemas)
            admin.exec(QStringLiteral("DROP SCHEMA \"%1\" CASCADE").arg(r.value(0).toString()));
    } catch (...) {
        // Leftover schemas die with the temporary cluster.
    }
}

DatabaseTest::DatabaseTest()
{
    Clock::setCurrent(&clock);
    // Each test is a program run of its own: devices it reports are new to it.
    ui::forgetReportedReaders();
    DataFolder::setPath(dataDir.path());
    DataFolder::setUserScratchFolder(dataDir.path() + QStringLiteral("/scratch"));
    schemaPrefix = uniqueSchemaPrefix();
    session.dataFolder = dataDir.path();
    session.userCode = 1;
    session.userName = QStringLiteral("مدير");
    session.fiscalYear = QStringLiteral("1403");
    session.workingDate = QStringLiteral("1403/01/01");
    // The manager: tests that check a refusal lower the levels they need.
    session.access = AccessLevels::all(AccessLevels::kFull);
}

DatabaseTest::~DatabaseTest()
{
    session.connections.closeAll();
    Clock::setCurrent(nullptr);
    dropSchemas(schemaPrefix);
}

void DatabaseTest::open(std::initializer_list<db::Role> roles)
{
    schema::registerAll();
    for (db::Role role : roles) {
        const QString folder = role == db::Role::Scratch ? DataFolder::userScratchFolder() : dataDir.path();
        db::Database &d = session.connections.open(role, testLocation(role, folder, schemaPrefix));
        db::SchemaRegistry::instance().prepare(d);
    }
}

db::Database DatabaseTest::openAnother(db::Role role) const
{
    const QString folder = role == db::Role::Scratch ? DataFolder::userScratchFolder() : dataDir.path();
    return db::Database::open(role, db::Location::parse(testLocation(role, folder, schemaPrefix), role));
}

QString DatabaseTest::refusal(const std::function<void()> &work)
{
    try {
        work();
    } catch (const UserRefusal &r) {
        return r.text();
    }
    return {};
}

} // namespace tarvelo::fixture
