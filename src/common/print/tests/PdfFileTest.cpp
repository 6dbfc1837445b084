/*
 * Paints known pages through a PageSource, writes them with writePdf and opens the result with
 * QPdfDocument to check it from outside: pixels, page sizes, title and text. Painted holds each
 * page's drawing as a closure, so the same calls can feed both the PDF and a reference image. Two
 * tests also read the file's raw bytes, because a reader can show the right pages from a file that
 * stores them twice or lists them badly. The last test covers failures, after which no file may
 * remain, and a source with no pages.
 */
#include "common/core/AppError.h"
#include "common/print/PdfFile.h"
#include "common/print/Printers.h"
#include "common/testing/PdfPages.h"

#include <QFile>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QPdfDocument>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace tarvelo;
using namespace tarvelo::print;

namespace {

// Each page a size and what is painted on it.
class Painted : public PageSource {
public:
    // `what` only labels a page in failure traces, and `size` is in twips. `paint` must be set,
    // since calling an empty std::function throws, and must draw the same each time, because a
    // page may be painted more than once.
    struct Page {
        const char *what;
        QSizeF size;
        std::function<void(QPainter &)> paint;
    };
    explicit Painted(std::vector<Page> pages) : m_pages(std::move(pages)) {}
    int pageCount() const override { return int(m_pages.size()); }
    QSizeF pageSizeTwips(int page) const override { return m_pages[size_t(page)].size; }
    // The painter comes in twip coordinates, so closures use twips directly. The index is not
    // checked: callers stay below pageCount().
    void paintPage(QPainter &painter, int page) const override { m_pages[size_t(page)].paint(painter); }
    const Page &page(int i) const { return m_pages[size_t(i)]; }

private:
    std::vector<Page> m_pages;
};

// Pages are painted in twips, so a font's pixel size is its height in twips: 200 gives 10 pt.
// Hinting is off because it would fit letter shapes to one resolution's pixel grid, and the PDF
// has none.
QFont pixelFont(const QString &family, int twips)
{
    QFont font(family);
    font.setPixelSize(twips);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// One line of text shaped as the reports shape it, from its top left.
QList<QGlyphRun> shaped(const QString &text, const QFont &font, Qt::LayoutDirection direction)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Only one line is created, so it is made far wider than any page here; text that wrapped
    // would lose its remainder.
    line.setLineWidth(1e6);
    layout.endLayout();
    // The line is a handle into the local layout, so its runs are taken before the layout goes.
    // One line can give several runs, for example when a second font supplies some letters.
    return line.glyphRuns();
}

QImage picture()
{
    // Four coloured quarters and a transparent hole in the middle.
    QImage image(40, 30, QImage::Format_ARGB32);
    // The hole is tested before the quarters and so wins over them: columns 15 to 24 of rows 10 to
    // 19 are transparent. Four different colours make a mirrored or upside-down picture show.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixel(x, y, (x >= 15 && x < 25 && y >= 10 && y < 20) ? qRgba(0, 0, 0, 0)
                                 : x < 20 ? (y < 15 ? qRgb(200, 30, 30) : qRgb(30, 160, 30))
                                          : (y < 15 ? qRgb(30, 30, 200) : qRgb(240, 200, 0)));
    return image;
}

const QSizeF kCard(5000, 3000);

