#pragma once
#include "common/db/Database.h"

#include <QMap>

#include <functional>
#include <memory>

namespace tarvelo::db {

// The open connections of one program, by role. The one place that knows
// where each role lives; nothing else builds connection strings.
class Connections {
public:
    // Opens `role` at `where` (a file name or postgresql:// URL) and keeps it.
    Database &open(Role role, const QString &where, const QString &schemaPrefix = {});
    // Keeps `role` as if open, and opens it with `opener` where it is first
    // asked for (on the thread that kept it): a role nothing asks for costs
    // no connection. Copies of these connections share the one it opens.
    void openWhenAsked(Role role, std::function<Database()> opener);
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
    struct Deferred;
    // Opens `role` if it was kept for opening when asked.
    void openDeferred(Role role) const;
    void keep(Role role, const Database &db) const;

    mutable QMap<Role, Database> m_open;
    mutable QMap<Role, std::shared_ptr<Deferred>> m_deferred;
};

} // namespace tarvelo::db
