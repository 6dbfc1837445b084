#pragma once
// Every field of a test's rows at its longest, as the fields table
// (common/core/Fields.h) gives it: a name, an address or a note as long as
// its column takes, for the paper check and the list walks.
#include "common/core/Fields.h"
#include "common/db/Schema.h"

#include <QStringList>

#include <stdexcept>

namespace tarvelo::fixture {

// The letters `column` of `table` holds (255 for a text column that names
// no length, a long text's too: its box takes what a text column takes).
inline int columnLength(const QString &table, const QString &column, db::Role role = db::Role::Main)
{
    const db::Table *t = db::SchemaRegistry::instance().table(role, table);
    if (!t)
        throw std::invalid_argument("no table " + table.toStdString());
    for (const db::Column &c : t->columns)
        if (c.name.compare(column, Qt::CaseInsensitive) == 0)
            return c.type == db::ColumnType::Text && c.length > 0 ? c.length : 255;
    throw std::invalid_argument("no column " + table.toStdString() + "." + column.toStdString());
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
