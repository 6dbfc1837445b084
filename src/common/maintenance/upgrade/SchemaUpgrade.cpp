/*
 * Runs schema changes on request and reports each result as a StepOutcome. A year set goes number
 * by number through runStep, which finds the role's database, checks SchemaVersion and applies the
 * step in a transaction, while runPending hands each shared database to the registry's own
 * upgrade. A database opened on the way goes through the shared connections, so the caller's
 * session is affected too.
 */
#include "common/maintenance/upgrade/SchemaUpgrade.h"
#include "common/core/Clock.h"
#include "common/core/DataFolder.h"
#include "common/db/DbError.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"

#include <QFileInfo>

namespace tarvelo::maintenance {

SchemaUpgrade::SchemaUpgrade(db::Connections &connections, UpgradeContext context)
    : m_connections(connections), m_context(std::move(context))
{
}

QStringList SchemaUpgrade::singleChangeOptions()
{
    // A name's place plus one is the step its button runs: opt_91_01 is step 1, opt0 step 4 and
    // opt37 step 41. The captions are matched by the same place, so the order must not change.
    QStringList names{QStringLiteral("opt_91_01"), QStringLiteral("opt_91_02"), QStringLiteral("opt_91_03")};
    for (int i = 0; i <= 37; ++i)
        names << QStringLiteral("opt%1").arg(i);
    return names;
}

QVector<int> SchemaUpgrade::yearSetSteps(int year)
{
    QVector<int> out;
    // 1394 covers numbers 101 to 199 and 1395 covers 201 to 299. Another year gives an empty list,
    // on which the form stops before asking about a backup.
    const int base = year == 1394 ? 100 : year == 1395 ? 200 : -1;
    if (base < 0)
        return out;
    for (const UpgradeStep *s : stepsInRange(base + 1, base + 99))
        out << s->number;
    return out;
}

// An empty result means there is nothing to upgrade: runStep reports it as AlreadyApplied and
// runPending passes over it.
std::optional<db::Database> SchemaUpgrade::databaseFor(db::Role role)
{
    if (m_connections.has(role))
        return m_connections.get(role);
    // The caller-ID database may not be open when centralised caller ID is
    // off. It lives where the main database's siblings live: beside it in the
    // data folder, or in the schema of its name on the same server.
    const db::Database &main = m_connections.get(db::Role::Main);
    if (main.engine() == db::Engine::Postgres) {
        const QString mainSchema = db::defaultSchemaName(db::Role::Main);
        const QString schema = main.schema();
        // What stands before the main schema's default name is carried over to the sibling: were
        // the default names main and log, t1_main would lead to t1_log. Without that ending no
        // sibling name can be derived.
        if (!schema.endsWith(mainSchema))
            throw db::DbError(3704, QStringLiteral("%1 database is not open").arg(db::roleName(role)));
        const QSqlDatabase q = main.qt();
        db::Location where;
        where.engine = db::Engine::Postgres;
        where.host = q.hostName();
        where.port = q.port() > 0 ? q.port() : 5432;
        where.database = q.databaseName();
        where.user = q.userName();
        where.password = q.password();
        where.schema = schema.left(schema.size() - mainSchema.size()) + db::defaultSchemaName(role);
        db::Database opened = db::Database::open(role, where);
        // A schema without tables counts as a database not made yet. It is closed and kept out of
        // the connections, so a later call looks again.
        if (db::SchemaRegistry::instance().hasNoTable(opened)) {
            opened.close();
            return std::nullopt;
        }
        m_connections.set(role, opened);
        return opened;
    }
    // A database file that does not exist has nothing to upgrade: when it is
    // made it is made at the current schema.
    const QString file = DataFolder::file(db::defaultFileName(role));
    if (!QFileInfo::exists(file))
        return std::nullopt;
    return m_connections.open(role, file);
}

SchemaUpgrade::StepOutcome SchemaUpgrade::runStep(int number)
{
    StepOutcome out;
    out.number = number;
    const UpgradeStep *step = findStep(number);
    try {
        // Thrown inside the try, so an unknown number comes back as a Failed outcome with error 5.
        if (!step)
            throw db::DbError(5, QStringLiteral("No schema change numbered %1").arg(number));
        const std::optional<db::Database> found = databaseFor(step->role);
        if (!found) {
            out.outcome = Outcome::AlreadyApplied;
            return out;
        }
        const db::Database db = *found;
        // Must come before isApplied and the INSERT, which both need the SchemaVersion table.
        db::SchemaRegistry::ensureVersionTable(db);
        if (db::SchemaRegistry::isApplied(db, kMigrationArea, number)) {
            out.outcome = Outcome::AlreadyApplied;
            return out;
        }
        // The change and its record share this transaction, so a failure in either keeps both out
        // and the step can be run again.
        db::Transaction tx(db, openWrite(OpenWrite::SchemaSetup));
        const StepRunResult result = step->apply(db, m_context);
        db.exec(QStringLiteral("INSERT INTO SchemaVersion (Area, Number, Name, AppliedAt) VALUES (?, ?, ?, ?)"),
                {kMigrationArea, number, step->caption, Clock::current().now().toString(Qt::ISODate)});
        tx.commit();
        // A step that found everything in place is still recorded, but reported as AlreadyApplied.
        out.outcome = result.changedAnything() ? Outcome::Applied : Outcome::AlreadyApplied;
    } catch (const AppError &e) {
        out.outcome = Outcome::Failed;
        out.errorNumber = e.number();
        out.error = e.description();
    } catch (const std::exception &e) {
        out.outcome = Outcome::Failed;
        out.errorNumber = errors::General;
        out.error = QString::fromUtf8(e.what());
    }
    return out;
}

QVector<SchemaUpgrade::StepOutcome> SchemaUpgrade::runPending()
{
    QVector<StepOutcome> out;
    for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::Log, db::Role::CallerId}) {
        // The try sits inside the loop, so an AppError from one database does not keep the next
        // from its upgrade.
        try {
            if (const std::optional<db::Database> found = databaseFor(role)) {
                QStringList findings;
                if (!db::SchemaRegistry::instance().upgrade(*found, &findings).isEmpty())
                    out << StepOutcome{0, Outcome::Applied, 0, {}, findings};
            }
        } catch (const AppError &e) {
            // Number 0 stands for the database as a whole, not for a step.
            out << StepOutcome{0, Outcome::Failed, e.number(), e.description()};
        }
    }
    return out;
}

QVector<SchemaUpgrade::StepOutcome> SchemaUpgrade::runYearSet(int year)
{
    QVector<StepOutcome> out;
    // A failed step does not stop those after it; each has its own outcome.
    for (int n : yearSetSteps(year))
        out << runStep(n);
    return out;
}

} // namespace tarvelo::maintenance
