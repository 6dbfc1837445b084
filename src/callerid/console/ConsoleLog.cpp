#include "callerid/console/ConsoleLog.h"

#include "callerid/core/ConsoleTexts.h"
#include "common/core/AppError.h"

namespace tarvelo::callerid {

QString logTime(const QDateTime &at) { return at.time().toString(QStringLiteral("HH:mm:ss")); }

QString stampedLine(const QDateTime &at, const QString &text) { return logTime(at) + QLatin1Char(' ') + text; }

QString eventFailure(const std::exception &error)
{
    const auto *app = dynamic_cast<const AppError *>(&error);
    return console_texts::kEventFailed + (app ? app->description() : QString::fromLocal8Bit(error.what()));
}

} // namespace tarvelo::callerid
