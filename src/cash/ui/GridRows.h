#pragma once
#include "common/ui/Grid.h"

#include <QStringList>
#include <QVector>

class QTableWidget;

namespace tarvelo::cash {

// Fills a grid set up with ui::setupGrid from display texts, keeping each
// row's identity for the click handlers.
void fillRows(QTableWidget *grid, const QVector<QStringList> &cells, const QVector<qint64> &ids);
qint64 rowId(const QTableWidget *grid, int row);
// Selects the row holding `id`; returns its index or -1.
int selectId(QTableWidget *grid, qint64 id);

} // namespace tarvelo::cash
