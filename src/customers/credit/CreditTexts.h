#pragma once
#include "app/definitions/DefinitionTexts.h"

#include <QString>

// Texts of the credit withdrawal.
namespace tarvelo::customers::txt {

inline const QString kWithdrawCaption = QStringLiteral("برداشت از اعتبار");
inline const QString kUnknownSubscriber = QStringLiteral("اشتراك وارد شده صحيح نمي باشد");
inline const QString kCodeMissing = QStringLiteral("کد مشترک را مشخص نماييد");
inline const QString kPurchaseMissing = QStringLiteral("مبلغ خريد مشترک را مشخص نماييد");
inline const QString kPlaceMissing = QStringLiteral("مرکز کسر اعتبار را مشخص نماييد");
inline const QString kPinMissing = QStringLiteral("رمز را وارد نماييد");
inline const QString kCreditShortfall = QStringLiteral("مبلغ اعتبار براي خريد جاري کافي نمي باشد");
// Ours: the shortfall against a balance another desk changed since the
// screen showed it, naming the balance now.
inline QString creditChangedElsewhere(const QString &balance)
{
    return QStringLiteral("اعتبار مانده اين مشترک پس از نمايش در ايستگاه ديگري تغيير كرده و اكنون ") + balance
           + QStringLiteral(" ريال است؛ ") + kCreditShortfall;
}
inline const QString kPinWrong = QStringLiteral("رمز وارد شده صحيح نمي باشد");
inline const QString kPinChangeCodeMissing = QStringLiteral("ابتدا کد فرد مورد نظر را مشخص نماييد");
inline const QString kCurrentPinWrong = QStringLiteral("رمز عبور فعلي وارد شده صحيح نمي باشد");
inline const QString kNewPinMismatch = QStringLiteral("رمز عبور جديد با تکرار آن همخواني ندارد");
inline const QString kNewPinSaved = QStringLiteral("رمز جديد در سيستم ثبت گرديد");
inline const QString kPlaceShop = QStringLiteral("غرفه فروشگاه");
inline const QString kPlaceClothes = QStringLiteral("غرفه پوشاک");
inline const QString kPlaceHousehold = QStringLiteral("غرفه لوازم خانگي");

// Our word: 9999 is the carry-over's marker and cannot be typed as a receipt.
inline const QString kReceiptReserved = app::definitions::text::kReceiptReserved;

} // namespace tarvelo::customers::txt
