#pragma once
#include "common/db/Database.h"

#include <QByteArray>
#include <QSqlRecord>
#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo::customers {

// One work group as the register edits it.
struct WorkGroup {
    qint64 id = 0; // 0: a new group
    QString name;
    bool tax = false;
    bool serviceCharge = false;
    QString percent;         // as typed; its leading number is stored
    bool noSubscription = false;
    QString defaultCustomer; // subscription number as text; empty: 0
    QString customerName;
};

// Work groups (Res_GroupWork): names under which print routes gather, with
// their settings. A group a print route names keeps its name and cannot be
// deleted; both are checked again inside the write's transaction.
class WorkGroups {
public:
    explicit WorkGroups(const db::Database &db) : m_db(db) {}

    // Every group in stored order.
    QVector<QSqlRecord> all() const;
    std::optional<WorkGroup> find(qint64 id) const;
    // True while a print route names the group.
    bool inUse(const QString &name) const;
    // Saves a new group (id 0) or group `id`; returns its id. Refuses an
    // empty name, and a new name for a group a route uses. `loaded`,
    // stampOf(id) when the screen read the group: one another workstation
    // changed since is refused (an empty stamp is not compared).
    qint64 save(const WorkGroup &group, const QByteArray &loaded = {}) const;
    void remove(qint64 id, const QByteArray &loaded = {}) const;
    // The stamp of what the register writes of group `id`, taken before it reads it.
    QByteArray stampOf(qint64 id) const;

private:
    db::Database m_db;
};

} // namespace tarvelo::customers
