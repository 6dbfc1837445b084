/*
 * Holds the wording of the voucher core as constants shared by every file that includes it. Many
 * sentences are cut into start, middle and end pieces around a number, code or date, so the spaces
 * at the edges of a piece belong to the text. Some words are also data: the balance code compares
 * the stored account kind with them. Being inline variables, they are initialised before a
 * namespace-scope constant that is defined after the include, which the settings' write right
 * relies on for its refusal.
 */
#pragma once
#include <QString>

// The texts of the voucher core: the refusals and questions of saving,
// numbering, locking and deleting, shown by whichever screen called.
namespace tarvelo::accounting::core::texts {

// Registration kinds and voucher types
inline const QString kTemporary = QStringLiteral(u"موقت");
// Sentences that speak of final vouchers spell the word out themselves, so a change here does not
// reach them.
inline const QString kFinal = QStringLiteral(u"قطعي");
inline const QString kTypeNormal = QStringLiteral(u"عادي");
inline const QString kTypeSelective = QStringLiteral(u"انتخابي");
inline const QString kTypeProfitLoss = QStringLiteral(u"سود و زياني");
inline const QString kTypeBalanceSheet = QStringLiteral(u"ترازنامه اي");
inline const QString kTypeOpening = QStringLiteral(u"افتتاحيه اي");
inline const QString kTypeClosing = QStringLiteral(u"اختتاميه اي");
inline const QString kTypeSpecial = QStringLiteral(u"ويژه");
inline const QString kTypeIncoming = QStringLiteral(u"وارده");
inline const QString kTypeCurrency = QStringLiteral(u"ارزي");
// Saving
inline const QString kNoLines = QStringLiteral(u"سند فاقد هرگونه اطلاعاتي براي ثبت مي باشد");
inline const QString kNoDescription = QStringLiteral(u"شرح سند وارد نشده است");
inline const QString kNoType = QStringLiteral(u"نوع سند تعيين نشده است");
inline const QString kOpeningExists = QStringLiteral(u"سند افتتاحيه قبلاً ايجاد شده است");
// A plain refusal; kUnbalancedAsk below puts the same finding as a question the user may accept.
inline const QString kUnbalancedRefused = QStringLiteral(u"سند موازنه نميباشد، شما نميتوانيد آنرا ثبت نمائيد");
inline const QString kUnbalancedAsk = QStringLiteral(u"سند موازنه نميباشد، آيا از ثبت آن اطمينان داريد؟");
inline const QString kYearMismatch = QStringLiteral(u"سال تاريخ وارد شده برابر سال مالي جاري نميباشد");
// Stands for an empty date. One that is filled in but impossible has kBadDate, and one outside the
// fiscal year has kYearMismatch.
inline const QString kNoDate = QStringLiteral(u"تاريخ سند وارد نشده است");
inline const QString kAmountNotANumber = QStringLiteral(u"مبلغ وارد شده عدد نمي باشد");
inline const QString kBadDate = QStringLiteral(u"تاريخ وارد شده معتبر نمي باشد");
// For an amount that is a number but exceeds the limit; text that is no number has
// kAmountNotANumber.
inline const QString kAmountTooLarge = QStringLiteral(u"مبلغ وارد شده بيش از حد مجاز است");
// Spelled like kMandehDebit, but this one names a column for the user, while the other is compared
// with stored data. Keep the two constants apart.
inline const QString kDebitColumn = QStringLiteral(u"بدهكار");
inline const QString kCreditColumn = QStringLiteral(u"بستانكار");
// The spaces on both sides let it stand between a column name and a row number, as in \"debit row
// 3\".
inline const QString kInRow = QStringLiteral(u" رديف ");
// ours: a report's range boxes, as every range screen captions them.
inline const QString kFromDateBox = QStringLiteral(u"از تاريخ");
inline const QString kToDateBox = QStringLiteral(u"تا تاريخ");
// ours: the voucher's date box as its refusals name it.
inline const QString kVoucherDateBox = QStringLiteral(u"تاريخ سند");
inline const QString kBadVoucherDate = QStringLiteral(u"تاريخ سند معتبر نميباشد");
// The number 999999 is written into the sentence and does not follow a constant in the code.
inline const QString kClosingNumberReserved = QStringLiteral(u"شماره 999999 مخصوص سند اختتاميه است و براي سند ديگري به كار نمي رود");
// The Persian verb comes last, hence the split: this start, then the last number or kNoVoucherYet,
// then kNoNumberEnd.
inline const QString kNoNumberStart = QStringLiteral(u"شماره سند وارد نشده است، آخرين شماره سند موجود ");
inline const QString kNoVoucherYet = QStringLiteral(u"صفر(يعني سندي ثبت نشده است)");
inline const QString kNoNumberEnd = QStringLiteral(u" مي باشد");
// Goes before the number, with kFinalTakenEnd after it: that temporary voucher existed and has
// become final, so its number cannot be created again.
inline const QString kFinalTakenStart = QStringLiteral(u"سند موقت شماره ");
inline const QString kFinalTakenEnd = QStringLiteral(u" قبلاً وجود داشته و به سند قطعي تبديل شده است امكان ايجاد سند با شماره مذكور وجود ندارد");
// A general opening that ends in a space after the words for \"voucher number\"; the number
// follows directly.
inline const QString kVoucherNumberStart = QStringLiteral(u"سند شماره ");
// Asks whether the voucher may take the number and push the others up by one: taking 5 where 5, 6
// and 7 exist would turn those into 6, 7 and 8.
inline const QString kShiftAskEnd = QStringLiteral(u" از قبل موجود ميباشد، آيا ميخواهيد سند فعلي را جايگزين نموده و شماره مابقي اسناد را يك شماره افزايش دهيد؟ ");
// Renumbering touches other vouchers too, so the text gives vouchers being edited by other users
// as the reason it cannot be done.
inline const QString kShiftHeld = QStringLiteral(u"امكان چنين تغييري به علت سندهاي در حال ويرايش توسط كاربران ديگر وجود ندارد");
// One start serves two limits: the date follows, then kDateNotBeforeEnd for a lower bound or
// kDateNotAfterEnd for an upper one.
inline const QString kDateNotBeforeStart = QStringLiteral(u"تاريخ سند در حال ايجاد نبايد از ");
inline const QString kDateNotBeforeEnd = QStringLiteral(u" كوچكتر باشد");
inline const QString kDateNotAfterEnd = QStringLiteral(u" بزرگتر باشد");
// The date of the existing voucher goes between this and kEmptyDateAskEnd, so the user sees which
// date would be taken over.
inline const QString kEmptyDateAskStart = QStringLiteral(u"تاريخ سند وارد نشده است، آيا تمايل داريد تاريخ سند از قبل موجود ");
inline const QString kEmptyDateAskEnd = QStringLiteral(u" براي آن ثبت شود؟");
// Dates and numbers have separate pairs here, because each end names what may not be smaller.
inline const QString kLastDateStart = QStringLiteral(u"آخرين تاريخ ثبت شده براي اسناد موقت ");
inline const QString kLastDateEnd = QStringLiteral(u" ميباشد، امكان ثبت تاريخ كوچكتر وجود ندارد");
inline const QString kLastNumberStart = QStringLiteral(u"آخرين شماره ثبت شده براي اسناد موقت ");
inline const QString kLastNumberEnd = QStringLiteral(u" ميباشد، امكان ثبت شماره كوچكتر وجود ندارد");
// Has no end of its own; kLastDateEnd completes the sentence, as it speaks only of a date.
inline const QString kFinalDateStart = QStringLiteral(u"بزرگترين تاريخ ثبت شده براي اسناد قطعي ");
// New and edited vouchers differ in the start and share kSavedEnd. The double spaces set the
// number off from the words.
inline const QString kSavedNewStart = QStringLiteral(u"سند جاري با شماره  ");
inline const QString kSavedEnd = QStringLiteral(u"  ثبت شد");
inline const QString kSavedEditStart = QStringLiteral(u"تغييرات سند شماره  ");
inline const QString kNumberTaken = QStringLiteral(u"شماره سند انتخاب شده از قبل موجود ميباشد");
// The settings the editor opened its boxes by changed since.
inline const QString kSettingsChangedElsewhere =
    QStringLiteral(u"تنظيمات بخش حسابداري در ايستگاه ديگري تغيير كرده است؛ سند با تنظيمات فعلي دوباره نمايش داده شد، پس از بررسي دوباره ثبت نماييد");
// Tells the user that a senior user has released the voucher from editing, so the changes can no
// longer be saved.
inline const QString kLockLost = QStringLiteral(u"سند باز شده توسط كاربر جاري توسط كاربر ارشد از حالت ويرايش خارج شده است بنابراين امكان ثبت تغييرات نمي باشد");
// Locks
inline const QString kHeldBy = QStringLiteral(u" توسط كاربر ");
// Begins without a space, unlike kHeldMergeEnd, so whatever stands before it must bring its own.
inline const QString kHeldEditing = QStringLiteral(u"در حال ويرايش ميباشد");
// Offers to show the voucher although it is being edited, where kHeldEditing only states the fact.
inline const QString kHeldViewAsk = QStringLiteral(u"در حال ويرايش ميباشد، اما امكان ديدن آن وجود دارد آيا تمايل به ديدن آن داريد؟");
// Deleting
inline const QString kDeleteAskStart = QStringLiteral(u"آيا نسبت به حذف سند موقت شماره ");
// Closes any question that ends in a voucher number, such as those begun by kDeleteAskStart,
// kReverseAskStart and kRangeAskStart.
inline const QString kAskEnd = QStringLiteral(u"  اطمينان داريد؟");
inline const QString kDeletedEnd = QStringLiteral(u" حذف شد");
// Lines
inline const QString kBothZero = QStringLiteral(u"هر دو ستون بدهكار و بستانكار داراي مقدار صفر ميباشد");
// Together with kBothZero this states the rule for a line: exactly one side carries an amount. 0
// and 0 breaks it, and so does 500 and 500.
inline const QString kBothFilled = QStringLiteral(u"هر دو ستون بدهكار و بستانكار داراي مقدار ميباشد");
// A line's account levels, as a refusal naming a deleted one calls them.
inline const QString kAccountCol = QStringLiteral(u"كد كل");
inline const QString kAccountMoeen = QStringLiteral(u"كد معين");
inline const QString kAccountTafsili = QStringLiteral(u"كد تفصيلي");
// The three refusals follow the levels of an account, general, subsidiary and detail, so the user
// learns which code is missing.
inline const QString kNoColCode = QStringLiteral(u"بدون تعيين كد كل ادامه كار امكان پذير نميباشد");
inline const QString kNoMoeenCode = QStringLiteral(u"بدون تعيين كد معين ادامه كار امكان پذير نميباشد");
inline const QString kNoTafsiliCode = QStringLiteral(u"بدون تعيين كد تفصيلي ادامه كار امكان پذير نميباشد");
// Settings
inline const QString kNoSettingsRight = QStringLiteral(u"امكان تعيين تنظيمات برنامه براي كاربر جاري وجود ندارد");
// Belongs to SettingsSaveResult::dailyRefused. The save does not throw in this case: the other
// options have been stored, and only daily numbering stayed off.
inline const QString kDailyRefused = QStringLiteral(u"در سال مالي جاري سند ثبت شده وجود دارد؛ لذا شما قادر به انتخاب نحوه شماره گذاري به روش شماره روز نيستيد");

// Balances
inline const QString kMandehUnknownStart = QStringLiteral(u"برنامه مانده كد كل ");
// Balances::plan puts the general code between the start and this end, when the account's Mandeh
// is none of the three words below.
inline const QString kMandehUnknownEnd = QStringLiteral(u" را تشخيص نميدهد، نسبت به تعيين آن در ماهيت كدينگ اقدام نمائيد");
// Balances::plan uses this for a key that has no row yet, where the nature of the account is to
// blame; kBalanceWrongStart is for a key with a stored balance.
inline const QString kKindWrongStart = QStringLiteral(u"مبلغ وارد شده با توجه به ماهيت كد ");
inline const QString kBalanceWrongStart = QStringLiteral(u"مبلغ وارد شده با توجه به مانده كد ");
// Follows the general code. amountText then adds the voucher number, kAmountFixRow, the row number
// and kAmountFixEnd, so code 11 in voucher 42, row 3 is named in full.
inline const QString kAmountFixMiddle = QStringLiteral(u" صحيح نميباشد. لطفاً در سند موقت شماره ");
inline const QString kAmountFixRow = QStringLiteral(u"  رديف شماره ");
inline const QString kAmountFixEnd = QStringLiteral(u" را اصلاح نمائيد");
// Compared exactly with the trimmed Mandeh of the chart. The spelling uses the Arabic letter forms
// of kaf and yeh, and the Persian forms are different characters, so retyping one of these three
// words can make every such account unrecognised.
inline const QString kMandehDebit = QStringLiteral(u"بدهكار");
inline const QString kMandehCredit = QStringLiteral(u"بستانكار");
// Neutral accounts may stand on either side, so the wrong-side refusals above never concern them.
inline const QString kMandehNeutral = QStringLiteral(u"خنثي");


// Reversal of final vouchers
inline const QString kReverseAskStart = QStringLiteral(u"آيا نسبت به برگشت سند قطعي شماره ");
// The leading space lets this and the next refusals follow other words directly.
inline const QString kOnlyLastReversed = QStringLiteral(u" فقط آخرين سند قطعي قابل برگشت است");
inline const QString kClosingNotReversed = QStringLiteral(u" سند انتخاب شده مربوط به بستن حسابها بوده(سند اختتاميه) و غير قابل برگشت ميباشد");
inline const QString kOpeningNotReversed = QStringLiteral(u" سند انتخاب شده مربوط به گشايش حسابها بوده(سند افتتاحيه) و غير قابل برگشت ميباشد");
inline const QString kNoBalanceRow = QStringLiteral(u" سند انتخاب شده مربوط به گشودن حسابها بوده(سند افتتاحيه) و غير قابل برگشت ميباشد");
inline const QString kReversedStart = QStringLiteral(u"برگشت سند قطعي شماره ");
// Completes both kReversedStart and kRangeDoneStart, so its wording has to suit one voucher as
// well as a range.
inline const QString kReversedEnd = QStringLiteral(u" با موفقيت به پايان رسيد");
// A range is given by one number only: it runs from the last final voucher back to the chosen one.
inline const QString kRangeNoNumber = QStringLiteral(u"ابتدا آخرين شماره سند قطعي مورد نظر را براي برگشت انتخاب نمائيد");
inline const QString kRangeAskStart = QStringLiteral(u"آيا نسبت به برگشت اسناد قطعي شده تا شماره ");
// The closing voucher stops a range as well, even though it is the last final one.
inline const QString kRangeClosing = QStringLiteral(u" آخرين سند قطعي مربوط به سند اختتاميه است و قابل برگشت از طريق معمول نمي باشد");
inline const QString kRangeDoneStart = QStringLiteral(u"برگشت اسناد قطعي تا سند شماره ");
inline const QString kReverseCaption = QStringLiteral(u"برگشت سند قطعي");
inline const QString kRangeCaption = QStringLiteral(u"برگشت اسناد قطعي از آخرين تا");


// Merging two temporary vouchers
inline const QString kChooseFirst = QStringLiteral(u"ابتدا سند مورد نظر را انتخاب نمائيد");
// A merge needs two different vouchers; this is for the same number chosen twice.
inline const QString kSameNumberBoth = QStringLiteral(u"هر دو سند براي عمليات از يك شماره سند انتخاب شده است");
inline const QString kNotTemporaryNumber = QStringLiteral(u"شماره سند انتخاب شده صحيح نمي باشد ");
inline const QString kHeldMergeEnd = QStringLiteral(u" در حال ويرايش مي باشد");
// Number, date and description of the new voucher each have their own text when missing, and a
// number or date that is filled in but wrong has a separate one.
inline const QString kNewNumberMissing = QStringLiteral(u"شماره سند جديد را براي ايجاد وارد نمائيد");
inline const QString kNumberInvalid = QStringLiteral(u"شماره سند وارد شده صحيح نميباشد");
inline const QString kNewDateMissing = QStringLiteral(u"تاريخ سند جديد را براي ايجاد وارد نمائيد");
inline const QString kNewDateYear = QStringLiteral(u"تاريخ سند وارد شده در محدوده سال مالي جاري نميباشد");
inline const QString kNewDescMissing = QStringLiteral(u"شرح سند جديد را براي ايجاد وارد نمائيد");
inline const QString kExistsEnd = QStringLiteral(u" از قبل موجود مي باشد");
// Here the starts differ and kNewDateEnd is shared, the reverse of kDateNotBeforeStart and its two
// ends.
inline const QString kNewDateLowStart = QStringLiteral(u"تاريخ سند جديد نبايد كوچكتر از ");
inline const QString kNewDateHighStart = QStringLiteral(u"تاريخ سند جديد نبايد بزرگتر از ");
inline const QString kNewDateEnd = QStringLiteral(u" باشد");
// Names which of the two choices is missing, where kChooseFirst speaks of a voucher in general.
inline const QString kChooseFirstToMerge = QStringLiteral(u"سند اول را براي ادغام انتخاب نمائيد");
inline const QString kChooseSecondToMerge = QStringLiteral(u"سند دوم را براي ادغام انتخاب نمائيد");
inline const QString kNoRowTicked = QStringLiteral(u"هيچ رديفي براي ادغام اسناد انتخاب نشده است");
// The one message here in English; it is shown as it stands.
inline const QString kMergeDone = QStringLiteral(u"OK for all options");
inline const QString kShowVoucher = QStringLiteral(u"نمايش سند");
inline const QString kDropChoice = QStringLiteral(u"حذف انتخاب جاري");


// Line search, its filter, and sending
inline const QString kBadNumberRange = QStringLiteral(u"شماره اسناد به صورت صحيح انتخاب نشده است");
// Number and date ranges have separate texts, and a well-formed date range outside the fiscal year
// has kDateRangeYear.
inline const QString kBadDateRange = QStringLiteral(u"محدوده تاريخ اسناد به صورت صحيح انتخاب نشده است");
inline const QString kDateRangeYear = QStringLiteral(u"محدوده تاريخ اسناد مربوط به سال مالي جاري نمي باشد");
// Reports an empty result, not a fault in the criteria.
inline const QString kNothingFound = QStringLiteral(u"براي انتخابهاي مورد نظر ركوردي يافت نشد");
inline const QString kNoFilterSubject = QStringLiteral(u"ابتدا موضوع مورد فيلتر را مشخص نمائيد");
// The names from here to kFilterMarkaz are the subjects a filter can be set to; kNoFilterSubject
// asks for one when none is chosen.
inline const QString kFilterDescCoding = QStringLiteral(u"شرح كدينگ");
inline const QString kFilterDescRow = QStringLiteral(u"شرح رديف سند");
inline const QString kFilterEtf = QStringLiteral(u"عطف");
inline const QString kFilterDescMarkaz = QStringLiteral(u"شرح مركز");
inline const QString kFilterCol = QStringLiteral(u"كد كل");
inline const QString kFilterMarkaz = QStringLiteral(u"مركز هزينه");
inline const QString kSendDone = QStringLiteral(u"عمليات ارسال سند با موفقيت به پايان رسيد");
// The clash is in the destination database, so the number may well be in order in this one.
inline const QString kSendExists = QStringLiteral(u"شماره سند انتخاب شده در ديتا بيس مقصد وجود دارد");


// Report signatures
inline const QString kEmzaCaption = QStringLiteral(u"تعيين امضا گزارشات");
inline const QString kEmzaTabTemporary = QStringLiteral(u"سند موقت");
inline const QString kEmzaTabFinal = QStringLiteral(u"سند قطعي");
inline const QString kEmzaTabTrial = QStringLiteral(u"تراز آزمايشي");
inline const QString kEmzaTabBalances = QStringLiteral(u"ترازها");
inline const QString kEmzaTabBooks = QStringLiteral(u"دفاتر و خلاصه");
inline const QString kEmzaTitle1Default = QStringLiteral(u"تنظيم كننده");
// Describes whose name belongs here, the user who created the voucher, and is not itself a name.
// The other three signatures have a default title only.
inline const QString kEmzaName1Default = QStringLiteral(u"نام كاربر ايجاد كننده سند");
inline const QString kEmzaTitle2Default = QStringLiteral(u"مدير مالي");
inline const QString kEmzaTitle3Default = QStringLiteral(u"معاون مالي اداري");
inline const QString kEmzaTitle4Default = QStringLiteral(u"مدير عامل");
inline const QString kNoEmzaRight = QStringLiteral(u"امكان تعريف امضاهاي زير اسناد براي كاربر جاري وجود ندارد");


// Posting
inline const QString kPostNoneInDateRange = QStringLiteral(u"براي محدوده تاريخ انتخاب شده هيچ سند موقتي وجود ندارد");
// Begins with a space so that it can follow a voucher number directly.
inline const QString kPostUnbalancedEnd = QStringLiteral(u" موازنه نميباشد، لطفا پس از رفع ايراد فوق نسبت به ثبت قطعي اسناد اقدام نمائيد");
inline const QString kPostHeldBy = QStringLiteral(u"  توسط كاربر ");
// Asks for every voucher to leave editing before posting, not just the one named.
inline const QString kPostHeldEnd = QStringLiteral(u"  باز ميباشد، ابتدا كليه اسناد از حالت ويرايش خارج شوند سپس نسبت به قطعي كردن آنها اقدام گردد");
// Covers a lower number that is still temporary; kPostEarlierDateEnd covers a voucher dated before
// the first one chosen. Posting has to follow both orders.
inline const QString kPostEarlierNumberEnd = QStringLiteral(u" هنوز قطعي نشده است، ادامه كار امكانپذير نميباشد");
inline const QString kPostEarlierDateEnd = QStringLiteral(u" داراي تاريخي كوچكتر از تاريخ اولين سند انتخابي شما ميباشد، ادامه كار امكانپذير نميباشد");
inline const QString kPostNoDescription = QStringLiteral(u"شرح براي سند قطعي تعيين نشده است");
inline const QString kPostNoDate = QStringLiteral(u"تاريخ براي سند قطعي تعيين نشده است");
// ours: the final date box, named by its frame.
inline const QString kFinalDateBox = QStringLiteral(u"تاريخ سند قطعي");
inline const QString kPostDateYear = QStringLiteral(u"تاريخ سند قطعي بايد مرتبط با سال مالي برنامه باشد");
// The final date may equal that of the last final voucher, as only a smaller one is refused.
inline const QString kPostDateBeforeFinal = QStringLiteral(u"تاريخ انتخاب شده از تاريخ آخرين سند قطعي شده كوچكتر ميباشد");
// Points to the chart rather than to the voucher: the natures of the accounts must be filled in
// before posting.
inline const QString kPostNatureMissing = QStringLiteral(u" ابتدا ماهيت كدينگ برنامه را تكميل نمائيد، سپس نسبت به قطعي كردن اسناد اقدام نمائيد");
inline const QString kPostDone = QStringLiteral(u"عمليات درخواست شده با موفقيت به پايان رسيد");


// Our texts, where the old program had none.
inline const QString kDailyNumbersFull = QStringLiteral(u"براي اين تاريخ 999 شماره روزانه سند صادر شده است و شماره ديگري در اين روز وجود ندارد");
inline const QString kYearClosed = QStringLiteral(u"سال مالي جاري بسته شده است و امكان ثبت يا تغيير سند در آن وجود ندارد");
// Also tells the way out: reverse the voucher first, after which it is temporary again.
inline const QString kFinalNotDeleted = QStringLiteral(u"سند قطعي قابل حذف نمي باشد؛ ابتدا آن را برگشت دهيد");
inline const QString kFinalNotEdited = QStringLiteral(u"سند انتخاب شده قطعي شده است و امكان ويرايش آن وجود ندارد");
// Without holding the voucher the user can still look at it, but not change it.
inline const QString kNotHeldByUser = QStringLiteral(u"سند در اختيار كاربر جاري نيست و فقط قابل ديدن مي باشد");
inline const QString kVoucherMissing = QStringLiteral(u"سند مورد نظر در سال مالي جاري وجود ندارد");
inline const QString kNegativeAmount = QStringLiteral(u"مبلغ منفي قابل قبول نمي باشد");
inline const QString kFinalNumberTaken = QStringLiteral(u"شماره سند قطعي مورد نظر قبلاً در سال مالي جاري استفاده شده است");
inline const QString kPostNothingChosen = QStringLiteral(u"در محدوده انتخاب شده سند موقتي براي قطعي كردن وجود ندارد");
// The counterpart of kPostNothingChosen for a reversal whose range holds no final voucher.
inline const QString kNothingReversed = QStringLiteral(u"در محدوده انتخاب شده سند قطعي براي برگشت وجود ندارد");

// The running numbers of the books, as a refusal names them once full.
inline const QString kVoucherNumbers = QStringLiteral(u"شماره سند");
// Kept apart from kVoucherNumbers because temporary and final vouchers are numbered in separate
// series.
inline const QString kFinalNumbers = QStringLiteral(u"شماره سند قطعي");

} // namespace tarvelo::accounting::core::texts
