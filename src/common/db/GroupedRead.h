#pragma once
#include "common/db/Database.h"

#include <QString>
#include <QVariantList>
#include <QVector>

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
// order.
//
// SQLite sorts every row it reads before it sums a group, which over a year
// of order lines costs twice what reading them does. There the rows are read
// once, unsorted, and summed by key here, as SQLite sums them: SUM is an
// integer while every value is one, else a real, and NULL when no value is
// given; MIN and the key's order compare texts by their bytes (so neither
// expression may carry a collation of its own). A result this folding could
// give otherwise (a real or blob key, keys of two kinds, a text under SUM, a
// blob or numbers and texts together under MIN, an integer sum that
// overflows, a value bound of an unusual kind) is left to the engine's own
// grouped query, which answers instead. PostgreSQL runs that query always.
QVector<QSqlRecord> groupedRows(const Database &db, const QString &key, const QString &keyName,
                                const QVector<Aggregate> &aggregates, const QString &from, const QVariantList &params);

} // namespace tarvelo::db
