/*
 * Keeps the Persian captions, titles and messages of the voucher printout in one place, as inline
 * constants that the including sources share; there is no logic here.
 */
#pragma once
#include <QString>

// The texts of the voucher printout.
namespace tarvelo::accounting::vouchers::printout {

inline const QString kHeadAccount = QStringLiteral(u"حساب");
inline const QString kHeadDesc = QStringLiteral(u"شرح");
inline const QString kHeadRef = QStringLiteral(u"عطف");
inline const QString kHeadPart = QStringLiteral(u"مبلغ جزء");
inline const QString kHeadDebit = QStringLiteral(u"بدهكار");
inline const QString kHeadCredit = QStringLiteral(u"بستانكار");
inline const QString kHeadMarkaz = QStringLiteral(u"مركز هزينه");
inline const QString kHeadJoze = QStringLiteral(u"جزء شناور");
// The colon stands first in this string and in the number and date captions below. In a
// left-to-right paragraph it is drawn left of the Persian words, which is after them for the
// reader, so moving it to the end would change its place on paper.
inline const QString kReportDate = QStringLiteral(u":تاريخ گزارش");
inline const QString kPage = QStringLiteral(u"صفحه");
inline const QString kOf = QStringLiteral(u"از");
inline const QString kTemporaryNumber = QStringLiteral(u":شماره سند موقت");
inline const QString kTemporaryDate = QStringLiteral(u":تاريخ سند موقت");
inline const QString kTotal = QStringLiteral(u"جمع");
inline const QString kTitleTemporary = QStringLiteral(u"گزارش سند موقت");
inline const QString kTitleFinal = QStringLiteral(u"گزارش سند قطعي");
inline const QString kFinalNumber = QStringLiteral(u":شماره سند قطعي");
inline const QString kFinalDate = QStringLiteral(u":تاريخ سند قطعي");
inline const QString kNoSignatures = QStringLiteral(u"تنظيمات مربوط به تعيين امضاهاي زير گزارش انجام نشده است");
inline const QString kNoRecord = QStringLiteral(u"انتخاب شما فاقد ركورد در ديتا بيس ميباشد");

} // namespace tarvelo::accounting::vouchers::printout
