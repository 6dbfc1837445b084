#pragma once
#include "common/db/Database.h"

#include <QMap>

namespace tarvelo::db {

// The open connections of one program, by role. The one place that knows
// where each role lives; nothing else builds connection strings.
class Connections {
public:
    // Opens `role` at `where` (a file name or postgresql:// URL) and keeps it.
    Database &open(Role role, const QString &where, const QString &schemaPrefix = {});
    void set(Role role, const Database &db);
    bool has(Role role) const;
    // Throws when the role has not been opened.
    const Database &get(Role role) const;
    Database &get(Role role);
    void close(Role role);
    // Closes every connection, the SQLite logs cut back first.
    void closeAll();
    // Empties each SQLite connection's write-ahead log where no other
    // connection reads or writes (Database::truncateWal); failures are left
    // for the next time.
    void truncateLogs() const;

    const Database &main() const { return get(Role::Main); }
    const Database &security() const { return get(Role::Security); }

private:
    QMap<Role, Database> m_open;
};

} // namespace tarvelo::db
