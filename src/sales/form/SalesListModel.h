#pragma once
#include "common/ui/Grid.h"
#include "sales/core/SalesList.h"

#include <QAbstractTableModel>

#include <optional>

namespace tarvelo::sales {

// The report tab's list, read a page at a time as the user scrolls down:
// the grid asks for more rows (canFetchMore/fetchMore) when it nears the
// last one read. The count comes from the database, not from the rows read.
class SalesListModel : public QAbstractTableModel {
public:
    static constexpr int kPageRows = 200;

    explicit SalesListModel(QObject *parent = nullptr);

    // Replaces the list: counts it and reads its first page.
    void show(const SalesList &list, const SalesListing &listing, const QVector<ui::GridColumn> &columns);
    void clear();
    // How many rows the whole list has (not only the ones read so far).
    int total() const { return m_total; }
    // The stored value of `field` in a row read so far.
    QVariant value(int row, const QString &field) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    std::optional<SalesList> m_list;
    SalesListing m_listing;
    QVector<ui::GridColumn> m_columns;
    QVector<QSqlRecord> m_rows;
    int m_total = 0;
};

} // namespace tarvelo::sales
