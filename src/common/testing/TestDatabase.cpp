#include "common/testing/TestDatabase.h"
#include "common/testing/ServerUse.h"
#include "common/core/AppError.h"
#include "common/core/AppSettings.h"
#include "common/core/DataFolder.h"
#include "common/db/Schema.h"
#include "common/db/YearRegister.h"
#include "common/ui/CardReaderSwitch.h"
#include "schema/AllSchemas.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <map>
#include <cstdio>
#include <iterator>
#include <stdexcept>

namespace tarvelo::fixture {

namespace {
QAtomicInt g_counter;
} // namespace

// A plain connection to the server's maintenance database, for what runs
// outside every schema (creating, cloning and dropping databases).
class ServerAdmin {
public:
    explicit ServerAdmin(const QString &serverUrl)
        : m_name(QStringLiteral("test-admin-%1").arg(g_counter.fetchAndAddRelaxed(1)))
    {
        const db::Location where = db::Location::parse(serverUrl, db::Role::Main);
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
        c.setHostName(where.host);
        c.setPort(where.port);
        c.setDatabaseName(where.database);
        c.setUserName(where.user);
        c.setPassword(where.password);
        if (!c.open())
            throw std::runtime_error("cannot reach the test server: " + c.lastError().text().toStdString());
    }
    ~ServerAdmin()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlQuery exec(const QString &sql) const
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        if (!q.exec(sql))
            throw std::runtime_error((sql + QStringLiteral(": ") + q.lastError().text()).toStdString());
        return q;
    }
    bool has(const QString &catalogQuery, const QString &name) const
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        q.prepare(catalogQuery);
        q.addBindValue(name);
        return q.exec() && q.next();
    }
    bool hasDatabase(const QString &name) const { return has(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), name); }

private:
    QString m_name;
};

namespace {

// One connection a process to the server's maintenance database, for making
// and dropping each test's database: a connection of its own for each test
// cost the server about as much as a short test's own work. `fresh` replaces
// it (the server ended it: a restart, say).
ServerAdmin &maintenance(const QString &serverUrl, bool fresh = false)
{
    static std::unique_ptr<ServerAdmin> admin;
    static QString url;
    static bool closedAtExit = false;
    if (!closedAtExit) {
        // Closed while the application still stands, before the statics go.
        qAddPostRoutine([] { admin.reset(); });
        closedAtExit = true;
    }
    if (fresh || !admin || url != serverUrl) {
        admin.reset();
        admin = std::make_unique<ServerAdmin>(serverUrl);
        url = serverUrl;
    }
    return *admin;
}

// On a server each test works in a database of its own, cloned from a
// template that already holds every shared role's tables and shipped rows:
// creating and dropping them for each test was most of a server test's time.
// The clone is what TARVELO_TEST_PG names while the test runs, so its second
// workstations and worker processes reach it as they reach any server.
constexpr const char *kServerVariable = "TARVELO_TEST_PG";
// The fixture's own schemas in a cloned database. The template keeps its
// schemas under another prefix, and a test's first open() of a role takes
// that role's schema under the fixture's name: a role the test never opens
// is not there, as on a server where it was never created.
const QString kClonedPrefix = QStringLiteral("t_");
const QString kTemplatePrefix = QStringLiteral("tpl_");
const db::Role kTemplateRoles[] = {db::Role::Security, db::Role::Main, db::Role::CallerId, db::Role::Log, db::Role::Sms};

QString withDatabase(const QString &serverUrl, const QString &database)
{
    QUrl url(serverUrl);
    url.setPath(QLatin1Char('/') + database);
    return url.toString();
}


// The hash of what the registry declares for `role`, as `engine` would make
// it. The registry only grows: within a process the same sizes are the same
// declarations, and their statements need hashing only once.
QByteArray declaredHash(db::Engine engine, db::Role role)
{
    const auto &registry = db::SchemaRegistry::instance();
    const QVector<db::Table> tables = registry.tables(role);
    const QVector<db::Migration> migrations = registry.migrations(role);
    struct Known {
        db::Engine engine;
        db::Role role;
        qsizetype tables;
        qsizetype migrations;
        QByteArray hash;
    };
    static std::vector<Known> known;
    for (const Known &k : known)
        if (k.engine == engine && k.role == role && k.tables == tables.size() && k.migrations == migrations.size())
            return k.hash;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const db::Table &t : tables)
        hash.addData(db::createTableStatements(engine, t).join(QLatin1Char(';')).toUtf8());
    for (const db::Migration &m : migrations)
        hash.addData(QStringLiteral("%1/%2;").arg(m.area).arg(m.number).toUtf8());
    known.push_back({engine, role, tables.size(), migrations.size(), hash.result()});
    return known.back().hash;
}

