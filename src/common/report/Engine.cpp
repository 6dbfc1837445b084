#include "common/report/Engine.h"

#include "common/report/Format.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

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

namespace measure {

// What a text's measure depends on: its font, box, text and how it is set.
struct MeasureKey {
    FontSpec font;
    double width = 0;
    double height = 0;
    QString text;
    int flags = 0;
    bool operator==(const MeasureKey &) const = default;
};

size_t qHash(const MeasureKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.font.family, k.font.pointSize, k.font.bold, k.font.italic, k.font.underline, k.width, k.height,
                      k.text, k.flags);
}

} // namespace measure
using measure::MeasureKey;

void setPageCount(LaidOutPage &page, int total)
{
    const QString text = QString::number(total);
    for (int i : page.pageCountItems)
        if (i >= 0 && i < page.page.items.size())
            page.page.items[i].text = text;
}

struct PageStream::Impl {
    Report &r;
    Paper paper; // as designed, with a sheet's top and bottom margins kept clear of its edges
    // Where the design lands on the paper: the printable area holds its
    // ink, moved and (where its width does not fit) scaled as a whole.
    // Bands are laid out in design twips and mapped onto the paper as they
    // are put on a page.
    double fitScale = 1;
    double fitLeft = 0;    // added to every mapped x
    QSizeF sheet;          // the paper as printed; a roll's height grows
    double pageHeight = 0; // a sheet's height in design twips
    const DataSource *data = nullptr;
    std::vector<Group> groups;
    Section *reportHeader = nullptr, *pageHeader = nullptr, *detail = nullptr, *pageFooter = nullptr,
            *reportFooter = nullptr;
    double y = 0;
    bool pageHasBody = false;
    int band = 0;

    // Pages being laid out: all but the last are done and wait to be taken.
    QVector<LaidOutPage> pages;
    int pagesStarted = 0;
    qsizetype itemsPerPage = 0;
    qsizetype itemsPerBand = 0;
    qsizetype bandsPerPage = 0;
    enum class Phase { New, Rows, End, Done };
    Phase phase = Phase::New;
    bool cancelled = false;
    bool countPrinted = false;
    int row = 0;
    int nextLevel = -1; // the first group level that changes at `row`, when known
    std::vector<char> headerSums; // per group: its header sums the group's rows ahead
    std::vector<int> start;
    std::vector<char> groupOpen; // a group's header printed, its footer not yet
    const Section *placing = nullptr;

    // A column read on every row is found once: its place, or -1 to read it by name.
    struct Column {
        int index = -2; // -2: not looked up yet
    };

    // Footer sums run along with the rows, so no row has to be read twice
    // and rows already printed can be let go.
    struct Running {
        int resetLevel = -1; // the group whose start clears it; -1: the whole report
        double sum = 0;
        int count = 0;
        Column column;
    };
    std::unordered_map<const Control *, Running> running;
    bool keepRows = false; // some band sums rows from the first one: none may be let go

    // Texts repeat (dates, amounts, captions): each is measured once per font and box.
    static constexpr qsizetype kMemoSize = 200000;
    QHash<MeasureKey, QRectF> neededMemo;
    QHash<MeasureKey, bool> fitsMemo;

    // A band's items, laid out in place at the end of the list of the page
    // being filled: a year's items are made once and never moved onto a page.
    class BandItems {
    public:
        BandItems() = default;
        explicit BandItems(QVector<Item> &list) : m_list(&list), m_base(list.size()) {}
        qsizetype size() const { return m_list ? m_list->size() - m_base : 0; }
        bool isEmpty() const { return size() == 0; }
        Item &operator[](qsizetype i) { return m_list->data()[m_base + i]; }
        const Item &operator[](qsizetype i) const { return m_list->constData()[m_base + i]; }
        Item *begin() { return m_list ? m_list->data() + m_base : nullptr; }
        Item *end() { return m_list ? m_list->data() + m_list->size() : nullptr; }
        Item &emplace_back() { return m_list->emplace_back(); }
        BandItems &operator<<(const Item &item)
        {
            m_list->append(item);
            return *this;
        }
        void removeLast() { m_list->removeLast(); }
        void remove(qsizetype i) { m_list->remove(m_base + i); }
        qsizetype base() const { return m_base; }
        // Takes the items off their page, to lay them on `list` instead.
        void moveTo(QVector<Item> &list)
        {
            const qsizetype n = size();
            list.reserve(list.size() + n);
            const qsizetype base = list.size();
            for (qsizetype i = 0; i < n; ++i)
                list.append(std::move(m_list->data()[m_base + i]));
            m_list->resize(m_base);
            m_list = &list;
            m_base = base;
        }

    private:
        QVector<Item> *m_list = nullptr;
        qsizetype m_base = 0;
    };

    struct Instance {
        QString section;
        SectionKind kind = SectionKind::Detail;
        bool newPage = false;
        double height = 0;
        BandItems items;
        // The items that print the page number (1) or the page count (2), by
        // place among the band's items; most bands have none.
        QVector<std::pair<int, int>> pageKind;
        int pageKindOf(int item) const
        {
            for (const auto &[at, kind] : pageKind)
                if (at == item)
                    return kind;
            return 0;
        }
    };

    explicit Impl(Report &report) : r(report) {}

