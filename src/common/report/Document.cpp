#include "common/report/Document.h"

#include "common/report/Barcode.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>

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

void paintText(QPainter &painter, const Item &item)
{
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
    const QTextOption option = textOption(item);
    painter.setFont(makeFont(item.font));
    painter.setPen(item.foreColor);
    painter.save();
    painter.setClipRect(item.rect.adjusted(-1, -1, 1, 1), Qt::IntersectClip);
    painter.drawText(item.rect, text, option);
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

} // namespace

QTextOption textOption(const Item &item)
{
    // Persian runs are shaped by Qt's text layout (HarfBuzz) whatever the
    // paragraph direction; the direction only places neutral characters at the ends.
    QTextOption option(horizontal(item.align) | Qt::AlignTop);
    option.setTextDirection(item.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(item.wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    return option;
}

QString displayText(QString text)
{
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

bool textFits(const Item &item)
{
    if (item.kind != Item::Kind::Text || item.text.isEmpty())
        return true;
    return textFits(item, neededRect(item.font, item.rect.width(), item.text, item.wordWrap));
}

bool textFits(const Item &item, const QRectF &needed)
{
    if (item.kind != Item::Kind::Text || item.text.isEmpty())
        return true;
    // Half a point of slack: the box edges are whole twips, glyph extents are not.
    constexpr double slack = 10;
    if (needed.width() > std::max(1.0, item.rect.width()) + slack)
        return false;
    // One line shows whole in a box a little lower than the face's full line
    // spacing (its ink lies well inside it); more lines must fit the height.
    const bool oneLine = needed.height() < 1.5 * QFontMetricsF(makeFont(item.font)).lineSpacing();
    return oneLine || needed.height() <= item.rect.height() + slack;
}

void Document::paintPage(QPainter &painter, int pageIndex) const
{
    if (pageIndex < 0 || pageIndex >= pages.size())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Item &item : pages[pageIndex].items) {
        switch (item.kind) {
        case Item::Kind::Text:
            paintText(painter, item);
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
            const QSizeF fitted = QSizeF(item.image.size()).scaled(item.rect.size(), Qt::KeepAspectRatio);
            const QRectF target(item.rect.center().x() - fitted.width() / 2, item.rect.center().y() - fitted.height() / 2,
                                fitted.width(), fitted.height());
            painter.drawImage(target, item.image);
            break;
        }
        case Item::Kind::Barcode:
            paintBarcode(painter, item);
            break;
        }
    }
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
