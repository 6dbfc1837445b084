#pragma once
// The lines the console's windows add to their lists.
#include <QDateTime>
#include <QString>

#include <exception>

namespace tarvelo::callerid {

// The time a list line starts with ("HH:mm:ss").
QString logTime(const QDateTime &at);
// A list line: the time, a blank, the text.
QString stampedLine(const QDateTime &at, const QString &text);
// What a list says of a device event that could not be handled: the error's
// own description when it has one.
QString eventFailure(const std::exception &error);

} // namespace tarvelo::callerid