    Section *first(SectionKind kind) const
    {
        for (const auto &s : r.sections())
            if (s->kind == kind)
                return s.get();
        return nullptr;
    }

    bool hasRow(int i) const { return data && data->hasRow(i); }
    int lastRow() const { return data ? data->rowCount() - 1 : -1; }

    QVariant columnValue(int row, const QString &name, Column &column) const
    {
        if (column.index == -2)
            column.index = data->columnIndex(name);
        return column.index >= 0 ? data->valueAt(row, column.index) : data->value(row, name);
    }
    mutable std::vector<Column> keyColumns; // per group

    QVariant key(int g, int row) const
    {
        const Section &header = groups[size_t(g)].header;
        if (header.groupExpression)
            return header.groupExpression(RowView(data, row));
        if (header.groupField.isEmpty())
            return {};
        return columnValue(row, header.groupField, keyColumns[size_t(g)]);
    }

    // The outermost group level whose key differs between two rows; the
    // number of groups when none does.
    int firstChange(int a, int b) const
    {
        for (int g = 0; g < int(groups.size()); ++g)
            if (key(g, a) != key(g, b))
                return g;
        return int(groups.size());
    }

    int groupEnd(int g, int start) const
    {
        int j = start;
        while (hasRow(j + 1) && firstChange(j, j + 1) > g)
            ++j;
        return j;
    }

    QVariant rowValue(const Control &c, int i, Column *column = nullptr) const
    {
        if (c.expression)
            return c.expression(RowView(data, i));
        if (!c.dataField.isEmpty()) {
            if (column)
                return columnValue(i, c.dataField, *column);
            return data->value(i, c.dataField);
        }
        return 1;
    }

    QVariant summaryValue(const Control &c, int from, int to) const
    {
        double sum = 0;
        int count = 0;
        for (int i = std::max(0, from); i <= to && hasRow(i); ++i) {
            const QVariant v = rowValue(c, i);
            if (v.isNull() || !v.isValid())
                continue;
            ++count;
            sum += v.toDouble();
        }
        if (c.summary == Summary::Count)
            return count;
        return sum;
    }

    QVariant summary(const Control &c, int from, int to) const
    {
        const auto it = running.find(&c);
        if (it != running.end())
            return c.summary == Summary::Count ? QVariant(it->second.count) : QVariant(it->second.sum);
        if (c.summaryScope == SummaryScope::Report)
            return summaryValue(c, 0, lastRow());
        return summaryValue(c, from, to < 0 ? lastRow() : to);
    }

    static bool hasSummary(const Section &s)
    {
        for (const auto &c : s.controls())
            if (c->kind == ControlKind::Field && c->summary != Summary::None)
                return true;
        return false;
    }

    void setUpSums()
    {
        // A hidden sum only a hook could read.
        auto unread = [this](const Control &c) { return !c.visible && !anyHook; };
        for (int g = 0; g < int(groups.size()); ++g)
            for (const auto &c : groups[g].footer.controls())
                if (c->kind == ControlKind::Field && c->summary != Summary::None && !unread(*c))
                    running[c.get()] = Running{c->summaryScope == SummaryScope::Group ? g : -1};
        if (reportFooter)
            for (const auto &c : reportFooter->controls())
                if (c->kind == ControlKind::Field && c->summary != Summary::None && !unread(*c))
                    running[c.get()] = Running{-1};
        // Any other band that sums from the first row needs every row kept.
        for (const auto &s : r.sections()) {
            if (s->kind == SectionKind::GroupFooter || s->kind == SectionKind::ReportFooter)
                continue;
            for (const auto &c : s->controls())
                if (c->kind == ControlKind::Field && c->summary != Summary::None
                    && (c->summaryScope == SummaryScope::Report || s->kind == SectionKind::ReportHeader
                        || s->kind == SectionKind::PageHeader || s->kind == SectionKind::PageFooter))
                    keepRows = true;
        }
    }

    void addRow(int i, int level)
    {
        for (auto &[control, sum] : running) {
            if (sum.resetLevel >= level) {
                sum.sum = 0;
                sum.count = 0;
            }
            const QVariant v = rowValue(*control, i, &sum.column);
            if (v.isNull() || !v.isValid())
                continue;
            ++sum.count;
            sum.sum += v.toDouble();
        }
    }

    // The memo's value for `key`, worked out by `make` the first time.
    template <class Value, class Make>
    static Value remembered(QHash<MeasureKey, Value> &memo, const MeasureKey &key, Make make)
    {
        auto it = memo.constFind(key);
        if (it == memo.constEnd()) {
            if (memo.size() > kMemoSize)
                memo.clear();
            it = memo.insert(key, make());
        }
        return *it;
    }

    // The font a design's text prints at on paper it is scaled onto.
    FontSpec paperFont(FontSpec font) const
    {
        font.pointSize = std::max(std::min(font.pointSize, kSmallestPointSize), font.pointSize * fitScale);
        return font;
    }