// What a PDF page shows is what the same calls paint on an image: shapes,
// pens, clips set and restored, transforms, transparency, pictures, plain
// text and glyph runs (a letter cut by a clip), each on a page of its own.
TEST(PdfFile, EachPageShowsWhatThePainterPainted)
{
    // The closure below captures this by copy, and copies of a QImage share their pixels, so both
    // drawImage calls pass the same picture. The count of images in the file further down depends
    // on that.
    const QImage image = picture();
    Painted source({
        {"rectangles, lines, a box over text", kCard,
         [](QPainter &p) {
             p.setFont(pixelFont(QStringLiteral("Noto Sans Arabic"), 320));
             p.setPen(Qt::black);
             p.drawText(QRectF(200, 200, 4600, 500), Qt::AlignRight, QStringLiteral("سلام دنیا page 2"));
             p.fillRect(QRectF(300, 250, 1200, 300), QColor(250, 250, 250)); // hides the text's left part
             p.setPen(QPen(QColor(0, 0, 160), 40));
             // The pen is centred on the outline: 40 twips wide, it covers 20 on each side, so the
             // box reaches from 280 to 2320 across.
             p.drawRect(QRectF(300, 900, 2000, 1200));
             p.setPen(QPen(Qt::red, 15));
             p.drawLine(QLineF(2500, 900, 4700, 2700));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0, 120, 0));
             p.drawRect(QRectF(2600, 2300, 900, 500));
         }},
        {"clips nest, restore brings the outer one back, clipping can be switched off", kCard,
         [](QPainter &p) {
             p.setClipRect(QRectF(500, 500, 3000, 2000));
             p.save();
             // The intersection leaves 1500.5 to 3500 across and 1000.5 to 2500 down, and red may
             // show only there. The half twips keep the clip's edges off whole numbers.
             p.setClipRect(QRectF(1500.5, 1000.5, 3000, 3000), Qt::IntersectClip);
             p.fillRect(QRectF(0, 0, 5000, 3000), QColor(200, 0, 0));
             p.restore();
             // With the outer clip back, blue shows from 500 to 1200. Were the inner clip still in
             // force, starting at 1500.5, no blue would show at all.
             p.fillRect(QRectF(0, 0, 1200, 3000), QColor(0, 0, 200));
             p.setClipping(false);
             // This square lies wholly outside the outer clip, so it shows only if switching
             // clipping off took effect.
             p.fillRect(QRectF(4000, 100, 800, 800), QColor(0, 150, 0));
             p.setClipping(true);
             QPainterPath round;
             round.addEllipse(QRectF(3600, 1600, 1200, 1200));
             // Without an operation argument this replaces the old clip instead of narrowing it.
             // The fill covers the circle's upper half, so a half disc is left.
             p.setClipPath(round);
             p.fillRect(QRectF(3600, 1600, 1200, 600), Qt::black);
         }},
        {"curves, an even-odd star, dashes, round caps", kCard,
         [](QPainter &p) {
             p.setRenderHint(QPainter::Antialiasing);
             p.setPen(QPen(Qt::black, 30));
             p.setBrush(QColor(250, 180, 0));
             p.drawEllipse(QRectF(200, 200, 1500, 1000));
             const QPointF star[5] = {{3000, 200}, {3600, 2000}, {2100, 900}, {3900, 900}, {2400, 2000}};
             p.setBrush(QColor(0, 100, 200));
             // The star's middle is circled twice by the outline, so the even-odd rule leaves it
             // unfilled, where the winding rule would fill it.
             p.drawPolygon(star, 5, Qt::OddEvenFill);
             // Dash lengths count in pen widths, and each round cap reaches 30 twips past its
             // dash, narrowing the gaps.
             p.setPen(QPen(Qt::darkGreen, 60, Qt::DashLine, Qt::RoundCap));
             p.drawLine(QLineF(300, 2600, 4700, 2600));
             // Qt's default join is a bevel; the mitre gives the zigzag's right-angled corners
             // sharp points, so a lost join style shows.
             p.setPen(QPen(Qt::magenta, 40, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
             p.setBrush(Qt::NoBrush);
             const QPointF zigzag[4] = {{4200, 300}, {4700, 800}, {4200, 1300}, {4700, 1800}};
             p.drawPolyline(zigzag, 4);
         }},
        {"turned, stretched and moved", kCard,
         [](QPainter &p) {
             p.setRenderHint(QPainter::Antialiasing);
             p.save();
             p.translate(1200, 1500);
             // Turning after moving spins the box about its own centre, which stays at (1200,
             // 1500); the other order would swing that point round the page's corner.
             p.rotate(30);
             p.setPen(QPen(Qt::black, 50));
             p.setBrush(QColor(180, 0, 180));
             p.drawRect(QRectF(-700, -400, 1400, 800));
             p.restore();
             p.save();
             p.translate(2600, 400);
             // The pen is scaled with the shape: the upright sides become 120 twips thick while
             // the top and bottom stay 40. One line width for the whole outline cannot show this.
             p.scale(3, 1); // a pen stretched across only
             p.setPen(QPen(Qt::blue, 40));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(0, 0, 600, 2000));
             p.restore();
         }},
        {"see-through colours and a picture with a hole, twice", kCard,
         [image](QPainter &p) {
             p.fillRect(QRectF(200, 200, 2000, 2600), Qt::black);
             // Half-transparent red crosses from black to bare page at 2200, so blending is
             // checked over both.
             p.fillRect(QRectF(1000, 1000, 2500, 1000), QColor(255, 0, 0, 128));
             // Here the colour is opaque and the transparency comes from the painter, a second way
             // to the same effect. It is set back to 1 before the pictures, which would otherwise
             // fade too.
             p.setOpacity(0.5);
             p.fillRect(QRectF(600, 2300, 3000, 400), QColor(0, 0, 255));
             p.setOpacity(1);
             p.drawImage(QRectF(2600, 200, 2000, 1500), image);
             p.drawImage(QRectF(4000, 2000, 800, 600), image);
         }},
        {"glyph runs drawn as one piece, one letter cut by a clip", kCard,
         [](QPainter &p) {
             const QFont font = pixelFont(QStringLiteral("Noto Sans Arabic"), 600);
             p.setPen(QColor(120, 0, 0));
             for (const QGlyphRun &run : shaped(QStringLiteral("کباب 1403"), font, Qt::RightToLeft))
                 drawGlyphRun(p, QPointF(300, 100), run);
             p.save();
             // The clip ends at 1950, inside the word, so the letter there must be cut at the
             // edge, neither dropped nor drawn whole.
             p.setClipRect(QRectF(300, 1400, 1650, 1500), Qt::IntersectClip);
             p.setPen(Qt::black);
             for (const QGlyphRun &run : shaped(QStringLiteral("AVATAR"), pixelFont(QStringLiteral("DejaVu Sans"), 900), Qt::LeftToRight))
                 drawGlyphRun(p, QPointF(300, 1500), run);
             p.restore();
             // Outside the clip, after restore: whole again.
             for (const QGlyphRun &run : shaped(QStringLiteral("W"), pixelFont(QStringLiteral("DejaVu Sans"), 900), Qt::LeftToRight))
                 drawGlyphRun(p, QPointF(4000, 1500), run);
         }},
    });
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("painted.pdf"));
    writePdf(source, file);
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(file), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), source.pageCount());
    for (int i = 0; i < source.pageCount(); ++i) {
        SCOPED_TRACE(source.page(i).what);
        // The reference comes from the very closure the PDF was painted with, so a difference
        // comes from the way through the file, not from the drawing.
        const QImage painted = fixture::paintedPage(source.page(i).size, source.page(i).paint);
        const fixture::PageDifference d = fixture::comparePage(painted, fixture::renderedPage(pdf, i, source.page(i).size),
                                                              dir.path(), QString::number(i));
        EXPECT_LE(d.worst, fixture::kPageTolerance) << "at " << d.at.x() << "," << d.at.y();
    }
    // Page differences do not stop the loop, so every page has been compared by now. The folder is
    // normally deleted with `dir`; after a failure it stays, and the extra failure prints its
    // path.
    if (HasFailure())
        dir.setAutoRemove(false), ADD_FAILURE() << "images kept in " << dir.path().toStdString();

    // The picture drawn twice is in the file once (its colours, and its hole as a mask).
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // Two image objects are expected, the colours and the mask, both 40 pixels wide; storing the
    // picture at each drawing would give four. The search text depends on the exact order and
    // spacing of the keys.
    EXPECT_EQ(bytes.count("/Subtype /Image /Width 40 "), 2);
    EXPECT_EQ(bytes.count("/SMask "), 1);
}

