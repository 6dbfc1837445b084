#pragma once
// Texts of the date routines, exactly as the program shows them.
#include <QString>

namespace tarvelo::calendar::texts {

// Weekday names, Saturday first (Qt day 6 ... Friday day 5).
inline const QString kSaturday = QStringLiteral("شنبه");
inline const QString kSunday = QStringLiteral("يکشنبه");
inline const QString kMonday = QStringLiteral("دوشنبه");
inline const QString kTuesday = QStringLiteral("سه شنبه");
inline const QString kWednesday = QStringLiteral("چهارشنبه");
inline const QString kThursday = QStringLiteral("پنجشنبه");
inline const QString kFriday = QStringLiteral("جمعه");

// The date check's rejection; a zero-width non-joiner joins "مي" and "باشد".
inline const QString kBadDateFormat = QStringLiteral("فرمت تاريخ وارد شده اشتباه مي" "\u200C" "باشد");
// The wording of the check for a year, month or day below 1 (a plain space).
inline const QString kBadDateBelowOne = QStringLiteral("فرمت تاريخ وارد شده اشتباه مي باشد");

} // namespace tarvelo::calendar::texts
