#include "common/report/PaperCheck.h"

#include <QFontMetricsF>
#include <QHash>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tarvelo::report {

namespace {

int digitValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 0x06F0 && u <= 0x06F9)
        return u - 0x06F0;
    if (u >= 0x0660 && u <= 0x0669)
        return u - 0x0660;
    return -1;
}

bool isDigit(QChar c) { return digitValue(c) >= 0; }

bool isMark(QChar c)
{
    const ushort u = c.unicode();
    return u == 0x200E || u == 0x200F || (u >= 0x2066 && u <= 0x2069) || (u >= 0x202A && u <= 0x202E);
}

// Separators that sit inside one number, date, time or telephone.
bool isInnerSeparator(QChar c)
{
    return c == u',' || c == u'.' || c == u'/' || c == u':' || c == u'-' || c == QChar(0x066B) || c == QChar(0x066C);
}

QString where(const Item &item) { return QStringLiteral("%1/%2 \"%3\"").arg(item.section, item.control, item.text); }

QRectF unite(const QVector<QRectF> &rects)
{
    QRectF all;
    for (const QRectF &r : rects)
        all = all.isNull() ? r : all.united(r);
    return all;
}

bool sameLine(const QRectF &a, const QRectF &b)
{
    const double both = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return both > 0.5 * std::min(a.height(), b.height());
}

// Where each character's first glyph starts across its line, and which line:
// x is NaN for a character that draws nothing.
struct Placed {
    double x = std::nan("");
    int line = -1;
};

QVector<Placed> placeCharacters(const Item &item)
{
    QTextLayout layout;
    layOutText(layout, item);
    const QString text = layout.text();
    QVector<Placed> placed(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            continue;
        const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        if (runs.isEmpty() || runs.first().positions().isEmpty())
            continue;
        placed[i].x = runs.first().positions().first().x();
        placed[i].line = layout.lineForTextPosition(i).lineNumber();
    }
    return placed;
}

// A blank between two groups of digits keeps a telephone or code going
// ("021 44556677"), unless a group belongs to an amount, date or time.
bool joinsCode(const QString &text, int i, int previous)
{
    if (text[i] != u' ' || previous != i - 1 || i + 1 >= text.size() || !isDigit(text[i + 1]))
        return false;
    const auto plainGroup = [&text](int from, int step) {
        for (int k = from; k >= 0 && k < text.size(); k += step)
            if (!isDigit(text[k]) && text[k] != u'-')
                return !isInnerSeparator(text[k]);
        return true;
    };
    return plainGroup(i - 1, -1) && plainGroup(i + 1, 1);
}

// A number, date or telephone whose digits do not run left to right as
// written: "021-555" printed as "555-021", "021 555" as "555 021".
bool readsReversed(const Item &item)
{
    const QString text = displayText(item.text);
    if (std::none_of(text.cbegin(), text.cend(), isDigit))
        return false;
    const QVector<Placed> placed = placeCharacters(item);
    int previous = -1; // the last digit of the current number
    for (int i = 0; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            if (previous >= 0 && placed[i].line == placed[previous].line && !std::isnan(placed[i].x)
                && !std::isnan(placed[previous].x) && placed[i].x < placed[previous].x)
                return true;
            previous = i;
            continue;
        }
        // One separator between digits keeps the number going; anything else ends it.
        const bool inner = (isInnerSeparator(text[i]) && i + 1 < text.size() && isDigit(text[i + 1]) && previous == i - 1)
                           || joinsCode(text, i, previous);
        if (!inner && !isMark(text[i]))
            previous = -1;
    }
    return false;
}

