#include "customers/sms/SmsQueue.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/core/Clock.h"
#include "common/core/PhoneDigits.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "customers/sms/SmsTexts.h"

namespace tarvelo::customers {

// The labels as the sender's reports know them, letter for letter.
const QString SmsQueue::kGroupSms = QStringLiteral("خشکشويي");
const QString SmsQueue::kRestaurant = QStringLiteral("نرم افزار رستوران");
const QString SmsQueue::kOrder = QStringLiteral("رستوران سفارش");
const QString SmsQueue::kCourier = QStringLiteral("رستوران پيک");

namespace {

// A queue database that is not the queue (a wrong file named in the
// settings) answers with its own errors; the user reads ours.
template <typename Work>
auto refusingInPersian(Work work)
{
    try {
        return work();
    } catch (const AppError &) {
        throw UserRefusal(txt::sms::kQueueFailed);
    }
}

} // namespace

const db::Database &SmsQueue::database(const Session &session)
{
    if (!session.connections.has(db::Role::Sms))
        throw UserRefusal(txt::sms::kQueueNotOpen);
    return session.database(db::Role::Sms);
}

void SmsQueue::append(const QVector<SmsMessage> &messages, const QString &source, const QString &user, const QString &date) const
{
    const Grant grant = openWrite(OpenWrite::SmsQueue);
    const QString time = Clock::current().now().time().toString(QStringLiteral("HH:mm:ss"));
    refusingInPersian([&] {
        db::inTransaction(m_db, grant, [&] {
            for (const SmsMessage &m : messages)
                m_db.insert(QStringLiteral("tbl_SMS_One"), {{QStringLiteral("NumberSMS"), mobileDigits(m.number)},
                                                            {QStringLiteral("DescSMS"), m.text},
                                                            {QStringLiteral("DateSend"), date},
                                                            {QStringLiteral("TimeSend"), time},
                                                            {QStringLiteral("FlagSend"), false},
                                                            {QStringLiteral("FlagDelvery"), false},
                                                            {QStringLiteral("SoftWareName"), source},
                                                            {QStringLiteral("UserForSMS"), user}});
        });
    });
}

namespace {
const QStringList kListed{QStringLiteral("IdSmsSend"), QStringLiteral("NumberSMS"),   QStringLiteral("DescSMS"),
                          QStringLiteral("DateSend"),  QStringLiteral("TimeSend"),    QStringLiteral("FlagSend"),
                          QStringLiteral("FlagDelvery"), QStringLiteral("SendTime"), QStringLiteral("SoftWareName"),
                          QStringLiteral("UserForSMS")};
} // namespace

db::Loaded SmsQueue::listedVersion(const QSqlRecord &listed) { return db::listedVersion(listed, kListed); }

QVector<QSqlRecord> SmsQueue::list(Filter filter, const QString &date) const
{
    QString sql = QStringLiteral("SELECT ") + kListed.join(QStringLiteral(", ")) + QStringLiteral(" FROM tbl_SMS_One WHERE 1 = 1");
    QVariantList params;
    if (filter != Filter::All) {
        sql += QStringLiteral(" AND FlagSend = ?");
        params << (filter == Filter::Sent);
    }
    if (!date.isEmpty()) {
        sql += QStringLiteral(" AND DateSend = ?");
        params << date;
    }
    return refusingInPersian(
        [&] { return m_db.rows(sql + QStringLiteral(" ORDER BY DateSend DESC, TimeSend DESC, IdSmsSend DESC"), params); });
}

void SmsQueue::remove(qint64 id, const db::Loaded &listed) const
{
    const Grant grant = openWrite(OpenWrite::SmsQueue);
    refusingInPersian([&] {
        db::inTransaction(m_db, grant, [&] {
            db::lockTable(m_db, QStringLiteral("tbl_SMS_One"));
            db::refuseIfChanged(m_db, listed, db::stampedRowRead(QStringLiteral("tbl_SMS_One"), kListed, QStringLiteral("IdSmsSend")), {id});
            m_db.exec(QStringLiteral("DELETE FROM tbl_SMS_One WHERE IdSmsSend = ?"), {id});
        });
    });
}

} // namespace tarvelo::customers
