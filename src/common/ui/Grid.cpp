#include "common/ui/Grid.h"
#include "common/ui/ProgramInput.h"
#include "common/core/Money.h"
#include "common/core/Twips.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSizePolicy>
#include <QSqlField>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>

namespace tarvelo::ui {

namespace {
constexpr int kRecordRole = Qt::UserRole + 1;

int pixels(const QTableView *grid, int twips)
{
    const double dpi = grid->logicalDpiX() > 0 ? grid->logicalDpiX() : 96.0;
    return twipsToPixels(twips, dpi);
}

int baseWidth(const QTableView *grid, const GridColumn &column) { return pixels(grid, column.twips); }

// The width each column was given, before a stretching last column took the
// rest of the room: what the list needs to show it.
constexpr const char *kOwnWidths = "tarveloOwnWidths";

void setOwnWidth(QTableView *grid, int column, int width)
{
    QVariantMap own = grid->property(kOwnWidths).toMap();
    own.insert(QString::number(column), width);
    grid->setProperty(kOwnWidths, own);
    grid->setColumnWidth(column, width);
}

int ownWidth(const QTableView *grid, int column)
{
    return grid->property(kOwnWidths).toMap().value(QString::number(column), 0).toInt();
}

// The columns fitted to the longest figure they will hold, before they hold it.
constexpr const char *kFigureColumns = "tarveloFigureColumns";
// A grid that asks for its figures alone: its window has no room for its
// names' first words, which give way to their headings and then to a
// couple of letters.
constexpr const char *kNamesScroll = "tarveloNamesScroll";

// A column every shown cell of which is a figure (an amount, a count, a date,
// a time), or one fitted to a figure before its rows came and holding none
// but figures: it keeps its whole width when the grid has too little room.
bool figureColumn(const QTableView *grid, int column)
{
    static const QRegularExpression figure(QStringLiteral("^[-+]?[0-9\u0660-\u0669\u06F0-\u06F9,\u066C.\u066B/:%\\s]+$"));
    const QAbstractItemModel *m = grid->model();
    bool seen = grid->property(kFigureColumns).toMap().contains(QString::number(column));
    for (int r = 0, rows = std::min(m->rowCount(), 200); r < rows; ++r) {
        const QString text = m->data(m->index(r, column)).toString().trimmed();
        if (text.isEmpty())
            continue;
        if (!figure.match(text).hasMatch())
            return false;
        seen = true;
    }
    return seen;
}

// The margins a cell keeps around its text: the focus frame's each side,
// and the grid's line, which a cell's text does not take.
int cellMargin(const QTableView *grid)
{
    return 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + (grid->showGrid() ? 1 : 0);
}

// What `column`'s cells take as the view measures them, the grid's line
// beside them; with its heading, what the column holds whole.
int cellsWidth(const QTableView *grid, int column)
{
    return static_cast<const QAbstractItemView *>(grid)->sizeHintForColumn(column) + (grid->showGrid() ? 1 : 0);
}
int contentWidth(const QTableView *grid, int column) { return std::max(cellsWidth(grid, column), grid->horizontalHeader()->sectionSizeHint(column)); }

// The width `text` takes in `font`, to the whole pixel a cell's text lays
// out in (a width rounded down elides the last digit).
int advance(const QFont &font, const QString &text) { return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text))); }

// `text` with every digit the font's widest: the width any figure of that
// shape takes ("1404/01/05" as well as "1403/12/29").
int figureShapeWidth(const QFont &font, QString text)
{
    const QFontMetricsF fm(font);
    QChar widest = u'0';
    for (char16_t d = u'0'; d <= u'9'; ++d)
        if (fm.horizontalAdvance(QChar(d)) > fm.horizontalAdvance(widest))
            widest = QChar(d);
    for (QChar &c : text)
        if (c.isDigit())
            c = widest;
    return std::max(advance(font, text), 0);
}

// What a figure column needs to show its figures whole, its heading aside:
// the longest of its figures and of the one it was fitted to, beside the
// margins a cell keeps around its text.
int figureNeeds(const QTableView *grid, int column)
{
    int widest = grid->property(kFigureColumns).toMap().value(QString::number(column), 0).toInt();
    const QAbstractItemModel *m = grid->model();
    for (int r = 0, rows = std::min(m->rowCount(), 200); r < rows; ++r) {
        const QModelIndex index = m->index(r, column);
        const QVariant face = m->data(index, Qt::FontRole);
        widest = std::max(widest, advance(face.isValid() ? face.value<QFont>() : grid->font(), m->data(index).toString().trimmed()));
    }
    return widest + cellMargin(grid);
}