// A text mixing Persian words with Latin words or figures reads from the
// right, line by line: a word typed before a Persian word, or after one,
// stands at its right or its left. Latin words and figures with no Persian
// word between them are one run read from the left; their order within it
// is the digits' check above. Returns the words as a reader from the right
// reads them, or nothing when they read as typed.
QString wordsOutOfOrder(const Item &item)
{
    const QString shown = displayText(item.text);
    if (!holdsRightToLeftLetter(shown)
        || std::none_of(shown.cbegin(), shown.cend(), [](QChar c) { return isDigit(c) || (c.isLetter() && c.unicode() < 0x0590); }))
        return {};
    enum class Kind { Persian, Latin };
    struct Word {
        qsizetype start, length;
        Kind kind;
        int line = -1;
        double x = 0; // the middle of its glyphs
    };
    QVector<Word> words;
    for (qsizetype i = 0; i < shown.size();) {
        if (shown[i].isSpace()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < shown.size() && !shown[end].isSpace())
            ++end;
        const QString word = shown.mid(i, end - i);
        const bool persian = holdsRightToLeftLetter(word);
        const bool latinLetter = std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.isLetter() && c.unicode() < 0x0590; });
        const bool latin = latinLetter || std::any_of(word.cbegin(), word.cend(), isDigit);
        // Signs alone read with either side; a word of both scripts has no one place.
        if (persian != latin && !(persian && latinLetter))
            words << Word{i, end - i, persian ? Kind::Persian : Kind::Latin};
        i = end;
    }
    if (words.size() < 2)
        return {};
    QTextLayout layout;
    layOutText(layout, item);
    for (Word &w : words) {
        const int first = layout.lineForTextPosition(int(w.start)).lineNumber();
        const int last = layout.lineForTextPosition(int(w.start + w.length - 1)).lineNumber();
        double left = 1e9, right = -1e9;
        for (const QGlyphRun &run : layout.glyphRuns(int(w.start), int(w.length)))
            for (const QPointF &p : run.positions()) {
                left = std::min(left, p.x());
                right = std::max(right, p.x());
            }
        if (first == last && left <= right) {
            w.line = first;
            w.x = (left + right) / 2;
        }
    }
    bool inOrder = true;
    for (qsizetype i = 0; i < words.size() && inOrder; ++i) {
        bool persianBetween = false;
        for (qsizetype j = i + 1; j < words.size() && inOrder; ++j) {
            const bool latinPair = words[i].kind == Kind::Latin && words[j].kind == Kind::Latin;
            if (words[i].line >= 0 && words[i].line == words[j].line && (!latinPair || persianBetween) && words[i].x <= words[j].x)
                inOrder = false;
            persianBetween = persianBetween || words[j].kind == Kind::Persian;
        }
    }
    if (inOrder)
        return {};
    QVector<const Word *> read;
    for (const Word &w : words)
        read << &w;
    std::stable_sort(read.begin(), read.end(), [](const Word *a, const Word *b) { return a->line != b->line ? a->line < b->line : a->x > b->x; });
    QStringList out;
    for (const Word *w : read)
        out << shown.mid(w->start, w->length);
    return out.join(u' ');
}

// A printed text and where its letters fall.
struct Text {
    const Item *item;
    QVector<QRectF> glyphs;
    QRectF ink;
};

// How far apart the nearest letters of two texts stand on a line they
// share: negative where letters of the two overlap.
double nearestLetters(const Text &a, const Text &b)
{
    double nearest = 1e9;
    for (const QRectF &x : a.glyphs) {
        if (x.bottom() < b.ink.top() || x.top() > b.ink.bottom())
            continue;
        for (const QRectF &y : b.glyphs)
            if (sameLine(x, y))
                nearest = std::min(nearest, std::max(y.left() - x.right(), x.left() - y.right()));
    }
    return nearest;
}

// --- figures no one can see -------------------------------------------------

