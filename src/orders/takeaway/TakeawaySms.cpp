/*
 * Turns a saved takeaway order into at most two SMS texts and hands them to the queue in one call.
 * The switches decide first whether anything is sent, then which recipient gets a message, and
 * only then are the texts built. An empty result stops before the queue is opened.
 */
#include "orders/takeaway/TakeawaySms.h"

#include "customers/sms/SmsQueue.h"
#include "orders/core/OrderNumbers.h"

#include <QSqlRecord>

namespace tarvelo::orders {

namespace {

const QChar kBreak(13);
// The number follows directly, so the blank at the end of this text and the one at the start of
// kRegistered keep it apart from the words.
const QString kGreeting = QStringLiteral("مشترک گرامي فاکتور شما به شماره ");
const QString kRegistered = QStringLiteral(" به شرح زير ثبت گرديد");
const QString kCount = QStringLiteral(" تعداد: ");
const QString kYourAmount = QStringLiteral(" مبلغ فاکتور شما: ");
const QString kInvoiceAmount = QStringLiteral(" مبلغ فاکتور شماره ");
const QString kColon = QStringLiteral(" :");

} // namespace

TakeawaySmsSwitches TakeawaySmsSwitches::read(const db::Database &main)
{
    TakeawaySmsSwitches s;
    // Only the base part is assigned; the derived struct adds no fields, so nothing is left unset.
    static_cast<OrderSmsSwitches &>(s) = OrderChoiceLists(main).smsSwitches();
    return s;
}

QString TakeawaySms::customerText(const QString &restaurantName, const TakeawaySmsOrder &order, bool withAmount)
{
    QString text = restaurantName + kBreak + kGreeting + QString::number(order.number) + kRegistered;
    // Empty lines are skipped. An order with two dishes gives a greeting line and two dish lines,
    // and with the amount a fourth.
    for (const OrderLine &l : order.lines)
        if (!l.isEmpty())
            text += kBreak + l.name + kCount + plainNumber(l.quantity);
    if (withAmount)
        text += kBreak + kYourAmount + order.payableText;
    return text;
}

QString TakeawaySms::restaurantText(const TakeawaySmsOrder &order)
{
    return kInvoiceAmount + QString::number(order.number) + kColon + kBreak + order.payableText;
}

QVector<customers::SmsMessage> TakeawaySms::messages(const TakeawaySmsOrder &order, bool afterEdit) const
{
    QVector<customers::SmsMessage> out;
    // After an edit both switches must be on; for a new order the first is enough.
    if (!m_switches.enabled || (afterEdit && !m_switches.afterEdit))
        return out;
    if (m_switches.orderList && !order.mobile.isEmpty())
        out.push_back({order.mobile, customerText(m_restaurantName, order, m_switches.amount)});
    if (m_switches.managerAmount && !m_restaurantMobile.isEmpty())
        out.push_back({m_restaurantMobile, restaurantText(order)});
    return out;
}

void TakeawaySms::queue(const db::Database &sms, const TakeawaySmsOrder &order, bool afterEdit, const QString &user,
                        const QString &date) const
{
    const QVector<customers::SmsMessage> all = messages(order, afterEdit);
    if (!all.isEmpty())
        customers::SmsQueue(sms).append(all, customers::SmsQueue::kOrder, user, date);
}

} // namespace tarvelo::orders
