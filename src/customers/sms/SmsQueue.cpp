#include "customers/sms/SmsQueue.h"
#include "common/core/Clock.h"
#include "common/db/Transaction.h"

namespace tarvelo::customers {

// The labels as the sender's reports know them, letter for letter.
const QString SmsQueue::kGroupSms = QStringLiteral("خشکشويي");
const QString SmsQueue::kRestaurant = QStringLiteral("نرم افزار رستوران");
const QString SmsQueue::kOrder = QStringLiteral("رستوران سفارش");
const QString SmsQueue::kCourier = QStringLiteral("رستوران پيک");

void SmsQueue::append(const QVector<SmsMessage> &messages, const QString &source, const QString &user, const QString &date) const
{
    const QString time = Clock::current().now().time().toString(QStringLiteral("HH:mm:ss"));
    db::inTransaction(m_db, [&] {
        for (const SmsMessage &m : messages)
            m_db.insert(QStringLiteral("tbl_SMS_One"), {{QStringLiteral("NumberSMS"), m.number},
                                                        {QStringLiteral("DescSMS"), m.text},
                                                        {QStringLiteral("DateSend"), date},
                                                        {QStringLiteral("TimeSend"), time},
                                                        {QStringLiteral("FlagSend"), false},
                                                        {QStringLiteral("FlagDelvery"), false},
                                                        {QStringLiteral("SoftWareName"), source},
                                                        {QStringLiteral("UserForSMS"), user}});
    });
}

QVector<QSqlRecord> SmsQueue::list(Filter filter, const QString &date) const
{
    QString sql = QStringLiteral("SELECT IdSmsSend, NumberSMS, DescSMS, DateSend, TimeSend, FlagSend, FlagDelvery, SendTime, "
                                 "SoftWareName, UserForSMS FROM tbl_SMS_One WHERE 1 = 1");
    QVariantList params;
    if (filter != Filter::All) {
        sql += QStringLiteral(" AND FlagSend = ?");
        params << (filter == Filter::Sent);
    }
    if (!date.isEmpty()) {
        sql += QStringLiteral(" AND DateSend = ?");
        params << date;
    }
    return m_db.rows(sql + QStringLiteral(" ORDER BY DateSend DESC, TimeSend DESC, IdSmsSend DESC"), params);
}

void SmsQueue::remove(qint64 id) const
{
    m_db.exec(QStringLiteral("DELETE FROM tbl_SMS_One WHERE IdSmsSend = ?"), {id});
}

} // namespace tarvelo::customers
