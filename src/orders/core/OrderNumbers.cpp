#include "orders/core/OrderNumbers.h"

#include "common/core/Numbers.h"

#include "orders/core/OrderTexts.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace tarvelo::orders {

double readNumber(const QString &text)
{
    reader::Field field;
    field.required = false;
    field.negative = true;
    const reader::Reading whole = reader::amount(text, field);
    if (whole.ok())
        return whole.value;
    // Too many digits for any column (a barcode in a quantity box): read as
    // beyond every column's limit, with its sign, so the box's limit refuses
    // it. The reader took the text up to its length, so a "-" is its sign.
    if (whole.fault == reader::Fault::TooLarge)
        return text.contains(QLatin1Char('-')) || text.contains(QChar(0x2212)) ? -kLargestAmount : kLargestAmount;
    field.decimals = 6;
    const reader::Reading part = reader::quantity(text, field);
    return part.ok() ? part.value : 0;
}

reader::Reading typedAmount(const QString &text, const QString &box, bool negative, bool required)
{
    reader::Field field{box};
    field.negative = negative;
    field.required = required;
    return reader::amount(text, field);
}

reader::Reading typedQuantity(const QString &text, const QString &box)
{
    reader::Field field{box};
    field.decimals = 3;
    field.most = kLargestQuantity;
    reader::Reading r = reader::quantity(text, field);
    if (r.ok() && !(r.value > 0)) {
        r.fault = reader::Fault::OutOfRange;
        r.refusal = reader::texts::below(box, 0);
    }
    return r;
}

namespace {

bool startsWithMinus(const QString &text)
{
    const QString t = text.trimmed();
    return t.startsWith(QLatin1Char('-')) || t.startsWith(QChar(0x2212));
}

// A quantity on its way ("", "0", "0.", "2.", a sign so far): the next key
// tells whether it is one.
bool quantityStillTyped(const QString &text)
{
    if (const QString t = text.trimmed(); t == QLatin1String("-") || t == QLatin1String("+") || t == QString(QChar(0x2212)))
        return true;
    reader::Field f{texts::kHeadQuantity};
    f.required = false;
    f.decimals = 3;
    f.most = kLargestQuantity;
    const reader::Reading whole = reader::quantity(text, f);
    if (whole.ok())
        return whole.value == 0;
    QString t = text.trimmed();
    if (t.isEmpty() || !(t.endsWith(QLatin1Char('.')) || t.endsWith(QLatin1Char('/')) || t.endsWith(QChar(0x066B))))
        return false;
    t.chop(1);
    return !t.trimmed().isEmpty() && reader::quantity(t, f).ok();
}

} // namespace

LineQuantityReading lineQuantity(const QString &text, bool done)
{
    LineQuantityReading out;
    const reader::Reading r = typedQuantity(text, texts::kHeadQuantity);
    if (r.ok())
        out.quantity = r.value;
    else if (done || !quantityStillTyped(text))
        out.refusal = startsWithMinus(text) ? reader::texts::negative(texts::kHeadQuantity) : r.refusal;
    return out;
}

namespace {
reader::Field codeField(const QString &name, bool required)
{
    reader::Field field{name};
    field.required = required;
    field.most = 999'999'999'999'999.0;
    return field;
}
} // namespace

std::optional<qint64> typedCode(const QString &text)
{
    const reader::Reading r = reader::amount(text, codeField(QStringLiteral("كد"), true));
    if (!r.ok())
        return std::nullopt;
    return qint64(r.value);
}

reader::Field personsField()
{
    reader::Field f{texts::kCapPersons};
    f.required = false;
    f.most = 99'999;
    return f;
}

double roundHalfAway(double value)
{
    return std::round(value);
}

QString formatWhole(double value)
{
    const double v = roundHalfAway(value);
    if (v == 0 || !std::isfinite(v))
        return {};
    return QString::number(v, 'f', 0);
}

QString formatGroupedZero(double value)
{
    // Digits of the double itself: a value beyond what a 64-bit integer
    // holds still shows whole, with one sign.
    const double v = roundHalfAway(value);
    if (!std::isfinite(v))
        return {};
    QString digits = QString::number(std::fabs(v), 'f', 0);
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

double storedAmount(double amount)
{
    const double whole = double(wholeRials(amount));
    return whole > 0 ? whole : 0;
}

std::optional<qint32> itemCode(const QString &text)
{
    const reader::CodeReading r = reader::code(text, texts::kItemCodeBox);
    if (!r.ok() || r.value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(r.value);
}

qint64 readSubscriptionCode(const QString &text)
{
    return readOrderCustomer(text).number;
}

SubscriptionCode readOrderCustomer(const QString &text)
{
    // Read as the code boxes read it (typedCode), so the customer a lookup
    // found is the one stored.
    const reader::Reading r = reader::amount(text, codeField(texts::kSubscriptionCodeBox, false));
    return {qint64(r.orRefuse()), !r.empty};
}

} // namespace tarvelo::orders
