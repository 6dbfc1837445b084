#pragma once
// The version of a customer's debit/credit entry (Res_tblBedBes), one
// definition for every reader and writer of the entries: the entries
// screen, which lists, edits and deletes them, and the order save, which
// settles the entries an order screen applied to its amounts. The entries
// are keyed by a typed customer code with no parent row to lock, so each
// write compares the entry itself.
#include "common/db/RowStamp.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>

namespace tarvelo::customers {

// The columns the version covers: what the entries screen shows and writes
// back, and the settled flag a settlement changes.
const QStringList &entryVersionColumns();
// The stamped read of one entry by IDBedBes: those columns in that order.
const QString &entryVersionRead();
// The version of the entry `row` holds, from any read that returns those
// columns (the read that listed it, or the order lookup's).
db::Loaded entryVersion(const QSqlRecord &row);

} // namespace tarvelo::customers
