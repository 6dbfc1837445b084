/*
 * Holds the Persian captions, questions and refusals of the security screens and services as
 * shared constants. The services put them into refusals and write rights, and the screens show
 * them. Some are more than display text: the reserved login name decides which user is protected,
 * and level captions are compared as text. A changed letter or space can therefore change
 * behaviour as well as looks.
 */
#pragma once
// The screens' and services' own texts, letter for letter (Arabic ي/ك and
// Persian ی/ک differ, and the tick rules compare the level captions as text).
#include <QString>

namespace tarvelo::app::security::texts {

// These four captions name the access levels. Being inline, each constant exists once in the
// program and is initialised before the write rights that use it in the .cpp files including this
// header.
inline const QString kNoAccess = QStringLiteral("عدم دسترسي");
inline const QString kViewOnly = QStringLiteral("فقط ديدن");
inline const QString kEdit = QStringLiteral("ويرايش");
// Mixes both alphabets: the first word ends in an Arabic ي while the second begins with a Persian
// ک. Retyping it on a Persian keyboard gives a different string.
inline const QString kFullAccess = QStringLiteral("دسترسي کامل");
// UserService compares login names with this one by their key. Changing it moves the protection
// against editing, deleting and taking the name to another user.
inline const QString kReservedName = QStringLiteral("برنامه نويس");
// Goes with the rights that need the edit level: saving ticks, building the coding, writing groups
// and users, and changing one's own password.
inline const QString kRefuseEditRecords = QStringLiteral("كاربر جاري حق ويرايش ركوردهاي ايجاد شده را ندارد");
// Goes with the rights that need full access: deleting a group or a user.
inline const QString kRefuseDeleteRecords = QStringLiteral("كاربر جاري حق حذف ركوردهاي ايجاد شده را ندارد");
inline const QString kUsersCaption = QStringLiteral("تعريف کاربر و تعيين سطوح دسترسي");
inline const QString kTabUser = QStringLiteral("تعريف کاربر");
inline const QString kTabAccess = QStringLiteral("تعيين دسترسي");
inline const QString kTabGroup = QStringLiteral("تعريف گروه");
inline const QString kTabCopy = QStringLiteral("کپي دسترسي");
inline const QString kExit = QStringLiteral("خروج");
inline const QString kHeadFullName = QStringLiteral("نام اصلي");
inline const QString kHeadLoginName = QStringLiteral("نام کاربري");
// The same word as kOptGroup, kept apart so that a column heading and an option can be reworded
// separately.
inline const QString kHeadGroup = QStringLiteral("گروه");
inline const QString kHeadGroupName = QStringLiteral("نام گروه");
inline const QString kLblFullName = QStringLiteral("نام و نام خانوادگي");
inline const QString kLblGroup = QStringLiteral("وابسته به گروه");
inline const QString kLblPassword = QStringLiteral("کلمه عبور");
// The leading space is part of the text, as it is in kMsgNoRepeat and kMsgRepeatDiffers.
inline const QString kLblPasswordRepeat = QStringLiteral(" تکرار کلمه عبور");
inline const QString kChkUserOff = QStringLiteral("کاربر غير فعال");
inline const QString kChkNoChange = QStringLiteral("کاربر حق تغيير کلمه عبور ندارد");
inline const QString kChkAdmin = QStringLiteral("کاربر مدير سيستم است");
inline const QString kBtnBuildCoding = QStringLiteral("ساخت کدينگ");
inline const QString kBack = QStringLiteral("بازگشت");
inline const QString kPrint = QStringLiteral("چاپ");
inline const QString kDelete = QStringLiteral("حذف");
inline const QString kUndo = QStringLiteral("لغو");
inline const QString kSave = QStringLiteral("ثبت");
inline const QString kNew = QStringLiteral("جديد");
inline const QString kPrintUsers = QStringLiteral("کاربران");
inline const QString kPrintUserRights = QStringLiteral("کاربر با حق دسترسي");
inline const QString kPrintUsersRights = QStringLiteral("کاربران با حق دسترسي");
// Refusal when anyone but the reserved user edits the reserved user.
inline const QString kMsgUserNotEditable = QStringLiteral("كاربر جاري قابل ويرايش نمي باشد");
inline const QString kMsgNoFullName = QStringLiteral("نام و نام خانوادگي کاربر از فرم کمپاني انتخاب نشده است");
inline const QString kMsgNoLoginName = QStringLiteral("نام کاربري وارد نشده است");
// Refusal when someone else takes the reserved name, whether by adding a user, renaming one or
// changing his own name.
inline const QString kMsgReservedName = QStringLiteral("چنين کاربري را نمي توان ايجاد كرد");
// Shown when the password and its repetition differ, although the words only say that the password
// is not correct.
inline const QString kMsgPasswordsDiffer = QStringLiteral("کلمه عبور وارد شده صحيح نمي باشد");
inline const QString kMsgGroupUnknown = QStringLiteral("گروه انتخاب شده شناسايي نشده است");
inline const QString kAskUndo = QStringLiteral("آيا از لغو عمليات انجام شده اطمينان داريد؟");
// Refusal to delete the reserved user, which holds for every caller, himself included.
inline const QString kMsgUserNotDeletable = QStringLiteral("كاربر جاري قابل حذف نمي باشد");
inline const QString kAskDelete = QStringLiteral("آيا از حذف رکورد جاري اطمينان داريد؟");
inline const QString kMsgNoGroupName = QStringLiteral("نام گروه را تعيين نماييد");
// Given when another group already has the name; a group saved under its own name does not get it.
inline const QString kMsgGroupExists = QStringLiteral("گروه وارد شده از قبل تعريف شده است");
// Ends in a space so that a name can follow directly.
inline const QString kTreeCaptionPrefix = QStringLiteral("دسترسي هاي كاربر: ");
inline const QString kOptGroup = QStringLiteral("گروه");
inline const QString kOptUsers = QStringLiteral("کاربران");
inline const QString kBtnChangeAccess = QStringLiteral("تغيير دسترسي");
inline const QString kBtnSaveAccess = QStringLiteral("ثبت تغييرات");
inline const QString kAskSaveTicks = QStringLiteral("آيا نسبت به ثبت تغييرات انجام داده اطمينان داريد؟");
inline const QString kMsgCodingDone = QStringLiteral("تعريف کد به پايان رسيد");
inline const QString kMsgNotAvailable = QStringLiteral("گزينه فوق فعلاً فعال نمي باشد");
inline const QString kPassCaption = QStringLiteral("فرم كاربر");
inline const QString kLblCurrentName = QStringLiteral("نام كاربر فعلي");
inline const QString kLblNewName = QStringLiteral("نام كاربر جديد");
inline const QString kLblCurrentPassword = QStringLiteral("كلمه عبور فعلي");
inline const QString kLblNewPassword = QStringLiteral("كلمه عبور جديد");
inline const QString kLblRepeatPassword = QStringLiteral("تكرار كلمه عبور جديد");
inline const QString kPrev = QStringLiteral("قبلي");
inline const QString kNext = QStringLiteral("بعدي");
inline const QString kUndoTip = QStringLiteral("لغو تغييرات");
inline const QString kMsgUserNotFound = QStringLiteral("كاربر مورد نظر يافت نشد");
inline const QString kMsgNoNewPassword = QStringLiteral("كلمه عبور جديد وارد نشده است");
inline const QString kMsgNoRepeat = QStringLiteral(" تكرار كلمه جديد وارد نشده است");
// One text for several cases in the own password form: an unknown user, a wrong current name and a
// wrong current password. The answer does not tell which of them failed.
inline const QString kMsgWrongCurrent = QStringLiteral("كلمه عبور صحيح نمي باشد");
inline const QString kMsgRepeatDiffers = QStringLiteral(" تكرار كلمه عبور  با كلمه عبور جديد هماهنگ نمي باشد");
inline const QString kAskUndoChanges = QStringLiteral("آيا نسبت به لغو تغييرات انجام شده اطمينان داريد؟");
// The title of the lock window, which has no frame to show it in.
inline const QString kLockCaption = QStringLiteral("Form1");
inline const QString kLockPrompt = QStringLiteral("كلمه عبور را وارد نمائيد");
inline const QString kLockConfirm = QStringLiteral("تاييد");
// Close to kMsgWrongCurrent but spelled without the space in the last word; the two are separate
// texts and not interchangeable when compared.
inline const QString kLockWrong = QStringLiteral("كلمه عبور صحيح نميباشد");
// Also the answer when a typed name fits several users by key and none exactly.
inline const QString kLoginUnknownUser = QStringLiteral("كاربر مورد نظر تعريف نشده است");
inline const QString kLoginWrongPassword = QStringLiteral("كلمه عبور مورد نظر صحيح نميباشد");
// Given only after the password was right, because the login check tests the password before the
// disabled mark.
inline const QString kLoginUserOff = QStringLiteral("كاربر مورد نظر امكان اجراي برنامه را ندارد");
// The refusal for copying the template tree, which needs no more than the view level.
inline const QString kRefuseCommand = QStringLiteral("گزينه انتخابي براي كاربر جاري فعال نمي باشد");

} // namespace tarvelo::app::security::texts
