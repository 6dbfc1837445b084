#pragma once
#include "common/db/Database.h"

#include <QString>
#include <QVariantList>
#include <QVector>

struct sqlite3;

namespace tarvelo::db {

// One figure of a grouped read: the SUM or the MIN of an expression, under a name.
struct Aggregate {
    enum class Kind { Sum, Min };
    Kind kind = Kind::Sum;
    QString expression;
    QString name;
};

// The rows of "SELECT <key> AS <keyName>, <aggregates> <from> GROUP BY <key>
// ORDER BY <key>", `from` being "FROM ... [WHERE ...]" with `params` bound in
// order; the expressions carry no parameters of their own.
//
// SQLite sorts every row it reads before it sums a group, which over a year
// of order lines costs twice what reading them does. There the rows are
// summed by key as the engine reads them, unsorted, the way SQLite sums: SUM
// is an integer while every value is one, else a real, and NULL when no value
// is given; MIN and the key's order compare texts by their bytes (so neither
// expression may carry a collation of its own). A result this folding could
// give otherwise (a real or blob key, keys of two kinds, a text under SUM, a
// blob or numbers and texts together under MIN, an integer sum that
// overflows, a value bound of an unusual kind) is left to the engine's own
// grouped query, which answers instead. PostgreSQL runs that query always.
QVector<QSqlRecord> groupedRows(const Database &db, const QString &key, const QString &keyName,
                                const QVector<Aggregate> &aggregates, const QString &from, const QVariantList &params);

// One part of a grouped read: "FROM ... [WHERE ...]" and its values.
struct GroupedPart {
    QString from;
    QVariantList params;
};

// groupedRows over the rows of several parts that share no row, read at
// once: each part but the last beside on a connection of its own, the last
// on `db`, and the groups of the parts added up here. Integer sums add up
// exactly; a real sum is the sum of the parts' sums. Where adding up could
// answer otherwise than the one query (keys or minimums of two kinds, an
// integer sum that overflows), `whole` (the union of the parts) is read
// instead, as one grouped query. SQLite only: on PostgreSQL, whose
// collation orders the texts, `whole` is read as one query always.
QVector<QSqlRecord> groupedRowsInParts(const Database &db, const QString &key, const QString &keyName,
                                       const QVector<Aggregate> &aggregates, const QVector<GroupedPart> &parts,
                                       const GroupedPart &whole);

// Gives a SQLite connection the aggregate the folding runs inside the query
// (tarvelo_fold); Database::open calls it on each one.
void registerFolding(sqlite3 *handle);

} // namespace tarvelo::db
