/*
 * Rebuilds a table's rows from display texts and keeps each row's qint64 id in its first cell
 * under a private item role, so a row can be mapped back to its id and an id to its row.
 */
#include "cash/ui/GridRows.h"

#include "common/ui/CurrentRow.h"

#include <QTableWidget>

namespace tarvelo::cash {

namespace {
constexpr int kIdRole = Qt::UserRole + 7;
}

void fillRows(QTableWidget *grid, const QVector<QStringList> &cells, const QVector<qint64> &ids)
{
    grid->setRowCount(0);
    grid->setRowCount(int(cells.size()));
    for (int r = 0; r < cells.size(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            auto *item = new QTableWidgetItem(c < cells[r].size() ? cells[r][c] : QString());
            // When `ids` is shorter than `cells`, value() gives 0, the same answer rowId() gives
            // for a row that does not exist.
            if (c == 0)
                item->setData(kIdRole, ids.value(r));
            grid->setItem(r, c, item);
        }
    }
}

qint64 rowId(const QTableWidget *grid, int row)
{
    if (row < 0 || row >= grid->rowCount() || !grid->item(row, 0))
        return 0;
    return grid->item(row, 0)->data(kIdRole).toLongLong();
}

int selectId(QTableWidget *grid, qint64 id)
{
    for (int r = 0; r < grid->rowCount(); ++r)
        if (rowId(grid, r) == id) {
            ui::highlightRow(grid, r);
            return r;
        }
    return -1;
}

} // namespace tarvelo::cash
