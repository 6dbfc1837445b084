/*
 * Holds a program's databases by role, either open in m_open or waiting in m_deferred with a
 * function that opens them. Both get() overloads first call openDeferred, so a role kept for later
 * is opened by its first use, even through a const object. Whatever gets opened passes through
 * keep, which drops the waiting entry and sets the write guards.
 */
#include "common/db/Connections.h"
#include "common/db/DbError.h"

#include <QThread>

#include <optional>

namespace tarvelo::db {

// Held by shared_ptr, so copies of a Connections made before the first use find the same opened
// database.
struct Connections::Deferred {
    std::function<Database()> opener;
    QThread *thread = nullptr;
    std::optional<Database> opened; // once one of the copies opened it
};

Database &Connections::open(Role role, const QString &where, const QString &schemaPrefix)
{
    Location loc = Location::parse(where, role, schemaPrefix);
    if (isAlwaysLocal(role) && loc.engine != Engine::Sqlite)
        throw DbError(3044, QStringLiteral("%1 database must be a local file").arg(roleName(role)));
    set(role, Database::open(role, loc));
    return m_open[role];
}

void Connections::openWhenAsked(Role role, std::function<Database()> opener)
{
    // A database already kept for the role is dropped, so the next get() goes to the opener.
    m_open.remove(role);
    auto deferred = std::make_shared<Deferred>();
    deferred->opener = std::move(opener);
    deferred->thread = QThread::currentThread();
    m_deferred.insert(role, std::move(deferred));
}

void Connections::openDeferred(Role role) const
{
    const auto it = m_deferred.constFind(role);
    if (it == m_deferred.constEnd())
        return;
    // A copy of the pointer, because keep removes the map entry that `it` refers to.
    const std::shared_ptr<Deferred> deferred = *it;
    if (!deferred->opened) {
        // A connection belongs to the thread that opens it.
        if (QThread::currentThread() != deferred->thread)
            throw DbError(3704, QStringLiteral("%1 database is asked for on another thread before it was opened").arg(roleName(role)));
        // If the opener throws, opened stays empty and the role stays deferred, so the next
        // request tries again.
        deferred->opened = deferred->opener();
    }
    keep(role, *deferred->opened);
}

void Connections::set(Role role, const Database &db) { keep(role, db); }

void Connections::keep(Role role, const Database &db) const
{
    m_deferred.remove(role);
    // What the program keeps is guarded: a shared database takes a write only
    // inside a transaction, which takes its write's grant.
    Database &kept = m_open[role] = db.guarded();
    if (!isAlwaysLocal(role))
        kept.requireGrantedWrites();
}
bool Connections::has(Role role) const
{
    // A deferred role counts as present without being opened, so get() may still throw after has()
    // said true.
    return m_deferred.contains(role) || (m_open.contains(role) && m_open.value(role).isValid());
}

const Database &Connections::get(Role role) const
{
    openDeferred(role);
    auto it = m_open.constFind(role);
    if (it == m_open.constEnd() || !it->isValid())
        throw DbError(3704, QStringLiteral("%1 database is not open").arg(roleName(role)));
    return *it;
}

Database &Connections::get(Role role)
{
    openDeferred(role);
    auto it = m_open.find(role);
    if (it == m_open.end() || !it->isValid())
        throw DbError(3704, QStringLiteral("%1 database is not open").arg(roleName(role)));
    return *it;
}

void Connections::close(Role role)
{
    m_deferred.remove(role);
    auto it = m_open.find(role);
    if (it != m_open.end()) {
        it->close();
        m_open.erase(it);
    }
}

void Connections::truncateLogs() const
{
    // Goes through m_open alone, so a deferred role is not opened just to trim its log.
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
    // Must come before the closing loop: a closed connection is skipped by truncateLogs.
    truncateLogs();
    for (auto &db : m_open)
        db.close();
    m_open.clear();
    m_deferred.clear();
}

} // namespace tarvelo::db
