/*
 * Builds the confirmation text of a dining-hall order and appends it to the SMS queue as a single
 * entry. queue asks wanted first, so nothing is appended while the switches are off or the mobile
 * is empty. text is static and reads no member, so the same arguments give the same message.
 */
#include "orders/dining/DiningSms.h"

#include "customers/sms/SmsQueue.h"
#include "orders/core/OrderNumbers.h"

namespace tarvelo::orders {

namespace {

const QChar kBreak(13);
const QString kGreeting = QStringLiteral("مشترک گرامي فاکتور شما به شماره ");
const QString kIn = QStringLiteral(" به شرح زير در ");
const QString kRegistered = QStringLiteral(" ثبت گرديد");
const QString kCount = QStringLiteral(" تعداد: ");
const QString kYourAmount = QStringLiteral(" مبلغ فاکتور شما: ");

} // namespace

QString DiningSms::text(const QString &restaurantName, qint64 number, const QVector<OrderLine> &lines,
                        const QString &payableText, bool withAmount)
{
    QString t = restaurantName + kBreak + kGreeting + QString::number(number) + kIn + restaurantName + kRegistered;
    // Only the lines the invoice stores: an empty row of the grid is no item.
    for (const OrderLine &l : lines)
        if (!l.isEmpty())
            t += kBreak + l.name + kCount + plainNumber(l.quantity);
    // With two filled rows, one empty row and withAmount set, the text has four parts: the
    // heading, two item lines and the amount. payableText is joined as received, so the caller
    // formats it.
    if (withAmount)
        t += kBreak + kYourAmount + payableText;
    return t;
}

void DiningSms::queue(const db::Database &sms, const QString &mobile, qint64 number, const QVector<OrderLine> &lines,
                      const QString &payableText, const QString &user, const QString &date) const
{
    if (!wanted(mobile))
        return;
    customers::SmsQueue(sms).append({{mobile, text(m_restaurantName, number, lines, payableText, m_switches.amount)}},
                                    customers::SmsQueue::kOrder, user, date);
}

} // namespace tarvelo::orders
