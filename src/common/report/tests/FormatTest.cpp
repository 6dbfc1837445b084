/*
 * Checks how report values turn into printed text. A table runs number patterns through
 * formatNumber, one test edits a pattern between calls to prove that no stale result is reused,
 * and others cover plainText, which takes no pattern. The last test sends times, numeric text and
 * ordinary text through formatValue, which picks the treatment from both the value and the
 * pattern.
 */
#include "common/report/Format.h"

#include <QTime>
#include <gtest/gtest.h>

#include <limits>

using namespace tarvelo::report;

namespace {

// Pattern and expected text are UTF-8 bytes, so the loop decodes both with fromUtf8; a Latin-1
// conversion would garble the rows with Persian letters.
struct NumberCase {
    double value;
    const char *pattern;
    const char *expected;
};

TEST(ReportFormat, NumberPatternsOfTheLayouts)
{
    // Sections split by semicolons serve positive, negative and zero values, chosen after
    // rounding: -0.5 becomes 1 in the negative section and prints "(1)", while -0.4 becomes zero
    // and prints nothing rather than "()". Rounding follows the decimal digits: 1.005 is stored
    // slightly below that value, yet must give 1.01. Any correction for this must leave large
    // whole amounts such as 5e13 exact.
    const NumberCase cases[] = {
        {1234567, "#,##0", "1,234,567"},
        {0, "#,##0", "0"},
        {999.5, "#,##0", "1,000"},       // rounds half away from zero
        {-1234.5, "#,##0", "-1,235"},
        {-0.4, "#,##0", "0"},            // a value that shows as zero has no sign
        {1234, "#,#", "1,234"},
        {0, "#,#", ""},                   // "#" prints nothing for zero
        {0.4, "#,#", ""},
        {0, "###,#", ""},
        {1500000, "###,#", "1,500,000"},
        {0, "###,#0", "0"},
        {0, "#,###", ""},
        {12, "#,###", "12"},
        {1.005, "0.00", "1.01"},
        {1234.5, "#,##0.00", "1,234.50"},
        {2.5, "0.##", "2.5"},
        {7, "000", "007"},
        {0.25, "0%", "25%"},
        {-5, "#,##0;(#,##0)", "(5)"},
        {0, "#,##0;(#,##0);\"-\"", "\"-\""},
        {1e12, "#,##0", "1,000,000,000,000"},
        {-999.5, "#,##0;(#,##0)", "(1,000)"},
        {2.5e15, "#,##0", "2,500,000,000,000,000"},
        {5e13, "#,##0", "50,000,000,000,000"},          // a large whole amount is not nudged up
        {123456789012.5, "#,##0", "123,456,789,013"},
        {2.675, "0.00", "2.68"},
        {1234, "0000000", "0001234"},
        {123, "#,##0", "123"},
        {1234567, "#,##0 ريال", "1,234,567 ريال"},
        {-7, "#,##0 ريال", "-7 ريال"},
        {0.5, "#,##0", "1"},
        {-0.5, "#,#;(#,#);", "(1)"},
        {-0.4, "#,#;(#,#);", ""},
    };
    for (const NumberCase &c : cases)
        EXPECT_EQ(formatNumber(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected))
            << c.value << " " << c.pattern;
}

// The last format is remembered by its text's storage: a text changed in
// place, or another text with the same letters, formats by what it says now.
TEST(ReportFormat, AFormatTextChangedInPlaceFormatsByItsNewLetters)
{
    QString format = QStringLiteral("#,##0.00");
    format.detach(); // its own storage, as a format built while the program runs
    EXPECT_EQ(formatValue(1234.5, format), "1,234.50");
    // Only the last letter changes, so the length stays the same and cannot reveal the edit. The
    // pattern is now "#,##0.0#", whose optional second decimal drops the trailing zero of
    // 1,234.50.
    format[format.size() - 1] = u'#';
    EXPECT_EQ(formatValue(1234.5, format), "1,234.5");
    // Cutting ".0#" leaves "#,##0", so 1234.5 rounds up to 1,235.
    format.chop(3);
    EXPECT_EQ(formatValue(1234.5, format), "1,235");
    EXPECT_EQ(formatNumber(-2.5, format), "-3");
    format = QStringLiteral("0.0;(0.0)");
    EXPECT_EQ(formatNumber(-2.25, format), "(2.3)");
    // Each replace works on a temporary copy, giving "0.0;[0.0]" with the same length as the
    // pattern used just before. Only its letters tell the two apart.
    EXPECT_EQ(formatValue(QVariant(7), QString(format).replace(u'(', u'[').replace(u')', u']')), "7.0");
    EXPECT_EQ(formatNumber(-7, QString(format).replace(u'(', u'[').replace(u')', u']')), "[7.0]");
}

TEST(ReportFormat, PlainConversionKeepsFullPrecisionAndNoGrouping)
{
    EXPECT_EQ(plainText(QVariant(12345.0)), "12345");
    EXPECT_EQ(plainText(QVariant(1234567.0)), "1234567");
    EXPECT_EQ(plainText(QVariant(12.5)), "12.5");
    EXPECT_EQ(plainText(QVariant(1234567.123)), "1234567.123"); // not 6 significant digits
    EXPECT_EQ(plainText(QVariant(42)), "42");
    EXPECT_EQ(plainText(QVariant()), "");
    EXPECT_EQ(plainText(QVariant(QString())), "");
    EXPECT_EQ(plainText(QVariant(QStringLiteral("۱۴۰۳/۰۱/۰۱"))), QStringLiteral("۱۴۰۳/۰۱/۰۱"));
}

// Whole numbers of every width and sign print their digits as Qt's own conversion does.
TEST(ReportFormat, WholeNumbersPrintTheirDigitsAtEveryWidthAndSign)
{
    // The extremes catch narrow or sign-flipping code: the smallest qint64 has no positive
    // counterpart, and the largest quint64 does not fit in a signed type.
    const QVariant cases[] = {QVariant(0), QVariant(-1), QVariant(7), QVariant(std::numeric_limits<int>::min()),
                              QVariant(std::numeric_limits<int>::max()), QVariant(qint64(-1234567890123)),
                              QVariant(std::numeric_limits<qint64>::min()), QVariant(std::numeric_limits<qint64>::max()),
                              QVariant(std::numeric_limits<uint>::max()), QVariant(std::numeric_limits<quint64>::max()),
                              QVariant::fromValue(short(-32768)), QVariant::fromValue(ushort(65535)), QVariant::fromValue(-5L),
                              QVariant(-0.0), QVariant(-999999999999999.0), QVariant(100000.0)};
    // The doubles listed are whole and fit in qint64, so the cast is exact; it also turns -0.0
    // into a plain 0.
    for (const QVariant &v : cases)
        EXPECT_EQ(plainText(v), v.typeId() == QMetaType::Double ? QString::number(qint64(v.toDouble())) : v.toString())
            << v.typeName() << " " << v.toString().toStdString();
    EXPECT_EQ(plainText(QVariant(-0.0)), "0");
    EXPECT_EQ(plainText(QVariant(std::numeric_limits<qint64>::min())), "-9223372036854775808");
}

TEST(ReportFormat, TimesAndValuesThatAreNotNumbers)
{
    // Next to hours, MM means minutes, as nn does in the following check. The seconds are dropped,
    // not rounded.
    EXPECT_EQ(formatValue(QStringLiteral("13:05:09"), QStringLiteral("HH:MM")), "13:05");
    EXPECT_EQ(formatValue(QStringLiteral("7:5"), QStringLiteral("hh:nn")), "07:05");
    EXPECT_EQ(formatValue(QTime(21, 40, 3), QStringLiteral("HH:MM")), "21:40");
    EXPECT_EQ(formatValue(QStringLiteral("1500"), QStringLiteral("#,##0")), "1,500"); // numeric text
    EXPECT_EQ(formatValue(QStringLiteral("آدرس"), QStringLiteral("#,##0")), QStringLiteral("آدرس"));
    EXPECT_EQ(formatValue(QVariant(), QStringLiteral("#,##0")), "");
    // Without a pattern the number prints as plainText would give it, with no grouping.
    EXPECT_EQ(formatValue(3000.0, QString()), "3000");
}

} // namespace
