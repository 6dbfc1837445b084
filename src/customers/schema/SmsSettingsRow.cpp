// The SMS settings row a fresh main database ships, so a new installation
// starts without a settings error: it names the data folder's own queue
// database by its bare file name, which the main window creates there.
#include "customers/schema/SmsSettingsRow.h"
#include "common/db/Role.h"
#include "common/db/Schema.h"

namespace tarvelo::schema {

db::ColumnValues smsSettingsNewRow()
{
    return {
        // Off until the panel the outside sender uses is set: with no panel,
        // queued messages would wait for a sender that never comes.
        {QStringLiteral("chkOnSMS"), QVariant(false)},
        {QStringLiteral("chkSendService"), QVariant(true)},
        {QStringLiteral("chkEzam"), QVariant(true)},
        {QStringLiteral("chkCur"), QVariant(false)},
        {QStringLiteral("chkTanx"), QVariant(false)},
        {QStringLiteral("txtPayamTanx"), QString()},
        {QStringLiteral("chkBirthDay"), QVariant(true)},
        {QStringLiteral("txtPayamBirthDay"), QString()},
        {QStringLiteral("chkNoService"), QVariant(true)},
        {QStringLiteral("txtDayNoService"), QStringLiteral("30")},
        {QStringLiteral("txtPayamNoSrvice"), QString()},
        {QStringLiteral("txtHourAz"), QStringLiteral("08:00")},
        {QStringLiteral("txtHourTa"), QStringLiteral("20:00")},
        {QStringLiteral("txtSet1"), QString()},
        {QStringLiteral("txtSet2"), QString()},
        {QStringLiteral("txtSet3"), QString()},
        {QStringLiteral("txtSet4"), QString()},
        {QStringLiteral("cmbSystem"), QStringLiteral("اينترنت - پنل اختصاصي")},
        {QStringLiteral("txtEzam"), QString()},
        {QStringLiteral("chkCurModir"), QVariant(false)},
        {QStringLiteral("chkDelModir"), QVariant(false)},
        {QStringLiteral("chkEditModir"), QVariant(false)},
        {QStringLiteral("chkInterModir"), QVariant(false)},
        {QStringLiteral("chkPeky"), QVariant(false)},
        {QStringLiteral("chkEdit"), QVariant(false)}};
}

void declare_SmsSettingsSeed(db::SchemaRegistry &r)
{
    r.addSeed({db::Role::Main, QStringLiteral("customers"), [](const db::Database &d) {
                   if (d.scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_SetSMS")).toLongLong() > 0)
                       return;
                   db::ColumnValues row = smsSettingsNewRow();
                   row.append({QStringLiteral("AddressDataBase"), db::defaultFileName(db::Role::Sms)});
                   d.insert(QStringLiteral("tbl_SetSMS"), row);
               }});
}

} // namespace tarvelo::schema
