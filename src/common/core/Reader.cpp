/*
 * Turns typed text into checked numbers, codes and times, or into a refusal that carries the box's
 * name. Text is first normalised by cleaned(), then parsed strictly, and nothing is stored or
 * shared between calls. amount() and quantity() are one parser with a switch, and stored() holds
 * an already read number to the same sign, places and range rules. Callers either look at ok() or
 * let orRefuse() throw.
 */
#include "common/core/Reader.h"

#include "common/core/AppError.h"
#include "common/core/Digits.h"

#include <algorithm>
#include <cmath>

namespace tarvelo::reader {

namespace texts {
QString empty(const QString &name) { return name + QStringLiteral(" را وارد نماييد"); }
QString notANumber(const QString &name) { return name + QStringLiteral(" وارد شده عدد نمي باشد"); }
QString fraction(const QString &name) { return name + QStringLiteral(" بايد عدد صحيح و بدون اعشار باشد"); }
QString tooManyDecimals(const QString &name, int decimals)
{
    // arg() works on the literal alone, before the name is joined to it, so a "%1" inside a name
    // stays as it is.
    return name + QStringLiteral(" حداكثر %1 رقم اعشار مي تواند داشته باشد").arg(decimals);
}
QString negative(const QString &name) { return name + QStringLiteral(" منفي قابل قبول نمي باشد"); }
QString tooLarge(const QString &name) { return name + QStringLiteral(" وارد شده بيش از حد مجاز مي باشد"); }
QString below(const QString &name, double least)
{
    return name + QStringLiteral(" نبايد كمتر از %1 باشد").arg(formatAmount(least));
}
QString above(const QString &name, double most)
{
    return name + QStringLiteral(" نبايد بيشتر از %1 باشد").arg(formatAmount(most));
}
QString badTime(const QString &name) { return name + QStringLiteral(" وارد شده ساعت صحيح (ساعت:دقيقه) نمي باشد"); }
QString badCode(const QString &name) { return name + QStringLiteral(" وارد شده كد صحيح (فقط رقم) نمي باشد"); }
QString tooLong(const QString &name, int maxLength)
{
    return name + QStringLiteral(" حداكثر %1 حرف مي تواند باشد").arg(maxLength);
}
} // namespace texts

// An optional box left empty counts as read and gives 0 here; a caller that must tell it from a
// typed 0 looks at `empty`.
double Reading::orRefuse() const
{
    if (!ok())
        throw UserRefusal(refusal);
    return value;
}

namespace {

constexpr char16_t kArabicDecimal = 0x066B;
constexpr char16_t kArabicGroup = 0x066C;
constexpr char16_t kMinus = 0x2212;

bool isGroupChar(QChar c) { return c == QLatin1Char(',') || c == QChar(kArabicGroup); }

// The text as the reading sees it: ASCII digits, no blanks around it, no
// direction marks a paste brings along.
QString cleaned(const QString &text)
{
    // The marks go before the trim, because a blank standing inside a direction mark would
    // otherwise not be at the end of the text and would survive it.
    QString t = toAsciiDigits(text);
    t.remove(QChar(0x200E)).remove(QChar(0x200F)).remove(QChar(0x061C));
    for (char16_t mark = 0x202A; mark <= 0x202E; ++mark)
        t.remove(QChar(mark));
    t.replace(QChar(kMinus), QLatin1Char('-'));
    return t.trimmed();
}

// True for an empty text as well, so callers that need at least one digit check for that
// themselves.
bool allDigits(const QString &s)
{
    for (QChar c : s)
        if (!isAsciiDigit(c))
            return false;
    return true;
}

// The whole part with its group separators taken out, or false when the
// groups are not of three digits (the first of one to three).
bool ungroup(const QString &part, bool pointGroups, QString *digits)
{
    // A part without separators is one group of any length, so "1500" passes, and so does the
    // empty whole part of ".5". "1,500" splits into "1" and "500"; "1,50" and ",500" are refused.
    QStringList groups{QString()};
    for (QChar c : part) {
        if (isGroupChar(c) || (pointGroups && c == QLatin1Char('.')))
            groups.append(QString());
        else
            groups.last() += c;
    }
    for (int i = 0; i < groups.size(); ++i) {
        const QString &g = groups[i];
        if (!allDigits(g))
            return false;
        if (groups.size() > 1 && (i == 0 ? (g.isEmpty() || g.size() > 3) : g.size() != 3))
            return false;
    }
    *digits = groups.join(QString());
    return true;
}

// Three-digit groups of "." in an amount ("1.500.000"), not a fraction ("1.5").
bool pointsAreGroups(const QString &body)
{
    // "1.500" counts as groups too, which is why read() asks this for amounts only.
    const QStringList groups = body.split(QLatin1Char('.'));
    if (groups.size() < 2 || groups.first().isEmpty() || groups.first().size() > 3)
        return false;
    for (int i = 1; i < groups.size(); ++i)
        if (groups[i].size() != 3)
            return false;
    return true;
}

// The value is left alone: in read() and stored() a refused reading keeps its 0, since only
// withinRange fills it in.
void refuse(Reading &r, Fault fault, const QString &text)
{
    r.fault = fault;
    r.refusal = text;
}

// A value read so far, held against the field's range.
Reading withinRange(double value, const Field &field)
{
    Reading r;
    // A field whose `most` was never narrowed gets the general "too large" text; one with its own
    // limit gets a refusal that states the limit. The fault differs in the same way.
    const bool defaultMost = field.most == kLargestAmount - 1;
    if (value > field.most || (field.negative && value < -field.most)) {
        refuse(r, defaultMost ? Fault::TooLarge : Fault::OutOfRange,
               defaultMost ? texts::tooLarge(field.name) : texts::above(field.name, field.most));
        return r;
    }
    if (!field.negative && value < field.least) {
        refuse(r, Fault::OutOfRange, texts::below(field.name, field.least));
        return r;
    }
    r.value = value == 0 ? 0.0 : value; // no "-0"
    return r;
}

// The steps run from shape to size: sign, point, groups, places, digit count, and last the range.
// A text with several faults is therefore refused for the first of these.
Reading read(const QString &text, const Field &field, bool isQuantity)
{
    Reading r;
    const QString name = field.name;
    const QString t = cleaned(text);
    // Returns before the range check, so an optional empty box reads as 0 even where `least` is
    // above 0.
    if (t.isEmpty()) {
        r.empty = true;
        if (field.required)
            refuse(r, Fault::Empty, texts::empty(name));
        return r;
    }
    QString body = t;
    bool minus = false;
    if (body.startsWith(QLatin1Char('-')) || body.startsWith(QLatin1Char('+'))) {
        minus = body.startsWith(QLatin1Char('-'));
        body = body.mid(1);
    }
    // One leading sign has been taken off, so what is refused here is "--5", "1-2" or a sign
    // standing alone.
    if (body.contains(QLatin1Char('-')) || body.contains(QLatin1Char('+')) || body.isEmpty()) {
        refuse(r, Fault::NotANumber, texts::notANumber(name));
        return r;
    }
    // Which character ends the whole part, if any.
    const bool hasGroupChar = body.contains(QLatin1Char(',')) || body.contains(QChar(kArabicGroup));
    // "1.500" is 1500 as an amount and 1.5 as a quantity. Once a "," is present the "." can only
    // be a point: "1,500.00" has the whole part "1,500" and no fraction left after its zeros.
    const bool pointGroups = !isQuantity && !hasGroupChar && pointsAreGroups(body);
    QString whole = body, decimals;
    int point = -1;
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        const bool isPoint = c == QChar(kArabicDecimal) || c == QLatin1Char('/') || (c == QLatin1Char('.') && !pointGroups);
        if (!isPoint)
            continue;
        // A second point is refused: "1.2.3", or "1.5/2" with its mixed characters.
        if (point >= 0) {
            refuse(r, Fault::NotANumber, texts::notANumber(name));
            return r;
        }
        point = i;
    }
    if (point >= 0) {
        whole = body.left(point);
        decimals = body.mid(point + 1);
    }
    QString digits;
    // ".5" is accepted with an empty whole part, but "5." and "." are not. Separators are looked
    // for in the whole part only, so "1.5,0" fails on its decimals.
    if (!ungroup(whole, pointGroups, &digits) || !allDigits(decimals) || (digits.isEmpty() && decimals.isEmpty())
        || (point >= 0 && decimals.isEmpty())) {
        refuse(r, Fault::NotANumber, texts::notANumber(name));
        return r;
    }
    // Zeros at the end carry no value and must not count as places: "1.50" fits a field of one
    // place, and "5.00" is a whole amount.
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    const int places = isQuantity ? field.decimals : 0;
    // parseAmount relies on this fault: it reads the text again as a quantity when amount()
    // answers Fraction.
    if (decimals.size() > places) {
        refuse(r, Fault::Fraction, places == 0 ? texts::fraction(name) : texts::tooManyDecimals(name, places));
        return r;
    }
    // Leading zeros go first so that they don't use up the digit limit below; the last digit
    // stays, so "000" becomes "0".
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    // More digits than any column keeps exactly: refused before a double rounds them.
    if (digits.size() > 15) {
        refuse(r, Fault::TooLarge, texts::tooLarge(name));
        return r;
    }
    double value = (digits.isEmpty() ? QStringLiteral("0") : digits).toDouble();
    // The whole text is converted at once, as adding a separately read fraction could round twice.
    // The "0" in front serves ".5", and "12.5" merely becomes "012.5".
    if (!decimals.isEmpty())
        value = (QStringLiteral("0") + digits + QLatin1Char('.') + decimals).toDouble();
    // "-0" is taken as 0 even by a field that refuses a sign.
    if (minus && value != 0) {
        if (!field.negative) {
            refuse(r, Fault::Negative, texts::negative(name));
            return r;
        }
        value = -value;
    }
    return withinRange(value, field);
}

} // namespace