// The settings the role's shipped rows are made from, as they stand now:
// a test that names its own first user gets rows made for him.
void addSeedSettings(QCryptographicHash &hash, db::Role role)
{
    for (const QString &key : db::SchemaRegistry::instance().seedSettings(role)) {
        hash.addData(key.toUtf8() + '=');
        hash.addData(AppSettings::value(key).toString().toUtf8() + '\0');
    }
}

// The test program that fills a template: its shipped rows are code, so a
// rebuilt program gets a new one.
void addProgram(QCryptographicHash &hash)
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    hash.addData(program.fileName().toUtf8());
    hash.addData(QByteArray::number(program.lastModified().toMSecsSinceEpoch()));
}

// The template's name: what the registry declares, the settings its shipped
// rows are made from and the test program.
QString templateName()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (db::Role role : kTemplateRoles) {
        hash.addData(db::defaultSchemaName(role).toUtf8());
        hash.addData(declaredHash(db::Engine::Postgres, role));
        addSeedSettings(hash, role);
    }
    addProgram(hash);
    return QStringLiteral("tarvelo_tpl_") + QString::fromLatin1(hash.result().toHex().left(16));
}

// The register row of the fixture's working year (the session's 1403), in a
// fresh security database: a write stores a year only while the register
// names it, as the login's year always is. Nothing where the row is there.
void registerFixtureYear(const db::Database &security)
{
    if (security.role() != db::Role::Security || !security.tableExists(QStringLiteral("tblYearAccRes")))
        return;
    registerYearIn(security, kFixtureYear);
}

// Makes the template once per server, whichever test program's test comes
// first; the others wait on the server's lock for it.
void ensureTemplate(const ServerAdmin &admin, const QString &serverUrl, const QString &name)
{
    // Once there, a template stays for the server's life.
    static QStringList made;
    const QString known = serverUrl + QLatin1Char(' ') + name;
    if (made.contains(known))
        return;
    const qint64 key = name.mid(name.size() - 15).toLongLong(nullptr, 16);
    admin.exec(QStringLiteral("SELECT pg_advisory_lock(%1)").arg(key));
    const auto unlock = qScopeGuard([&] {
        try {
            admin.exec(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(key));
        } catch (...) {
            // The lock goes with the connection.
        }
    });
    if (admin.hasDatabase(name)) {
        made << known;
        return;
    }
    const QString building = name + QStringLiteral("_b");
    admin.exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(building));
    admin.exec(QStringLiteral("CREATE DATABASE \"%1\"").arg(building));
    for (db::Role role : kTemplateRoles) {
        db::Database d = db::Database::open(
            role, db::Location::parse(withDatabase(serverUrl, building) + QStringLiteral("?schema=") + kTemplatePrefix + db::defaultSchemaName(role), role));
        db::SchemaRegistry::instance().prepare(d);
        registerFixtureYear(d);
        d.close();
    }
    // Seen under its name only once it is whole.
    admin.exec(QStringLiteral("ALTER DATABASE \"%1\" RENAME TO \"%2\"").arg(building, name));
    made << known;
}

