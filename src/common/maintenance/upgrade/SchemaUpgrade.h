#pragma once
#include "common/db/Connections.h"
#include "common/maintenance/schema/UpgradeSteps.h"

#include <optional>

namespace tarvelo::maintenance {

// Runs the numbered steps of the schema history on demand (the upgrade
// screen), each in one transaction of its own and recorded when it ran.
class SchemaUpgrade {
public:
    enum class Outcome {
        Applied,        // it added or created something
        AlreadyApplied, // recorded before, or everything it adds was there
        Failed,         // rolled back; nothing of it stays
    };
    struct StepOutcome {
        int number = 0;
        Outcome outcome = Outcome::Failed;
        int errorNumber = 0;
        QString error;
        // What the steps found and left for a person (rows naming nothing).
        QStringList findings = {};
    };

    SchemaUpgrade(db::Connections &connections, UpgradeContext context);

    StepOutcome runStep(int number);
    // The year sets: 1394 and 1395; any other year runs nothing.
    QVector<StepOutcome> runYearSet(int year);
    static QVector<int> yearSetSteps(int year);
    // Every step the shared databases (main, security, log, caller ID) still
    // wait for: the login only reads them, so they run here. Returned: each
    // failure (rolled back on its own) and, per database that had steps
    // run, one Applied outcome; nothing when nothing waited.
    QVector<StepOutcome> runPending();

    // The names of the single changes' option buttons, in step order (1-41).
    static QStringList singleChangeOptions();

private:
    std::optional<db::Database> databaseFor(db::Role role);

    db::Connections &m_connections;
    UpgradeContext m_context;
};

} // namespace tarvelo::maintenance
