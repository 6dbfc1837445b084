#pragma once
// The hall screens' own texts, copied from the system's forms letter for
// letter. Texts marked "ours" are new messages of this program.
#include <QString>

namespace tarvelo::hall::texts {

// --- common ---------------------------------------------------------------
inline const QString kNoEditRight = QStringLiteral("كاربر جاري حق ويرايش ركوردهاي ايجاد شده را ندارد");
inline const QString kNoDeleteRight = QStringLiteral("كاربر جاري حق حذف ركوردهاي ايجاد شده را ندارد");
// Posting a contract creates a voucher: the accounting screens' refusal of that.
inline const QString kNoVoucherRight = QStringLiteral("امكان ايجاد سند براي كاربر جاري وجود ندارد");
inline const QString kAskUndo = QStringLiteral("آيا از لغو عمليات انجام شده اطمينان داريد؟");
inline const QString kAskDelete = QStringLiteral("آيا از حذف ركورد جاري اطمينان داريد؟");
inline const QString kAskDeleteLine = QStringLiteral("آيا از حذف رديف انتخابي اطمينان داريد؟");

// --- menu packages ----------------------------------------------------------
inline const QString kPackageCaption = QStringLiteral("منوي تالار");
// What a write names, as its refusal names it when another workstation deleted it.
inline const QString kHallLabel = QStringLiteral("تالار");
inline const QString kDishLabel = QStringLiteral("غذا");
inline const QString kPartyLabel = QStringLiteral("طرف قرارداد");
inline const QString kServiceLabel = QStringLiteral("خدمت");
inline const QString kPackageInUse = QStringLiteral("منوي انتخابي در قراردادهاي تالار استفاده شده است و امكان حذف يا تغيير نام آن وجود ندارد");
inline const QString kPackageNameMissing = QStringLiteral("نام منو مورد نظر را تعيين نماييد");
inline const QString kPackageNoDish = QStringLiteral("هيچ غذايي براي منو انتخاب نشده است");
inline const QString kPortionMissing = QStringLiteral("تعداد تعيين نشده است");
// ours: a reservation's entries named in its refusals.
inline const QString kDishCountBox = QStringLiteral("تعداد غذا");
inline const QString kCustomerCodeBox = QStringLiteral("كد مشتري");
inline const QString kReservationDateBox = QStringLiteral("تاريخ رزرو");
// ours: a package line needs a dish.
inline const QString kPackageLineNoDish = QStringLiteral("غذاي رديف انتخاب نشده است");

// --- services catalogue and contract services --------------------------------
inline const QString kServicesCaption = QStringLiteral("مديريت ارايه خدمات در تالار");
inline const QString kServiceCodeMissing = QStringLiteral("كد مورد نظر را تعيين نماييد");
inline const QString kServiceNameMissing = QStringLiteral("نام خدمات نظر را تعيين نماييد");
inline const QString kLinePriceMissing = QStringLiteral("مبلغ واحد را تعيين نماييد");
inline const QString kLineCountMissing = QStringLiteral("تعداد خدمات را تعيين نماييد");
inline const QString kLineTotalMissing = QStringLiteral("مبلغ كل خدمات را تعيين نماييد");
inline const QString kCatalogueEmpty = QStringLiteral("ابتدا خدمات مورد نظر را تعريف نموده و سپس از گزينه فوق استفاده نماييد");
// ours: a service line's entries named in its refusals.
inline const QString kServiceCodeBox = QStringLiteral("كد خدمات");
inline const QString kLineCountBox = QStringLiteral("تعداد خدمات");
inline const QString kLinePriceBox = QStringLiteral("مبلغ واحد");
inline const QString kLineTotalBox = QStringLiteral("مبلغ كل خدمات");
// ours: service codes are unique, and a code in use by contract lines stays.
inline const QString kServiceCodeTaken = QStringLiteral("كد وارد شده براي خدمت ديگري ثبت شده است");
inline const QString kServiceCodeInUse = QStringLiteral("اين خدمت در قراردادها استفاده شده است و كد آن قابل تغيير يا حذف نمي باشد");

// --- work calendar ------------------------------------------------------------
inline const QString kCalendarCaption = QStringLiteral("تقويم كاري سالانه");
inline const QString kAskCreateYear = QStringLiteral("ثقويم كاري سال جاري ايجاد نشده است، آيا تمايل به ايجاد آن داريد؟");
inline const QString kYearCreated = QStringLiteral("عمليات ايجاد تقويم سال كاري با موفقيت به پايان رسيد");
inline const QString kFeatureOff = QStringLiteral("گزينه انتخابي براي كاربر جاري فعال نمي باشد");
// ours: the working day belongs to the working year.
inline const QString kWorkingDayOutsideYear = QStringLiteral("روز کاري فقط از روزهاي سال مالي جاري قابل انتخاب است");
// ours: F3 with no day chosen.
inline const QString kNoDayChosen = QStringLiteral("روزي انتخاب نشده است");

// --- contracts ------------------------------------------------------------------
inline const QString kContractCaption = QStringLiteral("ثبت و مديريت قراردادهاي تالار");
inline const QString kNoOrderSettings1 = QStringLiteral("براي كاربر جاري تنظيمات سفارش ايجاد نشده است");
inline const QString kNoOrderSettings2 = QStringLiteral("به قسمت تنظيمات و گزينه تنظيمات سفارش مراجعه نمائيد");
inline const QString kSignDateMissing = QStringLiteral("تاريخ عقد قرارداد مورد نظر را تعيين نماييد");
inline const QString kRunDateMissing = QStringLiteral("تاريخ اجراي قرارداد مورد نظر را تعيين نماييد");
inline const QString kPartyMissing = QStringLiteral("شخص طرف قرارداد مورد نظر را تعيين نماييد");
inline const QString kHallMissing = QStringLiteral("نام تالار مورد نظر را تعيين نماييد");
inline const QString kMenuMissing = QStringLiteral("نام منوي مورد نظر را تعيين نماييد");
inline const QString kNoBookings = QStringLiteral("هيچ قراردادي در روز مربوطه ثبت نشده است");
inline const QString kServicesNeedNumber = QStringLiteral("شماره قرارداد را تعيين نموده و سپس از امكان ثبت خدمات استفاده نماييد");
inline const QString kReceiptsNeedParty = QStringLiteral("طرف قرارداد مشخص نشده است");
inline const QString kFormatMissing = QStringLiteral("نوع فرمت قرارداد قابل چاپ را انتخاب نماييد");
inline const QString kListDatesMissing = QStringLiteral("محدوده تاريخ گزارش را تعيين نماييد");
inline const QString kFilterDatesMissing = QStringLiteral("بدون تعيين تاريخ گزارشگيري ممکن نمي باشد");
inline const QString kFilterRangeWrong = QStringLiteral("محدوده تاريخ انتخابي صحيح نمي باشد");
// ours
inline const QString kNumberTaken = QStringLiteral("شماره قرارداد وارد شده قبلا ثبت شده است");
// A contract is paid over only by what is received on it, never by its deposit.
inline const QString kDepositAboveRemaining = QStringLiteral("مبلغ پيش پرداخت از مانده قابل پرداخت قرارداد بيشتر است");
// A contract's deposit stays within its payable: a discount, fewer guests, a
// lower price or a service taken off that brings the payable under it is refused.
inline const QString kPayableBelowDeposit =
    QStringLiteral("مبلغ قابل پرداخت قرارداد از بيعانه آن كمتر مي شود؛ مبالغ قرارداد يا بيعانه را اصلاح نماييد");
inline const QString kNegativePayable = QStringLiteral("مبلغ قابل پرداخت قرارداد منفي شده است؛ تخفيف ها و مبلغ مرجوعي را اصلاح نماييد");
// ours: a slot held by other pending contracts, named one by one.
inline const QString kSlotTakenStart = QStringLiteral("براي اين تالار در همين تاريخ و زمان ");
inline const QString kSlotContract = QStringLiteral("قرارداد شماره ");
inline const QString kSlotParty = QStringLiteral(" به نام ");
inline const QString kSlotTakenAsk = QStringLiteral(" در انتظار ثبت شده است. آيا ثبت ادامه يابد؟");
inline const QString kSlotTakenRefused = QStringLiteral(" در انتظار ثبت شده است؛ قرارداد ثبت نشد");
// ours: a posted contract keeps its amounts and its state.
inline const QString kPostedPriceFixed = QStringLiteral("براي اين قرارداد سند حسابداري صادر شده است؛ مبالغ آن قابل تغيير نمي باشد");
inline const QString kPostedNoCancel = QStringLiteral("براي اين قرارداد سند حسابداري صادر شده است و قابل فسخ نمي باشد");
inline const QString kDeleteHasReceipts = QStringLiteral("براي اين قرارداد مبلغ دريافتي ثبت شده است و قابل حذف نمي باشد");
inline const QString kDeleteHasVoucher = QStringLiteral("براي اين قرارداد سند حسابداري صادر شده است و قابل حذف نمي باشد");
inline const QString kContractGone = QStringLiteral("قرارداد مورد نظر يافت نشد");
// ours: guests and a priced package, but the package was never priced for them.
inline const QString kMenuNotPriced =
    QStringLiteral("هزينه منوي انتخابي براي تعداد نفرات محاسبه نشده است؛ منو را دوباره انتخاب نماييد");
// ours: a receipt counted in the contract's posted voucher.
inline const QString kReceiptInVoucherStart = QStringLiteral("اين مبلغ در سند حسابداري شماره ");
inline const QString kReceiptInVoucherEnd = QStringLiteral(" قرارداد منظور شده است و قابل اصلاح يا حذف نمي باشد");
// ours: the entries a contract's save checks, named in its refusals.
inline const QString kSignDateBox = QStringLiteral("تاريخ قرارداد");
inline const QString kRunDateBox = QStringLiteral("تاريخ اجرا");
inline const QString kTimeFrom = QStringLiteral("ساعت شروع");
inline const QString kTimeTo = QStringLiteral("ساعت پايان");
inline const QString kNumberBox = QStringLiteral("شماره قرارداد");
inline const QString kPartyCodeBox = QStringLiteral("كد طرف قرارداد");
inline const QString kGuestsBox = QStringLiteral("تعداد نفرات");
inline const QString kEntranceBox = QStringLiteral("مبلغ ورودي");
inline const QString kMenuAmountBox = QStringLiteral("مبلغ منو");
// A package as a refusal names it: "the prices of the menu «...»".
inline QString packagePricesNamed(const QString &name) { return QStringLiteral("قيمت هاي منوي «") + name + QStringLiteral("»"); }
inline const QString kServicePercentBox = QStringLiteral("درصد پذيرايي");
inline const QString kServiceChargeBox = QStringLiteral("مبلغ پذيرايي");
inline const QString kForecastPercentBox = QStringLiteral("درصد پيش بيني");
inline const QString kForecastBox = QStringLiteral("مبلغ پيش بيني");
inline const QString kDiscountBox = QStringLiteral("مبلغ تخفيف");
inline const QString kRefundBox = QStringLiteral("مبلغ مرجوعي");
inline const QString kDepositBox = QStringLiteral("مبلغ پيش پرداخت");
inline const QString kStatusBox = QStringLiteral("وضعيت قرارداد");
inline const QString kServicesTotalBox = QStringLiteral("هزينه خدمات");
inline const QString kContractTotalBox = QStringLiteral("مبلغ كل قرارداد");
inline const QString kPayableBox = QStringLiteral("مبلغ قابل پرداخت");
inline const QString kVatBox = QStringLiteral("ماليات برارزش افزوده");

// --- contract menu lines --------------------------------------------------------
inline const QString kNoMenuToShow = QStringLiteral("هيچ منوي براي نمايش در قرارداد مشخص نشده است");
inline const QString kSaveContractFirst = QStringLiteral("قرارداد را ابتدا ثبت نموده و سپس از گزينه فوق استفاده نماييد");
inline const QString kNoDishToPick = QStringLiteral("هيچ منوي براي انتخاب وجود ندارد");
inline const QString kNoLineToEdit = QStringLiteral("هيچ آيتمي براي ويرايش انتخاب نشده است");
inline const QString kNoLineToDelete = QStringLiteral("هيچ آيتمي براي حذف انتخاب نشده است");
inline const QString kCountAndPercent = QStringLiteral("هنگام ثبت فقط يکي از باکس هاي تعداد و يا درصد مي تواند داراي مقدار باشد");
inline const QString kNoCountNorPercent = QStringLiteral("هنگام ثبت بايد يکي از باکس هاي تعداد و يا درصد داراي مقدار باشد");
// ours: a count cannot become a percent without guests.
inline const QString kCountWithoutGuests = QStringLiteral("تعداد نفرات قرارداد مشخص نشده است");

// --- time slots --------------------------------------------------------------------
inline const QString kSlotNameMissing = QStringLiteral("نام زمان مورد نظر را تعيين نماييد");
inline const QString kSlotTimeMissing = QStringLiteral("زمان مورد نظر را تعيين نماييد");
inline const QString kAskDeleteSlot = QStringLiteral("آيا از حذف رکورد انتخاب اطمينان داريد؟");

// --- amounts received ------------------------------------------------------------
inline const QString kReceiptsCaption = QStringLiteral("مبالغ دريافتي از قرارداد");
inline const QString kReceiptDateMissing = QStringLiteral("تاريخ را تعيين نماييد");
inline const QString kReceiptAmountMissing = QStringLiteral("مبلغ را تعيين نماييد");
inline const QString kReceiptNameMissing = QStringLiteral("نام مشتري را تعيين نماييد");
inline const QString kAskDeleteReceipt = QStringLiteral("آيا از حذف رکورد انتخابي اطمينان داريد");
inline const QString kCash = QStringLiteral("نقد");
// ours: the receipt's amount and date named in their refusals.
inline const QString kReceiptAmountBox = QStringLiteral("مبلغ دريافتي");
inline const QString kReceiptDateBox = QStringLiteral("تاريخ دريافت");

// --- hall accounting -------------------------------------------------------------
inline const QString kAccountingCaption = QStringLiteral("مديريت حسابداري در تالار");
inline const QString kNoAccountingSettings = QStringLiteral("تنظيمات بخش حسابداري براي سال مالي جاري تعيين نشده است");
inline const QString kDailyNumbering = QStringLiteral("نحوه شماره گذاري در حسابداري به صورت شماره روز مي باشد");
inline const QString kSequentialNumbering = QStringLiteral("نحوه شماره گذاري در حسابداري به صورت اتوماتيك متوالي مي باشد");
inline const QString kManualNumbering = QStringLiteral("نحوه شماره گذاري در حسابداري به صورت دستي مي باشد");
inline const QString kSmallestDate = QStringLiteral("كوچكترين تاريخ مورد قبول در باكس تاريخ درج گرديده است");
inline const QString kPostingDescriptionStart = QStringLiteral("صدور سند اتوماتيك قرارداد شماره ");
inline const QString kPostingDescriptionName = QStringLiteral(" به نام ");
inline const QString kAskPost1 = QStringLiteral("پس از صدور سند؛ امكان حذف سند و تغيير بر روي سند مورد نظر وجود نخواهد داشت");
inline const QString kAskPost2 = QStringLiteral("آيا از صدور سند حسابداري اطمينان داريد؟");
inline const QString kPostNoContract = QStringLiteral("شماره قرارداد براي صدور سند حسابداري تعيين نشده است");
inline const QString kPostNoNumber = QStringLiteral("شماره سند حسابداري تعيين نشده است");
inline const QString kPostNoDate = QStringLiteral("تاريخ سند حسابداري تعيين نشده است");
inline const QString kPostNoDescription = QStringLiteral("شرح سند حسابداري تعيين نشده است");
inline const QString kPostSlotsMissing = QStringLiteral("تنظيمات صدور سند حسابداري تكميل نشده است");
inline const QString kPostNoParty = QStringLiteral("شخص طرف قرارداد در فرم موسسات و اشخاص شناسايي نشده است");
inline const QString kPostNoFloatingCode = QStringLiteral("كد حسابداري شناور شخص طرف قرارداد در فرم موسسات و اشخاص شناسايي نشده است");
inline const QString kPostedStart = QStringLiteral("سند حسابداري به شماره ");
inline const QString kPostedEnd = QStringLiteral(" با موفقيت ثبت شد");
// ours: a contract is posted once, and a slot holds a code of 3, 7 or 13 digits.
inline const QString kAlreadyPosted = QStringLiteral("براي اين قرارداد قبلا سند حسابداري صادر شده است");
// ours: a cancelled contract is no income.
inline const QString kPostCancelled = QStringLiteral("قرارداد فسخ شده است و براي آن سند حسابداري صادر نمي شود");
inline const QString kPostingPartyCaption = QStringLiteral("طرف قرارداد در موسسات و اشخاص");
inline const QString kSlotCodeInvalid = QStringLiteral("كد حساب تعيين شده در تنظيمات حسابداري تالار معتبر نمي باشد");

// The contract menu line's boxes, as its screen labels them.
inline const QString kMenuLineCount = QStringLiteral("تعداد");
inline const QString kMenuLinePercent = QStringLiteral("درصد");

// What each running number of the hall numbers, as a refusal names it once
// its column holds no next one.
inline const QString kPackageNumbers = QStringLiteral("شماره منوي تالار");
inline const QString kMenuLineRows = QStringLiteral("رديف منوي قرارداد");
inline const QString kReservationNumbers = QStringLiteral("شماره رزرو");
inline const QString kSupplyContractNumbers = QStringLiteral("شماره قرارداد تامين غذا");
inline const QString kServiceCodes = QStringLiteral("كد خدمت");

} // namespace tarvelo::hall::texts
