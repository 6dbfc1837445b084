/*
 * Both functions rewrite a copy one UTF-16 unit for one, so length and positions match the input.
 */
#include "common/core/Digits.h"

namespace tarvelo {

QString toAsciiDigits(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        // U+06F5 less U+06F0 is 5, giving '5'.
        if (u >= 0x06F0 && u <= 0x06F9)
            c = QChar(u'0' + (u - 0x06F0));
        else if (u >= 0x0660 && u <= 0x0669)
            c = QChar(u'0' + (u - 0x0660));
    }
    return out;
}

QString foldPersianLetters(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        switch (c.unicode()) {
        // Alef maksura folds with yeh, so words typed with either compare equal once both sides
        // are folded.
        case 0x064A: // ARABIC LETTER YEH
        case 0x0649: // ALEF MAKSURA
            c = QChar(0x06CC);
            break;
        case 0x0643: // ARABIC LETTER KAF
            c = QChar(0x06A9);
            break;
        default:
            break;
        }
    }
    return out;
}

} // namespace tarvelo
