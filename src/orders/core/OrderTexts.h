#pragma once
// The order screens' own texts, copied letter for letter.
#include "common/db/DbTexts.h"

#include <QString>

namespace tarvelo::orders::texts {

inline const QString kEmptyCategory = QStringLiteral("دسته بندي انتخاب شده فاقد آيتم مي باشد");
inline const QString kSubscriptionFirst = QStringLiteral("به علت استفاده از امكان كارت اختصاصي براي مشتريان، ابتدا كد اشتراك را تعيين نماييد");
inline const QString kWrongCode = QStringLiteral("كد وارد شده صحيح نمي باشد");
inline const QString kUnknownSubscription = QStringLiteral("کد اشتراک وارد شده تعريف نشده است");
inline const QString kWrongQuantity = QStringLiteral("تعداد وارد شده صحيح نمي باشد");
inline const QString kNoOrderSettings1 = QStringLiteral("براي كاربر جاري تنظيمات سفارش ايجاد نشده است");
inline const QString kNoOrderSettings2 = QStringLiteral("به قسمت تنظيمات و گزينه تنظيمات سفارش مراجعه نمائيد");
inline const QString kCapDelItem = QStringLiteral("حذف آيتم");
inline const QString kCapPlus = QStringLiteral("افزايش يك واحد");
inline const QString kCapMin = QStringLiteral("كسر يك واحد");
inline const QString kNotEditing = QStringLiteral("ابتدا فاكتور مورد نظر را در حالت ويرايش قرار داده و سپس نسبت به انجام عمليات اقدام نماييد");
inline const QString kHeadCode = QStringLiteral("کد");
inline const QString kHeadName = QStringLiteral("نام");
inline const QString kHeadQuantity = QStringLiteral("تعداد");
inline const QString kHeadPrice = QStringLiteral("في");
inline const QString kHeadAmount = QStringLiteral("في کل");
inline const QString kHeadNote = QStringLiteral("توضيحات");
inline const QString kCapDiscount = QStringLiteral("مبلغ تخفيف");
inline const QString kCapDiscountPercent = QStringLiteral("درصد تخفيف");
inline const QString kCapOtherPercent = QStringLiteral("درصد ساير مبالغ");
inline const QString kCapOther = QStringLiteral("ساير مبالغ ");
inline const QString kCapDelivery = QStringLiteral("حمل");
inline const QString kCapPackaging = QStringLiteral("بسته بندي");
inline const QString kCapService = QStringLiteral("هزينه سرويس");
inline const QString kCapPayable = QStringLiteral("قابل پرداخت");
inline const QString kCapOrderAmount = QStringLiteral("مبلغ سفارش");
inline const QString kCapAmountReceived = QStringLiteral("مبلغ دريافتي");
inline const QString kCapTotal = QStringLiteral("جمع کل");
inline const QString kCapTax = QStringLiteral("ماليات");
inline const QString kCapPrevious = QStringLiteral("فاكتور قبلي");
inline const QString kCapCredit = QStringLiteral("اعتبار");
inline const QString kRoundRial = QStringLiteral("رند 1000 ريال");
inline const QString kRoundToman = QStringLiteral("رند 100 تومان");
inline const QString kCapSpecialPrice = QStringLiteral("قيمت ويژه مبناي محاسبه");
inline const QString kCapKeepPercents = QStringLiteral("نگهداري درصدها");
inline const QString kCapCustomer = QStringLiteral("نام مشتري");
inline const QString kCapTable = QStringLiteral("ميز/تخت");
inline const QString kCapMeal = QStringLiteral("زمان سفارش");
inline const QString kCapPager = QStringLiteral("پيجر");
inline const QString kCapPersons = QStringLiteral("تعداد نفرات");
inline const QString kCapAddress = QStringLiteral("آدرس");
inline const QString kMealBreakfast = QStringLiteral("صبحانه");
inline const QString kMealLunch = QStringLiteral("نهار");
inline const QString kMealAfternoon = QStringLiteral("عصرانه");
inline const QString kMealDinner = QStringLiteral("شام");
inline const QString kMealIftar = QStringLiteral("افطاري");
inline const QString kMealSahar = QStringLiteral("سحري");

// Loading, saving, numbering, change log and deletion.
inline const QString kFormCaption = QStringLiteral("فرم سفارش ساده");
inline const QString kCapNewForm = QStringLiteral("سفارشگيري همزمان");
inline const QString kTipNewForm = QStringLiteral("ايجاد يك فرم جديد براي سفارشگيري");
inline const QString kCapOsk = QStringLiteral("صفحه كليد");
inline const QString kTipOsk = QStringLiteral("نمايش صفحه كليد مجازي ويندوز");
inline const QString kCapSetting = QStringLiteral("تنظيمات");
inline const QString kTipHelp = QStringLiteral("راهنما");
inline const QString kCapNew = QStringLiteral("F2  ايجاد");
inline const QString kCapEdit = QStringLiteral("F3 ويرايش");
inline const QString kCapSave = QStringLiteral("F4   ثبت");
inline const QString kCapUndo = QStringLiteral("F5  لغو");
inline const QString kCapDelete = QStringLiteral("F8  حذف");
inline const QString kCapSettle = QStringLiteral("F10  تسويه");
inline const QString kCapNoSettle = QStringLiteral("عدم تسويه");
inline const QString kCapCorrection = QStringLiteral("F11 اصلاحي");
inline const QString kCapPrint = QStringLiteral("F12 چاپ");
inline const QString kCapNoPrint = QStringLiteral("فيش چاپ نشود");
inline const QString kCapNoCard = QStringLiteral("فاقد کارت");
inline const QString kScratchOutdated = QStringLiteral("در ديتا بيس نگهداري تنظيمات كاربر تغييراتي انجام گرفته؛ لطفاً نرم افزار را يكبار ديگر اجرا نمائيد");
inline const QString kCallerIdNotSet = QStringLiteral(" ابتدا تنظيمات كالر آيدي را در نرم افزار مربوطه انجام داده و سپس براي استفاده از آن اقدام نماييد");
inline const QString kNoSubscription = QStringLiteral("بدون اشتراک");
// The code boxes as a refusal names them.
inline const QString kSubscriptionCodeBox = QStringLiteral("كد اشتراك");
inline const QString kItemCodeBox = QStringLiteral("كد");
inline const QString kTemporary = QStringLiteral("موقت");
inline const QString kFinal = QStringLiteral("قطعي");
inline const QString kSubscriptionCodeFirst = QStringLiteral("كد اشتراك را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
inline const QString kMealTimeFirst = QStringLiteral("زمان سفارش را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
inline const QString kEmptyOrder = QStringLiteral("هيچ سفارشي در بخش مربوطه وارد نشده است؛ امکان ثبت فاکتور وجود ندارد");
inline const QString kWrongYear = QStringLiteral("تاريخ ثبت سفارش با سال مالي برنامه مطابقت ندارد");
inline const QString kBadCashBox = QStringLiteral("صندوق تعيين شده معتبر نمي باشد");
inline const QString kNoCredit = QStringLiteral("فرد مورد نظر فاقد اعتبار براي خريد مي باشد");
inline const QString kPeriodDaily = QStringLiteral("روزانه");
inline const QString kPeriodWeekly = QStringLiteral("هفتگي");
inline const QString kPeriodMonthly = QStringLiteral("ماهيانه");
inline const QString kPeriodYearly = QStringLiteral("ساليانه");
inline const QString kLogItemAdded = QStringLiteral(" كالا اضافه شده");
inline const QString kLogQuantityUp = QStringLiteral(" تعداد اضافه شده");
inline const QString kLogQuantityDown = QStringLiteral(" تعداد كم شده");
inline const QString kLogItemRemoved = QStringLiteral(" كالا حذف شده");
inline const QString kLogInvoiceDeleted = QStringLiteral(" فاكتور كلاً حذف شده");
inline const QString kFixAdded = QStringLiteral(" اضافه شده");
inline const QString kFixQuantityWas = QStringLiteral(" تغيير در مقدار-تعداد قبلي");
inline const QString kFixRemoved = QStringLiteral(" حذف شده");
inline const QString kCorrectionOnlyInEdit = QStringLiteral("گزينه اصلاحي؛ فقط هنگام ويرايش و تغيير فاكتورهاي از قبل ثبت شده، قابل استفاده مي باشد");
inline const QString kReprint = QStringLiteral("چاپ مجدد");
inline const QString kInvoiceNotFound = QStringLiteral("فاكتور انتخابي قابل شناسايي نمي باشد");
inline const QString kInvoiceLinesNotFound = QStringLiteral("اقلام فاكتور انتخابي قابل شناسايي نمي باشد");
inline const QString kNoEditRight = QStringLiteral("كاربر جاري حق ويرايش ركوردهاي ايجاد شده را ندارد");
inline const QString kNothingToEdit = QStringLiteral("هيچ فاكتوري براي ويرايش انتخاب نشده است");
inline const QString kFinalNoEdit = QStringLiteral("فاكتور انتخاب شده قطعي مي باشد؛ امكان ويرايش آن وجود ندارد");
inline const QString kSettledNoEdit = QStringLiteral("فاكتور انتخاب شده تسويه شده است؛ امكان ويرايش آن وجود ندارد");
inline const QString kCourierNoEdit = QStringLiteral("فاكتور انتخاب شده قبلا به پيك اختصاص داده شده است، ابتدا آنرا از حساب پيك خارج نموده و سپس ويرايش نماييد");
inline const QString kStaffMealNoEdit = QStringLiteral("فاكتور انتخابي به صورت کارمندي محاسبه شده؛ امكان ويرايش آن وجود ندارد");
inline const QString kAskUndoEdit = QStringLiteral("آيا از لغو تغييرات انجام شده اطمينان داريد؟");
inline const QString kAskUndoNew = QStringLiteral("آيا از حذف ركورد ايجاد شده اطمينان داريد؟");
inline const QString kFinalNoDelete = QStringLiteral("فاكتور انتخاب شده قطعي مي باشد؛ امكان حذف آن وجود ندارد");
inline const QString kNoDeleteRight = QStringLiteral("كاربر جاري حق حذف ركوردهاي ايجاد شده را ندارد");
inline const QString kChooseToDelete = QStringLiteral("ابتدا سفارش مورد نظر را براي حذف انتخاب نمائيد");
inline const QString kAskDelete = QStringLiteral("آيا از حذف ركورد جاري اطمينان داريد؟");
inline const QString kHeadRemaining = QStringLiteral("مانده");


// Settlement and payment.
inline const QString kKindCard = QStringLiteral("اعتباري");
inline const QString kKindCash = QStringLiteral("نقدي");
inline const QString kNoSettleRight = QStringLiteral("كاربر جاري حق تسويه فاكتور ايجاد شده را ندارد");
inline const QString kNothingToSettle = QStringLiteral("هيچ فاكتوري براي تسويه انتخاب نشده است");
inline const QString kPickTerminal = QStringLiteral("نام پوز مورد نظر را انتخاب نماييد");
inline const QString kCapSettleChosen = QStringLiteral("F10  تسويه نقدي");
inline const QString kCapPayByCard = QStringLiteral("دريافت با پوزبانکي");
inline const QString kCapSplit = QStringLiteral("ورود انواع دريافتي براي فاکتور جاري");
inline const QString kTipSettle = QStringLiteral("تسويه حساب فاكتور");
// Opening a saved invoice from the invoice manager (the takeaway and dining-hall forms).
inline const QString kCapViewInvoices = QStringLiteral("نمايش فاکتورها");
inline const QString kFinishEntryFirst = QStringLiteral("شما يك ركورد در حال ايجاد و يا ويرايش داريد؛ ابتدا آنرا ثبت و يا لغو نموده و سپس فاكتور ديگر را انتخاب نماييد");

// A card payment asked of an invoice that owes nothing.
inline const QString kAlreadySettled = QStringLiteral("فاكتور انتخاب شده قبلاً تسويه شده است");
inline const QString kCardAfterSave = QStringLiteral("لطفا پس از ثبت فاكتور نسبت به تعيين وجه دريافتي به صورت اعتباري اقدام نماييد");

// Texts of this system's own (no old screen showed them).
// A category with more items than the 32 item buttons; %1 is how many are not shown.
inline const QString kItemsNotShown = QStringLiteral("%1 آيتم اين دسته روي دكمه ها جا نشد؛ همه آيتم ها در برگه جدول اقلام هست");
// More categories than the 12 category buttons; %1 is how many are not shown.
inline const QString kCategoriesNotShown = QStringLiteral("%1 دسته بندي روي دكمه ها جا نشد؛ همه آيتم ها در برگه جدول اقلام هست");
// A negative discount or charge.
inline const QString kNegativeAmount = QStringLiteral("مبلغ منفي قابل قبول نمي باشد");

// A discount above what it applies to, cut to that; %1 is the discount now.
inline const QString kDiscountCapped = QStringLiteral("مبلغ تخفيف از مبلغ مشمول تخفيف بيشتر بود و به %1 ريال كاهش يافت");
// An order whose discount would take more than the order (the payable below 0).
inline const QString kDiscountAboveOrder = QStringLiteral("مبلغ تخفيف از مبلغ فاكتور بيشتر است");

// A customer who already bought today, at a save no question allowed.
inline const QString kBoughtToday = QStringLiteral("كارت كشيده شده براي امروز خريد داشته است، اين كارت نمي تواند دوباره خريد نمايد");
// An amount or quantity beyond what the invoice can hold.
inline const QString kAmountTooLarge = QStringLiteral("مبلغ يا تعداد وارد شده بيش از حد مجاز مي باشد");
// An edit that would leave the invoice owing less than was already received.
inline const QString kBelowReceived = QStringLiteral("مبلغ قابل پرداخت از مبلغ دريافت شده اين فاكتور كمتر مي شود؛ ابتدا دريافتي ها را اصلاح نماييد");
// An open debt or credit of the customer the screen applied to the order,
// named by its kind and amount as the screen applied it: another order
// settled it meanwhile, or another workstation corrected or deleted it.
// The screen shows the customer's entries as stored now.
QString entryPaidElsewhere(int kind, double amount);
QString entryChangedElsewhere(int kind, double amount);
// An entry the order's stored figures do not carry whole: its debt not in
// the other amounts (`inDiscount` false), its credit not in the discount.
QString entryNotCarried(int kind, double amount, bool inDiscount);
// The screen took an entry off the order: a percent typed in its box's
// place, its box lowered under it; or a credit the discount cannot take
// whole yet, which joins the order once it can.
QString entryOffByPercent(int kind, double amount, bool inDiscount);
QString entryOffBoxBelow(int kind, double amount, bool inDiscount);
QString entryWaitsForOrder(int kind, double amount);
// What an invoice of a credit customer would receive beyond his credit left:
// the invoice (`number`, 0: the one on screen), the receipt, the credit left
// and what is short.
QString creditShort(qint64 number, double receiving, double left);
// An edit left an entry the invoice carried out of its figures: it is the
// customer's again.
QString entryReopened(int kind, double amount);

// A print route naming a layout this order screen does not print (A4, ...); the name follows.
inline const QString kLayoutNotPrintedHere = QStringLiteral("اين نوع فاكتور از فرم سفارش چاپ نمي شود: ");

// An edit, a settlement or a split of an invoice another workstation
// changed, settled or gave to a courier after this window loaded it.
inline const QString kChangedElsewhere = db::texts::kChangedElsewhere;
// The code box holds a code whose customer was never looked up.
inline const QString kCodeNotLookedUp = QStringLiteral("مشتري كد اشتراك وارد شده جستجو نشده است؛ كد را دوباره وارد و Enter نماييد");
// A save under a code typed over without Enter: its customer was looked up
// and the order priced for him; the save waits for the figures to be seen.
inline const QString kRepricedForCode = QStringLiteral("مشتري كد اشتراك وارد شده جستجو و مبالغ فاكتور براي او محاسبه شد؛ پس از بررسي دوباره ثبت نماييد");
// The customer the screen looked up was changed in the register since (name,
// address, delivery charge, prices, credit): the screen shows him as stored.
inline const QString kCustomerChanged = QStringLiteral("مشخصات مشتري در ايستگاه ديگري تغيير كرده است؛ مشتري و مبالغ فاكتور دوباره نمايش داده شد، پس از بررسي دوباره ثبت نماييد");
// The credit left the screen showed for a credit customer changed since (a
// deposit, a withdrawal, another order of his): the screen shows it as stored.
inline const QString kCreditChanged = QStringLiteral("اعتبار باقيمانده مشتري در ايستگاه ديگري تغيير كرده است؛ مشتري و مبالغ فاكتور دوباره نمايش داده شد، پس از بررسي دوباره ثبت نماييد");
// The on-screen keyboard program named in the settings could not be started; %1 is its name.
inline const QString kOskNotStarted = QStringLiteral("برنامه صفحه كليد مجازي (%1) اجرا نشد");

// The receipt boxes of the classic form, named by a refusal.
inline const QString kCapCreditReceived = QStringLiteral("دريافت اعتباري");
inline const QString kCapCashReceived = QStringLiteral("دريافت نقدي");
// A call taken while a new order with a code is being entered (simple form).
inline const QString kCallNotRegistered = QStringLiteral("تماس انتخابي داراي اشتراك تعريف شده نمي باشد");
inline const QString kOrderInProgress = QStringLiteral("يك سفارش در حال ثبت وجود داشته؛ امكان ايجاد سفارش جديد وجود ندارد");
// A negative amount left in a box at the save; %1 is the box's caption.
inline const QString kNegativeInBox = QStringLiteral("مبلغ منفي در كادر «%1» قابل قبول نمي باشد");
// A quantity too large for a line, refused in its box.
inline const QString kQuantityTooLarge = QStringLiteral("تعداد وارد شده بيش از حد مجاز مي باشد (حداكثر 99999)");
// A caller-priced order whose figures do not add up; %1 names the figure.
inline const QString kDoesNotAddUp = QStringLiteral("مبالغ فاكتور با هم جمع نمي شوند (%1)؛ فاكتور ثبت نشد");
inline const QString kFigureLine = QStringLiteral("مبلغ رديف با تعداد ضرب در في برابر نيست");
inline const QString kFigureOrder = QStringLiteral("مبلغ سفارش با جمع رديف ها برابر نيست");
inline const QString kFigurePayable = QStringLiteral("مبلغ قابل پرداخت با اجزاي آن برابر نيست");
inline const QString kFigureReceived = QStringLiteral("دريافتي و مانده با مبلغ قابل پرداخت برابر نيست");
// A typed receipt that would leave the payment parts of a split invoice
// holding more than the header counts.
inline const QString kBelowSplitRows = QStringLiteral("دريافتي اين فاكتور در چند بخش ثبت شده و كمتر از آن بخش ها نمي شود؛ بخش ها را در فرم تفكيك پرداخت اصلاح نماييد");
// Card money typed for a split invoice that names no card terminal.
inline const QString kCardNeedsTerminal = QStringLiteral("دريافتي اين فاكتور در چند بخش ثبت شده است؛ دريافت اعتباري را با انتخاب پوز در فرم تفكيك پرداخت ثبت نماييد");
// What the invoice numbering numbers, as a refusal names it once its column is full.
inline const QString kInvoiceNumbers = QStringLiteral("شماره فاكتور");

} // namespace tarvelo::orders::texts
