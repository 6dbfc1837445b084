/*
 * Checks the amounts in words in two ways: against fixed texts, where every blank and joiner
 * counts, and against ICU's spell-out over thousands of amounts, where both sides are first
 * stripped of blanks and non-joiners. A scripted message box stands in for the real one
 * throughout, so the tests can also count the messages an amount causes. A change in spacing or
 * joining therefore shows up only in the fixed texts, a wrong word or group in either.
 */
#include "common/text/AmountWords.h"
#include "common/text/WordsTexts.h"
#include "common/ui/Messages.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>

using namespace tarvelo;
using namespace tarvelo::text;

// The pairs around a border matter most: 100500 joins hundred and thousand directly while 100050
// keeps the non-joiner, because only units of 100 or more are drawn into the thousands' part.
TEST(AmountWords, TheProgramsOwnExamples)
{
    struct Case {
        const char *amount;
        QString words;
    };
    // A zero-width non-joiner stands before a "هزار" that follows a word directly.
    const Case cases[] = {
        {"21", QStringLiteral("بيست و يك")},
        {"105", QStringLiteral("صد و پنج")},
        {"400", QStringLiteral("چهارصد")},
        {"1000", QStringLiteral("هزار")},
        {"1001", QStringLiteral("هزار و يك")},
        {"2500", QStringLiteral("دو" "\u200C" "هزار و پانصد")},
        {"15234", QStringLiteral("پانزده" "\u200C" "هزار و دويست و سي و چهار")},
        {"20000", QStringLiteral("بيست" "\u200C" "هزار")},
        {"21000", QStringLiteral("بيست و يك" "\u200C" "هزار")},
        {"25000", QStringLiteral("بيست و پنج" "\u200C" "هزار")},
        {"100000", QStringLiteral("صد" "\u200C" "هزار")},
        {"100050", QStringLiteral("صد" "\u200C" "هزار و پنجاه")},
        {"100500", QStringLiteral("صدهزار و پانصد")},
        {"101000", QStringLiteral("صد و يك" "\u200C" "هزار")},
        {"200100", QStringLiteral("دويستهزار و صد")},
        {"1001000", QStringLiteral("يك ميليون و يك" "\u200C" "هزار")},
        {"1234567", QStringLiteral("يك ميليون و دويست و سي و چهار" "\u200C" "هزار و پانصد و شصت و هفت")},
        {"1000000000000", QStringLiteral("هزار ميليارد")},
        {"9999999999999", QStringLiteral("نه" "\u200C" "هزار و نهصد و نود و نه ميليارد و نهصد و نود و نه ميليون و نهصد و نود و نه" "\u200C" "هزار و نهصد و نود و نه")},
        {"18", QStringLiteral("هيجده")},
        {"2000000", QStringLiteral("دو ميليون")},
        {"1000000", QStringLiteral("يك ميليون")},
        {"1000000000", QStringLiteral("يك ميليارد")},
        {"1000001", QStringLiteral("يك ميليون و يك")},
        {"1001000000", QStringLiteral("يك ميليارد و يك ميليون")},
        {"1000001000", QStringLiteral("يك ميليارد و يك" "\u200C" "هزار")},
        {"2000000000000", QStringLiteral("دو" "\u200C" "هزار ميليارد")},
        {"1005000000000", QStringLiteral("هزار و پنج ميليارد")},
        {"900999", QStringLiteral("نهصدهزار و نهصد و نود و نه")},
        {"900099", QStringLiteral("نهصد" "\u200C" "هزار و نود و نه")},
        {"700", QStringLiteral("هفتصد")},
        {"310", QStringLiteral("سيصد و ده")},
        {"007", QStringLiteral("هفت")},
    };
    ui::ScriptedMessages messages;
    for (const Case &c : cases)
        EXPECT_EQ(AmountToPersianWords(QString::fromLatin1(c.amount)), c.words) << c.amount;
    // One count for the whole table: no amount of up to 13 digits may show a message.
    EXPECT_EQ(messages.count(), 0);
}

TEST(AmountWords, AmountsWithoutWords)
{
    struct Case {
        const char *amount;
        bool message;
    };
    // The first too-large amount has 14 digits, one over the limit; the last would not even fit a
    // qint64, so its length has to be judged before it is converted.
    const Case cases[] = {
        {"0", false}, {"-5", false}, {"-123456", false}, {"", false}, {"12a", false}, {"1,000", false},
        {"10000000000000", true}, {"99999999999999999999", true},
    };
    for (const Case &c : cases) {
        // New for each case, so the count below starts at zero and belongs to this amount alone.
        ui::ScriptedMessages messages;
        EXPECT_EQ(AmountToPersianWords(QString::fromLatin1(c.amount)), QString()) << c.amount;
        // An ASSERT, as the checks below read the last message and need one to be there.
        ASSERT_EQ(messages.count(), c.message ? 1 : 0) << c.amount;
        if (c.message) {
            EXPECT_EQ(messages.lastText(), words::kTooLarge);
            EXPECT_EQ(messages.shown().last().title, ui::Messages::title());
        }
    }
}