// The least a text column gives way to where even their headings leave the
// figures too little room: the first word of each of its names, an ellipsis
// after it where more words follow ("رستوران…", never "ر…"), or a couple of
// letters where it holds no names yet.
int textFloor(const QTableView *grid, int column = -1)
{
    constexpr int kLetters = 3;
    int floor = grid->fontMetrics().averageCharWidth() * kLetters + cellMargin(grid);
    const QAbstractItemModel *m = grid->model();
    if (column < 0 || !m)
        return floor;
    for (int r = 0, rows = std::min(m->rowCount(), 200); r < rows; ++r) {
        const QModelIndex index = m->index(r, column);
        const QString text = m->data(index).toString().simplified();
        if (text.isEmpty())
            continue;
        QString first = text.section(u' ', 0, 0);
        // Elided after it, or the next words on the lines below where the list wraps them.
        if (first.size() < text.size() && !grid->wordWrap())
            first += QChar(0x2026);
        const QVariant face = m->data(index, Qt::FontRole);
        const int width = advance(face.isValid() ? face.value<QFont>() : grid->font(), first);
        floor = std::max(floor, width + cellMargin(grid));
    }
    return floor;
}

// What `column`'s heading needs to read whole: its longer line in bold (a
// picked row shows every heading bold) beside the header's margins; where a
// sort arrow shows, what the header asks.
int headingNeeds(const QTableView *grid, int column)
{
    const QHeaderView *header = grid->horizontalHeader();
    if (header->isSortIndicatorShown())
        return header->sectionSizeHint(column);
    const QString heading = grid->model()->headerData(column, Qt::Horizontal).toString();
    if (heading.isEmpty())
        return 0;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    QFont bold = header->font();
    bold.setBold(true);
    int widest = 0;
    for (const QString &line : heading.split(u'\n'))
        widest = std::max(widest, advance(bold, line));
    return widest + 2 * margin;
}

// What a heading of one line needs laid on two, broken at the blank that
// leaves its longer line the shortest: a figure column's room where its
// figures are narrower than its heading ("هزينه سرويس" over a column of 0).
int twoLineHeadingNeeds(const QTableView *grid, int column)
{
    const QHeaderView *header = grid->horizontalHeader();
    const QString heading = grid->model()->headerData(column, Qt::Horizontal).toString();
    if (header->isSortIndicatorShown() || heading.contains(u'\n') || !heading.contains(u' '))
        return headingNeeds(grid, column);
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    QFont bold = header->font();
    bold.setBold(true);
    int best = advance(bold, heading);
    for (qsizetype at = heading.indexOf(u' '); at >= 0; at = heading.indexOf(u' ', at + 1))
        best = std::min(best, std::max(advance(bold, heading.left(at).trimmed()), advance(bold, heading.mid(at + 1).trimmed())));
    return best + 2 * margin;
}

// Lets the headings of `header` take two lines, and gives it their height.
void wrapHeadings(QHeaderView *header)
{
    if (header->defaultAlignment().toInt() & Qt::TextWordWrap)
        return;
    // The header passes its alignment on to the style with the text's flags.
    header->setDefaultAlignment(Qt::Alignment::fromInt(header->defaultAlignment().toInt() | Qt::TextWordWrap));
    QFont bold = header->font();
    bold.setBold(true);
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    header->setMinimumHeight(std::max(header->minimumHeight(), 2 * QFontMetrics(bold).lineSpacing() + 2 * margin));
}

// What a text column needs to show its texts whole: the widest line of any
// of them, beside the margins a cell keeps around its text.
int textNeeds(const QTableView *grid, int column)
{
    int widest = 0;
    const QAbstractItemModel *m = grid->model();
    for (int r = 0, rows = std::min(m->rowCount(), 200); r < rows; ++r) {
        const QModelIndex index = m->index(r, column);
        const QVariant face = m->data(index, Qt::FontRole);
        for (const QString &line : m->data(index).toString().trimmed().split(u'\n'))
            widest = std::max(widest, advance(face.isValid() ? face.value<QFont>() : grid->font(), line));
    }
    return widest + cellMargin(grid);
}

