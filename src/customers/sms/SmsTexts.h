#pragma once
#include <QString>

// Texts of the SMS queue viewer.
namespace tarvelo::customers::txt::sms {

inline const QString kViewerCaption = QStringLiteral("فر م مديريت پيامک هاي ارسالي");
inline const QString kAll = QStringLiteral("همه");
inline const QString kSent = QStringLiteral("ارسال شده");
inline const QString kNotSent = QStringLiteral("ارسال نشده");
inline const QString kSendDate = QStringLiteral("تاريخ ارسال");
inline const QString kDelete = QStringLiteral("حذف");
inline const QString kDeleteTip = QStringLiteral("حذف رکورد جاري");
inline const QString kSendState = QStringLiteral("وضعيت ارسال");
inline const QString kHeadNumber = QStringLiteral("شماره همراه");
inline const QString kHeadText = QStringLiteral("متن پيامک");
inline const QString kHeadDate = QStringLiteral("تاريخ");
inline const QString kHeadQueued = QStringLiteral("زمان ثبت");
inline const QString kHeadSent = QStringLiteral("زمان ارسال");
inline const QString kHeadSource = QStringLiteral("محل ارسال");
inline const QString kHeadUser = QStringLiteral("کاربر");

// Group messages.
inline const QString kByCustomers = QStringLiteral("براساس شماره موبايل مشترکين");
inline const QString kByBuyers = QStringLiteral("خريداران در تاريخ انتخابي");
inline const QString kByList = QStringLiteral("براساس ليست شماره هاي وارد شده");
inline const QString kSendGroup = QStringLiteral("ارسال پيامک");
inline const QString kNumberList = QStringLiteral("ليست شماره هاي موبايل");
inline const QString kHeadRow = QStringLiteral("رديف");
inline const QString kHeadMobile = QStringLiteral("شماره موبايل");
inline const QString kMessageText = QStringLiteral("متن پيام");
inline const QString kBuyDate = QStringLiteral("تاريخ خريد");
inline const QString kApply = QStringLiteral("اعمال");
inline const QString kNoMobileFound = QStringLiteral("هيچ شماره موبايلي براي ارسال پيامک يافت نشد");
inline const QString kBadMobile = QStringLiteral("شماره موبايل وارد شده صحيح نمي باشد");
inline const QString kNeedText = QStringLiteral("متن پيامک ارسالي را مشخص نماييد");
inline const QString kNoNumber = QStringLiteral("هيچ شماره اي براي ارسال پيامک تعيين نشده است");
inline const QString kSendQuestion = QStringLiteral("آيا از ارسال پيامک براي شماره هاي انتخابي اطمينان داريد؟");
inline const QString kGroupSent = QStringLiteral("ارسال پيامک گروهي با موفقيت به پايان رسيد");

// SMS settings.
inline const QString kSettingsCaption = QStringLiteral("فرم مديريت و ارسال اس ام اس");
inline const QString kSettingsFrame = QStringLiteral("تنظيمات ارسال پيامک");
inline const QString kGroupFrame = QStringLiteral("ارسال پيامک گروهي");
inline const QString kNoServiceBefore = QStringLiteral("ارسال پيامک به مشترياني که به مدت");
inline const QString kNoServiceAfter = QStringLiteral("روز از آخرين سرويس شان گذشته باشد");
inline const QString kSystemPanel = QStringLiteral("اينترنت - پنل اختصاصي");
inline const QString kSystemGsm = QStringLiteral("GSM-دستگاه");
inline const QString kEdit = QStringLiteral("ويرايش");
inline const QString kSave = QStringLiteral(" ثبت");
// Our word: the day count must be a whole number before anything is written.
inline const QString kDaysNotWhole = QStringLiteral("تعداد روز بايد عدد صحيح باشد");

// Our words for a queue database that is missing or is not the queue.
inline const QString kQueueNotOpen = QStringLiteral("بانک اطلاعات ارسال پيامک باز نشده است؛ مسير آن را در تنظيمات پيامک بررسي نماييد");
inline const QString kQueueFailed = QStringLiteral("ثبت در صف ارسال پيامک انجام نشد؛ مسير بانک اطلاعات پيامک را در تنظيمات بررسي نماييد");
// Our words: sending stays off until a panel is set.
inline const QString kNoPanel = QStringLiteral("براي فعال کردن ارسال پيامک ابتدا آدرس پنل را مشخص نماييد");

// Customers who stopped ordering.
inline const QString kLapsedCaption = QStringLiteral("فرم ليست مشترياني که در يک بازه زماني خاص تماس نگرفته اند");
inline const QString kDaysBefore = QStringLiteral("ليست مشترياني که بيش از ");
inline const QString kDaysBox = QStringLiteral("تعداد روز");
inline const QString kDaysAfter = QStringLiteral("روز از آخرين تماس آنها گذشته و ديگر تماس نگرفته اند");
inline const QString kShowList = QStringLiteral("نمايش افراد");
inline const QString kSendGroup2 = QStringLiteral("ارسال پيامک");
inline const QString kHeadCode = QStringLiteral("کد مشترک");
inline const QString kHeadFirst = QStringLiteral("نام");
inline const QString kHeadLast = QStringLiteral("نام خانوادگي");
inline const QString kHeadMobile2 = QStringLiteral("شماره موبايل");
inline const QString kNoRecords = QStringLiteral("براي انتخاب هاي مورد نظر رکوردي يافت نشد");

} // namespace tarvelo::customers::txt::sms
