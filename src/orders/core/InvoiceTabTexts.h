#pragma once
// Texts of the customer lookup, the invoice list, couriers and staff meals,
// copied letter for letter.
#include <QString>

namespace tarvelo::orders::texts {

inline const QString kCapRegisterCustomer = QStringLiteral("F9 ثبت اشتراک");
inline const QString kCapDebitCredit = QStringLiteral("بدهکاري/بستانکاري");
inline const QString kOrderFormCaption = QStringLiteral("فرم ثبت سفارش");
inline const QString kAskSecondPurchase = QStringLiteral("كارت كشيده شده براي امروز خريد داشته است، آيا اين شخص مي تواند دوباره خريد نمايد؟");
inline const QString kPhoneLabel = QStringLiteral(" تلفن: ");
inline const QString kCardNotRecognised = QStringLiteral("کارت يا مچ بند مورد نظر شناسايي نشد");
inline const QString kCapAll = QStringLiteral("همه");
inline const QString kCapUnsettled = QStringLiteral("تسويه نشده  ها");
inline const QString kCapSettled = QStringLiteral("تسويه شده ها");
inline const QString kCapUserOnly = QStringLiteral("فقط كاربر جاري");
inline const QString kCapWholeYear = QStringLiteral("بدون مبناي تاريخ");
inline const QString kCapFilterBy = QStringLiteral("فيلتر براساس");
inline const QString kFilterCustomerName = QStringLiteral("نام مشتري");
inline const QString kFilterCustomerCode = QStringLiteral("كد مشتري");
inline const QString kFilterInvoiceNumber = QStringLiteral("شماره فاكتور");
inline const QString kFilterInvoiceDate = QStringLiteral("تاريخ فاكتور");
inline const QString kHeadInvoice = QStringLiteral("فاكتور");
inline const QString kHeadDate = QStringLiteral("تاريخ");
inline const QString kHeadTableNo = QStringLiteral("ش ميز");
inline const QString kHeadPayable = QStringLiteral("مبلغ");
inline const QString kHeadCourier = QStringLiteral("پيك");
inline const QString kHeadDispatch = QStringLiteral("ارسال");
inline const QString kRecordOpen = QStringLiteral("شما يك ركورد در حال ايجاد و يا ويرايش داريد؛ ابتدا آنرا ثبت و يا لغو نموده و سپس فاكتور ديگر را انتخاب نماييد");
inline const QString kCapAssignCourier = QStringLiteral("تعيين پيك");
inline const QString kCapRemoveCourier = QStringLiteral("حذف پيك");
inline const QString kCapCourierTrips = QStringLiteral("F7 پيک موتوري");
inline const QString kCourierPost = QStringLiteral("پيك موتوري");
inline const QString kCourierNamed = QStringLiteral(" پيكي به نام ");
inline const QString kCourierAlreadyAssigned = QStringLiteral(" قبلاً به فاكتورانتخابي اختصاص يافته است");
inline const QString kCourierUnknown = QStringLiteral("پيک انتخابي شناسايي نشده است");
inline const QString kAskRemoveCourier = QStringLiteral("آيا نسبت به حذف پيك انتخابي اطمينان داريد؟");
inline const QString kNoInvoiceForTrips = QStringLiteral("شماره فاكتور تعيين نشده است؛ لطفاً پس از ثبت و يا انتخاب فاكتور مورد نظر، نسب به ثبت پيك اقدام نمائيد");
inline const QString kFinalNoCourierTrips = QStringLiteral("فاكتور انتخاب شده قطعي مي باشد؛ امكان تغيير آن وجود ندارد");
inline const QString kCapStaffMeals = QStringLiteral("محاسبات کارمندي");
inline const QString kStaffMealSaveFirst = QStringLiteral("ابتدا فاکتور را ثبت کرده و سپس نسبت به محاسبه کارمندي اقدام نماييد");
inline const QString kStaffMealNoInvoice = QStringLiteral("هيچ فاکتوري در بخش مربوطه انتخاب نشده است؛ امکان محاسبه وجود ندارد");
inline const QString kStaffMealDone = QStringLiteral("محاسبه کارمندي قبلاً انجام شده است");
inline const QString kStaffMealFinished = QStringLiteral("محاسبه به اتمام رسيد");

// Texts of this system's own (no old screen showed them).
// Removing a courier who already settled the invoice with the cash desk.
inline const QString kCourierSettledNoRemove = QStringLiteral("پيك اين فاكتور را تسويه كرده است؛ امكان حذف پيك وجود ندارد");
// Staff meals re-price an invoice: not once money was received for it.
inline const QString kStaffMealPaid = QStringLiteral("براي فاكتور انتخاب شده وجه دريافت شده است؛ امكان محاسبه کارمندي وجود ندارد");
// ours: the split's lower prices would leave the invoice's discount above it.
inline const QString kStaffMealBelowDiscount =
    QStringLiteral("با محاسبه کارمندي مبلغ فاكتور از مبلغ تخفيف آن كمتر مي شود؛ ابتدا تخفيف فاكتور را اصلاح نماييد");
// The invoice's customer has no count of accompanying persons to split by.
inline const QString kStaffMealNoTakafol = QStringLiteral("تعداد همراهان مشتري اين فاكتور تعيين نشده است؛ امكان محاسبه وجود ندارد");
// The count the screen showed, which the calculation applies, changed in the
// register since: the invoice and the customer are shown as stored.
inline const QString kStaffMealTakafolChanged = QStringLiteral("تعداد همراهان مشتري اين فاكتور در ايستگاه ديگري تغيير كرده است؛ فاكتور و مشتري دوباره نمايش داده شد، پس از بررسي دوباره محاسبه نماييد");

} // namespace tarvelo::orders::texts
