#pragma once
#include "common/db/RowStamp.h"
// Production orders of a day and the raw materials that chosen orders need.
#include "common/core/Reader.h"
#include "common/db/Database.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::stock {

struct ProductionLine {
    QString code;     // dish code as shown
    QString name;
    QString quantity; // as typed
    QString description;
};

struct ProductionOrder {
    QString date;
    QString description;
    QString shift;
    QString orderer;
    QString customerCode;
    QString deliveryHour;
    QVector<ProductionLine> lines;
};

struct ProductionProblem {
    QString message;
    QString field;
    bool information = false; // shown with the information icon
};

// "HH:MM": five characters, a colon third, minutes up to 59, hours up to 24.
bool validDeliveryHour(const QString &hour);
// What a line's count takes, in the frame's box and in the save.
reader::Field productionCountField();

class ProductionOrders {
public:
    explicit ProductionOrders(Session &session) : m_session(session) {}

    // The day's orders by number.
    QVector<QSqlRecord> ofDay(const QString &day) const;
    // An order's lines by dish code, then as stored.
    QVector<QSqlRecord> lines(qint64 number) const;
    // The save's checks in order; `shownDay` is the day the form lists.
    std::optional<ProductionProblem> check(const ProductionOrder &order, const QString &shownDay) const;
    // Saves a new order under the next number over the whole table; one
    // transaction. Returns the number.
    qint64 insert(const ProductionOrder &order, const QString &shownDay);
    // Rewrites order `number` as the form loaded it (stampOf): an order
    // another workstation changed since is refused.
    qint64 update(qint64 number, const ProductionOrder &order, const QString &shownDay, const db::Loaded &loaded);
    void remove(qint64 number, const db::Loaded &loaded);
    // The version of stored order `number`, header and lines, taken before a form reads it.
    db::Loaded stampOf(qint64 number) const;
    // The menu's name of the dish a line's code names; nullopt for a code
    // that is no code or names no dish.
    std::optional<QString> dishName(const QString &code) const;

private:
    qint64 write(const ProductionOrder &order, const QString &shownDay, qint64 number, const db::Loaded *loaded);

    Session &m_session;
};

struct Requirement {
    qint64 code = 0;
    QString name;
    double need = 0;  // rounded to 4 places
    double stock = 0; // all purchase less all consumption lines, 4 places
    bool short_ = false;
};

// What the chosen production orders consume, one row per goods code (the
// first recipe name of the code), by code, with the stock beside it. One
// grouped query for the needs and one for the stock.
QVector<Requirement> requirementsOfOrders(const db::Database &main, const QVector<qint64> &orderNumbers);

// Production orders dated in the range (texts, both ends included), by date
// then number: NumTolid, DateTolid, DescTolid, NameMoshtar.
QVector<QSqlRecord> productionOrdersOfRange(const db::Database &main, const QString &from, const QString &to);

// Hall contracts and pre-contracts dated in the range (texts, both ends
// included), by date then number: IDQarardad, NumQar, DateQar, TarafQar,
// SelectMenu. The hall screens own these tables; the warehouse only reads.
QVector<QSqlRecord> contractsOfRange(const db::Database &main, const QString &from, const QString &to);
// What the chosen contracts' menu lines consume, as for production orders;
// a dish no longer in the menu adds nothing.
QVector<Requirement> requirementsOfContracts(const db::Database &main, const QVector<qint64> &contractIds);

// The production screen's pick lists: the menu categories by priority, and
// the dishes whose name contains `text` (of `category` when one is chosen):
// CodeGhaza, NameGhaza by code. The text is taken literally ("%" and "_"
// are letters), ي/ی and ك/ک alike, as every search of the program.
QStringList productionCategories(const db::Database &main);
QVector<QSqlRecord> productionDishes(const db::Database &main, const QString &text, const QString &category);

} // namespace tarvelo::stock
