#pragma once
#include "common/print/Printers.h"
#include "common/report/Layout.h"

#include <QLineF>
#include <QRectF>
#include <QTextOption>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class QTextLayout;

namespace tarvelo::report {

class Document;

// One printed thing of a laid-out report: what the recording output holds
// and what every output (screen, printer, PDF, spreadsheet) draws.
struct Item {
    // Members take their initial values below; a year's report makes tens of
    // millions of items, so they are not first cleared as a whole.
    Item() noexcept {}

    enum class Kind { Text, Line, Box, Picture, Barcode };
    Kind kind = Kind::Text;
    QString control;  // the control's name
    QString section;  // the section's name
    int band = 0;     // which printed band (section instance), in print order
    int page = 0;     // 0-based
    QRectF rect;      // twips on the page, origin at the paper's top-left corner
    QString text;     // printed text; a barcode's encoded value
    QVariant value;   // the value behind a field or summary (numbers for the spreadsheet)
    FontSpec font;
    Align align = Align::Right;
    bool rightToLeft = false;
    bool wordWrap = true;
    bool opaque = false;
    bool border = false;
    QColor foreColor = QColor(0, 0, 0);
    QColor backColor = QColor(255, 255, 255);
    QLineF line;      // lines, on the page
    double penTwips = 15;
    // Pictures only; shared, so the many items without one cost nothing to make or copy.
    std::shared_ptr<const QImage> image;
};

// How an item's text is laid out in its box (shaping, direction, alignment, wrap).
QTextOption textOption(const Item &item);
// Whether a text holds a letter written from the right (Persian, Arabic, Hebrew).
bool holdsRightToLeftLetter(const QString &text);
// Sets a text of a Persian layout to read from the right: a text holding a
// Persian letter is laid out with the right-to-left paragraph direction, so
// Latin words and figures among its words print where they were typed;
// figures and Latin-only texts keep their control's direction. A caption
// drawn for a left-to-right line carries its colon first (":شماره") to show
// it at its left, beside its value: it moves to the end, where a right-to-left
// line shows it.
void readFromTheRight(Item &item);
// What a bordered text keeps clear of its border at each side, so its first
// and last letters never touch the line.
inline constexpr double kBorderPadding = 40;
// Where an item's text is set: its box, less the border's padding when it has
// one. Painting, growing, shrinking and checking all use it, so a text that
// passes the check paints whole.
QRectF textRect(const Item &item);
// The item's text as drawn: line breaks of any convention become "\n".
QString displayText(QString text);
// Where `text` sets at `font` in a box `width` twips wide (at least one),
// from the box's top left, aligned by `align` and broken into lines when
// `wrap`; it may run past the box. Growing, shrinking and checking printed
// text all measure by it, so they agree.
QRectF neededRect(const FontSpec &font, double width, const QString &text, bool wrap,
                  Qt::Alignment align = Qt::AlignRight);
// The size a figure (digits and the signs of numbers, dates and times: , . /
// - :) needs at `font` in a box `width` twips wide, from each letter's
// measure, which is what setting it gives: its letters neither kern nor join,
// and on one line it is its letters' widths. Nullopt for any other text, for
// a face where that was found not to hold, and for a wrapped figure wider than
// its box (it may break).
std::optional<QSizeF> figureSize(const FontSpec &font, const QString &text, double width = 1e7, bool wrap = false);
// textFits() of a figure, worked out from its letters in one pass; nullopt
// when the text is no figure or may break (see figureSize).
std::optional<bool> figureFits(const Item &item);
// Whether a printed text shows whole in its box at its font: unwrapped lines
// no wider than the box, wrapped text with no word wider than the box, and
// every line within the box's height. Nothing else (lines, pictures) can be cut.
bool textFits(const Item &item);
// The same, for a text already measured: `needed` is its neededRect at the
// width of its textRect.
bool textFits(const Item &item, const QRectF &needed);
// Where an item's text lines fall on the page: its neededRect, as aligned in
// its textRect and within it.
QRectF linesRect(const Item &item);
// Lays an item's text out in lines as painting does, from the top left of its textRect.
void layOutText(QTextLayout &layout, const Item &item);
// Where the ink of each of an item's letters falls on the page, within its
// box: what its line boxes hold less the room around the glyphs.
QVector<QRectF> glyphRects(const Item &item);
// How near two texts may stand: their line boxes apart, or (for designs that
// set rows one tight line apart, or write a name into a blank of a sentence)
// only their letters apart.
enum class Spacing { LineBoxes, Glyphs };
// What would not read on the document's pages, one line each naming the section,
// control and text: a text its box does not hold whole, and two texts drawn
// over each other (texts that only touch at an edge are fine).
QStringList paperFaults(const Document &document, Spacing spacing = Spacing::LineBoxes);
// The same, with each text's glyphRects() and textFits() from `glyphs` and
// `fits`: a reader of the paper that has them already need not lay the
// texts out again.
QStringList paperFaults(const Document &document, Spacing spacing, const std::function<QVector<QRectF>(const Item &)> &glyphs,
                        const std::function<bool(const Item &)> &fits);
// The smallest size the engine shrinks a text to before it gives up: below
// it a printout no longer reads (a box too small for its text at this size is
// a fault of the layout).
inline constexpr double kSmallestPointSize = 6.0;

struct Band {
    QString section;
    SectionKind kind = SectionKind::Detail;
    int page = 0;
    double top = 0;    // twips on the page
    double height = 0;
};

struct Page {
    QSizeF size; // twips
    QVector<Item> items;
    bool roll = false; // as wide as its roll (print::printableArea)
};

// Paints one laid-out page, in twips: what every output draws.
void paintPage(QPainter &painter, const Page &page);

// A laid-out report. Tests read it as the recording output: every control's
// page, place and text.
class Document : public print::PageSource {
public:
    QVector<Page> pages;
    QVector<Band> bands;
    QString title;
    QString printerName;
    bool cancelled = false;

    int pageCount() const override { return int(pages.size()); }
    QSizeF pageSizeTwips(int page) const override { return pages.value(page).size; }
    bool isRoll(int page) const override { return pages.value(page).roll; }
    void paintPage(QPainter &painter, int page) const override;

    // Recording queries.
    QVector<const Item *> items(const QString &control) const;     // every printing, in order
    const Item *item(const QString &control, int occurrence = 0) const;
    QString text(const QString &control, int occurrence = 0) const; // empty when not printed
    QStringList texts(const QString &control) const;
    QStringList pageTexts(int page) const;                            // in print order
    QVector<const Band *> bandsOf(const QString &section) const;
    bool printed(const QString &control) const { return item(control) != nullptr; }
    // One line per item: page, section, control, rectangle and text.
    QString dump() const;
};

} // namespace tarvelo::report