// A file database made from the registry once and copied for each test:
// creating several hundred tables and their shipped rows was most of a short
// test's time. Keyed by everything the fresh file is made from, so a test
// that declared tables or steps of its own, set its clock or named its own
// first user gets a file made for that, as it would without a template.
QString localTemplateKey(db::Role role)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(db::roleName(role).toUtf8());
    hash.addData(declaredHash(db::Engine::Sqlite, role));
    // What the shipped rows and the recorded steps read besides the registry.
    hash.addData(Clock::current().now().toString(Qt::ISODateWithMs).toUtf8());
    addSeedSettings(hash, role);
    addProgram(hash);
    return QString::fromLatin1(hash.result().toHex().left(20));
}

// Puts a copy of the role's template at `file` when nothing is there yet;
// the template is made first when no test of this program has made it. Any
// failure leaves `file` missing, and the database is then made there as ever.
void copyLocalTemplate(db::Role role, const QString &file)
{
    for (const char *suffix : {"", "-wal", "-journal"})
        if (QFileInfo::exists(file + QLatin1String(suffix)))
            return;
    const QString made = QDir::temp().filePath(QStringLiteral("tarvelo-local-%1.db").arg(localTemplateKey(role)));
    if (!QFileInfo::exists(made)) {
        // Made under a name of its own and renamed whole: test processes
        // running at once may each make it, and none reads a half one.
        const QString building = QStringLiteral("%1.%2-%3").arg(made).arg(QCoreApplication::applicationPid()).arg(g_counter.fetchAndAddRelaxed(1));
        const auto removeBuilding = [&building] {
            for (const char *suffix : {"", "-wal", "-shm", "-journal"})
                QFile::remove(building + QLatin1String(suffix));
        };
        try {
            db::Database d = db::Database::open(role, db::Location::parse(building, role));
            db::SchemaRegistry::instance().prepare(d);
            registerFixtureYear(d);
            d.close();
        } catch (...) {
            removeBuilding();
            return;
        }
        // Closed, the whole database is in the one file.
        const bool whole = !QFileInfo::exists(building + QStringLiteral("-wal"));
        if (!whole || std::rename(QFile::encodeName(building).constData(), QFile::encodeName(made).constData()) != 0) {
            removeBuilding();
            if (!whole)
                return;
        }
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!QFile::copy(made, file))
        QFile::remove(file);
}

// A connection of `role` to the test's database at `where`.
db::Database openAt(db::Role role, const QString &where) { return db::Database::open(role, db::Location::parse(where, role)); }
} // namespace

bool onPostgres()
{
    noteServerUse();
    return !qEnvironmentVariableIsEmpty(kServerVariable);
}

QString serverUrl()
{
    noteServerUse();
    return qEnvironmentVariable(kServerVariable);
}

QString uniqueSchemaPrefix()
{
    return QStringLiteral("t%1_%2_").arg(QCoreApplication::applicationPid()).arg(g_counter.fetchAndAddRelaxed(1));
}

QString testLocation(db::Role role, const QString &folder, const QString &schemaPrefix)
{
    if (onPostgres() && !db::isAlwaysLocal(role)) {
        QString url = serverUrl();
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
                                                db::Location::parse(serverUrl(), db::Role::Main,
                                                                    schemaPrefix + QStringLiteral("admin")));
        const auto schemas = admin.rows(QStringLiteral("SELECT schema_name FROM information_schema.schemata WHERE schema_name LIKE ?"),
                                        {schemaPrefix + QLatin1Char('%')});
        for (const QSqlRecord &r : schemas)
            admin.exec(QStringLiteral("DROP SCHEMA \"%1\" CASCADE").arg(r.value(0).toString()));
    } catch (...) {
        // Leftover schemas die with the temporary cluster.
    }
}

void endServerSession(const db::Database &admin, qint64 pid)
{
    admin.scalar(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid});
    QElapsedTimer waited;
    waited.start();
    while (admin.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?"), {pid}).toInt() > 0) {
        if (waited.elapsed() > 10000)
            throw std::runtime_error("the server did not end the session within 10 s");
        QThread::msleep(5);
    }
}