// Keeps a list readable as its room and its rows change. A column cut short
// (a name, a figure, a heading) takes the room the list has spare, then what
// columns wider than what they hold can give; where the columns are still
// wider than the grid, the widest text columns (names, descriptions) give
// way and show their text elided, down to their heading and their first
// word, and the figures stay whole: what that still lacks the list scrolls
// sideways for, unless its window has no room for it (its names then give
// way to their headings, then to a couple of letters, the figures in view).
// Each column gets its own width back once there is room.
class GiveWay : public QObject {
public:
    explicit GiveWay(QTableView *grid) : QObject(grid), m_grid(grid)
    {
        grid->viewport()->installEventFilter(this);
        // Cells set one by one: the widths are looked at again once they are in.
        if (QAbstractItemModel *m = grid->model()) {
            connect(m, &QAbstractItemModel::dataChanged, this, &GiveWay::soon);
            connect(m, &QAbstractItemModel::rowsInserted, this, &GiveWay::soon);
            connect(m, &QAbstractItemModel::modelReset, this, &GiveWay::soon);
        }
    }

    // Applies once the events now queued are done.
    void soon()
    {
        if (m_pending)
            return;
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            apply();
        });
    }

    void apply()
    {
        QHeaderView *header = m_grid->horizontalHeader();
        const QAbstractItemModel *m = m_grid->model();
        if (!m || m_busy)
            return;
        m_busy = true;
        // The widths the columns were given, before any gave way.
        for (auto it = m_narrowed.cbegin(); it != m_narrowed.cend(); ++it)
            if (it.key() < header->count() && header->sectionSize(it.key()) == it.value().second)
                m_grid->setColumnWidth(it.key(), it.value().first);
        m_narrowed.clear();
        // Only a grid in view knows its room: one still being built keeps its widths.
        const int room = m_grid->viewport()->width();
        if (!m_grid->isVisible() || room <= 0) {
            m_busy = false;
            return;
        }
        struct Column {
            int column, own, least;
        };
        QVector<Column> texts;
        QHash<int, int> widths; // what each shown column is given
        int total = 0, last = -1;
        for (int visual = 0; visual < header->count(); ++visual) {
            const int c = header->logicalIndex(visual);
            if (c >= m->columnCount() || m_grid->isColumnHidden(c))
                continue;
            widths.insert(c, header->sectionSize(c));
            total += header->sectionSize(c);
            last = c;
        }
        // What each column holds whole: its heading and its longest text or
        // figure (the one it was fitted to before it holds it), a tick box
        // or a picture beside it; a figure's heading on two lines where the
        // list lays its headings so.
        QHash<int, int> whole;
        QHash<int, bool> figure; // the column holds figures alone
        const bool headingsWrap = header->defaultAlignment().toInt() & Qt::TextWordWrap;
        for (auto it = widths.cbegin(); it != widths.cend(); ++it) {
            const int c = it.key();
            figure.insert(c, figureColumn(m_grid, c));
            const int heading = figure[c] && headingsWrap ? twoLineHeadingNeeds(m_grid, c) : headingNeeds(m_grid, c);
            whole.insert(c, std::max({figure[c] ? figureNeeds(m_grid, c) : textNeeds(m_grid, c), cellsWidth(m_grid, c), heading,
                                      header->minimumSectionSize()}));
        }
        // A last column stretched over the room counts at what it holds.
        if (!header->stretchLastSection())
            last = -1;
        if (last >= 0 && whole[last] < widths[last]) {
            total -= widths[last] - whole[last];
            widths[last] = whole[last];
        }
        QVector<std::pair<int, int>> spares, lacking; // room beyond what it holds / what it lacks, column
        for (auto it = widths.cbegin(); it != widths.cend(); ++it) {
            if (it.key() == last)
                continue;
            if (it.value() > whole[it.key()])
                spares.push_back({it.value() - whole[it.key()], it.key()});
            else if (it.value() < whole[it.key()])
                lacking.push_back({whole[it.key()] - it.value(), it.key()});
        }
        std::sort(spares.begin(), spares.end(), std::greater<>());
        std::sort(lacking.begin(), lacking.end());
        // Takes up to `wanted` pixels from the columns wider than what they hold.
        const auto takeSpare = [&](int wanted) {
            int taken = 0;
            for (auto &[spare, c] : spares) {
                const int given = std::min(spare, wanted - taken);
                if (given <= 0)
                    continue;
                widths[c] -= given;
                spare -= given;
                taken += given;
            }
            total -= taken;
            return taken;
        };
        // First the room a column has beyond what it holds: no name gives
        // way while another column stands wider than its longest text.
        if (total > room)
            takeSpare(total - room);
        // A name, a figure or a heading cut short takes the room the list
        // has spare, then what wider columns can give, up to its whole text.
        for (const auto &[lacks, c] : lacking) {
            if (total > room)
                break;
            const int given = std::min(lacks, room - total) + takeSpare(lacks - std::min(lacks, room - total));
            widths[c] += given;
            total += given;
        }
        if (total > room) {
            // A figure and its heading whole, a name's heading and first
            // word, what they lack the list scrolling sideways for.
            int figures = 0, widest = 0;
            // Each name's floors, widest first: its heading and first word,
            // its heading, three letters, two.
            QHash<int, std::array<int, 4>> floors;
            const int least = header->minimumSectionSize();
            const int three = std::max(textFloor(m_grid), least);
            const int two = std::max(m_grid->fontMetrics().averageCharWidth() * 2 + cellMargin(m_grid), least);
            bool wrapped = false;
            for (auto it = widths.begin(); it != widths.end(); ++it) {
                const int c = it.key();
                if (figure[c]) {
                    it.value() = std::max(it.value(), whole[c]);
                    // Its heading on two lines, where its figures are narrower
                    // than it (a charge of 0): the room goes to what is cut.
                    if (const int narrow = std::max({figureNeeds(m_grid, c), cellsWidth(m_grid, c), twoLineHeadingNeeds(m_grid, c), least});
                        narrow < it.value()) {
                        total -= it.value() - narrow;
                        it.value() = narrow;
                        wrapped = true;
                    }
                    figures += it.value();
                    continue;
                }
                const int heading = std::max(headingNeeds(m_grid, c), three);
                floors.insert(c, {std::min(std::max(heading, textFloor(m_grid, c)), whole[c]), std::min(heading, whole[c]),
                                  std::min(three, whole[c]), std::min(two, whole[c])});
            }
            if (wrapped) {
                wrapHeadings(header);
                // The room a heading laid on two lines gave goes to what is
                // cut short, as above, not to the stretched last column.
                int used = 0;
                for (auto it = widths.cbegin(); it != widths.cend(); ++it)
                    used += it.value();
                for (const auto &[lacks, c] : lacking) {
                    const int given = std::min(whole[c] - widths[c], room - used);
                    if (given <= 0)
                        continue;
                    widths[c] += given;
                    used += given;
                    total += given;
                }
            }
            // Only a list whose window has no room for its names' first
            // words goes further: scrolled, it would hide its figures.
            int tier = 0;
            for (const int most = m_grid->property(kNamesScroll).toBool() ? 3 : 0; tier < most; ++tier) {
                int sum = figures;
                for (auto it = floors.cbegin(); it != floors.cend(); ++it)
                    sum += it.value()[size_t(tier)];
                if (sum <= room)
                    break;
            }
            for (auto it = floors.cbegin(); it != floors.cend(); ++it) {
                const int c = it.key(), floor = it.value()[size_t(tier)];
                widths[c] = std::max(widths[c], floor);
                texts.push_back({c, widths[c], floor});
                widest = std::max(widest, widths[c]);
            }
            // Then the widest text columns narrow to one common width, as far as the room asks.
            if (total > room && !texts.isEmpty()) {
                const int forTexts = room - figures;
                const auto needed = [&](int level) {
                    int sum = 0;
                    for (const Column &t : texts)
                        sum += std::max(t.least, std::min(t.own, level));
                    return sum;
                };
                int lo = 0, hi = widest;
                while (lo < hi) {
                    const int mid = (lo + hi + 1) / 2;
                    if (needed(mid) <= forTexts)
                        lo = mid;
                    else
                        hi = mid - 1;
                }
                for (const Column &t : texts)
                    widths[t.column] = std::max(t.least, std::min(t.own, lo));
            }
        }
        for (auto it = widths.cbegin(); it != widths.cend(); ++it) {
            const int own = header->sectionSize(it.key());
            // A stretched last column takes what room is left itself.
            if (it.value() != own && (it.key() != last || it.value() < own)) {
                m_grid->setColumnWidth(it.key(), it.value());
                m_narrowed.insert(it.key(), {own, header->sectionSize(it.key())});
            }
        }
        m_busy = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Resized, or shown at last (a list filled on a page not turned to yet).
        if ((event->type() == QEvent::Resize || event->type() == QEvent::Show) && watched == m_grid->viewport())
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView *m_grid;
    QHash<int, QPair<int, int>> m_narrowed; // column: its own width, the width it gave way to
    bool m_busy = false;
    bool m_pending = false;
};

