/*
 * Turns a telephone number as typed into bare ASCII digits, or reports that the text is no number.
 * mobileDigits builds on phoneDigits and rewrites the country code only in what that returned.
 */
#include "common/core/PhoneDigits.h"

#include "common/core/Digits.h"

namespace tarvelo {

namespace {

bool isSeparator(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u'-':
    case u'(':
    case u')':
    case u'.':
    case u'/':
    case u'\t':
    case 0x00A0: // no-break space
    case 0x200C: // zero-width non-joiner
    case 0x200E: // left-to-right mark
    case 0x200F: // right-to-left mark
    case 0x2010: // hyphen
    case 0x2013: // en dash
        return true;
    default:
        return false;
    }
}

} // namespace

std::optional<QString> phoneDigits(const QString &text)
{
    const QString ascii = toAsciiDigits(text).trimmed();
    QString out;
    out.reserve(ascii.size() + 1);
    // A second "+" finds `out` already holding "00" and refuses the text.
    for (const QChar c : ascii) {
        if (isAsciiDigit(c))
            out += c;
        else if (c == u'+' && out.isEmpty()) // once, before any digit
            out += QStringLiteral("00");
        else if (!isSeparator(c))
            return std::nullopt;
    }
    return out;
}

QString mobileDigits(const QString &text)
{
    const auto digits = phoneDigits(text);
    if (!digits)
        return text;
    // "+98 912 123 4567" arrives here as "00989121234567"; mid(4) drops "0098" and keeps the 9,
    // giving "09121234567".
    if (digits->startsWith(QLatin1String("00989")))
        return QLatin1Char('0') + digits->mid(4);
    return *digits;
}

} // namespace tarvelo
