/*
 * Holds the headings, page counter words and titles that RepAsnad.cpp sets on the voucher list
 * printout.
 */
#pragma once
#include <QString>

// The texts of the voucher list printout.
namespace tarvelo::accounting::voucherlist::texts {

inline const QString kRepRank = QStringLiteral(u"رديف");
inline const QString kRepNumber = QStringLiteral(u"شماره سند");
inline const QString kRepDescription = QStringLiteral(u"شرح سند");
inline const QString kRepDate = QStringLiteral(u"تاريخ");
inline const QString kRepCreator = QStringLiteral(u"ايجاد كننده");
inline const QString kRepLastEditor = QStringLiteral(u"آخرين ويرايشگر");
// Written with the Persian kaf, where kDebit of ListTexts.h has the Arabic one: the words look
// alike but do not compare equal.
inline const QString kRepDebit = QStringLiteral(u"بدهکار");
inline const QString kRepCredit = QStringLiteral(u"بستانکار");
// The colon is the first character here, and RepAsnad places the date to the left of this label
// with a gap beside the colon.
inline const QString kRepReportDate = QStringLiteral(u":تاريخ گزارش");
inline const QString kRepPage = QStringLiteral(u"صفحه");
inline const QString kRepOf = QStringLiteral(u"از");
inline const QString kTitleTemporary = QStringLiteral(u"گزارش كليه اسناد موقت");
inline const QString kTitleBalanced = QStringLiteral(u"گزارش كليه اسناد موقت موازنه");
inline const QString kTitleUnbalanced = QStringLiteral(u"گزارش كليه اسناد موقت ناموازنه");
inline const QString kTitleFinal = QStringLiteral(u"گزارش اسناد قطعي");
inline const QString kNoRecords = QStringLiteral(u"انتخاب شما فاقد ركورد در ديتا بيس ميباشد");

} // namespace tarvelo::accounting::voucherlist::texts
