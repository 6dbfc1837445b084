#pragma once
#include "common/db/Database.h"
#include "common/db/RowStamp.h"

#include <QSqlRecord>

#include <optional>

namespace tarvelo::hall {

// One row, by `rowSql` (every column of it, bound to `id`), as a record with
// the stamp its writer checks again. Stamped first: a change between the two
// reads refuses the write rather than lets it write over what was not shown.
template <typename Record, typename FromRow>
std::optional<Record> loadStamped(const db::Database &db, const QString &rowSql, qint64 id, FromRow fromRow)
{
    const QByteArray stamp = db::rowStamp(db, rowSql, {id});
    const auto row = db.row(rowSql, {id});
    if (!row)
        return std::nullopt;
    Record record = fromRow(*row);
    record.loadedStamp = stamp;
    return record;
}

} // namespace tarvelo::hall
