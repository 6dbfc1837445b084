/*
 * Holds the Persian texts of the loan screens as namespace constants: captions, list choices,
 * column heads and messages. Being inline, each is one QString shared by all the sources that
 * include the header, and QStringLiteral lays its characters out at compile time. Some are more
 * than display text: the form fills its choice lists with them, joins some around a number, and
 * compares one with the text of a refusal.
 */
#pragma once
#include <QString>

namespace tarvelo::accounting::loans::texts {

// Messages for a loan entry that lacks something; each names what is missing, so the user knows
// which box to go back to. The letters are the Arabic yeh and kaf (ي, ك). QString compares code by
// code, so the same word typed with the Persian ی or ک is a different string.
inline const QString kNoKind = QStringLiteral(u"نوع وام يا اقساط را تعينن نماييد");
inline const QString kNoParty = QStringLiteral(u"نام دريافت و يا پرداخت كننده اقساط را تعيين نماييد");
inline const QString kNoRemaining = QStringLiteral(u"مبلغ باقيمانده وام براي محاسبه آن، وارد نشده است");
inline const QString kNoStart = QStringLiteral(u"تاريخ شروع اقساط وارد نشده است");
inline const QString kNoBasis = QStringLiteral(u"مبناي اقساط وارد نشده است");
inline const QString kNoCountOrAmount = QStringLiteral(u"تعداد و يا مبلغ اقساط، وارد نشده است");
// The spaces at both ends are part of the text: this piece and the next are joined to others
// without a separator, and trimming them would run the words together.
inline const QString kInstalmentNumber = QStringLiteral(u" قسط شماره ");
inline const QString kConcerning = QStringLiteral(u" مربوط به ");

inline const QString kCaption = QStringLiteral(u"اقساط/وام");
inline const QString kTabLoans = QStringLiteral(u"اقساط");
inline const QString kTabReport = QStringLiteral(u"گزارش از اقساط");
// The two kinds are both the choices of the form's kind list and the words a loan's kind is shown
// by. Changing a word here changes the choice offered, while loans already stored keep the old
// one.
inline const QString kPaid = QStringLiteral(u"پرداختي");
inline const QString kReceived = QStringLiteral(u"دريافتي");
// The four bases follow the same rule as the kinds: they fill the form's basis list after an empty
// first entry, in this order.
inline const QString kDaily = QStringLiteral(u"روزانه");
inline const QString kWeekly = QStringLiteral(u"هفتگي");
inline const QString kMonthly = QStringLiteral(u"ماهيانه");
inline const QString kYearly = QStringLiteral(u"ساليانه");
inline const QString kLblKind = QStringLiteral(u"نوع ");
inline const QString kLblDate = QStringLiteral(u"تاريخ سند");
inline const QString kLblParty = QStringLiteral(u"شخص گيرنده/دهنده");
inline const QString kLblTotal = QStringLiteral(u"مبلغ كل وام");
inline const QString kLblRemaining = QStringLiteral(u"مبلغ باقيمانده");
inline const QString kLblEntrance = QStringLiteral(u"مبلغ ورودي/بالابود");
inline const QString kLblEach = QStringLiteral(u"مبلغ هر قسط");
inline const QString kLblFirst = QStringLiteral(u"تاريخ اولين قسط");
inline const QString kLblCount = QStringLiteral(u"تعداد قسط");
inline const QString kLblBasis = QStringLiteral(u"مبناي قسط بندي");
inline const QString kOptFree = QStringLiteral(u"قرض الحسنه");
inline const QString kOptInterest = QStringLiteral(u"با سود");
inline const QString kLblRate = QStringLiteral(u"كارمزد/سود");
inline const QString kPercent = QStringLiteral(u"درصد");
inline const QString kChkEvery = QStringLiteral(u"براساس هر");
inline const QString kDays = QStringLiteral(u"روز");
inline const QString kChkMethod = QStringLiteral(u"سود مبلغ كل در دوره پرداخت");
inline const QString kChkClosed = QStringLiteral(u"سند جاري مختومه گرديد");
inline const QString kCalc = QStringLiteral(u"محاسبه آزمايشي");
inline const QString kLblCountPanel = QStringLiteral(u"تعداد اقساط");
inline const QString kLblInterestEach = QStringLiteral(u"سود هر قسط");
inline const QString kLblInterestTotal = QStringLiteral(u"مبلغ كل سود");
inline const QString kLblInterestAndMarkup = QStringLiteral(u"مبلغ سود و بالابود");
inline const QString kLblTotalReceived = QStringLiteral(u"مبلغ كل دريافتي");

inline const QString kHeadKind = QStringLiteral(u"نوع قسط/وام");
inline const QString kHeadParty = QStringLiteral(u"دريافت/پرداخت كننده");
inline const QString kHeadBasis = QStringLiteral(u"مبناي اقساط");
inline const QString kHeadEntrance = QStringLiteral(u"مبلغ ورودي");
inline const QString kHeadEach = QStringLiteral(u"هر قسط");
inline const QString kHeadCount = QStringLiteral(u"تعداد");
inline const QString kHeadStart = QStringLiteral(u"تاريخ شروع");
inline const QString kHeadDue = QStringLiteral(u"سررسيد");
inline const QString kHeadAmount = QStringLiteral(u"مبلغ");
inline const QString kHeadDesc = QStringLiteral(u"شرح");

inline const QString kChkRemainderFirst = QStringLiteral(u"ناهمگوني اقساط در قسط اول منظور گردد");
inline const QString kReceive = QStringLiteral(u"اعلام وصول قسط");
inline const QString kLblReceiptDate = QStringLiteral(u"تاريخ وصول قسط");
inline const QString kOnlyReceived = QStringLiteral(u"فقط وصول شده ها");
inline const QString kOnlyNotReceived = QStringLiteral(u"فقط وصول نشده ها");
inline const QString kToAlarm = QStringLiteral(u"اعلام اقساط در فرم هشدار");
// Texts of the receipts, the report and the checks of what a loan stores.
inline const QString kLblOwed = QStringLiteral(u"مانده اقساط وصول نشده");
inline const QString kHeadReceived = QStringLiteral(u"تاريخ وصول");
inline const QString kHeadLoan = QStringLiteral(u"شماره وام");
inline const QString kBadCount = QStringLiteral(u"تعداد اقساط معتبر نمي باشد");
inline const QString kBadDays = QStringLiteral(u"تعداد روز معتبر نمي باشد");
inline const QString kNoReceiptDate = QStringLiteral(u"تاريخ وصول قسط وارد نشده است");
inline const QString kNoInstalment = QStringLiteral(u"قسطي براي اعلام وصول انتخاب نشده است");
// The form compares the text of a caught refusal with this constant to tell that the loan must be
// read again, so whoever refuses a second receipt has to use this same constant.
inline const QString kAlreadyReceived = QStringLiteral(u"وصول اين قسط قبلاً اعلام شده است");
// ours: a plan changed under what was already received of it.
inline const QString kCountBelowReceived = QStringLiteral(u"تعداد اقساط از تعداد اقساط وصول شده اين وام كمتر است");
inline const QString kPlanBelowReceived = QStringLiteral(u"مبلغ اقساط اين وام از مبلغ اقساط وصول شده آن كمتر مي شود");
// This and the next text answer the same outcome, no alarm added. The form picks this one when
// nothing is owed any more, the other when something is still owed.
inline const QString kNothingDue = QStringLiteral(u"قسط وصول نشده اي براي اعلام وجود ندارد");
inline const QString kAllAnnounced = QStringLiteral(u"اقساط وصول نشده اين وام قبلاً در فرم هشدار اعلام شده است");
// Start and end are joined around the number of alarms added, so the trailing space here and the
// leading one in the next text keep the number apart from the words: start + "3" + end.
inline const QString kAlarmsSentStart = QStringLiteral(u"تعداد ");
inline const QString kAlarmsSentEnd = QStringLiteral(u" قسط در فرم هشدار اعلام شد");

} // namespace tarvelo::accounting::loans::texts
