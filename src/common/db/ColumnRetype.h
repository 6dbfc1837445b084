#pragma once
#include "common/db/Database.h"

#include <QString>

namespace tarvelo::db {

// A numbered migration's step: gives the column `column` of an existing
// `table` the type the schema registry now declares for it (a code widened
// to what its key holds), every row and index kept. Nothing when the table
// or the column is not there yet (it is then made as declared). PostgreSQL
// changes the column's type in place; SQLite, which cannot, makes the table
// again from its own definition with only that column's changed, copies its
// rows, and keeps its indexes and the next identity it gives.
void retypeColumn(const Database &db, const QString &table, const QString &column);

} // namespace tarvelo::db