constexpr const char *kGiveWay = "tarveloGiveWay";

GiveWay *giveWayOf(QTableView *grid)
{
    if (auto *g = dynamic_cast<GiveWay *>(grid->property(kGiveWay).value<QObject *>()))
        return g;
    auto *g = new GiveWay(grid);
    grid->setProperty(kGiveWay, QVariant::fromValue<QObject *>(g));
    return g;
}

void giveWay(QTableView *grid) { giveWayOf(grid)->apply(); }

} // namespace

void keepListsReadable(QWidget *window)
{
    for (QTableView *grid : window->findChildren<QTableView *>())
        if (grid->model())
            giveWayOf(grid);
}

namespace {

void styleGrid(QTableView *grid)
{
    giveWayOf(grid);
    // A column may give way to a couple of letters, below the style's least.
    grid->horizontalHeader()->setMinimumSectionSize(std::min(grid->horizontalHeader()->minimumSectionSize(), textFloor(grid)));
    grid->setLayoutDirection(Qt::RightToLeft);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setVisible(false);
    // Grids grow with their form and always show several rows; one that
    // keeps its room while hidden keeps it (keepRoomWhenHidden).
    QSizePolicy grows(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grows.setRetainSizeWhenHidden(grid->sizePolicy().retainSizeWhenHidden());
    grid->setSizePolicy(grows);
    keepRowsInView(grid); // readable on the smallest screen; a form too tall for it scrolls
    grid->horizontalHeader()->setStretchLastSection(true);
}

bool isFloating(const QVariant &value)
{
    const int type = value.typeId();
    return type == QMetaType::Double || type == QMetaType::Float;
}

// A stored value as text: a number with all its digits (toString gives
// "5e+05" for 500000), anything else as it is.
QString plainCell(const QVariant &value)
{
    if (value.isNull() || !isFloating(value))
        return value.toString();
    return formatPlain(value.toDouble());
}

void sizeColumns(QTableView *grid, const QVector<GridColumn> &columns)
{
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).twips <= 0)
            grid->setColumnHidden(i, true);
        else
            setOwnWidth(grid, i, baseWidth(grid, columns.at(i)));
    }
    fitColumns(grid, columns);
}

} // namespace

