#pragma once
#include "sales/core/SalesFilter.h"
#include "sales/core/SalesListRows.h"

#include <QSqlRecord>
#include <QVector>

#include <optional>

namespace tarvelo::sales {

// The feature and level the sales operations need (view level is enough:
// they only read).
inline constexpr int kSalesFeature = 11;
inline constexpr int kSalesLevel = 3;
// Closing the cash box writes: it needs the edit level of the same right.
inline constexpr int kSalesWriteLevel = 4;
// Throws UserRefusal below feature 11 level 3.
void requireSalesAccess(const Session &session);

// The lists the report tab offers, in the order the form shows them.
struct SalesLookups {
    QStringList users, cashBoxes, categories, workGroups, places, customerTypes;
    QVector<QPair<qint64, QString>> menuItems; // code, name of the items shown on the menu
};

struct CustomerMatch {
    qint64 number = 0;
    QString lastName;
};

// One list of the report tab as queries: its rows in the order the screen
// shows them (every sort ends on a unique key, so pages never overlap) and
// how many there are. A year holds hundreds of thousands of orders, so the
// screen reads it a page at a time.
struct SalesListing {
    SqlQuery rows;
    SqlQuery count;
    bool isEmpty() const { return rows.sql.isEmpty(); }
};

// The sales report list of the report tab: the stored orders (or their
// lines) the filter selects, and the lookups of its fields.
class SalesList {
public:
    explicit SalesList(const Session &session); // checks the access level

    SalesLookups lookups() const;

    // The list shown at opening and after "remove filter": the fiscal year's
    // orders of the date range, by date and number. Empty when a date is empty.
    SalesListRows yearOrders(const QString &from, const QString &to) const;
    // "Filter": one row per order, or per order line in item mode. The list
    // takes every clause but the fiscal year.
    SalesListRows filtered(const SalesFilter &filter, bool itemMode) const;

    // The same two lists as listings, for the screen's paged grid.
    SalesListing yearListing(const QString &from, const QString &to) const;
    SalesListing listing(const SalesFilter &filter, bool itemMode) const;
    int count(const SalesListing &listing) const;
    // `limit` rows from row `offset` on (0-based), in the listing's order.
    QVector<QSqlRecord> page(const SalesListing &listing, int offset, int limit) const;
    // Every row, for what needs the whole list.
    SalesListRows all(const SalesListing &listing) const;

    // Field lookups. Codes are read as numbers from what was typed.
    std::optional<QString> menuItemName(const QString &code) const; // items shown on the menu only
    std::optional<QString> placeName(const QString &code) const;
    std::optional<CustomerMatch> customerByCode(const QString &code) const;
    std::optional<CustomerMatch> customerByName(const QString &name) const;

    static QString orderColumns();
    static QString lineColumns();

private:
    const Session &m_session;
};

} // namespace tarvelo::sales
