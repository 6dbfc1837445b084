/*
 * Derives from the session the entry stamp and the numeric fiscal year that the cash area's ledger
 * rows carry.
 */
#include "cash/core/Stamp.h"
#include "common/core/AppError.h"
#include "common/core/Clock.h"
#include "common/session/Session.h"

namespace tarvelo::cash {

QString entryStamp(const Session &session)
{
    return session.workingDate + QLatin1Char('-') + Clock::current().now().time().toString(QStringLiteral("HH:mm:ss"));
}

int fiscalYearOf(const Session &session)
{
    bool ok = false;
    // Blanks around the year are accepted; an empty or non-numeric text leaves ok false.
    const int year = session.fiscalYear.trimmed().toInt(&ok);
    if (!ok || year <= 0)
        throw AppError(errors::General, QStringLiteral("No fiscal year is chosen for this session."));
    return year;
}

} // namespace tarvelo::cash