void keepRowsInView(QTableView *grid, int rows)
{
    // Room for a sideways scroll bar too: a wide list shows one on a narrow screen.
    // A grid without headings yet reports a short heading: count it a row high at least.
    const int row = grid->verticalHeader()->defaultSectionSize();
    const int heading = std::max(grid->horizontalHeader()->sizeHint().height(), row);
    grid->setMinimumHeight(heading + rows * row + grid->horizontalScrollBar()->sizeHint().height() + 2 * grid->frameWidth());
}

void setupGrid(QTableWidget *grid, const QVector<GridColumn> &columns)
{
    grid->setColumnCount(int(columns.size()));
    styleGrid(grid);
    QStringList headings;
    for (const GridColumn &c : columns)
        headings << c.heading;
    grid->setHorizontalHeaderLabels(headings);
    sizeColumns(grid, columns);
}

void setupGridView(QTableView *grid, const QVector<GridColumn> &columns)
{
    styleGrid(grid);
    sizeColumns(grid, columns);
}

void fitColumns(QTableView *grid, const QVector<GridColumn> &columns)
{
    QVector<int> twips;
    for (const GridColumn &c : columns)
        twips << c.twips;
    fitColumns(grid, twips);
}

void fitColumns(QTableView *grid, const QVector<int> &twips)
{
    const int shown = grid->model() ? grid->model()->columnCount() : 0;
    for (int i = 0; i < twips.size() && i < shown; ++i) {
        if (grid->isColumnHidden(i))
            continue;
        // Never narrower than the old width, wide enough for the heading and every value.
        setOwnWidth(grid, i, std::max(pixels(grid, twips.at(i)), contentWidth(grid, i)));
    }
    giveWay(grid);
}

