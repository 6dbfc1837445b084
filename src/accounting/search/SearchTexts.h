/*
 * Holds the Persian wording of the form and its printouts, so that the code refers to a name and
 * not to a literal. The constants are inline, so every file that includes them shares one object.
 * Spaces and colons inside the strings are part of the layout, because callers join the texts to
 * figures and to each other. The words are spelled with the Arabic forms of kaf and yeh, and a
 * text typed with the Persian forms would not compare equal.
 */
#pragma once
#include <QString>

// The texts of the advanced reporting form and its printouts.
namespace tarvelo::accounting::search::texts {

inline const QString kCaption = QStringLiteral(u"گزارشگيري پيشرفته");
// Given by the search when the amount reads as 0.
inline const QString kAmountMissing = QStringLiteral(u"مبلغ مورد نظر را براي جستجو تعيين نمائيد");
inline const QString kNothingFound = QStringLiteral(u"ركوردي براي جستجوي مورد نظر پيدا نشد");
inline const QString kChooseVoucher = QStringLiteral(u"ابتدا سند مورد نظر را انتخاب نمائيد");
inline const QString kChooseItem = QStringLiteral(u"ابتدا آيتم مورد نظر را انتخاب نمائيد");
inline const QString kNoRecords = QStringLiteral(u"انتخاب شما فاقد ركورد در ديتا بيس ميباشد");
inline const QString kOtherYear = QStringLiteral(u"سند سال مالي ديگر فقط در همان سال مالي قابل مشاهده است");
// Padded with a space on both sides, unlike kDebitWord and kCreditWord, which fill a printed
// column of their own.
inline const QString kDebitSide = QStringLiteral(u" بد ");
inline const QString kCreditSide = QStringLiteral(u" بس ");
inline const QString kTemporary = QStringLiteral(u"موقت");
inline const QString kFinal = QStringLiteral(u"قطعي");

} // namespace tarvelo::accounting::search::texts

namespace tarvelo::accounting::search::texts {

inline const QString kRepCaption = QStringLiteral(u"گزارش");
// The colon is the first character. In a left-to-right paragraph it is displayed at the left end,
// after the right-to-left words.
inline const QString kRepReportDate = QStringLiteral(u":تاريخ گزارش");
inline const QString kRepYear = QStringLiteral(u":سال مالي");
inline const QString kRepPage = QStringLiteral(u"صفحه");
inline const QString kRepOf = QStringLiteral(u"از");
inline const QString kRepCode = QStringLiteral(u"كد");
inline const QString kRepDesc = QStringLiteral(u"شرح");
inline const QString kRepDebit = QStringLiteral(u"بدهكار");
inline const QString kRepCredit = QStringLiteral(u"بستانكار");
inline const QString kRepBalance = QStringLiteral(u"مانده");
inline const QString kRepNature = QStringLiteral(u"تشخيص");
inline const QString kRepVoucherNumber = QStringLiteral(u"شماره سند");
inline const QString kRepDate = QStringLiteral(u"تاريخ");
inline const QString kRepKind = QStringLiteral(u"نوع");
inline const QString kRepVoucherKind = QStringLiteral(u"نوع سند");
inline const QString kRepCentreTotal = QStringLiteral(u"جمع هر مركز");
inline const QString kRepFloatingTotal = QStringLiteral(u"جمع هر شناور");
inline const QString kRepGrandTotal = QStringLiteral(u"جمع كل");
inline const QString kRepCentre = QStringLiteral(u":مركز");
inline const QString kRepCentreSum = QStringLiteral(u":جمع مركز");
inline const QString kRepAllSum = QStringLiteral(u":جمع كل");
inline const QString kRepByDescription = QStringLiteral(u" براساس شرح سند ");
inline const QString kDebitWord = QStringLiteral(u"بد");
inline const QString kCreditWord = QStringLiteral(u"بس");
// The kind and level phrases carry their own outer spaces, so they can be joined without a
// separator.
inline const QString kKindBoth = QStringLiteral(u" مشمول اسناد قطعي و موقت ");
inline const QString kKindTemporary = QStringLiteral(u" مشمول اسناد موقت ");
inline const QString kKindFinal = QStringLiteral(u" مشمول اسناد قطعي ");
inline const QString kLevelCol = QStringLiteral(u" در سطح كل ");
inline const QString kLevelMoeen = QStringLiteral(u" در سطح معين ");
inline const QString kLevelTafsili = QStringLiteral(u" در سطح تفصيلي ");
// These prefixes end in a space so that a code can follow directly; the "to" forms also begin with
// one.
inline const QString kFromCode = QStringLiteral(u"كد: ");
inline const QString kToCode = QStringLiteral(u" تا كد: ");
inline const QString kFromCentre = QStringLiteral(u"مركز هزينه: ");
inline const QString kToCentre = QStringLiteral(u" تا مركز هزينه: ");
inline const QString kFromFloating = QStringLiteral(u"شناور: ");
inline const QString kToFloating = QStringLiteral(u" تا شناور: ");

} // namespace tarvelo::accounting::search::texts
