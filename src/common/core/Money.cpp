#include "common/core/Money.h"
#include "common/core/Digits.h"

#include <cmath>

namespace tarvelo {

QString formatAmount(double amount)
{
    const bool negative = amount < 0;
    const double a = std::fabs(amount);
    double whole = std::floor(a);
    QString fraction;
    if (a != whole) {
        // Shortest text that reads back as the same double.
        const QString full = QString::number(a, 'f', 6);
        QString frac = full.mid(full.indexOf(QLatin1Char('.')) + 1);
        while (frac.endsWith(QLatin1Char('0')))
            frac.chop(1);
        if (!frac.isEmpty())
            fraction = QLatin1Char('.') + frac;
        else
            whole = std::round(a);
    }
    QString digits = QString::number(whole, 'f', 0);
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return (negative ? QStringLiteral("-") : QString()) + digits + fraction;
}

QString formatAmountOrBlank(double amount) { return amount == 0 ? QString() : formatAmount(amount); }

namespace {
// A typed amount in ASCII digits, trimmed, without thousands separators.
QString amountText(const QString &text)
{
    QString t = toAsciiDigits(text).trimmed();
    t.remove(QLatin1Char(','));
    t.remove(QChar(0x066C)); // Arabic thousands separator
    return t;
}
} // namespace

double parseAmount(const QString &text, bool *ok)
{
    const QString t = amountText(text);
    if (t.isEmpty()) {
        if (ok)
            *ok = true;
        return 0;
    }
    return t.toDouble(ok);
}

AmountCheck checkAmount(const QString &text, double *value)
{
    QString t = amountText(text);
    t.replace(QChar(0x066B), QLatin1Char('.')); // Arabic decimal separator
    if (value)
        *value = 0;
    if (t.isEmpty())
        return AmountCheck::Empty;
    const bool negative = t.startsWith(QLatin1Char('-'));
    const QString digits = negative ? t.mid(1).trimmed() : t;
    int points = 0, count = 0;
    for (QChar c : digits) {
        if (c == QLatin1Char('.'))
            ++points;
        else if (isAsciiDigit(c))
            ++count;
        else
            return AmountCheck::NotANumber;
    }
    if (count == 0 || points > 1)
        return AmountCheck::NotANumber;
    const double amount = digits.toDouble();
    if (negative && amount != 0)
        return AmountCheck::Negative;
    if (amount >= kLargestAmount)
        return AmountCheck::TooLarge;
    if (value)
        *value = amount;
    return AmountCheck::Ok;
}

} // namespace tarvelo
