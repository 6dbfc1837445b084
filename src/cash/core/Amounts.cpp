#include "cash/core/Amounts.h"
#include "common/core/Digits.h"
#include "common/core/Money.h"

#include <cmath>

namespace tarvelo::cash {

QString hashComma(double amount)
{
    if (amount == 0)
        return QString();
    return formatAmount(amount);
}

QString plainAmount(double amount)
{
    return QString::number(std::round(amount), 'f', 0);
}

double leadingNumber(const QString &text, bool allowSign)
{
    const QString t = toAsciiDigits(text).trimmed();
    int i = 0;
    QString number;
    if (allowSign && i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        number += t[i++];
    const int digitsStart = i;
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128)
        number += t[i++];
    bool anyDigit = i > digitsStart;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        QString frac;
        int j = i + 1;
        while (j < t.size() && t[j].isDigit() && t[j].unicode() < 128)
            frac += t[j++];
        if (!frac.isEmpty()) {
            number += QLatin1Char('.') + frac;
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0;
    return number.toDouble();
}

bool isWholeNumber(const QString &text)
{
    const QString t = toAsciiDigits(text).trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    t.toDouble(&ok);
    return ok;
}

} // namespace tarvelo::cash
