#include "common/print/Printers.h"
#include "common/report/Barcode.h"
#include "common/report/Document.h"
#include "common/report/Output.h"
#include "common/text/Literal.h"
#include "common/testing/PdfCopyOut.h"
#include "common/testing/PdfPages.h"

#include <QFile>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include <zlib.h>

using namespace tarvelo;
using namespace tarvelo::report;

namespace {

const QString kTitle = QStringLiteral("فروش روزانه رستوران");

Item text(QRectF rect, const QString &value, FontSpec font = FontSpec::body(10))
{
    Item item;
    item.section = QStringLiteral("S");
    item.control = QStringLiteral("txt");
    item.rect = rect;
    item.text = value;
    item.font = font;
    item.wordWrap = false;
    readFromTheRight(item);
    return item;
}

// A report page with what report pages hold: a display title, Persian,
// Latin and figures at two sizes, a bordered total, an opaque box laid over
// a text, a caption cut at its box, a large word whose box cuts a letter
// through, an underlined text, a picture, a barcode and rules.
Page samplePage()
{
    Page page;
    page.size = QSizeF(8000, 5200);
    auto &items = page.items;
    Item title = text(QRectF(500, 200, 7000, 500), kTitle, FontSpec::title(16));
    title.align = Align::Center;
    items << title;
    items << text(QRectF(4000, 800, 3500, 300), QStringLiteral("رستوران سنتي Golden Saffron"), FontSpec::body(9));
    Item figure = text(QRectF(500, 800, 2000, 300), QStringLiteral("1,250,000"), FontSpec::body(12));
    figure.align = Align::Left;
    items << figure;
    Item total = text(QRectF(4500, 1300, 3000, 400), QStringLiteral("جمع کل فاکتور"), FontSpec::body(12, true));
    total.border = true;
    items << total;
    items << text(QRectF(500, 1300, 3500, 400), QStringLiteral("زیر جعبه پنهان مانده"), FontSpec::body(12));
    Item cover;
    cover.kind = Item::Kind::Box;
    cover.rect = QRectF(500, 1250, 1500, 500);
    cover.opaque = true;
    cover.backColor = QColor(230, 230, 250);
    cover.foreColor = QColor(0, 0, 120);
    items << cover;
    items << text(QRectF(5800, 1900, 1700, 300), QStringLiteral("نام کالای بسیار طولانی در سرستون"), FontSpec::body(10, true));
    Item cut = text(QRectF(3000, 1900, 2200, 900), QStringLiteral("کباب کوبیده"), FontSpec::body(28));
    cut.foreColor = QColor(150, 0, 0);
    items << cut;
    FontSpec underlined = FontSpec::body(11);
    underlined.underline = true;
    items << text(QRectF(500, 1900, 2300, 400), QStringLiteral("تخفیف ویژه"), underlined);
    FontSpec slanted = FontSpec::body(12);
    slanted.italic = true; // a face without an italic style: slanted
    items << text(QRectF(5000, 2450, 2500, 450), QStringLiteral("ویژه امروز"), slanted);
    Item opaque = text(QRectF(500, 2500, 2300, 350), QStringLiteral("کد 1403"), FontSpec::body(10));
    opaque.opaque = true;
    opaque.backColor = QColor(255, 240, 180);
    opaque.foreColor = QColor(0, 90, 0);
    items << opaque;
    Item rule;
    rule.kind = Item::Kind::Line;
    rule.line = QLineF(500, 3000, 7500, 3000);
    rule.penTwips = 30;
    items << rule;
    auto image = std::make_shared<QImage>(60, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            image->setPixel(x, y, x < 30 ? (y < 20 ? qRgb(200, 0, 0) : qRgb(0, 0, 200)) : (y < 20 ? qRgb(0, 160, 0) : qRgb(250, 200, 0)));
    Item picture;
    picture.kind = Item::Kind::Picture;
    picture.rect = QRectF(500, 3300, 1800, 1500);
    picture.image = image;
    items << picture;
    Item barcode;
    barcode.kind = Item::Kind::Barcode;
    barcode.text = QStringLiteral("10457");
    // Modules of whole pixels where the pages are compared: a PDF reader
    // fills rectangles to whole pixels, where painting shades their edges.
    int modules = 20;
    for (int w : code128Widths(barcode.text))
        modules += w;
    barcode.rect = QRectF(2800, 3300, modules * 20, 900);
    items << barcode;
    Item box;
    box.kind = Item::Kind::Box;
    box.rect = QRectF(5800, 3300, 1700, 1400);
    box.penTwips = 20;
    items << box;
    items << text(QRectF(5900, 3500, 1500, 300), QStringLiteral("نقدی"), FontSpec::body(8));
    items << text(QRectF(5900, 3900, 1500, 300), QStringLiteral("Card 6037"), FontSpec::body(8));
    return page;
}

Document oneDocument(Page page)
{
    Document d;
    d.title = kTitle;
    d.pages << std::move(page);
    return d;
}

// The same page through Qt's own PDF writer, as files were written before.
void writeWithQt(const Document &document, const QString &file)
{
    QPdfWriter writer(file);
    writer.setResolution(1200);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(print::pageSizeFromTwips(document.pages[0].size));
    QPainter painter(&writer);
    painter.scale(1200 / 1440.0, 1200 / 1440.0);
    document.paintPage(painter, 0);
}

// The first page's content as drawn (it is the file's first stream).
QByteArray firstPageContent(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    const qsizetype start = bytes.indexOf("stream\n") + 7;
    const qsizetype end = bytes.indexOf("\nendstream", start);
    if (start < 7 || end < 0)
        return {};
    QByteArray out(1 << 20, '\0');
    uLongf size = uLongf(out.size());
    if (uncompress(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(bytes.constData() + start),
                   uLong(end - start)) != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

class ReportPdf : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
};

// The PDF shows what the page paints: the same page painted on an image and
// rendered from the file differ by no more than anti-aliasing. Wrong
// transforms, clips, colours, glyph places or painting order all show.
TEST_F(ReportPdf, ShowsWhatThePagePaints)
{
    const Document document = oneDocument(samplePage());
    writePdf(document, path("page.pdf"));
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(path("page.pdf")), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 1);
    const QSizeF size = document.pages[0].size;
    const QImage painted = fixture::paintedPage(size, [&](QPainter &p) { paintPage(p, document.pages[0]); });
    const fixture::PageDifference d = fixture::comparePage(painted, fixture::renderedPage(pdf, 0, size), dir.path(), "page");
    EXPECT_LE(d.worst, fixture::kPageTolerance) << "at " << d.at.x() << "," << d.at.y();
    if (d.worst > fixture::kPageTolerance)
        dir.setAutoRemove(false), ADD_FAILURE() << "images kept in " << dir.path().toStdString();
}

// A reader finds the same words in the file as in one Qt's writer makes of
// the page (Persian, Latin and figures), and a Persian line in its order.
TEST_F(ReportPdf, ReadsBackTheWordsQtsWriterGives)
{
    const Document document = oneDocument(samplePage());
    writePdf(document, path("ours.pdf"));
    writeWithQt(document, path("qt.pdf"));
    QPdfDocument ours, qt;
    ASSERT_EQ(ours.load(path("ours.pdf")), QPdfDocument::Error::None);
    ASSERT_EQ(qt.load(path("qt.pdf")), QPdfDocument::Error::None);
    const QString text = ours.getAllText(0).text();
    EXPECT_EQ(fixture::sortedWords(text), fixture::sortedWords(qt.getAllText(0).text())) << text.toStdString();
    for (const QString &words : {kTitle, QStringLiteral("1,250,000"), QStringLiteral("Golden Saffron"), QStringLiteral("Card 6037"),
                                 QStringLiteral("جمع کل فاکتور")})
        EXPECT_TRUE(text.contains(words)) << words.toStdString() << " in\n" << text.toStdString();
}

// A face without a bold style printed bold is thickened as Qt's writer
// thickened it (the screen leaves large letters as they are).
TEST_F(ReportPdf, AFaceWithoutBoldIsThickenedAsBefore)
{
    FontSpec face = FontSpec::body(16);
    face.family = QStringLiteral("Homa");
    Page regular;
    regular.size = QSizeF(6000, 1200);
    regular.items << text(QRectF(300, 300, 5400, 600), QStringLiteral("سلام دنیا"), face);
    Page bold = regular;
    bold.items[0].font.bold = true;
    writePdf(oneDocument(regular), path("regular.pdf"));
    writePdf(oneDocument(bold), path("bold.pdf"));
    writeWithQt(oneDocument(bold), path("qt-bold.pdf"));
    QPdfDocument a, b, qt;
    ASSERT_EQ(a.load(path("regular.pdf")), QPdfDocument::Error::None);
    ASSERT_EQ(b.load(path("bold.pdf")), QPdfDocument::Error::None);
    ASSERT_EQ(qt.load(path("qt-bold.pdf")), QPdfDocument::Error::None);
    const QImage ours = fixture::renderedPage(b, 0, bold.size);
    EXPECT_LE(fixture::comparePage(ours, fixture::renderedPage(qt, 0, bold.size), dir.path(), "bold").worst, fixture::kPageTolerance);
    auto ink = [](const QImage &image) {
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += 255 - qGray(image.pixel(x, y));
        return sum;
    };
    EXPECT_GT(ink(ours), ink(fixture::renderedPage(a, 0, regular.size)) * 11 / 10);
}

// A line of text is one piece of the page, however its letters run: a
// Persian line (its glyphs come right to left), a Latin one, a figure.
TEST_F(ReportPdf, ALineOfTextIsOnePiece)
{
    const struct {
        const char *family;
        QString line;
    } lines[] = {
        {"Noto Sans Arabic", QStringLiteral("چلو کباب کوبیده با گوجه")},
        {"DejaVu Sans", QStringLiteral("Golden Saffron AVATAR")},
        {"DejaVu Sans", QStringLiteral("1,250,000")},
    };
    for (const auto &l : lines) {
        SCOPED_TRACE(l.line.toStdString());
        FontSpec font = FontSpec::body(10);
        font.family = QString::fromLatin1(l.family);
        Page page;
        page.size = QSizeF(8000, 1000);
        page.items << text(QRectF(500, 300, 7000, 400), l.line, font);
        writePdf(oneDocument(page), path("line.pdf"));
        const QByteArray content = firstPageContent(path("line.pdf"));
        EXPECT_EQ(content.count("TJ"), 1) << content.toStdString();
        EXPECT_EQ(content.count("Td"), 0) << content.toStdString();
    }
}

// A face is one font of the file whatever sizes it is printed at; the file
// holds only the glyphs printed, so a page of a few words stays small.
TEST_F(ReportPdf, EachFaceIsOneFontWhateverItsSizes)
{
    Page page;
    page.size = QSizeF(8000, 3000);
    FontSpec face = FontSpec::body();
    face.family = QStringLiteral("Noto Sans Arabic");
    for (double points : {8.0, 12.0, 20.0}) {
        face.pointSize = points;
        page.items << text(QRectF(500, 300 + 700 * (points > 8) + 700 * (points > 12), 7000, 700), QStringLiteral("چلو کباب"), face);
    }
    FontSpec other = FontSpec::body(14);
    other.family = QStringLiteral("Nazli");
    page.items << text(QRectF(500, 2300, 7000, 600), kTitle, other);
    writePdf(oneDocument(page), path("fonts.pdf"));
    QFile file(path("fonts.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    static const QRegularExpression type0(QStringLiteral("/Subtype /Type0 /BaseFont /[A-Z]{6}\\+([^ /]+)"));
    QStringList faces;
    for (auto it = type0.globalMatch(QString::fromLatin1(bytes)); it.hasNext();)
        faces << it.next().captured(1);
    EXPECT_EQ(faces.size(), QSet<QString>(faces.begin(), faces.end()).size()) << faces.join(' ').toStdString();
    EXPECT_TRUE(faces.contains(QStringLiteral("NotoSansArabic-Regular"))) << faces.join(' ').toStdString();
    EXPECT_EQ(faces.size(), 2) << faces.join(' ').toStdString();
    EXPECT_LT(bytes.size(), 40000);
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(path("fonts.pdf")), QPdfDocument::Error::None);
    EXPECT_EQ(pdf.getAllText(0).text().count(QStringLiteral("چلو کباب")), 3);
}


// What a reader copies out of a page is what was typed, letter for letter,
// whatever one glyph draws: Arabic ي and ك inside words where Persian ی and ک
// share their glyph, the zero-width non-joiner, lam-alef and Latin
// ligatures, three sets of digits, a bracket drawn mirrored, the marks set
// over a letter (tanwin after alef, damma), each after its letter; on one
// line, wrapped, cut by its box, underlined, bold; in the faces the reports use.
// (A reader that mirrors a right-to-left run's brackets back finds them as
// typed; pdftotext mirrors none.)
// Both readers at hand (poppler's pdftotext and the one Qt shows files with)
// find them, and the page shows what painting it shows.
TEST_F(ReportPdf, CopiesOutWhatWasTyped)
{
    struct Case {
        const char *what;
        QString text;
        const char *family; // empty: the body face
        double width = 7400;
        bool wrap = false, underline = false, bold = false;
        double left = 500;
    };
    const Case cases[] = {
        {"Arabic letters inside words", lit(u"كيك يكي كشك مكيده"), ""},
        {"Persian letters inside words", lit(u"کیک یکی کشک مکیده"), ""},
        {"both in one name", lit(u"كيك کیک يكي یکی"), "Nazli"},
        {"the zero-width non-joiner", lit(u"نه\u200Cهزار و نهصد ريال، ويژه\u200Cی می\u200Cخواهند"), ""},
        {"the non-joiner in another face", lit(u"نه\u200Cهزار ريال"), "Noto Naskh Arabic"},
        {"lam-alef", lit(u"لاله و شلال زلال، الا"), ""},
        {"lam-alef in a display face", lit(u"لاله كلاس"), "B Titr"},
        {"Persian digits", lit(u"۱۴۰۳/۰۵/۰۱ و ۹۸۷۶۵۴۳۲۱۰"), ""},
        {"Arabic-Indic digits", lit(u"٤٥٦ و ٠١٢٣٧٨٩"), ""},
        {"a figure", lit(u"1,250,000"), ""},
        {"Latin ligatures", lit(u"office affine Saffron"), "DejaVu Serif"},
        {"Persian with Latin words and figures", lit(u"02 پيتزا مخلوط Margherita Special با پنير 1403"), ""},
        {"a bracket", lit(u"پرداخت (نقدي) [كارت]"), ""},
        {"marks after their letters", lit(u"لطفاً فوراً، مثلاً قُرمه‌سبزی و خانهٔ ما"), ""},
        {"marks in another face", lit(u"لطفاً حتماً"), "Noto Naskh Arabic"},
        {"wrapped", lit(u"چلوكباب برگ مخصوص با گوجه و ريحان تازه نان سنگك داغ ويژه\u200Cی سرآشپز"), "", 2600, true},
        {"cut by its box", lit(u"نام كالاي بسيار طولاني در سرستون"), "", 1500, false, false, false, 5000},
        {"underlined", lit(u"تخفيف ويژه\u200Cی امروز"), "", 7400, false, true},
        {"bold", lit(u"سلام دنيا كيك"), "", 7400, false, false, true},
    };
    Page page;
    page.size = QSizeF(8000, 400 + 700 * double(std::size(cases)) + 1200);
    double y = 300;
    for (const Case &c : cases) {
        FontSpec font = FontSpec::body(11, c.bold);
        if (*c.family)
            font.family = QString::fromLatin1(c.family);
        font.underline = c.underline;
        Item item = text(QRectF(c.left, y, c.width, c.wrap ? 1600 : 500), c.text, font);
        item.wordWrap = c.wrap;
        page.items << item;
        y += c.wrap ? 1900 : 700;
    }
    page.size.setHeight(y + 300);
    const Document document = oneDocument(page);
    writePdf(document, path("typed.pdf"));
    for (const QString &fault : fixture::pdfFaults(document, path("typed.pdf")))
        ADD_FAILURE() << fault.toStdString();

    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(path("typed.pdf")), QPdfDocument::Error::None);
    const QString other = fixture::oneSpaced(pdf.getAllText(0).text().remove(fixture::marks()));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // That reader orders the Latin words and figures of a Persian line
        // its own way: each word reads as typed.
        for (const QString &part : fixture::typedParts(c.text))
            for (const QString &word : part.split(u' '))
                EXPECT_TRUE(other.contains(word)) << word.toStdString() << " not in\n" << other.toStdString();
    }

    const QImage painted = fixture::paintedPage(page.size, [&](QPainter &p) { paintPage(p, document.pages[0]); });
    const fixture::PageDifference d = fixture::comparePage(painted, fixture::renderedPage(pdf, 0, page.size), dir.path(), "typed");
    EXPECT_LE(d.worst, fixture::kPageTolerance) << "at " << d.at.x() << "," << d.at.y();
    if (HasFailure())
        dir.setAutoRemove(false), ADD_FAILURE() << "files kept in " << dir.path().toStdString();
}

} // namespace
