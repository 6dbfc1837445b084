#pragma once
#include <QPaintDevice>
#include <QPaintEngine>
#include <QSizeF>
#include <QString>

#include <memory>

class QGlyphRun;
class QPainter;
class QPointF;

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

// Draws a glyph run as QPainter::drawGlyphRun does. On a PdfFile the run is
// written as one piece of text (QPainter hands a custom engine no glyphs),
// in the painter's pen colour, transform and clip.
void drawGlyphRun(QPainter &painter, const QPointF &position, const QGlyphRun &run);

} // namespace tarvelo::print
