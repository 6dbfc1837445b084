#include "common/report/Document.h"

#include "common/print/PdfFile.h"
#include "common/print/PdfFont.h"
#include "common/report/Barcode.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>

#include <QHash>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace tarvelo::report {

namespace {

Qt::Alignment horizontal(Align align)
{
    switch (align) {
    case Align::Left:
        return Qt::AlignLeft | Qt::AlignAbsolute;
    case Align::Center:
        return Qt::AlignHCenter;
    case Align::Right:
    default:
        return Qt::AlignRight | Qt::AlignAbsolute;
    }
}

// A text set in its box as QPainter::drawText sets it (lines of the box's
// width, each aligned on its own, none after the one that fills the box),
// shaped once: a page repeats its captions, column heads and most values.
struct SetText {
    QList<QGlyphRun> runs; // from the box's top left
    // What each run copies out of a PDF file as (none past the end: as its face maps it).
    QVector<std::shared_ptr<const print::RunText>> copied;
    QRectF ink;            // where the glyphs' outlines may fall, from the box's top left
    bool clipsToBox = false; // drawText clips the lines to the box when they run past it
    // A line ending in blanks is placed by how the direction treats them: drawText sets it.
    bool plain = true;
};

struct SetTextKey {
    FontSpec font;
    QString text;
    double width = 0;
    double height = 0;
    int flags = 0;
    bool operator==(const SetTextKey &) const = default;
};

size_t qHash(const SetTextKey &k, size_t seed = 0) { return qHashMulti(seed, k.font, k.text, k.width, k.height, k.flags); }

SetText setText(const FontSpec &fontSpec, const QString &displayed, const QSizeF &box, const QTextOption &option)
{
    SetText set;
    QString text = displayed;
    for (QChar &c : text)
        if (c == u'\n')
            c = QChar::LineSeparator;
        else if (c == u'\t')
            c = u' ';
    const QFont font = makeFont(fontSpec);
    const QFontMetricsF metrics(font);
    QTextOption lines(option);
    lines.setAlignment(Qt::AlignLeft); // each line is placed below, as drawText does
    QTextLayout layout(text, font);
    layout.setTextOption(lines);
    layout.setCacheEnabled(true);
    const bool wrap = option.wrapMode() != QTextOption::NoWrap;
    const double lineWidth = wrap ? std::max(0.0, box.width()) : double(0x01000000);
    const double leading = metrics.leading();
    double height = -leading, width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = std::max(width, line.naturalTextWidth());
        if (height >= box.height())
            break;
    }
    layout.endLayout();
    const Qt::Alignment align = option.alignment();
    const double boundsLeft = align & Qt::AlignRight ? box.width() - width : align & Qt::AlignHCenter ? (box.width() - width) / 2 : 0;
    // A face without a bold style is thickened when drawn bold: its letters are given room.
    bool boldStyle = false;
    if (fontSpec.bold) {
        const QString family = font.family();
        for (const QString &style : QFontDatabase::styles(family))
            boldStyle = boldStyle || QFontDatabase::weight(family, style) >= QFont::DemiBold;
    }
    const double room = fontSpec.bold && !boldStyle ? font.pixelSize() / 8.0 : 0;
    set.clipsToBox = !QRectF(QPointF(0, 0), box).contains(QRectF(boundsLeft, 0, width, height));
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (line.textLength() > 0 && text.at(line.textStart() + line.textLength() - 1).isSpace())
            set.plain = false;
        double x = 0;
        if (align & Qt::AlignRight)
            x = box.width() - line.horizontalAdvance();
        else if (align & Qt::AlignHCenter)
            x = (box.width() - line.horizontalAdvance()) / 2;
        const QList<QGlyphRun> runs = line.glyphRuns();
        if (const auto copied = print::copiedTexts(line, text, runs); !copied.isEmpty()) {
            set.copied.resize(set.runs.size());
            set.copied << copied;
        }
        for (QGlyphRun run : runs) {
            QVector<QPointF> positions = run.positions();
            for (QPointF &p : positions)
                p.rx() += x;
            run.setPositions(positions);
            const QRawFont raw = run.rawFont();
            const QVector<quint32> glyphs = run.glyphIndexes();
            for (int g = 0; g < glyphs.size() && g < positions.size(); ++g) {
                const QRectF glyph = raw.boundingRect(glyphs[g]).translated(positions[g]);
                if (!glyph.isEmpty())
                    set.ink = set.ink.isNull() ? glyph : set.ink.united(glyph);
            }
            set.runs << run;
        }
    }
    set.ink.adjust(-room, 0, room, 0);
    return set;
}

