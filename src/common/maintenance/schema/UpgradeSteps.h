#pragma once
#include "common/db/Schema.h"

#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

namespace tarvelo::maintenance {

// Column kinds as the old upgrade statements name them.
enum class OldType { Identity, Long, Byte, Double, YesNo, Text };

struct StepColumn {
    QString name;
    OldType type = OldType::Text;
    int length = 255;
};

// Values that only the running program knows.
enum class StepValue { None, RunningUser, DefaultCustomerPin };

struct StepDefault {
    QString column;
    QVariant value;
    StepValue special = StepValue::None;
};

// What a default statement needs besides the database.
struct UpgradeContext {
    QString userName;          // the user who runs the upgrade
    QString defaultCustomerPin; // written into the customers' PIN column
};

struct StepRunResult {
    QStringList addedColumns;  // "Table.Column"
    QStringList createdTables;
    bool changedAnything() const { return !addedColumns.isEmpty() || !createdTables.isEmpty(); }
};

// One definition statement of an upgrade step: add columns to a table or
// create a table, with the defaults it writes when it really changed something.
struct StepDefinition {
    bool create = false;
    QString table;
    QVector<StepColumn> columns;
    bool everyRow = false;          // UPDATE every row (only the columns really added)
    bool insert = false;            // INSERT one row (only into a table just created)
    QVector<StepDefault> defaults;
    // Extra work after the defaults, run when this definition changed something.
    std::function<void(const db::Database &)> after;
};

// One numbered change of the schema history.
struct UpgradeStep {
    int number = 0;
    db::Role role = db::Role::Main;
    QString caption;
    QVector<StepDefinition> definitions;
    // Defaults that need every definition to have changed something.
    std::function<void(const db::Database &)> whenAllChanged;

    UpgradeStep &addColumns(const QString &table, const QVector<StepColumn> &columns);
    UpgradeStep &createTable(const QString &table, const QVector<StepColumn> &columns);
    UpgradeStep &setEveryRow(const QString &table, const QVector<StepDefault> &values);
    UpgradeStep &insertRow(const QString &table, const QVector<StepDefault> &values);
    UpgradeStep &then(std::function<void(const db::Database &)> work);

    // Runs the step on `db` (the caller holds the transaction). Columns and
    // tables that are already there are left alone and get no defaults; a
    // table that does not exist yet is not altered (it is created later at
    // its current shape). Throws on any failure.
    StepRunResult apply(const db::Database &db, const UpgradeContext &context) const;
};

// The numbered steps: 1-41 the single changes, 101-145 the 1394 set,
// 201-213 the 1395 set. Numbers are their migration numbers.
const QVector<UpgradeStep> &upgradeSteps();
const UpgradeStep *findStep(int number);
QVector<const UpgradeStep *> stepsInRange(int first, int last);

inline const QString kMigrationArea = QStringLiteral("maintenance");

// The context used when migrations run on their own (at open); screens set
// the running user before they run steps.
UpgradeContext &currentUpgradeContext();
// The configured default customer PIN (setting "Customers/DefaultPin", shipped 5873).
QString defaultCustomerPin();

// Registers every step as a migration of the schema registry, plus the
// tables only the upgrade creates and the rows it ships. Idempotent.
void registerMigrations();

} // namespace tarvelo::maintenance
