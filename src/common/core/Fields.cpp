#include "common/core/Fields.h"

#include "common/core/Figures.h"

namespace tarvelo::fields {

namespace {

// A text column's own length where a column names none.
constexpr int kTextColumn = 255;

// A customer code: fifteen digits, what a number column keeps whole.
constexpr qint64 kCustomerCode = 999'999'999'999'999;
// A busy day's lines or invoices: a thousand orders of many lines each.
constexpr qint64 kDayRows = 99'999;
// A busy year's.
constexpr qint64 kYearRows = 9'999'999;

} // namespace

QString longestWords(int length, int from)
{
    // Names, streets and notes as they are typed: Persian words of wide
    // letters, Arabic ي and ك, a Latin name among them.
    static const QString words = QStringLiteral("رستوران سنتي شمشاد Golden Saffron شعبه مركزي خيابان وليعصر بالاتر از "
                                                "ميدان ونك كوچه شهيد صياد شيرازي پلاك ششم طبقه سوم واحد چهارم ");
    const int start = from % int(words.size());
    const QString turned = words.mid(start) + words.left(start);
    QString out;
    while (out.size() < length)
        out += turned;
    out.truncate(length);
    // A name ends in a letter: a blank the cut leaves is the next letter.
    while (!out.isEmpty() && out.back().isSpace())
        out.back() = QChar(0x0634); // ش
    while (!out.isEmpty() && out.front().isSpace())
        out.front() = QChar(0x0634);
    return out;
}

QString longestText(Kind kind, int length)
{
    const int columnLength = length > 0 ? length : kTextColumn;
    switch (kind) {
    case Kind::Words:
        return longestWords(columnLength);
    case Kind::Code:
        if (length > 0)
            return QString(length, QLatin1Char('9'));
        return QString::number(longestNumber(kind));
    case Kind::CustomerCode:
    case Kind::Number:
    case Kind::DayRow:
    case Kind::YearRow:
        return QString::number(longestNumber(kind));
    case Kind::Telephone:
    case Kind::Digits: {
        // As typed: a telephone starts with its zero, and no two neighbours are alike.
        const int digits = kind == Kind::Telephone ? kTelephoneDigits : columnLength;
        QString out = QStringLiteral("0");
        while (out.size() < digits)
            out += QChar(char16_t(u'0' + (out.size() - 1) % 9 + 1));
        return out.left(digits);
    }
    case Kind::BankNumber:
        return QStringLiteral("IR062960000000100324200001");
    case Kind::Date:
        return QStringLiteral("1404/12/29");
    case Kind::Time:
        return QStringLiteral("23:59");
    case Kind::Clock:
        return QStringLiteral("23:59:59");
    }
    return {};
}

qint64 longestNumber(Kind kind)
{
    switch (kind) {
    case Kind::CustomerCode:
        return kCustomerCode;
    case Kind::Code:
    case Kind::Number:
        return qint64(figures::longestValue(figures::Kind::Long));
    case Kind::DayRow:
        return kDayRows;
    case Kind::YearRow:
        return kYearRows;
    default:
        return 0;
    }
}

} // namespace tarvelo::fields
