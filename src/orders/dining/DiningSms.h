#pragma once
// The confirmation SMS of a new dining-hall order: what the customer ordered
// and, by setting, the amount. Nothing is sent here; the message joins the SMS
// queue that the outside sender drains.
#include "common/db/Database.h"
#include "orders/core/OrderRecord.h"
#include "orders/takeaway/TakeawaySms.h"

#include <QString>
#include <QVector>

namespace tarvelo::orders {

class DiningSms {
public:
    DiningSms(TakeawaySmsSwitches switches, QString restaurantName)
        : m_switches(switches), m_restaurantName(std::move(restaurantName))
    {
    }

    // Lines are joined by a carriage return alone: the sender passes the text on as stored.
    static QString text(const QString &restaurantName, qint64 number, const QVector<OrderLine> &lines,
                        const QString &payableText, bool withAmount);

    // Whether a new order saved with this mobile gets a message.
    bool wanted(const QString &mobile) const { return m_switches.enabled && m_switches.orderList && !mobile.isEmpty(); }

    // Queues the message of a new order; nothing when not wanted. Throws on failure.
    void queue(const db::Database &sms, const QString &mobile, qint64 number, const QVector<OrderLine> &lines,
               const QString &payableText, const QString &user, const QString &date) const;

private:
    TakeawaySmsSwitches m_switches;
    QString m_restaurantName;
};

} // namespace tarvelo::orders
