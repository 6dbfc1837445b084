#pragma once
// The stock list and the goods card of the warehouse report screen.
#include "common/db/Database.h"

#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo::stock {

struct StockRow {
    qint64 code = 0;
    QString name;
    QString unit;
    double purchased = 0;
    double consumed = 0;
    double stock = 0; // rounded to 3 places
    double reorderLevel = 0;
};

enum class GoodsFilter { None, Code, Name };

// Active goods in code order with their purchased and consumed quantities
// over all lines (any year, date and state); one grouped query. A code
// filter keeps the goods of that code, a name filter those whose name holds
// the text.
QVector<StockRow> stockList(const db::Database &main, GoodsFilter filter = GoodsFilter::None, const QString &value = {});

struct CardRow {
    QString kind; // "خريد", "مصرف", or the earlier years' line
    QString date;
    qint64 number = 0;
    double in = 0;
    double out = 0;
    double balance = 0; // running, with its sign, rounded to 3 places
    bool carried = false; // the first row: the earlier years' balance
};

// The movements of one goods item in `year`, by date (purchases before
// consumption on one date, then by number), after a first row with the
// balance of the earlier years, so the card ends where the stock list does
// when no later year has lines.
QVector<CardRow> goodsCard(const db::Database &main, qint64 code, int year);

// Active goods whose stock (all lines) is at or below a reorder level above 0.
QVector<StockRow> reorderAlarm(const db::Database &main);

} // namespace tarvelo::stock