// The places after the point of `value` as its shortest decimal text shows
// them: the fifteen digits a double keeps, so 0.1 + 0.2 has one place and
// 9,999,999.0004 four (a bound relative to the value would take the latter
// for three).
int placesOf(double value)
{
    // log10 has no usable result for these values.
    if (value == 0 || !std::isfinite(value))
        return 0;
    const int whole = int(std::floor(std::log10(std::fabs(value)))) + 1;
    // 9,999,999.0004 has 7 whole digits, so 8 places are kept: "9999999.00040000", which trims to
    // 4. Below 1 `whole` is zero or negative and more places are kept: 0.0012 gives -2, hence 17.
    const int kept = std::clamp(15 - whole, 0, 20);
    QString text = QString::number(value, 'f', kept);
    if (!text.contains(QLatin1Char('.')))
        return 0;
    // Stops at the point at the latest, so 2.0 ends as "2." and counts 0 places.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return int(text.size() - text.indexOf(QLatin1Char('.')) - 1);
}

Reading amount(const QString &text, const Field &field) { return read(text, field, false); }

// A field without decimals goes the amount way, where "1.500" is 1500; with one decimal or more
// the same text is 1.5.
Reading quantity(const QString &text, const Field &field) { return read(text, field, field.decimals > 0); }