// The texts set lately, by font, text, box and setting.
const SetText &setTextOf(const Item &item, const QString &text, const QRectF &box, const QTextOption &option)
{
    thread_local QHash<SetTextKey, SetText> set;
    thread_local int generation = -1;
    constexpr qsizetype kKept = 20000;
    if (generation != fontGeneration() || set.size() > kKept) {
        set.clear();
        generation = fontGeneration();
    }
    SetTextKey key{item.font, text, box.width(), box.height(),
                   int(option.alignment()) | int(option.textDirection()) << 16 | int(option.wrapMode()) << 20};
    auto it = set.constFind(key);
    if (it == set.constEnd())
        it = set.insert(key, setText(item.font, text, box.size(), option));
    return *it;
}

// Whether two raw fonts set the same glyphs alike: the text layouts and the
// figures' letters may each hold their own instance of one face at one size.
// The same file at the same size, weight, slant and hinting draws the same.
bool sameFace(const QRawFont &a, const QRawFont &b)
{
    if (a == b)
        return true;
    if (!a.isValid() || !b.isValid() || a.pixelSize() != b.pixelSize() || a.weight() != b.weight() || a.style() != b.style()
        || a.hintingPreference() != b.hintingPreference() || a.familyName() != b.familyName() || a.styleName() != b.styleName())
        return false;
    // The file itself: its header table holds its checksum and dates.
    thread_local QRawFont knownA, knownB;
    thread_local bool knownSame = false;
    if ((knownA == a && knownB == b) || (knownA == b && knownB == a))
        return knownSame;
    knownA = a;
    knownB = b;
    knownSame = a.fontTable("head") == b.fontTable("head") && a.fontTable("maxp") == b.fontTable("maxp");
    return knownSame;
}

// The letters of consecutive texts in one face and colour, drawn as one run:
// a page's rows share their face, and each run costs the printer a text
// object of its own. Anything drawn where held letters lie (or any text set
// the usual way) flushes them first, so what lies over what stays as the page
// orders it; a cell's border beside them does not.
class Letters {
public:
    explicit Letters(QPainter &painter) : m_painter(painter) {}
    void add(const QGlyphRun &run, const QPointF &at, const QColor &color, const QRectF &ink,
             const std::shared_ptr<const print::RunText> &copied)
    {
        const QRawFont font = run.rawFont();
        start(font, color);
        hold(ink);
        cover();
        m_glyphs += run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const qsizetype held = m_positions.size();
        m_positions.resize(held + positions.size());
        QPointF *placed = m_positions.data() + held;
        for (const QPointF &p : positions)
            *placed++ = p + at;
        part(run.isRightToLeft(), copied);
    }
    // Makes the next glyphs of `font` in `color` follow the ones held.
    void use(const QRawFont &font, const QColor &color, const QRectF &ink)
    {
        start(font, color);
        hold(ink);
    }
    // One letter of a figure, set left to right as its face maps it.
    void glyph(quint32 index, const QPointF &at)
    {
        m_glyphs << index;
        m_positions << at;
    }
    // Flushes the held letters when something is to be drawn over them.
    void under(const QRectF &area)
    {
        if (m_glyphs.isEmpty() || !m_ink.intersects(area))
            return;
        // Each text's own letters, not the whole row they make: a cell's
        // border between two texts leaves them held.
        for (const QRectF &ink : std::as_const(m_inks))
            if (ink.intersects(area)) {
                flush();
                return;
            }
    }
    void flush()
    {
        m_ink = QRectF();
        m_inks.clear();
        if (m_glyphs.isEmpty())
            return;
        QGlyphRun run;
        run.setRawFont(m_font);
        run.setGlyphIndexes(m_glyphs);
        run.setPositions(m_positions);
        cover();
        m_painter.setPen(m_color);
        print::drawGlyphRun(m_painter, QPointF(0, 0), run, m_parts);
        m_glyphs.clear();
        m_positions.clear();
        m_parts.clear();
        m_covered = 0;
    }

private:
    // Letters of another face or colour start a run of their own: the held
    // ones are drawn first, and the new text's ink is held with the new run.
    void start(const QRawFont &font, const QColor &color)
    {
        if (!m_glyphs.isEmpty() && (color != m_color || !sameFace(font, m_font)))
            flush();
        if (m_glyphs.isEmpty()) {
            m_font = font;
            m_color = color;
        }
    }
    // The glyphs held since the last part read as `copied` says; glyphs
    // their faces map right, set in one direction, stay one part.
    void part(bool rightToLeft, const std::shared_ptr<const print::RunText> &copied)
    {
        const qsizetype count = m_glyphs.size() - m_covered;
        if (!copied && !m_parts.isEmpty() && !m_parts.constLast().text && m_parts.constLast().rightToLeft == rightToLeft)
            m_parts.last().count += count;
        else
            m_parts.push_back({m_covered, count, rightToLeft, copied});
        m_covered = m_glyphs.size();
    }
    // Figures' letters held since the last part: left to right, as their faces map them.
    void cover()
    {
        if (m_glyphs.size() > m_covered)
            part(false, nullptr);
    }
    void hold(const QRectF &ink)
    {
        if (ink.isEmpty())
            return;
        m_ink = m_ink.isNull() ? ink : m_ink.united(ink);
        m_inks << ink;
    }
    QPainter &m_painter;
    QRectF m_ink; // where the held letters may fall: all of them
    QVector<QRectF> m_inks; // and each text's
    QRawFont m_font;
    QColor m_color;
    QVector<quint32> m_glyphs;
    QVector<QPointF> m_positions;
    QVector<print::RunPart> m_parts;
    qsizetype m_covered = 0; // the glyphs m_parts tell of
};

