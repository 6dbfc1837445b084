#pragma once
// The order screens' own texts, copied letter for letter.
#include <QString>

namespace tarvelo::orders::texts {

inline const QString kEmptyCategory = QStringLiteral("دسته بندي انتخاب شده فاقد آيتم مي باشد");
inline const QString kSubscriptionFirst = QStringLiteral("به علت استفاده از امكان كارت اختصاصي براي مشتريان، ابتدا كد اشتراك را تعيين نماييد");
inline const QString kWrongCode = QStringLiteral("كد وارد شده صحيح نمي باشد");
inline const QString kUnknownSubscription = QStringLiteral("کد اشتراک وارد شده تعريف نشده است");
inline const QString kWrongQuantity = QStringLiteral("تعداد وارد شده صحيح نمي باشد");
inline const QString kNoOrderSettings1 = QStringLiteral("براي كاربر جاري تنظيمات سفارش ايجاد نشده است");
inline const QString kNoOrderSettings2 = QStringLiteral("به قسمت تنظيمات و گزينه تنظيمات سفارش مراجعه نمائيد");
inline const QString kCapDelItem = QStringLiteral("حذف آيتم");
inline const QString kCapPlus = QStringLiteral("افزايش يك واحد");
inline const QString kCapMin = QStringLiteral("كسر يك واحد");
inline const QString kNotEditing = QStringLiteral("ابتدا فاكتور مورد نظر را در حالت ويرايش قرار داده و سپس نسبت به انجام عمليات اقدام نماييد");
inline const QString kHeadCode = QStringLiteral("کد");
inline const QString kHeadName = QStringLiteral("نام");
inline const QString kHeadQuantity = QStringLiteral("تعداد");
inline const QString kHeadPrice = QStringLiteral("في");
inline const QString kHeadAmount = QStringLiteral("في کل");
inline const QString kHeadNote = QStringLiteral("توضيحات");
inline const QString kCapDiscount = QStringLiteral("مبلغ تخفيف");
inline const QString kCapOther = QStringLiteral("ساير مبالغ ");
inline const QString kCapDelivery = QStringLiteral("حمل");
inline const QString kCapPackaging = QStringLiteral("بسته بندي");
inline const QString kCapService = QStringLiteral("هزينه سرويس");
inline const QString kCapPayable = QStringLiteral("قابل پرداخت");
inline const QString kCapTotal = QStringLiteral("جمع کل");
inline const QString kCapTax = QStringLiteral("ماليات");
inline const QString kCapPrevious = QStringLiteral("فاكتور قبلي");
inline const QString kCapCredit = QStringLiteral("اعتبار");
inline const QString kRoundRial = QStringLiteral("رند 1000 ريال");
inline const QString kRoundToman = QStringLiteral("رند 100 تومان");
inline const QString kCapSpecialPrice = QStringLiteral("قيمت ويژه مبناي محاسبه");
inline const QString kCapKeepPercents = QStringLiteral("نگهداري درصدها");
inline const QString kCapCustomer = QStringLiteral("نام مشتري");
inline const QString kCapTable = QStringLiteral("ميز/تخت");
inline const QString kCapMeal = QStringLiteral("زمان سفارش");
inline const QString kCapPager = QStringLiteral("پيجر");
inline const QString kCapPersons = QStringLiteral("تعداد نفرات");
inline const QString kCapAddress = QStringLiteral("آدرس");
inline const QString kMealBreakfast = QStringLiteral("صبحانه");
inline const QString kMealLunch = QStringLiteral("نهار");
inline const QString kMealAfternoon = QStringLiteral("عصرانه");
inline const QString kMealDinner = QStringLiteral("شام");
inline const QString kMealIftar = QStringLiteral("افطاري");
inline const QString kMealSahar = QStringLiteral("سحري");

// Texts of this system's own (no old screen showed them).
// A category with more items than the 32 item buttons; %1 is how many are not shown.
inline const QString kItemsNotShown = QStringLiteral("%1 آيتم اين دسته روي دكمه ها جا نشد؛ همه آيتم ها در برگه جدول اقلام هست");
// More categories than the 12 category buttons; %1 is how many are not shown.
inline const QString kCategoriesNotShown = QStringLiteral("%1 دسته بندي روي دكمه ها جا نشد؛ همه آيتم ها در برگه جدول اقلام هست");
// A negative discount or charge.
inline const QString kNegativeAmount = QStringLiteral("مبلغ منفي قابل قبول نمي باشد");

} // namespace tarvelo::orders::texts