// A sheet, then a roll: each page is as large as its source says; the title
// is the file's; plain text reads back.
TEST(PdfFile, PagesKeepTheirOwnSizesAndTheFileItsTitle)
{
    const auto text = [](const QString &words) {
        // The inner closure copies the words, because the outer argument is gone by the time the
        // page is painted.
        return [words](QPainter &p) {
            p.setFont(pixelFont(QStringLiteral("DejaVu Sans"), 200));
            p.drawText(QPointF(300, 600), words);
        };
    };
    Painted source({{"A4", QSizeF(11906, 16838), text(QStringLiteral("first sheet"))},
                    {"roll", QSizeF(kRoll80Twips, 2400), text(QStringLiteral("then a roll"))},
                    {"A5", QSizeF(8391, 11906), text(QStringLiteral("and A5"))}});
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sizes.pdf"));
    writePdf(source, file, QStringLiteral("فروش روزانه"));
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(file), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(source.page(i).what);
        // A point is 20 twips. The 80 mm roll is about 226.77 pt wide, so a size rounded to whole
        // points would miss by 0.23 and fail.
        EXPECT_NEAR(pdf.pagePointSize(i).width(), source.page(i).size.width() / 20, 0.01);
        EXPECT_NEAR(pdf.pagePointSize(i).height(), source.page(i).size.height() / 20, 0.01);
    }
    EXPECT_EQ(pdf.getAllText(1).text().trimmed(), QStringLiteral("then a roll"));
    // PDF's one-byte text encoding has no Persian letters, so the title reads back only if it was
    // stored as Unicode.
    EXPECT_EQ(pdf.metaData(QPdfDocument::MetaDataField::Title).toString(), QStringLiteral("فروش روزانه"));
}

