/*
 * Holds the Persian wording of the profit-and-loss part: stored values, refusals, printout texts
 * and screen labels. Most are for display, but the service also compares or queries with a few of
 * them, so those are data and must match the database letter by letter.
 */
#pragma once
#include <QString>

namespace tarvelo::accounting::profit::texts {

// compute() compares this with the stored cmbTasir. It is spelled with the Arabic yeh (ي); retyped
// with the Persian one (ی) it would no longer equal the stored text, and added rows would be
// deducted.
inline const QString kAdded = QStringLiteral(u"اضافه مي شود");
// compute() does not test for this text: whatever differs from kAdded is deducted.
inline const QString kDeducted = QStringLiteral(u"كسر مي شود");
// Bound as the NoeSabt value when temporary voucher numbers are listed, so changing it changes
// which vouchers are found.
inline const QString kTemporary = QStringLiteral(u"موقت");

// The refusals from here to kNoEffect follow the order in which validate() tests the boxes.
inline const QString kNoGroup = QStringLiteral(u"شرح گروه انتخاب نشده است");
inline const QString kNoGroupCode = QStringLiteral(u"كد گروه وارد نشده است");
inline const QString kNoRowText = QStringLiteral(u"شرح رديف وارد نشده است");
inline const QString kNoCode = QStringLiteral(u"كدينگ حسابداري وارد نشده است");
inline const QString kNoPlace = QStringLiteral(u"رديف قرارگيري وارد نشده است");
inline const QString kNoEffect = QStringLiteral(u"نوع تاثيرگذاري تعيين نشده است");
// ours: a row whose general account the working year's chart lacks would always print 0.
inline const QString kCodeNotInChart = QStringLiteral(u"كد كل وارد شده در كدينگ حسابداري سال جاري تعريف نشده است");

// Given when either number is empty; a number that is filled but does not read gets the reader's
// refusal.
inline const QString kBadNumbers = QStringLiteral(u"شماره اسناد به صورت صحيح انتخاب نشده است");
inline const QString kNumbersOrder = QStringLiteral(u"انتخاب شماره اسناد از كوچك به بزرگ انجام گيرد");
inline const QString kBadDates = QStringLiteral(u"تاريخ اسناد به صورت صحيح انتخاب نشده است");
inline const QString kDatesOrder = QStringLiteral(u"انتخاب تاريخ اسناد از كوچك به بزرگ انجام گيرد");
// Thrown by compute() when the definition has no rows.
inline const QString kNoDefinition = QStringLiteral(u"تنظيمات بخش سود و زيان انجام نشده است");

} // namespace tarvelo::accounting::profit::texts

namespace tarvelo::accounting::profit::texts {
inline const QString kStatementTitle = QStringLiteral(u"صورت حساب سود و زيان");
inline const QString kReportTitle = QStringLiteral(u"گزارش سود و زيان");
// The colon comes first in the string: in a left-to-right paragraph it then lands left of the
// Persian words, where their reader meets it last. The same holds for kReportDate.
inline const QString kNet = QStringLiteral(u":سود و زيان ويژه");
inline const QString kPage = QStringLiteral(u"صفحه");
inline const QString kOf = QStringLiteral(u"از");
inline const QString kReportDate = QStringLiteral(u":تاريخ گزارش");
// The space at the end here, and those around kToDate, separate the words from dates joined
// directly to them.
inline const QString kFromDate = QStringLiteral(u"از تاريخ ");
inline const QString kToDate = QStringLiteral(u" تا تاريخ ");
inline const QString kRial = QStringLiteral(u"ريال");
inline const QString kGroupTotal = QStringLiteral(u" جمع کل ");
inline const QString kProfitType = QStringLiteral(u"سود و زياني");
inline const QString kHeadCode = QStringLiteral(u"كد");
inline const QString kHeadDesc = QStringLiteral(u"شرح کد");
inline const QString kHeadDebit = QStringLiteral(u"جمع بدهکار");
inline const QString kHeadCredit = QStringLiteral(u"جمع بستانکار");
inline const QString kHeadBalance = QStringLiteral(u"مانده");
} // namespace tarvelo::accounting::profit::texts

namespace tarvelo::accounting::profit::texts {
inline const QString kCaption = QStringLiteral(u"تعيين سود و زيان");
inline const QString kTabReport = QStringLiteral(u"گزارش سود و زيان");
inline const QString kTabSettings = QStringLiteral(u"تنظيمات سود و زيان");
// Same wording as kTemporary but a separate constant, so the button can be reworded without
// touching the voucher query.
inline const QString kOptTemporary = QStringLiteral(u"موقت");
inline const QString kOptFinal = QStringLiteral(u"قطعي");
inline const QString kOptBoth = QStringLiteral(u"قطعي و موقت");
inline const QString kOptDate = QStringLiteral(u"بر اساس تاريخ اسناد");
inline const QString kOptNumber = QStringLiteral(u"بر اساس شماره اسناد");
inline const QString kFrameKind = QStringLiteral(u"شمول اسناد");
inline const QString kFrameRange = QStringLiteral(u"نوع انتخاب");
inline const QString kLblFromDate = QStringLiteral(u"از تاريخ");
inline const QString kLblToDate = QStringLiteral(u"تا تاريخ");
// This and kLblToNumber also go to the number check in validate(), as kLblGroupCode and kLblPlace
// go to the readers of their boxes.
inline const QString kLblFromNumber = QStringLiteral(u"از شماره");
inline const QString kLblToNumber = QStringLiteral(u"تا شماره");
inline const QString kConfirm = QStringLiteral(u"تاييد");
inline const QString kBack = QStringLiteral(u"بازگشت");
inline const QString kLblGroup = QStringLiteral(u"شرح گروه");
inline const QString kLblGroupCode = QStringLiteral(u"كد گروه");
inline const QString kLblRowText = QStringLiteral(u"شرح رديف");
inline const QString kLblCode = QStringLiteral(u"کد کل");
inline const QString kLblPlace = QStringLiteral(u"رديف قرارگيري");
inline const QString kLblEffect = QStringLiteral(u"نوع تاثير در گروه");
inline const QString kHeadCoding = QStringLiteral(u"كد حسابداري");
inline const QString kHeadEffect = QStringLiteral(u"نوع تاثير گذاري");
inline const QString kDeleteQuestion = QStringLiteral(u"آيا نسبت به حذف ركورد ايجاد شده اطمينان داريد؟");
inline const QString kUndoEdit = QStringLiteral(u"آيا نسبت به لغو تغييرات انجام شده اطمينان داريد؟");
inline const QString kUndoNew = QStringLiteral(u"آيا نسبت به لغو ركورد ايجاد شده اطمينان داريد؟");
} // namespace tarvelo::accounting::profit::texts
