/*
 * Turns tables of placed items into report controls, one horizontal band of the table per section,
 * and looks up an item's caption by name. An item's flags choose the kind of control and its
 * alignment, border and wrapping.
 */
#include "hall/printouts/PlacedLayout.h"

#include "common/report/Layout.h"

namespace tarvelo::hall::placed {

void addTo(report::Section &section, const PlacedTable &table, int fromTop, int toTop)
{
    for (int i = 0; i < table.count; ++i) {
        const PlacedItem &p = table.items[i];
        // The band includes fromTop but not toTop, so adjoining bands share no item: with 1000 to
        // 2000, an item at 1000 lands at 0 and one at 2000 is left for the next band.
        if (p.top < fromTop || p.top >= toTop)
            continue;
        const QString name = QString::fromLatin1(p.name);
        report::Place place{p.left, p.right, p.top - fromTop, p.height};
        // A caption set against the value at its left keeps a blank from it,
        // and so does a value the fill sets from the caption at its left.
        if ((p.flags & LeftAlign) && !(p.flags & Filled))
            place.left += report::kFigureGap;
        const bool filledBlank = (p.flags & Filled) && !p.text && !(p.flags & (Box | Picture | Sum));
        if (filledBlank && !(p.flags & LeftAlign))
            place.left += report::kFigureGap;
        if (p.flags & Box) {
            section.box(name, place);
            continue;
        }
        if (p.flags & Picture) {
            section.picture(name, place);
            continue;
        }
        // A sum item is tied to MablaqKhColQar, so the report's rows need that column.
        report::Control &c = (p.flags & Sum) ? section.summary(name, QStringLiteral("MablaqKhColQar"), report::Summary::Sum,
                                                               report::SummaryScope::Report, place, QStringLiteral("#,##0"))
                                             : section.label(name, place, p.text ? QString::fromUtf8(p.text) : QString());
        if (p.font)
            c.setFont(report::FontSpec{QString::fromUtf8(p.font), p.size > 0 ? p.size : 10.0});
        else
            c.setFontSize(8.5);
        c.setBold(p.flags & Bold);
        c.setAlign((p.flags & Centre) ? report::Align::Center : (p.flags & LeftAlign) ? report::Align::Left : report::Align::Right);
        c.setBorder(p.flags & Ruled);
        // An rgb of 0 means no background, so black cannot be chosen as one.
        if (p.rgb)
            c.setOpaque(QColor(QRgb(p.rgb)));
        c.setWordWrap(p.flags & Wrap || c.wordWrap);
    }
}

} // namespace tarvelo::hall::placed

namespace tarvelo::hall::placed {

// The first item with exactly this name wins; an unknown name and an item without text both give
// an empty string.
QString textOf(const PlacedTable &table, const char *name)
{
    for (int i = 0; i < table.count; ++i)
        if (qstrcmp(table.items[i].name, name) == 0)
            return table.items[i].text ? QString::fromUtf8(table.items[i].text) : QString();
    return {};
}

} // namespace tarvelo::hall::placed