Reading stored(double value, const Field &field)
{
    Reading r;
    const QString &name = field.name;
    // Must come first: NaN compares false with every bound and would pass the range check.
    if (!std::isfinite(value)) {
        refuse(r, Fault::NotANumber, texts::notANumber(name));
        return r;
    }
    if (placesOf(value) > std::max(0, field.decimals)) {
        refuse(r, Fault::Fraction, field.decimals == 0 ? texts::fraction(name) : texts::tooManyDecimals(name, field.decimals));
        return r;
    }
    if (value < 0 && !field.negative) {
        refuse(r, Fault::Negative, texts::negative(name));
        return r;
    }
    return withinRange(value, field);
}

qint64 CodeReading::orRefuse() const
{
    if (!ok())
        throw UserRefusal(refusal);
    return value;
}

// Stricter than an amount: no sign, separator or point is taken, since a code is an identifier and
// not a quantity.
CodeReading code(const QString &text, const QString &name, bool required, qint64 most)
{
    CodeReading r;
    const QString t = cleaned(text);
    if (t.isEmpty()) {
        r.empty = true;
        if (required)
            r.refusal = texts::empty(name);
        return r;
    }
    if (!allDigits(t)) {
        r.refusal = texts::badCode(name);
        return r;
    }
    QString digits = t;
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    // No code column holds more than 18 digits; a longer run is no code.
    if (digits.size() > 18) {
        r.refusal = texts::tooLarge(name);
        return r;
    }
    // Eighteen digits fit a qint64, whose largest value has nineteen, so the conversion can't
    // overflow.
    r.value = digits.toLongLong();
    if (most > 0 && r.value > most) {
        // The value was already set, so it is cleared to keep a refused code from being used.
        r.value = 0;
        r.refusal = texts::above(name, double(most));
    }
    return r;
}

// Counts the leading digits, then judges the character after them. "12x" goes on as "12"; "12.5"
// and "12 34" stop at a character that is no letter, and "abc" has no digits at all.
CodeReading scannedNumber(const QString &text, const QString &name)
{
    const QString t = cleaned(text);
    int digits = 0;
    while (digits < t.size() && isAsciiDigit(t[digits]))
        ++digits;
    // The label's tail is ignored only where it starts with a letter.
    if (t.isEmpty() || (digits > 0 && (digits == t.size() || t[digits].isLetter())))
        return code(t.left(digits), name, false);
    CodeReading r;
    r.refusal = texts::badCode(name);
    return r;
}

// Brings the accepted spellings to five characters, then checks shape and range once. An optional
// empty text is ok() with `stored` empty.
TimeReading timeOfDay(const QString &text, const QString &name, bool required)
{
    TimeReading r;
    QString t = cleaned(text);
    if (t.isEmpty()) {
        if (required)
            r.refusal = texts::empty(name);
        return r;
    }
    // Only four-character texts are completed, so "930" and "9:3" fail the shape check.
    if (t.size() == 4 && t[1] == QLatin1Char(':'))
        t.prepend(QLatin1Char('0')); // "9:30" is "09:30"
    else if (t.size() == 4 && allDigits(t))
        t.insert(2, QLatin1Char(':')); // "1800" is "18:00"
    const bool shape = t.size() == 5 && t[2] == QLatin1Char(':') && allDigits(t.left(2)) && allDigits(t.mid(3));
    const int hours = shape ? t.left(2).toInt() : -1;
    const int minutes = shape ? t.mid(3).toInt() : -1;
    // The shape is tested first because hours and minutes are -1 without it, which the upper
    // bounds alone would let through. Hour 24 passes only with 00 minutes.
    if (!shape || hours > 24 || minutes > 59 || (hours == 24 && minutes > 0)) {
        r.refusal = texts::badTime(name);
        return r;
    }
    r.stored = t;
    return r;
}

QString textRefusal(const QString &text, const QString &name, int maxLength)
{
    // The length is in QString's UTF-16 units, of the text as given: blanks at its ends count.
    if (maxLength > 0 && text.size() > maxLength)
        return texts::tooLong(name, maxLength);
    return {};
}

} // namespace tarvelo::reader
