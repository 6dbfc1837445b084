#pragma once
// Reading written PDF pages back for tests: a page as pixels, to hold against
// the same page painted on an image, and the file's words. The programs that
// include this link Qt PDF.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QStringList>

#include <map>

#include <algorithm>
#include <functional>
#include <string>

namespace tarvelo::fixture {

// Pixels per twip the pages are compared at: 144 dpi.
inline constexpr double kComparePixelsPerTwip = 0.1;

inline QSize comparedSize(const QSizeF &twips)
{
    return QSize(qRound(twips.width() * kComparePixelsPerTwip), qRound(twips.height() * kComparePixelsPerTwip));
}

// A page painted in twips on a white image of the compared size.
inline QImage paintedPage(const QSizeF &twips, const std::function<void(QPainter &)> &paint)
{
    QImage image(comparedSize(twips), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kComparePixelsPerTwip, kComparePixelsPerTwip);
    paint(painter);
    return image;
}

// A page of a PDF file rendered at the compared size, on white paper.
inline QImage renderedPage(QPdfDocument &pdf, int page, const QSizeF &twips)
{
    QImage image(comparedSize(twips), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, pdf.render(page, image.size()));
    return image;
}

// Where two images of one page differ beyond anti-aliasing and a renderer's
// rounding of edges to whole pixels: the worst difference of the mean colour
// of any 4 x 4 block (0-255) from the nearest block of the other image at
// most a pixel away, and where it lies.
struct PageDifference {
    int worst = 0;
    QPoint at;
};

inline PageDifference pageDifference(const QImage &a, const QImage &b)
{
    constexpr int kBlock = 4;
    PageDifference d;
    if (a.size() != b.size()) {
        d.worst = 255;
        return d;
    }
    auto mean = [](const QImage &image, int left, int top, int *out) {
        out[0] = out[1] = out[2] = 0;
        for (int y = top; y < top + kBlock; ++y)
            for (int x = left; x < left + kBlock; ++x) {
                const QRgb p = image.pixel(x, y);
                out[0] += qRed(p), out[1] += qGreen(p), out[2] += qBlue(p);
            }
    };
    for (int by = 1; by + kBlock + 1 <= a.height(); by += kBlock / 2)
        for (int bx = 1; bx + kBlock + 1 <= a.width(); bx += kBlock / 2) {
            int mine[3];
            mean(a, bx, by, mine);
            int best = 255;
            // The block where it stands first: on a right page it matches there.
            static constexpr int kShifts[9][2] = {{0, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
            for (int s = 0; s < 9 && best > 0; ++s) {
                int theirs[3];
                mean(b, bx + kShifts[s][0], by + kShifts[s][1], theirs);
                int diff = 0;
                for (int c = 0; c < 3; ++c)
                    diff = std::max(diff, std::abs(mine[c] - theirs[c]) / (kBlock * kBlock));
                best = std::min(best, diff);
            }
            if (best > d.worst) {
                d.worst = best;
                d.at = QPoint(bx, by);
            }
        }
    return d;
}

// How far a correct page's blocks stand from the painted ones: smoothing of
// scaled pictures and the readers' heavier glyphs. A misplaced glyph, clip,
// shape or colour differs by 90 and more.
inline constexpr int kPageTolerance = 48;

// The difference between the painted and the rendered page; both are kept
// in `folder` (as <name>-painted.png, <name>-pdf.png) when it is too large.
inline PageDifference comparePage(const QImage &painted, const QImage &rendered, const QString &folder, const QString &name)
{
    const PageDifference d = pageDifference(painted, rendered);
    if (d.worst > kPageTolerance) {
        painted.save(QDir(folder).filePath(name + QStringLiteral("-painted.png")));
        rendered.save(QDir(folder).filePath(name + QStringLiteral("-pdf.png")));
    }
    return d;
}

// A PDF file's objects as its cross-reference table finds them (number ->
// text from "n 0 obj" to "endobj"); `faults` names every entry that does not
// lead to its object. Readers repair a broken table quietly; a test should not.
inline std::map<int, QByteArray> pdfObjects(const QByteArray &file, QStringList *faults)
{
    std::map<int, QByteArray> objects;
    const qsizetype startxref = file.lastIndexOf("startxref");
    const qsizetype xref = startxref < 0 ? -1 : file.mid(startxref + 9, 24).trimmed().split('\n').value(0).toLongLong();
    if (xref < 0 || xref >= file.size() || !QByteArrayView(file).sliced(xref).startsWith("xref")) {
        *faults << QStringLiteral("no cross-reference table where startxref says");
        return objects;
    }
    const QList<QByteArray> lines = file.mid(xref, file.indexOf("trailer", xref) - xref).split('\n');
    const int count = lines.value(1).split(' ').value(1).toInt();
    for (int n = 1; n < count; ++n) {
        const QByteArray entry = lines.value(n + 2);
        if (entry.size() < 18 || entry.at(17) != 'n')
            continue;
        const qsizetype at = entry.left(10).toLongLong();
        const QByteArray head = QByteArray::number(n) + " 0 obj";
        if (at < 0 || at >= file.size() || !QByteArrayView(file).sliced(at).startsWith(head)) {
            *faults << QStringLiteral("object %1 is not at %2").arg(n).arg(at);
            continue;
        }
        const qsizetype end = file.indexOf("endobj", at);
        objects[n] = file.mid(at + head.size(), end - at - head.size()).trimmed();
    }
    return objects;
}

// A page's text as a reader takes it, in words, sorted: what the text holds
// whatever order a reader puts its lines and columns in.
inline QStringList sortedWords(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList words = text.split(blanks, Qt::SkipEmptyParts);
    words.sort();
    return words;
}

} // namespace tarvelo::fixture