bool paintFigure(const Item &item, const QString &text, const QRectF &box, const QRectF &clip, Letters &letters);

void paintText(QPainter &painter, const Item &item, Letters &letters)
{
    if (item.opaque || item.border)
        letters.under(item.rect.adjusted(-10, -10, 10, 10)); // a border's pen is 15 twips
    if (item.opaque)
        painter.fillRect(item.rect, item.backColor);
    if (item.border) {
        painter.setPen(QPen(Qt::black, 15));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(item.rect);
    }
    if (item.text.isEmpty())
        return;
    const QString text = displayText(item.text);
    const QRectF box = textRect(item);
    const QRectF clip = item.rect.adjusted(-1, -1, 1, 1);
    if (!item.font.underline && paintFigure(item, text, box, clip, letters))
        return;
    if (!item.font.underline && !text.contains(QChar(0x9c))) {
        const SetText &set = setTextOf(item, text, box, textOption(item));
        if (set.plain) {
            const QRectF ink = set.ink.translated(box.topLeft());
            // What lies wholly inside the clip is drawn the same without it.
            if (set.ink.isNull() || (clip.contains(ink) && (!set.clipsToBox || box.contains(ink)))) {
                static const std::shared_ptr<const print::RunText> asMapped;
                for (qsizetype i = 0; i < set.runs.size(); ++i)
                    letters.add(set.runs[i], box.topLeft(), item.foreColor, ink, i < set.copied.size() ? set.copied[i] : asMapped);
                return;
            }
            // A letter reaching past the box (a Persian letter's stroke beyond
            // its advance, a name too long) is cut where drawText cuts it: the
            // item's clip, and the box when the lines run past it. The letters
            // are the ones set once; a page header's captions are not set anew
            // on every page.
            letters.flush();
            painter.save();
            painter.setPen(item.foreColor);
            painter.setClipRect(clip, Qt::IntersectClip);
            if (set.clipsToBox)
                painter.setClipRect(box, Qt::IntersectClip);
            for (qsizetype i = 0; i < set.runs.size(); ++i)
                print::drawGlyphRun(painter, box.topLeft(), set.runs[i],
                                    {print::RunPart{0, set.runs[i].glyphIndexes().size(), set.runs[i].isRightToLeft(), set.copied.value(i)}});
            painter.restore();
            return;
        }
    }
    letters.flush();
    const QTextOption option = textOption(item);
    painter.setFont(makeFont(item.font));
    painter.setPen(item.foreColor);
    painter.save();
    painter.setClipRect(item.rect.adjusted(-1, -1, 1, 1), Qt::IntersectClip);
    painter.drawText(textRect(item), text, option);
    painter.restore();
}

void paintBarcode(QPainter &painter, const Item &item)
{
    const QVector<int> widths = code128Widths(item.text);
    if (widths.isEmpty())
        return;
    int modules = 20; // quiet zones of ten modules each side
    for (int w : widths)
        modules += w;
    const double module = item.rect.width() / modules;
    double x = item.rect.left() + 10 * module;
    bool bar = true;
    for (int w : widths) {
        if (bar)
            painter.fillRect(QRectF(x, item.rect.top(), w * module, item.rect.height()), Qt::black);
        x += w * module;
        bar = !bar;
    }
}

