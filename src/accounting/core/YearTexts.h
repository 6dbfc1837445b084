/*
 * Holds the Persian wording for managing fiscal years as constants, with no logic of its own. Many
 * entries are fragments rather than whole sentences: a caller puts a year, date, code or count
 * between a Start, Middle and End piece. The pieces carry their own spaces and brackets at the
 * edges, so trimming one changes the finished sentence. Some endings are general enough to close
 * several sentences, and rewording one touches each message built with it. The namespace is opened
 * twice, so a name must be unique across both blocks.
 */
#pragma once
#include <QString>

// The texts of the fiscal years: the register, the closing and opening
// vouchers of a year and their removal.
namespace tarvelo::accounting::core::texts::years {

// The register
inline const QString kRegisterCaption = QStringLiteral(u"مديريت سال مالي");
inline const QString kHeadYear = QStringLiteral(u"سال مالي");
inline const QString kHeadOpening = QStringLiteral(u"سند افتتاحيه");
inline const QString kHeadClosing = QStringLiteral(u"سند اختتاميه");
inline const QString kHeadStart = QStringLiteral(u"تاريخ شروع");
inline const QString kHeadEnd = QStringLiteral(u"تاريخ پايان");
inline const QString kHas = QStringLiteral(u"دارد");
inline const QString kHasNot = QStringLiteral(u"ندارد");
inline const QString kCreate = QStringLiteral(u"ايجاد");
inline const QString kDelete = QStringLiteral(u"حذف");
inline const QString kBack = QStringLiteral(u"بازگشت");
inline const QString kNewYearFrame = QStringLiteral(u"تعيين سال جديد");
inline const QString kLabelYear = QStringLiteral(u"سال مالي");
inline const QString kLabelStart = QStringLiteral(u"تاريخ شروع");
inline const QString kLabelEnd = QStringLiteral(u"تاريخ پايان");
inline const QString kChartFrame = QStringLiteral(u"تنظيمات كدينگ حسابداري");
inline const QString kCarryNone = QStringLiteral(u"هيچ كدي منتقل نشود");
inline const QString kCarryUsed = QStringLiteral(u"فقط كدهاي استفاده شده منتقل شود");
inline const QString kCarryAll = QStringLiteral(u"همه كدها منتقل شود");
// Refusal for an empty year. It stands apart from kFourDigits, which is about a year that was
// given with the wrong length.
inline const QString kNoYear = QStringLiteral(u"سال مالي را مورد نظر را تعيين نمائيد");
// Needs the year and then kAskEnd. With 1404 the question reads "آيا نسبت به ايجاد سال مالي 1404
// اطمينان داريد؟"; the space at the end here and the one that opens kAskEnd keep the number off
// the words.
inline const QString kCreateAskStart = QStringLiteral(u"آيا نسبت به ايجاد سال مالي ");
// Names neither the action nor the year, so it can close the creation question as well as the
// deletion ones. Keep it neutral when rewording.
inline const QString kAskEnd = QStringLiteral(u" اطمينان داريد؟");
// The rule is exactly four digits: 403 and 14030 both fall under this text.
inline const QString kFourDigits = QStringLiteral(u"سال مالي نميتواند بيشتر و يا كمتر از چهار رقم باشد");
inline const QString kNoDates = QStringLiteral(u"تاريخ شروع و پايان سال مالي را تعيين نمائيد");
inline const QString kYearExists = QStringLiteral(u"سال مالي مورد نظر قبلاً ايجاد گرديده است");
// Unlike kYearExists, this pair has room for the year between its halves. Both edges hold two
// spaces, so the number stands slightly apart from the words.
inline const QString kManagerExistsStart = QStringLiteral(u"سال مالي  ");
inline const QString kManagerExistsEnd = QStringLiteral(u"  قبلاً  ايجاد شده است");
inline const QString kCreatedStart = QStringLiteral(u"ايجاد سال مالي ");
// Reports success without saying of what; the piece before it must name the work, as kCreatedStart
// or kDelClosingDoneStart does, followed by the year.
inline const QString kDoneEnd = QStringLiteral(u" با موفقيت به پايان رسيد");
inline const QString kDeleteAskStart = QStringLiteral(u"آيا از حذف سال مالي ");
inline const QString kYearMissing = QStringLiteral(u"سال مالي مورد نظر وجود ندارد");
// This and the next text refuse the deletion but name the way out: remove the opening or closing
// voucher first. The texts on orders, stock and guests below offer no such step.
inline const QString kYearHasOpening = QStringLiteral(u"سال مالي مورد نظر داراي سند افتتاحيه ميباشد، سند مورد نظر را حذف نمائيد");
inline const QString kYearHasClosing = QStringLiteral(u"سال مالي مورد نظر داراي سند اختتاميه ميباشد، سند مورد نظر را حذف نمائيد");
// Spelled with the Persian kaf (U+06A9), while kChartFrame and others use the Arabic one (U+0643).
// QString compares code units without folding the two, so a search for one spelling does not find
// the other.
inline const QString kYearHasOrders = QStringLiteral(u"سال مالي مورد نظر داراي رکورد سفارش مي باشد؛ امکان حذف آن وجود ندارد");
inline const QString kYearHasStock = QStringLiteral(u"سال مالي مورد نظر داراي اسناد انبار مي باشد؛ امکان حذف آن وجود ندارد");
inline const QString kYearHasGuestCharges = QStringLiteral(u"سال مالي مورد نظر داراي رکورد هزينه مهمان مي باشد؛ امکان حذف آن وجود ندارد");
inline const QString kYearHasGuests = QStringLiteral(u"سال مالي مورد نظر داراي رکورد ورود مهمان مي باشد؛ امکان حذف آن وجود ندارد");
// Final vouchers refuse the deletion outright. Temporary ones lead to the question built from
// kTemporaryAskStart instead, because they may be deleted along with the year.
inline const QString kYearHasFinal = QStringLiteral(u"سال مالي مورد نظر داراي سند قطعي ميباشد، كليه اسناد را حذف نمائيد");
inline const QString kYearDeleted = QStringLiteral(u"حذف سال مالي مورد نظر با موفقيت به پايان رسيد");
// First of three pieces that take two values, the year and then the number of temporary vouchers:
// year 1403 with 12 of them gives "سال مالي 1403 داراي 12 سند موقت ..." and the question. Swapping
// the values still yields a fluent but false sentence.
inline const QString kTemporaryAskStart = QStringLiteral(u" سال مالي  ");
inline const QString kTemporaryAskMiddle = QStringLiteral(u"  داراي  ");
inline const QString kTemporaryAskEnd = QStringLiteral(u"  سند موقت ميباشد آيا نسبت به حذف آن اطمينان داريد؟");

// The year-end screen
inline const QString kYearEndCaption = QStringLiteral(u"ايجاد سند اختتاميه و افتتاحيه");
inline const QString kTabCreate = QStringLiteral(u"ايجاد سند");
inline const QString kOptClosing = QStringLiteral(u"سند اختتاميه");
inline const QString kOptOpening = QStringLiteral(u"سند افتتاحيه");
inline const QString kTitleDesign = QStringLiteral(u"سند");
inline const QString kDateDescFrame = QStringLiteral(u"تاريخ  و شرح سند");
inline const QString kLabelDate = QStringLiteral(u"تاريخ:");
inline const QString kLabelDesc = QStringLiteral(u"شرح:");
inline const QString kChoiceFrame = QStringLiteral(u"انتخاب");
// The wording of the choice that ClosingRequest::openNext carries: the closing of this year also
// opens the next one.
inline const QString kOpenNext = QStringLiteral(u"سند افتتاحيه سال مالي بعد صادر شود");
inline const QString kCodeCheck = QStringLiteral(u"بررسي و تطابق كدينگ بين دو سال مالي");
inline const QString kConfirmTip = QStringLiteral(u"تاييد");
inline const QString kTabRemove = QStringLiteral(u"حذف سند");
inline const QString kDelOpening = QStringLiteral(u"سند افتتاحيه سال جاري حذف شود");
inline const QString kConvertOpening = QStringLiteral(u"سند افتتاحيه سال جاري به سند موقت تبديل شود");
inline const QString kLabelNumber = QStringLiteral(u"شماره");
inline const QString kAutoNumberTip = QStringLiteral(u"درج بزرگترين شماره سند");
inline const QString kLabelDateShort = QStringLiteral(u"تاريخ");
inline const QString kAutoDateTip = QStringLiteral(u"درج تاريخ روز");
inline const QString kDelClosing = QStringLiteral(u"سند اختتاميه سال جاري حذف شود");
inline const QString kDelNextOpening = QStringLiteral(u"سند افتتاحيه سال مالي بعد حذف شود");
inline const QString kConvert = QStringLiteral(u"تبديل");
inline const QString kHasOpeningText = QStringLiteral(u"سال مالي جاري داراي سند افتتاحيه ميباشد");
inline const QString kHasNoOpeningText = QStringLiteral(u"سال مالي جاري داراي سند افتتاحيه نميباشد");
inline const QString kHasClosingText = QStringLiteral(u"سال مالي جاري داراي سند اختتاميه ميباشد");
inline const QString kHasNoClosingText = QStringLiteral(u"سال مالي جاري داراي سند اختتاميه نميباشد");
inline const QString kOpeningDefaultDesc = QStringLiteral(u"ثبت بابت سند افتتاحيه");
inline const QString kClosingDefaultDesc = QStringLiteral(u"ثبت بابت سند اختتاميه");
// Follows an account code, such as one of the "general-subsidiary-detail" texts of
// YearEnd::codesMissingInNextYear; the leading space separates the two.
inline const QString kMissingInNextEnd = QStringLiteral(u" در سال مالي مقصد وجود ندارد");

// Closing
inline const QString kPermanent = QStringLiteral(u"دائمي");
inline const QString kNoClosingDate = QStringLiteral(u"بدون تعيين تاريخ سند اختتاميه ادامه كار امكانپذير نميباشد");
inline const QString kNoOpeningDate = QStringLiteral(u"بدون تعيين تاريخ سند افتتاحيه ادامه كار امكانپذير نميباشد");
inline const QString kNoClosingDesc = QStringLiteral(u"بدون تعيين شرح سند اختتاميه ادامه كار امكانپذير نميباشد");
inline const QString kNoOpeningDesc = QStringLiteral(u"بدون تعيين شرح سند افتتاحيه ادامه كار امكانپذير نميباشد");
inline const QString kClosingDateYear = QStringLiteral(u" تاريخ انتخاب شده براي سند اختتاميه برابر سال مالي برنامه نميباشد، لطفاً آنرا اصلاح نمائيد");
// The opening bracket ends this piece and the closing one starts the next, so the date goes in
// with no spaces of its own: "(1403/12/20)". By the wording only an earlier date is refused; the
// date of the last final voucher itself is allowed.
inline const QString kClosingDateLowStart = QStringLiteral(u" تاريخ انتخاب شده براي سند اختتاميه نبايد از تاريخ آخرين سند قطعي شده(");
inline const QString kClosingDateLowEnd = QStringLiteral(u")كوچكتر باشد");
inline const QString kNatureMissing = QStringLiteral(u" ابتدا ماهيت كدينگ برنامه را تكميل نمائيد، سپس نسبت به ايجاد سند افتتاحيه اقدام نمائيد");
// "Temporary" here means vouchers not yet made final. kTemporaryBalanceStart uses the same Persian
// word for accounts of temporary nature that still hold a balance, which is a different obstacle
// to the closing.
inline const QString kTemporaryLeft = QStringLiteral(u" سال مالي جاري داراي سند موقت ميباشد، ابتدا كليه اسناد را قطعي نموده و سپس نسبت به ايجاد سند اختتاميه اقدام نمائيد");
inline const QString kNoPermanent = QStringLiteral(u"هيچ كدي با ماهيت دائمي، داراي باقيمانده در سال مالي جاري، براي انتقال به سال مالي بعد وجود ندارد");
// Starts a line description about a carried balance. Its direction comes from the ending:
// kCarryNextEnd says "to the next year", kFromLastYearEnd "from the last year".
inline const QString kCarryStart = QStringLiteral(u"بابت نقل مانده ");
inline const QString kCarryNextEnd = QStringLiteral(u" به سال بعد ");
// The three labels run from general to subsidiary to detail code. The later two begin with a space
// because they follow the code before them.
inline const QString kNamesCol = QStringLiteral(u"كد كل: ");
inline const QString kNamesMoeen = QStringLiteral(u" كد معين: ");
inline const QString kNamesTafsili = QStringLiteral(u" كدتفصيلي: ");
inline const QString kClosed = QStringLiteral(u"عمليات با موفقيت به پايان رسيد؛ سند اختتاميه ايجاد شد");
// Speaks of the closing as finished and of the opening only as started, so it stays true if the
// opening is then refused.
inline const QString kClosedGoingOn = QStringLiteral(u"عمليات براي ايجاد سند اختتاميه با موفقيت به پايان رسيد؛ ادامه كار براي ايجاد سند افتتاحيه شروع شد ");

// Opening
inline const QString kYearWord = QStringLiteral(u"سال مالي ");
inline const QString kNextMissingEnd = QStringLiteral(u" ايجاد نشده است، ابتدا سال مالي را ايجاد نمائيد");
inline const QString kNextOpenedEnd = QStringLiteral(u" داراي سند افتتاحيه ميباشد");
inline const QString kNextNoChartEnd = QStringLiteral(u" فاقد کدينگ ميباشد امکان ايجاد سند افتتاحيه وجود ندارد");
inline const QString kCodeWord = QStringLiteral(u"کد ");
// Takes the code before it and the year after it: code 101 and year 1404 give "کد 101 در کد سال
// مالي 1404 وجود ندارد ...".
inline const QString kCodeNotInYearMiddle = QStringLiteral(u" در کد سال مالي ");
inline const QString kCodeNotInYearEnd = QStringLiteral(u" وجود ندارد بنابراين امکان ايجاد سندافتتاحيه نمي باشد");
inline const QString kFromLastYearEnd = QStringLiteral(u" از سال قبل ");
inline const QString kOpenAccountStart = QStringLiteral(u"بابت افتتاح حساب ");
inline const QString kOpened = QStringLiteral(u"عمليات با موفقيت به پايان رسيد؛ سند افتتاحيه ايجاد شد");
// The opening voucher holds final number 1 of its year, so it cannot be written once another
// voucher there is final.
inline const QString kOpeningFinalStart = QStringLiteral(u"براي ايجاد سند افتتاحيه سال مالي ");
inline const QString kOpeningFinalEnd = QStringLiteral(u" نبايد سند قطعي شده وجود داشته باشد");

// Removal
inline const QString kDelBothAskStart = QStringLiteral(u"آيا نسبت به حذف سند اختتاميه سال ");
inline const QString kDelBothAskMiddle = QStringLiteral(u" و سند افتتاحيه سال ");
inline const QString kDelClosingAskStart = QStringLiteral(u"آيا نسبت به حذف سند اختتاميه سال ");
inline const QString kDelNextAskStart = QStringLiteral(u"آيا نسبت به حذف سند افتتاحيه سال ");
inline const QString kDelNextRefusedStart = QStringLiteral(u"براي حذف سند افتتاحيه سال مالي ");
inline const QString kDelNextRefusedEnd = QStringLiteral(u" نبايد سند قطعي شده وجود داشته باشد");
inline const QString kDelBothDoneStart = QStringLiteral(u"عمليات حذف سند اختتاميه سال ");
inline const QString kDelBothDoneMiddle = QStringLiteral(u" و سند افتتاحيه سال ");
inline const QString kDelClosingDoneStart = QStringLiteral(u"عمليات حذف سند اختتاميه سال ");
inline const QString kDelNextDoneStart = QStringLiteral(u"عمليات حذف سند افتتاحيه سال ");
inline const QString kDelOpeningAsk = QStringLiteral(u"آيا نسبت به حذف سند افتتاحيه اطمينان داريد؟");
inline const QString kDelOpeningRefusedStart = QStringLiteral(u"براي حذف سند افتتاحيه سال مالي ");
// Shared ending of two refusals, the removal of the opening voucher and its conversion; both heads
// stop right before the year.
inline const QString kInThatYearEnd = QStringLiteral(u" نبايد سند قطعي شده در سال مذبور وجود داشته باشد");
inline const QString kDelOpeningDone = QStringLiteral(u"عمليات حذف سند افتتاحيه با موفقيت به پايان رسيد");
inline const QString kConvertNoNumber = QStringLiteral(u"شماره سند تبديلي مشخص نشده است");
inline const QString kConvertNoDate = QStringLiteral(u"تاريخ سند تبديلي مشخص نشده است");
inline const QString kConvertAsk = QStringLiteral(u"آيا نسبت به تبديل سند افتتاحيه به سند موقت اطمينان داريد؟");
inline const QString kConvertRefusedStart = QStringLiteral(u"براي تبديل سند افتتاحيه سال مالي ");
// Refuses a number already in use by a voucher. kConvertNumberInvalid covers an entry that is no
// proper number, and kConvertNoNumber an empty one.
inline const QString kConvertNumberTaken = QStringLiteral(u"شماره سند تبديلي مشخص شده از قبل موجود مي باشد");
inline const QString kConverted = QStringLiteral(u"عمليات تبديل سند افتتاحيه به سند موقت با موفقيت به پايان رسيد");

} // namespace tarvelo::accounting::core::texts::years

