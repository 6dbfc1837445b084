#pragma once
#include "common/core/Reader.h"
#include "common/db/Database.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVector>

namespace tarvelo::customers {

// Customers who used to order and stopped: a mobile number, an order dated
// on or before the cutoff (the working date less the typed days) and none
// after it.
class LapsedCustomers {
public:
    LapsedCustomers(const db::Database &main, const db::Database &scratch) : m_main(main), m_scratch(scratch) {}

    // The days box as the reader reads it: a whole number of days, an empty
    // box 0.
    static const reader::Field &daysField();
    // The cutoff as a Jalali "yyyy/mm/dd" text; days as typed, a text that
    // is no number of days refused (UserRefusal).
    static QString cutoff(const QString &today, const QString &days);
    // Fills the two work tables and returns CodeMoshtarek, FirstName,
    // LastName, Mobeil of the customers who stopped, by number.
    QVector<QSqlRecord> find(const QString &today, const QString &days) const;
    // Queues the text for every mobile as one batch; an empty text is refused.
    static void send(const db::Database &sms, const QStringList &mobiles, const QString &text, const QString &user,
                     const QString &date);

private:
    void fill(const QString &table, const QString &suffix, const QString &comparison, const QString &cutoff) const;

    db::Database m_main;
    db::Database m_scratch;
};

} // namespace tarvelo::customers
