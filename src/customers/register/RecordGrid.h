#pragma once
#include "common/ui/Grid.h"

#include <QAbstractTableModel>
#include <QSqlRecord>
#include <QTableView>
#include <QVector>

namespace tarvelo::customers {

// The rows of a list grid as a model: records are kept as they came and
// cells are formatted only when the view draws them, so filling a grid
// with thousands of rows costs no more than handing the rows over.
class RecordModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordModel(QVector<ui::GridColumn> columns, QObject *parent = nullptr);

    void setRows(QVector<QSqlRecord> rows);
    const QVector<QSqlRecord> &rows() const { return m_rows; }
    QVariant value(int row, const QString &field) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Sorts by the column's shown text, as a click on its heading asks.
    void sort(int column, Qt::SortOrder order) override;

    const QVector<ui::GridColumn> &columns() const { return m_columns; }

private:
    QString text(int row, int column) const;

    QVector<ui::GridColumn> m_columns;
    QVector<QSqlRecord> m_rows;
};

// A read-only, right-to-left list grid over a RecordModel, with the calls
// the screens and their tests use on a table widget.
class RecordGrid : public QTableView {
    Q_OBJECT
public:
    RecordGrid(const QVector<ui::GridColumn> &columns, QWidget *parent = nullptr);

    void setRows(QVector<QSqlRecord> rows);
    int rowCount() const { return m_model->rowCount(); }
    int currentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }
    void setCurrentCell(int row, int column);
    // The stored value of `field` in row `row` (not as shown); invalid when out of range.
    QVariant value(int row, const QString &field) const { return m_model->value(row, field); }
    RecordModel *recordModel() const { return m_model; }

signals:
    void currentRowChanged(int row);
    void rowActivated(int row);

private:
    RecordModel *m_model;
};

} // namespace tarvelo::customers
