#include "common/report/Barcode.h"
#include "common/report/Document.h"
#include "common/report/Fonts.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <cmath>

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
    EXPECT_EQ(FontSpec::fromRoute(QStringLiteral("Tahoma"), 72, {}).pointSize, 72);
    EXPECT_EQ(FontSpec::fromRoute(QStringLiteral("Tahoma"), 999999999, {}).pointSize, 8);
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

// A leading colon shows at the left end of a left-to-right line and at the
// right end of a right-to-left one: the engine moves a caption's leading
// colon to its end when it sets the caption from the right.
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

// Where a one-line text's letters fall, set whole as printing sets it: the
// reference the figure measure must agree with.
QRectF inkSetWhole(const FontSpec &font, const QString &text)
{
    QTextLayout layout(text, makeFont(font));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e7);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    QRectF ink;
    for (const QGlyphRun &run : layout.glyphRuns())
        for (int i = 0; i < run.glyphIndexes().size(); ++i) {
            const QRectF glyph = run.rawFont().boundingRect(run.glyphIndexes()[i]).translated(run.positions()[i]);
            if (!glyph.isEmpty())
                ink = ink.isNull() ? glyph : ink.united(glyph);
        }
    return ink;
}

// Row numbers, amounts, dates and times are measured letter by letter (a
// year's report prints millions of them); that must give what setting the
// whole figure gives, or a figure would be shrunk that fits, or print cut.
TEST(ReportFigures, AFigureMeasuredByItsLettersMeasuresAsSetWhole)
{
    const FontSpec fonts[] = {FontSpec::body(8), FontSpec::body(10, true), FontSpec::body(6.5), FontSpec::title(12),
                              FontSpec::fromRoute(QStringLiteral("B Nazanin"), 9, QStringLiteral("Bold"))};
    const char *const figures[] = {"0", "7", "1,234,567", "1403/05/01", "-12,500", "12:30", "3.14", "999,999,999,999",
                                   "0000118"};
    int compared = 0;
    for (const FontSpec &font : fonts)
        for (const char *figure : figures) {
            const QString text = QString::fromLatin1(figure);
            const std::optional<QSizeF> size = figureSize(font, text);
            if (!size)
                continue; // a face where letters do not simply add up keeps the full measure
            ++compared;
            const QRectF whole = neededRect(font, 1e7, text, false);
            EXPECT_NEAR(size->width(), whole.width(), 0.05) << figure << " " << font.family.toStdString();
            EXPECT_NEAR(size->height(), whole.height(), 0.01) << figure;
            // Wrapped, it is measured by its letters only where it does not break.
            for (double width : {40.0, whole.width() - 2, whole.width() + 2, whole.width() + 100}) {
                const std::optional<QSizeF> wrapped = figureSize(font, text, width, true);
                const QRectF set = neededRect(font, width, text, true);
                if (wrapped)
                    EXPECT_NEAR(wrapped->height(), set.height(), 0.01) << figure << " in " << width;
                else
                    EXPECT_LT(width, whole.width() + 1) << figure;
            }
            // Whether it fits a box, at the edges of its width and of its letters' height.
            const QRectF ink = inkSetWhole(font, text);
            for (double dw : {-11.0, -9.0, 0.0, 9.0, 11.0})
                for (double h = std::floor(ink.bottom()) - 6; h <= std::ceil(ink.bottom()) + 6; h += 1) {
                    Item item;
                    item.font = font;
                    item.text = text;
                    item.wordWrap = false;
                    item.rect = QRectF(0, 0, whole.width() + dw, h);
                    const bool expected = whole.width() <= std::max(1.0, item.rect.width()) + 10 && ink.top() >= -3
                                          && ink.bottom() <= h + 3;
                    EXPECT_EQ(textFits(item), expected) << figure << " width " << item.rect.width() << " height " << h;
                }
        }
    if (compared == 0)
        GTEST_SKIP() << "no installed face measures figures by their letters";
    // Anything else is no figure: words, spaces, other digits, a line break.
    for (const char *other : {"12 500", "1403/05/01 12:30", "abc", "12\n5", ""})
        EXPECT_FALSE(figureSize(FontSpec::body(8), QString::fromLatin1(other))) << other;
    EXPECT_FALSE(figureSize(FontSpec::body(8), QStringLiteral("۱۲۳")));
    EXPECT_FALSE(figureSize(FontSpec::body(8), QStringLiteral("12 ريال")));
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

// Texts are painted from shapes kept between pages; what they show must be
// what setting each text anew in its clipped box shows, for every way a
// layout sets a text: aligned, wrapped, bordered, bold, cut by its box.
TEST(ReportPainting, KeptShapesPaintWhatSettingTheTextAnewPaints)
{
    struct Case {
        const char *text;
        QRectF rect;
        Align align;
        bool rtl, wrap, border, bold;
    };
    const QRectF row(200, 100, 2400, 300);
    const Case cases[] = {
        {"فروش کالا به تفکيک غذا", row, Align::Right, true, true, false, false},
        {"فروش کالا به تفکيک غذا", row, Align::Center, true, false, false, true},
        {"فروش کالا به تفکيک غذا", row, Align::Left, true, false, true, false},
        {"1,234,567", row, Align::Right, false, true, false, false},
        {"1403/05/01", row, Align::Center, false, false, true, false},
        {"مبلغ: 12,500 ريال (نقد)", row, Align::Left, false, true, false, false},
        // Cut across, cut below, and wrapped onto lines the box does not hold.
        {"نام مشتري بسيار طولاني", QRectF(200, 100, 600, 300), Align::Right, true, false, false, false},
        {"نام مشتري", QRectF(200, 100, 1400, 90), Align::Right, true, true, false, false},
        {"کباب کوبيده با برنج ايراني و گوجه", QRectF(200, 100, 1000, 700), Align::Right, true, true, true, false},
        {"کباب کوبيده با برنج ايراني و گوجه", QRectF(200, 100, 1000, 350), Align::Center, true, true, false, true},
        {"سطر اول\r\nسطر دوم", QRectF(200, 100, 1400, 700), Align::Right, true, true, false, false},
        {"جمع کل ", row, Align::Right, true, false, false, false},
        {"Total", row, Align::Left, false, false, false, true},
        // Figures are set from their letters.
        {"247,033,567", row, Align::Right, true, true, false, false},
        {"1403/12/30", QRectF(200, 100, 900, 200), Align::Center, true, false, true, false},
        {"-1,500", row, Align::Right, true, false, false, false},
        {"12:30", row, Align::Left, false, true, false, true},
        {"300001", QRectF(200, 100, 500, 300), Align::Right, true, false, false, false},
        {"9,999,999,999", QRectF(200, 100, 500, 300), Align::Right, true, true, false, false},
        // A caption whose first letter reaches a few twips past its box's
        // right edge: cut there, as every page header prints it.
        {"تا تاريخ", QRectF(200, 100, 1000, 300), Align::Right, true, true, false, false},
        {"تا تاريخ", QRectF(200, 100, 1000, 300), Align::Right, true, true, false, true},
        {"صندوق", QRectF(200, 100, 1000, 300), Align::Right, true, true, true, false},
    };
    auto paint = [](const QVector<Item> &items, bool anew) {
        QImage image(700, int(items.last().rect.bottom() / 4) + 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.scale(0.25, 0.25);
        if (anew) {
            for (const Item &item : items) {
                if (item.kind == Item::Kind::Box) {
                    painter.setPen(QPen(item.foreColor, item.penTwips));
                    painter.setBrush(QBrush(item.backColor));
                    painter.drawRect(item.rect);
                    painter.setBrush(Qt::NoBrush);
                    continue;
                }
                if (item.border) {
                    painter.setPen(QPen(Qt::black, 15));
                    painter.drawRect(item.rect);
                }
                painter.save();
                painter.setFont(makeFont(item.font));
                painter.setPen(item.foreColor);
                painter.setClipRect(item.rect.adjusted(-1, -1, 1, 1), Qt::IntersectClip);
                painter.drawText(textRect(item), displayText(item.text), textOption(item));
                painter.restore();
            }
        } else {
            Page page;
            page.items = items;
            paintPage(painter, page);
        }
        painter.end();
        return image;
    };
    auto differing = [](const QImage &a, const QImage &b) {
        int differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differ += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 8;
        return differ;
    };
    QVector<Item> page; // every case, one below the other
    for (const Case &c : cases) {
        Item item;
        item.text = QString::fromUtf8(c.text);
        item.rect = c.rect;
        item.align = c.align;
        item.rightToLeft = c.rtl;
        item.wordWrap = c.wrap;
        item.border = c.border;
        item.font = FontSpec::body(9, c.bold);
        // Twice: the second paints from the kept shape.
        for (int pass = 0; pass < 2; ++pass)
            EXPECT_EQ(differing(paint({item}, false), paint({item}, true)), 0) << c.text << " pass " << pass;
        item.rect.translate(0, page.size() * 800);
        if (page.size() % 3 == 1)
            item.foreColor = QColor(200, 0, 0);
        page << item;
    }
    // A page's texts in one face are drawn together; colours and borders keep their
    // order, and a box filled over a text hides it as it did.
    Item cover;
    cover.kind = Item::Kind::Box;
    cover.rect = QRectF(300, 120, 800, 150);
    cover.opaque = true;
    cover.backColor = QColor(0, 120, 0);
    Item after = page.first();
    after.rect.translate(0, 60);
    page.insert(1, cover);
    page.insert(2, after);
    EXPECT_EQ(differing(paint(page, false), paint(page, true)), 0);

    // A text in another colour than the ones held, then a box filled over it
    // and a cell's border beside the row: the box still hides it.
    Item black;
    black.text = QStringLiteral("1,250");
    black.rect = QRectF(200, 100, 1200, 300);
    black.font = FontSpec::body(9);
    Item red = black;
    red.text = QStringLiteral("12,500");
    red.rect = QRectF(1600, 100, 1200, 300);
    red.foreColor = QColor(200, 0, 0);
    Item border = black;
    border.text.clear();
    border.border = true;
    border.rect = QRectF(200, 500, 2600, 300);
    Item over;
    over.kind = Item::Kind::Box;
    over.rect = QRectF(1500, 80, 1400, 340);
    over.opaque = true;
    over.backColor = QColor(0, 0, 200);
    const QVector<Item> covered = {black, red, border, over};
    EXPECT_EQ(differing(paint(covered, false), paint(covered, true)), 0);
}
