/*
 * Holds the Persian captions, column headings, option names, button texts and refusals of the
 * voucher list as inline constants, so the sources that include them share one object per text.
 * VoucherList.cpp hands out the refusals, and PrintTexts.h adds the printout's texts to the same
 * namespace. A name used in one of the two headers must therefore not be used again in the other.
 */
#pragma once
#include <QString>

// The texts of the voucher list.
namespace tarvelo::accounting::voucherlist::texts {

inline const QString kCaption = QStringLiteral(u"انتخاب سند");
// The five refusals of rights are returned unchanged by actionRefusal, openVouchersRefusal and
// printRefusal. Callers read an empty result as permission, so none of these texts may ever be
// made empty.
inline const QString kNoViewRight = QStringLiteral(u"امكان ديدن سند براي كاربر جاري وجود ندارد");
inline const QString kNoEditRight = QStringLiteral(u"امكان ويرايش سند براي كاربر جاري وجود ندارد");
inline const QString kNoDeleteRight = QStringLiteral(u"امكان حذف سند براي كاربر جاري وجود ندارد");
inline const QString kNoOpenRight = QStringLiteral(u"امكان مديريت سندهاي در حال ويرايش براي كاربر جاري وجود ندارد");
inline const QString kNoPrintRight = QStringLiteral(u"امكان گزارشگيري از اسناد براي كاربر جاري وجود ندارد");
inline const QString kNothingFound = QStringLiteral(u"با جستجو مورد نظر ركوردي يافت نشد");
inline const QString kChooseVoucher = QStringLiteral(u"ابتدا سند مورد نظر را انتخاب نمائيد");
inline const QString kBalanced = QStringLiteral(u"موازنه");
// RepAsnad.cpp has a colour of the same name. The two stay apart because this one is reached
// through the texts namespace.
inline const QString kUnbalanced = QStringLiteral(u"ناموازنه");

inline const QString kRank = QStringLiteral(u"رديف");
inline const QString kDate = QStringLiteral(u"تاريخ سند");
inline const QString kNumber = QStringLiteral(u"شمارهسند");
inline const QString kDescription = QStringLiteral(u"شرح");
inline const QString kUser = QStringLiteral(u"كاربر");
inline const QString kFinalUser = QStringLiteral(u"قطعي كننده");
inline const QString kDebit = QStringLiteral(u"بدهكار");
inline const QString kCredit = QStringLiteral(u"بستانكار");
inline const QString kKind = QStringLiteral(u"نوع");

// The search options have constants of their own even where the words equal a heading: kByDate
// reads like kDate, and changing one leaves the other as it is.
inline const QString kByNumber = QStringLiteral(u"شماره سند");
inline const QString kByDate = QStringLiteral(u"تاريخ سند");
inline const QString kByDescription = QStringLiteral(u"شرح");
inline const QString kShowTotals = QStringLiteral(u"بدهكار بستانكار نمايش داده شود");
inline const QString kShowFrame = QStringLiteral(u"نحوه نمايش اسناد");
inline const QString kAll = QStringLiteral(u"كليه اسناد");
inline const QString kOnlyBalanced = QStringLiteral(u"فقط اسناد موازنه");
inline const QString kOnlyUnbalanced = QStringLiteral(u"فقط اسناد غير موازنه");
inline const QString kTemporaryList = QStringLiteral(u"اسناد موقت");
inline const QString kFinalList = QStringLiteral(u"اسناد قطعي");
inline const QString kCount = QStringLiteral(u"تعداد اسناد موجود:");
inline const QString kView = QStringLiteral(u"ديدن سند");
inline const QString kEdit = QStringLiteral(u"ويرايش سند");
inline const QString kDelete = QStringLiteral(u"حذف سند");
inline const QString kTabPrint = QStringLiteral(u"چاپ");
inline const QString kDateRepOk = QStringLiteral(u"تاريخ گزارش درج شود");
inline const QString kDirectPrint = QStringLiteral(u"ارسال مستقيم به پرينتر");
inline const QString kFrom = QStringLiteral(u"از ");
inline const QString kTo = QStringLiteral(u"تا ");
inline const QString kOpenVouchers = QStringLiteral(u"مديريت اسناد در حال ويرايش");
inline const QString kPrint = QStringLiteral(u"چاپ ");
// Begins with five spaces, as kCancel does, while the tip below is the bare word; the two cannot
// stand in for each other in a comparison.
inline const QString kConfirm = QStringLiteral(u"     تاييد");
inline const QString kConfirmTip = QStringLiteral(u"تاييد");
inline const QString kCancel = QStringLiteral(u"     انصراف");
inline const QString kCancelTip = QStringLiteral(u"انصراف/بازگشت");

} // namespace tarvelo::accounting::voucherlist::texts
