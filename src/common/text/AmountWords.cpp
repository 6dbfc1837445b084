/*
 * Spells an amount by cutting it into groups of three digits. AmountToPersianWords checks the
 * text, answers an amount found in the word table directly and hands the others to spell, which
 * words each group through threeDigits and joins the parts. amountInWordsWithRial rounds a double
 * and takes the same path, so both share one upper limit and one message.
 */
#include "common/text/AmountWords.h"

#include "common/text/WordsTexts.h"
#include "common/ui/Messages.h"

#include <cmath>

namespace tarvelo::text {
namespace {

const QChar kZwnj(0x200C);

// Empty when the table has no entry for `n`; hasWord relies on that.
QString word(qint64 n)
{
    for (const words::Word &w : words::kTable)
        if (w.value == n)
            return QString::fromUtf16(w.word);
    return {};
}

bool hasWord(qint64 n)
{
    return !word(n).isEmpty();
}

// Words of 1..999.
QString threeDigits(int x)
{
    const int h = x / 100;
    const int r = x % 100;
    QString hundreds;
    // These hundreds have their own table entries; another is its digit run together with the word
    // for 100, so 400 is "4" then "100".
    if (h == 1 || h == 2 || h == 3 || h == 5)
        hundreds = word(h * 100);
    else if (h > 0)
        hundreds = word(h) + word(100);
    QString rest;
    if (r > 0)
        rest = (r <= 20 || r % 10 == 0) ? word(r) : word(r / 10 * 10) + words::kAnd + word(r % 10);
    if (!hundreds.isEmpty() && !rest.isEmpty())
        return hundreds + words::kAnd + rest;
    return hundreds + rest;
}

QString thousandWord() { return word(1000); }

QString spell(qint64 n)
{
    const int milliards = int(n / 1000000000);
    const int millions = int(n / 1000000 % 1000);
    const int thousands = int(n / 1000 % 1000);
    int units = int(n % 1000);

    QStringList parts;
    if (milliards > 0) {
        QString count;
        if (milliards < 1000) {
            count = threeDigits(milliards);
        } else {
            // At most 13 digits get here, so there are at most 9999 milliards and this digit is 1
            // to 9. 1005 milliards become "thousand and five", with the milliard word once after
            // them.
            const int digit = milliards / 1000;
            count = digit == 1 ? thousandWord() : word(digit) + kZwnj + thousandWord();
            if (milliards % 1000 != 0)
                count += words::kAnd + threeDigits(milliards % 1000);
        }
        parts << count + QLatin1Char(' ') + word(1000000000);
    }
    if (millions > 0)
        parts << threeDigits(millions) + QLatin1Char(' ') + word(1000000);
    // A single thousand is counted aloud only after a larger group: 1001 starts with the bare
    // word, 1001000 has "one" before it.
    if (thousands == 1) {
        parts << (parts.isEmpty() ? thousandWord() : word(1) + kZwnj + thousandWord());
    } else if (thousands > 1) {
        if (thousands % 100 == 0 && units >= 100) {
            // A whole hundred of thousands takes the units into its own part,
            // without the joiner.
            parts << threeDigits(thousands) + thousandWord() + words::kAnd + threeDigits(units);
            // Already written in the part above; 100500 would otherwise end in its 500 twice.
            units = 0;
        } else {
            parts << threeDigits(thousands) + kZwnj + thousandWord();
        }
    }
    if (units > 0)
        parts << threeDigits(units);
    return parts.join(words::kAnd);
}

} // namespace

QString AmountToPersianWords(const QString &amount)
{
    const QString t = amount.trimmed();
    const bool negative = t.startsWith(QLatin1Char('-'));
    QString digits = negative ? t.mid(1) : t;
    if (digits.isEmpty())
        return {};
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    // Stripped before the tests for zero and for length, so "007" is 7, "000" is zero and padding
    // does not count towards the 13 digits.
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (negative || digits == QLatin1String("0"))
        return {};
    if (digits.size() > 13) {
        ui::Messages::current().show(ui::Messages::Kind::Information, words::kTooLarge, ui::Messages::title());
        return {};
    }
    const qint64 n = digits.toLongLong();
    if (n <= 20 || hasWord(n))
        return n == 1000000 || n == 1000000000 ? word(1) + QLatin1Char(' ') + word(n) : word(n);
    return spell(n);
}

QString amountInWordsWithRial(double amount)
{
    const double rounded = std::round(amount);
    // Written as a negated "less than" so that NaN lands here too, before the cast to qint64 that
    // could not hold it. The 14 nines are one digit over the limit, which brings up the message
    // and an empty text.
    if (!(std::abs(rounded) < 1e15))
        return AmountToPersianWords(QStringLiteral("99999999999999"));
    const QString w = AmountToPersianWords(QString::number(qint64(rounded)));
    return w.isEmpty() ? QString() : w + words::kRial;
}

} // namespace tarvelo::text
