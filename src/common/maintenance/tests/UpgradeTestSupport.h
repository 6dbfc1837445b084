#pragma once
#include "common/db/Schema.h"
#include "common/maintenance/schema/UpgradeSteps.h"
#include "common/testing/TestDatabase.h"

#include <QDir>
#include <QMap>
#include <QSet>

namespace tarvelo::maintenance::testing {

// Tables and their column names (lower case: PostgreSQL folds them).
using SchemaShape = QMap<QString, QSet<QString>>;

inline SchemaShape shapeOf(const db::Database &db, db::Role role)
{
    SchemaShape shape;
    for (const db::Table &t : db::SchemaRegistry::instance().tables(role)) {
        if (!db.tableExists(t.name))
            continue;
        QSet<QString> cols;
        for (const QString &c : db.columns(t.name))
            cols.insert(c.toLower());
        shape.insert(t.name.toLower(), cols);
    }
    return shape;
}

// A second, empty database of `role` beside the fixture's own, as an older
// installation's file would be.
class OldDatabaseTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        registerMigrations();
        oldDir = dataDir.path() + QStringLiteral("/old");
        QDir().mkpath(oldDir);
    }

    db::Database openOld(db::Role role)
    {
        const QString where = fixture::testLocation(role, oldDir, schemaPrefix + QStringLiteral("old"));
        // The test's own handle: its rows go straight to the engine.
        return db::Database::open(role, db::Location::parse(where, role)).unguarded();
    }

    QString oldDir;
};

} // namespace tarvelo::maintenance::testing
