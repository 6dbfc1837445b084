/*
 * Holds the Persian wording of the classic order form, its settings tab and its menu picker. The
 * texts are inline constants, so the sources that include this header share one object for each.
 * Spaces at the ends of some texts are part of them, because those texts are joined to others.
 * Spelling matters wherever a text is compared: the words mix the Arabic and the Persian letter
 * for k, which look nearly alike but are different characters.
 */
#pragma once
// Texts of the classic order form, as the system shows them.
#include "orders/core/OrderTexts.h"

#include <QString>
#include <QStringList>

namespace tarvelo::orders::classic::texts {

// From here to kMealRequired the wording differs just in the field it names. checkSave pairs each
// of these five with the check that a user's setting switches on.
inline const QString kCodeRequired = QStringLiteral("تعيين کد اشتراک اجباري مي باشد، پس از تعيين آن اطلاعات را ثبت نمائيد");
inline const QString kNameRequired = QStringLiteral("تعيين نام مشتري اجباري مي باشد، پس از تعيين آن اطلاعات را ثبت نمائيد");
inline const QString kPlaceRequired = QStringLiteral("تعيين کد محل اجباري مي باشد، پس از تعيين آن اطلاعات را ثبت نمائيد");
inline const QString kPersonsRequired = QStringLiteral("تعيين تعداد نفرات اجباري مي باشد، پس از تعيين آن اطلاعات را ثبت نمائيد");
inline const QString kMealRequired = QStringLiteral("تعيين زمان ثبت سفارش اجباري مي باشد، پس از تعيين آن اطلاعات را ثبت نمائيد");
// Says that neither the code nor the name is given, so one of the two is enough to satisfy it,
// unlike kCodeRequired and kNameRequired, which each insist on a particular one.
inline const QString kCodeOrName = QStringLiteral("كد اشتراک يا نام مشتري تعيين نشده است، پس از تعيين آن اطلاعات را ثبت نمائيد");
inline const QString kServeRequired = QStringLiteral("محل سرو را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
// Speaks of editing and deleting alike, but pressEdit shows it; a refused delete has its own text,
// kNoDeleteRight.
inline const QString kNoEditRight = QStringLiteral("كاربر جاري فقط حق ديدن ركوردهاي ايجاد شده را داشته؛ و نمي تواند ويرايش و يا حذف نمايد");
// Shown when the user may edit but no stored order is on the form. kChooseToDelete is its
// counterpart for Delete.
inline const QString kChooseToEdit = QStringLiteral("ابتدا سفارش مورد نظر را براي ويرايش انتخاب نمائيد");
inline const QString kNoDeleteRight = QStringLiteral("كاربر جاري حق حذف ركوردهاي ايجاد شده را ندارد");
inline const QString kChooseToDelete = QStringLiteral("ابتدا سفارش مورد نظر را براي حذف انتخاب نمائيد");
// Asked by the Undo button and also when the form is closed with an unsaved entry, so the wording
// has to suit both.
inline const QString kAskUndo = QStringLiteral("آيا از لغو عمليات انجام شده اطمينان داريد؟");
// Asked about the whole order, after the store has raised no objection to its deletion.
// kAskDeleteRow is about a single row.
inline const QString kAskDelete = QStringLiteral("آيا از حذف ركورد جاري اطمينان داريد؟");
inline const QString kAskDeleteRow = QStringLiteral("آيا از عمليات حذف رديف اطمينان داريد؟");
inline const QString kUnknownItemCode = QStringLiteral("کد وارد شده معتبر تعريف نشده است");
inline const QString kUnknownItemName = QStringLiteral("نام وارد شده معتبر تعريف نشده است");
// The space at each end belongs to the text and keeps it apart from what is joined to it; the same
// holds for kBadQuantity.
inline const QString kNoItem = QStringLiteral(" کد و يا نام سفارش تعيين نشده است ");
inline const QString kBadQuantity = QStringLiteral(" تعداد صحيح سفارش مشخص نشده است ");
// Names the line a refusal of the save is about: "  رديف شماره 2".
inline const QString kLineNumber = QStringLiteral("  رديف شماره ");
inline const QString kUnknownPlace = QStringLiteral("کد محل سفارش وارد شده تعريف نشده است");
inline const QString kUnknownTable = QStringLiteral("شماره ميز وارد شده معتبر نمي باشد");
inline const QString kCustomerRemoved = QStringLiteral("مشتري مورد نظر از جدول اشتراك حذف گرديده است");
// Tells the user to define the sales menu first. The form's constructor shows it when the menu has
// no visible item, and the form is then not ready for orders.
inline const QString kNoMenu = QStringLiteral("ابتدا در بخش اطلاعات پايه گزينه تعريف منو فروش را تكميل نموده و سپس به بخش سفارش مراجعه نمائيد");
// Serves both as the window's title and as the label of the order tab.
inline const QString kCaption = QStringLiteral("ثبت سفارش");
// Opens and closes with a space so that it can stand between other text and a number. kAddrTel is
// the same word without them.
inline const QString kPhone = QStringLiteral(" تلفن: ");
inline const QString kSettingsTab = QStringLiteral("تنظيمات فرم ثبت سفارش");
// The toolbar gets this text twice, as label and as tip; Print is the button with a tip of its
// own. Buttons are looked up by keys such as "New" and "Print", so rewording a label does not
// break the lookup.
inline const QString kNew = QStringLiteral("جديد");
inline const QString kEdit = QStringLiteral("ويرايش");
inline const QString kUpdate = QStringLiteral("ثبت");
inline const QString kNext = QStringLiteral("بعدي");
inline const QString kPrev = QStringLiteral("قبلي");
inline const QString kUndo = QStringLiteral("لغو");
inline const QString kDel = QStringLiteral("حذف");
inline const QString kPrintBtn = QStringLiteral("فاکتور");
inline const QString kPrintTip = QStringLiteral("صدور فاکتور");
// Reads "sales of the period", against "all sales" in kYearTab. ClassicOrderLists::yearShown takes
// a tab index other than 0 as the year list, so the period's tab has to stay first.
inline const QString kPeriodTab = QStringLiteral("فروش دوره");
inline const QString kYearTab = QStringLiteral("كليه فروش");
inline const QString kCapCashBox = QStringLiteral("نام صندوق");
inline const QString kCapTaker = QStringLiteral("سفارش گيرنده");
inline const QString kCapNumber = QStringLiteral("شماره فاکتور");
inline const QString kCapType = QStringLiteral("نوع ثبت");
inline const QString kCapMeal = QStringLiteral("زمان سفارش");
inline const QString kCapRegTime = QStringLiteral("زمان ثبت");
inline const QString kCapDate = QStringLiteral("تاريخ");
inline const QString kCapClock = QStringLiteral("ساعت");
inline const QString kCapCode = QStringLiteral("کد اشتراک");
inline const QString kCapName = QStringLiteral("نام مشتري");
inline const QString kCapDesc = QStringLiteral("توضيحات");
inline const QString kCapServe = QStringLiteral("محل سرو");
inline const QString kCapPlace = QStringLiteral("کد محل");
inline const QString kCapTable = QStringLiteral("شماره ميز");
inline const QString kCapPersons = QStringLiteral("تعداد نفرات");
// Worded as a negative: a tick means that no slip is printed.
inline const QString kCapNoPrint = QStringLiteral("فيش چاپ نشود");
inline const QString kCapPicker = QStringLiteral("فرم انتخاب منو");
inline const QString kCapCustomerFrame = QStringLiteral("اطلاعات مشتري");
inline const QString kCapLinesFrame = QStringLiteral("اطلاعات سفارش");
// A reference to the shared text, not a copy, so a change in orders::texts shows here too.
inline const QString &kCapOrderAmount = orders::texts::kCapOrderAmount;
inline const QString kCapService = QStringLiteral("مبلغ سرويس");
inline const QString kCapDelivery = QStringLiteral("هزينه حمل");
inline const QString kCapPackaging = QStringLiteral("بسته بندي");
// The trailing space is part of the caption; a comparison without it fails.
inline const QString kCapOther = QStringLiteral("ساير مبالغ ");
inline const QString kCapTax = QStringLiteral("ماليات ارزش افزوده");
inline const QString kCapTotal = QStringLiteral("جمع کل");
inline const QString kCapDiscount = QStringLiteral("مبلغ تخفيف");
inline const QString kCapCredit = QStringLiteral("دريافت اعتباري");
inline const QString kCapCash = QStringLiteral("دريافت نقدي");
// What is still to be paid on the order, while kCapCreditLeft speaks of the credit that is left.
inline const QString kCapRemaining = QStringLiteral("مبلغ باقيمانده");
inline const QString kCapCreditLeft = QStringLiteral("اعتبار باقيمانده");
inline const QString kHeadRow = QStringLiteral("رديف");
inline const QString kHeadCode = QStringLiteral("کد");
inline const QString kHeadName = QStringLiteral("نام");
inline const QString kHeadQty = QStringLiteral("تعداد");
inline const QString kHeadAmount = QStringLiteral("مبلغ کل");
inline const QString kPriceNormal = QStringLiteral("عادي");
inline const QString kPriceSpecial = QStringLiteral("ويژه");
// Shown by the form's constructor when the session's cash box name is not found; without its
// number no order list can be read.
inline const QString kWrongCashBox = QStringLiteral("صندوق تعيين شده معتبر نمي باشد");
inline const QString kBadInvoice = QStringLiteral("اشکال در ثبت فاکتور لطفا دوباره ثبت نماييد");
// An order keeps its meal time as text. Where these words are offered as choices they are
// therefore data too: a reworded meal would no longer equal the one in orders already stored.
inline const QString kMealBreakfast = QStringLiteral("صبحانه");
inline const QString kMealLunch = QStringLiteral("نهار");
inline const QString kMealAfternoon = QStringLiteral("عصرانه");
inline const QString kMealDinner = QStringLiteral("شام");
// Shown by openCourier when the customer's name is blank, before anything is sent to the courier
// screen.
inline const QString kCourierNoName = QStringLiteral("مشتري تعيين نشده است؛ لطفاً پس از تعيين نام مشتري نسب به ثبت پيك اقدام نمائيد");
inline const QString kCapCallerId = QStringLiteral("كالر آي دي");
inline const QString kCapRegisterCustomer = QStringLiteral("ثبت اشتراک");
inline const QString kCapCourier = QStringLiteral("پيک موتوري");
// Looks like kFramePrint, but the word for invoice is spelled with the other letter k, so the two
// texts are not equal.
inline const QString kCapPrintRoutes = QStringLiteral("تنظيمات چاپ فاكتور");
inline const QString kCapDefinitions = QStringLiteral("...");
inline const QString kCapSettingsUser = QStringLiteral("نام سفارش گيرنده/كاربر");
// A shortened kCapNumber for the narrow list column; the list headings for the customer's code and
// the table are shortened in the same way.
inline const QString kHeadListNumber = QStringLiteral("ش فاکتور");
inline const QString kHeadListDate = QStringLiteral("تاريخ");
inline const QString kHeadListCode = QStringLiteral("كد م");
inline const QString kHeadListName = QStringLiteral("نام مشتري");
inline const QString kHeadListTable = QStringLiteral("ش ميز");
inline const QString kHeadListServe = QStringLiteral("محل سرو");
inline const QString kFilterFrame = QStringLiteral("فيلتر و جستجو براساس");

// The settings tab.
inline const QString kSetStartNum = QStringLiteral("شروع شماره سفارش از:");
inline const QString kSetPeriod = QStringLiteral("دوره شماره سفارش/فاکتور:");
inline const QString kSetServ = QStringLiteral("پيش فرض محل سرو:");
inline const QString kViewOther = QStringLiteral("مشتري کليه صندوق ها نمايش داده شود");
// The form applies this after saving a new order; saving an edit does not start another one.
inline const QString kSetNewRec = QStringLiteral("پس از ثبت هر سفارش رکورد جديد ايجاد شود");
// This caption and the next four name the settings behind the five warnings from kCodeRequired to
// kMealRequired, in a different order of fields than nowhere else: code, name, place, persons,
// meal.
inline const QString kSetCodeSure = QStringLiteral("ثبت کد اشتراک اجباري");
inline const QString kSetNameSure = QStringLiteral("ثبت نام مشتري اجباري");
inline const QString kSetPlaceSure = QStringLiteral("ثبت کد محل اجباري");
inline const QString kSetPersonsSure = QStringLiteral("ثبت تعداد نفرات اجباري");
inline const QString kSetMealSure = QStringLiteral("تعيين زمان ثبت سفارش اجباري");
// The choice decides whether a new order starts out as orders::texts::kFinal or as kTemporary. An
// edit does not change the stored kind.
inline const QString kSetTypeSabt = QStringLiteral("نوع ثبت بصورت قطعي");
inline const QString kSetPikSure = QStringLiteral("ثبت پيک موتوري براي سفارش خارج اجباري");
inline const QString kSetMRight = QStringLiteral("شماره كاربر براي كالرآي دي");
inline const QString kSetService = QStringLiteral("هزينه سرويس داخل رستوران");
inline const QString kPercent = QStringLiteral("درصد");
inline const QString kSetTax = QStringLiteral("محاسبه ماليات برارزش افزوده");
inline const QString kSetDuties = QStringLiteral("مقدار عوارض در ارزش افزوده");
inline const QString kSetSendPrinter = QStringLiteral("پس از ثبت سفارش به چاپگر ارسال شود");
inline const QString kSetPreview = QStringLiteral("قبل از چاپ شکل فاکتور نمايش داده شود");
inline const QString kSetLetterhead = QStringLiteral("فاكتور داراي سربرگ چاپ شده مي باشد");
inline const QString kSetTop = QStringLiteral("فاصله بالا");
inline const QString kSetBottom = QStringLiteral("فاصله پايين");
inline const QString kSetUnitPrice = QStringLiteral("مبلغ هر واحد نمايش داده شود");
inline const QString kSetUnit = QStringLiteral("واحد سفارش نمايش داده شود");
inline const QString kSetTable = QStringLiteral("امکان تعيين شماره ميز فعال شود");
inline const QString kSetSeat = QStringLiteral("امکان تعيين شماره صندلي فعال شود");
inline const QString kSetDesc = QStringLiteral("محل درج توضيحات نمايش داده شود");
inline const QString kSetCurEdit = QStringLiteral("مبلغ قابل ويرايش باشد");
inline const QString kSetCurTwo = QStringLiteral("هنگام ايجاد هر آيتم مبلغ عادي و ويژه قابل انتخاب باشد");
inline const QString kSetKind = QStringLiteral("نوع فرم ثبت سفارش");
inline const QString kAddrAddress = QStringLiteral("آدرس:");
inline const QString kAddrTel = QStringLiteral("تلفن:");
inline const QString kAddrMsg1 = QStringLiteral("پيام1:");
inline const QString kAddrMsg2 = QStringLiteral("پيام2:");
inline const QString kAddrOwner = QStringLiteral("نام مالك:");
inline const QString kAddrPostal = QStringLiteral("كدپستي:");
inline const QString kAddrEconomic = QStringLiteral("كداقتصادي:");
inline const QString kPrint = QStringLiteral("چاپ");
inline const QString kFrameDefaults = QStringLiteral("تنظيمات پيش فرض سفارش");
inline const QString kFrameSave = QStringLiteral("تنظيمات ثبت سفارش");
inline const QString kFrameMoney = QStringLiteral("تنظيمات ريالي سفارش");
inline const QString kFramePrint = QStringLiteral("تنظيمات چاپ فاکتور");
inline const QString kFrameItems = QStringLiteral("تنظيمات ثبت آيتم هاي سفارش");
inline const QString kFrameShop = QStringLiteral("مشخصات خريدار و تنظيمات اختصاصي");
inline const QString kKindTouch1 = QStringLiteral("فرم لمسي يك");
inline const QString kKindTouch2 = QStringLiteral("فرم لمسي دو");
inline const QString kKindGrid1 = QStringLiteral("فرم جدولي يك");
inline const QString kKindGrid2 = QStringLiteral("فرم جدولي دو");
inline const QString kKindClassic = QStringLiteral("فرم سفارشگيري قديم");
inline const QString kKindTablet = QStringLiteral("فرم تبلتي");
inline const QString kTipUndo = QStringLiteral("لغو تغييرات");
inline const QString kTipNew = QStringLiteral("ايجاد ركورد جديد");
inline const QString kNoMorePrinters = QStringLiteral("پرينتر ديگري موجود نمي باشد");
inline const QString kSetPaper = QStringLiteral("اندازه کاغذ ");
inline const QString kSetPrintCashBox = QStringLiteral("چاپ بر روي پرينتر صندوق");
inline const QString kSetPrintKitchen = QStringLiteral("چاپ بر روي پرينتر آشپزخانه");
inline const QString kSetPrintThird = QStringLiteral("چاپ بر روي پرينتر سوم");
// Unicode mirrors this sign in right-to-left text, so there it is drawn pointing the other way.
inline const QString kAddPrinter = QStringLiteral("<");
// Compare whole entries, not parts of them: three of the nine contain "A5" and three contain
// "7.5".
inline const QStringList kPaperSizes{QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("A6"),
                                     QStringLiteral("حرارتي 7.5 سانتي بدون كادر"), QStringLiteral("دو ستوني A5"),
                                     QStringLiteral("رولي - حرارتي 6 سانتي"), QStringLiteral("رولي - حرارتي 7.5 سانتي"),
                                     QStringLiteral("رولي - حرارتي 7.5 سانتي بزرگ"), QStringLiteral("فاكتور فروش A5")};

// The menu picker.
inline const QString kPickNoRows = QStringLiteral("انتخاب مربوطه فاقد ركورد مي باشد");
// Looks like kHeadCode but is written with the Arabic letter k instead of the Persian one, so the
// two are not interchangeable in a comparison.
inline const QString kSortCode = QStringLiteral("كد");
inline const QString kSortPriceDown = QStringLiteral("قيمت نزولي");
inline const QString kSortPriceUp = QStringLiteral("قيمت صعودي");
inline const QString kSortMenu = QStringLiteral("منو");
inline const QString kHeadNormal = QStringLiteral("قيمت عادي");
inline const QString kHeadSpecial = QStringLiteral("قيمت ويژه");
inline const QString kPickerCaption = QStringLiteral("انتخاب منو");

// A picked price that is not a number above 0.
inline const QString kWrongPrice = QStringLiteral("مبلغ وارد شده صحيح نمي باشد");

} // namespace tarvelo::orders::classic::texts
