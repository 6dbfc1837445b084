/*
 * Pins down how typed text becomes amounts, quantities, times and codes, mostly through tables of
 * inputs with the value or refusal expected. A reading either is ok and carries a value, or
 * carries a refusal text that is compared with the one reader::texts builds for the same box. The
 * same characters can read differently by function and by Field: "1.500" is 1500 as an amount, 1.5
 * as a quantity with three decimals, and refused as a code. The last test holds checkAmount to the
 * reader's answers.
 */
#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/core/Reader.h"

#include <gtest/gtest.h>

using namespace tarvelo;

namespace {
// The box name handed to the reader; a refused amount must begin with it, so the user sees which
// box is meant.
const QString kBox = QStringLiteral("مبلغ");
}

// What a hurried cashier types into an amount box: read whole, or refused
// with the refusal that names the box.
TEST(Reader, AmountsAreWholeRialsInAnyScriptAndGroupedByThreeDigits)
{
    struct Case {
        const char16_t *text;
        double value;      // when read
        reader::Fault fault;
    };
    using F = reader::Fault;
    // A point or comma followed by groups of three digits is grouping, so "100.000" is 100000,
    // while "1,50" and "1.50.000" are no numbers. "12.0" passes because its fraction is zero,
    // whereas "0.5" is a number refused as a Fraction. The limit lies between 999999999999999,
    // which is read, and 1000000000000000, which is TooLarge. "-0" is not Negative, since its
    // value is zero.
    const Case cases[] = {
        {u"1500000", 1500000, F::None},
        {u"1.500.000", 1500000, F::None},
        {u"100.000", 100000, F::None},
        {u"1,500,000", 1500000, F::None},
        {u"۱٬۵۰۰٬۰۰۰", 1500000, F::None},
        {u"١٥٠٠", 1500, F::None},
        {u"۲۵۰۰۰", 25000, F::None},
        {u"  30000 ", 30000, F::None},
        {u"\u200F30000", 30000, F::None},
        {u"0", 0, F::None},
        {u"12.0", 12, F::None},
        {u"12abc", 0, F::NotANumber},
        {u"abc", 0, F::NotANumber},
        {u"1e5", 0, F::NotANumber},
        {u"--5", 0, F::NotANumber},
        {u"-+5", 0, F::NotANumber},
        {u"5-", 0, F::NotANumber},
        {u"1,50", 0, F::NotANumber},
        {u"1.50.000", 0, F::NotANumber},
        {u"12.", 0, F::NotANumber},
        {u"1 500", 0, F::NotANumber},
        {u"0.5", 0, F::Fraction},
        {u"1.5", 0, F::Fraction},
        {u"0٫5", 0, F::Fraction},
        {u"1,500.25", 0, F::Fraction},
        {u"-10000", 0, F::Negative},
        {u"-0", 0, F::None},
        {u"1000000000000000", 0, F::TooLarge},
        {u"999999999999999", 999999999999999, F::None},
        {u"99999999999999999999999", 0, F::TooLarge},
        {u"", 0, F::Empty},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        // A Field given just its name has the defaults: an empty text, a negative number and a
        // fraction are refused.
        const reader::Reading r = reader::amount(text, {kBox});
        EXPECT_EQ(r.fault, c.fault);
        // ok() and fault must agree, so a caller may test either of them.
        EXPECT_EQ(r.ok(), c.fault == F::None);
        if (r.ok())
            EXPECT_EQ(r.value, c.value);
        else
            EXPECT_TRUE(r.refusal.startsWith(kBox)) << r.refusal.toStdString();
    }
    // The 10,000-letter text is refused as no number, without reading it as one.
    EXPECT_EQ(reader::amount(QString(10000, QChar(0x0627)), {kBox}).fault, F::NotANumber);
    // The same length in digits is a number, so the fault is its size and not its shape.
    EXPECT_EQ(reader::amount(QString(10000, QLatin1Char('9')), {kBox}).fault, F::TooLarge);
}

