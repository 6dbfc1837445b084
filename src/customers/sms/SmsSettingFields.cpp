// The settings row's fields: column, kind and caption; a new row's values
// are the shipped row's.
#include "customers/schema/SmsSettingsRow.h"
#include "customers/sms/SmsSettings.h"

namespace tarvelo::customers {

const QVector<SmsSettingField> &smsSettingFields()
{
    using K = SmsSettingField::Kind;
    static QVector<SmsSettingField> fields = {
        {QStringLiteral("chkOnSMS"), K::Switch, QStringLiteral("سيستم ارسال پيامک فعال شود")},
        {QStringLiteral("chkSendService"), K::Switch, QStringLiteral("ارسال ليست سفارش به مشتري بعد از ثبت سفارش")},
        {QStringLiteral("chkEzam"), K::Switch, QStringLiteral("اعلام حرکت پيک براي تحويل غذا")},
        {QStringLiteral("chkCur"), K::Switch, QStringLiteral("اعلام مبلغ سفارش به مشتري")},
        {QStringLiteral("chkTanx"), K::Switch, QStringLiteral("ارسال پيام تشکر به مشتري در پايان روز")},
        {QStringLiteral("txtPayamTanx"), K::Message, QString()},
        {QStringLiteral("chkBirthDay"), K::Switch, QStringLiteral("ارسال پيام تبريک براساس سالروز تولد اشخاص")},
        {QStringLiteral("txtPayamBirthDay"), K::Message, QString()},
        {QStringLiteral("chkNoService"), K::Switch, QStringLiteral("ارسال پيامک به مشترياني که به مدت")},
        {QStringLiteral("txtDayNoService"), K::Days, QString()},
        {QStringLiteral("txtPayamNoSrvice"), K::Message, QString()},
        {QStringLiteral("txtHourAz"), K::Hour, QStringLiteral("بازه زماني ارسال پيامک از ساعت")},
        {QStringLiteral("txtHourTa"), K::Hour, QStringLiteral("تا ساعت")},
        {QStringLiteral("txtSet1"), K::Text, QStringLiteral("نام کاربري در پنل")},
        {QStringLiteral("txtSet2"), K::Secret, QStringLiteral("کلمه عبور در پنل")},
        {QStringLiteral("txtSet3"), K::Text, QStringLiteral("آدرس پنل")},
        {QStringLiteral("txtSet4"), K::Text, QStringLiteral("شماره پنل")},
        {QStringLiteral("cmbSystem"), K::System, QStringLiteral("سيستم ارسال پيامک")},
        {QStringLiteral("AddressDataBase"), K::Path, QStringLiteral("آدرس ديتابيس")},
        {QStringLiteral("txtEzam"), K::Message, QString()},
        {QStringLiteral("chkCurModir"), K::Switch, QStringLiteral("اعلام مبلغ سفارش به مدير رستوران")},
        {QStringLiteral("chkDelModir"), K::Switch, QStringLiteral("اعلام فاکتورهاي حذف شده به مدير رستوران")},
        {QStringLiteral("chkEditModir"), K::Switch, QStringLiteral("اعلام فاکتورهاي ويرايش شده به مدير رستوران")},
        {QStringLiteral("chkInterModir"), K::Switch, QStringLiteral("اعلام ورود به نرم افزار به مدير رستوران")},
        {QStringLiteral("chkPeky"), K::Switch, QStringLiteral("اعلام مشخصات فاکتور به پيک مربوطه")},
        {QStringLiteral("chkEdit"), K::Switch, QStringLiteral("ارسال پيامک براي مشتري پس از ويرايش فاکتور")},
    };
    static const bool withValues = [] {
        const db::ColumnValues row = schema::smsSettingsNewRow();
        for (SmsSettingField &f : fields)
            for (const auto &v : row)
                if (v.first == f.column)
                    f.newRowValue = v.second;
        return true;
    }();
    (void)withValues;
    return fields;
}

} // namespace tarvelo::customers
