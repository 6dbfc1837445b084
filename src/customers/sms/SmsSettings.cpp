#include "customers/sms/SmsSettings.h"
#include "common/core/AppError.h"
#include "common/core/DataFolder.h"
#include "common/core/WriteRight.h"
#include "common/core/Reader.h"
#include "common/db/Transaction.h"
#include "common/session/SettingsCache.h"
#include "customers/sms/SmsTexts.h"

#include <algorithm>

namespace tarvelo::customers {

namespace {
const QString kSelect = QStringLiteral("SELECT * FROM tbl_SetSMS ORDER BY IdSMS");
} // namespace

QSqlRecord SmsSettings::loadOrCreate() const
{
    if (const auto row = m_db.row(kSelect)) {
        // The queue it names is one of the program's databases.
        DataFolder::nameDatabase(row->value(QStringLiteral("AddressDataBase")).toString());
        return *row;
    }
    return db::inTransaction(m_db, openWrite(OpenWrite::SmsSettings), [&] {
        db::lockTable(m_db, QStringLiteral("tbl_SetSMS"));
        if (const auto row = m_db.row(kSelect)) // another workstation was first
            return *row;
        db::ColumnValues values;
        for (const SmsSettingField &f : smsSettingFields())
            if (f.kind != SmsSettingField::Kind::Path)
                values.append({f.column, f.newRowValue});
        m_db.insert(QStringLiteral("tbl_SetSMS"), values);
        return *m_db.row(kSelect);
    });
}

db::Loaded SmsSettings::stampOf() const { return db::loadedVersion(m_db, kSelect); }

void SmsSettings::save(const QVariantMap &typed, const db::Loaded &loaded, SettingsCache &cache) const
{
    const Grant grant = openWrite(OpenWrite::SmsSettings);
    // The day count and the sending hours as the shared reader reads them:
    // "-3" days or "25:99" is refused, and each is stored in its read form.
    QVariantMap values = typed;
    if (values.contains(QStringLiteral("txtDayNoService"))) {
        const reader::Reading r = reader::amount(values.value(QStringLiteral("txtDayNoService")).toString(), daysField());
        if (!r.ok())
            throw UserRefusal(r.fault == reader::Fault::Empty || r.fault == reader::Fault::NotANumber || r.fault == reader::Fault::Fraction
                                  ? txt::sms::kDaysNotWhole
                                  : r.refusal);
        values.insert(QStringLiteral("txtDayNoService"), QString::number(qint64(r.value)));
    }
    for (const char *column : {"txtHourAz", "txtHourTa"}) {
        const QString key = QString::fromLatin1(column);
        if (!values.contains(key))
            continue;
        const auto field = std::find_if(smsSettingFields().begin(), smsSettingFields().end(),
                                        [&](const SmsSettingField &f) { return f.column == key; });
        const reader::TimeReading t = reader::timeOfDay(values.value(key).toString(), field->caption, false);
        if (!t.ok())
            throw UserRefusal(t.refusal);
        values.insert(key, t.stored);
    }
    // Sending goes on only with somewhere to send through: a panel address,
    // or the GSM device.
    const bool gsm = values.value(QStringLiteral("cmbSystem")).toString().trimmed() == txt::sms::kSystemGsm;
    if (values.value(QStringLiteral("chkOnSMS")).toBool() && !gsm
        && values.value(QStringLiteral("txtSet3")).toString().trimmed().isEmpty())
        throw UserRefusal(txt::sms::kNoPanel);
    const QSqlRecord row = loadOrCreate();
    QStringList sets;
    QVariantList params;
    for (const SmsSettingField &f : smsSettingFields()) {
        if (!values.contains(f.column))
            continue;
        sets << f.column + QStringLiteral(" = ?");
        const QVariant v = values.value(f.column);
        params << (f.kind == SmsSettingField::Kind::Switch ? QVariant(v.toBool()) : QVariant(v.toString()));
    }
    params << row.value(QStringLiteral("IdSMS"));
    db::inTransaction(m_db, grant, [&] {
        db::lockTable(m_db, QStringLiteral("tbl_SetSMS"));
        db::refuseIfChanged(m_db, loaded, kSelect);
        m_db.exec(QStringLiteral("UPDATE tbl_SetSMS SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE IdSMS = ?"), params);
    });
    if (values.contains(QStringLiteral("AddressDataBase")))
        DataFolder::nameDatabase(values.value(QStringLiteral("AddressDataBase")).toString());
    // The workstation's copy follows the row just written; the queue path takes effect at the next start.
    const QSqlRecord saved = *m_db.row(kSelect);
    for (int i = 0; i < saved.count(); ++i)
        if (saved.fieldName(i).compare(QLatin1String("AddressDataBase"), Qt::CaseInsensitive) != 0 && !saved.isNull(i))
            cache.set(saved.fieldName(i), saved.value(i));
}

reader::Field SmsSettings::daysField()
{
    reader::Field days{QStringLiteral("تعداد روز")};
    days.most = 36500;
    return days;
}

QString SmsSettings::chosenPath(const QString &current, const QString &chosen)
{
    return chosen.isEmpty() ? current : chosen;
}

} // namespace tarvelo::customers