TEST(AmountWords, InvoiceLineRoundsAndAddsRial)
{
    ui::ScriptedMessages messages;
    EXPECT_EQ(amountInWordsWithRial(2500.4), AmountToPersianWords(QStringLiteral("2500")) + words::kRial);
    // A half rounds away from zero, so 20.5 is worded as 21.
    EXPECT_EQ(amountInWordsWithRial(20.5), AmountToPersianWords(QStringLiteral("21")) + words::kRial);
    // Rounds to 0, which has no words, so the currency word must not be left standing alone.
    EXPECT_EQ(amountInWordsWithRial(0.2), QString());
    EXPECT_EQ(amountInWordsWithRial(-3000), QString());
    EXPECT_EQ(messages.count(), 0);
}

namespace {
// ICU's Persian spell-out, brought to the program's letters and joins: Arabic
// yeh and kaf, no blanks or non-joiners, "هيجده", a leading thousand without
// "يك", and thousands of milliards written once.
QString normalised(QString s)
{
    // Run on both sides of the comparison, so the letters and the spacing cannot differ by
    // themselves.
    s.replace(QChar(0x06CC), QChar(0x064A)).replace(QChar(0x06A9), QChar(0x0643));
    s.remove(QLatin1Char(' ')).remove(QChar(0x200C));
    return s;
}

QString icuReference(icu::RuleBasedNumberFormat &format, qint64 n)
{
    icu::UnicodeString out;
    format.format(int64_t(n), out);
    // The length is passed along because ICU's buffer need not end in a null character.
    QString s = normalised(QString::fromUtf16(reinterpret_cast<const char16_t *>(out.getBuffer()), out.length()));
    s.replace(QStringLiteral("هجده"), QStringLiteral("هيجده"));
    const QString oneThousand = QStringLiteral("يكهزار");
    // Takes off the two letters of "one" at the very start only: 1001 loses them, while 1001000
    // keeps its "one" before the thousand, as the program writes it.
    if (s.startsWith(oneThousand))
        s.remove(0, 2);
    // For 1005 milliards ICU says "thousand milliard and five milliard". The 12 is the length of
    // the searched text, "thousand", "milliard" and "and" without blanks; it shrinks to "thousand
    // and", leaving the one milliard at the end. With a whole number of thousands, as in
    // 5000000000000, nothing is said twice and the text stays.
    if (n >= 1000000000000LL && (n / 1000000000) % 1000 != 0)
        s.replace(s.indexOf(QStringLiteral("هزارميلياردو")), 12, QStringLiteral("هزارو"));
    return s;
}
} // namespace

TEST(AmountWords, AgreesWithIcuSpellOut)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale("fa"), status);
    ASSERT_TRUE(U_SUCCESS(status));
    std::vector<qint64> amounts;
    for (qint64 n = 1; n <= 1200; ++n)
        amounts.push_back(n);
    // A fixed seed gives the same amounts on each run, so a failure can be repeated.
    QRandomGenerator random(1402);
    // Every magnitude, with runs of zeros so that empty groups come up often.
    for (int i = 0; i < 3000; ++i) {
        // Runs from 2 to 13, the longest amount that has words; each length comes up 250 times.
        const int digits = 2 + i % 12;
        qint64 n = 0;
        // A digit is zero in about 4 of 10 draws: one third outright, and a tenth of the rest.
        // Leading zeros simply make the amount shorter.
        for (int d = 0; d < digits; ++d)
            n = n * 10 + (random.bounded(3) == 0 ? 0 : random.bounded(10));
        // Zero has no words in the program but has one in ICU, so a draw of all zeros is swapped
        // for an amount both can spell.
        amounts.push_back(n == 0 ? 7 : n);
    }
    for (qint64 n : {100100LL, 300500LL, 1100000LL, 9999999999999LL, 1000000000001LL, 5000000000000LL})
        amounts.push_back(n);

    ui::ScriptedMessages messages;
    int failures = 0;
    for (qint64 n : amounts) {
        const QString ours = normalised(AmountToPersianWords(QString::number(n)));
        const QString reference = icuReference(format, n);
        // Every mismatch is counted but only the first ten are printed, so one broken rule does
        // not flood the output; the check after the loop reports the total.
        if (ours != reference && ++failures <= 10)
            ADD_FAILURE() << n << "\n ours " << ours.toStdString() << "\n icu  " << reference.toStdString();
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(messages.count(), 0);
}