TEST(Reader, FieldsSayWhetherEmptyNegativeAndWhichRangeIsTaken)
{
    reader::Field optional{kBox};
    // With required off, an empty text is accepted and flagged through empty, which lets a caller
    // tell it from a typed 0.
    optional.required = false;
    const reader::Reading empty = reader::amount(QString(), optional);
    EXPECT_TRUE(empty.ok());
    EXPECT_TRUE(empty.empty);
    EXPECT_EQ(reader::amount(QString(), {kBox}).refusal, reader::texts::empty(kBox));

    reader::Field signedBox{kBox};
    signedBox.negative = true;
    EXPECT_EQ(reader::amount(QStringLiteral("-10000"), signedBox).value, -10000);
    // The sign here is the typographic minus, not the ASCII hyphen, and the point still groups:
    // the result is -1500, not -1.5.
    EXPECT_EQ(reader::amount(QStringLiteral("−1.500"), signedBox).value, -1500);
    // Allowing negatives does not lift the size limit: it holds for the magnitude on both sides of
    // zero.
    EXPECT_FALSE(reader::amount(QStringLiteral("-1000000000000000"), signedBox).ok());

    reader::Field percent{QStringLiteral("درصد")};
    // The upper bound is inclusive: 100 is read and 101 is refused with a text that names the
    // limit. A negative number gets the refusal for negatives, not one about the range.
    percent.most = 100;
    EXPECT_EQ(reader::amount(QStringLiteral("100"), percent).value, 100);
    EXPECT_EQ(reader::amount(QStringLiteral("101"), percent).refusal, reader::texts::above(percent.name, 100));
    EXPECT_EQ(reader::amount(QStringLiteral("-5"), percent).refusal, reader::texts::negative(percent.name));

    reader::Field year{QStringLiteral("سال")};
    // With both bounds set, 1200 falls below 1300 and is OutOfRange, while 1403 in Persian digits
    // passes.
    year.least = 1300;
    year.most = 1500;
    EXPECT_EQ(reader::amount(QStringLiteral("1200"), year).fault, reader::Fault::OutOfRange);
    EXPECT_TRUE(reader::amount(QStringLiteral("۱۴۰۳"), year).ok());
    // Refused in Persian: no English "Type mismatch" and no empty text.
    for (const QString &refusal : {reader::amount(QStringLiteral("abcd"), year).refusal,
                                   reader::amount(QStringLiteral("0.5"), year).refusal})
        EXPECT_TRUE(refusal.contains(QStringLiteral("سال")) && !refusal.contains(QLatin1String("mismatch")));
}

TEST(Reader, QuantitiesTakeTheirDecimalPlacesAfterAnyOfTheThreePoints)
{
    reader::Field q{QStringLiteral("تعداد")};
    // Allowing decimals changes what a lone point means: "1.500" is now 1.5, no longer 1500.
    q.decimals = 3;
    // A comma still groups beside a decimal point, so "1,500.5" is 1500.5. "1.2345" has one place
    // too many for three decimals, and a second point or slash, as in "1.5.5" or "1/2/3", is
    // refused.
    const struct {
        const char16_t *text;
        double value;
        bool ok;
    } cases[] = {
        {u"1.5", 1.5, true},      {u"1/5", 1.5, true},   {u"۱٫۲۵", 1.25, true},  {u"0.5", 0.5, true},
        {u".5", 0.5, true},       {u"1,500.5", 1500.5, true}, {u"1.500", 1.5, true}, {u"2", 2, true},
        {u"1.2345", 0, false},    {u"1.5.5", 0, false},  {u"1/2/3", 0, false},   {u"12abc", 0, false},
        {u"-1", 0, false},        {u"1000000000000000", 0, false},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        const reader::Reading r = reader::quantity(text, q);
        EXPECT_EQ(r.ok(), c.ok) << r.refusal.toStdString();
        if (c.ok)
            EXPECT_DOUBLE_EQ(r.value, c.value);
    }
    EXPECT_EQ(reader::quantity(QStringLiteral("1.2345"), q).refusal, reader::texts::tooManyDecimals(q.name, 3));
    // A count takes no fraction: a quantity box of whole numbers reads as an amount box.
    reader::Field count{QStringLiteral("تعداد")};
    EXPECT_EQ(reader::quantity(QStringLiteral("0.5"), count).fault, reader::Fault::Fraction);
    // With decimals left at its default the point groups again, so the text that gave 1.5 above
    // gives 1500 here.
    EXPECT_EQ(reader::quantity(QStringLiteral("1.500"), count).value, 1500);
}

TEST(Reader, TimesAndTextLengths)
{
    const QString box = QStringLiteral("ساعت شروع ارسال");
    // The stored form is always two digits, a colon and two digits, whether the colon was typed
    // or, as in "1800", left out.
    EXPECT_EQ(reader::timeOfDay(QStringLiteral("9:30"), box).stored, QStringLiteral("09:30"));
    EXPECT_EQ(reader::timeOfDay(QStringLiteral("۱۸۰۰"), box).stored, QStringLiteral("18:00"));
    // 24:00 is kept as typed and not turned into 00:00; one minute more, 24:01, is refused below.
    EXPECT_EQ(reader::timeOfDay(QStringLiteral("24:00"), box).stored, QStringLiteral("24:00"));
    for (const char *bad : {"25:99", "24:01", "12:60", "ab:cd", "1230x", "9"})
        EXPECT_EQ(reader::timeOfDay(QString::fromLatin1(bad), box).refusal, reader::texts::badTime(box)) << bad;
    EXPECT_FALSE(reader::timeOfDay(QString(), box).ok());
    // The third argument says whether the box is required; without it an empty time is refused.
    EXPECT_TRUE(reader::timeOfDay(QString(), box, false).ok());

    // An empty result means no refusal, and a text of exactly the limit's length still fits.
    EXPECT_TRUE(reader::textRefusal(QString(50, QLatin1Char('x')), box, 50).isEmpty());
    EXPECT_EQ(reader::textRefusal(QString(10000, QLatin1Char('x')), box, 50), reader::texts::tooLong(box, 50));
}

