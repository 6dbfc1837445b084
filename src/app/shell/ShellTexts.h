/*
 * Supplies the Persian wording that the start, login, working-date and help screens show, as
 * constants shared by the whole program. StartupService.cpp picks among them: its login steps
 * return them as refusals, startProblem fills the %1 in the database texts, and the working date
 * uses them as questions. Nothing here decides anything, but some callers depend on the exact form
 * of a text, such as a leading colon or the single %1.
 */
#pragma once
// The shell's own texts, letter for letter (Arabic ي/ك and Persian ی/ک differ).
#include <QString>

namespace tarvelo::app::shell::texts {

// This and the next two tell apart three gaps: no order settings for the current user, no form
// kind chosen for that user, and no order form named in the settings at all.
inline const QString kNoOrderSettings = QStringLiteral("بخش سفارش فاقد تنظيمات براي كاربر جاري مي باشد");
inline const QString kNoOrderKind = QStringLiteral("نوع فرم سفارشگيري براي كاربر جاري انتخاب نشده است");
inline const QString kNoOrderForm = QStringLiteral("هيچگونه فرم سفارشي در بخش تنظيمات تعيين نشده است");
inline const QString kKindClassic = QStringLiteral("فرم سفارشگيري قديم");
inline const QString kKindTouchOne = QStringLiteral("فرم لمسي يك");
inline const QString kKindTouchTwo = QStringLiteral("فرم لمسي دو");
inline const QString kKindGridOne = QStringLiteral("فرم جدولي يك");
inline const QString kKindGridTwo = QStringLiteral("فرم جدولي دو");
inline const QString kKindTablet = QStringLiteral("فرم تبلتي");
inline const QString kProgramCaption = QStringLiteral("نرم افزار تارولو");
inline const QString kVersion = QStringLiteral("ويرايش  95/14");
inline const QString kSplashTitle = QStringLiteral("نرم افزارهاي تخصصي مشاغل");
inline const QString kPathCaption = QStringLiteral("تعيين مسير ديتا بيس");
// The label of the path box: the caption without its verb.
inline const QString kPathLabel = QStringLiteral("مسير ديتا بيس");
inline const QString kPathButton = QStringLiteral("انتخاب و ثبت مسير");
inline const QString kRestartProgram = QStringLiteral("لطفا نرم افزار رستوران را مجدداً اجرا نمائيد");
// The colon must stay the first character: login passes mid(1) of this text to reader::code as the
// field's name. With the colon moved to the end, the refusal would lose the first letter of the
// name instead.
inline const QString kLblYear = QStringLiteral(":سال مالي");
inline const QString kLblCashBox = QStringLiteral(":صندوق");
inline const QString kLblUser = QStringLiteral(":نام كاربر");
inline const QString kLblPassword = QStringLiteral(":كلمه عبور");
inline const QString kCmdOk = QStringLiteral("ورود");
inline const QString kCmdExit = QStringLiteral("انصراف");
inline const QString kNoYear = QStringLiteral("بدون تعيين سال مالي امكان اجراي برنامه نميباشد");
// Given when the year reads as a number but has no row in tblYearAccRes. Login checks this before
// openMain, so a mistyped year leaves the main database unopened.
inline const QString kYearNotCreated = QStringLiteral("سال مالي تعيين شده ايجاد نشده است");
// Covers both an empty choice and a name not found in Res_tblSandogh. Login gets here only after
// the main database has opened.
inline const QString kNoCashBox = QStringLiteral("بدون تعيين صندوق امكان اجرا وجود ندارد");
inline const QString kUnknownUser = QStringLiteral("كاربر مورد نظر تعريف نشده است");
inline const QString kWrongPassword = QStringLiteral("كلمه عبور مورد نظر صحيح نميباشد");
inline const QString kUserOff = QStringLiteral("كاربر مورد نظر امكان اجراي برنامه را ندارد");
inline const QString kSecurityProblem = QStringLiteral("اجراي برنامه از لحاظ امنيتي دچار مشكل ميباشد، لطفاً با گروه ويلنارافزار تماس حاصل نمائيد");
// Login's answer when openMain fails with kind Other or Unique, or with an AppError that is not a
// DbError. It goes with mainDbFailed; a busy database gets the next text and leaves that flag
// unset.
inline const QString kMainDbUnknown = QStringLiteral("ديتابيس شناسايي نشده است؛ پس از ورود به برنامه مسير آنرا تعيين نماييد");
// Ours: the main database is held by another workstation (not missing).
inline const QString kMainDbBusy = QStringLiteral("ديتابيس در حال استفاده ايستگاه ديگري است؛ لحظاتي بعد دوباره سعي نماييد");
// Ours: a database the start could not open or use, and what it left alone.
inline const QString kServerUnreachable = QStringLiteral("سرور ديتابيس %1 در دسترس نيست");
// For a server, %1 becomes host:port/database, with localhost and 5432 filled in when the URL
// leaves them out. An error of kind Other on a file shows the error's own text instead.
inline const QString kServerRefused = QStringLiteral("سرور ديتابيس %1 اتصال را نپذيرفت؛ نام كاربر، كلمه عبور و نام ديتابيس را بررسي نماييد");
// %1 arrives wrapped in left-to-right marks, so the path keeps its order inside the sentence.
// refuseUnsound raises this kind before the schema steps run.
inline const QString kFileDamaged = QStringLiteral("فايل ديتابيس %1 آسيب ديده است؛ برنامه هيچ تغييري در آن نداد");
// Used only when unwritableFolder names no folder; otherwise the next text names the folder
// instead of the file.
inline const QString kFileReadOnly = QStringLiteral("فايل ديتابيس %1 فقط خواندني است؛ برنامه هيچ تغييري در آن نداد");
// Ours: the data folder itself takes no writes (the file may be sound).
inline const QString kFolderReadOnly = QStringLiteral("پوشه ديتابيس %1 فقط خواندني است و نوشتن در آن ممكن نيست؛ برنامه هيچ تغييري در آن نداد");
inline const QString kFileFull = QStringLiteral("فضاي ديسك ديتابيس %1 پر است؛ برنامه هيچ تغييري در آن نداد");
inline const QString kStartRetry = QStringLiteral("دوباره سعي شود؟ (خير: تعيين مسير ديتابيس)");
// Ours: the database has schema steps that only the upgrade screen runs.
inline const QString kUpgradePending = QStringLiteral("ساختار ديتابيس به روز نيست؛ پس از تهيه پشتيبان، تغييرات را از «مديريت جداول» اعمال نماييد");
// ScratchDatabase::open throws this when the lock file beside the scratch database is already
// held. Login then sets endProgram, so trying again is not offered.
inline const QString kAlreadyRunning = QStringLiteral("بر روي كامپيوتر شما برنامه رستوران در حال اجرا وجود دارد");
inline const QString kDateCaption = QStringLiteral("فرم تنظيم تاريخ و ساعت سيستم و نرم افزار");
// Mixes the Persian ک with the Arabic ي, as do several texts below; a search typed with one
// keyboard's letters can miss them.
inline const QString kDateNotice = QStringLiteral("کاربر گرامي لطفاً قبل از ورود به نرم افزار از صحيح بودن تاريخ و ساعت سيستم اطمينان حاصل نماييد");
inline const QString kClockCaption = QStringLiteral("ساعت جاري");
inline const QString kDateRowCaption = QStringLiteral("تاريخ جاري");
inline const QString kCmdInter = QStringLiteral("ورود به نرم افزار");
inline const QString kManagerNote = QStringLiteral("تاريخ کاري سيستم توسط مديريت تعيين ميشود و کاربر قادر است تنها در همان روز ثبت سفارش نمايد");
inline const QString kWorkingDateCaption = QStringLiteral("تاريخ کاري");
inline const QString kCmdDateKari = QStringLiteral("تعيين روز کاري");
// Also stored in WorkingDateState::managerDay when no day is marked, so that field is not always a
// date. Test managerDaySet before using it, as enter does, or this text would become the working
// date.
inline const QString kNotSet = QStringLiteral("تعيين نشده");
// Yes enters on the marked day, not on today: with today 1403/05/02 and 1403/05/01 marked, the
// working date becomes 1403/05/01. No leaves the user on the form.
inline const QString kDateMismatch = QStringLiteral("تاريخ جاري سيستم با تاريخ کاري آن مطابقت ندارد آيا تمايل به ادامه داريد؟");
// Ours: the manager's working-day setting is on but no day is marked yet.
inline const QString kNoWorkingDayUseToday = QStringLiteral("روز كاري براي سال مالي جاري تعيين نشده است؛ آيا با تاريخ امروز وارد برنامه مي شويد؟");
// Ours: a screen this installation does not have.
inline const QString kScreenMissing = QStringLiteral("اين فرم در اين نسخه از نرم افزار وجود ندارد");
inline const QString kGraphicalMain = QStringLiteral("فرم گرافيکي");
inline const QString kPanelPayables = QStringLiteral("هشدار: اسناد پرداختني");
// The spaces at both ends are part of the text; the two captions below end at their colon.
inline const QString kPanelYear = QStringLiteral(" سال کاري :  ");
inline const QString kPanelUser = QStringLiteral("كاربر جاري:");
inline const QString kPanelCashBox = QStringLiteral("نام صندوق:");
inline const QString kCallerIdFilesMissing = QStringLiteral("فايل هاي مربوط به مديريت متمركز كالر آي دي پيدا نشد");
inline const QString kSmsFilesMissing = QStringLiteral("فايل هاي مربوط به مديريت ارسال پيامک پيدا نشد");
inline const QString kSmsLoginRefused = QStringLiteral("مسير دهي ديتابيس ارسال پيامک انجام نشده است");
inline const QString kSmsNotSet = QStringLiteral("تنظيمات ارسال پيامک به درستي انجام نشده است");
inline const QString kNotesBoard = QStringLiteral("تابلوي اعلانات");
inline const QString kExitQuestion = QStringLiteral("آيا نسبت به خروج از برنامه اطمينان داريد؟");
inline const QString kWaitCaption = QStringLiteral("ويلنار افزار");
inline const QString kWaitText = QStringLiteral("نرم افزار در حال پردازش اطلاعات مي باشد لطفا منتظر بمانيد ");
inline const QString kCallerIdNotSet = QStringLiteral("تنظيمات بخش كالر آي دي انجام نگرفته است");
inline const QString kCallerIdNotCalibrated = QStringLiteral("نرم افزار براي استفاده از كالر آي دي كاليبره نشده است");
inline const QString kHelpCaption = QStringLiteral("راهنماي نرم افزار رستوران تارولو");
inline const QString kHelpHeading = QStringLiteral("عنوان");
inline const QString kHelpNumberLabel = QStringLiteral("شماره موضوع");
inline const QString kHelpNew = QStringLiteral("جديد");
inline const QString kHelpEdit = QStringLiteral("ويرايش");
inline const QString kHelpSave = QStringLiteral("ثبت");
inline const QString kHelpPdfCaption = QStringLiteral("راهنماي نرم افزارهاي تخصصي مشاغل تارولو");
// Title, key and file belong together by their final digit. The file name cannot be built from the
// key: 1001 has 1001.pdf, but 1000 has a name of its own.
inline const QString kHelpPdfTitle1 = QStringLiteral("راهنماي کلي نرم افزار");
inline const QString kHelpPdfKey1 = QStringLiteral("1000");
inline const QString kHelpPdfFile1 = QStringLiteral("TarveloResHelp.pdf");
inline const QString kHelpPdfTitle2 = QStringLiteral("ايجاد سال مالي");
inline const QString kHelpPdfKey2 = QStringLiteral("1001");
inline const QString kHelpPdfFile2 = QStringLiteral("1001.pdf");
// Copies a constant defined above, so it must stay below kProgramCaption to be initialised after
// it.
inline const QString kMasterNewCaption = kProgramCaption; // stands in for the main window
inline const QString kStandardMain = QStringLiteral("فرم استاندارد");

} // namespace tarvelo::app::shell::texts
