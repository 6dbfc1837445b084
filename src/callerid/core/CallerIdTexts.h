#pragma once
// The caller-ID texts shared by the order screens and the console.
#include <QString>
#include <QStringList>

namespace tarvelo::callerid::texts {

using namespace Qt::StringLiterals;

// Box makers, compared letter for letter (Arabic kaf and Persian keheh differ).
inline const QString kMakerSegal = u"شركت پردازشگران اوج سگال"_s;
inline const QString kMakerCaspian = u"شركت كاسپين"_s;
inline const QString kMakerDanzheh = u"شركت دانژه"_s;
// This whole text is also the tail of kMakerLibraryPanel, so a "contains" test would confuse the
// two.
inline const QString kMakerLibrary = u"اوج سگال جديد"_s;
// kMakerSegal plus one last word: a prefix test would take it for that maker.
inline const QString kMakerLibraryPanel = u"شركت پردازشگران اوج سگال جديد"_s;
// Same words as the constant above, but the first is spelled with keheh, not kaf. QString's ==
// keeps them apart, so each spelling needs its own constant.
inline const QString kMakerLibraryPanelKeheh = u"شرکت پردازشگران اوج سگال جديد"_s;
inline const QString kMakerSoroush = u"شرکت سروش پيام آسيا"_s;
inline const QString kMakerSoren = u"شرکت سورن"_s;

// Lines 1 to 8 as words.
inline const QStringList kLineWords = {u"يك"_s, u"دو"_s, u"سه"_s, u"چهار"_s, u"پنج"_s, u"شش"_s, u"هفت"_s, u"هشت"_s};

// The call list.
inline const QString kHeaderLine = u"خط"_s;
inline const QString kHeaderNumber = u"شماره تماس"_s;
inline const QString kHeaderCode = u"كد مشترك"_s;
inline const QString kHeaderName = u"نام مشترك"_s;
inline const QString kHeaderLastPurchase = u"آخرين خريد"_s;
inline const QString kHeaderTime = u"ساعت"_s;
inline const QString kHeaderYearPurchases = u"خريد امسال"_s;
inline const QString kCallerAddressLabel = u"تلفن تماس گيرنده: "_s;
inline const QString kDeleteCallQuestion = u"آيا نسبت به حذف تماس انتخابي اطمينان داريد؟"_s;
// Keep the blank at both ends: it lets the fragment stand between other words.
inline const QString kPollErrorPart = u" بخش  کالر آي دي "_s;
inline const QString kCentralModeActive = u"كالر آي دي به صورت سيستم متمركز جديد فعال مي باشد"_s;
inline const QString kNoSettings = u" ابتدا تنظيمات كالر آيدي را انجام داده و سپس براي استفاده آن اقدام نماييد"_s;
inline const QString kInvalidPort = u"پورت وارد شده براي كالر آيدي صحيح نمي باشد"_s;

// The caller-ID frame of an order screen.
inline const QString kTakeCall = u"ثبت سفارش"_s;
inline const QString kDeleteCall = u"حذف تماس"_s;
inline const QString kRegisterCaller = u"ثبت اشتراك"_s;
inline const QString kStartReader = u"كالر آي دي"_s;
inline const QString kSettingsButton = u"تنظيمات كالر آي دي"_s;
inline const QString kDisplayCount = u"تعداد نمايش"_s;
inline const QString kNotAllowed = u"گزينه انتخابي براي كاربر جاري فعال نمي باشد"_s;

}  // namespace tarvelo::callerid::texts