// Where the letters of a one-line text fall, from the top of its line: the
// glyphs' own extents, not the face's line box.
QRectF lineInk(const FontSpec &font, const QString &text)
{
    QTextLayout layout(displayText(text), makeFont(font));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return {};
    }
    line.setLineWidth(1e7);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    QRectF ink;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QRectF glyph = raw.boundingRect(glyphs[i]).translated(positions[i]);
            if (!glyph.isEmpty())
                ink = ink.isNull() ? glyph : ink.united(glyph);
        }
    }
    return ink;
}

// Half a point of slack: the box edges are whole twips, glyph extents are not.
constexpr double kFitSlack = 10;
constexpr double kPaintClip = 3; // painting clips a twip outside the box

// What a face gives each letter of a figure, measured once per face.
struct FigureFace {
    struct Letter {
        bool known = false;
        double width = 0;
        double inkTop = 0;
        double inkBottom = 0;
    };
    bool simple = false;
    bool oneLine = false; // a line's height reads as one line, not two
    double lineHeight = 0;
    std::array<Letter, 128> letters{};

    // Where a figure's letters fall, side by side from the line's start.
    QRectF ink(const QString &text) const
    {
        double width = 0, top = 1e9, bottom = -1e9;
        for (QChar c : text) {
            const Letter &l = letters[c.unicode()];
            width += l.width;
            top = std::min(top, l.inkTop);
            bottom = std::max(bottom, l.inkBottom);
        }
        return QRectF(0, top, width, bottom - top);
    }
};

// A wrapped figure wider than its box may break (a twip of room: a line as
// wide as its box may or may not); the letters' measure no longer holds.
bool mayBreak(double natural, double width, bool wrap) { return wrap && natural > std::max(1.0, width) - 1; }

constexpr std::u16string_view kFigureLetters = u"0123456789,./-:";

bool isFigureLetter(char16_t c) { return kFigureLetters.find(c) != std::u16string_view::npos; }

// A figure's letters are measured one by one and then checked against whole
// figures set the usual way: any pair that kerns, or a letter that takes
// another face's line, keeps the face on the full measure.
FigureFace measureFigureFace(const FontSpec &font)
{
    FigureFace face;
    const QString all = QString::fromUtf16(kFigureLetters.data(), qsizetype(kFigureLetters.size()));
    face.lineHeight = neededRect(font, 1e7, all, false).height();
    constexpr double tolerance = 0.01;
    for (char16_t c : kFigureLetters) {
        const QString one(QChar{c});
        const QRectF rect = neededRect(font, 1e7, one, false);
        const QRectF ink = lineInk(font, one);
        if (std::abs(rect.height() - face.lineHeight) > tolerance || ink.isNull())
            return face;
        face.letters[c] = {true, rect.width(), ink.top(), ink.bottom()};
    }
    for (char16_t a : kFigureLetters)
        for (char16_t b : kFigureLetters) {
            const double pair = neededRect(font, 1e7, QString(QChar{a}) + QChar{b}, false).width();
            if (std::abs(pair - face.letters[a].width - face.letters[b].width) > tolerance)
                return face;
        }
    for (const char *figure : {"1234567890", "12,345,678", "1403/05/01", "-12:30.5"}) {
        const QString text = QString::fromLatin1(figure);
        const double width = face.ink(text).width();
        const QRectF whole = neededRect(font, 1e7, text, false);
        if (std::abs(whole.height() - face.lineHeight) > tolerance || std::abs(whole.width() - width) > 10 * tolerance)
            return face;
    }
    face.oneLine = face.lineHeight < 1.5 * QFontMetricsF(makeFont(font)).lineSpacing();
    face.simple = true;
    return face;
}

// What is measured of a face once per thread, until a substitution changes;
// a row's figures mostly share one face, so the last one is at hand. Null
// when the face was found not simple.
template <class Face>
const Face *measuredFace(const FontSpec &font, Face (*measure)(const FontSpec &))
{
    thread_local QHash<FontSpec, std::shared_ptr<const Face>> faces;
    thread_local int generation = -1;
    thread_local FontSpec lastFont;
    thread_local std::shared_ptr<const Face> last;
    if (generation != fontGeneration()) {
        faces.clear();
        last.reset();
        generation = fontGeneration();
    }
    if (!last || !(lastFont == font)) {
        auto it = faces.constFind(font);
        if (it == faces.constEnd())
            it = faces.insert(font, std::make_shared<const Face>(measure(font)));
        last = *it;
        lastFont = font;
    }
    return last->simple ? last.get() : nullptr;
}

