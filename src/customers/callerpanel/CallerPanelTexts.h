/*
 * Holds the panel's Persian wording as constants that its rules and its form share. Some are more
 * than labels: the maker names are stored in the settings row and compared exactly, and the
 * caption of a number box also names it in refusals. The maker list at the end copies constants
 * defined above it, so those must stay ahead of it.
 */
#pragma once
// The main program's caller-ID panel's own texts.
#include <QString>
#include <QStringList>

namespace tarvelo::customers::callerpanel_texts {

using namespace Qt::StringLiterals;

// The maker names are data as well as labels. Changing one letter, even an Arabic kaf to the
// Persian one, leaves stored rows without a matching entry: the combo stands empty and panelLine()
// falls back to 9600.
inline const QString kMakerCaspian = u"شركت كاسپين"_s;
inline const QString kMakerSegal = u"شركت پردازشگران اوج سگال"_s;
inline const QString kMakerDanzheh = u"شركت دانژه"_s;
// panelLine() has no branch for this maker, so its box is read like an unknown one, at 9600.
inline const QString kMakerAria = u"شركت آريا الكترونيك"_s;
// Tells the user the lamp colours: red for ringing, green for busy.
inline const QString kLampsLabel = u"شماره خط /  قرمز=زنگ - سبز=مشغول"_s;
// Describes the entries as prefixes: 0 is said to bar the calls that begin with zero.
inline const QString kBarredListHelp = u"ليست پيش شماره هاي ممنوعه (مثال: 0 باعث جلوگيري از کليه تماسهاي که با صفر شروع ميشوند )"_s;
inline const QString kAllowedListHelp = u"ليست شماره هاي معتبر (مثال: جهت آزاد کردن شماره 66000024 آنرا به همين صورت وارد کنيد"_s;
inline const QString kActive = u"كالر آيدي فعال مي باشد"_s;
inline const QString kInactive = u"كالر آيدي فعال نمي باشد"_s;
inline const QString kInvalidPort = u"پورت وارد شده براي كالر آيدي صحيح نمي باشد"_s;
inline const QString kPortNotRecognised = u"پورت مربوط به کالر آي دي شناسايي نشد"_s;
inline const QString kCaptionHaveCallerId = u"سخت افزار مربوط به كالر آي دي نصب مي باشد"_s;
// Ends in a blank that the form's label keeps; savePanelSettings() trims it for its refusal.
inline const QString kCaptionTelLong = u"تعداد ارقام شماره تلفن شهري "_s;
inline const QString kCaptionAutoRecNew = u"ايجاد ركورد به صورت اتوماتيك بعد از تشخيص تماس گيرنده"_s;
inline const QString kCaptionDeleteTaken = u"پس از انتخاب تماس گيرنده ركورد مربوط حذف شود"_s;
inline const QString kCaptionSaveCall = u"كليه تماس ها به صورت آرشيو نگهداري شود"_s;
inline const QString kCaptionMaker = u"نام شركت سازنده سخت افزار"_s;
inline const QString kCaptionCountry = u"کد کشور"_s;
inline const QString kCaptionCity = u"کد شهرستان"_s;
inline const QString kCaptionLocalDigits = u"تعداد ارقام تلفن محلي"_s;
// Ends in a blank too, which panelNumberName() trims.
inline const QString kCaptionPort = u"شماره "_s;
inline const QString kTitleList = u"شماره هاي در حال انتظار پاسخ"_s;
inline const QString kTitleSettings = u"فرم تنظيمات كالر آي دي"_s;
inline const QString kTabCalls = u"نمايش تماس"_s;
inline const QString kTakeOrder = u"ثبت سفارش"_s;
inline const QString kCreateSubscription = u"ايجاد اشتراك"_s;
inline const QString kDeleteCall = u"حذف تماس"_s;
inline const QString kTabSettings = u"تنظيمات كالر آي دي"_s;
inline const QString kHeaderLine = u"خط"_s;
inline const QString kHeaderNumber = u"شماره تماس"_s;
inline const QString kHeaderCode = u"كد مشترك"_s;
inline const QString kHeaderName = u"نام مشترك"_s;
inline const QString kHeaderLastCall = u"آخرين تماس"_s;
inline const QString kHeaderLastPurchase = u"مبلغ آخرين خريد"_s;
inline const QString kPrint = u"چاپ"_s;
inline const QString kUndo = u"لغو"_s;
inline const QString kUndoTip = u"لغو تغييرات"_s;
inline const QString kSave = u"ثبت"_s;
inline const QString kEdit = u"ويرايش"_s;
inline const QString kNew = u"جديد"_s;
inline const QString kNewTip = u"ايجاد ركورد جديد"_s;
inline const QString kNotAllowed = u"گزينه انتخابي براي كاربر جاري فعال نمي باشد"_s;
inline const QString kNotSubscriber = u"تماس گيرنده مورد نظر از مشتركين نمي باشد"_s;
// Joined to the next text by a carriage return, making one message of two lines.
inline const QString kOrderFormNotNew = u"فرم ثبت سفارش در حالت ايجاد ركورد جديد نمي باشد"_s;
inline const QString kOrderFormNewFirst = u"ابتدا در فرم سفارش ركورد جديد ايجاد كرده و سپس تماس مورد نظر را انتخاب نمائيد"_s;
inline const QString kOrderFormBusy = u"فرم اشتراك در حال ثبت يك سفارش بوده و امكان دريافت سفارش جديد را ندارد"_s;
inline const QString kDeleteQuestion = u"آيا نسبت به حذف تماس انتخابي اطمينان داريد؟"_s;
// Serves both as the form's warning and as the refusal savePanelSettings() throws, there also for
// a count above 99.
inline const QString kNoTelLong = u"تعداد ارقام شماره تماس شهري مشخص نشده است"_s;
inline const QString kNoMaker = u"نام شركت سازنده سخت افزار كالر آي دي را انتخاب نمائيد"_s;
inline const QString kUndoQuestion = u"آيا از لغو عمليات انجام شده اطمينان داريد؟"_s;
// Shown with one blank before it.
inline const QString kNoSettings = u" ابتدا تنظيمات كالر آيدي را انجام داده و سپس براي استفاده آن اقدام نماييد"_s;
// Lines 1 to 4 as words; the panel names no other line.
inline const QStringList kLineWords = {u"يك"_s, u"دو"_s, u"سه"_s, u"چهار"_s};
// The maker list, in the order the panel offers it.
inline const QStringList kMakers = {kMakerAria, kMakerCaspian, kMakerSegal, kMakerDanzheh};

} // namespace tarvelo::customers::callerpanel_texts
