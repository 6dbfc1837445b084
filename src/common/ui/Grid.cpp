#include "common/ui/Grid.h"
#include "common/ui/ProgramInput.h"
#include "common/core/Money.h"
#include "common/core/Twips.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSizePolicy>
#include <QSqlField>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>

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

// A column every shown cell of which is a figure (an amount, a count, a date,
// a time), or one fitted to a figure before its rows came: it keeps its whole
// width when the grid has too little room.
bool figureColumn(const QTableView *grid, int column)
{
    static const QRegularExpression figure(QStringLiteral("^[-+]?[0-9\u0660-\u0669\u06F0-\u06F9,\u066C.\u066B/:%\\s]+$"));
    if (grid->property(kFigureColumns).toMap().contains(QString::number(column)))
        return true;
    const QAbstractItemModel *m = grid->model();
    bool seen = false;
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

// The margins a cell keeps around its text: the focus frame's each side.
int cellMargin(const QTableView *grid) { return 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1); }

// What a figure column needs to show its figures whole, its heading aside:
// the longest of its figures and of the one it was fitted to, beside the
// margins a cell keeps around its text.
int figureNeeds(const QTableView *grid, int column)
{
    int widest = grid->property(kFigureColumns).toMap().value(QString::number(column), 0).toInt();
    const QAbstractItemModel *m = grid->model();
    const QFontMetrics own = grid->fontMetrics();
    for (int r = 0, rows = std::min(m->rowCount(), 200); r < rows; ++r) {
        const QModelIndex index = m->index(r, column);
        const QString text = m->data(index).toString().trimmed();
        if (const QVariant face = m->data(index, Qt::FontRole); face.isValid())
            widest = std::max(widest, QFontMetrics(face.value<QFont>()).horizontalAdvance(text));
        else
            widest = std::max(widest, own.horizontalAdvance(text));
    }
    return widest + cellMargin(grid);
}

// The least a text column gives way to where even their headings leave the
// figures too little room: a couple of letters and the ellipsis.
int textFloor(const QTableView *grid)
{
    constexpr int kLetters = 3;
    return grid->fontMetrics().averageCharWidth() * kLetters + cellMargin(grid);
}

// Keeps a list readable without a sideways scroll where its columns are wider
// than the grid: the widest text columns (names, descriptions) give way, down
// to their heading (further, to a couple of letters, where the headings alone
// leave the figures too little room), and show their text elided; the figure
// columns keep their figures whole, only a heading wider than its figures
// giving way at the last. Each column gets its own width back once there is
// room.
class GiveWay : public QObject {
public:
    explicit GiveWay(QTableView *grid) : QObject(grid), m_grid(grid) { grid->viewport()->installEventFilter(this); }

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
        const int room = m_grid->viewport()->width();
        struct Column {
            int column, own, least;
        };
        QVector<Column> texts, shownFigures;
        int figures = 0, total = 0, widest = 0;
        for (int c = 0; c < m->columnCount() && c < header->count(); ++c) {
            if (m_grid->isColumnHidden(c))
                continue;
            const int own = header->sectionSize(c);
            total += own;
            if (figureColumn(m_grid, c)) {
                figures += own;
                shownFigures.push_back({c, own, 0}); // what it needs is measured only if it must give way
            } else {
                texts.push_back({c, own, std::min(own, header->sectionSizeHint(c))});
                widest = std::max(widest, own);
            }
        }
        // Only a grid in view knows its room: one still being built keeps its widths.
        if (m_grid->isVisible() && room > 0 && total > room && !texts.isEmpty()) {
            int headings = 0;
            for (const Column &t : texts)
                headings += t.least;
            if (figures + headings > room)
                for (Column &t : texts)
                    t.least = std::min(t.own, textFloor(m_grid));
            int floors = 0;
            for (const Column &t : texts)
                floors += t.least;
            // Still too wide with every name at its least: a figure's heading
            // gives way to the figures, never the figure itself.
            for (const Column &f : shownFigures) {
                if (figures + floors <= room)
                    break;
                const int least = std::min(f.own, figureNeeds(m_grid, f.column));
                const int width = std::max(least, f.own - (figures + floors - room));
                if (width < f.own) {
                    m_grid->setColumnWidth(f.column, width);
                    m_narrowed.insert(f.column, {f.own, header->sectionSize(f.column)});
                    figures -= f.own - header->sectionSize(f.column);
                }
            }
            // The widest text columns narrow to one common width, as far as the room asks.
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
            for (const Column &t : texts) {
                const int width = std::max(t.least, std::min(t.own, lo));
                if (width < t.own) {
                    m_grid->setColumnWidth(t.column, width);
                    m_narrowed.insert(t.column, {t.own, header->sectionSize(t.column)});
                }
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
    // Grids grow with their form and always show several rows.
    grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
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
    QHeaderView *header = grid->horizontalHeader();
    const int shown = grid->model() ? grid->model()->columnCount() : 0;
    for (int i = 0; i < twips.size() && i < shown; ++i) {
        if (grid->isColumnHidden(i))
            continue;
        // Never narrower than the old width, wide enough for the heading and every value.
        const int content = std::max(static_cast<const QAbstractItemView *>(grid)->sizeHintForColumn(i), header->sectionSizeHint(i));
        setOwnWidth(grid, i, std::max(pixels(grid, twips.at(i)), content));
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
        figure = std::max(figure, grid->fontMetrics().horizontalAdvance(text));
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

// The width `column` takes to show what it holds. A last column stretched
// over the room the grid has counts at what it shows: counted at the room,
// the width asked would grow by the frame and the scroll bar each time the
// list is filled again.
int columnNeeds(const QTableView *grid, int column)
{
    const QHeaderView *header = grid->horizontalHeader();
    const int size = header->sectionSize(column);
    if (!header->stretchLastSection() || column != lastShown(header))
        return size;
    const int own = std::max({ownWidth(grid, column), static_cast<const QAbstractItemView *>(grid)->sizeHintForColumn(column),
                              header->sectionSizeHint(column)});
    return std::min(size, own);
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
        length += figureColumn(grid, c) ? needs : std::min(needs, textFloor(grid));
    }
    return framed(grid, length);
}

} // namespace

void keepColumnsInView(QTableWidget *grid)
{
    constexpr int kWidestGrid = 960;
    grid->setProperty(kKeptInView, true);
    const int asked = grid->property(kGivingWay).toBool() ? figuresWidth(grid) : gridWidth(grid);
    grid->setMinimumWidth(std::min(asked, kWidestGrid));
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