const FigureFace *figureFace(const FontSpec &font, const QString &text)
{
    if (text.isEmpty() || text.size() > 64)
        return nullptr;
    for (QChar c : text)
        if (!isFigureLetter(c.unicode()))
            return nullptr;
    return measuredFace<FigureFace>(font, measureFigureFace);
}

// Where the letters of a one-line text fall: from each letter's ink for a figure.
QRectF textInk(const FontSpec &font, const QString &text)
{
    const FigureFace *face = figureFace(font, text);
    return face ? face->ink(text) : lineInk(font, text);
}

// A face's figure letters as setting gives them: each one glyph of one font,
// on one baseline, side by side by their advances. Measured once per face and
// checked against whole figures set the usual way.
struct FigureGlyphs {
    struct Letter {
        quint32 glyph = 0;
        double advance = 0;
        QRectF ink; // from the letter's origin on the baseline
    };
    bool simple = false;
    QRawFont font;
    double baseline = 0;
    double lineHeight = 0;
    std::array<Letter, 128> letters{};
};

FigureGlyphs measureFigureGlyphs(const FontSpec &fontSpec)
{
    FigureGlyphs face;
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    const QSizeF wide(1e6, 1e4);
    for (char16_t c : kFigureLetters) {
        const SetText one = setText(fontSpec, QString(QChar{c}), wide, option);
        if (one.runs.size() != 1 || one.runs[0].glyphIndexes().size() != 1)
            return face;
        const QGlyphRun &run = one.runs[0];
        const QPointF at = run.positions().value(0);
        if (c == kFigureLetters.front()) {
            face.font = run.rawFont();
            face.baseline = at.y();
        } else if (!(run.rawFont() == face.font) || at.y() != face.baseline || at.x() != 0) {
            return face;
        }
        QTextLayout line(QString(QChar{c}), makeFont(fontSpec));
        line.setTextOption(option);
        line.beginLayout();
        QTextLine l = line.createLine();
        l.setLineWidth(1e6);
        line.endLayout();
        if (c == kFigureLetters.front())
            face.lineHeight = l.height();
        else if (l.height() != face.lineHeight)
            return face;
        face.letters[c] = {run.glyphIndexes()[0], l.horizontalAdvance(), face.font.boundingRect(run.glyphIndexes()[0])};
        // Its glyph copies out of a PDF file as this letter (not as a twin another digit set shares).
        if (print::pdf::glyphMap(face.font)->letters(run.glyphIndexes()[0]) != std::u16string_view(&c, 1))
            return face;
    }
    face.simple = true;
    // Whole figures, set the usual way, left and right aligned, in either direction.
    for (const char *figure : {"1234567890", "12,345,678", "1403/05/01", "-12:30.5", "0.9/8-7:6,5"}) {
        const QString text = QString::fromLatin1(figure);
        for (const bool rtl : {false, true}) {
            if (rtl && !text.front().isDigit())
                continue; // set right to left, a leading sign goes to the other end
            QTextOption set(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
            set.setTextDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
            set.setWrapMode(rtl ? QTextOption::WordWrap : QTextOption::NoWrap);
            const QSizeF box(3000, 400);
            const SetText whole = setText(fontSpec, text, box, set);
            double width = 0;
            for (QChar c : text)
                width += face.letters[c.unicode()].advance;
            double x = box.width() - width;
            qsizetype n = 0;
            bool same = whole.runs.size() == 1 && whole.runs[0].rawFont() == face.font;
            if (same) {
                const QVector<quint32> glyphs = whole.runs[0].glyphIndexes();
                const QVector<QPointF> positions = whole.runs[0].positions();
                same = glyphs.size() == text.size() && positions.size() == text.size();
                for (QChar c : text) {
                    if (!same)
                        break;
                    const FigureGlyphs::Letter &l = face.letters[c.unicode()];
                    same = glyphs[n] == l.glyph && std::abs(positions[n].x() - x) < 1e-6
                           && std::abs(positions[n].y() - face.baseline) < 1e-6;
                    x += l.advance;
                    ++n;
                }
            }
            if (!same) {
                face.simple = false;
                return face;
            }
        }
    }
    return face;
}

const FigureGlyphs *figureGlyphs(const FontSpec &font) { return measuredFace<FigureGlyphs>(font, measureFigureGlyphs); }

// A figure is set from its letters when it is one run left to right: in a
// right-to-left paragraph that holds while it starts and ends with a digit and
// no two signs stand together (a lone sign between digits reads with them).
bool paintFigure(const Item &item, const QString &text, const QRectF &box, const QRectF &clip, Letters &letters)
{
    if (text.isEmpty() || text.size() > 64)
        return false;
    bool lastSign = false;
    for (QChar c : text) {
        if (!isFigureLetter(c.unicode()))
            return false;
        const bool sign = !c.isDigit();
        if (item.rightToLeft && sign && lastSign)
            return false;
        lastSign = sign;
    }
    if (item.rightToLeft && (!text.front().isDigit() || !text.back().isDigit()))
        return false;
    const FigureGlyphs *face = figureGlyphs(item.font);
    if (!face)
        return false;
    double width = 0;
    QRectF ink;
    for (QChar c : text) {
        const FigureGlyphs::Letter &l = face->letters[c.unicode()];
        if (!l.ink.isEmpty()) {
            const QRectF at = l.ink.translated(width, face->baseline);
            ink = ink.isNull() ? at : ink.united(at);
        }
        width += l.advance;
    }
    // A figure wider than its box is clipped or may break: it is set the usual way.
    if (width > box.width())
        return false;
    const double x = item.align == Align::Left ? 0 : item.align == Align::Center ? (box.width() - width) / 2 : box.width() - width;
    const QPointF origin = box.topLeft() + QPointF(x, 0);
    // A line taller than the box is clipped to it: what shows whole needs no clip.
    const QRectF placed = ink.translated(origin);
    if (!ink.isNull() && (!clip.contains(placed) || (face->lineHeight > box.height() && !box.contains(placed))))
        return false;
    letters.use(face->font, item.foreColor, placed);
    double at = 0;
    for (QChar c : text) {
        const FigureGlyphs::Letter &l = face->letters[c.unicode()];
        letters.glyph(l.glyph, origin + QPointF(at, face->baseline));
        at += l.advance;
    }
    return true;
}

// Arabic-Indic digits and the number signs read left to right; they alone make no text right to left.
bool isDigitOrMark(char16_t u) { return (u >= 0x0660 && u <= 0x066C) || (u >= 0x06F0 && u <= 0x06F9); }

} // namespace

