#include "common/db/DbError.h"

namespace tarvelo::db {
namespace {
int numberOf(const QSqlError &e)
{
    bool ok = false;
    const int n = e.nativeErrorCode().toInt(&ok);
    return ok ? n : 3146; // the old "ODBC call failed" general database error
}
} // namespace

DbError::DbError(const QSqlError &error, const QString &statement)
    : AppError(numberOf(error), error.text()), m_statement(statement)
{
    const QString code = error.nativeErrorCode();
    const QString text = error.text();
    // SQLite: 2067 SQLITE_CONSTRAINT_UNIQUE / 1555 PRIMARYKEY (extended codes),
    // or the plain message; PostgreSQL: SQLSTATE 23505.
    m_unique = code == QLatin1String("23505") || code == QLatin1String("2067")
               || code == QLatin1String("1555") || text.contains(QLatin1String("UNIQUE constraint"))
               || text.contains(QLatin1String("duplicate key"));
}

} // namespace tarvelo::db
