/*
 * Holds the wording of the accounting books as shared constants: messages that turn a request
 * down, book titles, heading parts, column headings and account captions. The strings are meant to
 * be joined with numbers, dates, codes and names, so a blank or colon at either end is part of the
 * value. Each constant is an inline variable, so the files that include this header share one
 * object instead of having a copy each. The range form and its code boxes take some of their
 * messages from here.
 */
#pragma once
#include <QString>

// The texts of the accounting books, as the accountants know them.
namespace tarvelo::accounting::books::texts {

inline const QString kNumbersMissing = QStringLiteral(u"شماره اسناد به صورت صحيح انتخاب نشده است");
inline const QString kNumbersOrder = QStringLiteral(u"انتخاب شماره اسناد از كوچك به بزرگ انجام گيرد");
inline const QString kDatesMissing = QStringLiteral(u"تاريخ اسناد به صورت صحيح انتخاب نشده است");
inline const QString kDatesOrder = QStringLiteral(u"انتخاب تاريخ اسناد از كوچك به بزرگ انجام گيرد");
inline const QString kNoData = QStringLiteral(u"انتخاب شما فاقد ركورد در ديتا بيس ميباشد");
// The range form shows this as a notice after the book has been built; the layout is still handed
// on, so the preview or export goes ahead without signatures.
inline const QString kNoSignatures = QStringLiteral(u"تنظيمات مربوط به تعيين امضاهاي زير گزارش انجام نشده است");

// One ledger title for each value of Level: general, subsidiary, detail. The trial balance has its
// own three further down.
inline const QString kLedgerCol = QStringLiteral(u"دفتر كل");
inline const QString kLedgerMoeen = QStringLiteral(u"دفتر معين");
inline const QString kLedgerTafsili = QStringLiteral(u"دفتر تفصيلي");
inline const QString kJournal = QStringLiteral(u"دفتر روزنامه");
// The leading blank lets this follow a title directly: kLedgerCol + kIncludesFinal has exactly one
// blank between the two parts.
inline const QString kIncludesFinal = QStringLiteral(u" مشمول اسناد قطعي");
inline const QString kIncludesTemporary = QStringLiteral(u" مشمول اسناد موقت");
inline const QString kIncludesBoth = QStringLiteral(u" مشمول اسناد قطعي و موقت");
// Ends in a blank, and kToVoucher has one on both sides, so the numbers are inserted bare:
// kFromVoucher + "1" + kToVoucher + "20" comes out evenly spaced. kPeriodFrom and kPeriodTo work
// the same way with dates.
inline const QString kFromVoucher = QStringLiteral(u"از سند شماره ");
inline const QString kToVoucher = QStringLiteral(u" تا سند شماره ");
inline const QString kPeriodFrom = QStringLiteral(u"دوره گزارش از تاريخ ");
inline const QString kPeriodTo = QStringLiteral(u" تا تاريخ ");
// The two side marks a Balance carries. They are the first two letters of the full words in
// kHeadDebit and kHeadCredit.
inline const QString kDebitSide = QStringLiteral(u"بد");
inline const QString kCreditSide = QStringLiteral(u"بس");
inline const QString kPeriodTotal = QStringLiteral(u"جمع دوره");
inline const QString kGrandTotal = QStringLiteral(u"جمع كل");
// The colon is stored first. In a left-to-right paragraph it lands at the far left, which is the
// end of the caption for a Persian reader; in a right-to-left paragraph it would stand before the
// words.
inline const QString kReportDate = QStringLiteral(u":تاريخ گزارش");
inline const QString kPage = QStringLiteral(u"صفحه");
inline const QString kOf = QStringLiteral(u"از");

// One message for each value of Book, for a user whose view level is too low.
inline const QString kNoLedgerRight = QStringLiteral(u"امكان ديدن گزارش دفتر كل براي كاربر جاري وجود ندارد");
inline const QString kNoJournalRight = QStringLiteral(u"امكان ديدن گزارش دفتر روزنامه براي كاربر جاري وجود ندارد");
inline const QString kNoTrialBalanceRight = QStringLiteral(u"امكان ديدن گزارش تراز آزمايشي براي كاربر جاري وجود ندارد");

// Column headings and captions of the layouts.
inline const QString kHeadJournalNumber = QStringLiteral(u"روزنامه");
inline const QString kHeadVoucherNumber = QStringLiteral(u"شماره روزنامه");
inline const QString kHeadDate = QStringLiteral(u"تاريخ");
// Ends in a blank, unlike kHeadDescriptionPlain, so the two do not compare equal.
inline const QString kHeadDescription = QStringLiteral(u"شرح ");
inline const QString kHeadDescriptionPlain = QStringLiteral(u"شرح");
inline const QString kHeadDebit = QStringLiteral(u"بدهكار");
inline const QString kHeadCredit = QStringLiteral(u"بستانكار");
inline const QString kHeadBalance = QStringLiteral(u"باقيمانده");
inline const QString kHeadSide = QStringLiteral(u"تشخيص");
inline const QString kHeadAccount = QStringLiteral(u"حساب");
inline const QString kHeadRank = QStringLiteral(u"رديف");
inline const QString kHeadAmount = QStringLiteral(u"مبلغ");
inline const QString kHeadRemainder = QStringLiteral(u"مانده");
inline const QString kBroughtForward = QStringLiteral(u":نقل از مانده");
inline const QString kAccountTitle = QStringLiteral(u":عنوان حساب");
inline const QString kAccountCode = QStringLiteral(u":كد حساب");
// The heading's range line joins these with codes and names: each caption ends in its colon, read from the right.
inline const QString kFromCentre = QStringLiteral(u"از مركز:");
inline const QString kFromFloating = QStringLiteral(u"از جزء:");
// Stored with its colon first, while kToCentre and kToFloating have it last, so they need
// different paragraph directions to look alike.
inline const QString kToAccountCode = QStringLiteral(u":تا كد حساب");
inline const QString kToCentre = QStringLiteral(u"تا مركز:");
inline const QString kToFloating = QStringLiteral(u"تا جزء:");
inline const QString kToAccountTitle = QStringLiteral(u":تا عنوان حساب");
inline const QString kTrialCol = QStringLiteral(u"تراز آزمايشي در سطح كل");
inline const QString kTrialMoeen = QStringLiteral(u"تراز آزمايشي در سطح معين");
inline const QString kTrialTafsili = QStringLiteral(u"تراز آزمايشي در سطح تفصيلي");

// The code boxes of the range form.
inline const QString kColTooLong = QStringLiteral(u" كد كل نميتواند بيش از سه رقم داشته باشد");
inline const QString kMoeenTooLong = QStringLiteral(u" كد معين نميتواند بيش از چهار رقم داشته باشد");
inline const QString kTafsiliTooLong = QStringLiteral(u" كد تفصيلي نميتواند بيش از شش رقم داشته باشد");
inline const QString kMarkazTooLong = QStringLiteral(u" كد مركز هزينه نميتواند بيش از شش رقم داشته باشد");
inline const QString kJozeTooLong = QStringLiteral(u" كد شناور نميتواند بيش از شش رقم داشته باشد");
inline const QString kColMissing = QStringLiteral(u" كد كل انتخاب شده وجود ندارد");
inline const QString kMoeenMissing = QStringLiteral(u" كد معين انتخاب شده وجود ندارد");
inline const QString kTafsiliMissing = QStringLiteral(u" كد تفصيلي انتخاب شده وجود ندارد");
inline const QString kMarkazMissing = QStringLiteral(u" مركز هزينه انتخاب شده وجود ندارد");
inline const QString kJozeMissing = QStringLiteral(u" شناور انتخاب شده وجود ندارد");
// Shown when a subsidiary or detail code is to be picked while the general box is empty; kSetMoeen
// is its counterpart for a detail code without a subsidiary one.
inline const QString kSetCol = QStringLiteral(u" كد كل را تعيين نمائيد");
inline const QString kSetMoeen = QStringLiteral(u" كد معين را تعيين نمائيد");

} // namespace tarvelo::accounting::books::texts
