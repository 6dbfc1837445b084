#include "common/report/Barcode.h"
#include "common/report/Document.h"
#include "common/report/Fonts.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace tarvelo::report;

namespace {

TEST(ReportFonts, MissingWindowsFacesFallBackToInstalledPersianFaces)
{
    const QStringList installed = QFontDatabase::families();
    struct Case {
        const char *requested;
        bool display;
    };
    for (const Case c : {Case{"Tahoma", false}, Case{"B Nazanin", false}, Case{"B Titr", true}, Case{"B Koodak", true}}) {
        const QString family = resolveFamily(QString::fromLatin1(c.requested));
        ASSERT_TRUE(installed.contains(family)) << c.requested << " -> " << family.toStdString();
        EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Arabic))
            << c.requested << " -> " << family.toStdString();
    }
    // An installed face is used as it is; a substitute from the settings wins.
    EXPECT_EQ(resolveFamily(QStringLiteral("Noto Naskh Arabic")), QStringLiteral("Noto Naskh Arabic"));
    setFamilySubstitute(QStringLiteral("B Lotus"), QStringLiteral("Nazli"));
    EXPECT_EQ(resolveFamily(QStringLiteral("B Lotus")), QStringLiteral("Nazli"));
    EXPECT_EQ(resolveFamily(QStringLiteral("b lotus")), QStringLiteral("Nazli"));
}

TEST(ReportFonts, RouteFontsAndTwipSizes)
{
    EXPECT_TRUE(FontSpec::fromRoute(QStringLiteral("Tahoma"), 10, QStringLiteral("Bold")).bold);
    for (const char *style : {"Regular", "bold", "", "BOLD"})
        EXPECT_FALSE(FontSpec::fromRoute(QStringLiteral("Tahoma"), 10, QString::fromLatin1(style)).bold) << style;
    EXPECT_EQ(FontSpec::fromRoute(QString(), 0, {}).family, QStringLiteral("Tahoma"));
    EXPECT_EQ(makeFont(FontSpec::body(8)).pixelSize(), 160); // 8 pt = 160 twips
    EXPECT_EQ(makeFont(FontSpec::body(8.5)).pixelSize(), 170);
}

// Persian letters join: in "سلام" the first letter takes its initial form,
// which is another glyph than the letter standing alone, and the run goes
// right to left.
TEST(ReportFonts, PersianTextIsShapedRightToLeft)
{
    const QFont font = makeFont(FontSpec::body(10));
    auto glyphsOf = [&font](const QString &text) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        return runs.isEmpty() ? QGlyphRun() : runs.first();
    };
    const QGlyphRun word = glyphsOf(QStringLiteral("سلام"));
    const QGlyphRun alone = glyphsOf(QStringLiteral("س"));
    ASSERT_FALSE(word.glyphIndexes().isEmpty());
    ASSERT_EQ(alone.glyphIndexes().size(), 1);
    EXPECT_TRUE(word.isRightToLeft());
    EXPECT_TRUE(word.rawFont().supportsCharacter(QChar(0x0633)));
    EXPECT_FALSE(word.glyphIndexes().contains(alone.glyphIndexes().first()))
        << "the joined word should not use the isolated form of its first letter";
}

// Captions are stored with a leading colon that shows at their left end,
// beside the value box, as the old layouts printed them.
TEST(ReportFonts, LeadingColonOfACaptionShowsAtItsLeftEnd)
{
    auto xOfColon = [](bool rightToLeft) {
        Item item;
        item.text = QStringLiteral(":شماره");
        item.rightToLeft = rightToLeft;
        item.rect = QRectF(0, 0, 3000, 400);
        QTextLayout layout(item.text, makeFont(FontSpec::body(10)));
        layout.setTextOption(textOption(item));
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(item.rect.width());
        layout.endLayout();
        // Left edge of the colon (logical position 0 to 1) against the word's extent.
        return std::make_pair(std::min(line.cursorToX(0), line.cursorToX(1)), line.naturalTextRect());
    };
    const auto [colonX, extent] = xOfColon(false);
    EXPECT_NEAR(colonX, extent.left(), 1.0);
    const auto [rtlColonX, rtlExtent] = xOfColon(true);
    EXPECT_GT(rtlColonX, rtlExtent.center().x()); // a right-to-left paragraph puts it at the right end
}

TEST(ReportBarcode, Code128RoundTripsAndRejectsOtherCharacters)
{
    for (const char *text : {"1", "1234", "000987", "A-12 x"}) {
        const QVector<int> widths = code128Widths(QString::fromLatin1(text));
        ASSERT_FALSE(widths.isEmpty()) << text;
        int modules = 0;
        for (int w : widths)
            modules += w;
        EXPECT_EQ(modules, 11 * (qsizetype(strlen(text)) + 2) + 13) << text; // start, data, check, stop
        EXPECT_EQ(decodeCode128(widths), QString::fromLatin1(text));
    }
    // A misread character is caught by the check character.
    QVector<int> widths = code128Widths(QStringLiteral("1234"));
    const QVector<int> other = code128Widths(QStringLiteral("2234"));
    for (int i = 6; i < 12; ++i)
        widths[i] = other[i];
    EXPECT_TRUE(decodeCode128(widths).isEmpty());
    EXPECT_TRUE(code128Widths(QStringLiteral("۱۲")).isEmpty());
    EXPECT_TRUE(code128Widths(QString()).isEmpty());
}

} // namespace
