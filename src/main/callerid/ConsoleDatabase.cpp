#include "main/callerid/ConsoleDatabase.h"

#include "app/shell/FrmStart.h"
#include "callerid/console/ConsoleStart.h"
#include "common/core/DataFolder.h"
#include "common/db/DbError.h"
#include "common/db/Schema.h"
#include "common/session/Session.h"

#include <QFileInfo>

namespace tarvelo::callerid {

namespace {
// The path form records the main database, which names the console's
// server; it works on the session's path table, opened when there is one.
void openPathTable(Session &session)
{
    const QString file = DataFolder::file(db::defaultFileName(db::Role::Path));
    if (session.connections.has(db::Role::Path) || !QFileInfo::exists(file))
        return;
    try {
        session.connections.open(db::Role::Path, file);
    } catch (const db::DbError &) {
        // Told as the console's own trouble, without a path to change.
    }
}
} // namespace

bool openConsoleDatabase(Session &session)
{
    for (;;) {
        QString where = DataFolder::file(db::defaultFileName(db::Role::Path));
        try {
            where = consoleDatabaseLocation(mainPathOfWorkstation());
            const db::Database &d = session.connections.open(db::Role::CallerId, where);
            db::SchemaRegistry::instance().openForWork(d);
            return true;
        } catch (const db::DbError &e) {
            session.connections.close(db::Role::CallerId);
            openPathTable(session);
            if (!app::shell::askToTryAgain(session, e, where))
                return false;
        }
    }
}

} // namespace tarvelo::callerid
