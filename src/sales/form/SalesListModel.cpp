/*
 * Feeds a table view from a paged database listing. show() keeps its own copies of the list, the
 * listing and the columns, because fetchMore() later reads further pages with them. The rows read
 * so far and the total drive canFetchMore(), which turns false once they are equal or clear() has
 * dropped the list.
 */
#include "sales/form/SalesListModel.h"

namespace tarvelo::sales {

SalesListModel::SalesListModel(QObject *parent) : QAbstractTableModel(parent) {}

void SalesListModel::show(const SalesList &list, const SalesListing &listing, const QVector<ui::GridColumn> &columns)
{
    beginResetModel();
    m_list.emplace(list);
    m_listing = listing;
    m_columns = columns;
    m_total = list.count(listing);
    m_rows = list.page(listing, 0, kPageRows);
    endResetModel();
}

// The columns stay, so the headings remain over the emptied grid.
void SalesListModel::clear()
{
    beginResetModel();
    m_list.reset();
    m_listing = {};
    m_rows.clear();
    m_total = 0;
    endResetModel();
}

// A row not read yet gives an empty QVariant, as does a negative one.
QVariant SalesListModel::value(int row, const QString &field) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return m_rows.at(row).value(field);
}

int SalesListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int SalesListModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

QVariant SalesListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size() || index.column() >= m_columns.size())
        return {};
    const ui::GridColumn &c = m_columns.at(index.column());
    const QVariant v = m_rows.at(index.row()).value(c.field);
    return ui::cellText(c, v);
}

QVariant SalesListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_columns.at(section).heading;
}

bool SalesListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_list && m_rows.size() < m_total;
}

void SalesListModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    // The number of rows held is the next offset: of 450 rows, pages start at 0, 200 and 400.
    const QVector<QSqlRecord> more = m_list->page(m_listing, int(m_rows.size()), kPageRows);
    if (more.isEmpty()) {
        // Rows were removed since the count: the list ends here.
        m_total = int(m_rows.size());
        return;
    }
    const int first = int(m_rows.size());
    // The last row is inclusive, hence the minus one; an empty page has to return before this, as
    // its range would end before its start.
    beginInsertRows({}, first, first + int(more.size()) - 1);
    m_rows += more;
    endInsertRows();
}

} // namespace tarvelo::sales
