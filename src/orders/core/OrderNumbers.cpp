#include "orders/core/OrderNumbers.h"

#include "common/core/Figures.h"
#include "common/core/Numbers.h"
#include "common/db/WholeNumbers.h"

#include "orders/core/OrderTexts.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvelo::orders {

reader::Reading typedAmount(const QString &text, const QString &box, bool negative, bool required)
{
    reader::Field field{box};
    field.negative = negative;
    field.required = required;
    return reader::amount(text, field);
}

reader::Field chargeField(const QString &box) { return figures::field(figures::Kind::Charge, box.trimmed(), false); }
reader::Field receiptField(const QString &box) { return figures::field(figures::Kind::Receipt, box.trimmed(), false); }
reader::Field percentField(const QString &box) { return figures::field(figures::Kind::Percent, box.trimmed(), false); }
reader::Field priceField(const QString &box) { return figures::field(figures::Kind::Price, box.trimmed(), false); }
reader::Field totalField(const QString &name) { return figures::field(figures::Kind::Total, name.trimmed(), false); }

double largestLineQuantity() { return figures::largest(figures::Kind::LineQuantity); }

reader::Field lineQuantityField(const QString &box) { return figures::field(figures::Kind::LineQuantity, box); }

reader::Reading typedQuantity(const QString &text, const QString &box)
{
    reader::Reading r = reader::quantity(text, lineQuantityField(box));
    if (r.ok() && !(r.value > 0)) {
        r.fault = reader::Fault::OutOfRange;
        r.refusal = reader::texts::below(box, 0);
    }
    return r;
}

bool isNoQuantity(const QString &text)
{
    reader::Field any;
    any.required = false;
    any.negative = true;
    any.decimals = 6;
    const reader::Reading r = reader::quantity(text, any);
    return r.empty || r.fault == reader::Fault::NotANumber || (r.ok() && r.value <= 0);
}