// A code typed into a filter or a lookup is digits only: what the old
// reading took as its leading number is refused.
TEST(Reader, CodesAreDigitsOnly)
{
    const QString box = QStringLiteral("كد طرف حساب");
    // Surrounding spaces and leading zeros do not count: " 0125 " is 125.
    EXPECT_EQ(reader::code(QStringLiteral(" 0125 "), box).value, 125);
    EXPECT_EQ(reader::code(QStringLiteral("۱۲۵"), box).value, 125);
    EXPECT_EQ(reader::code(QStringLiteral("١٢٥"), box).value, 125);
    // Grouping marks that an amount accepts are refused here: "1.500.000" is no code.
    for (const char *bad : {"12abc", "1.500.000", "0.5", "-10000", "1,200", "abc"})
        EXPECT_EQ(reader::code(QString::fromLatin1(bad), box).refusal, reader::texts::badCode(box)) << bad;
    // Codes have a higher limit than amounts: 1000000000000000 is TooLarge as an amount but read
    // as a code, and 1000000000000000000 is refused.
    EXPECT_EQ(reader::code(QStringLiteral("1000000000000000000"), box).refusal, reader::texts::tooLarge(box));
    EXPECT_EQ(reader::code(QStringLiteral("1000000000000000"), box).value, 1000000000000000LL);
    // Unlike an amount's Field, a code is optional unless the third argument asks for it.
    const reader::CodeReading none = reader::code(QString(), box);
    EXPECT_TRUE(none.ok());
    EXPECT_TRUE(none.empty);
    EXPECT_EQ(reader::code(QString(), box, true).refusal, reader::texts::empty(box));
    // orRefuse turns a refused reading into a thrown UserRefusal.
    EXPECT_THROW(reader::code(QStringLiteral("12abc"), box).orRefuse(), UserRefusal);
}

// A scanned label gives the digits it starts with when a letter ends them;
// every other shape is refused as a code is.
TEST(Reader, ScannedNumbersAreTheLeadingDigitsOfALabel)
{
    const QString box = QStringLiteral("شماره فاكتور");
    // In " 12AB-3 " the digits end at the letter A, so what follows, the hyphen included, is not
    // looked at.
    const struct {
        const char16_t *text;
        qint64 value;
    } read[] = {{u"0012", 12}, {u"0012x", 12}, {u" 12AB-3 ", 12}, {u"۱۲ب", 12}, {u"١٢", 12}};
    for (const auto &c : read) {
        const reader::CodeReading r = reader::scannedNumber(QString::fromUtf16(c.text), box);
        EXPECT_TRUE(r.ok()) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(r.value, c.value) << QString::fromUtf16(c.text).toStdString();
    }
    // Here a point, comma, space or hyphen comes straight after the digits, or something else
    // stands before them, and the whole text is refused.
    for (const char *bad : {"abc", "x12", "-12", "12.5", "1,200", "12 34", "12-3", "+12"})
        EXPECT_EQ(reader::scannedNumber(QString::fromLatin1(bad), box).refusal, reader::texts::badCode(box)) << bad;
    // The trailing letter does not get round the limit: the digits before it are still checked for
    // size.
    EXPECT_EQ(reader::scannedNumber(QStringLiteral("1000000000000000000x"), box).refusal, reader::texts::tooLarge(box));
    EXPECT_TRUE(reader::scannedNumber(QString(), box).empty);
}

// The older check of typed amounts reads through the same reader.
TEST(Reader, CheckAmountAgreesWithTheReader)
{
    double v = 0;
    EXPECT_EQ(checkAmount(QStringLiteral("1.500.000"), &v), AmountCheck::Ok);
    EXPECT_EQ(v, 1500000);
    // AmountCheck has no separate answer for a fraction here: what the reader calls Fraction comes
    // back as NotANumber.
    EXPECT_EQ(checkAmount(QStringLiteral("0.5"), &v), AmountCheck::NotANumber);
    EXPECT_EQ(checkAmount(QStringLiteral("12abc"), &v), AmountCheck::NotANumber);
    EXPECT_EQ(checkAmount(QStringLiteral("-3"), &v), AmountCheck::Negative);
    EXPECT_EQ(checkAmount(QStringLiteral("1000000000000000"), &v), AmountCheck::TooLarge);
}
