#pragma once
// The fixed texts the roll invoices print or show.
#include <QString>

namespace tarvelo::invoices {

inline const QString kMsgInvoiceNotFound = QStringLiteral("مشكلي در پيدا كردن فاكتور پيش آمده است، لطفا فاكتور ثبت شده را دوباره براي چاپ ارسال نماييد");
inline const QString kReprint = QStringLiteral("چاپ مجدد");
inline const QString kWordAddress = QStringLiteral("آدرس");
// The phone after its caption starts with a left-to-right mark: without it the
// digits after Persian text take the Arabic-number rule and a phone such as
// "021-88001122" prints as "88001122-021".
inline const QString kPhone = QStringLiteral(" تلفن: ") + QChar(0x200E);
inline const QString kCorrectionBanner = QStringLiteral("فاكتور اصلاحي");
inline const QString kBalanceOwes = QStringLiteral("بدهکار ميباشد");
inline const QString kBalanceCredit = QStringLiteral("بستانکار مي باشد");
inline const QString kBalanceLine = QStringLiteral("مانده حساب شما با احتساب اين فاکتور");
inline const QString kBalanceIs = QStringLiteral("ميباشد");

} // namespace tarvelo::invoices