DatabaseTest::DatabaseTest()
{
    Clock::setCurrent(&clock);
    // Each test is a program run of its own: devices it reports are new to it.
    ui::forgetReportedReaders();
    DataFolder::setPath(dataDir.path());
    DataFolder::setUserScratchFolder(dataDir.path() + QStringLiteral("/scratch"));
    // A restaurant has its logo: every printout that prints one does, where
    // its paper check sees what the logo covers. Dark, so a text under it
    // would not read.
    {
        QImage logo(48, 32, QImage::Format_RGB32);
        logo.fill(QColor(40, 40, 90));
        logo.save(dataDir.filePath(QStringLiteral("logo.bmp")));
    }
    schemaPrefix = uniqueSchemaPrefix();
    if (onPostgres()) {
        schema::registerAll();
        m_server = qEnvironmentVariable(kServerVariable);
        const QString source = templateName();
        m_template = source;
        m_clone = QStringLiteral("t%1_%2").arg(QCoreApplication::applicationPid()).arg(g_counter.fetchAndAddRelaxed(1));
        const auto makeClone = [&](const ServerAdmin &admin) {
            ensureTemplate(admin, m_server, source);
            // A file copy: cloning through the write-ahead log (the default
            // from PostgreSQL 15) writes the whole template twice, and each
            // test's drop then checkpoints it; on two cores a clone and drop
            // took 0.24 s that way and 0.17 s as a file copy.
            static QHash<QString, bool> fileCopyOn; // by server: asked once a process
            if (!fileCopyOn.contains(m_server)) {
                QSqlQuery version = admin.exec(QStringLiteral("SELECT current_setting('server_version_num')::int >= 150000"));
                fileCopyOn.insert(m_server, version.next() && version.value(0).toBool());
            }
            admin.exec(QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE \"%2\"%3")
                           .arg(m_clone, source, fileCopyOn.value(m_server) ? QStringLiteral(" STRATEGY FILE_COPY") : QString()));
        };
        try {
            makeClone(maintenance(m_server));
        } catch (const std::exception &) {
            // The kept connection may have died with an earlier test's
            // server restart: once more on a new one.
            makeClone(maintenance(m_server, true));
        }
        qputenv(kServerVariable, withDatabase(m_server, m_clone).toUtf8());
        schemaPrefix = kClonedPrefix;
    }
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
    if (m_clone.isEmpty())
        return;
    qputenv(kServerVariable, m_server.toUtf8());
    // FORCE: a connection a test let go of without closing goes with it.
    const QString drop = QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(m_clone);
    try {
        maintenance(m_server).exec(drop);
    } catch (...) {
        try {
            // The test ended the kept connection (a server restart, say).
            maintenance(m_server, true).exec(drop);
        } catch (...) {
            // A leftover database dies with the temporary cluster.
        }
    }
}