void widenColumns(QTableView *grid)
{
    QHeaderView *header = grid->horizontalHeader();
    const int shown = grid->model() ? grid->model()->columnCount() : 0;
    for (int i = 0; i < shown && i < header->count(); ++i) {
        if (grid->isColumnHidden(i))
            continue;
        const int content = contentWidth(grid, i);
        const int kept = ownWidth(grid, i);
        const int own = kept > 0 ? kept : header->sectionSize(i);
        if (content > own)
            setOwnWidth(grid, i, content);
    }
    giveWay(grid);
}

void fitColumnTo(QTableView *grid, int column, int twips, const QStringList &widest)
{
    // A cell keeps the focus frame's margin and a little room each side of its text.
    const int margin = cellMargin(grid) + 6;
    int width = std::max({pixels(grid, twips), grid->horizontalHeader()->sectionSizeHint(column),
                          static_cast<const QAbstractItemView *>(grid)->sizeHintForColumn(column)});
    int figure = 0;
    for (const QString &text : widest)
        figure = std::max(figure, figureShapeWidth(grid->font(), text));
    if (!widest.isEmpty()) {
        width = std::max(width, figure + margin);
        QVariantMap marked = grid->property(kFigureColumns).toMap();
        marked.insert(QString::number(column), figure);
        grid->setProperty(kFigureColumns, marked);
    }
    setOwnWidth(grid, column, width);
    giveWay(grid);
}

namespace {

// The last shown column of `header`, or -1.
int lastShown(const QHeaderView *header)
{
    for (int visual = header->count() - 1; visual >= 0; --visual)
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            return header->logicalIndex(visual);
    return -1;
}

// The width `column` takes to show what it holds: its own width, or what
// its heading and values take where that is more, as it stands or not (a
// name given way). A column widened over the room the grid has to spare (a
// last column stretched, a name given the room) counts at what it shows:
// counted at the room, the width asked would grow by the frame and the
// scroll bar each time the list is filled again, and its window with it.
int columnNeeds(const QTableView *grid, int column)
{
    const QHeaderView *header = grid->horizontalHeader();
    const int size = header->sectionSize(column);
    const int own = ownWidth(grid, column);
    if (!header->stretchLastSection() || column != lastShown(header))
        return own > 0 ? std::max(own, contentWidth(grid, column)) : size;
    const int shows = std::max({own, static_cast<const QAbstractItemView *>(grid)->sizeHintForColumn(column), header->sectionSizeHint(column)});
    return std::min(size, shows);
}

int framed(const QTableWidget *grid, int columns)
{
    return columns + 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
}

} // namespace

int gridWidth(const QTableWidget *grid)
{
    const QHeaderView *header = grid->horizontalHeader();
    int length = 0;
    for (int c = 0; c < header->count(); ++c)
        if (!header->isSectionHidden(c))
            length += columnNeeds(grid, c);
    return framed(grid, length);
}

namespace {

// A grid that asks for every column whole while its window has the room.
constexpr const char *kKeptInView = "tarveloColumnsKeptInView";
// A grid that asks only for its figures whole: its window has too little
// room for every column, or it stands where it never has.
constexpr const char *kGivingWay = "tarveloColumnsGiveWay";

// The width that shows every figure column whole and each text column given
// way to a few letters.
int figuresWidth(const QTableWidget *grid)
{
    const QHeaderView *header = grid->horizontalHeader();
    int length = 0;
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        const int needs = columnNeeds(grid, c);
        // A figure at what it needs, its heading giving way if it must; a name
        // at its heading and first word, or nothing where the names scroll.
        length += figureColumn(grid, c) ? std::min(needs, std::max(figureNeeds(grid, c), grid->horizontalHeader()->sectionSizeHint(c)))
                  : grid->property(kNamesScroll).toBool() ? 0
                                                           : std::min(needs, std::max(grid->horizontalHeader()->sectionSizeHint(c), textFloor(grid, c)));
    }
    return framed(grid, length);
}

} // namespace

void keepColumnsInView(QTableWidget *grid)
{
    constexpr int kWidestGrid = 960;
    grid->setProperty(kKeptInView, true);
    int asked = std::min(grid->property(kGivingWay).toBool() ? figuresWidth(grid) : gridWidth(grid), kWidestGrid);
    // Filled again in a window on the screen, a list takes the room it has:
    // its names give way rather than its window growing, and only its
    // figures whole may ask for more.
    if (grid->isVisible() && asked > grid->width())
        asked = std::max(grid->minimumWidth(), std::min(figuresWidth(grid), kWidestGrid));
    if (asked == grid->minimumWidth())
        return;
    grid->setMinimumWidth(asked);
    // A list on a page not in view tells no layout above it: each is told
    // here, so the window measures what the list asks now.
    for (QWidget *p = grid; p && !p->isWindow(); p = p->parentWidget()) {
        if (p->layout())
            p->layout()->invalidate();
        p->updateGeometry();
    }
}

