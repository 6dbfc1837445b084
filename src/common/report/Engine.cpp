#include "common/report/Engine.h"

#include "common/report/Format.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace tarvelo::report {

namespace {

bool hasContent(const Item &item)
{
    switch (item.kind) {
    case Item::Kind::Text:
    case Item::Kind::Barcode:
        return !item.text.isEmpty();
    default:
        return true;
    }
}

} // namespace

Document Engine::run(Report &report)
{
    // A local class has the engine's access to the report's run state.
    struct Layouter {
        Report &r;
        Document doc;
        Paper paper;
        const DataSource *data = nullptr;
        int rows = 0;
        std::vector<Group> groups;
        Section *reportHeader = nullptr, *pageHeader = nullptr, *detail = nullptr, *pageFooter = nullptr,
                *reportFooter = nullptr;
        double y = 0;
        bool pageHasBody = false;
        int band = 0;
        struct PageField {
            int page;
            int index;
            bool count;
        };
        QVector<PageField> pageFields;

        struct Instance {
            QString section;
            SectionKind kind = SectionKind::Detail;
            bool newPage = false;
            double height = 0;
            QVector<Item> items;
            QVector<int> pageKind; // per item: 1 page number, 2 page count
        };

        explicit Layouter(Report &report) : r(report) {}

        Section *first(SectionKind kind) const
        {
            for (const auto &s : r.sections())
                if (s->kind == kind)
                    return s.get();
            return nullptr;
        }

        QVariant key(const Section &header, int row) const
        {
            if (header.groupExpression)
                return header.groupExpression(RowView(data, row));
            if (header.groupField.isEmpty())
                return {};
            return data->value(row, header.groupField);
        }

        // The outermost group level whose key differs between two rows; the
        // number of groups when none does.
        int firstChange(int a, int b) const
        {
            for (int g = 0; g < int(groups.size()); ++g)
                if (key(groups[g].header, a) != key(groups[g].header, b))
                    return g;
            return int(groups.size());
        }

        int groupEnd(int g, int start) const
        {
            int j = start;
            while (j + 1 < rows && firstChange(j, j + 1) > g)
                ++j;
            return j;
        }

        QVariant summaryValue(const Control &c, int from, int to) const
        {
            double sum = 0;
            int count = 0;
            for (int i = from; i <= to && i >= 0 && i < rows; ++i) {
                QVariant v;
                if (c.expression)
                    v = c.expression(RowView(data, i));
                else if (!c.dataField.isEmpty())
                    v = data->value(i, c.dataField);
                else
                    v = 1;
                if (v.isNull() || !v.isValid())
                    continue;
                ++count;
                sum += v.toDouble();
            }
            if (c.summary == Summary::Count)
                return count;
            return sum;
        }

        // Runs the section's hook and builds its printed items, relative to its top.
        std::optional<Instance> build(Section &s, int row, int from, int to)
        {
            if (row >= 0)
                r.m_row = row;
            // Bound fields take their values first, so the band's hook can
            // read them and change what prints.
            const RowView bound(data, r.m_row);
            for (const auto &cp : s.controls()) {
                Control &c = *cp;
                if (c.kind != ControlKind::Field)
                    continue;
                if (c.summary != Summary::None)
                    c.value = c.summaryScope == SummaryScope::Report ? summaryValue(c, 0, rows - 1)
                                                                     : summaryValue(c, from, to);
                else if (!bound.valid())
                    continue; // no row: the field keeps what it shows
                else if (c.expression)
                    c.value = c.expression(bound);
                else if (!c.dataField.isEmpty())
                    c.value = data->value(r.m_row, c.dataField);
                else
                    continue;
                c.text = formatValue(c.value, c.format);
            }
            if (s.onFormat)
                s.onFormat(s);
            if (r.m_cancelled || !s.visible)
                return std::nullopt;
            Instance inst;
            inst.section = s.name;
            inst.kind = s.kind;
            inst.newPage = s.newPageBefore;
            double height = s.height;
            struct Growth {
                double bottom; // the grown text's bottom as designed
                double by;
            };
            QVector<Growth> growths;
            QVector<int> designedBottom; // per item
            for (const auto &cp : s.controls()) {
                const Control &c = *cp;
                if (!c.visible)
                    continue;
                Item it;
                it.control = c.name;
                it.section = s.name;
                it.rect = QRectF(c.place.left, c.place.top, c.place.width(), c.place.height);
                it.font = c.font;
                it.align = c.align;
                it.rightToLeft = c.rightToLeft;
                it.wordWrap = c.wordWrap;
                it.opaque = c.opaque;
                it.border = c.border;
                it.foreColor = c.foreColor;
                it.backColor = c.backColor;
                it.penTwips = c.penTwips;
                int pageKind = 0;
                switch (c.kind) {
                case ControlKind::Label:
                    it.text = c.text;
                    it.value = c.value; // a fill may give a printed figure its number
                    break;
                case ControlKind::Field:
                    it.value = c.value.isValid() ? c.value : QVariant(c.text);
                    it.text = c.text;
                    break;
                case ControlKind::PageNumber:
                    pageKind = 1;
                    break;
                case ControlKind::PageCount:
                    pageKind = 2;
                    break;
                case ControlKind::Line:
                    it.kind = Item::Kind::Line;
                    it.line = QLineF(c.lineFrom, c.lineTo);
                    break;
                case ControlKind::Box:
                    it.kind = Item::Kind::Box;
                    break;
                case ControlKind::Picture:
                    if (c.picture.isNull())
                        continue;
                    it.kind = Item::Kind::Picture;
                    it.image = c.picture;
                    break;
                case ControlKind::Barcode:
                    it.kind = Item::Kind::Barcode;
                    it.text = c.text;
                    if (it.text.isEmpty())
                        continue;
                    break;
                }
                if (it.kind == Item::Kind::Text && pageKind == 0) {
                    if (c.canShrink && it.text.isEmpty())
                        continue;
                    // One measure grows the box and then checks the text fits it.
                    auto grow = [&](Item &text) {
                        const QRectF needed = neededRect(text.font, textRect(text).width(), text.text, text.wordWrap);
                        const double grown = std::ceil(needed.height());
                        if (grown > text.rect.height()) {
                            growths << Growth{text.rect.bottom(), grown - text.rect.height()};
                            text.rect.setHeight(grown);
                        }
                        return textFits(text, needed);
                    };
                    bool fits = c.canGrow && !it.text.isEmpty() ? grow(it) : textFits(it);
                    // Nothing prints cut: a text its box cannot hold is set smaller,
                    // but never below what still reads; what still does not fit
                    // then wraps onto more lines and its row grows.
                    while (!fits && it.font.pointSize > kSmallestPointSize) {
                        it.font.pointSize = std::max(kSmallestPointSize, it.font.pointSize - 0.5);
                        fits = textFits(it);
                    }
                    if (!fits && it.wordWrap && !c.canGrow)
                        grow(it);
                }
                inst.items << it;
                inst.pageKind << pageKind;
                designedBottom << c.place.bottom();
            }
            // What lies below a grown text moves down with it; texts side by
            // side in one row grow together, so the tallest growth counts.
            if (!growths.isEmpty()) {
                std::map<long, double> rowsGrown; // original bottom -> growth
                for (const Growth &g : growths) {
                    double &by = rowsGrown[std::lround(g.bottom)];
                    by = std::max(by, g.by);
                }
                auto shiftAt = [&rowsGrown](double top) {
                    double by = 0;
                    for (const auto &[bottom, grown] : rowsGrown)
                        if (bottom <= top + 1)
                            by += grown;
                    return by;
                };
                // The framed cells of a grown row grow with it, so the row stays one row.
                for (int i = 0; i < inst.items.size(); ++i) {
                    Item &it = inst.items[i];
                    const auto row = rowsGrown.find(designedBottom[i]);
                    if ((it.border || it.kind == Item::Kind::Box) && row != rowsGrown.end())
                        it.rect.setBottom(std::max(it.rect.bottom(), designedBottom[i] + row->second));
                }
                double lowest = 0;
                for (Item &it : inst.items) {
                    const double top = it.kind == Item::Kind::Line ? std::min(it.line.y1(), it.line.y2()) : it.rect.top();
                    const double by = shiftAt(top);
                    it.rect.translate(0, by);
                    it.line.translate(0, by);
                    if (top < height)
                        lowest = std::max(lowest, it.kind == Item::Kind::Line ? std::max(it.line.y1(), it.line.y2()) : it.rect.bottom());
                }
                height = std::max({height, lowest, height + shiftAt(height - 1)});
            }
            // A row grown by a wrapped text: its framed cells that reach the
            // row's bottom grow with it, so the row stays one row.
            if (height > s.height)
                for (Item &it : inst.items)
                    if ((it.border || it.kind == Item::Kind::Box) && it.rect.bottom() >= s.height - 1 && it.rect.top() < s.height)
                        it.rect.setBottom(height);
            if (s.canShrink) {
                double bottom = 0;
                for (int i = 0; i < inst.items.size(); ++i) {
                    const Item &it = inst.items[i];
                    if (hasContent(it) || inst.pageKind[i])
                        bottom = std::max(bottom, it.kind == Item::Kind::Line ? std::max(it.line.y1(), it.line.y2())
                                                                             : it.rect.bottom());
                }
                height = std::min(height, bottom);
            }
            // Controls wholly below the band's height do not print (a fill may
            // shorten a band to cut its lower part away).
            for (int i = int(inst.items.size()) - 1; i >= 0; --i) {
                const Item &it = inst.items[i];
                const double top = it.kind == Item::Kind::Line ? std::min(it.line.y1(), it.line.y2()) : it.rect.top();
                if (top >= height) {
                    inst.items.remove(i);
                    inst.pageKind.remove(i);
                }
            }
            inst.height = std::max(0.0, height);
            return inst;
        }

        double bodyBottom() const
        {
            const double footer = pageFooter && pageFooter->visible ? pageFooter->height : 0;
            return doc.pages.last().size.height() - paper.bottomMargin - footer;
        }

        void put(Instance &inst, double top)
        {
            const int page = int(doc.pages.size()) - 1;
            Band b;
            b.section = inst.section;
            b.kind = inst.kind;
            b.page = page;
            b.top = top;
            b.height = inst.height;
            doc.bands << b;
            Page &p = doc.pages.last();
            for (int i = 0; i < inst.items.size(); ++i) {
                Item &it = inst.items[i];
                it.page = page;
                it.band = band;
                it.rect.translate(paper.leftMargin, top);
                it.line.translate(paper.leftMargin, top);
                if (inst.pageKind[i])
                    pageFields << PageField{page, int(p.items.size()), inst.pageKind[i] == 2};
                p.items << std::move(it);
            }
            ++band;
        }

        // `keep` is room the band needs below it on the same page: a group
        // header keeps at least one row of its group with it.
        void place(std::optional<Instance> &inst, double keep = 0)
        {
            if (!inst || (inst->height <= 0 && inst->items.isEmpty()))
                return;
            if (!paper.roll && pageHasBody && (inst->newPage || y + inst->height + keep > bodyBottom())) {
                finishPage();
                startPage(false);
            }
            put(*inst, y);
            y += inst->height;
            pageHasBody = true;
        }

        void startPage(bool firstPage)
        {
            Page p;
            p.size = paper.roll ? QSizeF(paper.leftMargin + paper.rollWidth + paper.rightMargin, 0)
                                : paper.pageSizeTwips();
            doc.pages << p;
            r.m_page = int(doc.pages.size());
            y = paper.topMargin;
            pageHasBody = false;
            if (firstPage && reportHeader) {
                auto inst = build(*reportHeader, rows > 0 ? 0 : -1, 0, rows - 1);
                if (inst) {
                    put(*inst, y);
                    y += inst->height;
                }
            }
            if (pageHeader && !r.m_cancelled) {
                auto inst = build(*pageHeader, -1, 0, rows - 1);
                if (inst) {
                    put(*inst, y);
                    y += inst->height;
                }
            }
        }

        void finishPage()
        {
            if (pageFooter && !r.m_cancelled) {
                auto inst = build(*pageFooter, -1, 0, rows - 1);
                if (inst) {
                    const double top = paper.roll ? y : doc.pages.last().size.height() - paper.bottomMargin - inst->height;
                    put(*inst, top);
                    if (paper.roll)
                        y += inst->height;
                }
            }
            if (paper.roll)
                doc.pages.last().size.setHeight(y + paper.bottomMargin);
        }

        void section(Section &s, int row, int from, int to)
        {
            auto inst = build(s, row, from, to);
            const bool header = s.kind == SectionKind::GroupHeader && rows > 0;
            place(inst, header && detail && detail->visible ? detail->height : 0);
        }

        Document run()
        {
            r.m_cancelled = false;
            r.m_row = -1;
            r.m_page = 0;
            r.activate();
            if (!r.m_cancelled)
                r.dataInitialize();
            data = r.data();
            rows = data ? data->rowCount() : 0;
            if (!r.m_cancelled && rows == 0)
                r.noData();
            if (r.m_cancelled)
                return cancelledDocument();
            paper = r.paper();
            doc.title = r.caption();
            doc.printerName = r.printerName();
            groups = r.groups();
            reportHeader = first(SectionKind::ReportHeader);
            pageHeader = first(SectionKind::PageHeader);
            detail = first(SectionKind::Detail);
            pageFooter = first(SectionKind::PageFooter);
            reportFooter = first(SectionKind::ReportFooter);

            startPage(true);
            const int G = int(groups.size());
            if (rows == 0) {
                // Bands without a group field only order the blocks: they print once even without rows.
                for (int g = 0; g < G && !r.m_cancelled; ++g)
                    if (groups[g].header.groupField.isEmpty() && !groups[g].header.groupExpression)
                        section(groups[g].header, -1, 0, -1);
                for (int g = G - 1; g >= 0 && !r.m_cancelled; --g)
                    if (groups[g].header.groupField.isEmpty() && !groups[g].header.groupExpression)
                        section(groups[g].footer, -1, 0, -1);
            } else {
                std::vector<int> start(G, 0);
                for (int i = 0; i < rows && !r.m_cancelled; ++i) {
                    const int level = i == 0 ? 0 : firstChange(i - 1, i);
                    for (int g = level; g < G && !r.m_cancelled; ++g) {
                        start[g] = i;
                        section(groups[g].header, i, i, groupEnd(g, i));
                    }
                    if (detail && !r.m_cancelled)
                        section(*detail, i, i, i);
                    const int next = i == rows - 1 ? 0 : firstChange(i, i + 1);
                    for (int g = G - 1; g >= next && !r.m_cancelled; --g)
                        section(groups[g].footer, i, start[g], i);
                }
            }
            if (reportFooter && !r.m_cancelled)
                section(*reportFooter, rows > 0 ? rows - 1 : -1, 0, rows - 1);
            if (!r.m_cancelled)
                finishPage();
            if (r.m_cancelled)
                return cancelledDocument();
            const QString total = QString::number(doc.pages.size());
            for (const PageField &f : pageFields)
                doc.pages[f.page].items[f.index].text = f.count ? total : QString::number(f.page + 1);
            return std::move(doc);
        }

        Document cancelledDocument() const
        {
            Document d;
            d.cancelled = true;
            d.title = r.caption();
            d.printerName = r.printerName();
            return d;
        }
    };

    Layouter layouter(report);
    return layouter.run();
}

} // namespace tarvelo::report
