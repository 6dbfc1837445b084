#pragma once
// Shared state of the copies of one Database; private to common/db.
#include "common/db/Database.h"
#include "common/core/WriteRight.h"

#include <QHash>

namespace tarvelo::db {

struct Database::State {
    Role role = Role::Main;
    Engine engine = Engine::Sqlite;
    QString connectionName;
    QString schema;
    QString display;
    bool lost = false;   // the connection broke; the next action makes it again
    bool closed = false; // closed on purpose: it stays closed
    int depth = 0;       // nesting of Transaction objects
    bool writesNeedGrant = false; // a shared database: a write runs only inside a granted transaction
    bool doomed = false; // an inner transaction failed; the outer one must not commit
    // The write the outermost transaction was begun for (WriteWatch.h).
    const WriteRight *grantRight = nullptr;
    OpenWrite grantOpen = OpenWrite::Count;
    int reuseDepth = 0;  // nesting of StatementReuse scopes
    int keepDepth = 0;   // of those, the ones that keep their writes
    QHash<QString, QSqlQuery> prepared; // by statement text, while a scope is open
    QHash<QString, QSqlQuery> kept;     // writes kept for the next scope that keeps them
    ~State()
    {
        prepared.clear();
        kept.clear();
        if (!connectionName.isEmpty() && QSqlDatabase::contains(connectionName)) {
            {
                QSqlDatabase db = QSqlDatabase::database(connectionName, false);
                db.close();
            }
            QSqlDatabase::removeDatabase(connectionName);
        }
    }
};

} // namespace tarvelo::db