std::optional<QSizeF> figureSize(const FontSpec &font, const QString &text, double width, bool wrap)
{
    const FigureFace *face = figureFace(font, text);
    if (!face)
        return std::nullopt;
    const double natural = face->ink(text).width();
    if (mayBreak(natural, width, wrap))
        return std::nullopt;
    return QSizeF(natural, face->lineHeight);
}

QTextOption textOption(const Item &item)
{
    // Persian runs are shaped by Qt's text layout (HarfBuzz) whatever the
    // paragraph direction; the direction only places neutral characters at the ends.
    QTextOption option(horizontal(item.align) | Qt::AlignTop);
    option.setTextDirection(item.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(item.wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    return option;
}

bool holdsRightToLeftLetter(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x0590)
            continue;
        if ((u <= 0x08FF && !isDigitOrMark(u)) || (u >= 0xFB1D && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFC))
            return true;
    }
    return false;
}

void readFromTheRight(Item &item)
{
    if (item.kind != Item::Kind::Text || !holdsRightToLeftLetter(item.text))
        return;
    item.rightToLeft = true;
    qsizetype colon = 0;
    while (colon < item.text.size() && item.text[colon] == u' ')
        ++colon;
    if (colon < item.text.size() && item.text[colon] == u':')
        item.text = item.text.mid(colon + 1).trimmed() + u':';
}

QRectF textRect(const Item &item)
{
    if (!item.border)
        return item.rect;
    // A box too narrow for the padding keeps at least a twip for its text.
    const double padding = std::clamp((item.rect.width() - 1) / 2, 0.0, kBorderPadding);
    return item.rect.adjusted(padding, 0, -padding, 0);
}