void keepFiguresInView(QTableWidget *grid)
{
    grid->setProperty(kGivingWay, true);
    keepColumnsInView(grid);
}

bool letListsGiveWay(QWidget *window)
{
    bool changed = false;
    for (QTableWidget *grid : window->findChildren<QTableWidget *>()) {
        if (!grid->property(kKeptInView).toBool() || grid->property(kGivingWay).toBool() || grid->window() != window)
            continue;
        const int before = grid->minimumWidth();
        keepFiguresInView(grid);
        changed = changed || grid->minimumWidth() != before;
    }
    return changed;
}

bool letListNamesScroll(QWidget *window)
{
    bool changed = false;
    for (QTableWidget *grid : window->findChildren<QTableWidget *>()) {
        if (!grid->property(kGivingWay).toBool() || grid->property(kNamesScroll).toBool() || grid->window() != window)
            continue;
        const int before = grid->minimumWidth();
        grid->setProperty(kNamesScroll, true);
        keepColumnsInView(grid);
        changed = changed || grid->minimumWidth() != before;
    }
    return changed;
}

void fillGrid(QTableWidget *grid, const QVector<GridColumn> &columns, const QVector<QSqlRecord> &rows)
{
    grid->setRowCount(0);
    grid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const QSqlRecord &rec = rows.at(r);
        QVariantMap stored;
        for (int f = 0; f < rec.count(); ++f)
            stored.insert(rec.fieldName(f).toLower(), rec.value(f));
        for (int c = 0; c < columns.size(); ++c) {
            const GridColumn &col = columns.at(c);
            const QVariant v = rec.value(col.field);
            auto *item = new QTableWidgetItem(cellText(col, v));
            if (c == 0)
                item->setData(kRecordRole, stored);
            grid->setItem(r, c, item);
        }
    }
    fitColumns(grid, columns);
}

QString figureCell(const QVariant &value)
{
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return {};
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? formatAmount(number) : value.toString();
}

QString cellText(const GridColumn &column, const QVariant &value)
{
    return column.format ? column.format(value) : plainCell(value);
}

QVariant gridValue(const QTableWidget *grid, int row, const QString &field)
{
    if (row < 0 || row >= grid->rowCount() || grid->columnCount() == 0 || !grid->item(row, 0))
        return {};
    return grid->item(row, 0)->data(kRecordRole).toMap().value(field.toLower());
}

QTableWidgetItem *readOnlyCell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

void commitTypedCell(QAbstractItemView *grid)
{
    if (!grid)
        return;
    const QModelIndex index = grid->currentIndex();
    QWidget *editor = index.isValid() ? grid->indexWidget(index) : nullptr;
    if (!editor)
        return;
    // The delegate writes the editor's text into the model, as it does when the cell is left.
    if (QAbstractItemDelegate *delegate = grid->itemDelegateForIndex(index))
        delegate->setModelData(editor, grid->model(), index);
}

namespace {

// The delegate of a grid whose figure cells commit with each key.
class CommitAsTypedDelegate : public QStyledItemDelegate {
public:
    CommitAsTypedDelegate(QList<int> columns, QObject *parent) : QStyledItemDelegate(parent), m_columns(std::move(columns)) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor); line && m_columns.contains(index.column())) {
            auto *self = const_cast<CommitAsTypedDelegate *>(this);
            QObject::connect(line, &QLineEdit::textEdited, self, [self, line] { emit self->commitData(line); });
            figureCell(line);
        }
        return editor;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // The model took the editor's own text: putting it back would move the cursor.
        if (auto *line = qobject_cast<QLineEdit *>(editor); line && line->text() == index.data(Qt::EditRole).toString())
            return;
        QStyledItemDelegate::setEditorData(editor, index);
    }

private:
    QList<int> m_columns;
};

} // namespace

void commitAsTyped(QAbstractItemView *grid, const QList<int> &columns)
{
    grid->setItemDelegate(new CommitAsTypedDelegate(columns, grid));
}

} // namespace tarvelo::ui
