#pragma once
#include "common/core/AppError.h"

#include <QSqlError>

namespace tarvelo::db {

// A failed statement. Carries the engine's message and the statement text
// (never the bound values) so the error box and logs say what went wrong.
class DbError : public AppError {
public:
    DbError(const QSqlError &error, const QString &statement);
    DbError(int number, const QString &description) : AppError(number, description) {}
    const QString &statement() const { return m_statement; }
    // True when the engine refused a duplicate key or a unique constraint.
    bool isUniqueViolation() const { return m_unique; }
    // True when another connection held a lock past the wait: the database
    // is busy, not missing or damaged.
    bool isBusy() const { return m_busy; }
    static DbError busy(const QString &description);

private:
    QString m_statement;
    bool m_unique = false;
    bool m_busy = false;
};

} // namespace tarvelo::db