QString displayText(QString text)
{
    if (!text.contains(u'\r'))
        return text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QRectF neededRect(const FontSpec &font, double width, const QString &text, bool wrap, Qt::Alignment align)
{
    const QFontMetricsF metrics(makeFont(font));
    int flags = int(align) | Qt::AlignTop;
    if (wrap)
        flags |= Qt::TextWordWrap;
    return metrics.boundingRect(QRectF(0, 0, std::max(1.0, width), 1e7), flags, displayText(text));
}

std::optional<bool> figureFits(const Item &item)
{
    if (item.kind != Item::Kind::Text)
        return std::nullopt;
    const FigureFace *face = figureFace(item.font, item.text);
    if (!face)
        return std::nullopt;
    const QRectF ink = face->ink(item.text);
    const double boxWidth = textRect(item).width();
    if (mayBreak(ink.width(), boxWidth, item.wordWrap))
        return std::nullopt;
    // As textFits() below: the slack across, the letters' ink within the box's height.
    if (ink.width() > std::max(1.0, boxWidth) + kFitSlack)
        return false;
    if (!face->oneLine)
        return face->lineHeight <= item.rect.height() + kFitSlack;
    return ink.top() >= -kPaintClip && ink.bottom() <= item.rect.height() + kPaintClip;
}

bool textFits(const Item &item)
{
    if (item.kind != Item::Kind::Text || item.text.isEmpty())
        return true;
    if (const std::optional<bool> figure = figureFits(item))
        return *figure;
    if (const std::optional<QSizeF> figure = figureSize(item.font, item.text, textRect(item).width(), item.wordWrap))
        return textFits(item, QRectF(QPointF(0, 0), *figure));
    return textFits(item, neededRect(item.font, textRect(item).width(), item.text, item.wordWrap));
}

bool textFits(const Item &item, const QRectF &needed)
{
    if (item.kind != Item::Kind::Text || item.text.isEmpty())
        return true;
    if (needed.width() > std::max(1.0, textRect(item).width()) + kFitSlack)
        return false;
    // One line may stand in a box lower than the face's full line spacing as
    // long as its letters do, descenders included; more lines must fit the height.
    const FigureFace *figure = figureFace(item.font, item.text);
    const bool oneLine = figure && needed.height() <= figure->lineHeight + 0.01
                             ? figure->oneLine
                             : needed.height() < 1.5 * QFontMetricsF(makeFont(item.font)).lineSpacing();
    if (!oneLine)
        return needed.height() <= item.rect.height() + kFitSlack;
    const QRectF ink = textInk(item.font, item.text);
    return ink.isNull() || (ink.top() >= -kPaintClip && ink.bottom() <= item.rect.height() + kPaintClip);
}

QRectF linesRect(const Item &item)
{
    const Qt::Alignment align = item.align == Align::Left     ? Qt::AlignLeft
                                : item.align == Align::Center ? Qt::AlignHCenter
                                                              : Qt::AlignRight;
    const QRectF box = textRect(item);
    return neededRect(item.font, box.width(), item.text, item.wordWrap, align).translated(box.topLeft()).intersected(box);
}

void layOutText(QTextLayout &layout, const Item &item)
{
    QString text = displayText(item.text);
    text.replace(u'\n', QChar::LineSeparator);
    layout.setText(text);
    layout.setFont(makeFont(item.font));
    layout.setTextOption(textOption(item));
    layout.beginLayout();
    double y = 0;
    const double width = std::max(1.0, textRect(item).width());
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
}

QVector<QRectF> glyphRects(const Item &item)
{
    const QRectF box = textRect(item);
    QTextLayout layout;
    layOutText(layout, item);
    QVector<QRectF> ink;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QRectF glyph = font.boundingRect(glyphs[i]).translated(positions[i] + box.topLeft()).intersected(item.rect);
            if (!glyph.isEmpty())
                ink << glyph;
        }
    }
    return ink;
}

QStringList paperFaults(const Document &document, Spacing spacing)
{
    return paperFaults(document, spacing, glyphRects, [](const Item &item) { return textFits(item); });
}

QStringList paperFaults(const Document &document, Spacing spacing, const std::function<QVector<QRectF>(const Item &)> &glyphs,
                        const std::function<bool(const Item &)> &fits)
{
    // Texts that only touch at an edge are fine.
    auto overlap = [](const QRectF &a, const QRectF &b) {
        const QRectF both = a.intersected(b);
        return both.width() > 15 && both.height() > 15;
    };
    auto where = [](const Item &item) { return QStringLiteral("%1/%2 \"%3\"").arg(item.section, item.control, item.text); };
    QStringList faults;
    for (const Page &page : document.pages) {
        QVector<const Item *> texts;
        QVector<QVector<QRectF>> inked; // line boxes: one rectangle; glyphs: one per letter
        QVector<QRectF> bounds;         // around each text's rectangles: two whose bounds overlap so little hold no overlap
        for (const Item &item : page.items)
            if (item.kind == Item::Kind::Text && !item.text.isEmpty()) {
                texts << &item;
                inked << (spacing == Spacing::Glyphs ? glyphs(item) : QVector<QRectF>{linesRect(item)});
                QRectF bound;
                for (const QRectF &r : inked.last())
                    bound = bound.united(r);
                bounds << bound;
            }
        for (int i = 0; i < texts.size(); ++i) {
            if (!fits(*texts[i]))
                faults << QStringLiteral("cut: ") + where(*texts[i])
                              + QStringLiteral(" in %1x%2 at %3 pt").arg(texts[i]->rect.width()).arg(texts[i]->rect.height()).arg(texts[i]->font.pointSize);
            for (int j = i + 1; j < texts.size(); ++j) {
                if (inked[i].isEmpty() || inked[j].isEmpty() || !overlap(bounds[i], bounds[j]))
                    continue;
                const bool over = std::any_of(inked[i].cbegin(), inked[i].cend(), [&](const QRectF &a) {
                    return std::any_of(inked[j].cbegin(), inked[j].cend(), [&](const QRectF &b) { return overlap(a, b); });
                });
                if (over)
                    faults << QStringLiteral("overlap: %1 and %2").arg(where(*texts[i]), where(*texts[j]));
            }
        }
    }
    return faults;
}

