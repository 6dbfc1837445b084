/*
 * Holds the Persian captions, questions and messages of the expense screens as shared constants.
 * Several are more than display text: the report offers some as sort choices or payment kinds and
 * compares them again by exact equality, and the category code throws others as refusals. Some
 * messages are stored in halves that are joined around a number, so their leading and trailing
 * spaces count.
 */
#pragma once
// The expense screens' own texts, letter for letter.
#include <QString>
#include <QStringList>

namespace tarvelo::cash::expensetxt {

// Being inline, each constant is one object shared by every source file that includes the header,
// not a copy in each.
inline const QString kCaption = QStringLiteral("هزينه ها");
inline const QString kTabEntry = QStringLiteral("ثبت هزينه ها");
inline const QString kCmdChk = QStringLiteral("چك هاي دريافتني و پرداختني");
inline const QString kFromDate = QStringLiteral("از تاريخ");
inline const QString kToDate = QStringLiteral("تا تاريخ");
inline const QString kSumLabel = QStringLiteral("جمع مبلغ");
inline const QString kRial = QStringLiteral("ريال");
inline const QString kCountLabel = QStringLiteral("تعداد هزينه ها");
inline const QString kItems = QStringLiteral("مورد");
inline const QString kCategoryFrame = QStringLiteral("مديريت دسته بندي هزينه ها");
inline const QString kTabReport = QStringLiteral("گزارشگيري هزينه ها");
inline const QString kTabProfitLoss = QStringLiteral("گزارش سود و زيان");
inline const QString kTabCoding = QStringLiteral("مديريت كدينگ صدور سند هاي حسابداري");
inline const QString kNotAllowed = QStringLiteral("گزينه انتخابي براي كاربر جاري فعال نمي باشد");
inline const QString kNoRowsThisYear = QStringLiteral("هيچ ركوردي براي سال مالي جاري ثبت نگرديده است");
inline const QString kProfitLossCaption = QStringLiteral("فرم گزارش سود و زيان");
inline const QString kCodingCaption = QStringLiteral("تعيين كدينگ صدور سند حسابداري");
inline const QString kGroupProfitLoss = QStringLiteral("سود و زياني");
inline const QString kGroupAsset = QStringLiteral("دارايي");
inline const QString kGroupNeutral = QStringLiteral("خنثي");
inline const QString kCalcDaily = QStringLiteral("روزانه");
inline const QString kCalcMonthly = QStringLiteral("ماهانه");
inline const QString kCalcYearly = QStringLiteral("سالانه");
// The cash, credit and cheque kinds are offered by reportPaymentKinds(), and the chosen one is
// compared for equality with cmbTypePardakht. Changing a letter would make the report miss
// expenses stored with the earlier spelling.
inline const QString kPayCash = QStringLiteral("نقدي");
inline const QString kPayCredit = QStringLiteral("اعتباري");
inline const QString kPayCheque = QStringLiteral("چك");
// Means a return to the customer. It is left out of reportPaymentKinds(), so the report offers no
// such choice.
inline const QString kPayRefund = QStringLiteral("برگشت به مشتري");
// Also a sort choice: reportSortChoices() returns it and orderFor() compares against it. The same
// holds for kLblAmount, kLblGroup, kLblPayKind, kLblAlarm, kLblParty and kSortCalc, so these texts
// must stay distinct from one another.
inline const QString kLblDate = QStringLiteral("تاريخ هزينه");
inline const QString kLblAmount = QStringLiteral("مبلغ هزينه");
inline const QString kLblDesc = QStringLiteral("شرح هزينه");
inline const QString kLblGroup = QStringLiteral("گروه هزينه");
inline const QString kLblCalc = QStringLiteral("بازه زماني محاسبه");
// Spelled with the Persian kaf (U+06A9), as kLblUser is, while kCategoryWithoutCode, for example,
// uses the Arabic one (U+0643). The two look alike but compare as different, so code that matches
// texts should use the constant and not a retyped copy.
inline const QString kLblReceiver = QStringLiteral("دريافت کننده");
inline const QString kLblPayKind = QStringLiteral("نوع پرداخت");
inline const QString kLblAlarm = QStringLiteral("تاريخ يادآوري");
inline const QString kLblCategory = QStringLiteral("دسته بندي هزينه");
inline const QString kLblCashBox = QStringLiteral("برداشت از صندوق");
inline const QString kLblUser = QStringLiteral("نام کاربر");
inline const QString kLblHallParty = QStringLiteral("طرف قرارداد تالار");
inline const QString kDateMissing = QStringLiteral("تاريخ هزينه مشخص نشده است");
inline const QString kDateNotInYear = QStringLiteral("تاريخ وارد شده با سال مالي برنامه مطابقت ندارد");
inline const QString kAmountWrong = QStringLiteral("مبلغ هزينه صحيح وارد نشده است");
inline const QString kGroupMissing = QStringLiteral("گروه هزينه انتخاب نشده است");
inline const QString kAskUndo = QStringLiteral("آيا نسبت به لغو عمليات انجام داده اطمينان داريد؟");
inline const QString kAskDelete = QStringLiteral("آيا نسبت به حذف هزينه انتخابي اطمينان داريد؟");
// Says that the accounting settings for the current fiscal year are not set and that no voucher
// was issued for the recorded expense. The wording takes the expense as already saved, so it does
// not suit a refusal to save.
inline const QString kNoAccountingSettings = QStringLiteral("تنظيمات بخش حسابداري براي سال مالي جاري تعيين نشده است، براي هزينه ثبت شده سند حسابداري صادر نگرديده است");
inline const QString kCategoryUnknown = QStringLiteral("دسته بندي انتخاب شده صحيح نمي باشد");
inline const QString kCategoryWithoutCode = QStringLiteral("كد حسابداري براي دسته بندي انتخاب شده، تعيين نگرديده است");
// Goes before the voucher number, with kVoucherSavedEnd after it. The space that closes this half
// and the one that opens the other keep the number apart: for 12 the middle reads "شماره 12 با".
inline const QString kVoucherSavedStart = QStringLiteral("سند حسابداري به شماره ");
inline const QString kVoucherSavedEnd = QStringLiteral(" با موفقيت ثبت شد");
inline const QString kFilter = QStringLiteral("فيلتر");
inline const QString kUndoFilter = QStringLiteral("حذف فيلتر");
inline const QString kHdrDate = QStringLiteral("تاريخ");
inline const QString kHdrAmount = QStringLiteral("مبلغ");
inline const QString kHdrDesc = QStringLiteral("شرح");
inline const QString kHdrAlarm = QStringLiteral("يادآوري");
inline const QString kCodeWrong = QStringLiteral("كد وارد شده صحيح نمي باشد");
// A key typed into a party code box, which takes its code from the picker.
inline QString pickedCodeOnly(const QString &box, const QString &key)
{
    // arg() applies to the literal alone, before box is put in front, so a percent sign in the
    // box's name is left untouched. For box "كد معين" and key "5" the message starts with the box
    // name, says the code is picked from the list (F7) and quotes «5» as not accepted.
    return box + QStringLiteral(" از فهرست انتخاب مي شود (F7)؛ «%1» پذيرفته نشد").arg(key);
}
// This text and kFixedOverhead are the two overhead kinds, variable and fixed, that a category can
// carry in NoeHazineh. Stored categories hold the words themselves, so a new spelling would no
// longer equal the old rows.
inline const QString kVariableOverhead = QStringLiteral("سربار متغير");
inline const QString kFixedOverhead = QStringLiteral("سربار ثابت");
inline const QString kLblCategoryDesc = QStringLiteral("شرح دسته");
inline const QString kLblOverhead = QStringLiteral("تعيين سربار");
inline const QString kLblCol = QStringLiteral("كد كل");
inline const QString kLblMoeen = QStringLiteral("كد معين");
inline const QString kLblTafsili = QStringLiteral("كد تفصيلي");
inline const QString kLblMarkaz = QStringLiteral("مركز هزينه");
inline const QString kCmdCoding = QStringLiteral("مديريت كدينگ");
inline const QString kHdrCol = QStringLiteral("كدكل");
inline const QString kHdrMoeen = QStringLiteral("كدمعين");
inline const QString kHdrTafsili = QStringLiteral("كدتفصيلي");
inline const QString kCategoryNotAllowed = QStringLiteral("امكان ايجاد دسته بندي براي كاربر جاري وجود ندارد");
// Thrown when a category is saved with an empty description.
inline const QString kCategoryDescMissing = QStringLiteral("شرح دسته بندي تعيين نشده است");
inline const QString kAskDeleteCategory = QStringLiteral("آيا نسبت به حذف دسته انتخابي اطمينان داريد؟");
inline const QString kSideDebit = QStringLiteral("بدهكار");
inline const QString kSideCredit = QStringLiteral("بستانكار");
inline const QString kVoucherPurchase = QStringLiteral("سند خريد انبار");
inline const QString kVoucherConsumption = QStringLiteral("سند مصرف انبار");
inline const QString kLblVoucherName = QStringLiteral("نام سند");
// Starts with a space, unlike kHdrSide, so the two are not equal as texts.
inline const QString kLblSide = QStringLiteral(" نوع ثبت");
inline const QString kHdrSide = QStringLiteral("نوع ثبت");
inline const QString kVoucherNameMissing = QStringLiteral("نام سند تعيين نشده است");
inline const QString kSideMissing = QStringLiteral("نوع ثبت تعيين نشده است");
inline const QString kColMissing = QStringLiteral("كد كل تعيين نشده است");
inline const QString kMoeenMissing = QStringLiteral("كد معين تعيين نشده است");
inline const QString kAskDeleteRow = QStringLiteral("آيا نسبت به حذف ركورد انتخابي اطمينان داريد؟");
inline const QString kLblConsumed = QStringLiteral("جمع ريالي كالاي مصرف شده در انبار");
inline const QString kLblFixed = QStringLiteral("جمع هزينه هاي سربار ثابت");
inline const QString kLblVariable = QStringLiteral("جمع هزينه هاي سربار متغير");
inline const QString kLblTotalCost = QStringLiteral("جمع كل هزينه ها");
inline const QString kLblSales = QStringLiteral("جمع كل فروش");
inline const QString kLblProfit = QStringLiteral("سود و زيان در ماه انتخابي");
inline const QString kLblMonth = QStringLiteral("سود و زيان در ماه");
inline const QString kCmdCompute = QStringLiteral("محاسبه سود و زيان");
// Ends in a space and breaks off after "from date", leaving room for the date that completes it.
inline const QString kLblRangeFrom = QStringLiteral("محدوده گزارش از تاريخ ");
// The four options pair two bases with two treatments of overhead: kOpt1 and kOpt2 go by goods in
// the warehouse, kOpt3 and kOpt4 by production. The odd ones leave overhead out and the even ones
// include it.
inline const QString kOpt1 = QStringLiteral("سود فروش براساس كالا در انبار بدون هزينه سربار");
inline const QString kOpt2 = QStringLiteral("سود فروش براساس كالا در انبار با هزينه سربار");
inline const QString kOpt3 = QStringLiteral("سود فروش براساس توليد بدون هزينه سربار");
inline const QString kOpt4 = QStringLiteral("سود فروش براساس توليد با هزينه سربار");
inline const QString kMonthMissing = QStringLiteral("ماه مبناي سود و زيان را تعيين نماييد");
inline const QString kLblRepCategory = QStringLiteral("دسته بندي");
// Differs from kSortCalc only by its trailing space. orderFor() matches kSortCalc exactly, so this
// label passed as a sort choice would leave the rows unordered.
inline const QString kLblRepCalc = QStringLiteral("بازه زماني ");
inline const QString kLblAlarmFrom = QStringLiteral("تاريخ يادآوري از");
inline const QString kLblAlarmTo = QStringLiteral("تاريخ يادآوري تا");
inline const QString kLblParty = QStringLiteral("طرف حساب");
inline const QString kLblSort = QStringLiteral("مرتب براساس");
inline const QString kSortCalc = QStringLiteral("بازه زماني");
inline const QString kLblRowCount = QStringLiteral("تعداد ركوردها");
// Thrown by runExpenseReport() when either end of the expense-date range is empty.
inline const QString kRangeMissing = QStringLiteral("بدون تعيين تاريخ امكان گزارشگيري وجود ندارد");
// The months of the Jalali year in calendar order, counted from 0, so month m is at index m - 1:
// Mehr, the seventh month, is at 6. Reordering the list would shift every lookup by number.
inline const QStringList kMonths = {QStringLiteral("فروردين"), QStringLiteral("ارديبهشت"), QStringLiteral("خرداد"), QStringLiteral("تير"), QStringLiteral("مرداد"), QStringLiteral("شهريور"), QStringLiteral("مهر"), QStringLiteral("آبان"), QStringLiteral("آذر"), QStringLiteral("دي"), QStringLiteral("بهمن"), QStringLiteral("اسفند")};

// Texts of this system where the screens had none.
inline const QString kNoVoucherBecause = QStringLiteral("براي هزينه ثبت شده سند حسابداري صادر نگرديده است: ");
inline const QString kCashBoxWithoutCode =
    QStringLiteral("كد حسابداري براي صندوق جاري تعيين نگرديده است، براي هزينه ثبت شده سند حسابداري صادر نگرديده است");
// Says that the codes of the category or the cash box do not fit the length of the accounting
// codes. Like kCashBoxWithoutCode, it closes by stating that the expense was recorded without a
// voucher.
inline const QString kCodesTooWide = QStringLiteral(
    "كدهاي حسابداري دسته بندي يا صندوق با طول كدهاي حسابداري مطابقت ندارد، براي هزينه ثبت شده سند حسابداري صادر نگرديده است");
// Opens a sentence that continues with the voucher number and then one of the four endings below.
// Each ending starts with a space. With 41 and kVoucherStaysOnDelete it says that voucher 41,
// issued for this expense, is not deleted.
inline const QString kVoucherStaysStart = QStringLiteral("سند حسابداري شماره ");
inline const QString kVoucherStaysOnEdit = QStringLiteral(" كه براي اين هزينه صادر شده است تغيير نمي كند");
// ours: a final voucher is not changed by an edit; a temporary one follows it.
inline const QString kVoucherFinalOnEdit = QStringLiteral(" كه براي اين هزينه صادر شده است قطعي شده است و تغيير نمي كند");
inline const QString kVoucherFollowsEdit = QStringLiteral(" كه براي اين هزينه صادر شده است نيز اصلاح شد");
inline const QString kVoucherStaysOnDelete = QStringLiteral(" كه براي اين هزينه صادر شده است حذف نمي شود");
// Thrown when another category already has the description, both on adding and on changing.
inline const QString kCategoryTaken = QStringLiteral("دسته بندي با اين شرح قبلا ثبت شده است");
// Refuses a new description for a category that expenses carry; kCategoryUsedDelete is its
// counterpart for deletion.
inline const QString kCategoryUsedRename =
    QStringLiteral("براي اين دسته بندي هزينه ثبت شده است و امكان تغيير شرح آن وجود ندارد");
inline const QString kCategoryUsedDelete = QStringLiteral("براي اين دسته بندي هزينه ثبت شده است و امكان حذف آن وجود ندارد");
inline const QString kExpenseGone = QStringLiteral("هزينه انتخابي توسط كاربر ديگري حذف شده است");
// Says another user has deleted the chosen record. The category update throws it when the row can
// no longer be read.
inline const QString kRowGone = QStringLiteral("ركورد انتخابي توسط كاربر ديگري حذف شده است");
inline const QString kLayoutMissing = QStringLiteral("فرم چاپ اين گزارش هنوز در برنامه ثبت نشده است");

} // namespace tarvelo::cash::expensetxt