double luminance(const QColor &color)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// How far ink stands out from its ground: 1 for none, 21 for black on white.
double contrast(const QColor &ink, const QColor &ground)
{
    const double a = luminance(ink), b = luminance(ground);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Ink that reads on paper stands out at least this much from what is under it.
constexpr double kLeastContrast = 3;

bool fillsItsBox(const Item &item)
{
    return (item.kind == Item::Kind::Text || item.kind == Item::Kind::Box) && item.opaque;
}

// The rules an item draws: a line, a box's sides, a bordered text's frame.
QVector<QLineF> rulesOf(const Item &item)
{
    if (item.kind == Item::Kind::Line)
        return {item.line};
    if (item.kind == Item::Kind::Box || (item.kind == Item::Kind::Text && item.border)) {
        const QRectF &r = item.rect;
        return {{r.topLeft(), r.topRight()}, {r.topRight(), r.bottomRight()}, {r.bottomRight(), r.bottomLeft()}, {r.bottomLeft(), r.topLeft()}};
    }
    return {};
}

// A caption: a text its colon ends (or, set the other way, starts).
bool isCaption(const QString &text)
{
    const QString t = text.trimmed();
    return !t.isEmpty() && !isFigure(t) && (t.front() == u':' || t.back() == u':');
}

// A figure and a word need no blank where something else parts them: a
// frame or rule between them, a term number's dash. (A caption's colon
// parts it from its figure only with room beside it: see readPaper.)
bool standApart(const QVector<QLineF> &upright, const Text &a, const Text &b)
{
    const Text &right = a.ink.center().x() > b.ink.center().x() ? a : b, &left = &right == &a ? b : a;
    if (a.item->border || b.item->border)
        return true;
    for (const Text *t : {&a, &b}) {
        const QString text = t->item->text.trimmed();
        if (!text.isEmpty() && isFigure(text) && (text.front() == u'-' || text.back() == u'-'))
            return true;
    }
    const double from = left.ink.right() - 1, to = right.ink.left() + 1;
    const double top = std::max(a.ink.top(), b.ink.top()), bottom = std::min(a.ink.bottom(), b.ink.bottom());
    for (const QLineF &rule : upright)
        if (rule.x1() >= from && rule.x1() <= to && std::min(rule.y1(), rule.y2()) <= top && std::max(rule.y1(), rule.y2()) >= bottom)
            return true;
    return false;
}

// The upright rules the items of `page` draw (standApart() looks at no other).
QVector<QLineF> uprightRules(const Page &page)
{
    QVector<QLineF> upright;
    for (const Item &item : page.items)
        for (const QLineF &rule : rulesOf(item))
            if (std::abs(rule.dx()) < 1)
                upright << rule;
    return upright;
}

bool crosses(const QLineF &rule, double pen, const QRectF &letter)
{
    // A letter's outer edge may touch a rule; a rule through its body hides it.
    const QRectF body = letter.adjusted(3, 3, -3, -3);
    if (body.isEmpty())
        return false;
    QPainterPath path(rule.p1());
    path.lineTo(rule.p2());
    QPainterPathStroker stroke;
    stroke.setWidth(std::max(pen, 1.0));
    stroke.setCapStyle(Qt::FlatCap);
    return stroke.createStroke(path).intersects(body);
}

// What hides letters: a rule or frame drawn through them, a filled box, a
// ground or barcode painted over them, a picture over or under them, and ink
// no brighter or darker than the ground under it (white on white).
QStringList hiddenFaults(const Page &page, const QVector<Text> &texts)
{
    QStringList faults;
    // The items that fill their box, in page order: the only ones a ground can be.
    QVector<qsizetype> fills;
    for (qsizetype k = 0; k < page.items.size(); ++k)
        if (fillsItsBox(page.items[k]))
            fills << k;
    for (const Text &t : texts) {
        if (t.glyphs.isEmpty())
            continue;
        const qsizetype at = t.item - page.items.data();
        // The ground under every part of the figure, not only its middle: a
        // figure half off its dark box is white on white at one end.
        const auto below = std::upper_bound(fills.cbegin(), fills.cend(), at);
        const auto groundAt = [&](const QPointF &point) {
            for (auto k = below; k != fills.cbegin();) {
                --k;
                if (page.items[*k].rect.contains(point))
                    return page.items[*k].backColor;
            }
            return QColor(Qt::white);
        };
        for (const QRectF &letter : t.glyphs) {
            const double y = letter.center().y();
            const QColor ground = [&] {
                for (const QPointF &point : {letter.center(), QPointF(letter.left() + 1, y), QPointF(letter.right() - 1, y)}) {
                    const QColor under = groundAt(point);
                    if (contrast(t.item->foreColor, under) < kLeastContrast)
                        return under;
                }
                return QColor();
            }();
            if (ground.isValid()) {
                faults << QStringLiteral("cannot be seen, %1 ink on %2: ").arg(t.item->foreColor.name(), ground.name()) + where(*t.item);
                break;
            }
        }
        for (qsizetype k = 0; k < page.items.size(); ++k) {
            const Item &other = page.items[k];
            if (k == at || !other.rect.normalized().adjusted(-other.penTwips, -other.penTwips, other.penTwips, other.penTwips).intersects(t.ink))
                continue;
            // A picture hides letters it is drawn over and letters drawn over
            // it alike: a logo of any shape may fill its box either way.
            const bool picture = other.kind == Item::Kind::Picture;
            const bool over = picture || (k > at && (fillsItsBox(other) || other.kind == Item::Kind::Barcode));
            const QVector<QLineF> rules = rulesOf(other);
            for (const QRectF &letter : t.glyphs) {
                if (over && other.rect.intersected(letter).width() > 15 && other.rect.intersected(letter).height() > 15) {
                    faults << (picture ? QStringLiteral("a picture covers it (%1): ") : QStringLiteral("hidden under %1: ")).arg(other.control)
                                  + where(*t.item);
                    break;
                }
                const bool ruled = std::any_of(rules.cbegin(), rules.cend(), [&](const QLineF &rule) {
                    return crosses(rule, other.penTwips, letter);
                });
                if (ruled) {
                    faults << QStringLiteral("ruled through by %1: ").arg(other.control) + where(*t.item);
                    break;
                }
            }
        }
    }
    return faults;
}

// --- captions beside their own values ------------------------------------------

// Arabic and Persian forms of kaf and yeh read alike.
QString folded(QString text)
{
    text.replace(QChar(0x0643), QChar(0x06A9));
    text.replace(QChar(0x064A), QChar(0x06CC));
    text.replace(QChar(0x200C), u' ');
    return text;
}

// The nearest text on `caption`'s line at its left (`left`) or right.
const Text *besideOf(const QVector<Text> &texts, const Text &caption, bool left)
{
    const Text *nearest = nullptr;
    for (const Text &t : texts) {
        if (&t == &caption || t.ink.isNull() || !sameLine(t.ink, caption.ink))
            continue;
        const bool onSide = left ? t.ink.center().x() < caption.ink.left() : t.ink.center().x() > caption.ink.right();
        if (onSide && (!nearest || (left ? t.ink.right() > nearest->ink.right() : t.ink.left() < nearest->ink.left())))
            nearest = &t;
    }
    return nearest;
}

// A caption naming a charge reads with the figure beside it (at its left, as
// a line reads from the right; else at its right): that figure is the charge.
QStringList namedFaults(const QVector<Text> &texts, const QVector<PaperRules::Named> &named)
{
    QStringList faults;
    if (named.isEmpty())
        return faults;
    // A longer text is a sentence (a term, a note), not a caption.
    constexpr qsizetype kLongestCaption = 40;
    for (const Text &c : texts) {
        if (c.ink.isNull() || isFigure(c.item->text) || c.item->text.trimmed().size() > kLongestCaption)
            continue;
        // The charges the caption names by its longest word; a word that names
        // two ("مبلغ کل": the items on one design, the whole on another) lets
        // the value be either.
        const QString caption = folded(c.item->text);
        QVector<double> own;
        qsizetype longest = 0;
        for (const PaperRules::Named &n : named)
            for (const QString &word : n.words)
                if (word.size() >= longest && caption.contains(folded(word))) {
                    if (word.size() > longest)
                        own.clear();
                    own << n.amount;
                    longest = word.size();
                }
        if (own.isEmpty())
            continue;
        const Text *value = besideOf(texts, c, true);
        if (!value || !isFigure(value->item->text))
            value = besideOf(texts, c, false);
        if (!value || !isFigure(value->item->text))
            continue;
        const double printed = printedAmount(value->item->text);
        if (std::none_of(own.cbegin(), own.cend(), [printed](double amount) { return std::fabs(printed - amount) < 0.5; }))
            faults << QStringLiteral("caption beside another value: %1 reads with %2, its own value is %3")
                          .arg(where(*c.item), where(*value->item), QString::number(own.first(), 'f', 0));
    }
    return faults;
}

// --- the lines a printout must print --------------------------------------------

QStringList lineFaults(const Document &document, const QVector<PaperRules::Lines> &wanted)
{
    QStringList faults;
    for (const PaperRules::Lines &rule : wanted) {
        QMap<int, QString> names;
        QMap<int, double> quantities;
        for (const Page &page : document.pages)
            for (const Item &item : page.items) {
                if (item.kind != Item::Kind::Text)
                    continue;
                if (item.control == rule.nameControl)
                    names[item.band] = item.text;
                else if (item.control == rule.quantityControl)
                    quantities[item.band] = printedAmount(item.text);
            }
        QVector<QPair<QString, double>> printed;
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            printed << qMakePair(it.value(), quantities.value(it.key(), std::nan("")));
        const auto same = [](const QPair<QString, double> &p, const QPair<QString, double> &w) {
            return p.first.startsWith(w.first) && std::fabs(p.second - w.second) < 1e-6;
        };
        const auto line = [](const QPair<QString, double> &l) { return QStringLiteral("\"%1\" x %2").arg(l.first, QString::number(l.second)); };
        qsizetype i = 0, j = 0;
        while (i < rule.lines.size() || j < printed.size()) {
            if (i < rule.lines.size() && j < printed.size() && same(printed[j], rule.lines[i])) {
                ++i;
                ++j;
                continue;
            }
            const bool comesLater = i < rule.lines.size()
                                    && std::any_of(printed.cbegin() + j, printed.cend(), [&](const auto &p) { return same(p, rule.lines[i]); });
            if (j < printed.size() && (comesLater || i >= rule.lines.size()))
                faults << QStringLiteral("a line printed that is not one of its lines: ") + line(printed[j++]);
            else
                faults << QStringLiteral("a line left out: ") + line(rule.lines[i++]);
        }
    }
    return faults;
}

const Item *firstPrinting(const Document &document, const QString &control)
{
    for (const Page &page : document.pages)
        for (const Item &item : page.items)
            if (item.control == control && item.kind == Item::Kind::Text && !item.text.isEmpty())
                return &item;
    return nullptr;
}

// Where an item puts ink on its page; null for an item that puts none.
QRectF inkOf(const Item &item)
{
    const double pen = item.penTwips / 2;
    switch (item.kind) {
    case Item::Kind::Line:
        return QRectF(item.line.p1(), item.line.p2()).normalized().adjusted(-pen, -pen, pen, pen);
    case Item::Kind::Box:
        return item.rect.adjusted(-pen, -pen, pen, pen);
    case Item::Kind::Picture:
        return item.image && !item.image->isNull() ? item.rect : QRectF();
    case Item::Kind::Barcode:
        return item.text.isEmpty() ? QRectF() : item.rect;
    case Item::Kind::Text:
        break;
    }
    QRectF ink;
    if (item.border)
        ink = item.rect.adjusted(-pen, -pen, pen, pen);
    if (item.opaque && item.backColor != QColor(Qt::white))
        ink = ink.isNull() ? item.rect : ink.united(item.rect);
    if (!item.text.trimmed().isEmpty()) {
        const QRectF letters = unite(glyphRects(item));
        ink = ink.isNull() ? letters : letters.isNull() ? ink : ink.united(letters);
    }
    return ink;
}

// Ink where a printer cannot print: a sheet's 5 mm at each edge, a roll's
// sides beyond its printable width.
QStringList outsidePrintableArea(const Document &document)
{
    QStringList faults;
    for (const Page &page : document.pages) {
        const QRectF area = print::printableArea(page.size, page.roll).adjusted(-1, -1, 1, 1);
        for (const Item &item : page.items) {
            // Letters lie within their box: a box inside needs no closer look.
            const double pen = item.penTwips / 2;
            if (item.kind != Item::Kind::Line && area.contains(item.rect.adjusted(-pen, -pen, pen, pen)))
                continue;
            const QRectF ink = inkOf(item);
            // A text off the paper is named as such.
            const bool offPaper = item.kind == Item::Kind::Text && !QRectF(QPointF(0, 0), page.size).adjusted(-1, -1, 1, 1).contains(ink);
            if (ink.isNull() || area.contains(ink) || offPaper)
                continue;
            const double mm = 25.4 / 1440;
            const double nearest = std::min({ink.left(), ink.top(), page.size.width() - ink.right(),
                                             page.roll ? 1e9 : page.size.height() - ink.bottom()});
            faults << QStringLiteral("outside the printable area (%1 mm from the edge): ").arg(nearest * mm, 0, 'f', 1)
                          + where(item);
        }
    }
    return faults;
}

// --- figures cut on the raster ---------------------------------------------

// Pixels per twip a figure is painted at to see what its box cuts away: 288 dpi.
constexpr double kRasterScale = 0.2;

// Whether any of `count` grey pixels from `pixel` is darker than mid grey:
// below 128, its top bit clear. Eight at a time, the page being mostly white.
bool anyDark(const uchar *pixel, int count)
{
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        quint64 eight;
        std::memcpy(&eight, pixel + x, sizeof eight);
        if (~eight & 0x8080808080808080ULL)
            return true;
    }
    for (; x < count; ++x)
        if (pixel[x] < 128)
            return true;
    return false;
}

