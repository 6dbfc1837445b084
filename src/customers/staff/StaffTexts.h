/*
 * Holds the title, column headings, sum captions and role names of the printed staff sales layouts
 * as inline constants, so the source files that include them share one object per text.
 * QStringLiteral lays out the characters at compile time, so start-up copies none of them.
 */
#pragma once
#include <QString>

// Texts of the staff sales layouts.
namespace tarvelo::customers::txt::staff {

inline const QString kStaffTitle = QStringLiteral("گزارش فروش براساس كالاي فروخته شده");
inline const QString kFrom = QStringLiteral("از تاريخ");
inline const QString kTo = QStringLiteral("تا تاريخ");
inline const QString kRestaurantQty = QStringLiteral("رستوران تعدادي");
inline const QString kHallQty = QStringLiteral("تالار تعدادي");
inline const QString kAmounts = QStringLiteral("جمع ريالي");
inline const QString kRow = QStringLiteral("رديف");
inline const QString kDish = QStringLiteral("نام غذا");
inline const QString kStaff = QStringLiteral("کارمندي");
inline const QString kGuest = QStringLiteral("مهمان");
inline const QString kFree = QStringLiteral("آزاد");
inline const QString kLineTotal = QStringLiteral("جمع کل");
inline const QString kTotalQty = QStringLiteral("تعداد کل");
inline const QString kRestaurantSum = QStringLiteral("جمع رستوران");
inline const QString kHallSum = QStringLiteral("جمع تالار");
// The last word is spelled with the Arabic kaf, while kLineTotal spells the same word with the
// Persian keheh. They look alike but compare unequal, so compare against the constant and not a
// retyped word.
inline const QString kAmountTotal = QStringLiteral("مبلغ كل");
inline const QString kCashier = QStringLiteral("صندوقدار");
inline const QString kAccountant = QStringLiteral("حسابدار");
inline const QString kManagement = QStringLiteral("مديريت");
inline const QString kStaffQty = QStringLiteral("تعداد کارمندي");
inline const QString kGuestQty = QStringLiteral("تعداد مهمان");
inline const QString kFreeQty = QStringLiteral("تعداد آزاد");
inline const QString kRestaurantStats = QStringLiteral("تعداد آماري رستوران");
inline const QString kHallStats = QStringLiteral("تعداد آماري تالار");
inline const QString kBothStats = QStringLiteral("تعداد آماري رستوران - تالار");
inline const QString kStatsTotal = QStringLiteral("جمع");

} // namespace tarvelo::customers::txt::staff
