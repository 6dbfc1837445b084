#include "customers/sms/LapsedCustomers.h"
#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/Transaction.h"
#include "customers/sms/SmsQueue.h"
#include "customers/sms/SmsTexts.h"

#include <QDate>

namespace tarvelo::customers {

const reader::Field &LapsedCustomers::daysField()
{
    static const reader::Field field = [] {
        reader::Field f{txt::sms::kDaysBox, false};
        f.most = 36500; // as the no-service setting takes it
        return f;
    }();
    return field;
}

QString LapsedCustomers::cutoff(const QString &today, const QString &days)
{
    const qint64 back = qint64(reader::amount(days, daysField()).orRefuse());
    return calendar::dateToJalali(calendar::jalaliTextToDate(today).addDays(-back));
}

void LapsedCustomers::fill(const QString &table, const QString &suffix, const QString &comparison, const QString &cutoff) const
{
    const auto rows = m_main.rows(QStringLiteral("SELECT o.CodeMoshtari, m.FirstName, m.LastName, m.Mobeil FROM Res_tblSefaresh o "
                                                 "JOIN Res_tblMoshtari m ON m.NumberEshterak = o.CodeMoshtari "
                                                 "WHERE o.DateSefaresh ")
                                      + comparison
                                      + QStringLiteral(" ? AND m.Mobeil IS NOT NULL AND m.Mobeil <> '' "
                                                       "GROUP BY o.CodeMoshtari, m.FirstName, m.LastName, m.Mobeil ORDER BY o.CodeMoshtari"),
                                  {cutoff});
    m_scratch.exec(QStringLiteral("DELETE FROM ") + table);
    for (const QSqlRecord &r : rows)
        m_scratch.insert(table, {{QStringLiteral("CodeMoshtarek") + suffix, r.value(0)},
                                 {QStringLiteral("FirstName") + suffix, r.value(1)},
                                 {QStringLiteral("LastName") + suffix, r.value(2)},
                                 {QStringLiteral("Mobeil") + suffix, r.value(3)}});
}

QVector<QSqlRecord> LapsedCustomers::find(const QString &today, const QString &days) const
{
    const QString at = cutoff(today, days);
    db::inTransaction(m_scratch, openWrite(OpenWrite::Scratch), [&] {
        fill(QStringLiteral("TamasGhabli"), QString(), QStringLiteral("<="), at);
        fill(QStringLiteral("TamasBadi"), QStringLiteral("B"), QStringLiteral(">"), at);
    });
    return m_scratch.rows(QStringLiteral("SELECT g.CodeMoshtarek, g.FirstName, g.LastName, g.Mobeil FROM TamasGhabli g "
                                         "LEFT JOIN TamasBadi b ON b.CodeMoshtarekB = g.CodeMoshtarek "
                                         "WHERE b.CodeMoshtarekB IS NULL ORDER BY g.CodeMoshtarek"));
}

void LapsedCustomers::send(const db::Database &sms, const QStringList &mobiles, const QString &text, const QString &user,
                           const QString &date)
{
    if (text.isEmpty())
        throw UserRefusal(txt::sms::kNeedText);
    QVector<SmsMessage> batch;
    for (const QString &m : mobiles)
        batch.push_back({m, text});
    SmsQueue(sms).append(batch, SmsQueue::kRestaurant, user, date);
}

} // namespace tarvelo::customers
