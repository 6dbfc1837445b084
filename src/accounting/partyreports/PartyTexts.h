/*
 * Holds the Persian captions and column headings of the party reports as constants shared by the
 * files that include it.
 */
#pragma once
#include <QString>

namespace tarvelo::accounting::partyreports::texts {

inline const QString kCaption = QStringLiteral(u"گزارشات ساده در حسابداري");
inline const QString kTabParties = QStringLiteral(u"گزارش از شناورها");
inline const QString kFrameChoices = QStringLiteral(u"انتخابها");
inline const QString kFrameRange = QStringLiteral(u"محدوده تاريخي اسناد");
inline const QString kDateFrom = QStringLiteral(u"از تاريخ");
inline const QString kDateTo = QStringLiteral(u"تا تاريخ");
inline const QString kDebtors = QStringLiteral(u"بدهكاران");
inline const QString kCreditors = QStringLiteral(u"بستانكاران");
inline const QString kShowBalance = QStringLiteral(u"نمايش مانده");
inline const QString kFilter = QStringLiteral(u"فيلتر");
inline const QString kPrint = QStringLiteral(u"چاپ");
inline const QString kBack = QStringLiteral(u"مرحله قبل");
// PartyLayouts.cpp spells out the same heading words itself, so a new wording here does not reach
// the two printouts built there.
inline const QString kHeadCode = QStringLiteral(u"كد طرف حساب");
inline const QString kHeadName = QStringLiteral(u"نام طرف حساب");
// This and kHeadCredit also head the amount columns of the RptAccTaraf printout, 1843 and 1842
// wide; a longer text has to fit there too.
inline const QString kHeadDebit = QStringLiteral(u"بدهكار");
inline const QString kHeadCredit = QStringLiteral(u"بستانكار");
inline const QString kHeadBalance = QStringLiteral(u"مانده");
inline const QString kHeadVoucher = QStringLiteral(u"شماره سند");
inline const QString kHeadDate = QStringLiteral(u"تاريخ سند");
inline const QString kHeadLine = QStringLiteral(u"شرح رديف");

} // namespace tarvelo::accounting::partyreports::texts
