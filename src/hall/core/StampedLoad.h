#pragma once
#include "common/db/Database.h"
#include "common/db/RowStamp.h"

#include <QSqlRecord>
#include <QVariantList>
#include <QVector>

#include <optional>
#include <utility>

namespace tarvelo::hall {

// A record as a screen loaded it, with the version its update or delete
// hands back: a screen keeps it beside what it shows.
template <typename Record>
struct Stamped : Record {
    Stamped(Record record, db::Loaded version) : Record(std::move(record)), loaded(std::move(version)) {}
    db::Loaded loaded;
};

// The version a screen keeps of what it shows: none when the row was gone
// when it looked, so its update or delete is refused.
template <typename Record>
std::optional<db::Loaded> versionOf(const std::optional<Stamped<Record>> &stored)
{
    return stored ? std::optional<db::Loaded>(stored->loaded) : std::nullopt;
}

// One row, by `rowSql` (every column of it, bound to `id`), as a record with
// the version its writer checks again. One read gives both: the version is of
// exactly the row shown.
template <typename Record, typename FromRow>
std::optional<Stamped<Record>> loadStamped(const db::Database &db, const QString &rowSql, qint64 id, FromRow fromRow)
{
    const QVector<QSqlRecord> rows = db.rows(rowSql, {id});
    if (rows.isEmpty())
        return std::nullopt;
    return Stamped<Record>(fromRow(rows.first()), db::Loaded(db::rowStamp(rows, -1)));
}

// The version a record picked in a list carries when the pick loads it
// whole (its lines, which the list does not show): the load's own while what
// the list showed of it reads the same in the load (`asListed`); else one no
// write matches, so its save and delete are refused as changed elsewhere.
template <typename Record>
std::optional<db::Loaded> pickedVersionOf(const std::optional<Stamped<Record>> &stored, bool asListed)
{
    if (!stored)
        return std::nullopt;
    if (asListed)
        return stored->loaded;
    // Not a fingerprint of any read: no check of what is stored matches it.
    return db::Loaded(QByteArrayLiteral("listed:") + stored->loaded.stamp());
}

// The rows of a list read, each as a record with its version from this
// read, as loadStamped gives one: `sql` reads every column of the table, as
// the record's `rowSql` does, so a pick of a listed row never reads its
// version again.
template <typename Record, typename FromRow>
QVector<Stamped<Record>> listStamped(const db::Database &db, const QString &sql, const QVariantList &params, FromRow fromRow)
{
    QVector<Stamped<Record>> out;
    for (const QSqlRecord &row : db.rows(sql, params))
        out.push_back(Stamped<Record>(fromRow(row), db::listedVersion(row)));
    return out;
}

} // namespace tarvelo::hall