// Our texts, where the old program had none.
namespace tarvelo::accounting::core::texts::years {
// The list of accounts follows the colon. The ending starts with the semicolon and no space, so it
// attaches directly to the last account.
inline const QString kTemporaryBalanceStart = QStringLiteral(u"حسابهاي موقت زير هنوز مانده دارند: ");
inline const QString kTemporaryBalanceEnd = QStringLiteral(u"؛ ابتدا سند سود و زيان را قطعي نمائيد و سپس نسبت به ايجاد سند اختتاميه اقدام نمائيد");
inline const QString kAlreadyClosed = QStringLiteral(u"سند اختتاميه سال مالي جاري قبلاً ايجاد شده است");
inline const QString kNotInChartEnd = QStringLiteral(u" در كدينگ سال مالي جاري وجود ندارد");
inline const QString kNoPreviousClosingEnd = QStringLiteral(u" فاقد سند اختتاميه ميباشد؛ امكان ايجاد سند افتتاحيه وجود ندارد");
inline const QString kOpeningDateYear = QStringLiteral(u"تاريخ سند افتتاحيه بايد در سال مالي مربوط باشد");
inline const QString kYearHasVouchers = QStringLiteral(u"سال مالي مورد نظر داراي سند حسابداري مي باشد؛ امكان حذف آن وجود ندارد");
inline const QString kNoOpeningStart = QStringLiteral(u"سند افتتاحيه اي براي سال مالي ");
inline const QString kNotFoundEnd = QStringLiteral(u" وجود ندارد");
inline const QString kNoClosingVoucher = QStringLiteral(u"سال مالي جاري سند اختتاميه ندارد");
inline const QString kConvertNumberInvalid = QStringLiteral(u"شماره سند تبديلي صحيح نمي باشد");
// The session still works in the year that was just deleted, so the user is told to log in again.
inline const QString kWorkingYearDeleted = QStringLiteral(u"سال مالي جاري حذف شد؛ براي ادامه كار دوباره وارد برنامه شويد");
} // namespace tarvelo::accounting::core::texts::years