// Whether painting a figure in its box cuts its ink: the figure painted
// alone with room beyond its box (set where its box sets it) puts ink where
// the box's clip would have cut it away. A figure wider than its box, broken
// over two lines or reaching past the box's bottom is cut.
bool cutOnRaster(const Item &item)
{
    // A text with a point of room either side of its line, on one line
    // within its box's height, has nothing for the box to cut.
    const QRectF natural = neededRect(item.font, 1e7, displayText(item.text), false);
    if (natural.width() + 40 <= textRect(item).width() && natural.height() <= item.rect.height())
        return false;
    // Words the box breaks into lines are set by its width: their lines fit
    // it by measure (textFits), and no room beside it sets them otherwise.
    if (!isFigure(item.text) && item.wordWrap && natural.width() > textRect(item).width())
        return false;
    // The text where its box sets it, with room on the side it may run to.
    Item free = item;
    free.rect = textRect(item);
    free.border = false;
    free.opaque = false;
    free.foreColor = Qt::black;
    const double room = std::max(1500.0, 2 * free.rect.width());
    switch (item.align) {
    case Align::Left:
        free.rect.setRight(free.rect.right() + room);
        break;
    case Align::Right:
        free.rect.setLeft(free.rect.left() - room);
        break;
    case Align::Center:
        free.rect.adjust(-room, 0, room, 0);
        break;
    }
    free.rect.setBottom(free.rect.bottom() + free.rect.height() + 400);
    const QRectF area = free.rect.adjusted(-100, -100, 100, 100);
    QImage image((area.size() * kRasterScale).toSize() + QSize(1, 1), QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(kRasterScale, kRasterScale);
        painter.translate(-area.topLeft());
        Page page;
        page.size = QSizeF(area.right(), area.bottom());
        page.items << free;
        paintPage(painter, page);
    }
    // What the box keeps: painting clips a twip outside it, and half a pixel
    // either way is the rasteriser's rounding.
    const QRectF kept = item.rect.adjusted(-1, -1, 1, 1).translated(-area.topLeft());
    const double left = kept.left() * kRasterScale - 0.5, right = kept.right() * kRasterScale + 0.5;
    const double top = kept.top() * kRasterScale - 0.5, bottom = kept.bottom() * kRasterScale + 0.5;
    // Ink darker than mid grey (more than half the pixel covered) outside
    // what the box keeps: a row above or below it anywhere, a row beside it
    // left of its left edge or right of its right one.
    const int width = image.width(), height = image.height();
    const int keptFrom = int(std::clamp(std::ceil(left - 1), 0.0, double(width)));      // the first x with x + 1 >= left
    const int keptTo = int(std::clamp(std::floor(right) + 1, 0.0, double(width)));      // the first x with x > right
    for (int y = 0; y < height; ++y) {
        const uchar *row = image.constScanLine(y);
        const bool beside = !(y + 1 < top || y > bottom);
        const int from = beside ? keptFrom : width, to = beside ? keptTo : width;
        if (anyDark(row, from) || (to < width && anyDark(row + to, width - to)))
            return true;
    }
    return false;
}

} // namespace

