/*
 * Supplies the console's Persian captions, questions and status lines. Two of the host names also
 * steer code: ConsoleCallDesk::prepare compares the settings' hostKind with them to choose where a
 * caller is looked up. A text ending in a colon and a blank is the opening for a detail, and %1 is
 * a place to fill with QString::arg.
 */
#pragma once
// The caller-ID console's own texts.
#include <QString>

namespace tarvelo::callerid::console_texts {

using namespace Qt::StringLiterals;

inline const QString kTitle = u"برنامه مديريت كالر آي دي - گروه تارولو"_s;
inline const QString kRegisterButton = u"ثبت اشخاص و اشتراك"_s;
// With linkCustomers on, a hostKind equal to this makes prepare() search the host's register and,
// except for a library call, total a found caller's purchases. With no host database open the
// lookup fails with 3709; it does not fall back to the console's own register.
inline const QString kHostRestaurant = u"رستوران"_s;
// Compared as a whole, so its mix of keheh and Arabic yeh has to match the stored hostKind. It
// turns the lookup to the host's ComCompany table, and no purchases are read.
inline const QString kHostStore = u"يکپارچه فروشگاهي"_s;
inline const QString kActive = u"كالر آيدي فعال مي باشد"_s;
inline const QString kInactive = u"كالر آيدي فعال نمي باشد"_s;
// kInactive, a dash and the words of texts::kInvalidPort, written out in full: a change to either
// wording has to be repeated here.
inline const QString kInactiveBadPort = u"كالر آيدي فعال نمي باشد - پورت وارد شده براي كالر آيدي صحيح نمي باشد"_s;
inline const QString kOneActive = u"كالر آيدي يک فعال مي باشد"_s;
inline const QString kOneInactive = u"كالر آيدي يک فعال نمي باشد"_s;
inline const QString kOneInactiveBadPort = u"كالر آيدي يک فعال نمي باشد - پورت وارد شده براي كالر آيدي صحيح نمي باشد"_s;
inline const QString kTwoActive = u"كالر آيدي دو فعال مي باشد"_s;
inline const QString kTwoInactive = u"كالر آيدي دو فعال نمي باشد"_s;
inline const QString kTwoInactiveBadPort = u"كالر آيدي دو فعال نمي باشد - پورت وارد شده براي كالر آيدي صحيح نمي باشد"_s;
inline const QString kPortNotRecognised = u"پورت مربوط به کالر آي دي شناسايي نشد"_s;
inline const QString kNoTelLong = u"تعداد ارقام شماره تماس شهري مشخص نشده است"_s;
inline const QString kNoMaker = u"نام شركت سازنده سخت افزار كالر آي دي را انتخاب نمائيد"_s;
inline const QString kUndoQuestion = u"آيا از لغو عمليات انجام شده اطمينان داريد؟"_s;
inline const QString kChooseHostKind = u"ابتدا نام نرم افزار مورد نظر را انتخاب نماييد"_s;
// Same name and words as texts::kHeaderTime: code with using-directives for both namespaces must
// qualify it, or the name is ambiguous.
inline const QString kHeaderTime = u"ساعت"_s;
inline const QString kHeaderLastCall = u"آخرين تماس"_s;
inline const QString kHeaderAddress = u"آدرس"_s;
inline const QString kCaptionTelLong = u"تعداد ارقام شماره تلفن شهري "_s;
inline const QString kCaptionAutoRecNew = u"ايجاد ركورد به صورت اتوماتيك بعد از تشخيص تماس گيرنده"_s;
inline const QString kCaptionSaveCall = u"كليه تماس ها به صورت آرشيو نگهداري شود"_s;
inline const QString kCaptionMaker = u"نام شركت سازنده سخت افزار"_s;
inline const QString kCaptionCountry = u"کد کشور"_s;
inline const QString kCaptionCity = u"کد شهرستان"_s;
inline const QString kCaptionLocalDigits = u"تعداد ارقام تلفن محلي"_s;
inline const QString kCaptionDeviceOne = u"دستگاه اول"_s;
inline const QString kCaptionDeviceTwo = u"دستگاه دوم"_s;
// How the write names the ports' and the speed's boxes, as the panel shows them.
inline const QString kDeviceOnePort = kCaptionDeviceOne + u" COM Number"_s;
// Joined when the program starts, so the caption has to stay defined above it.
inline const QString kDeviceTwoPort = kCaptionDeviceTwo + u" COM Number"_s;
inline const QString kSpeedBox = u"Bits per second"_s;
inline const QString kCaptionLinkCustomers = u"مرتبط با جدول ثبت اشخاص و اشتراك"_s;
inline const QString kCaptionLastCall = u"نمايش آخرين تماس"_s;
inline const QString kCaptionAddress = u"نمايش آدرس"_s;
inline const QString kCaptionTwoDevices = u"داراي دو دستگاه کالرآي دي"_s;
inline const QString kCaptionHostKind = u"نام نرم افزار"_s;
inline const QString kCaptionPath = u"مسير ديتابيس"_s;
inline const QString kEdit = u"ويرايش"_s;
inline const QString kSave = u"ثبت"_s;
inline const QString kUndo = u"لغو"_s;
inline const QString kViewCalls = u"ديدن تماس در شبکه"_s;
inline const QString kShowLog = u"نمايش لاگ"_s;

// prepare() tests for neither this name nor the next, so under them callers are looked up in the
// console's own database.
inline const QString kHostCourier = u"پيک و تاکسي"_s;
inline const QString kHostLaundry = u"خشکشويي"_s;

inline const QString kDemoTitle = u"مديريت کالر آي دي مجموعه نرم افزارهاي تارولو "_s;
inline const QString kPathFormTitle = u"تعيين مسير ديتا بيس"_s;
inline const QString kPathTab = u"تعيين مسير"_s;
inline const QString kPathChoose = u"انتخاب و ثبت مسير"_s;
inline const QString kViewerTitle = u"فرم نمايش تماس در شبکه"_s;
inline const QString kViewLive = u"نمايش لحظه اي"_s;
inline const QString kViewChosen = u"نمايش انتخابي"_s;
inline const QString kViewDate = u"تاريخ نمايش"_s;
inline const QString kViewHour = u"ساعت نمايش از"_s;
inline const QString kViewFilter = u"فيلتر"_s;
inline const QString kViewPeriod = u"بازه زماني به روزرساني شماره ها"_s;
inline const QString kViewSeconds = u"ثانيه"_s;

// Our words for the console's status list: what went wrong on the call path
// is noted there, never in a box that would hold up the next call.
inline const QString kDroppedFrame = u"پيام نامعتبر دستگاه کنار گذاشته شد: "_s;
inline const QString kCallNotSaved = u"تماس در بانک اطلاعات ثبت نشد: "_s;
// A late row still carries the time the call came, because prepare() stamps it, not the insert.
inline const QString kCallWaiting = u"تماس در انتظار ثبت در بانک اطلاعات است و دوباره ثبت مي شود: "_s;
inline const QString kCallSavedLate = u"تماس پس از انتظار در بانک اطلاعات ثبت شد: "_s;
// %1: how many calls. Said at the close while the log is still locked.
inline const QString kCallsKept =
    u"%1 تماس هنوز در بانک اطلاعات ثبت نشده است. اين تماس ها نگه داشته شد و در اجراي بعدي برنامه ثبت مي شود."_s;
// Fill %1 before appending the reason: arg() would also replace a %1 inside the reason.
inline const QString kCallsKeptLost = u"%1 تماس در بانک اطلاعات ثبت نشد و نگه داشته هم نشد: "_s;
inline const QString kCallsResumed = u"تماس هاي ثبت نشده اجراي قبلي دوباره ثبت مي شود: "_s;
// The calls a close could not store wait here for the next start.
inline const QString kKeptCallsFile = u"CallerIdWaiting.json"_s;
// prepare() leaves such a failure in lookupError as number, two blanks and description ("3709
// ..."), and the row goes on without the customer's code and name.
inline const QString kLookupFailed = u"جستجوي مشترک انجام نشد: "_s;
inline const QString kEventFailed = u"پيام دستگاه پردازش نشد: "_s;

}  // namespace tarvelo::callerid::console_texts
