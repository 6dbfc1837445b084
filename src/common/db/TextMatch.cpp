#include "common/db/TextMatch.h"
#include "common/core/Digits.h"

namespace tarvelo::db {

QString containsCondition(const QString &column)
{
    return QStringLiteral(u"REPLACE(REPLACE(COALESCE(%1, ''), 'ي', 'ی'), 'ك', 'ک') LIKE ? ESCAPE '\\'").arg(column);
}

QString containsPattern(const QString &typed)
{
    QString p = foldPersianLetters(typed);
    p.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + p + QLatin1Char('%');
}

ContainsSearch containsSearch(const Database &db, const QString &expression, const QString &typed)
{
    if (db.engine() == Engine::Postgres)
        return {QStringLiteral(u"translate(%1, 'يك', 'یک') LIKE ? ESCAPE '\\'").arg(expression), containsPattern(typed)};
    // Registered on every SQLite connection the program opens.
    return {QStringLiteral("tarvelo_contains(%1, ?)").arg(expression), foldPersianLetters(typed)};
}

QString digitsText(const Database &db, const QString &column)
{
    // SQLite turns a REAL 1500.0 into "1500.0" when cast to text; casting to
    // an integer first drops the fraction on both engines.
    if (db.engine() == Engine::Postgres)
        return QStringLiteral("CAST(CAST(%1 AS BIGINT) AS TEXT)").arg(column);
    return QStringLiteral("CAST(CAST(%1 AS INTEGER) AS TEXT)").arg(column);
}

} // namespace tarvelo::db
