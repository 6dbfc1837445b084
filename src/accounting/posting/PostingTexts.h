/*
 * Holds Persian interface texts as inline constants, so the files that include the header share
 * one object for each text. There is no logic here; the characters are to be taken as they stand,
 * leading spaces and dots included. Most texts are complete, but the question about closing one
 * voucher is kept in two pieces with room for a number between them.
 */
#pragma once
#include <QString>

// The texts of the posting screens: the choice of vouchers to post, the
// posting window and the list of vouchers held open.
namespace tarvelo::accounting::posting::texts {

// The texts use the Arabic letters yeh (U+064A) and kaf (U+0643), not the Persian forms. They look
// much alike but are different characters, so a word typed on a Persian keyboard does not compare
// equal to the same word here.
inline const QString kCaption = QStringLiteral(u"انتخاب اسناد براي قطعي كردن سند موقت");
inline const QString kTabChoose = QStringLiteral(u"انتخاب اسناد");
inline const QString kTabSelected = QStringLiteral(u"نمايش اسناد انتخابي");
inline const QString kTabFinal = QStringLiteral(u"اسناد قطعي شده");
inline const QString kRangeKindFrame = QStringLiteral(u"نوع انتخاب");
inline const QString kByNumber = QStringLiteral(u"بر اساس شماره اسناد");
inline const QString kByDate = QStringLiteral(u"بر اساس تاريخ اسناد");
inline const QString kNumberFrame = QStringLiteral(u"بر اساس شماره اسناد موقت");
inline const QString kFromNumber = QStringLiteral(u"از شماره");
inline const QString kToNumber = QStringLiteral(u"تا شماره");
inline const QString kDateFrame = QStringLiteral(u"بر اساس تاريخ اسناد موقت");
inline const QString kFromDate = QStringLiteral(u"از تاريخ");
inline const QString kToDate = QStringLiteral(u"تا تاريخ");
inline const QString kKindFrame = QStringLiteral(u"نوع قطعي كردن");
// The three kinds differ in how many final vouchers come out. With five temporary vouchers on two
// days, the first wording means five final vouchers, the second two and the third one.
inline const QString kKindEach = QStringLiteral(u"هر سند موقت يك سند قطعي شود");
inline const QString kKindDay = QStringLiteral(u"مجموع يك روز يك سند قطعي شود");
inline const QString kKindAll = QStringLiteral(u"كل مجموعه يك سند قطعي شود");
inline const QString kKeepNumber = QStringLiteral(u"شماره سند قطعي برابر شماره سند موقت");
inline const QString kFinalDateFrame = QStringLiteral(u"تاريخ سند قطعي");
inline const QString kDateOwn = QStringLiteral(u"تاريخ سند قطعي برابر تاريخ سند موقت");
inline const QString kDateChosen = QStringLiteral(u"تاريخ انتخابي");
inline const QString kDescFrame = QStringLiteral(u"تاريخ  و شرح سند قطعي");
inline const QString kDescOwn = QStringLiteral(u"شرح سندقطعي برابر شرح سند موقت");
inline const QString kDescChosen = QStringLiteral(u"شرح انتخابي");
inline const QString kDescLabel = QStringLiteral(u"شرح سند قطعي");
inline const QString kDescDefault = QStringLiteral(u"طبق اسناد پيوست");
inline const QString kConfirm = QStringLiteral(u"     تاييد");
inline const QString kBack = QStringLiteral(u"بازگشت");
inline const QString kNumberEmpty = QStringLiteral(u"شماره اسناد به صورت صحيح انتخاب نشده است");
inline const QString kNumberOrder = QStringLiteral(u"انتخاب شماره اسناد از كوچك به بزرگ انجام گيرد");
inline const QString kDateEmpty = QStringLiteral(u"تاريخ اسناد به صورت صحيح انتخاب نشده است");
inline const QString kDateOrder = QStringLiteral(u"انتخاب تاريخ اسناد از كوچك به بزرگ انجام گيرد");
inline const QString kNoTemporaryInDates = QStringLiteral(u"براي محدوده تاريخ انتخاب شده هيچ سند موقتي وجود ندارد");
inline const QString kNoFinalInYear = QStringLiteral(u"براي سال مالي جاري سند قطعي ثبت نشده است");
inline const QString kHeadDate = QStringLiteral(u"تاريخ سند");
// The two words are joined by a zero-width non-joiner, while kHeadHeldNumber has an ordinary
// space. The headings look nearly alike but are not equal strings.
inline const QString kHeadNumber = QStringLiteral(u"شماره‌سند");
inline const QString kHeadDesc = QStringLiteral(u"شرح");
inline const QString kHeadMaker = QStringLiteral(u"تنظيم كننده");
inline const QString kHeadPoster = QStringLiteral(u"قطعي كننده");
inline const QString kUnbalancedLegend = QStringLiteral(u"اين رنگ نشان دهنده اسناد موقت غير موازنه ميباشد");
inline const QString kNoViewRight = QStringLiteral(u"امكان ديدن سند براي كاربر جاري وجود ندارد");

// The posting window
inline const QString kProgressCaption = QStringLiteral(u"گروه كامپيوتري ويلنار افزار");
// The dots are stored first. In a left-to-right paragraph they are drawn at the left of the
// Persian words, which is where the sentence ends.
inline const QString kPleaseWait = QStringLiteral(u"...لطفاً چند لحظه صبر نمائيد    ");
inline const QString kCheckingPhase = QStringLiteral(u"بررسي موازنه بودن اسناد انتخاب شده");
inline const QString kPostingPhase = QStringLiteral(u"قطعي كردن اسناد انتخاب شده");

// Vouchers held open
inline const QString kHeldManageButton = QStringLiteral(u"مديريت سندها");
inline const QString kNoHeldRight = QStringLiteral(u"امكان مديريت سندهاي در حال ويرايش براي كاربر جاري وجود ندارد");
inline const QString kHeldTab = QStringLiteral(u"سندهاي در حال ويرايش");
inline const QString kCloseOne = QStringLiteral(u"بستن سند");
inline const QString kCloseAll = QStringLiteral(u"بستن همه اسناد");
inline const QString kHeadHeldNumber = QStringLiteral(u"شماره سند");
inline const QString kHeadHolder = QStringLiteral(u"نام ويرايش كننده");
inline const QString kChooseVoucher = QStringLiteral(u"لطفاً سند مورد نظر را انتخاب نمائيد");
// The start ends with a space and kCloseOneAskEnd begins with two, so a number can be set between
// them without further padding. For voucher 15 the question is the start, then 15, then the end;
// trimming either piece would join the number to a word.
inline const QString kCloseOneAskStart = QStringLiteral(u"آيا نسبت به بستن سند شماره ");
inline const QString kCloseOneAskEnd = QStringLiteral(u"  اطمينان داريد؟");
inline const QString kCloseAllAsk = QStringLiteral(u"آيا نسبت به بستن همه اسناد اطمينان داريد؟");

} // namespace tarvelo::accounting::posting::texts
