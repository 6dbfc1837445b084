#pragma once
#include "sales/core/SalesStatistics.h"

#include <QString>

class QWidget;

namespace tarvelo::sales {

// The steps every spreadsheet export of the sales area shares: the save
// dialog (an .xlsx name; Qt's dialog asks before replacing a file), and
// after writing, the success question whose Yes opens the workbook.
// An empty name means the user cancelled: nothing is written or shown.
QString askWorkbookName(QWidget *parent, const QString &caption);
void offerToOpen(const QString &file);

// The statistics grid as shown into the first sheet: row 1 the export's
// own captions of the chosen statistic (none when none is chosen), then one
// row per grid row, without the row numbers; amounts and counts are numbers
// with a grouping format.
void writeStatistics(const StatisticTable &table, Statistic chosen, const QString &file);

} // namespace tarvelo::sales