    QRectF measured(const FontSpec &font, double width, const QString &text, bool wrap)
    {
        // Figures are measured by their letters: a year's row numbers and
        // amounts would fill the memo and push the captions out of it.
        if (const std::optional<QSizeF> figure = figureSize(font, text, width, wrap))
            return QRectF(QPointF(0, 0), *figure);
        return remembered(neededMemo, MeasureKey{font, width, 0, text, wrap ? 1 : 0}, [&] {
            if (fitScale == 1)
                return neededRect(font, width, text, wrap);
            // Words break where they will on the paper, whose letters do not
            // scale quite as the design does: measured there, in design twips.
            const QRectF paper = neededRect(paperFont(font), width * fitScale, text, wrap);
            return QRectF(paper.topLeft() / fitScale, paper.size() / fitScale);
        });
    }

    static MeasureKey fitKey(const Item &it)
    {
        return MeasureKey{it.font, it.rect.width(), it.rect.height(), it.text,
                          2 + int(it.wordWrap) + 4 * int(it.border) + 8 * int(it.align) + 32 * int(it.rightToLeft)};
    }

    bool fits_(const Item &it)
    {
        if (const std::optional<bool> figure = figureFits(it))
            return *figure;
        return remembered(fitsMemo, fitKey(it), [&] {
            if (fitScale == 1)
                return textFits(it);
            // As it prints on the paper it is scaled onto.
            Item paper = it;
            paper.rect = QRectF(it.rect.topLeft() * fitScale, it.rect.size() * fitScale);
            paper.font = paperFont(it.font);
            return textFits(paper);
        });
    }

    bool fitsMeasured(const Item &it, const QRectF &needed)
    {
        if (const std::optional<bool> figure = figureFits(it))
            return *figure;
        // The measure is the key's own (same font, width, text): only the box's height differs.
        MeasureKey key = fitKey(it);
        key.flags += 64;
        return remembered(fitsMemo, key, [&] { return textFits(it, needed); });
    }

    struct Growth {
        double bottom; // the grown text's bottom as designed
        double by;
    };

    // How a control's text was last set: what it was given and what fitting made of it.
    struct Fitted {
        bool valid = false;
        QString text;
        FontSpec designedFont;
        QRectF designedRect;
        bool canGrow = false, wordWrap = false, border = false, rightToLeft = false;
        Align align = Align::Right;
        FontSpec font;
        QRectF rect;
        QString shown; // the text as it printed
        bool wrapped = false; // as it printed: a line too long at the smallest size wraps
        bool grew = false;
        Growth growth{0, 0};

        bool sameAs(const Item &it, bool grows) const
        {
            return it.text == text && it.rect == designedRect && it.font == designedFont && grows == canGrow
                   && it.wordWrap == wordWrap && it.border == border && it.align == align && it.rightToLeft == rightToLeft;
        }
        void remember(const Item &it, bool grows)
        {
            valid = true;
            text = it.text;
            designedFont = it.font;
            designedRect = it.rect;
            canGrow = grows;
            wordWrap = it.wordWrap;
            border = it.border;
            align = it.align;
            rightToLeft = it.rightToLeft;
        }
    };
    // What a control printed last: a value formatted as before gives the same text.
    struct Formatted {
        bool valid = false;
        QVariant value;
        QString format;
        QString text;
    };
    // A field's value as the key of what it printed: numbers by their exact
    // bits, texts by their letters (a null text apart from an empty one).
    struct ValueKey {
        int type = 0;
        bool null = false;
        quint64 bits = 0;
        QString text;
        bool operator==(const ValueKey &) const = default;
    };
    static std::optional<ValueKey> valueKey(const QVariant &v)
    {
        ValueKey k;
        if (!v.isValid())
            return k;
        k.type = v.typeId();
        k.null = v.isNull();
        if (k.null)
            return k;
        const void *data = v.constData();
        switch (k.type) {
        case QMetaType::Int:
        case QMetaType::UInt:
            std::memcpy(&k.bits, data, 4);
            return k;
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
            std::memcpy(&k.bits, data, 8);
            return k;
        case QMetaType::QString:
            k.text = *static_cast<const QString *>(data);
            k.bits = k.text.isNull();
            return k;
        default:
            return std::nullopt;
        }
    }
    static size_t placeOf(const ValueKey &k, size_t places)
    {
        // A double's low bits are mostly zero: all of them are mixed in.
        quint64 h = k.type == QMetaType::QString ? quint64(qHash(k.text)) : k.bits;
        h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
        h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
        h ^= h >> 31;
        return size_t(h ^ quint64(k.type) ^ (quint64(k.null) << 5)) & (places - 1);
    }
    // Without a hook a field prints what its value and its own design make:
    // a value it printed before is printed as the item made then, formatted
    // and fitted once. Kept in a few places by value; a field whose values
    // seldom repeat (row numbers) stops keeping them.
    struct KeptItem {
        ValueKey key;
        Item item;
        bool grew = false;
        Growth growth{0, 0};
    };
    struct ValueItems {
        static constexpr size_t kPlaces = 128;
        std::vector<std::optional<KeptItem>> places = std::vector<std::optional<KeptItem>>(kPlaces);
        int looks = 0;
        int hits = 0;
        bool off = false;

