/*
 * Holds the captions, choice lists and refusals of the nature form, in the same txt namespace as
 * FormTexts.h, so one name cannot be defined in both for code that includes both headers.
 */
#pragma once
// Texts of the nature form of the general accounts.
#include <QString>
#include <QStringList>

namespace tarvelo::accounting::chart::txt {

inline const QString kNatureCaption = QStringLiteral(u"تعيين ماهيت كدينگ");
inline const QString kHeadType = QStringLiteral(u"نوع");
// The chosen word itself is what the form passes on to be saved, not its position. Reordering a
// list changes only the display, but rewording an entry leaves stored values with the old word.
inline const QStringList kTypeItems = {QStringLiteral(u"ترازنامهاي"), QStringLiteral(u"سود و زياني"), QStringLiteral(u"انتظامي"), QStringLiteral(u"انتقالي"), QStringLiteral(u"كنترلي")};
inline const QString kHeadGroup = QStringLiteral(u"گروه");
inline const QStringList kGroupItems = {QStringLiteral(u"دارايي"), QStringLiteral(u"هزينه"), QStringLiteral(u"درآمد"), QStringLiteral(u"بدهي"), QStringLiteral(u"مطالبات"), QStringLiteral(u"سرمايه"), QStringLiteral(u"ذخاير"), QStringLiteral(u"خريد"), QStringLiteral(u"فروش"), QStringLiteral(u"اندوخته"), QStringLiteral(u"حقوق صاحبان سهام"), QStringLiteral(u"حقوق صاحبان سرمايه")};
inline const QString kHeadMahiyat = QStringLiteral(u"ماهيت");
inline const QStringList kMahiyatItems = {QStringLiteral(u"دائمي"), QStringLiteral(u"موقت")};
inline const QString kHeadMandeh = QStringLiteral(u"مانده");
inline const QStringList kMandehItems = {QStringLiteral(u"بدهكار"), QStringLiteral(u"بستانكار"), QStringLiteral(u"خنثي")};
inline const QString kLabelCol = QStringLiteral(u"كد كل");
inline const QString kNatureEdit = QStringLiteral(u"ويرايش");
inline const QString kNatureSave = QStringLiteral(u"ثبت");
inline const QString kBack = QStringLiteral(u"بازگشت");
inline const QString kBackTip = QStringLiteral(u"انصراف/بازگشت");
inline const QString kPrev = QStringLiteral(u"قبلي");
inline const QString kNext = QStringLiteral(u"بعدي");
inline const QString kHeadNatureCol = QStringLiteral(u"كدكل");
inline const QString kHeadNatureDesc = QStringLiteral(u"شرح");
inline const QString kNoGeneralCodes = QStringLiteral(u"هيچ كد كلي تعريف نشده است");
inline const QString kNatureInFinal = QStringLiteral(u"كد كل مورد نظر در اسناد قطعي استفاده شده است، امكان تغيير ماهيت آن امكان پذير نميباشد");
// FrmMahiyat compares a refusal's text with this one and the next to decide which box gets the
// focus, so the two have to stay different and the refusal has to carry exactly these words.
inline const QString kNoMandeh = QStringLiteral(u"بدون تعيين وضعيت مانده امكان ثبت وجود ندارد");
inline const QString kNoMahiyat = QStringLiteral(u"بدون تعيين وضعيت ماهيت امكان ثبت وجود ندارد");

} // namespace tarvelo::accounting::chart::txt
