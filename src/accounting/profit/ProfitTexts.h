#pragma once
#include <QString>

namespace tarvelo::accounting::profit::texts {

inline const QString kAdded = QStringLiteral(u"اضافه مي شود");
inline const QString kDeducted = QStringLiteral(u"كسر مي شود");
inline const QString kTemporary = QStringLiteral(u"موقت");

inline const QString kNoGroup = QStringLiteral(u"شرح گروه انتخاب نشده است");
inline const QString kNoGroupCode = QStringLiteral(u"كد گروه وارد نشده است");
inline const QString kNoRowText = QStringLiteral(u"شرح رديف وارد نشده است");
inline const QString kNoCode = QStringLiteral(u"كدينگ حسابداري وارد نشده است");
inline const QString kNoPlace = QStringLiteral(u"رديف قرارگيري وارد نشده است");
inline const QString kNoEffect = QStringLiteral(u"نوع تاثيرگذاري تعيين نشده است");

inline const QString kBadNumbers = QStringLiteral(u"شماره اسناد به صورت صحيح انتخاب نشده است");
inline const QString kNumbersOrder = QStringLiteral(u"انتخاب شماره اسناد از كوچك به بزرگ انجام گيرد");
inline const QString kBadDates = QStringLiteral(u"تاريخ اسناد به صورت صحيح انتخاب نشده است");
inline const QString kDatesOrder = QStringLiteral(u"انتخاب تاريخ اسناد از كوچك به بزرگ انجام گيرد");
inline const QString kNoDefinition = QStringLiteral(u"تنظيمات بخش سود و زيان انجام نشده است");

} // namespace tarvelo::accounting::profit::texts