        const KeptItem *find(const ValueKey &k)
        {
            ++looks;
            const std::optional<KeptItem> &slot = places[placeOf(k, kPlaces)];
            if (slot && slot->key == k) {
                ++hits;
                return &*slot;
            }
            if (looks >= 512 && hits * 4 < looks) {
                off = true;
                places.clear();
            }
            return nullptr;
        }
        void keep(ValueKey k, const Item &item, bool grew, Growth growth)
        {
            if (off)
                return;
            std::optional<KeptItem> &slot = places[placeOf(k, kPlaces)];
            slot.emplace(KeptItem{std::move(k), item, grew, growth});
        }
    };
    struct ControlMemo {
        Column column;
        Formatted formatted;
        Fitted fitted;
        // A caption in a report with no hook prints the same item on every band.
        std::optional<Item> caption;
        std::unique_ptr<ValueItems> byValue;
    };
    // What the value pass of build() found for each control of the band.
    struct Lookup {
        std::optional<ValueKey> key; // set: the field's value was read now and may be kept
        const KeptItem *kept = nullptr;
    };
    std::vector<Lookup> lookups;
    std::unordered_map<const Section *, std::vector<ControlMemo>> memos; // per control, in the section's order

    std::vector<ControlMemo> &memosOf(const Section &s)
    {
        std::vector<ControlMemo> &m = memos[&s];
        m.resize(s.controls().size());
        return m;
    }

    static QString formatted(Formatted &last, const QVariant &value, const QString &format)
    {
        // A null of a type equals its zero, but prints as nothing; a null
        // text equals an empty one, but stays null: what a value prints
        // depends on it alone, as the items kept by value assume.
        if (last.valid && last.value.typeId() == value.typeId() && last.value.isNull() == value.isNull() && last.value == value
            && (value.typeId() != QMetaType::QString
                || static_cast<const QString *>(last.value.constData())->isNull()
                       == static_cast<const QString *>(value.constData())->isNull())
            && last.format == format)
            return last.text;
        last.valid = true;
        last.value = value;
        last.format = format;
        last.text = formatValue(value, format);
        return last.text;
    }
    bool anyHook = false; // some band has a hook, which may read any control
    QVector<Growth> growthsScratch;
    std::vector<int> designedBottomScratch;

