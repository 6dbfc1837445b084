#include "common/ui/Grid.h"
#include "common/core/Twips.h"

#include <QHeaderView>
#include <QSqlField>
#include <QTableWidget>

namespace tarvelo::ui {

namespace {
constexpr int kRecordRole = Qt::UserRole + 1;
}

void setupGrid(QTableWidget *grid, const QVector<GridColumn> &columns)
{
    grid->setLayoutDirection(Qt::RightToLeft);
    grid->setColumnCount(int(columns.size()));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setVisible(false);
    QStringList headings;
    for (const GridColumn &c : columns)
        headings << c.heading;
    grid->setHorizontalHeaderLabels(headings);
    const double dpi = grid->logicalDpiX() > 0 ? grid->logicalDpiX() : 96.0;
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).twips <= 0)
            grid->setColumnHidden(i, true);
        else
            grid->setColumnWidth(i, twipsToPixels(columns.at(i).twips, dpi));
    }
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
            auto *item = new QTableWidgetItem(col.format ? col.format(v) : v.toString());
            if (c == 0)
                item->setData(kRecordRole, stored);
            grid->setItem(r, c, item);
        }
    }
}

QVariant gridValue(const QTableWidget *grid, int row, const QString &field)
{
    if (row < 0 || row >= grid->rowCount() || grid->columnCount() == 0 || !grid->item(row, 0))
        return {};
    return grid->item(row, 0)->data(kRecordRole).toMap().value(field.toLower());
}

} // namespace tarvelo::ui
