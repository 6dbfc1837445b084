#pragma once
#include <QString>

// The customer register's own texts.
namespace tarvelo::customers::txt {

inline const QString kRegisterCaption = QStringLiteral("ثبت مشتري / اشتراک");

inline const QString kTabEntry = QStringLiteral("ورود اطلاعات");
inline const QString kTabReport = QStringLiteral("گزارشگيري");
inline const QString kTabPicker = QStringLiteral("انتخاب مشتري/مشترک");
inline const QString kTabBasic = QStringLiteral("اطلاعات اوليه");
inline const QString kTabMore = QStringLiteral("اطلاعات تكميلي");

inline const QString kNumberMissing = QStringLiteral("كد اشتراک تعيين نشده است، پس از تعيين آن اطلاعات را ثبت نمائيد");
inline const QString kLastNameMissing = QStringLiteral("نام خانوادگي را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
inline const QString kDuplicateNumber = QStringLiteral("كد اشتراك مورد نظر قبلاً ثبت گرديده است؛ لطفاً از يك كد اشتراك جديد استفاده نماييد");
// Our words: a phone box holds digits and separators only, at most 20 digits.
inline const QString kBadTel = QStringLiteral("شماره تلفن وارد شده صحيح نمي باشد");
inline const QString kBadMobile = QStringLiteral("شماره همراه وارد شده صحيح نمي باشد");
inline const QString kHasOrders = QStringLiteral("براي مشترك مورد نظر سفارش ثبت گرديده است؛ در صورت نياز ميتوانيد آن را غير فعال نمائيد");
// A customer's credit rows are money history: deleting them with the
// customer would lose it, so such a customer is refused like one with orders.
inline const QString kHasCredit = QStringLiteral("براي مشترك مورد نظر اعتبار ثبت گرديده است؛ در صورت نياز ميتوانيد آن را غير فعال نمائيد");
// Open debts/credits and cash-box receipts name the customer by number: a
// new customer given that number would take them over.
inline const QString kHasOpenEntries = QStringLiteral("براي مشترك مورد نظر بدهي/بستانكاري تسويه نشده ثبت گرديده است؛ در صورت نياز ميتوانيد آن را غير فعال نمائيد");
inline const QString kHasReceipts = QStringLiteral("براي مشترك مورد نظر دريافت صندوق ثبت گرديده است؛ در صورت نياز ميتوانيد آن را غير فعال نمائيد");
// Our word: the same rows keep a customer's number from changing.
inline const QString kRenumberRefused = QStringLiteral("براي مشترك مورد نظر سفارش، اعتبار يا سند مالي ثبت گرديده است؛ كد اشتراك آن قابل تغيير نيست");
inline const QString kRenumberOntoUsedCode =
    QStringLiteral("با اين كد اشتراك هنوز سفارش، اعتبار يا سند مالي مشترك ديگري ثبت است؛ كد اشتراك ديگري انتخاب كنيد");
inline const QString kCountPrefix = QStringLiteral("تعداد اشتراك: ");
inline const QString kCountSuffix = QStringLiteral(" مورد");
inline const QString kSelect = QStringLiteral("انتخاب");
inline const QString kSelectTip = QStringLiteral("ركورد جاري در مراكز ثبت ميشود");
inline const QString kAutoNumberTip = QStringLiteral("انتخاب خودکار کد اشتراک ");
inline const QString kTodayTip = QStringLiteral("درج خودکار تاريخ روز");
inline const QString kSearchBy = QStringLiteral("جستجو براساس");
inline const QString kSortBy = QStringLiteral("مرتب براساس");
inline const QString kInactiveSearch = QStringLiteral("مشتركين غيرفعال");
inline const QString kFilterTip = QStringLiteral("فيلتر");
inline const QString kUndoFilterTip = QStringLiteral("حذف فيلتر");

// Captions of the entry boxes.
inline const QString kHeadNumber = QStringLiteral("کد اشتراک");
inline const QString kHeadFirstName = QStringLiteral("نام");
inline const QString kHeadLastName = QStringLiteral("نام خانوادگي");
inline const QString kHeadTel = QStringLiteral("تلفن");
inline const QString kHeadMobile = QStringLiteral("موبايل");
inline const QString kHeadAddress = QStringLiteral("آدرس");
inline const QString kHeadCourier = QStringLiteral("هزينه پيك");
inline const QString kItemNumber = QStringLiteral("شماره اشتراک");
inline const QString kItemOrgCode = QStringLiteral("كدسازماني");
inline const QString kItemType = QStringLiteral("نوع مشتري");
inline const QString kItemDate = QStringLiteral("تاريخ اشتراک");

// The list report and its spreadsheet export.
inline const QString kReportTitle = QStringLiteral("گزارش از مشتركين");
inline const QString kChkSms = QStringLiteral("ساخت فايل اكسل مخصوص ارسال اس ام اس");
inline const QString kChkSmsAll = QStringLiteral("ساخت فايل اکسل کلي");
inline const QString kToExcel = QStringLiteral("ارسال به اكسل");
// The modem test's recipient.
inline const QString kSmsTestNumber = QStringLiteral("شماره موبايل گيرنده پيام آزمايشي");
inline const QString kSmsTestNeedsNumber =
    QStringLiteral("شماره موبايل گيرنده پيام آزمايشي را درست وارد كنيد؛ مثلا 09121234567");
inline const QString kSmsTestHanded = QStringLiteral("پيام آزمايشي براي اين شماره به مودم داده شد: ");
inline const QString kExportDone = QStringLiteral("ارسال گزارش به اكسل با موفقيت صورت پذيرفت");
inline const QString kExportPath = QStringLiteral("مسير و نام فايل به شرح زير مي باشد");
inline const QString kExportOpen = QStringLiteral(" آيا تمايل به نمايش فايل توليد شده در نرم افزار اكسل داريد؟");
// Our word when the export has nothing to write.
inline const QString kTickAList = QStringLiteral("ابتدا گزينه ساخت فايل اكسل را انتخاب نماييد");

// Debit and credit entries.
inline const QString kBedBesCaption = QStringLiteral("اطلاعات بدهکاري/ بستانکاري");
inline const QString kPickCustomerFirst = QStringLiteral("ابتدا مشترک را مشخص نماييد");
inline const QString kAmountMissing = QStringLiteral("مبلغ را مشخص نماييد");
inline const QString kDebit = QStringLiteral("بدهکار");
inline const QString kCredit = QStringLiteral("بستانکار");
inline const QString kDebitShort = QStringLiteral("بد");
inline const QString kCreditShort = QStringLiteral("بس");
inline const QString kBedBesNew = QStringLiteral("ايجاد");
inline const QString kBedBesDate = QStringLiteral("تاريخ");
inline const QString kBedBesInvoice = QStringLiteral("شماره فاکتور");
inline const QString kBedBesAmount = QStringLiteral("مبلغ");
inline const QString kBedBesCode = QStringLiteral("کد مشترک");
inline const QString kBedBesName = QStringLiteral("نام مشترک");
inline const QString kBedBesHeadCode = QStringLiteral("كد");
inline const QString kBedBesHeadKind = QStringLiteral("نوع");

// The order screens' refusals of an edit and a delete, for the writes their
// buttons open (the mobile kept, the debit/credit entries).
inline const QString kNoEditRight = QStringLiteral("كاربر جاري حق ويرايش ركوردهاي ايجاد شده را ندارد");
inline const QString kNoDeleteRight = QStringLiteral("كاربر جاري حق حذف ركوردهاي ايجاد شده را ندارد");

} // namespace tarvelo::customers::txt
