#pragma once
#include "common/core/AppError.h"

#include <QSqlError>

namespace tarvelo::db {

// A failed statement. Carries the engine's message and the statement text
// (never the bound values) so logs say what went wrong; userText() is what a
// cashier reads: in Persian, and whether the change was saved.
class DbError : public AppError {
public:
    // What went wrong, as far as the user is concerned.
    enum class Kind {
        Other,
        Unique,         // a duplicate key or unique constraint
        Busy,           // another connection held a lock past the wait
        Conflict,       // deadlock or serialization failure: running again may succeed
        LostConnection, // the server went away or ended this connection
        Unreachable,    // the server could not be reached at all
        ReadOnly,       // the file or the server refuses writes
        DiskFull,
        Damaged,        // the database file is malformed
        TooLong,        // a text longer than its column holds
        ForeignKey,     // a row named by another, or a reference naming no row
    };

    DbError(const QSqlError &error, const QString &statement);
    DbError(const QSqlError &error, const QString &statement, Kind kind);
    DbError(int number, const QString &description) : AppError(number, description) {}
    DbError(int number, const QString &description, Kind kind) : AppError(number, description), m_kind(kind) {}
    const QString &statement() const { return m_statement; }
    Kind kind() const { return m_kind; }
    // For TooLong: how many letters the column holds (0 when the engine did not say).
    int maxLength() const { return m_maxLength; }
    // For TooLong: the refusal, saying how long the text may be.
    QString tooLongText() const;
    // True when the engine refused a duplicate key or a unique constraint.
    bool isUniqueViolation() const { return m_kind == Kind::Unique; }
    // True when the engine refused a delete of a row others name, or a
    // reference to a row that is not there.
    bool isForeignKeyViolation() const { return m_kind == Kind::ForeignKey; }
    // True when another connection held a lock past the wait: the database
    // is busy, not missing or damaged.
    bool isBusy() const { return m_kind == Kind::Busy; }
    bool isConflict() const { return m_kind == Kind::Conflict; }
    bool isConnectionLost() const { return m_kind == Kind::LostConnection || m_kind == Kind::Unreachable; }
    // The connection went away while COMMIT was on its way: the server may
    // or may not have stored the change.
    bool outcomeUnknown() const { return m_outcomeUnknown; }
    void setOutcomeUnknown() { m_outcomeUnknown = true; }
    // Persian, and says whether anything was saved.
    QString userText() const;
    static DbError busy(const QString &description);

private:
    QString m_statement;
    Kind m_kind = Kind::Other;
    int m_maxLength = 0;
    bool m_outcomeUnknown = false;
};

// The kind of a failure the engines report in `error`.
DbError::Kind classify(const QSqlError &error);

} // namespace tarvelo::db
