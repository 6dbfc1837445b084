#pragma once
// How much of each listed menu item can still be sold: for a warehouse item
// this year's purchases less consumption and the quantities on orders not yet
// final (never below 0); for a kitchen item today's production less today's
// sales (may be negative). Reads only; a few grouped queries per call.
#include "common/db/Database.h"

#include <QHash>
#include <QVector>

namespace tarvelo::orders {

class StockRemaining {
public:
    // Remaining quantity per item code of `codes` that is shown on the menu;
    // codes not on the menu are left out.
    static QHash<qint32, double> of(const db::Database &main, const QVector<qint32> &codes, const QString &today,
                                    int fiscalYear);
    // As the remaining column shows it: the one formatter, grouped with its
    // places kept ("2.5", "-3", "12,345.5").
    static QString text(double remaining);
};

} // namespace tarvelo::orders
