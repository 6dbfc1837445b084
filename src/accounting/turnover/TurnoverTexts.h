/*
 * Holds the Persian messages that Turnover puts into the refusal of its result, where an empty
 * string means success, so none of them may be empty.
 */
#pragma once
#include <QString>

// The refusals of the account turnover search.
namespace tarvelo::accounting::turnover::texts {

// Given for an upper code without a lower one at any of the three account levels.
inline const QString kBadRange = QStringLiteral(u"انتخاب مورد نظر صحيح نمي باشد");
inline const QString kBadCentreRange = QStringLiteral(u"انتخاب مركز مورد نظر صحيح نمي باشد");
inline const QString kNeedCentre = QStringLiteral(u"بدون انتخاب مركز؛ تهيه گزارش امكان پذير نميباشد");
inline const QString kNeedFloating = QStringLiteral(u"بدون انتخاب شناور؛ تهيه گزارش امكان پذير نميباشد");
inline const QString kBadDate = QStringLiteral(u" تاريخ وارد شده صحيح نمي باشد");
inline const QString kNothingFound = QStringLiteral(u"ركوردي براي جستجوي مورد نظر پيدا نشد");
inline const QString kCentreAndFloating = QStringLiteral(u"شما نمي توانيد مراكز و شناور را با هم فيلتر نمائيد");

} // namespace tarvelo::accounting::turnover::texts
