#pragma once
// The confirmation SMS of a saved takeaway order: the customer's list of
// what was ordered and the restaurant's copy of the amount. Nothing is sent
// here; the messages join the SMS queue that the outside sender drains.
#include "common/db/Database.h"
#include "orders/core/OrderChoiceLists.h"
#include "orders/core/OrderRecord.h"

#include <QString>
#include <QVector>

namespace tarvelo::customers {
struct SmsMessage;
}

namespace tarvelo::orders {

// The switches of the SMS settings row this form reads.
struct TakeawaySmsSwitches : OrderSmsSwitches {
    // No settings row reads as everything off.
    static TakeawaySmsSwitches read(const db::Database &main);
};

// The order as the messages quote it.
struct TakeawaySmsOrder {
    QString mobile;       // the customer's mobile, as typed
    qint64 number = 0;    // invoice number
    QVector<OrderLine> lines;
    QString payableText;  // the payable amount as the form shows it
};

class TakeawaySms {
public:
    TakeawaySms(TakeawaySmsSwitches switches, QString restaurantName, QString restaurantMobile)
        : m_switches(switches), m_restaurantName(std::move(restaurantName)), m_restaurantMobile(std::move(restaurantMobile))
    {
    }

    // Lines are joined by a carriage return alone: the sender passes the text on as stored.
    static QString customerText(const QString &restaurantName, const TakeawaySmsOrder &order, bool withAmount);
    static QString restaurantText(const TakeawaySmsOrder &order);

    // What a save queues: nothing unless SMS is on (and, after an edit, unless
    // edits are confirmed too); the customer's message when the list is sent
    // and a mobile is given; the restaurant's when it asks for amounts.
    QVector<customers::SmsMessage> messages(const TakeawaySmsOrder &order, bool afterEdit) const;

    // Queues the messages in the SMS database as one batch; throws on failure.
    void queue(const db::Database &sms, const TakeawaySmsOrder &order, bool afterEdit, const QString &user,
               const QString &date) const;

private:
    TakeawaySmsSwitches m_switches;
    QString m_restaurantName;
    QString m_restaurantMobile;
};

} // namespace tarvelo::orders
