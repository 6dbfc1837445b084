#include "common/report/Format.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QTime>

#include <cmath>
#include <optional>

namespace tarvelo::report {

namespace {

bool isNumeric(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// A number pattern, one section of "pos;neg;zero".
struct NumberPattern {
    QString prefix, suffix;
    int minInt = 0;      // "0" placeholders before the point
    int minDec = 0;      // "0" placeholders after it
    int maxDec = 0;      // all placeholders after it
    bool grouping = false;
    bool percent = false;
    bool valid = false;
};

NumberPattern parsePattern(const QString &text)
{
    NumberPattern p;
    int first = -1, last = -1;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'#' || text[i] == u'0') {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return p;
    p.prefix = text.left(first);
    p.suffix = text.mid(last + 1);
    p.percent = text.contains(u'%');
    const QString digits = text.mid(first, last - first + 1);
    const int point = int(digits.indexOf(u'.'));
    const QString intPart = point < 0 ? digits : digits.left(point);
    const QString decPart = point < 0 ? QString() : digits.mid(point + 1);
    p.grouping = intPart.contains(u',');
    p.minInt = int(intPart.count(u'0'));
    for (QChar c : decPart) {
        if (c == u'0') {
            ++p.maxDec;
            p.minDec = p.maxDec;
        } else if (c == u'#') {
            ++p.maxDec;
        }
    }
    p.valid = true;
    return p;
}

QString groupThousands(const QString &digits)
{
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return out;
}

// Rounds half away from zero. A decimal stored in binary may fall a hair
// below its half (1.005 * 100 is 100.4999...): a few units of the last place
// are added first. Past 1e14 those units are whole rials, and the value is
// already as exact as it can be.
double roundHalfUp(double scaled)
{
    return std::floor(scaled + 0.5 + (scaled < 1e14 ? scaled * 1e-15 : 0));
}

// A whole number's digits, grouped in threes when asked: the common case of
// amounts in rials, without building and trimming a decimal text.
QString wholeDigits(qint64 n, bool grouping)
{
    char16_t buffer[32];
    int at = 32;
    int written = 0;
    do {
        if (grouping && written > 0 && written % 3 == 0)
            buffer[--at] = u',';
        buffer[--at] = char16_t(u'0' + n % 10);
        n /= 10;
        ++written;
    } while (n > 0);
    return QString(reinterpret_cast<const QChar *>(buffer + at), 32 - at);
}

// Where the pattern shows no decimals and the value is well inside the range
// of exact whole numbers, the rounded value as a whole number.
std::optional<qint64> roundedWhole(double value, const NumberPattern &p)
{
    if (p.maxDec != 0 || p.percent)
        return std::nullopt;
    const double v = std::fabs(value);
    if (!(v < 9e15))
        return std::nullopt;
    return qint64(roundHalfUp(v));
}

QString applyPattern(double value, const NumberPattern &p)
{
    if (const std::optional<qint64> whole = roundedWhole(value, p)) {
        // Leading zeros only as many as the "0" placeholders ask for.
        QString intDigits = *whole == 0 ? QString() : wholeDigits(*whole, p.grouping);
        if (intDigits.size() < p.minInt) {
            // Leading zeros are grouped with the digits they stand before.
            intDigits = *whole == 0 ? QString() : wholeDigits(*whole, false);
            while (intDigits.size() < p.minInt)
                intDigits.prepend(u'0');
            if (p.grouping)
                intDigits = groupThousands(intDigits);
        }
        if (p.prefix.isEmpty() && p.suffix.isEmpty())
            return intDigits;
        return p.prefix + intDigits + p.suffix;
    }
    double v = std::fabs(value);
    if (p.percent)
        v *= 100.0;
    // Round half away from zero at the shown decimals.
    const double scale = std::pow(10.0, p.maxDec);
    const double scaled = v * scale;
    const double rounded = roundHalfUp(scaled) / scale;
    QString text = QString::number(rounded, 'f', p.maxDec);
    QString intDigits = text, decDigits;
    const int point = int(text.indexOf(u'.'));
    if (point >= 0) {
        intDigits = text.left(point);
        decDigits = text.mid(point + 1);
    }
    while (decDigits.size() > p.minDec && decDigits.endsWith(u'0'))
        decDigits.chop(1);
    // Leading zeros only as many as the "0" placeholders ask for.
    while (intDigits.startsWith(u'0') && intDigits.size() > 0)
        intDigits.remove(0, 1);
    while (intDigits.size() < p.minInt)
        intDigits.prepend(u'0');
    if (p.grouping)
        intDigits = groupThousands(intDigits);
    QString body = intDigits;
    if (!decDigits.isEmpty())
        body += u'.' + decDigits;
    return p.prefix + body + p.suffix;
}

QString timeFormat(const QString &format)
{
    const QString upper = format.trimmed().toUpper();
    if (upper == QLatin1String("HH:MM") || upper == QLatin1String("HH:NN"))
        return QStringLiteral("hh:mm");
    if (upper == QLatin1String("HH:MM:SS") || upper == QLatin1String("HH:NN:SS"))
        return QStringLiteral("hh:mm:ss");
    return {};
}

QTime toTime(const QVariant &value)
{
    if (value.typeId() == QMetaType::QTime)
        return value.toTime();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().time();
    const QString text = value.toString().trimmed();
    for (const char *f : {"h:m:s", "h:m", "yyyy-MM-ddTh:m:s", "yyyy-MM-dd h:m:s"}) {
        const QTime t = QTime::fromString(text, QString::fromLatin1(f));
        if (t.isValid())
            return t;
        const QDateTime dt = QDateTime::fromString(text, QString::fromLatin1(f));
        if (dt.isValid())
            return dt.time();
    }
    return {};
}

} // namespace

namespace {

// A whole number's decimal digits as QString::number() gives them, without
// its locale machinery: a year's row and invoice numbers print by the million.
QString decimal(quint64 magnitude, bool negative)
{
    char16_t buffer[24];
    int at = 24;
    do {
        buffer[--at] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (negative)
        buffer[--at] = u'-';
    return QString(reinterpret_cast<const QChar *>(buffer + at), 24 - at);
}

QString decimal(qint64 n) { return decimal(n < 0 ? 0 - quint64(n) : quint64(n), n < 0); }

} // namespace

QString plainText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        return decimal(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::ULong:
        return decimal(value.toULongLong(), false);
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
            return decimal(qint64(d));
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy/MM/dd"));
    default:
        return value.toString();
    }
}

namespace {

// A format string as the engine uses it, worked out once: a long report
// formats every figure of every row with the same few patterns.
struct ParsedFormat {
    QStringList sections;
    NumberPattern p, neg, zero;
    QString qtTime;
};

const ParsedFormat &parsedFormat(const QString &format)
{
    // A layout formats row after row with one format text, most often the
    // very same string: that one is found without hashing it.
    thread_local QString lastFormat;
    thread_local const ParsedFormat *lastParsed = nullptr;
    if (lastParsed && format.constData() == lastFormat.constData() && format.size() == lastFormat.size())
        return *lastParsed;
    thread_local QHash<QString, ParsedFormat> cache;
    auto it = cache.constFind(format);
    if (it == cache.constEnd()) {
        if (cache.size() > 1000)
            cache.clear();
        ParsedFormat f;
        f.sections = format.split(u';');
        f.p = parsePattern(f.sections.value(0));
        f.neg = f.sections.size() > 1 ? parsePattern(f.sections[1]) : NumberPattern{};
        f.zero = f.sections.size() > 2 ? parsePattern(f.sections[2]) : NumberPattern{};
        f.qtTime = timeFormat(format);
        it = cache.insert(format, f); // may move the others: the last one is this
    }
    // Held here, the text cannot change under the same letters.
    lastFormat = format;
    lastParsed = &*it;
    return *lastParsed;
}

QString formatParsed(double value, const QString &pattern, const ParsedFormat &parsed)
{
    const QStringList &sections = parsed.sections;
    const NumberPattern &p = parsed.p;
    if (!p.valid)
        return pattern;
    const NumberPattern &neg = parsed.neg;
    const NumberPattern &zero = parsed.zero;
    // Whether the value shows as zero at the pattern's decimals decides the sign.
    bool showsZero = true;
    if (const std::optional<qint64> whole = roundedWhole(value, p)) {
        showsZero = *whole == 0;
    } else {
        const QString magnitude = applyPattern(value, NumberPattern{{}, {}, 1, 0, p.maxDec, false, p.percent, true});
        for (QChar c : magnitude)
            if (c.isDigit() && c != u'0')
                showsZero = false;
    }
    if (showsZero) {
        if (sections.size() > 2)
            return zero.valid ? applyPattern(0, zero) : sections[2];
        return applyPattern(0, p);
    }
    if (value < 0) {
        if (sections.size() > 1 && !sections[1].isEmpty())
            return neg.valid ? applyPattern(value, neg) : sections[1];
        return u'-' + applyPattern(value, p);
    }
    return applyPattern(value, p);
}

} // namespace

QString formatNumber(double value, const QString &pattern) { return formatParsed(value, pattern, parsedFormat(pattern)); }

QString formatValue(const QVariant &value, const QString &format)
{
    if (format.isEmpty() || !value.isValid() || value.isNull())
        return plainText(value);
    const ParsedFormat &parsed = parsedFormat(format);
    const QString &qtTime = parsed.qtTime;
    if (!qtTime.isEmpty()) {
        const QTime t = toTime(value);
        return t.isValid() ? t.toString(qtTime) : plainText(value);
    }
    if (isNumeric(value))
        return formatParsed(value.toDouble(), format, parsed);
    bool ok = false;
    const double d = value.toString().trimmed().toDouble(&ok);
    if (ok && parsed.p.valid)
        return formatParsed(d, format, parsed);
    return plainText(value);
}

QString ltrRun(const QString &text)
{
    if (text.isEmpty())
        return text;
    const QChar mark(0x200E); // left-to-right mark: the digits take its direction
    return mark + text + mark;
}

} // namespace tarvelo::report
