#include "common/db/DbError.h"
#include "common/db/DbTexts.h"

#include "common/core/Reader.h"

#include <QRegularExpression>
#include <QStringList>

namespace tarvelo::db {
namespace {
int numberOf(const QSqlError &e)
{
    bool ok = false;
    const int n = e.nativeErrorCode().toInt(&ok);
    return ok ? n : 3146; // the old "ODBC call failed" general database error
}

bool anyOf(const QString &text, std::initializer_list<const char *> parts)
{
    for (const char *p : parts)
        if (text.contains(QLatin1String(p), Qt::CaseInsensitive))
            return true;
    return false;
}
} // namespace

DbError::Kind classify(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    const QString text = error.text();
    // SQLite: 2067 SQLITE_CONSTRAINT_UNIQUE / 1555 PRIMARYKEY (extended codes),
    // or the plain message; PostgreSQL: SQLSTATE 23505.
    if (code == QLatin1String("23505") || code == QLatin1String("2067") || code == QLatin1String("1555")
        || anyOf(text, {"UNIQUE constraint", "duplicate key"}))
        return DbError::Kind::Unique;
    // SQLite: 787 SQLITE_CONSTRAINT_FOREIGNKEY; PostgreSQL: SQLSTATE 23503.
    if (code == QLatin1String("23503") || code == QLatin1String("787") || anyOf(text, {"FOREIGN KEY constraint", "violates foreign key"}))
        return DbError::Kind::ForeignKey;
    // SQLite: SQLITE_BUSY / SQLITE_LOCKED and their extended codes;
    // PostgreSQL: 55P03 lock_not_available (lock_timeout ran out).
    static const QStringList busyCodes{QStringLiteral("5"),   QStringLiteral("6"),   QStringLiteral("261"),
                                       QStringLiteral("517"), QStringLiteral("262"), QStringLiteral("55P03")};
    if (busyCodes.contains(code) || anyOf(text, {"database is locked", "lock timeout"}))
        return DbError::Kind::Busy;
    // The server answered and refused the login (28P01/28000, a missing role
    // or database): reachable, but not for these credentials.
    if (code.startsWith(QLatin1String("28")) || code == QLatin1String("3D000")
        || anyOf(text, {"password authentication failed", "no password supplied", "does not exist", "authentication failed"}))
        return DbError::Kind::Other;
    // 40P01 deadlock_detected, 40001 serialization_failure.
    if (code == QLatin1String("40P01") || code == QLatin1String("40001") || anyOf(text, {"deadlock detected"}))
        return DbError::Kind::Conflict;
    // The server ended the session (57P01..57P03 admin/crash shutdown, 25P03
    // idle in transaction too long, class 08 connection exceptions), or the
    // socket went away: libpq then gives no SQLSTATE, only its own words.
    if (code.startsWith(QLatin1String("08")) || code == QLatin1String("57P01") || code == QLatin1String("57P02")
        || code == QLatin1String("57P03") || code == QLatin1String("25P03")
        || anyOf(text, {"terminating connection", "server closed the connection", "no connection to the server",
                        "could not send data to server", "could not receive data from server", "connection not open",
                        "SSL SYSCALL error", "connection to server", "Connection refused", "Connection timed out",
                        "could not connect to server", "timeout expired", "the database system is"}))
        return error.type() == QSqlError::ConnectionError && !anyOf(text, {"terminating connection"})
                       && anyOf(text, {"Connection refused", "could not connect", "timeout expired", "could not translate host",
                                       "the database system is starting", "the database system is shutting"})
                   ? DbError::Kind::Unreachable
                   : DbError::Kind::LostConnection;
    // SQLite: 8 SQLITE_READONLY (and its extended codes), 13 SQLITE_FULL,
    // 11 SQLITE_CORRUPT, 26 SQLITE_NOTADB; PostgreSQL: 25006 read-only
    // transaction, 53100 disk full.
    if (code == QLatin1String("8") || code == QLatin1String("264") || code == QLatin1String("520") || code == QLatin1String("776")
        || code == QLatin1String("1032") || code == QLatin1String("25006") || anyOf(text, {"readonly database", "read-only transaction"}))
        return DbError::Kind::ReadOnly;
    // 4874 SQLITE_IOERR_SHMSIZE: the -shm file could not grow, which is what
    // a start on a full disk meets first (no room for a new -shm).
    if (code == QLatin1String("13") || code == QLatin1String("53100") || code == QLatin1String("4874")
        || anyOf(text, {"database or disk is full", "No space left"}))
        return DbError::Kind::DiskFull;
    // PostgreSQL 22001 string_data_right_truncation ("value too long for type
    // character varying(50)"); SQLite a failed length CHECK of the column.
    if (code == QLatin1String("22001") || anyOf(text, {"value too long for type"})
        || (anyOf(text, {"CHECK constraint failed"}) && anyOf(text, {"length("})))
        return DbError::Kind::TooLong;
    if (code == QLatin1String("11") || code == QLatin1String("26") || code == QLatin1String("267") || code == QLatin1String("XX001")
        || anyOf(text, {"malformed", "file is not a database"}))
        return DbError::Kind::Damaged;
    return DbError::Kind::Other;
}

DbError::DbError(const QSqlError &error, const QString &statement)
    : AppError(numberOf(error), error.text()), m_statement(statement), m_kind(classify(error))
{
    if (m_kind == Kind::TooLong) {
        static const QRegularExpression length(QStringLiteral("(?:character varying\\(|length\\([^)]*\\)\\s*<=\\s*)(\\d+)"));
        if (const QRegularExpressionMatch m = length.match(error.text()); m.hasMatch())
            m_maxLength = m.captured(1).toInt();
    }
}

DbError::DbError(const QSqlError &error, const QString &statement, Kind kind)
    : AppError(numberOf(error), error.text()), m_statement(statement), m_kind(kind)
{
}

QString DbError::userText() const
{
    if (m_outcomeUnknown)
        return texts::kOutcomeUnknown;
    QString what;
    switch (m_kind) {
    case Kind::Busy: what = texts::kBusy; break;
    case Kind::Conflict: what = texts::kConflict; break;
    case Kind::LostConnection: what = texts::kLost; break;
    case Kind::Unreachable: what = texts::kUnreachable; break;
    case Kind::ReadOnly: what = texts::kReadOnly; break;
    case Kind::DiskFull: what = texts::kDiskFull; break;
    case Kind::Damaged: what = texts::kDamaged; break;
    case Kind::TooLong: what = tooLongText(); break;
    case Kind::ForeignKey: what = texts::kNamedElsewhere; break;
    case Kind::Unique:
    case Kind::Other: what = texts::kOther; break;
    }
    return what + QStringLiteral("\n") + texts::kNothingSaved;
}

QString DbError::tooLongText() const
{
    return m_maxLength > 0 ? reader::texts::tooLong(texts::kTypedText, m_maxLength) : texts::kTypedText + texts::kTooLongNoLimit;
}

DbError DbError::busy(const QString &description) { return DbError(5, description, Kind::Busy); }

} // namespace tarvelo::db
