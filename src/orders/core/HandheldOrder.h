#pragma once
// An order taken on a handheld and brought in from the exchange folder: a
// dine-in order of the default customer for the file's table, its lines
// priced by the order core from the menu and the importing user's settings,
// as the main order form prices the same lines, and saved by OrderStore.
#include "common/session/Session.h"

#include <QString>
#include <QVector>

#include <utility>

namespace tarvelo::orders {

// Item code and quantity, in the file's order.
using HandheldLines = QVector<std::pair<qint64, double>>;

// Stores the order for `table` and returns its IdSefaresh. Refused (nothing
// stored) when an item is not on the menu or the order cannot be saved.
qint64 storeHandheldOrder(const Session &session, const QString &table, const HandheldLines &lines);

} // namespace tarvelo::orders
