#pragma once
// Texts of the order settings, as the system shows them.
#include <QString>

namespace tarvelo::orders::texts {

inline const QString kBadStartNum = QStringLiteral("باكس مربوط به شروع شماره سفارش صحيح نمي باشد");
inline const QString kBadPeriod = QStringLiteral("باكس مربوط به دوره شماره سفارش صحيح انتخاب نشده است");
inline const QString kBadTaxPercent = QStringLiteral("درصد مربوط به محاسبه ماليات صحيح نمي باشد");
inline const QString kSettingsRight = QStringLiteral("گزينه انتخابي براي كاربر جاري فعال نمي باشد");
inline const QString kDefaultServingPlace = QStringLiteral("داخل رستوران");
inline const QString kNoSettingsPeriod = QStringLiteral("تنظيمات بخش سفارش تعيين نشده است؛ لطفا پس از تعيين تنظيمات مربوطه به بخش ثبت سفارش مراجعه نمائيد");
inline const QString kPrintNoSettings = QStringLiteral("تنظيمات بخش سفارش براي كاربر انتخابي صورت نگرفته است");
// The number boxes as a refusal names them (the tab's captions).
inline const QString kBoxStartNum = QStringLiteral("شروع شماره سفارش");
inline const QString kBoxMRight = QStringLiteral("شماره كاربر براي كالرآي دي");
inline const QString kBoxService = QStringLiteral("درصد هزينه سرويس داخل رستوران");
inline const QString kBoxTax = QStringLiteral("درصد ماليات");
inline const QString kBoxDuties = QStringLiteral("درصد مقدار عوارض در ارزش افزوده");
inline const QString kBoxTop = QStringLiteral("فاصله بالا");
inline const QString kBoxBottom = QStringLiteral("فاصله پايين");
// Our own: a second settings row for one user is refused.
inline const QString kUserHasSettings = QStringLiteral("براي اين كاربر تنظيمات سفارش قبلاً ثبت شده است");
// Our own: a settings row names no user of the program (code or name unknown).
inline const QString kSettingsUserFirst = QStringLiteral("ابتدا كاربر را از فهرست انتخاب نماييد");

} // namespace tarvelo::orders::texts
