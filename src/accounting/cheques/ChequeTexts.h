/*
 * Holds the Persian wording of the cheque register: refusals, questions, captions, labels and
 * column heads. ChequeRules and ChequeService return or throw some of these texts as messages and
 * pass some labels to the entry checks, so an edit here can reach beyond the screen. The texts
 * write yeh and kaf in their Arabic forms (U+064A and U+0643), so a search typed with the Persian
 * letters U+06CC and U+06A9 won't find them. Being inline constants, they exist once in the
 * program however many files include them.
 */
#pragma once
#include <QString>

namespace tarvelo::accounting::cheques::texts {

// The refusals of forbiddenPair, in the order it tests them. Bounced with endorsed has no text
// because that pair is allowed.
inline const QString kBouncedAndCollected = QStringLiteral(u"امكان انتخاب برگشتي و وصول شد با هم ممكن نمي باشد");
inline const QString kCollectedAndInCollection =
    QStringLiteral(u"امكان انتخاب گزينه وصول شد و گزينه در جريان وصول با هم ممكن نمي باشد");
inline const QString kBouncedAndInCollection =
    QStringLiteral(u"امكان انتخاب گزينه برگشت شد و گزينه در جريان وصول با هم ممكن نمي باشد");
inline const QString kEndorsedAndInCollection =
    QStringLiteral(u"امكان انتخاب گزينه واگذار شد و گزينه در جريان وصول با هم ممكن نمي باشد");
inline const QString kEndorsedAndCollected =
    QStringLiteral(u"امكان انتخاب گزينه واگذار شد و گزينه وصول شد با هم ممكن نمي باشد");
// Handed to the date checks of both validate() overloads, so received and issued cheques share one
// wording.
inline const QString kNoDate = QStringLiteral(u"تاريخ وارد نشده است");
inline const QString kNoAmount = QStringLiteral(u"مبلغ وارد نشده است");
// Asks before dropping the changes of an edit; the next one asks before dropping a new record.
inline const QString kUndoEdit = QStringLiteral(u"آيا نسبت به لغو تغييرات انجام شده اطمينان داريد؟");
inline const QString kUndoNew = QStringLiteral(u"آيا نسبت به لغو ركورد ايجاد شده اطمينان داريد؟");
inline const QString kDeleteQuestion = QStringLiteral(u"آيا نسبت به حذف ركورد ايجاد شده اطمينان داريد؟");
// ours: another workstation saved or deleted the cheque since this one read it.
inline const QString kChangedElsewhere = QStringLiteral(u"اين سند از زمان نمايش توسط كاربر ديگري تغيير يافته است و تغييرات ثبت نشد");
// The rewrite and delete wordings differ because each says what was not done. This one adds that
// the changes were not saved.
inline const QString kDeletedElsewhere = QStringLiteral(u"اين سند از زمان نمايش توسط كاربر ديگري حذف شده است و تغييرات ثبت نشد");
inline const QString kChangedElsewhereDelete = QStringLiteral(u"اين سند از زمان نمايش توسط كاربر ديگري تغيير يافته است و حذف انجام نشد");
// Says only that the cheque is already gone, as a delete has no typed changes to lose.
inline const QString kDeletedElsewhereDelete = QStringLiteral(u"اين سند از زمان نمايش توسط كاربر ديگري حذف شده است");

inline const QString kCaption = QStringLiteral(u"فرم اسناد دريافتني و پرداختني");
inline const QString kTabReceivable = QStringLiteral(u"اسناد دريافتني");
inline const QString kTabPayable = QStringLiteral(u"اسناد پرداختني");
inline const QString kKindCheque = QStringLiteral(u"چك");
inline const QString kKindCash = QStringLiteral(u"نقدي");
inline const QString kKindOther = QStringLiteral(u"ساير موارد");

// This label and the ones for due date, amount, pay date and payee are also arguments of the
// checks in ChequeService.
inline const QString kLblDate = QStringLiteral(u"تاريخ دريافت");
inline const QString kLblDateVosol = QStringLiteral(u"تاريخ وصول");
inline const QString kLblKind = QStringLiteral(u"نوع دريافت");
// One label serves the amount of received cheques, issued cheques and the amount search.
inline const QString kLblAmount = QStringLiteral(u"مبلغ");
inline const QString kLblPayer = QStringLiteral(u"نام پرداخت كننده");
inline const QString kLblBabat = QStringLiteral(u"بابت");
inline const QString kLblAddress = QStringLiteral(u"نشاني ");
inline const QString kLblChequeNumber = QStringLiteral(u"شماره چك");
inline const QString kLblDrawee = QStringLiteral(u"بانك و شعبه ");
inline const QString kLblDeposit = QStringLiteral(u"واريز شود به:");
inline const QString kChkBounced = QStringLiteral(u"چك برگشت شد");
inline const QString kChkCollected = QStringLiteral(u"وصول شد");
inline const QString kChkEndorsed = QStringLiteral(u"چك واگذار شد");
inline const QString kChkInCollection = QStringLiteral(u"چك در جريان وصول");
// Besides naming the frame, this is the label under which saveReceivable checks the endorsee code.
inline const QString kFraEndorsee = QStringLiteral(u"شخصي كه چك به او واگذار شده");
inline const QString kFilterCollected = QStringLiteral(u" وصول شده ها");
inline const QString kFilterBounced = QStringLiteral(u"سند پاس نشده (برگشتي)");

inline const QString kHeadDateVosol = QStringLiteral(u"تاريخ وصول");
// Ends in a space, unlike kLblAmount, so the two are not equal as strings.
inline const QString kHeadAmount = QStringLiteral(u"مبلغ ");
inline const QString kHeadPayer = QStringLiteral(u"پرداخت كننده");
inline const QString kHeadBabat = QStringLiteral(u"در وجه يا بابت");

inline const QString kLblBank = QStringLiteral(u"نام بانك و شعبه");
inline const QString kLblAccount = QStringLiteral(u"شماره حساب");
inline const QString kLblPayDate = QStringLiteral(u"تاريخ پرداخت");
// Used for the payee code both when an issued cheque is saved and when the payable list is
// narrowed.
inline const QString kLblPayee = QStringLiteral(u"طرف حساب");
inline const QString kChkPaid = QStringLiteral(u"پرداخت شد");
inline const QString kOptPaid = QStringLiteral(u"پرداخت شده ها");
inline const QString kOptUnpaid = QStringLiteral(u"پرداخت نشده ها");
inline const QString kHeadIssueDate = QStringLiteral(u"تاريخ صدور");
inline const QString kHeadPayee = QStringLiteral(u"دريافت كننده");
inline const QString kExit = QStringLiteral(u"خروج");

inline const QString kSearchCaption = QStringLiteral(u"فرم جستجوي اسناد دريافتني");
// The same two words as kHeadBabat in the opposite order; they are separate constants, so changing
// one leaves the other as it is.
inline const QString kHeadBabatOr = QStringLiteral(u"بابت يا دروجه");
inline const QString kSearchBy = QStringLiteral(u"جستجو براساس :");
// From here to kOptAll the wording covers not collected, collected, bounced, endorsed and all.
inline const QString kOptNoVosol = QStringLiteral(u"وصول نشده ها");
inline const QString kOptVosol = QStringLiteral(u"وصول شده ها");
inline const QString kOptBargashti = QStringLiteral(u"برگشتي ها");
inline const QString kOptVagozar = QStringLiteral(u"واگذار شده ها");
inline const QString kOptAll = QStringLiteral(u"همه");
inline const QString kFrom = QStringLiteral(u"از");
inline const QString kTo = QStringLiteral(u"تا");
inline const QString kReceiptDates = QStringLiteral(u"تاريخ دريافت:");
inline const QString kDueDates = QStringLiteral(u"تاريخ وصول :");
inline const QString kPayerLabel = QStringLiteral(u"پرداخت كننده");
inline const QString kAmountLabel = QStringLiteral(u"مبلغ:");
inline const QString kBabatLabel = QStringLiteral(u"وجه يا بابت:");
inline const QString kDropFilter = QStringLiteral(u"حذف فيلتر");
inline const QString kReport = QStringLiteral(u"گزارش");
// ChequeService::search drops a range that lacks an end without any message, so only a text such
// as this tells the user that the range is incomplete.
inline const QString kRangeIncomplete = QStringLiteral(u"محدوده تاريخ كامل نمي باشد");
inline const QString kNothingToPrint = QStringLiteral(u"هيچ ركوردي براي گزارش وجود ندارد");
inline const QString kSearchLabel = QStringLiteral(u"جستجو بر اساس ");
// The next four name the kinds of ListSearch other than None, in the order of that enum.
inline const QString kKindDate = QStringLiteral(u"تاريخ");
inline const QString kKindAmount = QStringLiteral(u"مبلغ");
inline const QString kKindBabat = QStringLiteral(u"بابت");
inline const QString kKindNumber = QStringLiteral(u"شماره چك");
inline const QString kSearchToDate = QStringLiteral(u"تا تاريخ");
// This and the next three carry a space at both ends, so they can be joined to a value without
// adding one. Trimming them would run the words together.
inline const QString kCapFromDate = QStringLiteral(u" از تاريخ ");
inline const QString kCapAmount = QStringLiteral(u" مبلغ ");
inline const QString kCapBabat = QStringLiteral(u" بابت ");
inline const QString kCapNumber = QStringLiteral(u" شماره ");
inline const QString kSearchButton = QStringLiteral(u"جستجو");
inline const QString kFromDate = QStringLiteral(u"از تاريخ");
inline const QString kFilterRep = QStringLiteral(u"فيلتر");

} // namespace tarvelo::accounting::cheques::texts
