#pragma once
#include "common/db/Database.h"
#include "common/db/RowStamp.h"

#include <QSqlRecord>

#include <optional>

namespace tarvelo {
class Session;
}

#include "common/core/Reader.h"

namespace tarvelo::app::definitions {

// What the table boxes of FrmMizManage hold when a table is saved.
struct TableValues {
    QString number;
    QString description;
    QString seats;
    QString group;
    QString minutes;
};

// Groups of tables and the tables of each group. No widgets. Every write
// needs the tables' access level (feature 7).
class TableGroups {
public:
    explicit TableGroups(const Session &session);

    QVector<QSqlRecord> groups() const;
    // Highest group code plus one, 1 when there is none.
    qint64 nextGroupCode() const;
    // Saves a new group; throws UserRefusal for a missing code or name.
    qint64 insertGroup(const QString &code, const QString &name) const;
    // Group `id` as the screen loaded it (`loaded`, groupStamp(id)): checked
    // as insertGroup, refused for a new name while tables carry the old one,
    // and refused when another workstation changed or deleted it since.
    void updateGroup(qint64 id, const QString &code, const QString &name, const db::Loaded &loaded) const;
    // Refuses while a table carries the group's name, and as updateGroup does.
    void removeGroup(qint64 id, const db::Loaded &loaded) const;
    // The group and its stamp as stored now (the stamp taken first).
    std::optional<QSqlRecord> group(qint64 id) const;
    db::Loaded groupStamp(qint64 id) const;
    // The version of a row of groups() or tables(), from the read that listed it.
    static db::Loaded listedGroupVersion(const QSqlRecord &row);
    static db::Loaded listedTableVersion(const QSqlRecord &row);

    // All tables, or those of the group named `group`, by number.
    QVector<QSqlRecord> tables(const std::optional<QString> &group = std::nullopt) const;
    qint64 nextTableNumber() const;
    // The seats and minutes are read as countField reads them: a text that
    // is no whole number is refused by the box's name.
    qint64 insertTable(const TableValues &values) const;
    // `loaded` as updateGroup's, from tableStamp(id).
    void updateTable(qint64 id, const TableValues &values, const db::Loaded &loaded) const;
    // A count box (seats, the table's minutes "زمان"): a whole number of
    // its Long column, an empty box 0.
    static reader::Field countField(const QString &name);
    // A group's code, its place among the groups: a figure of its Long column.
    static reader::Field groupCodeField();
    // Refuses while an order names the table's number, and as updateTable does.
    void removeTable(qint64 id, const db::Loaded &loaded) const;
    std::optional<QSqlRecord> table(qint64 id) const;
    db::Loaded tableStamp(qint64 id) const;

private:
    // The inserts (no `loaded`, id 0) and the updates share their checks.
    qint64 writeGroup(qint64 id, const QString &code, const QString &name, const db::Loaded *loaded) const;
    qint64 writeTable(qint64 id, const TableValues &values, const db::Loaded *loaded) const;
    const Session &m_session;
    db::Database m_db;
};

} // namespace tarvelo::app::definitions
