/*
 * Holds database records as a table model and shows them in a read-only grid. Rows are handed over
 * whole through setRows and turned into text when the view asks data() for a cell; sorting
 * compares that same text and hands the reordered rows back through setRows. The grid reports
 * moves and double clicks as plain row numbers, with -1 for no row.
 */
#include "customers/register/RecordGrid.h"
#include "common/core/Twips.h"
#include "common/ui/Grid.h"

#include <QCollator>
#include <QHeaderView>

#include <algorithm>
#include <numeric>

namespace tarvelo::customers {

RecordModel::RecordModel(QVector<ui::GridColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
}

void RecordModel::setRows(QVector<QSqlRecord> rows)
{
    // The reset makes attached views drop their current row and selection without a currentChanged
    // signal, so callers must set a row again afterwards.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QVariant RecordModel::value(int row, const QString &field) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return m_rows.at(row).value(field);
}

int RecordModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RecordModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString RecordModel::text(int row, int column) const
{
    const ui::GridColumn &c = m_columns.at(column);
    const QVariant v = m_rows.at(row).value(c.field);
    return c.format ? c.format(v) : v.toString();
}

QVariant RecordModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_columns.size())
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    return {};
}

QVariant RecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
        return m_columns.at(section).heading;
    return QAbstractTableModel::headerData(section, orientation, role);
}

void RecordModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= m_columns.size())
        return;
    // Keys are built once per row, so the format function does not run at each comparison. With
    // numeric mode off, "10" sorts before "9". The stable sort, with the comparison turned round
    // for descending order, keeps rows of equal text in their earlier order.
    QCollator collator;
    collator.setNumericMode(false);
    QVector<QString> keys(m_rows.size());
    for (int r = 0; r < m_rows.size(); ++r)
        keys[r] = text(r, column);
    QVector<int> index(m_rows.size());
    std::iota(index.begin(), index.end(), 0);
    std::stable_sort(index.begin(), index.end(), [&](int a, int b) {
        const int c = collator.compare(keys[a], keys[b]);
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    QVector<QSqlRecord> sorted;
    sorted.reserve(m_rows.size());
    for (int i : index)
        sorted << m_rows.at(i);
    setRows(std::move(sorted));
}

RecordGrid::RecordGrid(const QVector<ui::GridColumn> &columns, QWidget *parent)
    : QTableView(parent), m_model(new RecordModel(columns, this))
{
    setModel(m_model);
    setLayoutDirection(Qt::RightToLeft);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setVisible(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Rows of one height: the view need not measure each row it lays out.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui::keepRowsInView(this);
    horizontalHeader()->setStretchLastSection(true);
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96.0;
    for (int i = 0; i < columns.size(); ++i) {
        // A width of zero or less hides the column, yet its field stays readable through value().
        if (columns.at(i).twips <= 0)
            setColumnHidden(i, true);
        else
            setColumnWidth(i, std::max(twipsToPixels(columns.at(i).twips, dpi), horizontalHeader()->sectionSizeHint(i)));
    }
    // The selection model exists only since setModel above; a later setModel would bring a new one
    // without this connection.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { emit currentRowChanged(current.isValid() ? current.row() : -1); });
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { emit rowActivated(i.row()); });
}

void RecordGrid::setRows(QVector<QSqlRecord> rows)
{
    m_model->setRows(std::move(rows));
}

void RecordGrid::setCurrentCell(int row, int column)
{
    // An out-of-range row clears the current cell, so currentRow() then gives -1.
    if (row < 0 || row >= rowCount()) {
        setCurrentIndex({});
        return;
    }
    setCurrentIndex(m_model->index(row, column));
}

} // namespace tarvelo::customers
