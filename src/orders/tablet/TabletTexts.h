/*
 * Holds the texts as inline constants, so a source file that includes this header uses the same
 * QString objects rather than its own copies. Captions, table headings, refusals and yes/no
 * questions stand side by side, and code picks them by name. Most are plain literals; a few are
 * built from, or refer to, other constants, and for these the order of definition matters. The
 * texts mix Arabic and Persian letter forms, so two that look alike on screen can still compare as
 * different.
 */
#pragma once
// The tablet order screen's own captions and messages.
#include "orders/core/OrderTexts.h"

#include <QString>
#include <QStringList>

namespace tarvelo::orders::tablet::texts {

inline const QString kCapCode = QStringLiteral("كد مشتري");
inline const QString kCapName = QStringLiteral("نام مشتري");
inline const QString kCapPersons = QStringLiteral("تعداد");
inline const QString kCapTable = QStringLiteral("ميز/تخت");
inline const QString kCapNew = QStringLiteral("ايجاد");
inline const QString kCapEdit = QStringLiteral("ويرايش");
inline const QString kCapSave = QStringLiteral("ثبت");
inline const QString kCapCorrection = QStringLiteral("اصلاحي");
inline const QString kCapUndo = QStringLiteral("لغو");
inline const QString kTipMinus = QStringLiteral("كسر يك واحد");
inline const QString kTipDelete = QStringLiteral("حذف آيتم");
inline const QString kTipPlus = QStringLiteral("افزايش يك واحد");
inline const QString kCapWorkGroup = QStringLiteral("تعيين گروه كاري");
inline const QString kCapMealTime = QStringLiteral("زمان سفارش");
inline const QString kCapDate = QStringLiteral("تاريخ فاکتور");
inline const QString kCapNumber = QStringLiteral("شماره فاکتور");
inline const QString kCapInvoices = QStringLiteral("فاکتورهاي ثبت شده");
inline const QString kHeadTable = QStringLiteral("شرح");
inline const QString kHeadRemaining = QStringLiteral("مانده");
// This and the next sentence must stay above kNoSettings, which joins them when the program
// starts. Inline variables in one source file are initialised in the order they are defined, so a
// joined text placed higher would read strings that are not built yet.
inline const QString kNoSettings1 = QStringLiteral("براي كاربر جاري تنظيمات سفارش ايجاد نشده است");
inline const QString kNoSettings2 = QStringLiteral("به قسمت تنظيمات و گزينه تنظيمات سفارش مراجعه نمائيد");
// Spelled with the Arabic kaf, while kHeadCode further down uses the Persian one. The two headings
// look the same but are unequal strings, so a search or comparison with one does not match the
// other.
inline const QString kHeadItemCode = QStringLiteral("كد");
inline const QString kHeadItemName = QStringLiteral("نام");
inline const QString kHeadPrice = QStringLiteral("قيمت عادي");
inline const QString kEmptyCategory = QStringLiteral("دسته بندي انتخاب شده فاقد آيتم مي باشد");
inline const QString kHeadCode = QStringLiteral("کد");
inline const QString kHeadUnitPrice = QStringLiteral("في");
inline const QString kHeadLineTotal = QStringLiteral("في کل");
inline const QString kHeadNote = QStringLiteral("توضيحات");
inline const QString kOpenOrderFirst = QStringLiteral("ابتدا فاكتور مورد نظر را در حالت ويرايش قرار داده و سپس نسبت به انجام عمليات اقدام نماييد");
inline const QString kCodeNotFound = QStringLiteral("کد اشتراک وارد شده تعريف نشده است");
// A reference and not a copy: both names lead to one QString, so a change to the wording in the
// shared order texts shows here too.
inline const QString &kBoughtToday = orders::texts::kBoughtToday;
// Differs from kMealTimeRequired by one letter in the last word, so a comparison must use the very
// constant that was shown.
inline const QString kMealTimeFirst = QStringLiteral("زمان سفارش را تعيين نماييد");
inline const QString kCustomerRequired = QStringLiteral("كد اشتراك را تعيين نمائيد");
inline const QString kWorkGroupRequired = QStringLiteral("گروه كاري براي چاپ فاكتور را تعيين نمائيد");
inline const QString kMealTimeRequired = QStringLiteral("زمان سفارش را تعيين نمائيد");
inline const QString kNoLines = QStringLiteral("هيچ سفارشي در بخش مربوطه وارد نشده است");
inline const QString kWrongYear = QStringLiteral("تاريخ ثبت سفارش با سال مالي برنامه مطابقت ندارد");
inline const QString kNoEditRight = QStringLiteral("كاربر جاري حق ويرايش ركوردهاي ايجاد شده را ندارد");
inline const QString kNothingToEdit = QStringLiteral("هيچ فاكتوري براي ويرايش انتخاب نشده است");
inline const QString kCorrectionOnlyInEdit = QStringLiteral("گزينه اصلاحي؛ فقط هنگام ويرايش و تغيير فاكتورهاي از قبل ثبت شده، قابل استفاده مي باشد");
inline const QString kPrintNoWorkGroup = QStringLiteral("گروه كاري را در بخش تنظيمات تعيين نموده و سپس فاكتور را براي چاپ ارسال نمايد");
inline const QString kPrintNoSettings = QStringLiteral("تنظيمات بخش سفارش براي كاربر انتخابي صورت نگرفته است");
inline const QString kPrintNoRoutes = QStringLiteral("براي كاربر جاري در بخش تنظيمات چاپ هيچگونه فاكتوري تعيين نشده است");
// Asks about dropping changes to an existing invoice; kAskUndoNew asks about deleting the record
// just created.
inline const QString kAskUndoEdit = QStringLiteral("آيا از لغو تغييرات انجام شده اطمينان داريد؟");
inline const QString kAskUndoNew = QStringLiteral("آيا از حذف ركورد ايجاد شده اطمينان داريد؟");
// Positions run from 0 for breakfast to 5 for the meal before dawn in Ramadan.
inline const QStringList kMealTimes = {QStringLiteral("صبحانه"), QStringLiteral("نهار"), QStringLiteral("عصرانه"), QStringLiteral("شام"), QStringLiteral("افطاري"), QStringLiteral("سحري")};
// The settings message, its two sentences on two lines.
inline const QString kNoSettings = kNoSettings1 + QLatin1Char('\n') + kNoSettings2;

} // namespace tarvelo::orders::tablet::texts
