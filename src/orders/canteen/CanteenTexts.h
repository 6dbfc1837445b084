/*
 * Holds the wording of the canteen screen together with the group name and unit price that
 * CanteenSale passes to its totals, so an edit here can change what a customer pays.
 */
#pragma once
// The canteen screen's own texts.
#include "orders/core/OrderTexts.h"

#include <QString>

namespace tarvelo::orders::canteen {

inline const QString kNoCodeFirst = QStringLiteral("ابتدا كد مشترك را وارد نموده و سپس ثبت سفارش نماييد");
inline const QString kOneItemOnly = QStringLiteral("امكان ثبت بيش از يك كالا/غذا در هر فاكتور وجود ندارد");
// A reference, not a copy: rewording texts::kBoughtToday changes this too.
inline const QString &kBoughtToday = texts::kBoughtToday;
inline const QString kCardUnknown = QStringLiteral("کارت يا مچ بند مورد نظر شناسايي نشد");
inline const QString kWorkGroupFirst = QStringLiteral("گروه كاري براي چاپ فاكتور را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
// Matched with == against the customer's type, so it must keep the stored letters: the same name
// with a Persian yeh gets no fixed price.
inline const QString kFixedPriceGroup = QStringLiteral("تيرسان");
inline const QString kCapCode = QStringLiteral("كد مشتري");
inline const QString kCapName = QStringLiteral("نام مشتري");
inline const QString kCapGroup = QStringLiteral("گروه مشتري");
inline const QString kCapCredit = QStringLiteral("مانده اعتبار");
// The spaces at both ends belong to the text; a comparison must include them.
inline const QString kCapSave = QStringLiteral(" ثبت سفارش ");
inline const QString kCapNew = QStringLiteral("سفارش جديد");
inline const QString kCapMealTime = QStringLiteral("زمان سفارش");
inline const QString kCapWorkGroup = QStringLiteral("تعيين گروه كاري براي چاپ فاكتور");
inline const QString kCapDate = QStringLiteral("تاريخ فاکتور");
// Written with the Persian kaf, unlike kCapCode, so the two words do not compare equal.
inline const QString kHeadCode = QStringLiteral("کد");
inline const QString kHeadUnitPrice = QStringLiteral("في");
inline const QString kHeadAmount = QStringLiteral("في کل");
inline const QString kCategoryEmpty = QStringLiteral("دسته بندي انتخاب شده فاقد آيتم مي باشد");

// Customers of this group pay one fixed price a unit, whatever the menu says.
inline constexpr double kFixedGroupPrice = 30000;

} // namespace tarvelo::orders::canteen
