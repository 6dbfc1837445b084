#include "orders/core/OrderNumbers.h"

#include "common/core/Numbers.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace tarvelo::orders {

double readNumber(const QString &text)
{
    return leadingNumber(text, true);
}

double roundHalfAway(double value)
{
    return std::round(value);
}

QString formatWhole(double value)
{
    const double v = roundHalfAway(value);
    if (v == 0)
        return {};
    return QString::number(qint64(v));
}

QString formatGroupedZero(double value)
{
    const qint64 v = qint64(roundHalfAway(value));
    QString digits = QString::number(v < 0 ? -v : v);
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return v < 0 ? QLatin1Char('-') + digits : digits;
}

QString formatGrouped(double value)
{
    if (roundHalfAway(value) == 0)
        return {};
    return formatGroupedZero(value);
}

QString plainNumber(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    // Up to 15 significant digits, no exponent for the amounts met here.
    QString t = QString::number(value, 'f', 6);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t == QStringLiteral("-0") ? QStringLiteral("0") : t;
}

qint64 wholeRials(double amount)
{
    return qint64(roundHalfEven(amount));
}

std::optional<qint32> itemCode(const QString &text)
{
    const double v = roundHalfEven(readNumber(text));
    if (v < double(std::numeric_limits<qint32>::min()) || v > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(v);
}

} // namespace tarvelo::orders
