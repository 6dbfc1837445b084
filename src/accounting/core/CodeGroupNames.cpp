/*
 * Loads code and name pairs for cost centres and floating codes into hashes through one shared
 * helper.
 */
#include "accounting/core/CodeGroupNames.h"

#include <QSqlRecord>

namespace tarvelo::accounting {

namespace {

// Expects the code in column 0 and the name in column 1. A code met twice keeps the later name,
// and the hash has no order.
QHash<QString, QString> namesOf(const db::Database &main, const QString &sql)
{
    QHash<QString, QString> out;
    for (const QSqlRecord &r : main.rows(sql))
        out.insert(r.value(0).toString(), r.value(1).toString());
    return out;
}

} // namespace

QHash<QString, QString> centreNames(const db::Database &main)
{
    return namesOf(main, QStringLiteral("SELECT Markaz, DescriptionMarkaz FROM AccCodeMarkaz"));
}

QHash<QString, QString> floatingCodeNames(const db::Database &main)
{
    return namesOf(main, QStringLiteral("SELECT Joze, DescriptionJoze FROM AccCodeJoze"));
}

} // namespace tarvelo::accounting
