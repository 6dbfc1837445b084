/*
 * Checks that the numbered upgrade steps and the declared schema agree. An old database is derived
 * by subtracting from the declarations what the steps add; the schema registry then brings it up,
 * and its shape is compared with that of a fresh one. Another test looks for step tables and
 * columns that no declaration holds, and the last expects a fresh database to answer SchemaUpgrade
 * with steps already applied.
 */
#include "UpgradeTestSupport.h"
#include "common/db/Transaction.h"
#include "common/maintenance/upgrade/SchemaUpgrade.h"

#include <QSet>

using namespace tarvelo;
using namespace tarvelo::maintenance;
using namespace tarvelo::maintenance::testing;
using namespace Qt::StringLiterals;

namespace {

// Builds every declared table of `role` in its shape before the history:
// without the columns a step adds and without the tables a step creates.
void createPreUpgradeShape(const db::Database &db, db::Role role)
{
    // Keyed by lower-case table name, so a difference in case between a step and a declaration
    // does not matter.
    QMap<QString, QSet<QString>> added;
    QSet<QString> created;
    for (const UpgradeStep &s : upgradeSteps()) {
        if (s.role != role)
            continue;
        for (const StepDefinition &d : s.definitions) {
            if (d.create)
                created.insert(d.table.toLower());
            else
                for (const StepColumn &c : d.columns)
                    added[d.table.toLower()].insert(c.name.toLower());
        }
    }
    // Each table is taken by value, because its columns and indexes are trimmed below and the
    // registry's declaration must stay whole.
    for (db::Table t : db::SchemaRegistry::instance().tables(role)) {
        if (created.contains(t.name.toLower()))
            continue;
        QVector<db::Column> kept;
        for (const db::Column &c : t.columns)
            if (!added.value(t.name.toLower()).contains(c.name.toLower()))
                kept << c;
        t.columns = kept;
        // An index could name a column just left out, which would make its statement fail.
        t.indexes.clear();
        for (const QString &s : db::createTableStatements(db.engine(), t))
            db.exec(s);
    }
}

} // namespace

class SchemaHistoryTest : public OldDatabaseTest {};

// Every table a step alters or creates has its current declaration, holding
// every column the steps add, so a fresh database is made at the same shape.
TEST_F(SchemaHistoryTest, EveryTableAndColumnOfTheHistoryIsDeclared)
{
    open({db::Role::Main});
    QStringList missing;
    for (const UpgradeStep &s : upgradeSteps()) {
        for (const StepDefinition &d : s.definitions) {
            // Held as a copy, so it stays valid after the loop that finds it.
            std::optional<db::Table> table;
            for (const db::Table &t : db::SchemaRegistry::instance().tables(s.role))
                if (t.name.compare(d.table, Qt::CaseInsensitive) == 0)
                    table = t;
            if (!table) {
                missing << QStringLiteral("%1 (step %2)").arg(d.table).arg(s.number);
                continue;
            }
            for (const StepColumn &c : d.columns) {
                bool found = false;
                for (const db::Column &col : table->columns)
                    found = found || col.name.compare(c.name, Qt::CaseInsensitive) == 0;
                if (!found)
                    missing << QStringLiteral("%1.%2 (step %3)").arg(d.table, c.name).arg(s.number);
            }
        }
    }
    // Only exact repeats go: a table missing for steps 3 and 7 still gives two lines.
    missing.removeDuplicates();
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u"\n"_s).toStdString();
}

TEST_F(SchemaHistoryTest, PreUpgradeDatabaseEndsAtTheFreshSchemaAndASecondRunChangesNothing)
{
    open({db::Role::Main, db::Role::Security, db::Role::CallerId});
    for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::CallerId}) {
        SCOPED_TRACE(db::roleName(role).toStdString());
        // A shape holds table and column names only, so equality here says nothing of types or
        // indexes.
        const SchemaShape fresh = shapeOf(database(role), role);

        db::Database old = openOld(role);
        createPreUpgradeShape(old, role);
        db::SchemaRegistry::instance().prepare(old);
        EXPECT_EQ(shapeOf(old, role), fresh);

        // Every step is recorded, so nothing runs again and nothing changes.
        EXPECT_TRUE(db::SchemaRegistry::instance().upgrade(old).isEmpty());
        EXPECT_EQ(shapeOf(old, role), fresh);
        // One row per step of this role: a step skipped or recorded twice makes the counts differ.
        const int steps = int(std::count_if(upgradeSteps().begin(), upgradeSteps().end(),
                                            [role](const UpgradeStep &s) { return s.role == role; }));
        EXPECT_EQ(old.scalar(u"SELECT COUNT(*) FROM SchemaVersion WHERE Area = ?"_s, {kMigrationArea}).toInt(), steps);
        old.close();
    }
}

TEST_F(SchemaHistoryTest, FreshDatabaseRecordsEveryStepAsApplied)
{
    open({db::Role::Main});
    // The empty context is enough, since a recorded step returns before its apply is called.
    SchemaUpgrade upgrade(session.connections, {});
    // 1 and 41 are the ends of the single changes, 101 and 145 lie in the 1394 range, 213 in the
    // 1395 range.
    for (int n : {1, 41, 101, 145, 213}) {
        const auto out = upgrade.runStep(n);
        EXPECT_EQ(out.outcome, SchemaUpgrade::Outcome::AlreadyApplied) << n;
    }
}
