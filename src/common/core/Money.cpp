#include "common/core/Money.h"
#include "common/core/Digits.h"
#include "common/core/Reader.h"

#include <algorithm>
#include <cmath>

namespace tarvelo {

QString formatAmount(double amount) { return formatAmount(amount, 6); }

QString formatAmount(double amount, int mostPlaces)
{
    const bool negative = amount < 0;
    const double a = std::fabs(amount);
    double whole = std::floor(a);
    QString fraction;
    if (a != whole) {
        // Up to the places asked for, and no place past the fifteen digits a
        // double holds (what the shared reader reads as its places): a need
        // of 9,999,799,891.0011 is no 9,999,799,891.001101.
        const int wholeDigits = whole < 1 ? 1 : int(std::floor(std::log10(whole))) + 1;
        const QString full = QString::number(a, 'f', std::clamp(15 - wholeDigits, 0, std::max(0, mostPlaces)));
        const qsizetype point = full.indexOf(QLatin1Char('.'));
        QString frac = point < 0 ? QString() : full.mid(point + 1);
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

QString formatPlain(double amount) { return formatAmount(amount).remove(QLatin1Char(',')); }


double parseAmount(const QString &text, bool *ok)
{
    // The shared reader: an amount as the boxes read it ("1.500.000" is
    // 1500000), else a number with its fraction ("1234.5", a stored figure).
    reader::Field field;
    field.required = false;
    field.negative = true;
    reader::Reading r = reader::amount(text, field);
    if (r.fault == reader::Fault::Fraction) {
        field.decimals = 6;
        r = reader::quantity(text, field);
    }
    if (ok)
        *ok = r.ok();
    return r.ok() ? r.value : 0;
}

double parseShown(const QString &text, bool *ok)
{
    reader::Field field;
    field.required = false;
    field.negative = true;
    field.decimals = 6; // what formatAmount keeps of a fraction
    const reader::Reading r = reader::quantity(text, field);
    if (ok)
        *ok = r.ok();
    return r.ok() ? r.value : 0;
}

AmountCheck checkAmount(const QString &text, double *value)
{
    // The shared reader, with its faults in this older shape.
    const reader::Reading r = reader::amount(text, reader::Field{});
    if (value)
        *value = r.ok() ? r.value : 0;
    switch (r.fault) {
    case reader::Fault::None: return AmountCheck::Ok;
    case reader::Fault::Empty: return AmountCheck::Empty;
    case reader::Fault::Negative: return AmountCheck::Negative;
    case reader::Fault::TooLarge:
    case reader::Fault::OutOfRange: return AmountCheck::TooLarge;
    case reader::Fault::NotANumber:
    case reader::Fault::Fraction: return AmountCheck::NotANumber;
    }
    return AmountCheck::NotANumber;
}

} // namespace tarvelo