double printedAmount(const QString &text)
{
    QString digits;
    bool negative = false;
    bool started = false;
    for (const QChar c : text) {
        const int d = digitValue(c);
        if (d >= 0) {
            digits += QChar(u'0' + d);
            started = true;
        } else if (c == u'.' || c == QChar(0x066B)) {
            if (started)
                digits += u'.';
        } else if (c == u'-' || c == QChar(0x2212) || c == u'(') {
            negative = true;
        } else if (c == u',' || c == QChar(0x066C) || c.isSpace() || isMark(c)) {
            continue;
        } else if (started) {
            break;
        }
    }
    const double v = digits.toDouble();
    return negative ? -v : v;
}

bool isFigure(const QString &text)
{
    bool digit = false;
    for (const QChar c : text) {
        if (isDigit(c))
            digit = true;
        else if (!(isInnerSeparator(c) || c.isSpace() || isMark(c) || c == QChar(0x2212) || c == u'+' || c == u'('
                   || c == u')' || c == u'%'))
            return false;
    }
    return digit;
}

double printedSum(const Document &document, const QString &control)
{
    double sum = 0;
    for (const Item *item : document.items(control))
        if (item->kind == Item::Kind::Text)
            sum += printedAmount(item->text);
    return sum;
}

QStringList readPaper(const Document &document, const PaperRules &rules)
{
    // Each text is laid out and measured once for every check below.
    QHash<const Item *, QVector<QRectF>> glyphsOf;
    QHash<const Item *, bool> fitsOf;
    const auto glyphs = [&glyphsOf](const Item &item) {
        auto found = glyphsOf.find(&item);
        if (found == glyphsOf.end())
            found = glyphsOf.insert(&item, glyphRects(item));
        return *found;
    };
    const auto fits = [&fitsOf](const Item &item) {
        auto found = fitsOf.find(&item);
        if (found == fitsOf.end())
            found = fitsOf.insert(&item, textFits(item));
        return *found;
    };
    QStringList faults = paperFaults(document, rules.spacing, glyphs, fits);
    faults << outsidePrintableArea(document);
    for (const Page &page : document.pages) {
        const QRectF paper(QPointF(0, 0), page.size);
        QVector<Text> texts;
        for (const Item &item : page.items) {
            if (item.kind != Item::Kind::Text || item.text.trimmed().isEmpty())
                continue;
            const QVector<QRectF> letters = glyphs(item);
            texts << Text{&item, letters, unite(letters)};
            // The letters, not the box: a box may run past the edge where it holds no ink.
            if (!texts.last().ink.isNull() && !paper.adjusted(-1, -1, 1, 1).contains(texts.last().ink))
                faults << QStringLiteral("off the paper: ") + where(item);
            if (item.font.pointSize < rules.smallestPointSize - 0.01)
                faults << QStringLiteral("too small (%1 pt): ").arg(item.font.pointSize) + where(item);
            // Paper is what the customer keeps: a name printed as its first
            // words and an ellipsis is not his name.
            if (item.text.trimmed().endsWith(QChar(0x2026)) || item.text.trimmed().endsWith(QLatin1String("...")))
                faults << QStringLiteral("cut to its first words: ") + where(item);
            // A text its box does not hold is named cut above; one it holds
            // by measure may still lose a stroke at its edge when painted.
            if (fits(item) && cutOnRaster(item))
                faults << QString::fromLatin1(isFigure(item.text) ? "a figure cut by its box (%1 pt): " : "a word cut by its box (%1 pt): ")
                              .arg(item.font.pointSize)
                          + where(item);
            if (readsReversed(item))
                faults << QStringLiteral("reads reversed: ") + where(item);
            if (const QString read = wordsOutOfOrder(item); !read.isEmpty())
                faults << QStringLiteral("words out of order (from the right: \"%1\"): ").arg(read) + where(item);
        }
        // Two figures on one line read as one unless a blank stands between
        // them, and so does a figure with the word beside it ("زرشك1"); two
        // words a figure gap apart at least, so a name that fills its box
        // never reads on into the next one.
        QVector<bool> figure;
        for (const Text &t : texts)
            figure << isFigure(t.item->text);
        const QVector<QLineF> upright = uprightRules(page);
        // A caption's colon parts it from its figure, but a figure pressed
        // against the colon reads as the caption's last word: they keep the
        // room two figure boxes keep.
        for (int i = 0; i < texts.size(); ++i) {
            if (texts[i].ink.isNull())
                continue;
            for (int j = i + 1; j < texts.size(); ++j) {
                if (texts[j].ink.isNull() || !sameLine(texts[i].ink, texts[j].ink)
                    || (!(figure[i] && figure[j]) && standApart(upright, texts[i], texts[j])))
                    continue;
                const QRectF &a = texts[i].ink, &b = texts[j].ink;
                const double gap = std::max(b.left() - a.right(), a.left() - b.right());
                if (!(figure[i] || figure[j])) {
                    // Words read apart by their nearest letters: a name written into a
                    // sentence's blank stands between the sentence's words.
                    if (gap < kFigureGap && nearestLetters(texts[i], texts[j]) < kFigureGap)
                        faults << QStringLiteral("words read as one (%1 twips apart): %2 and %3")
                                      .arg(std::max(0.0, gap), 0, 'f', 0)
                                      .arg(where(*texts[i].item), where(*texts[j].item));
                    continue;
                }
                const bool captioned = !(figure[i] && figure[j]) && isCaption(texts[figure[i] ? j : i].item->text);
                if (captioned) {
                    if (gap < kFigureGap)
                        faults << QStringLiteral("a figure crowds its caption (%1 twips apart): %2 and %3")
                                      .arg(std::max(0.0, gap), 0, 'f', 0)
                                      .arg(where(*texts[i].item), where(*texts[j].item));
                    continue;
                }
                const FontSpec &font = texts[i].item->font.pointSize >= texts[j].item->font.pointSize ? texts[i].item->font
                                                                                                     : texts[j].item->font;
                // A blank of the larger face, and never less than the figure gap.
                const double blank = std::max<double>(QFontMetricsF(makeFont(font)).horizontalAdvance(u' '), kFigureGap);
                if (gap < blank)
                    faults << QString::fromLatin1(figure[i] && figure[j] ? "figures read as one (%1 twips apart): %2 and %3"
                                                                          : "a figure reads into its word (%1 twips apart): %2 and %3")
                                  .arg(std::max(0.0, gap), 0, 'f', 0)
                                  .arg(where(*texts[i].item), where(*texts[j].item));
            }
        }
        faults << hiddenFaults(page, texts);
        faults << namedFaults(texts, rules.named);
        // A caption stands beside its own value, on its line with nothing between.
        for (const auto &[caption, value] : rules.captions) {
            for (const Text &c : texts) {
                if (c.item->control != caption)
                    continue;
                const Text *v = nullptr;
                for (const Text &t : texts)
                    if (t.item->control == value && (!v || t.item->band == c.item->band))
                        v = &t;
                if (!v) {
                    faults << QStringLiteral("caption without its value %1: ").arg(value) + where(*c.item);
                    continue;
                }
                if (!sameLine(c.ink, v->ink)) {
                    faults << QStringLiteral("caption off its value's line: %1 and %2").arg(where(*c.item), where(*v->item));
                    continue;
                }
                // A caption's colon does not part it from its value: a blank does
                // (a figure gap, for a figure beside a colon: said above).
                const double apart = std::max(v->ink.left() - c.ink.right(), c.ink.left() - v->ink.right());
                const FontSpec &font = c.item->font.pointSize >= v->item->font.pointSize ? c.item->font : v->item->font;
                const bool saidAbove = isCaption(c.item->text) && isFigure(v->item->text);
                if (!saidAbove && apart < QFontMetricsF(makeFont(font)).horizontalAdvance(u' '))
                    faults << QStringLiteral("caption reads into its value: %1 and %2").arg(where(*c.item), where(*v->item));
                const double from = std::min(c.ink.right(), v->ink.right()), to = std::max(c.ink.left(), v->ink.left());
                for (const Text &t : texts) {
                    if (&t == &c || &t == v || !sameLine(t.ink, c.ink))
                        continue;
                    const double mid = t.ink.center().x();
                    if (mid > from && mid < to)
                        faults << QStringLiteral("%1 between %2 and %3").arg(where(*t.item), where(*c.item), where(*v->item));
                }
            }
        }
    }
    for (const PaperRules::Sum &sum : rules.sums) {
        const Item *total = firstPrinting(document, sum.total);
        if (!total) {
            faults << QStringLiteral("total not printed: ") + sum.total;
            continue;
        }
        double parts = 0;
        for (const QString &part : sum.parts) {
            const bool minus = part.startsWith(u'-');
            const QString control = minus ? part.mid(1) : part;
            if (!firstPrinting(document, control))
                faults << QStringLiteral("part of %1 not printed: %2").arg(sum.total, control);
            parts += (minus ? -1 : 1) * printedSum(document, control);
        }
        const double printed = printedAmount(total->text);
        if (std::fabs(printed - parts) > 0.5)
            faults << QStringLiteral("%1 prints %2, its parts add up to %3")
                          .arg(where(*total), QString::number(printed, 'f', 0), QString::number(parts, 'f', 0));
    }
    faults << lineFaults(document, rules.lines);
    return faults;
}

} // namespace tarvelo::report