void DatabaseTest::open(std::initializer_list<db::Role> asked)
{
    schema::registerAll();
    // The security database stands beside the main one, as in the program:
    // a write that stores a fiscal year reads the register there. Opened
    // where it is first asked for, so a test that never needs it pays only
    // for its file (or its schema's rename on a server).
    QVector<db::Role> roles(asked.begin(), asked.end());
    const bool besideMain = roles.contains(db::Role::Main) && !roles.contains(db::Role::Security);
    if (besideMain)
        roles << db::Role::Security;
    // A test that declared tables of its own since the clone gets fresh
    // schemas made from the registry, as without a template.
    const bool fromTemplate = !m_clone.isEmpty() && templateName() == m_template;
    QSet<db::Role> asTemplated; // schemas taken from the template just now
    bool taken = false;
    for (db::Role role : roles) {
        const QString where = location(role);
        if (!db::isPostgresUrl(where))
            copyLocalTemplate(role, where);
        // A schema the template gave needs nothing more: its connection is
        // opened where the test or the program first asks for it, and a role
        // nothing asks for costs the server no connection (a third of those
        // the tests opened were never used, at some 6 ms of the server's
        // time each).
        if (asTemplated.contains(role)) {
            session.connections.openWhenAsked(role, [role, where] { return openAt(role, where); });
            continue;
        }
        if (besideMain && role == db::Role::Security && !db::isPostgresUrl(where)) {
            session.connections.openWhenAsked(role, [role, where] {
                db::Database d = openAt(role, where);
                if (db::SchemaRegistry::isBlank(d)) {
                    db::SchemaRegistry::instance().prepare(d);
                    registerFixtureYear(d.unguarded());
                }
                return d;
            });
            continue;
        }
        db::Database &d = session.connections.open(role, where);
        if (fromTemplate && !taken && std::find(std::begin(kTemplateRoles), std::end(kTemplateRoles), role) != std::end(kTemplateRoles)) {
            // The first server role opened takes its schema, and those of the
            // other roles opened with it, from the template, over its own
            // connection: one of the test's own a test cost the server about
            // as much as its clone. Its schema the connection made empty, as
            // a workstation does on a server that has none, goes first.
            taken = true;
            std::map<QString, int> schemas; // each schema of the clone, with how many relations it holds
            for (const QSqlRecord &r : d.rows(QStringLiteral("SELECT n.nspname, (SELECT COUNT(*) FROM pg_class c WHERE c.relnamespace = n.oid) "
                                                             "FROM pg_namespace n")))
                schemas[r.value(0).toString()] = r.value(1).toInt();
            QStringList renames;
            for (db::Role other : roles) {
                if (std::find(std::begin(kTemplateRoles), std::end(kTemplateRoles), other) == std::end(kTemplateRoles))
                    continue;
                const QString name = db::defaultSchemaName(other);
                const auto own = schemas.find(schemaPrefix + name);
                if (!schemas.count(kTemplatePrefix + name) || (own != schemas.end() && own->second > 0))
                    continue;
                if (own != schemas.end())
                    renames << QStringLiteral("DROP SCHEMA %1").arg(schemaPrefix + name);
                renames << QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(kTemplatePrefix + name, schemaPrefix + name);
                asTemplated.insert(other);
            }
            if (!renames.isEmpty())
                d.exec(renames.join(QStringLiteral(";\n")));
        }
        // A schema the template holds was made by the registry as it
        // declares its tables now (the template's name says so): preparing
        // it again would only ask the server a few questions a role, at
        // every test, to find nothing to do.
        if (!asTemplated.contains(role) && db::SchemaRegistry::instance().isBlank(d)) {
            db::SchemaRegistry::instance().prepare(d);
            registerFixtureYear(d.unguarded());
        } else if (!asTemplated.contains(role)) {
            db::SchemaRegistry::instance().prepare(d);
        }
    }
}

void registerYearIn(const db::Database &security, int year)
{
    if (db::yearRegistered(security, year))
        return;
    db::enterYear(security.unguarded(), year, QString::number(year) + QStringLiteral("/01/01"),
                  QString::number(year) + QStringLiteral("/12/29"));
}

void DatabaseTest::registerYear(int year) { registerYearIn(database(db::Role::Security), year); }

const db::Database &DatabaseTest::database(db::Role role) const
{
    db::Database &own = m_own[role];
    own = session.connections.get(role).unguarded();
    return own;
}

QString DatabaseTest::location(db::Role role) const
{
    const QString folder = role == db::Role::Scratch ? DataFolder::userScratchFolder() : dataDir.path();
    return testLocation(role, folder, schemaPrefix);
}

db::Database DatabaseTest::openAnother(db::Role role) const
{
    return openAt(role, location(role)).unguarded();
}

void DatabaseTest::openAnotherWhenAsked(db::Connections &at, db::Role role) const
{
    at.openWhenAsked(role, [role, where = location(role)] { return openAt(role, where).unguarded(); });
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
