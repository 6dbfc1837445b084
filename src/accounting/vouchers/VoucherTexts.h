/*
 * Holds the Persian wording of the voucher editor as shared string constants: captions, questions,
 * refusals, column heads, settings and the card of shortcut keys. QStringLiteral lays out the
 * texts spelled here at compile time, and `inline const` gives one object to all the sources that
 * include them. Several constants are pieces of a sentence or a title line; their leading and
 * trailing spaces part them from the code or name put beside them, so trimming one runs words
 * together. The debit and credit headings are copied from the accounting core.
 */
#pragma once
#include "accounting/core/CoreTexts.h"

#include <QString>

// The texts of the voucher editor and its tools.
namespace tarvelo::accounting::vouchers::texts {

// Form and header
inline const QString kCaption = QStringLiteral(u"سند حسابداري");
inline const QString kTabVoucher = QStringLiteral(u"سند حسابداري");
inline const QString kTabExisting = QStringLiteral(u"اسناد موجود");
inline const QString kTabOperations = QStringLiteral(u"عمليات بر روي اسناد موقت");
inline const QString kLblNumber = QStringLiteral(u"شماره سند:");
inline const QString kLblDate = QStringLiteral(u"تاريخ سند:");
inline const QString kLblDescription = QStringLiteral(u"شرح سند:");
inline const QString kLblType = QStringLiteral(u"نوع سند:");
inline const QString kLblKind = QStringLiteral(u"نوع ثبت:");
// This text and the next name an action, not a field: putting in the highest voucher number, and
// putting in today's date.
inline const QString kAutoNumber = QStringLiteral(u"درج بزرگترين شماره سند");
inline const QString kAutoDate = QStringLiteral(u"درج تاريخ روز");
inline const QString kLblDescMarkaz = QStringLiteral(u"شرح مركز هزينه:");
inline const QString kLblDescJoze = QStringLiteral(u"شرح جز شناور:");
inline const QString kLblCurUser = QStringLiteral(u"كاربر جاري:");
inline const QString kLblUserNew = QStringLiteral(u"ايجاد كننده سند:");
inline const QString kLblLastModify = QStringLiteral(u"آخرين ويرايش كننده:");
inline const QString kSave = QStringLiteral(u"ثبت");
inline const QString kEdit = QStringLiteral(u"ويرايش");
inline const QString kUndo = QStringLiteral(u"لغو");
inline const QString kDelete = QStringLiteral(u"حذف");
inline const QString kExit = QStringLiteral(u"بازگشت");
inline const QString kTools = QStringLiteral(u"تنظيمات و امكانات");
inline const QString kNew = QStringLiteral(u"ايجاد");
inline const QString kSendPrint = QStringLiteral(u"ارسال مستقيم به پرينتر");
inline const QString kViewCode = QStringLiteral(u"نمايش كدينگ");
// The two names match but the promises differ: this one says another new voucher is begun after a
// new one is saved, the next that the voucher is closed after an edit is saved.
inline const QString kNewClose = QStringLiteral(u"بعد از ثبت سند جديد، سند جديد ديگري ايجاد شود");
inline const QString kEditClose = QStringLiteral(u"بعد از ثبت سند ويرايش شده، سند بسته شود");
inline const QString kPrintSabt = QStringLiteral(u"ثبت و پرينت همزمان");
inline const QString kRunCheck = QStringLiteral(u"عمليات بر روي سند موقت");
// Commands
inline const QString kNoCreate = QStringLiteral(u"امكان ايجاد سند براي كاربر جاري وجود ندارد");
// Yes to this question, as to the next, throws work away. Here the new voucher itself may go; the
// next speaks of changes alone, so it suits a voucher that is already stored.
inline const QString kUndoNewAsk = QStringLiteral(u"آيا نسبت به حذف سند جديد و يا حذف تغييرات انجام داده اطمينان داريد؟");
inline const QString kUndoEditAsk = QStringLiteral(u"آيا نسبت به حذف تغييرات انجام داده اطمينان داريد؟");
// Yes means save here, the reverse of the two questions above, so the answers cannot share one
// handling.
inline const QString kCloseAsk = QStringLiteral(u"سند و يا تغييرات انجام شده ثبت نگرديده است، آيا ميخواهيد آنرا ثبت نمائيد؟");
inline const QString kProgress = QStringLiteral(u"برنامه در حال بررسي درستي و ثبت اطلاعات وارد شده مي باشد، لطفاً چند لحظه صبر نمائيد ...");
// Grid and totals
inline const QString kColTafsili = QStringLiteral(u"تفصيلي");
inline const QString kColMoeen = QStringLiteral(u"معين");
inline const QString kColCol = QStringLiteral(u"كل");
inline const QString kColDesc = QStringLiteral(u"شرح");
inline const QString kColJoze = QStringLiteral(u"جز شناور");
// Taken from the core's texts so that both name the two sides alike; a change of wording belongs
// there.
inline const QString kColDebit = core::texts::kDebitColumn;
inline const QString kColCredit = core::texts::kCreditColumn;
inline const QString kColMarkaz = QStringLiteral(u"مركزهزينه");
// The caption carries the side, so the amount beside it needs no sign: debit 5000 against credit
// 3000 is shown as 2000 under the debit caption. The plain form, kRest, stands for equal sides.
inline const QString kRestDebit = QStringLiteral(u"باقيمانده بدهكار:");
inline const QString kRestCredit = QStringLiteral(u"باقيمانده بستانكار:");
inline const QString kRest = QStringLiteral(u"باقيمانده:");
inline const QString kRial = QStringLiteral(u"ريال");
// The three titles make one line, each with its own code after it. The later two open with a space
// to part them from what went before; this one begins the line and has none.
inline const QString kTitleCol = QStringLiteral(u"كد كل: ");
inline const QString kTitleMoeen = QStringLiteral(u" كد معين: ");
inline const QString kTitleTafsili = QStringLiteral(u" كد تفصيلي: ");
// Entering a cell
inline const QString kNoCode = QStringLiteral(u"بدون تعيين كد ادامه كار امكان پذير نميباشد");
// The limit is spelled out in the sentence: 3 characters here, then 4 and 6 for the two lower
// levels. A code such as 1234 is over the first limit and just within the second. The wording does
// not follow the check, so a change of width has to be made in both.
inline const QString kColTooLong = QStringLiteral(u"كد كل نميتواند بيش از 3 كاركتر باشد");
inline const QString kCodeUndefined = QStringLiteral(u"كد مذكور تعريف نشده است");
inline const QString kMoeenTooLong = QStringLiteral(u"كد معين نميتواند بيش از 4 كاركتر باشد");
inline const QString kTafsiliTooLong = QStringLiteral(u"كد تفصيلي نميتواند بيش از 6 كاركتر باشد");
// The wording has a counterpart among the settings: kChkDescRadifSanad speaks of making the row's
// description optional, and kChkMarkaz of making the cost centre, refused in kNoMarkaz,
// compulsory.
inline const QString kNoRowDescription = QStringLiteral(u"بدون ورود شرح ادامه كار امكان پذير نميباشد");
inline const QString kJozeUndefined = QStringLiteral(u"کد جز شناور مذكور تعريف نشده است");
inline const QString kNoMarkaz = QStringLiteral(u"بدون تعيين مركز هزينه ادامه كار امكانپذير نميباشد");
inline const QString kMarkazUndefined = QStringLiteral(u"مركز هزينه مذكور تعريف نشده است");
// Two leading spaces set each of these captions off from text put before it, and the trailing one
// from the code after it.
inline const QString kCaptionCol = QStringLiteral(u"  كد كل: ");
inline const QString kCaptionMoeen = QStringLiteral(u"  كد معين: ");
inline const QString kCaptionTafsili = QStringLiteral(u"  كد تفصيلي: ");
inline const QString kCaptionJoze = QStringLiteral(u"  كد جز: ");
// Pieces of one sentence, put together around the codes: kListColStart, 101, kListNoTafsiliMiddle,
// 0001, kListNoTafsiliEnd says that code 101 with 0001 under it has no code of the third level.
// With kListNoMoeenEnd straight after 101 it ends one level sooner. The start is declared last, so
// the order here is not the reading order.
inline const QString kListNoMoeenEnd = QStringLiteral(u" فاقد كد معين مي باشد");
inline const QString kListNoTafsiliMiddle = QStringLiteral(u" و كد معين ");
inline const QString kListNoTafsiliEnd = QStringLiteral(u" فاقد كد تفصيلي مي باشد");
inline const QString kListColStart = QStringLiteral(u"كد كل ");
// Function keys
inline const QString kDeleteRowAsk = QStringLiteral(u"آيا از حذف رديف مورد نظر اطمينان داريد؟");
// Explains that the row can be edited but not deleted, and points to the command that deletes the
// whole voucher instead.
inline const QString kOnlyRowKept = QStringLiteral(u"رديف جاري فقط قابل ويرايش است و نميتوان آنرا حذف نمود، در صورت تمايل براي حذف كليه آيتمها از گزينه حذف سند استفاده نمائيد");
// The first row has nothing above it to copy. This text answers the copy of a whole row, the next
// one the copy of a single cell.
inline const QString kNoCopyRow = QStringLiteral(u"اولين رديف سند قابليت كپي از رديف بالا را ندارد");
inline const QString kNoCopyCell = QStringLiteral(u"اولين رديف سند قابليت كپي از ستون بالا را ندارد");
// Help card
inline const QString kHelpCaption = QStringLiteral(u"راهنماي كليدهاي ميانبر");

// Settings and signatures
inline const QString kSettingsCaption = QStringLiteral(u"تنظيمات برنامه ");
// A tick here loosens a rule: a temporary voucher that does not balance may be saved.
inline const QString kChkSanedNaghes = QStringLiteral(u"سند موقت غير موازنه ثبت گردد");
inline const QString kChkSanadNumber = QStringLiteral(u"شماره سند موقت بصورت خودكار");
inline const QString kChkSanadDate = QStringLiteral(u"تاريخ سند موقت بصورت خودكار");
inline const QString kChkCode = QStringLiteral(u"امكان ايجاد كد در سند موقت");
// A tick makes the cost centre compulsory, while a tick at kChkDescSanad or kChkDescRadifSanad
// makes a description optional. Code that reads these switches must not take "on" to mean
// "stricter" throughout.
inline const QString kChkMarkaz = QStringLiteral(u"درج مركز هزينه اجباري است");
inline const QString kChkRepMovaghat = QStringLiteral(u"ترتيب گزارش سند موقت بدهكاران - كد");
inline const QString kChkNumMovDaily = QStringLiteral(u"شماره سند موقت به صورت شماره روز");
inline const QString kChkDescSanad = QStringLiteral(u"درج شرح سند موقت اختياري است");
inline const QString kChkDescRadifSanad = QStringLiteral(u"درج شرح آرتيكلهاي سند اختياري است");
inline const QString kChkRepEmzaEnd = QStringLiteral(u"امضا انتهاي گزارش در انتهاي گزارش درج شود");
inline const QString kChkSortSanad = QStringLiteral(u"مرتبسازي آيتمهاي سند موقت براساس كدينگ");
inline const QString kDefault = QStringLiteral(u"تنظيم پيش فرض");
inline const QString kDefaultHint = QStringLiteral(u"تنظيمات پيشگزيده");
inline const QString kExitHint = QStringLiteral(u"بازگشت/انصراف");
// Four pairs follow, one for each signature: the kLblDesc text labels the wording that goes with
// the signature, the kLblEmza text the name of the person who signs.
inline const QString kLblDesc1 = QStringLiteral(u"شرح امضا اول");
inline const QString kLblEmza1 = QStringLiteral(u"نام امضا كننده اول");
inline const QString kLblDesc2 = QStringLiteral(u"شرح امضا دوم");
inline const QString kLblEmza2 = QStringLiteral(u"نام امضا كننده دوم");
inline const QString kLblDesc3 = QStringLiteral(u"شرح امضا سوم");
inline const QString kLblEmza3 = QStringLiteral(u"نام امضا كننده سوم");
inline const QString kLblDesc4 = QStringLiteral(u"شرح امضا چهارم");
inline const QString kLblEmza4 = QStringLiteral(u"نام امضا كننده چهارم");

// The shortcut-key card
inline const QString kHelpF1 = QStringLiteral(u"راهنماي كاربر");
inline const QString kHelpF2 = QStringLiteral(u"ايجاد سند جديد");
inline const QString kHelpF3 = QStringLiteral(u"ويرايش سند جاري");
inline const QString kHelpF4 = QStringLiteral(u"ثبت سند جاري");
inline const QString kHelpF5 = QStringLiteral(u"ايجاد كدينگ در هنگام ويرايش و يا ايجاد سند جديد");
inline const QString kHelpF6 = QStringLiteral(u"جستجو و گزارشگيري پيشرفته");
inline const QString kHelpF7 = QStringLiteral(u"انتخاب كدينك");
inline const QString kHelpF8 = QStringLiteral(u"حذف رديف جاري");
inline const QString kHelpF9 = QStringLiteral(u"كپي سطر بالا در سطر جاري");
inline const QString kHelpF10 = QStringLiteral(u"كپي مقدار ستون بالا در ستون جاري");
inline const QString kHelpF11 = QStringLiteral(u"جابجايي مقادير ستونهاي بدهكار و بستانكار");
inline const QString kHelpF12 = QStringLiteral(u"ايجاد و استفاده از جملات ثابت و تعاريف شخصي");
inline const QString kHelpCtrlI = QStringLiteral(u"ايجاد يك سطر(رديف) بين سطرهاي سند");
inline const QString kHelpCtrlS = QStringLiteral(u"ديدن شماره - تاريخ و شرح اسناد موجود");
inline const QString kHelpCtrlE = QStringLiteral(u"حركت در متن شرح آيتم با مكانبرها امكانپذير ميشود");
// The three zero keys multiply the amount by 100, 1,000 and 1,000,000: 25 becomes 2,500, 25,000 or
// 25,000,000. The factors stand in words in the texts and must agree with what the keys do.
inline const QString kHelpShift0 = QStringLiteral(u"مضروب صد عدد بدهكار يا بستانكار حاصل ميشود");
inline const QString kHelpCtrl0 = QStringLiteral(u"مضروب هزار عدد بدهكار يا بستانكار حاصل ميشود");
inline const QString kHelpAlt0 = QStringLiteral(u"مضروب ميليون عدد بدهكار يا بستانكار حاصل ميشود");


} // namespace tarvelo::accounting::vouchers::texts