// A long report's file opens with every page: its page list is written in
// parts, and each part where it belongs.
TEST(PdfFile, ALongFileOpensWithEveryPage)
{
    constexpr int kPages = 12000;
    std::vector<Painted::Page> pages(kPages, {"page", QSizeF(3000, 1000), [](QPainter &p) { p.drawLine(100, 100, 900, 100); }});
    // Only the last page differs, so finding its text at the last index shows that the list
    // reaches its end in order.
    pages.back().paint = [](QPainter &p) {
        p.setFont(pixelFont(QStringLiteral("DejaVu Sans"), 200));
        p.drawText(QPointF(100, 500), QStringLiteral("last"));
    };
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("long.pdf"));
    writePdf(Painted(pages), file);
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(file), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), kPages);
    EXPECT_EQ(pdf.getAllText(kPages - 1).text().trimmed(), QStringLiteral("last"));

    // The page list read as the file's own table finds it (a reader mends a broken one unseen).
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    QStringList faults;
    const std::map<int, QByteArray> objects = fixture::pdfObjects(raw.readAll(), &faults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    int trees = 0;
    for (const auto &[number, text] : objects)
        if (text.startsWith("<< /Type /Pages")) {
            ++trees;
            // Nothing may follow the list's closing bracket but the end of the object, so a part
            // written out of place shows. Only the last 40 bytes are printed, as the whole list is
            // huge.
            EXPECT_TRUE(text.endsWith("]  >>") || text.endsWith("] >>")) << text.right(40).toStdString();
            // One reference for each page and no other: a lost or repeated part changes the count.
            EXPECT_EQ(text.count(" 0 R"), kPages);
        }
    EXPECT_EQ(trees, 1);
}

// What cannot be written says so with the usual numbers, in Persian, and
// leaves no file behind: a missing folder, a name that is a folder, a page
// that fails half-way.
TEST(PdfFile, WhatCannotBeWrittenThrowsAndLeavesNoFile)
{
    QTemporaryDir dir;
    Painted one({{"page", kCard, [](QPainter &p) { p.drawLine(0, 0, 100, 100); }}});
    struct Case {
        const char *what;
        QString file;
        int number;
    };
    const Case cases[] = {
        {"a missing folder", dir.filePath(QStringLiteral("no/such/folder/x.pdf")), errors::PathNotFound},
        {"a folder's name", dir.path(), errors::BadFileName},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            writePdf(one, c.file);
            // Reached only when nothing was thrown; it records the failure and lets the next case
            // run.
            ADD_FAILURE() << "written";
        } catch (const AppError &e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_TRUE(e.description().contains(QStringLiteral("PDF")));
            // An untranslated system message would be likely to contain this English word.
            EXPECT_FALSE(e.description().contains(QStringLiteral("not")));
        }
    }

    const QString half = dir.filePath(QStringLiteral("half.pdf"));
    Painted failing({{"first", kCard, [](QPainter &p) { p.drawLine(0, 0, 100, 100); }},
                     {"second", kCard, [](QPainter &) { throw AppError(errors::General, QStringLiteral("خطا")); }}});
    // The first page has already been painted when the second throws, so the writer must both pass
    // the error on and remove what it had begun.
    EXPECT_THROW(writePdf(failing, half), AppError);
    EXPECT_FALSE(QFile::exists(half));

    // Nothing to print still makes a file a reader opens: one empty page.
    const QString empty = dir.filePath(QStringLiteral("empty.pdf"));
    writePdf(Painted({}), empty);
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(empty), QPdfDocument::Error::None);
    EXPECT_EQ(pdf.pageCount(), 1);
}

} // namespace
