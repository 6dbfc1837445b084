#pragma once
#include <QPaintDevice>
#include <QPaintEngine>
#include <QSizeF>
#include <QString>

#include <QVector>

#include <memory>

class QGlyphRun;
class QPainter;
class QPointF;
class QTextLine;

namespace tarvelo::print {

namespace pdf {
class Engine;
struct Document;
} // namespace pdf

// A PDF file written page by page as the pages are painted: each page's
// content goes to the file when the next page starts, so a long report costs
// disk, not memory. The device's unit is the twip (1440 per inch), origin at
// the page's top-left corner. Fonts are embedded as subsets, pictures once
// each, when the file is finished. A file not finished (painting failed or
// stopped on an exception) is removed.
class PdfFile : public QPaintDevice {
public:
    // Opens the file; throws AppError when its folder is missing or it
    // cannot be created.
    explicit PdfFile(const QString &fileName, const QString &title = {});
    ~PdfFile() override;
    PdfFile(const PdfFile &) = delete;
    PdfFile &operator=(const PdfFile &) = delete;

    // Ends the page being painted (if any) and starts one `twips` in size.
    // A painter may stay active across pages: its state carries over.
    void newPage(const QSizeF &twips);
    // Writes the last page, the fonts, pictures and page list; throws
    // AppError (and removes the file) when it cannot be written. A file
    // given no page gets one empty A4 page.
    void finish();

    QPaintEngine *paintEngine() const override;
    static constexpr int kEngineType = QPaintEngine::User + 36;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<pdf::Document> m_doc;
    std::unique_ptr<pdf::Engine> m_engine;
};

// What the glyphs of a run copy out of a PDF file as, where the face's own
// map from glyph to letter would not give the letters typed: one glyph that
// draws Arabic ي and Persian ی alike, a digit two digit sets share, the
// zero-width non-joiner (drawn as a blank), a ligature of several letters,
// a letter drawn as several glyphs. Glyph i (in the run's order) copies out
// as letters[ends[i-1], ends[i]), in the order they were typed.
struct RunText {
    QString letters;
    QVector<int> ends;
};

// A part of a glyph run as drawGlyphRun takes it: `count` glyphs from
// `first`, set right to left or not, copying out as `text` says (none: each
// glyph as its face maps it).
struct RunPart {
    qsizetype first = 0;
    qsizetype count = 0;
    bool rightToLeft = false;
    std::shared_ptr<const RunText> text;
};

// What each of `runs` (the glyph runs of `line`, a line of a layout of
// `text`, in the order QTextLine::glyphRuns gives them) copies out as: none
// where its face's map gives the letters typed (an empty list: none for all).
QVector<std::shared_ptr<const RunText>> copiedTexts(const QTextLine &line, const QString &text, const QList<QGlyphRun> &runs);

// Draws a glyph run as QPainter::drawGlyphRun does. On a PdfFile the run is
// written as one piece of text (QPainter hands a custom engine no glyphs),
// in the painter's pen colour, transform and clip; its glyphs copy out as
// `parts` say (none: the whole run as its faces map its glyphs).
void drawGlyphRun(QPainter &painter, const QPointF &position, const QGlyphRun &run, const QVector<RunPart> &parts = {});

} // namespace tarvelo::print
