#pragma once
#include "common/db/Database.h"

#include <QString>
#include <QStringList>

namespace tarvelo::customers {

// One text for a list of mobile numbers: the active customers' mobiles,
// the mobiles typed on one day's orders, or numbers typed by hand.
class GroupSms {
public:
    explicit GroupSms(const db::Database &main) : m_main(main) {}

    // A mobile number: 11 characters beginning with "09".
    static bool isMobile(const QString &number);
    // The list without any number that is not a mobile number.
    static QStringList mobilesOnly(const QStringList &numbers);

    // Active customers' mobiles, in stored order; invalid numbers dropped.
    QStringList customerMobiles() const;
    // The mobile of each order of `date` (one per order); invalid numbers dropped.
    QStringList buyersOf(const QString &date) const;

    // Refuses an empty text or an empty list before anything is queued;
    // then queues the text for every number as one batch.
    static void checkSend(const QStringList &numbers, const QString &text);
    static void send(const db::Database &sms, const QStringList &numbers, const QString &text, const QString &user,
                     const QString &date);

private:
    db::Database m_main;
};

} // namespace tarvelo::customers
