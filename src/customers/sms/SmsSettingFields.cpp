// The settings row's fields: column, kind, caption and the value of a new row.
#include "customers/sms/SmsSettings.h"

namespace tarvelo::customers {

const QVector<SmsSettingField> &smsSettingFields()
{
    using K = SmsSettingField::Kind;
    static const QVector<SmsSettingField> fields = {
        {QStringLiteral("chkOnSMS"), K::Switch, QStringLiteral("سيستم ارسال پيامک فعال شود"), true},
        {QStringLiteral("chkSendService"), K::Switch, QStringLiteral("ارسال ليست سفارش به مشتري بعد از ثبت سفارش"), true},
        {QStringLiteral("chkEzam"), K::Switch, QStringLiteral("اعلام حرکت پيک براي تحويل غذا"), true},
        {QStringLiteral("chkCur"), K::Switch, QStringLiteral("اعلام مبلغ سفارش به مشتري"), false},
        {QStringLiteral("chkTanx"), K::Switch, QStringLiteral("ارسال پيام تشکر به مشتري در پايان روز"), false},
        {QStringLiteral("txtPayamTanx"), K::Message, QString(), QString()},
        {QStringLiteral("chkBirthDay"), K::Switch, QStringLiteral("ارسال پيام تبريک براساس سالروز تولد اشخاص"), true},
        {QStringLiteral("txtPayamBirthDay"), K::Message, QString(), QString()},
        {QStringLiteral("chkNoService"), K::Switch, QStringLiteral("ارسال پيامک به مشترياني که به مدت"), true},
        {QStringLiteral("txtDayNoService"), K::Days, QString(), QStringLiteral("30")},
        {QStringLiteral("txtPayamNoSrvice"), K::Message, QString(), QString()},
        {QStringLiteral("txtHourAz"), K::Text, QStringLiteral("بازه زماني ارسال پيامک از ساعت"), QStringLiteral("08:00")},
        {QStringLiteral("txtHourTa"), K::Text, QStringLiteral("تا ساعت"), QStringLiteral("20:00")},
        {QStringLiteral("txtSet1"), K::Text, QStringLiteral("نام کاربري در پنل"), QString()},
        {QStringLiteral("txtSet2"), K::Secret, QStringLiteral("کلمه عبور در پنل"), QString()},
        {QStringLiteral("txtSet3"), K::Text, QStringLiteral("آدرس پنل"), QString()},
        {QStringLiteral("txtSet4"), K::Text, QStringLiteral("شماره پنل"), QString()},
        {QStringLiteral("cmbSystem"), K::System, QStringLiteral("سيستم ارسال پيامک"), QStringLiteral("اينترنت - پنل اختصاصي")},
        {QStringLiteral("AddressDataBase"), K::Path, QStringLiteral("آدرس ديتابيس"), QVariant()},
        {QStringLiteral("txtEzam"), K::Message, QString(), QString()},
        {QStringLiteral("chkCurModir"), K::Switch, QStringLiteral("اعلام مبلغ سفارش به مدير رستوران"), false},
        {QStringLiteral("chkDelModir"), K::Switch, QStringLiteral("اعلام فاکتورهاي حذف شده به مدير رستوران"), false},
        {QStringLiteral("chkEditModir"), K::Switch, QStringLiteral("اعلام فاکتورهاي ويرايش شده به مدير رستوران"), false},
        {QStringLiteral("chkInterModir"), K::Switch, QStringLiteral("اعلام ورود به نرم افزار به مدير رستوران"), false},
        {QStringLiteral("chkPeky"), K::Switch, QStringLiteral("اعلام مشخصات فاکتور به پيک مربوطه"), false},
        {QStringLiteral("chkEdit"), K::Switch, QStringLiteral("ارسال پيامک براي مشتري پس از ويرايش فاکتور"), false},
    };
    return fields;
}

} // namespace tarvelo::customers
