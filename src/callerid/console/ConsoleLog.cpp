#include "callerid/console/ConsoleLog.h"

#include "callerid/core/CallLogWriter.h"
#include "callerid/core/ConsoleTexts.h"

namespace tarvelo::callerid {

QString logTime(const QDateTime &at) { return at.time().toString(QStringLiteral("HH:mm:ss")); }

QString stampedLine(const QDateTime &at, const QString &text) { return logTime(at) + QLatin1Char(' ') + text; }

QString eventFailure(const std::exception &error)
{
    return console_texts::kEventFailed + failureDescription(error);
}

} // namespace tarvelo::callerid
