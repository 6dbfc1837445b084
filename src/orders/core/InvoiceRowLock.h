#pragma once
// Reading one invoice header row for the caller's write.
#include "common/db/Database.h"
#include "common/db/Transaction.h"

#include <QString>

namespace tarvelo::orders {

// `select` (a SELECT of Res_tblSefaresh rows) made to lock what it reads
// until the write transaction ends. On PostgreSQL the table lock is taken
// before the row lock, as the numbering lock is, so the two queue at the
// table instead of deadlocking; SQLite's write lock is already held.
inline QString forInvoiceWrite(const db::Database &main, QString select)
{
    if (main.engine() == db::Engine::Postgres) {
        if (main.inTransaction())
            db::lockForRowWrites(main, QStringLiteral("Res_tblSefaresh"));
        select += QStringLiteral(" FOR UPDATE");
    }
    return select;
}

} // namespace tarvelo::orders