void Document::paintPage(QPainter &painter, int pageIndex) const
{
    if (pageIndex >= 0 && pageIndex < pages.size())
        report::paintPage(painter, pages[pageIndex]);
}

void paintPage(QPainter &painter, const Page &page)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    Letters letters(painter);
    for (const Item &item : page.items) {
        const double pen = std::max(15.0, item.penTwips);
        if (item.kind == Item::Kind::Line)
            letters.under(QRectF(item.line.p1(), item.line.p2()).normalized().adjusted(-pen, -pen, pen, pen));
        else if (item.kind != Item::Kind::Text)
            letters.under(item.rect.adjusted(-pen, -pen, pen, pen));
        switch (item.kind) {
        case Item::Kind::Text:
            paintText(painter, item, letters);
            break;
        case Item::Kind::Line:
            painter.setPen(QPen(item.foreColor, item.penTwips));
            painter.drawLine(item.line);
            break;
        case Item::Kind::Box:
            painter.setPen(QPen(item.foreColor, item.penTwips));
            painter.setBrush(item.opaque ? QBrush(item.backColor) : QBrush(Qt::NoBrush));
            painter.drawRect(item.rect);
            painter.setBrush(Qt::NoBrush);
            break;
        case Item::Kind::Picture: {
            if (!item.image)
                break;
            const QSizeF fitted = QSizeF(item.image->size()).scaled(item.rect.size(), Qt::KeepAspectRatio);
            const QRectF target(item.rect.center().x() - fitted.width() / 2, item.rect.center().y() - fitted.height() / 2,
                                fitted.width(), fitted.height());
            painter.drawImage(target, *item.image);
            break;
        }
        case Item::Kind::Barcode:
            paintBarcode(painter, item);
            break;
        }
    }
    letters.flush();
    painter.restore();
}

QVector<const Item *> Document::items(const QString &control) const
{
    QVector<const Item *> out;
    for (const Page &page : pages)
        for (const Item &item : page.items)
            if (item.control == control)
                out << &item;
    return out;
}

const Item *Document::item(const QString &control, int occurrence) const
{
    for (const Page &page : pages)
        for (const Item &item : page.items)
            if (item.control == control && occurrence-- == 0)
                return &item;
    return nullptr;
}

QString Document::text(const QString &control, int occurrence) const
{
    const Item *found = item(control, occurrence);
    return found ? found->text : QString();
}

QStringList Document::texts(const QString &control) const
{
    QStringList out;
    for (const Item *item : items(control))
        out << item->text;
    return out;
}

QStringList Document::pageTexts(int page) const
{
    QStringList out;
    if (page >= 0 && page < pages.size())
        for (const Item &item : pages[page].items)
            if (item.kind == Item::Kind::Text && !item.text.isEmpty())
                out << item.text;
    return out;
}

QVector<const Band *> Document::bandsOf(const QString &section) const
{
    QVector<const Band *> out;
    for (const Band &band : bands)
        if (band.section == section)
            out << &band;
    return out;
}

QString Document::dump() const
{
    QString out;
    for (int p = 0; p < pages.size(); ++p) {
        out += QStringLiteral("page %1 (%2 x %3)\n").arg(p + 1).arg(pages[p].size.width()).arg(pages[p].size.height());
        for (const Item &item : pages[p].items)
            out += QStringLiteral("  %1/%2 [%3,%4 %5x%6] %7\n")
                       .arg(item.section, item.control)
                       .arg(item.rect.left())
                       .arg(item.rect.top())
                       .arg(item.rect.width())
                       .arg(item.rect.height())
                       .arg(item.text);
    }
    return out;
}

} // namespace tarvelo::report
