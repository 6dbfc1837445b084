#pragma once
#include <QList>
#include <QVariant>

#include <functional>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::schema {

// The fiscal years registered in the security database. The schema layer
// cannot reach the login state, so the accounting area installs the source
// (the upgrade of an older main database asks it which years get the chart).
using ChartYearSource = std::function<QList<int>()>;
void setChartYearSource(ChartYearSource source);
const ChartYearSource &chartYearSource();

// Copies the general, subsidiary, detail and flattened rows of fiscal year
// `from` (a null QVariant: the rows without a year) into year `to`, skipping
// accounts that year already has. Runs inside the caller's transaction.
// Returns the number of rows copied.
int copyChartRows(const db::Database &db, const QVariant &from, int to);

} // namespace tarvelo::schema