namespace {

// A sign typed alone (the text trimmed): its digits are still to come.
bool loneSign(const QString &t) { return t == QLatin1String("-") || t == QLatin1String("+") || t == QString(QChar(0x2212)); }

// The text (trimmed) ends in a decimal separator; with `grouping`, in a
// digit-group separator too.
bool endsInSeparator(const QString &t, bool grouping)
{
    if (t.endsWith(QLatin1Char('.')) || t.endsWith(QLatin1Char('/')) || t.endsWith(QChar(0x066B)))
        return true;
    return grouping && (t.endsWith(QLatin1Char(',')) || t.endsWith(QChar(0x066C)));
}

bool startsWithMinus(const QString &text)
{
    const QString t = text.trimmed();
    return t.startsWith(QLatin1Char('-')) || t.startsWith(QChar(0x2212));
}

// The same text read as a quantity of any size.
reader::Reading unbounded(const QString &text)
{
    reader::Field f{texts::kHeadQuantity};
    f.required = false;
    f.decimals = 3;
    return reader::quantity(text, f);
}

// A quantity on its way ("", "0", "0.", "2.", a sign so far): the next key
// tells whether it is one.
bool quantityStillTyped(const QString &text)
{
    if (loneSign(text.trimmed()))
        return true;
    const reader::Reading whole = unbounded(text);
    if (whole.ok())
        return whole.value == 0;
    QString t = text.trimmed();
    if (!endsInSeparator(t, false))
        return false;
    t.chop(1);
    return !t.trimmed().isEmpty() && unbounded(t).ok();
}

// Digits typed past the bound: a number larger than a line takes (more
// digits than any number holds too), which further keys only make larger.
bool pastTheBound(const QString &text)
{
    const reader::Reading r = unbounded(text);
    return (r.ok() && r.value > largestLineQuantity()) || r.fault == reader::Fault::TooLarge;
}

// The box's text was typed over whole (its selection replaced, the box
// cleared) rather than added to or cut at one end.
bool typedOver(const QString &before, const QString &after)
{
    return before.isEmpty() || after.isEmpty() || (before.front() != after.front() && before.back() != after.back());
}

// How many letters came into the text at once: one for a key, more for a
// paste or a text put there whole.
qsizetype lettersAdded(const QString &before, const QString &after)
{
    qsizetype head = 0, tail = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    while (tail < before.size() - head && tail < after.size() - head
           && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return after.size() - head - tail;
}

} // namespace

void LineQuantityTyping::open(double quantity, const QString &text)
{
    m_former = m_shown = quantity;
    m_text = text;
}

LineQuantityTyping::Step LineQuantityTyping::typed(const QString &text, bool done)
{
    if (typedOver(m_text, text))
        m_former = m_shown;
    // A text that came whole (a paste) is judged whole at once; only keys
    // typed one by one may still be on their way.
    const bool whole = lettersAdded(m_text, text) > 1;
    m_text = text;
    Step step;
    const reader::Reading r = typedQuantity(text, texts::kHeadQuantity);
    if (r.ok()) {
        if (r.value != m_shown)
            step.quantity = m_shown = r.value;
        if (done)
            m_former = r.value;
        return step;
    }
    if (!done && quantityStillTyped(text))
        return step;
    if (!done && !whole && pastTheBound(text)) {
        // The totals never show the scan's leading digits as a quantity.
        if (m_shown != m_former)
            step.quantity = m_shown = m_former;
        return step;
    }
    step.refusal = startsWithMinus(text) ? reader::texts::negative(texts::kHeadQuantity) : r.refusal;
    if (m_shown != m_former)
        step.quantity = m_shown = m_former;
    m_text = plainNumber(m_former);
    return step;
}

namespace {
// A figure on its way ("-", "12.", "1,"): the next key tells what it is.
bool figureStillTyped(const QString &text, reader::Field field, bool quantity)
{
    QString t = text.trimmed();
    if (loneSign(t))
        return true;
    if (!endsInSeparator(t, true))
        return false;
    t.chop(1);
    field.required = true;
    field.negative = true;
    field.most = kLargestAmount - 1;
    return quantity ? reader::quantity(t, field).ok() : reader::amount(t, field).ok();
}
} // namespace

FigureTyping::Step FigureTyping::typed(const QString &text)
{
    Step step;
    if (text == m_text) {
        step.value = m_shown;
        step.refused = m_refused;
        return step;
    }
    step.begun = typedOver(m_text, text);
    if (step.begun)
        m_former = m_shown;
    m_text = text;
    const reader::Reading r = m_quantity ? reader::quantity(text, m_field) : reader::amount(text, m_field);
    m_refused = false;
    if (r.ok())
        m_shown = r.value;
    else if (!figureStillTyped(text, m_field, m_quantity)) {
        m_shown = m_former;
        m_refused = true;
    }
    step.value = m_shown;
    step.refused = m_refused;
    return step;
}

namespace {
// The codes a number column keeps whole: fifteen digits.
constexpr qint64 kLargestCode = 999'999'999'999'999;

reader::CodeReading codeOf(const QString &text, const QString &name, bool required)
{
    reader::CodeReading r = reader::code(text, name, required);
    if (r.ok() && r.value > kLargestCode) {
        r.value = 0;
        r.refusal = reader::texts::tooLarge(name);
    }
    return r;
}
} // namespace

std::optional<qint64> typedCode(const QString &text)
{
    const reader::CodeReading r = codeOf(text, QStringLiteral("كد"), true);
    if (!r.ok())
        return std::nullopt;
    return r.value;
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

double storedAmount(double amount) { return double(wholeRials(std::max(0.0, amount))); }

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
    // found is the one stored, at most what the order's column holds.
    const reader::CodeReading r = db::columnCode(QStringLiteral("Res_tblSefaresh"), QStringLiteral("CodeMoshtari"), text, texts::kSubscriptionCodeBox);
    return {r.orRefuse(), !r.empty};
}

} // namespace tarvelo::orders
