#pragma once
// Every field of a test's rows at its longest, as the fields table
// (common/core/Fields.h) gives it: a name, an address or a note as long as
// its column takes, for the paper check and the list walks.
#include "common/core/Fields.h"
#include "common/db/Schema.h"

#include <QStringList>

namespace tarvelo::fixture {

// The letters `column` of `table` holds (a long text's as a text column's
// 255: its box takes what a text column takes).
inline int columnLength(const QString &table, const QString &column, db::Role role = db::Role::Main)
{
    const int length = db::textLength(role, table, column);
    return length > 0 ? length : 255;
}

// The words of a name, an address or a note as long as `column` takes;
// `from` starts them elsewhere, so two fields hold different words.
inline QString longestWords(const QString &table, const QString &column, int from = 0, db::Role role = db::Role::Main)
{
    return fields::longestWords(columnLength(table, column, role), from);
}

// Each of `columns` of the rows of `table` (those `where` picks, every row
// without it) set to its longest words, each column's words its own.
inline void wordsAtTheirLongest(const db::Database &db, const QString &table, const QStringList &columns, const QString &where = {},
                                const QVariantList &params = {}, db::Role role = db::Role::Main)
{
    int from = 0;
    for (const QString &column : columns) {
        QVariantList bound{longestWords(table, column, from, role)};
        bound << params;
        db.exec(QStringLiteral("UPDATE %1 SET %2 = ?%3").arg(table, column, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where), bound);
        from += 17;
    }
}

} // namespace tarvelo::fixture
