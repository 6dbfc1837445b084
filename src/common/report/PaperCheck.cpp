#include "common/report/PaperCheck.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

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

// A number, date or telephone whose digits do not run left to right as
// written: "021-555" printed as "555-021".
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
        const bool inner = isInnerSeparator(text[i]) && i + 1 < text.size() && isDigit(text[i + 1]) && previous == i - 1;
        if (!inner && !isMark(text[i]))
            previous = -1;
    }
    return false;
}

const Item *firstPrinting(const Document &document, const QString &control)
{
    for (const Page &page : document.pages)
        for (const Item &item : page.items)
            if (item.control == control && item.kind == Item::Kind::Text && !item.text.isEmpty())
                return &item;
    return nullptr;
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
    QStringList faults = paperFaults(document, rules.spacing);
    for (const Page &page : document.pages) {
        const QRectF paper(QPointF(0, 0), page.size);
        struct Text {
            const Item *item;
            QRectF ink;
        };
        QVector<Text> texts;
        for (const Item &item : page.items) {
            if (item.kind != Item::Kind::Text || item.text.trimmed().isEmpty())
                continue;
            texts << Text{&item, unite(glyphRects(item))};
            // The letters, not the box: a box may run past the edge where it holds no ink.
            if (!texts.last().ink.isNull() && !paper.adjusted(-1, -1, 1, 1).contains(texts.last().ink))
                faults << QStringLiteral("off the paper: ") + where(item);
            if (item.font.pointSize < rules.smallestPointSize - 0.01)
                faults << QStringLiteral("too small (%1 pt): ").arg(item.font.pointSize) + where(item);
            if (readsReversed(item))
                faults << QStringLiteral("reads reversed: ") + where(item);
        }
        // Two figures on one line read as one unless a blank stands between them.
        for (int i = 0; i < texts.size(); ++i) {
            if (!isFigure(texts[i].item->text) || texts[i].ink.isNull())
                continue;
            for (int j = i + 1; j < texts.size(); ++j) {
                if (!isFigure(texts[j].item->text) || texts[j].ink.isNull() || !sameLine(texts[i].ink, texts[j].ink))
                    continue;
                const QRectF &a = texts[i].ink, &b = texts[j].ink;
                const double gap = std::max(b.left() - a.right(), a.left() - b.right());
                const FontSpec &font = texts[i].item->font.pointSize >= texts[j].item->font.pointSize ? texts[i].item->font
                                                                                                     : texts[j].item->font;
                const double blank = QFontMetricsF(makeFont(font)).horizontalAdvance(u' ');
                if (gap < blank)
                    faults << QStringLiteral("figures read as one: %1 and %2").arg(where(*texts[i].item), where(*texts[j].item));
            }
        }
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
    return faults;
}

} // namespace tarvelo::report
