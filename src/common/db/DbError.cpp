#include "common/db/DbError.h"

#include <QStringList>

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
    // SQLite: SQLITE_BUSY / SQLITE_LOCKED and their extended codes;
    // PostgreSQL: 55P03 lock_not_available (lock_timeout ran out).
    static const QStringList busyCodes{QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("261"), QStringLiteral("517"),
                                       QStringLiteral("262"), QStringLiteral("55P03")};
    m_busy = busyCodes.contains(code) || text.contains(QLatin1String("database is locked"));
}

DbError DbError::busy(const QString &description)
{
    DbError e(5, description);
    e.m_busy = true;
    return e;
}

} // namespace tarvelo::db
