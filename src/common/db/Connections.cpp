#include "common/db/Connections.h"
#include "common/db/DbError.h"

namespace tarvelo::db {

Database &Connections::open(Role role, const QString &where, const QString &schemaPrefix)
{
    Location loc = Location::parse(where, role, schemaPrefix);
    if (isAlwaysLocal(role) && loc.engine != Engine::Sqlite)
        throw DbError(3044, QStringLiteral("%1 database must be a local file").arg(roleName(role)));
    set(role, Database::open(role, loc));
    return m_open[role];
}

void Connections::set(Role role, const Database &db)
{
    // What the program keeps is guarded: a shared database takes a write only
    // inside a transaction, which takes its write's grant.
    Database &kept = m_open[role] = db.guarded();
    if (!isAlwaysLocal(role))
        kept.requireGrantedWrites();
}
bool Connections::has(Role role) const { return m_open.contains(role) && m_open.value(role).isValid(); }

const Database &Connections::get(Role role) const
{
    auto it = m_open.constFind(role);
    if (it == m_open.constEnd() || !it->isValid())
        throw DbError(3704, QStringLiteral("%1 database is not open").arg(roleName(role)));
    return *it;
}

Database &Connections::get(Role role)
{
    auto it = m_open.find(role);
    if (it == m_open.end() || !it->isValid())
        throw DbError(3704, QStringLiteral("%1 database is not open").arg(roleName(role)));
    return *it;
}

void Connections::close(Role role)
{
    auto it = m_open.find(role);
    if (it != m_open.end()) {
        it->close();
        m_open.erase(it);
    }
}

void Connections::truncateLogs() const
{
    for (const Database &db : m_open) {
        try {
            if (db.isValid() && db.isOpen())
                db.truncateWal();
        } catch (const DbError &) {
        }
    }
}

void Connections::closeAll()
{
    truncateLogs();
    for (auto &db : m_open)
        db.close();
    m_open.clear();
}

} // namespace tarvelo::db