        // Runs the section's hook and builds its printed items, relative to its top.
        std::optional<Instance> build(Section &s, int row, int from, int to)
        {
            if (row >= 0)
                r.m_row = row;
            // A hidden band without a hook cannot show: nothing of it is bound or measured.
            if (!s.visible && !s.onFormat)
                return std::nullopt;
            // Bound fields take their values first, so the band's hook can
            // read them and change what prints.
            const RowView bound(data, r.m_row);
            std::vector<ControlMemo> &memo = memosOf(s);
            lookups.assign(s.controls().size(), Lookup{});
            for (const auto &cp : s.controls()) {
                Control &c = *cp;
                if (c.kind != ControlKind::Field)
                    continue;
                // Only a hook can read a hidden field: with none in the report, it is left alone.
                if (!c.visible && !anyHook)
                    continue;
                if (c.summary != Summary::None)
                    c.value = summary(c, from, to);
                else if (!bound.valid())
                    continue; // no row: the field keeps what it shows
                else if (c.expression)
                    c.value = c.expression(bound);
                else if (!c.dataField.isEmpty())
                    c.value = columnValue(r.m_row, c.dataField, memo[size_t(&cp - s.controls().data())].column);
                else
                    continue;
                const size_t at = size_t(&cp - s.controls().data());
                ControlMemo &controlMemo = memo[at];
                if (!anyHook && c.visible && (!controlMemo.byValue || !controlMemo.byValue->off)) {
                    Lookup &look = lookups[at];
                    look.key = valueKey(c.value);
                    if (look.key) {
                        if (!controlMemo.byValue)
                            controlMemo.byValue = std::make_unique<ValueItems>();
                        look.kept = controlMemo.byValue->find(*look.key);
                        if (look.kept) {
                            c.text = look.kept->item.text;
                            continue;
                        }
                        if (controlMemo.byValue->off)
                            look.key.reset();
                    }
                }
                c.text = formatted(controlMemo.formatted, c.value, c.format);
            }
            if (s.onFormat)
                s.onFormat(s);
            if (r.m_cancelled || !s.visible)
                return std::nullopt;
            Instance inst;
            inst.items = BandItems(currentPage().items);
            inst.section = s.name;
            inst.kind = s.kind;
            inst.newPage = s.newPageBefore;
            double height = s.height;
            QVector<Growth> &growths = growthsScratch;
            growths.clear();
            std::vector<int> &designedBottom = designedBottomScratch; // per item
            designedBottom.clear();
            designedBottom.reserve(s.controls().size());
            for (const auto &cp : s.controls()) {
                const Control &c = *cp;
                if (!c.visible)
                    continue;
                const size_t at = size_t(&cp - s.controls().data());
                ControlMemo &controlMemo = memo[at];
                const Lookup &look = lookups[at];
                if (look.kept) {
                    inst.items << look.kept->item;
                    if (look.kept->grew)
                        growths << look.kept->growth;
                    designedBottom.push_back(c.place.bottom());
                    continue;
                }
                const qsizetype grownAtStart = growths.size();
                if (controlMemo.caption) {
                    inst.items << *controlMemo.caption;
                    if (controlMemo.fitted.grew)
                        growths << controlMemo.fitted.growth;
                    designedBottom.push_back(c.place.bottom());
                    continue;
                }
                // Set in place: the item is made once and moved only onto its page.
                Item &it = inst.items.emplace_back();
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
                    if (c.picture.isNull()) {
                        inst.items.removeLast();
                        continue;
                    }
                    it.kind = Item::Kind::Picture;
                    it.image = std::make_shared<const QImage>(c.picture);
                    break;
                case ControlKind::Barcode:
                    it.kind = Item::Kind::Barcode;
                    it.text = c.text;
                    if (it.text.isEmpty()) {
                        inst.items.removeLast();
                        continue;
                    }
                    break;
                }
                if (it.kind == Item::Kind::Text && pageKind == 0) {
                    readFromTheRight(it);
                    if (c.canShrink && it.text.isEmpty()) {
                        inst.items.removeLast();
                        continue;
                    }
                    // One measure grows the box and then checks the text fits it.
                    auto grow = [&](Item &text) {
                        const QRectF needed = measured(text.font, textRect(text).width(), text.text, text.wordWrap);
                        const double grown = std::ceil(needed.height());
                        if (grown > text.rect.height()) {
                            growths << Growth{text.rect.bottom(), grown - text.rect.height()};
                            text.rect.setHeight(grown);
                        }
                        return fitsMeasured(text, needed);
                    };
                    // A control printing what it printed last time is set as it was then:
                    // captions and repeated values are fitted once.
                    Fitted &last = controlMemo.fitted;
                    if (last.valid && last.sameAs(it, c.canGrow)) {
                        it.font = last.font;
                        it.rect = last.rect;
                        it.text = last.shown;
                        it.wordWrap = last.wrapped;
                        if (last.grew)
                            growths << last.growth;
                    } else {
                        last.remember(it, c.canGrow);
                        const qsizetype grownBefore = growths.size();
                        bool fits = c.canGrow && !it.text.isEmpty() ? grow(it) : fits_(it);
                        // Nothing prints cut: a text its box cannot hold is set smaller,
                        // but never below what still reads; what still does not fit
                        // then wraps onto more lines and its row grows.
                        // A design scaled onto its paper reads at its scaled size.
                        const double smallest = kSmallestPointSize / fitScale;
                        while (!fits && it.font.pointSize > smallest) {
                            it.font.pointSize = std::max(smallest, it.font.pointSize - 0.5);
                            fits = fits_(it);
                        }
                        // Paper is what the customer keeps: a text of words that no
                        // readable size holds on its line takes more lines, its row
                        // growing, rather than printing cut.
                        if (!fits && !it.wordWrap && !c.canGrow && it.text.trimmed().contains(u' ')) {
                            it.wordWrap = true;
                            fits = fits_(it);
                            if (!fits) {
                                // A line drawn to overlap the top of the one under it (a
                                // title over its subtitle) pushes that one down too.
                                double rowBottom = it.rect.bottom();
                                for (const auto &o : s.controls())
                                    if (o.get() != &c && o->visible && o->place.top > c.place.top && o->place.top < rowBottom
                                        && o->place.left < c.place.right && o->place.right > c.place.left)
                                        rowBottom = o->place.top;
                                const QRectF needed = measured(it.font, textRect(it).width(), it.text, true);
                                const double grown = std::ceil(needed.height());
                                const double by = grown - (rowBottom - it.rect.top());
                                if (by > 0)
                                    growths << Growth{rowBottom, by};
                                it.rect.setHeight(std::max(it.rect.height(), grown));
                                fits = fitsMeasured(it, needed);
                            }
                        }
                        if (!fits && it.wordWrap && !c.canGrow)
                            grow(it);
                        last.font = it.font;
                        last.rect = it.rect;
                        last.shown = it.text;
                        last.wrapped = it.wordWrap;
                        last.grew = growths.size() > grownBefore;
                        if (last.grew)
                            last.growth = growths.last();
                    }
                }
                if (pageKind)
                    inst.pageKind.append({int(inst.items.size()) - 1, pageKind});
                designedBottom.push_back(c.place.bottom());
                // With no hook nothing changes a caption while the report is laid out.
                if (!anyHook && c.kind == ControlKind::Label && it.kind == Item::Kind::Text && controlMemo.fitted.valid)
                    controlMemo.caption = it;
                if (look.key && it.kind == Item::Kind::Text && pageKind == 0)
                    controlMemo.byValue->keep(*look.key, it, growths.size() > grownAtStart,
                                              growths.size() > grownAtStart ? growths.last() : Growth{0, 0});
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
                // The framed cells of a grown row grow with it, so the row stays
                // one row; a frame drawn around rows grows by every row in it.
                for (int i = 0; i < inst.items.size(); ++i) {
                    Item &it = inst.items[i];
                    if (!(it.border || it.kind == Item::Kind::Box))
                        continue;
                    const double bottom = designedBottom[size_t(i)];
                    const double within = shiftAt(bottom) - shiftAt(it.rect.top());
                    if (within > 0)
                        it.rect.setBottom(std::max(it.rect.bottom(), bottom + within));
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
            // The cells drawn to the band's bottom, not those a growth above
            // moved down to it: a framed caption under another stays its height.
            if (height > s.height)
                for (int i = 0; i < inst.items.size(); ++i) {
                    Item &it = inst.items[i];
                    if ((it.border || it.kind == Item::Kind::Box) && designedBottom[size_t(i)] >= s.height - 1 && it.rect.top() < height)
                        it.rect.setBottom(height);
                }
            if (s.canShrink) {
                double bottom = 0;
                for (int i = 0; i < inst.items.size(); ++i) {
                    const Item &it = inst.items[i];
                    if (hasContent(it) || inst.pageKindOf(i))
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
                    for (qsizetype k = inst.pageKind.size() - 1; k >= 0; --k) {
                        if (inst.pageKind[k].first == i)
                            inst.pageKind.remove(k);
                        else if (inst.pageKind[k].first > i)
                            --inst.pageKind[k].first;
                    }
                }
            }
            inst.height = std::max(0.0, height);
            return inst;
        }

    Page &currentPage() { return pages.last().page; }
    int currentIndex() const { return pagesStarted - 1; }

    double bodyBottom()
    {
        const double footer = pageFooter && pageFooter->visible ? pageFooter->height : 0;
        return pageHeight - paper.bottomMargin - footer;
    }

    // The design's place and scale on the paper, from where its controls
    // may put ink.
    void fitToPaper()
    {
        double left = 1e12, right = -1e12, top = 0, below = 0; // below: ink past a band's bottom
        for (const auto &sec : r.sections())
            for (const auto &c : sec->controls()) {
                const double pen = c->kind == ControlKind::Line || c->kind == ControlKind::Box || c->border ? c->penTwips / 2 : 0;
                if (c->kind == ControlKind::Line) {
                    left = std::min({left, c->lineFrom.x() - pen, c->lineTo.x() - pen});
                    right = std::max({right, c->lineFrom.x() + pen, c->lineTo.x() + pen});
                    top = std::min({top, c->lineFrom.y() - pen, c->lineTo.y() - pen});
                    below = std::max({below, c->lineFrom.y() + pen - sec->height, c->lineTo.y() + pen - sec->height});
                } else if (c->place.width() > 0) {
                    left = std::min(left, c->place.left - pen);
                    right = std::max(right, c->place.right + pen);
                    top = std::min(top, c->place.top - pen);
                    below = std::max(below, c->place.bottom() + pen - sec->height);
                }
            }
        sheet = paper.roll ? QSizeF(print::rollWidthFor(paper.leftMargin + paper.rollWidth + paper.rightMargin), 0)
                           : paper.pageSizeTwips();
        const QRectF area = print::printableArea(sheet, paper.roll);
        if (right > left) {
            left += paper.leftMargin;
            right += paper.leftMargin;
            if (right - left > area.width()) {
                fitScale = area.width() / (right - left);
                fitLeft = area.left() - fitScale * left;
            } else if (left < area.left()) {
                fitLeft = area.left() - left;
            } else if (right > area.right()) {
                fitLeft = area.right() - right;
            }
        }
        pageHeight = sheet.height() / fitScale;
        if (!paper.roll) {
            // Ink a pen's width above or below its band counts; a control
            // set far below its band's height is cut and does not.
            const double clear = print::kSheetMarginTwips / fitScale;
            paper.topMargin = int(std::ceil(std::max(double(paper.topMargin), clear - top)));
            paper.bottomMargin = int(std::ceil(std::max(double(paper.bottomMargin), clear + std::min(below, clear))));
        }
    }

    // An item laid out in design twips, put where it prints on the paper.
    void onPaper(Item &it) const
    {
        if (fitScale == 1) {
            it.rect.translate(fitLeft, 0);
            it.line.translate(fitLeft, 0);
            return;
        }
        const double k = fitScale;
        it.rect = QRectF(fitLeft + k * it.rect.left(), k * it.rect.top(), k * it.rect.width(), k * it.rect.height());
        it.line = QLineF(fitLeft + k * it.line.x1(), k * it.line.y1(), fitLeft + k * it.line.x2(), k * it.line.y2());
        it.penTwips *= k;
        // Scaled with the rest, but never below what still reads.
        it.font.pointSize = std::max(std::min(it.font.pointSize, kSmallestPointSize), it.font.pointSize * k);
    }

    void put(Instance &inst, double top)
    {
        const int page = currentIndex();
        LaidOutPage &out = pages.last();
        Band b;
        b.section = inst.section;
        b.kind = inst.kind;
        b.page = page;
        b.top = top * fitScale;
        b.height = inst.height * fitScale;
        out.bands << b;
        const qsizetype base = inst.items.base();
        itemsPerBand = std::max(itemsPerBand, inst.items.size());
        for (Item &it : inst.items) {
            it.page = page;
            it.band = band;
            it.rect.translate(paper.leftMargin, top);
            it.line.translate(paper.leftMargin, top);
            onPaper(it);
        }
        // Read only: most bands have none, and a list walked to change would be made for each.
        for (const auto &[at, kind] : std::as_const(inst.pageKind)) {
            if (kind == 1) {
                inst.items[at].text = QString::number(page + 1);
            } else {
                out.pageCountItems << int(base + at);
                countPrinted = true;
            }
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
            // Laid out at the end of a page it does not fit on, the band goes to the next.
            QVector<Item> moved;
            inst->items.moveTo(moved);
            finishPage();
            startPage(false);
            repeatGroupHeaders();
            inst->items.moveTo(currentPage().items);
        }
        // A band taller than what a page holds (a sheet's footer whose names
        // took more lines) goes on over the next pages, cut between its texts.
        while (!paper.roll && inst->pageKind.isEmpty() && y + inst->height > bodyBottom() + 1) {
            const double cut = cutWithin(*inst, bodyBottom() - y);
            if (cut <= 0)
                break;
            QVector<Item> upper, lower;
            for (Item &it : inst->items) {
                const bool line = it.kind == Item::Kind::Line;
                const double top = line ? std::min(it.line.y1(), it.line.y2()) : it.rect.top();
                const double bottom = line ? std::max(it.line.y1(), it.line.y2()) : it.rect.bottom();
                if (top >= cut - 0.5) {
                    Item moved = std::move(it);
                    moved.rect.translate(0, -cut);
                    moved.line.translate(0, -cut);
                    lower << std::move(moved);
                    continue;
                }
                if (bottom > cut + 0.5) { // a frame or an upright rule goes on over the cut
                    Item below = it;
                    if (line) {
                        below.line = QLineF(it.line.x1(), 0, it.line.x2(), bottom - cut);
                        it.line = QLineF(it.line.x1(), top, it.line.x2(), cut);
                    } else {
                        below.rect = QRectF(it.rect.left(), 0, it.rect.width(), bottom - cut);
                        it.rect.setBottom(cut);
                    }
                    lower << std::move(below);
                }
                upper << std::move(it);
            }
            QVector<Item> &list = currentPage().items;
            list.resize(inst->items.base());
            for (Item &it : upper)
                list << std::move(it);
            const double rest = inst->height - cut;
            inst->height = cut;
            put(*inst, y);
            finishPage();
            startPage(false);
            repeatGroupHeaders();
            inst->items = BandItems(currentPage().items);
            for (Item &it : lower)
                inst->items << it;
            inst->height = rest;
        }
        put(*inst, y);
        y += inst->height;
        pageHasBody = true;
    }

    // Where a band is cut to go on over the next page: the lowest place
    // within `room` that passes through no text, picture or barcode; 0 when
    // the band's first of them already reaches past it.
    static double cutWithin(Instance &inst, double room)
    {
        const auto whole = [](const Item &it) { return it.kind == Item::Kind::Text || it.kind == Item::Kind::Picture || it.kind == Item::Kind::Barcode; };
        const auto crosses = [&](double at) {
            for (const Item &it : inst.items)
                if (whole(it) && it.rect.top() < at - 0.5 && it.rect.bottom() > at + 0.5)
                    return true;
            return false;
        };
        if (!crosses(room))
            return room;
        double best = 0;
        for (const Item &it : inst.items)
            if (whole(it) && it.rect.top() <= room && it.rect.top() > best && !crosses(it.rect.top()))
                best = it.rect.top();
        return best;
    }

    // The headers of the groups still open that ask to be printed again on
    // a new page (a voucher's number over the rest of its lines).
    void repeatGroupHeaders()
    {
        for (size_t g = 0; g < groups.size() && g < groupOpen.size() && !r.m_cancelled; ++g) {
            Section &header = groups[g].header;
            if (!groupOpen[g] || !header.repeatOnEachPage || &header == placing)
                continue;
            auto inst = build(header, row, start[g], row);
            if (inst) {
                put(*inst, y);
                y += inst->height;
            }
        }
    }

    void startPage(bool firstPage)
    {
        LaidOutPage p;
        // Pages of a report hold about as many items as the last one did.
        if (!pages.isEmpty()) {
            itemsPerPage = std::max(itemsPerPage, pages.last().page.items.size());
            bandsPerPage = std::max(bandsPerPage, pages.last().bands.size());
        }
        // A band is laid out at the end of the page before it is known to
        // fit: room for the largest one keeps the page's list where it is.
        p.page.items.reserve(itemsPerPage + itemsPerBand);
        p.bands.reserve(bandsPerPage);
        p.index = pagesStarted++;
        p.page.size = sheet;
        p.page.roll = paper.roll;
        pages << std::move(p);
        r.m_page = pagesStarted;
        y = paper.topMargin;
        pageHasBody = false;
        if (firstPage && reportHeader) {
            auto inst = build(*reportHeader, hasRow(0) ? 0 : -1, 0, -1);
            if (inst) {
                put(*inst, y);
                y += inst->height;
            }
        }
        if (pageHeader && !r.m_cancelled) {
            auto inst = build(*pageHeader, -1, 0, -1);
            if (inst) {
                put(*inst, y);
                y += inst->height;
            }
        }
    }

    void finishPage()
    {
        if (pageFooter && !r.m_cancelled) {
            auto inst = build(*pageFooter, -1, 0, -1);
            if (inst) {
                const double top = paper.roll ? y : pageHeight - paper.bottomMargin - inst->height;
                put(*inst, top);
                if (paper.roll)
                    y += inst->height;
            }
        }
        if (paper.roll)
            currentPage().size.setHeight((y + paper.bottomMargin) * fitScale);
    }

    void section(Section &s, int row, int from, int to)
    {
        auto inst = build(s, row, from, to);
        const bool header = s.kind == SectionKind::GroupHeader && hasRow(0);
        placing = &s;
        place(inst, header && detail && detail->visible ? detail->height : 0);
        placing = nullptr;
    }

    bool open()
    {
        if (phase != Phase::New)
            return !cancelled;
        phase = Phase::Rows;
        r.m_cancelled = false;
        r.m_row = -1;
        r.m_page = 0;
        r.activate();
        if (!r.m_cancelled)
            r.dataInitialize();
        data = r.data();
        if (!r.m_cancelled && !hasRow(0))
            r.noData();
        if (r.m_cancelled)
            return stop();
        paper = r.paper();
        fitToPaper();
        groups = r.groups();
        reportHeader = first(SectionKind::ReportHeader);
        pageHeader = first(SectionKind::PageHeader);
        detail = first(SectionKind::Detail);
        pageFooter = first(SectionKind::PageFooter);
        reportFooter = first(SectionKind::ReportFooter);
        for (const auto &sec : r.sections())
            anyHook = anyHook || bool(sec->onFormat);
        setUpSums();
        start.assign(groups.size(), 0);
        groupOpen.assign(groups.size(), 0);
        keyColumns.assign(groups.size(), Column{});
        headerSums.clear();
        for (const Group &g : groups)
            headerSums.push_back(hasSummary(g.header));
        startPage(true);
        if (!hasRow(0)) {
            // Bands without a group field only order the blocks: they print once even without rows.
            const int G = int(groups.size());
            for (int g = 0; g < G && !r.m_cancelled; ++g)
                if (groups[g].header.groupField.isEmpty() && !groups[g].header.groupExpression)
                    section(groups[g].header, -1, 0, -1);
            for (int g = G - 1; g >= 0 && !r.m_cancelled; --g)
                if (groups[g].header.groupField.isEmpty() && !groups[g].header.groupExpression)
                    section(groups[g].footer, -1, 0, -1);
            phase = Phase::End;
        }
        return r.m_cancelled ? stop() : true;
    }

    bool stop()
    {
        cancelled = true;
        phase = Phase::Done;
        pages.clear();
        return false;
    }

    // Lays out one row with the group bands around it.
    void step()
    {
        const int i = row;
        if (!hasRow(i)) {
            phase = Phase::End;
            return;
        }
        const int G = int(groups.size());
        // The row before already compared its keys with this one's.
        const int level = i == 0 ? 0 : nextLevel >= 0 ? nextLevel : firstChange(i - 1, i);
        addRow(i, level);
        for (int g = level; g < G && !r.m_cancelled; ++g) {
            start[g] = i;
            section(groups[g].header, i, i, headerSums[size_t(g)] ? groupEnd(g, i) : i);
            groupOpen[size_t(g)] = 1;
        }
        if (detail && !r.m_cancelled)
            section(*detail, i, i, i);
        const int next = !hasRow(i + 1) ? 0 : firstChange(i, i + 1);
        nextLevel = hasRow(i + 1) ? next : -1;
        for (int g = G - 1; g >= next && !r.m_cancelled; --g) {
            section(groups[g].footer, i, start[g], i);
            groupOpen[size_t(g)] = 0;
        }
        if (!keepRows && data)
            data->release(i);
        ++row;
    }

    void end()
    {
        if (reportFooter && !r.m_cancelled)
            section(*reportFooter, row > 0 ? row - 1 : -1, 0, row - 1);
        if (!r.m_cancelled)
            finishPage();
        phase = Phase::Done;
    }

    std::optional<LaidOutPage> next()
    {
        if (phase == Phase::New && !open())
            return std::nullopt;
        while (!cancelled && pages.size() < 2 && phase != Phase::Done) {
            if (phase == Phase::Rows)
                step();
            else if (phase == Phase::End)
                end();
            if (r.m_cancelled)
                stop();
        }
        if (cancelled || pages.isEmpty())
            return std::nullopt;
        LaidOutPage page = std::move(pages.first());
        pages.removeFirst();
        return page;
    }
};

PageStream::PageStream(Report &report) : d(std::make_unique<Impl>(report)) {}

PageStream::~PageStream() = default;

bool PageStream::open() { return d->open(); }

std::optional<LaidOutPage> PageStream::next() { return d->next(); }

bool PageStream::atEnd() const { return d->phase == Impl::Phase::Done && d->pages.isEmpty(); }

bool PageStream::cancelled() const { return d->cancelled; }

bool PageStream::printsPageCount() const
{
    for (const auto &s : d->r.sections())
        for (const auto &c : s->controls())
            if (c->kind == ControlKind::PageCount && c->visible && s->visible)
                return true;
    return d->countPrinted;
}

QString PageStream::title() const { return d->r.caption(); }

QString PageStream::printerName() const { return d->r.printerName(); }

Document Engine::run(Report &report)
{
    PageStream stream(report);
    QVector<LaidOutPage> pages;
    while (std::optional<LaidOutPage> page = stream.next())
        pages << std::move(*page);
    Document doc;
    doc.title = report.caption();
    doc.printerName = report.printerName();
    if (stream.cancelled()) {
        doc.cancelled = true;
        return doc;
    }
    for (LaidOutPage &p : pages) {
        setPageCount(p, int(pages.size()));
        doc.bands += p.bands;
        doc.pages << std::move(p.page);
    }
    return doc;
}

} // namespace tarvelo::report
