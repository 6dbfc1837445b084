#include "common/core/Digits.h"
#include "common/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace tarvelo {

namespace {
bool isBlank(QChar c) { return c.isSpace() || c == QChar(0x200C); }
bool isGroupSeparator(QChar c) { return c == QLatin1Char(',') || c == QChar(0x066C); }
bool isDecimalPoint(QChar c) { return c == QLatin1Char('.') || c == QChar(0x066B); }

double read(const QString &text, bool allowSign, bool *found)
{
    const QString t = toAsciiDigits(text);
    QString number;
    bool signSeen = false, pointSeen = false, digitSeen = false;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (isBlank(c))
            continue;
        if (isAsciiDigit(c)) {
            number += c;
            digitSeen = true;
            continue;
        }
        if (allowSign && !signSeen && !digitSeen && !pointSeen
            && (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
            signSeen = true;
            number += c;
            continue;
        }
        // A separator counts only between digits of the whole part.
        if (isGroupSeparator(c) && digitSeen && !pointSeen && i + 1 < t.size()
            && isAsciiDigit(t[i + 1]))
            continue;
        if (isDecimalPoint(c) && !pointSeen) {
            pointSeen = true;
            number += QLatin1Char('.');
            continue;
        }
        break;
    }
    *found = digitSeen;
    if (!digitSeen)
        return 0;
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    // A pasted run of thousands of digits is beyond any column: read as
    // that huge, without handing the conversion a text it cannot take.
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    if ((point < 0 ? number.size() : point) > 300)
        return number.startsWith(QLatin1Char('-')) ? -1e300 : 1e300;
    if (number.size() > 300)
        number.truncate(300);
    return number.toDouble();
}
} // namespace

double leadingNumber(const QString &text, bool allowSign)
{
    bool found = false;
    return read(text, allowSign, &found);
}

bool startsWithNumber(const QString &text, bool allowSign)
{
    bool found = false;
    read(text, allowSign, &found);
    return found;
}

qint64 leadingInteger(const QString &text, bool allowSign)
{
    // A run of digits longer than any code must not overflow the conversion.
    const double v = std::trunc(leadingNumber(text, allowSign));
    constexpr double kLimit = 9.0e18;
    return qint64(std::clamp(v, -kLimit, kLimit));
}

double roundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale; // the default mode rounds ties to even
}

} // namespace tarvelo
