#pragma once
#include "common/report/Layout.h"

#include <QVariant>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::hall {

// The choices of the sales report chooser that the reservations report takes.
struct ReservationReportChoice {
    QString dateFrom, dateTo;
    QString customerCode; // as typed; its leading number counts, empty for every customer
    QString customerType; // empty for every type
    QString grouping;     // one of the four grouping texts
    QString sort;         // one of the three sort texts
    static ReservationReportChoice fromValue(const QVariant &value);
};

enum class ReservationGrouping { Dish, CustomerType, CustomerTypeAndName, Customer };

// "گزارش اقلام رزرو شده": reserved dishes of a date range with their amounts,
// priced from the menu, optionally grouped by customer or customer type.
class RepNewRezerv01 : public report::Report {
public:
    RepNewRezerv01(const db::Database &db, QString restaurant, QString today, ReservationReportChoice choice);
    void dataInitialize() override;
    static ReservationGrouping groupingOf(const QString &text);

private:
    const db::Database &m_db;
    QString m_restaurant, m_today;
    ReservationReportChoice m_choice;
};

} // namespace tarvelo::hall
