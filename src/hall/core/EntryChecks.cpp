#include "hall/core/EntryChecks.h"

#include "common/calendar/CalendarTexts.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Digits.h"
#include "common/core/Money.h"

#include <algorithm>
#include <cmath>

namespace tarvelo::hall::checks {

QString wrong(const QString &what) { return what + QStringLiteral(" وارد شده صحيح نمي باشد"); }

QString date(const QString &text)
{
    const QString stored = calendar::storedJalaliDate(text.trimmed());
    if (stored.isEmpty())
        throw UserRefusal(calendar::texts::kBadDateFormat);
    return stored;
}

QString optionalTime(const QString &text, const QString &what)
{
    QString t = toAsciiDigits(text).trimmed();
    if (t.isEmpty())
        return t;
    if (t.size() == 4 && t[1] == QLatin1Char(':'))
        t.prepend(QLatin1Char('0')); // "9:30" is "09:30"
    else if (t.size() == 4 && std::all_of(t.begin(), t.end(), isAsciiDigit))
        t.insert(2, QLatin1Char(':')); // "1800" is "18:00"
    const auto digits = [](const QString &part) {
        return part.size() == 2 && isAsciiDigit(part[0]) && isAsciiDigit(part[1]);
    };
    if (t.size() != 5 || t[2] != QLatin1Char(':') || !digits(t.left(2)) || !digits(t.mid(3)) || t.left(2).toInt() > 24
        || t.mid(3).toInt() > 59 || (t.left(2).toInt() == 24 && t.mid(3).toInt() > 0))
        throw UserRefusal(wrong(what));
    return t;
}

double number(double value, const QString &what)
{
    if (!std::isfinite(value) || value < 0 || value >= kLargestAmount)
        throw UserRefusal(wrong(what));
    return value;
}

double positive(double value, const QString &what)
{
    if (!(number(value, what) > 0))
        throw UserRefusal(wrong(what));
    return value;
}

double typed(const QString &text, const QString &what)
{
    double value = 0;
    switch (checkAmount(text, &value)) {
    case AmountCheck::Ok:
        return value;
    case AmountCheck::Empty:
        return 0;
    default:
        throw UserRefusal(wrong(what));
    }
}

} // namespace tarvelo::hall::checks
