/*
 * Holds the captions, tips, questions and refusals of the work-group register as inline constants,
 * so the screen and the database class share one object for each text. The button table in
 * FrmGroupWork refers to them by reference, without copying.
 */
#pragma once
#include <QString>

// Texts of the work-group register.
namespace tarvelo::customers::txt::groups {

inline const QString kGroupCaption = QStringLiteral("تعريف گروه کاري");
inline const QString kTax = QStringLiteral("ماليات ارزش افزوده محاسبه شود");
inline const QString kServiceCharge = QStringLiteral("حق سرويس محاسبه شود");
// Serves as the caption of the percentage row and as the name given to reader::Field, so a new
// wording changes both.
inline const QString kPercent = QStringLiteral("درصد");
inline const QString kNoSubscription = QStringLiteral("بدون نياز به کد اشتراک");
inline const QString kDefaultCustomer = QStringLiteral("کد اشتراک پيشفرض");
inline const QString kNew = QStringLiteral("ايجاد");
inline const QString kNewTip = QStringLiteral("ايجاد ركورد جديد");
inline const QString kEdit = QStringLiteral("ويرايش");
inline const QString kEditTip = QStringLiteral("ويرايش ركورد جاري");
inline const QString kSave = QStringLiteral("ثبت");
inline const QString kSaveTip = QStringLiteral("ذخيره تغييرات در ديتابيس");
inline const QString kUndo = QStringLiteral("لغو");
inline const QString kUndoTip = QStringLiteral("لغو ثبت تغييرات انجام شده");
inline const QString kDelete = QStringLiteral("حذف");
inline const QString kDeleteTip = QStringLiteral("حذف رکورد جاري");
// Heads the grid column and labels the name box.
inline const QString kHeadGroupName = QStringLiteral("نام گروه کاري");
inline const QString kNeedGroupName = QStringLiteral("نام گروه را وارد نماييد");
inline const QString kUndoQuestion = QStringLiteral("آيا از لغو عمليات انتخابي اطمينان داريد؟");
// Used by the screen's early check and by the check inside the delete's transaction, so both
// refuse in the same words.
inline const QString kGroupInUseDelete = QStringLiteral("گروه انتخاب شده در بخش تعريف پرينتر استفاده گرديده و امکان حذف آن وجود ندارد");
inline const QString kDeleteQuestion = QStringLiteral("آيا از رکورد انتخابي اطمينان داريد؟");

} // namespace tarvelo::customers::txt::groups
