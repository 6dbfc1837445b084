#include "customers/sms/GroupSms.h"
#include "common/core/AppError.h"
#include "common/core/PhoneDigits.h"
#include "customers/sms/SmsQueue.h"
#include "customers/sms/SmsTexts.h"

namespace tarvelo::customers {

bool GroupSms::isMobile(const QString &number)
{
    return number.size() == 11 && number.startsWith(QLatin1String("09"));
}

QStringList GroupSms::mobilesOnly(const QStringList &numbers)
{
    QStringList out;
    // Numbers stored with the country code ("0098912…") are mobiles too.
    for (const QString &n : numbers)
        if (const QString m = mobileDigits(n); isMobile(m))
            out << m;
    return out;
}

QStringList GroupSms::customerMobiles() const
{
    QStringList numbers;
    for (const QSqlRecord &r : m_main.rows(QStringLiteral("SELECT Mobeil FROM Res_tblMoshtari WHERE Mobeil IS NOT NULL AND Raked = 0 "
                                                          "ORDER BY IdMoshtari")))
        numbers << r.value(0).toString();
    return mobilesOnly(numbers);
}

QStringList GroupSms::buyersOf(const QString &date) const
{
    QStringList numbers;
    for (const QSqlRecord &r : m_main.rows(QStringLiteral("SELECT txtMobile FROM Res_tblSefaresh WHERE txtMobile IS NOT NULL AND DateSefaresh = ? "
                                                          "ORDER BY IdSefaresh"),
                                           {date}))
        numbers << r.value(0).toString();
    return mobilesOnly(numbers);
}

void GroupSms::checkSend(const QStringList &numbers, const QString &text)
{
    if (text.isEmpty())
        throw UserRefusal(txt::sms::kNeedText);
    if (numbers.isEmpty() || numbers.first().isEmpty())
        throw UserRefusal(txt::sms::kNoNumber);
}

void GroupSms::send(const db::Database &sms, const QStringList &numbers, const QString &text, const QString &user, const QString &date)
{
    checkSend(numbers, text);
    QVector<SmsMessage> batch;
    for (const QString &n : numbers)
        batch.push_back({n, text});
    SmsQueue(sms).append(batch, SmsQueue::kGroupSms, user, date);
}

} // namespace tarvelo::customers
