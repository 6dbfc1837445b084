#pragma once
#include "common/session/AccessLevels.h"
#include "sales/core/SalesStatistics.h"

#include <QString>

namespace tarvelo::sales {

// The statistics grid as shown into the first sheet: row 1 the export's
// own captions of the chosen statistic (none when none is chosen), then one
// row per grid row, without the row numbers; amounts and counts are numbers
// with a grouping format. Refused below the sales reports' level of `access`.
void writeStatistics(const AccessLevels &access, const StatisticTable &table, Statistic chosen, const QString &file);

} // namespace tarvelo::sales
