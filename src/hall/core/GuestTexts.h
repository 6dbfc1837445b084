/*
 * Holds the Persian wording of the guest-house screens as named constants: captions, button and
 * column texts, choices, questions and refusal messages. There is no logic here; callers pick a
 * constant, and a few constants are fragments to be joined around a name or a date. Each is an
 * inline variable, so every source file that includes this header shares one object instead of
 * getting its own copy. Several texts differ only in a blank or in the form of one letter, and
 * QString compares them as different strings.
 */
#pragma once
// The guest-house screens' own texts, copied from the system's forms letter
// for letter. Texts marked "ours" are new messages of this program.
#include <QString>

namespace tarvelo::hall::guesttexts {

inline const QString kCodeNotFound = QStringLiteral("كد مورد نظر شناسايي نشده است");
inline const QString kCompanionsCaption = QStringLiteral("فرم ثبت مشخصات همراهان");
inline const QString kChargeReportTitle = QStringLiteral("گزارش هزينه ها");
inline const QString kRow = QStringLiteral("رديف");
inline const QString kDate = QStringLiteral("تاريخ");
inline const QString kChargeDesc = QStringLiteral("شرح هزينه");
inline const QString kChargeParty = QStringLiteral("طرف هزينه");
// Spelled with the Persian kaf (U+06A9), while kPlaceOfStay has the Arabic kaf (U+0643). The two
// look almost alike on screen, but == between them is false, so they cannot stand in for each
// other in a lookup or comparison.
inline const QString kPlaceOfStayK = QStringLiteral("کد محل اقامت");
inline const QString kChargeAmount = QStringLiteral("مبلغ هزينه");
inline const QString kGrandTotal = QStringLiteral("جمع كل");
inline const QString kGuestCaption = QStringLiteral("مديريت مهمان");
inline const QString kStaysPage = QStringLiteral("ثبت ورود و خروج");
inline const QString kPeopleButton = QStringLiteral("ثبت اشخاص و اشتراك");
inline const QString kReportButton = QStringLiteral("گزارشگيري");
inline const QString kVoucherButton = QStringLiteral("صدور سند حسابداري");
inline const QString kChargesPage = QStringLiteral("ثبت هزينه");
inline const QString kSettlementPage = QStringLiteral("تسويه حساب");
inline const QString kStayReportPage = QStringLiteral("گزارشگيري ورود و خروج");
inline const QString kChargeReportPage = QStringLiteral("گزارشگيري هزينه ها");
// The four kinds of stay, from here to kStayStaff. GuestStay::kind holds a kind as text, so
// changing a letter here means that a kind held in the old spelling no longer equals the constant.
inline const QString kStayFree = QStringLiteral("مراجعه آزاد");
inline const QString kStayPermit = QStringLiteral("با پروانه اقامت");
inline const QString kStayVip = QStringLiteral("مهمان ويژه");
inline const QString kStayStaff = QStringLiteral("كاركنان");
inline const QString kChargeIncome = QStringLiteral("درآمدي");
inline const QString kChargeDamage = QStringLiteral("خسارتي");
inline const QString kSettlementHint = QStringLiteral("براي عدم درج يك هزينه در تسويه حساب نهايي؛ بر روي باكس انتهاي خط كليك نماييد");
inline const QString kFrom = QStringLiteral("از تاريخ");
inline const QString kTo = QStringLiteral("تا تاريخ");
inline const QString kSubscription = QStringLiteral("كد اشتراك");
// Ends in a blank, which kPlace lacks; trimming it would also make the two constants equal.
inline const QString kPlaceLabel = QStringLiteral("كد محل ");
inline const QString kSortBy = QStringLiteral("مرتب براساس");
inline const QString kLastName = QStringLiteral("نام خانوادگي");
inline const QString kPlace = QStringLiteral("كد محل");
inline const QString kSettled = QStringLiteral("تسويه شده");
inline const QString kUnsettled = QStringLiteral("تسويه نشده");
inline const QString kFilter = QStringLiteral("فيلتر");
inline const QString kRemoveFilter = QStringLiteral("حذف فيلتر");
inline const QString kRecordCount = QStringLiteral("تعداد ركوردها");
// This and the next two are worded in the negative: saying yes to one leaves that meal's cost out.
inline const QString kNoBreakfast = QStringLiteral("هزينه صبحانه محاسبه نشود");
inline const QString kNoLunch = QStringLiteral("هزينه نهار محاسبه نشود");
inline const QString kNoDinner = QStringLiteral("هزينه شام محاسبه نشود");
inline const QString kAmount = QStringLiteral("مبلغ");
inline const QString kDel = QStringLiteral("حذف");
inline const QString kUndo = QStringLiteral("لغو");
// The text means "record" or "save"; the wording for editing is kEdit.
inline const QString kUpdate = QStringLiteral("ثبت");
inline const QString kEdit = QStringLiteral("ويرايش");
inline const QString kNew = QStringLiteral("جديد");
inline const QString kGoBack = QStringLiteral("بازگشت به ثبت اطلاعات");
inline const QString kCompanionsButton = QStringLiteral("درج اطلاعات افراد همراه");
// Says that the code entered is not correct, whereas kCodeNotFound says that the code was not
// recognised.
inline const QString kPlaceNotFound = QStringLiteral("كد وارد شده صحيح نمي باشد");
// Asks for the main guest first and the companions after. A companion's write needs the stay's id
// and version, and a stay not yet stored has id 0 and no version to give.
inline const QString kMainGuestFirst = QStringLiteral("ابتدا فرد اصلي را تعيين نموده، سپس افراد همراه را تعريف نماييد");
inline const QString kCodeAndName = QStringLiteral("کد و نام");
inline const QString kDateIn = QStringLiteral("تاريخ ورود");
inline const QString kDateOut = QStringLiteral("تاريخ خروج");
inline const QString kNights = QStringLiteral("تعداد شب اقامت");
inline const QString kCompanionCount = QStringLiteral("تعداد همراه");
inline const QString kPlaceOfStay = QStringLiteral("كد محل اقامت");
inline const QString kStayKind = QStringLiteral("نوع اقامت");
// A finished statement, "was settled"; kSettled is the adjective and kSettledOnes its plural, so
// the three are not interchangeable.
inline const QString kSettledBox = QStringLiteral("تسويه شد");
inline const QString kSettledOnes = QStringLiteral("تسويه شده ها");
inline const QString kUndoTip = QStringLiteral("لغو تغييرات");
inline const QString kFullName = QStringLiteral("نام و نام خانوادگي");
inline const QString kIn = QStringLiteral("ورود");
inline const QString kOut = QStringLiteral("خروج");
inline const QString kStayLength = QStringLiteral("مدت اقامت");
inline const QString kStayPlace = QStringLiteral("محل اقامت");
inline const QString kNameMissing = QStringLiteral("نام تعيين نشده است، پس از تعيين آن اطلاعات را ثبت نمائيد");
// The exit date has no message like this one, because GuestStay::dateOut may be empty.
inline const QString kDateInMissing = QStringLiteral("تاريخ ورود را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
inline const QString kNightsMissing = QStringLiteral("تعداد شب اقامت را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
inline const QString kPlaceMissing = QStringLiteral("كد محل اقامت را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
inline const QString kStayKindMissing = QStringLiteral("نوع اقامت را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
inline const QString kAskUndo = QStringLiteral("آيا از لغو عمليات انجام شده اطمينان داريد؟");
inline const QString kAskDelete = QStringLiteral("آيا از حذف ركورد جاري اطمينان داريد؟");
inline const QString kFilterField = QStringLiteral("براساس");
inline const QString kCodeAndLastName = QStringLiteral("كد و نام خانوادگي");
inline const QString kChargeDate = QStringLiteral("تاريخ هزينه");
inline const QString kChargeKind = QStringLiteral("نوع هزينه");
// Says that the charge's date does not match the fiscal year. The validate overload for a charge
// is the only one of the three that is not static, so it can reach the session.
inline const QString kChargeYearMismatch = QStringLiteral("تاريخ ثبت هزينه با سال مالي نرم افزار مطابقت ندارد");
// One message covers both the code and the name of a charge.
inline const QString kChargeCodeMissing = QStringLiteral("كد و نام تعيين نشده است، پس از تعيين آن اطلاعات را ثبت نمائيد");
inline const QString kChargeDateMissing = QStringLiteral("تاريخ هزينه را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
inline const QString kChargeAmountMissing = QStringLiteral("مبلغ هزينه را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
inline const QString kKind = QStringLiteral("نوع ");
inline const QString kAll = QStringLiteral("همه");
inline const QString kNoRows = QStringLiteral("انتخاب هاي مورد نظر فاقد ركورد در ديتا بيس مي باشد");
inline const QString kCompanion = QStringLiteral("همراه");
inline const QString kPlaceShort = QStringLiteral("كدمحل");
// A report is refused without a date range, unlike the lists, where GuestListFilter's range is
// optional and ignored unless both ends are given.
inline const QString kNeedDateRange = QStringLiteral("بدون تعيين محدوده تاريخ امکان گزارشگيري وجود ندارد");
inline const QString kStayReportTitle = QStringLiteral("گزارش ورود و خروج مهمان");
// The colon is the first character in stored order; the side it is drawn on depends on the text
// direction of whatever shows it.
inline const QString kReportDate = QStringLiteral(":تاريخ گزارش");
inline const QString kRangeFrom = QStringLiteral("محدوده تاريخ از");
// Carries no blanks of its own, so text joined on either side has to bring them.
inline const QString kRangeTo = QStringLiteral("تا");
inline const QString kPlaceK = QStringLiteral("کد محل");
inline const QString kSubscriberK = QStringLiteral("کد و نام مشترک");
inline const QString kUnsettledOnes = QStringLiteral("تسويه نشده ها");
// Begins with a blank, unlike kAll.
inline const QString kAllBox = QStringLiteral(" همه");
inline const QString kGuestName = QStringLiteral("نام مهمان");
inline const QString kStatus = QStringLiteral("وضعيت");
// kRangeFrom with a blank in front, for use after other text.
inline const QString kRangeFromSpaced = QStringLiteral(" محدوده تاريخ از");
inline const QString kNationalCode = QStringLiteral("كد ملي");
inline const QString kBirthCertificate = QStringLiteral("شماره شناسنامه");
inline const QString kBirthDate = QStringLiteral("تاريخ تولد");
inline const QString kRelation = QStringLiteral("نسبت با فرد اصلي");
inline const QString kNotes = QStringLiteral("توضيحات");
inline const QString kRelationShort = QStringLiteral("نسبت");
// Of a companion's details, this one and the relation have a refusal text and a GuestField entry;
// birth certificate, birth date and notes have neither.
inline const QString kNationalCodeMissing = QStringLiteral("كد ملي را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
inline const QString kRelationMissing = QStringLiteral("نسبت را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
// ours: a code filter or code box that holds no number.
inline const QString kNotANumber = QStringLiteral("مقدار وارد شده عدد نمي باشد");
// ours: dates and amounts the service refuses, and a place taken for the dates.
inline const QString kExitBeforeEntry = QStringLiteral("تاريخ خروج نمي تواند قبل از تاريخ ورود باشد");
// Its wording covers text that is no number as well as zero and negative amounts, while
// kChargeAmountMissing asks for an amount to be given.
inline const QString kChargeAmountWrong = QStringLiteral("مبلغ هزينه بايد عددي بزرگتر از صفر باشد");
// First fragment of a sentence worded to be joined as this, the other guest's name,
// kPlaceTakenFrom, a date, then one of the two endings below. The blanks are inside the fragments:
// with the date 1403/01/05, kPlaceTakenFrom already separates it from the name and the ending
// starts with its own blank. Trimming a fragment would run words together.
inline const QString kPlaceTakenStart = QStringLiteral("محل اقامت در اين تاريخها در اختيار ");
inline const QString kPlaceTakenFrom = QStringLiteral(" از تاريخ ");
// Ending that asks whether to go on, for the overlap put to confirmOverlap before the transaction.
inline const QString kPlaceTakenAsk = QStringLiteral(" است و تسويه نشده است. آيا ثبت ادامه يابد؟");
// Ending that states the stay was not stored and asks nothing, which suits an unconfirmed overlap
// found once the transaction is open.
inline const QString kPlaceTakenRefused = QStringLiteral(" است و تسويه نشده است؛ اقامت ثبت نشد");
// ours: the row was deleted by another workstation meanwhile.
inline const QString kDeletedMeanwhile = QStringLiteral("ركورد مورد نظر توسط كاربر ديگري حذف شده است");
// ours: the stay whose companions are open was deleted by another workstation.
inline const QString kStayGone = QStringLiteral("اقامت اين ميهمان توسط كاربر ديگري حذف شده است؛ همراه ثبت نشد");

} // namespace tarvelo::hall::guesttexts
