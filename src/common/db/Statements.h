#pragma once
#include "common/db/Database.h"

#include <QPair>
#include <QString>
#include <QVariantList>

namespace tarvelo::db {

// A statement and its bound values, for a caller that sends several as one
// (on PostgreSQL each statement costs a round trip). Database::insert,
// Database::update and lockTable run the same texts.
using Statement = QPair<QString, QVariantList>;

Statement insertStatement(const QString &table, const ColumnValues &values);
Statement updateStatement(const QString &table, const ColumnValues &values, const QString &where = {},
                          const QVariantList &whereParams = {});
// PostgreSQL's lock of `table` until the transaction ends (no values).
QString lockStatement(const QString &table);

} // namespace tarvelo::db
