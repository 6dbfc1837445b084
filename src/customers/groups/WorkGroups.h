#pragma once
#include "common/db/Database.h"
#include "common/db/RowStamp.h"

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
    // The group's version from the read that listed it, for its edit or delete.
    std::optional<db::Loaded> version;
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
    // A row of all() as the group it shows, with its version from that read.
    static WorkGroup listed(const QSqlRecord &r);
    // True while a print route names the group.
    bool inUse(const QString &name) const;
    // Saves a new group (its id is not read); returns its id. Refuses an empty name.
    qint64 insert(const WorkGroup &group) const;
    // Saves group `group.id` as the screen loaded it (`loaded`, stampOf(id)
    // when it read the group): one another workstation changed or deleted
    // since is refused, as are an empty name and a new name for a group a
    // route uses.
    void update(const WorkGroup &group, const db::Loaded &loaded) const;
    void remove(qint64 id, const db::Loaded &loaded) const;
    // The version of what the register writes of group `id`, taken before it reads it.
    db::Loaded stampOf(qint64 id) const;

private:
    // The columns the register writes, as typed; refuses what cannot be stored.
    db::ColumnValues valuesOf(const WorkGroup &group) const;

    db::Database m_db;
};

} // namespace tarvelo::customers
