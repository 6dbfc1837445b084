/*
 * Holds the Persian texts of the definition screens as inline constants, so the files that include
 * it share one object per text. DefinitionModes.cpp picks captions, headings and guard messages
 * from here, and the table manager takes its labels, questions and refusals. Some texts are more
 * than display: one is compared to find out which refusal was raised, and others have spaces or %1
 * markers that their users rely on. Several serve more than one place, so look up the uses before
 * rewording one.
 */
#pragma once
#include <QString>

namespace tarvelo::app::definitions::text {

// The definition screens' own texts.
inline const QString kTabList = QStringLiteral("ورود اطلاعات");
// Titles of the further tabs: price entry, a person's account, credit and the credit report.
inline const QString kTabPrices = QStringLiteral("ثبت قيمت");
inline const QString kTabAccount = QStringLiteral("حساب اشخاص");
inline const QString kTabCredit = QStringLiteral("اعتبار");
inline const QString kTabCreditReport = QStringLiteral("گزارش اعتبار");
// Written with the Arabic kaf, while kHeadCode has the Persian one. The two look alike on screen
// but are unequal as strings, so one can't stand in for the other in a comparison or a search.
inline const QString kLabelCode = QStringLiteral("كد");
inline const QString kLabelName = QStringLiteral("شرح/نام");
// Serves the tables list as both box label and grid heading, and the table manager also passes it
// to countField() for its seats box.
inline const QString kLabelSeats = QStringLiteral("تعداد صندلي");
inline const QString kSetPrices = QStringLiteral("تعيين قيمت");
// Labels the third box of the halls list, which holds CodeMarkaz.
inline const QString kCostCentre = QStringLiteral("مركز هزينه");
// The four levels of an account code, from general through subsidiary and detail to floating.
inline const QString kCodeCol = QStringLiteral("كد كل");
inline const QString kCodeMoeen = QStringLiteral("كد معين");
inline const QString kCodeTafsili = QStringLiteral("كد تفصيلي");
inline const QString kCodeSh = QStringLiteral("كد شناور");
// Window captions, one for each list mode; the descriptors copy them when the mode map is built.
inline const QString kCaptionPlaces = QStringLiteral("تعريف محل سفارش");
inline const QString kCaptionTables = QStringLiteral("تعريف ميز و مشخصات آن");
inline const QString kCaptionCategories = QStringLiteral("تعريف دسته بندي غذا");
// Takes the place of the code label for categories, whose code box holds a display priority.
inline const QString kLabelPriority = QStringLiteral("اولويت نمايش");
inline const QString kCaptionPrintGroups = QStringLiteral("تعريف گروه چاپ");
inline const QString kCaptionWarehouses = QStringLiteral("تعريف انبار");
inline const QString kCaptionHalls = QStringLiteral("تعريف سالن و تالارها");
inline const QString kCaptionWorkGroups = QStringLiteral("تعريف گروه");
inline const QString kCaptionWristbands = QStringLiteral("تعريف مچ بند");
inline const QString kCaptionCustomerTypes = QStringLiteral("تعريف نوع مشتري");
// Used twice by its mode, as the caption and as the heading of the name column; kCaptionNoteTypes
// likewise. A new wording shows in both places.
inline const QString kCaptionProfitGroups = QStringLiteral("شرح گروه");
inline const QString kCaptionNoteTypes = QStringLiteral("گروه بندي");
inline const QString kHeadCode = QStringLiteral("کد");
inline const QString kHeadTableNumber = QStringLiteral("شماره ميز");
inline const QString kHeadTableDesc = QStringLiteral("شرح ميز");
inline const QString kHeadMenuType = QStringLiteral("نوع منو");
inline const QString kHeadPriority = QStringLiteral("اولويت");
inline const QString kHeadGroupName = QStringLiteral("نام گروه");
inline const QString kHeadWarehouse = QStringLiteral("نام انبار");
inline const QString kHeadCustomerType = QStringLiteral("نوع مشتري");
// The two prompts follow the account levels: the general code is asked for first, then the
// subsidiary one.
inline const QString kNeedCodeCol = QStringLiteral("ابتدا كد كل را تعيين نماييد");
inline const QString kNeedCodeMoeen = QStringLiteral("ابتدا كد معين را تعيين نماييد");
inline const QString kNeedName = QStringLiteral("شرح/نام را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
// Says that the entered code already exists and can't be saved; it belongs to lists that set
// duplicateCode.
inline const QString kDuplicateCode = QStringLiteral("کد وارد شده تکراري مي باشد؛ امکان ثبت آن وجود ندارد");
// Says that the record can't be edited at all, which matches a guard with wholeEdit set. The
// messages for stock documents and work groups are worded the same way.
inline const QString kPlaceInUseEdit = QStringLiteral("رکورد جاري در بخش سفارش استفاده گرديده و امکان ويرايش وجود ندارد");
// Shared by the guards of places and tables, so it has to go on saying "the current record" and
// name neither.
inline const QString kPlaceInUseDelete = QStringLiteral("رکورد جاري در بخش سفارش استفاده گرديده و امکان حذف آن وجود ندارد");
inline const QString kWarehouseInUseEdit = QStringLiteral("انبار انتخاب شده در بخش اسناد انبار استفاده گرديده و امکان ويرايش آن وجود ندارد");
inline const QString kWarehouseInUseDelete = QStringLiteral("انبار انتخاب شده در بخش اسناد انبار استفاده گرديده و امکان حذف آن وجود ندارد");
inline const QString kWorkGroupInUseEdit = QStringLiteral("گروه انتخاب شده در بخش تعريف پرينتر استفاده گرديده و امکان ويرايش آن وجود ندارد");
inline const QString kWorkGroupInUseDelete = QStringLiteral("گروه انتخاب شده در بخش تعريف پرينتر استفاده گرديده و امکان حذف آن وجود ندارد");
inline const QString kNeedCode = QStringLiteral("كد تعيين نشده است، پس از تعيين آن اطلاعات را ثبت نمائيد");
// The four kinds of guest: walk-in, holder of a residence permit, special guest and staff.
inline const QString kGuestWalkIn = QStringLiteral("مراجعه آزاد");
inline const QString kGuestResident = QStringLiteral("با پروانه اقامت");
inline const QString kGuestSpecial = QStringLiteral("مهمان ويژه");
inline const QString kGuestStaff = QStringLiteral("كاركنان");
// The spaces at the ends are part of these two texts, so a code and a name can be joined on
// without adding any.
inline const QString kPlaceLabelCode = QStringLiteral("كد: ");
inline const QString kPlaceLabelName = QStringLiteral(" شرح: ");
inline const QString kLabelPriceDesc = QStringLiteral("شرح قيمت گذاري");
inline const QString kLabelAmount = QStringLiteral("مبلغ");
inline const QString kGoBack = QStringLiteral("بازگشت");
inline const QString kHeadDesc = QStringLiteral("شرح");
// Prompts for price entry: the description is missing here, the price in the next one.
inline const QString kNeedPriceDesc = QStringLiteral("شرح تعيين نشده است، پس از تعيين آن اطلاعات را ثبت نمائيد");
inline const QString kNeedPrice = QStringLiteral("قيمت را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
inline const QString kFreeEntry = QStringLiteral("ورود اطلاعات به صورت آزاد");
// Says that the wristband was not recognised; the next text says the same of a card.
inline const QString kWristbandUnknown = QStringLiteral("مچ بند مورد نظر شناسايي نشد");
inline const QString kCardUnknown = QStringLiteral("کارت مورد نظر شناسايي نشد");
inline const QString kExit = QStringLiteral("خروج");
inline const QString kNoGoods = QStringLiteral("هيچ كالايي يافت نشده است");
inline const QString kHeadGoodsCode = QStringLiteral("كد كالا");
inline const QString kHeadGoodsName = QStringLiteral("شرح كالا");
// Labels for entering a deposit: receipt number, subscriber code, receipt date, amount and the
// total paid in.
inline const QString kLabelReceipt = QStringLiteral("شماره فيش");
inline const QString kLabelSubscriber = QStringLiteral("كد مشترك");
inline const QString kLabelReceiptDate = QStringLiteral("تاريخ فيش");
inline const QString kLabelDeposit = QStringLiteral("مبلغ واريزي");
inline const QString kLabelDepositTotal = QStringLiteral("جمع كل واريزي");
// The choice of scope: the selected code alone, or everyone.
inline const QString kOptSelected = QStringLiteral("كد انتخاب شده");
inline const QString kOptAll = QStringLiteral("همه");
inline const QString kDetailReport = QStringLiteral("گزارش ريز گردش");
inline const QString kReportDeposits = QStringLiteral("گزارش واريزي");
inline const QString kReportPurchases = QStringLiteral("گزارش ريز خريد");
inline const QString kReportBalances = QStringLiteral("گزارش موجودي");
inline const QString kCarryOver = QStringLiteral("انتقال مانده به سال بعد");
// Grid headings for the credit lists, shorter than the box labels above; kHeadReceiptShort, for
// one, drops the word "number" from kLabelReceipt.
inline const QString kHeadDate = QStringLiteral("تاريخ");
inline const QString kHeadFirstName = QStringLiteral("نام");
inline const QString kHeadLastName = QStringLiteral("نام خانواگي");
inline const QString kHeadDepositSum = QStringLiteral("كل واريز");
inline const QString kHeadRemaining = QStringLiteral("اعتبار مانده");
inline const QString kHeadReceiptShort = QStringLiteral("فيش");
// The table manager heads the code columns of both its grids with this one, spelt like kLabelCode
// and unlike kHeadCode.
inline const QString kHeadCodeAr = QStringLiteral("كد");
// Says that the entered subscriber is not valid, whereas kNeedSubscriber says that none was
// entered.
inline const QString kUnknownSubscriber = QStringLiteral("اشتراك وارد شده صحيح نمي باشد");
inline const QString kNeedSubscriber = QStringLiteral("كد مشترك تعيين نشده است، پس از تعيين آن اطلاعات را ثبت نمائيد");
inline const QString kNeedAmount = QStringLiteral("مبلغ را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
// Our words: what a deposit's write refuses, from either credit screen.
inline const QString kReceiptReserved = QStringLiteral("شماره فيش 9999 مخصوص انتقال مانده به سال بعد مي باشد");
// These refuse a value that was typed but can't be used; kNeedAmount and kNeedDepositDate are for
// a value still missing.
inline const QString kBadReceiptNo = QStringLiteral("شماره فيش وارد شده صحيح نمي باشد");
inline const QString kBadDepositAmount = QStringLiteral("مبلغ واريزي وارد شده صحيح نمي باشد");
// For a deposit that another user deleted while it was selected here.
inline const QString kDepositGone = QStringLiteral("فيش انتخابي توسط كاربر ديگري حذف شده است");
inline const QString kNeedDepositDate = QStringLiteral("تاريخ فيش را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
inline const QString kShowAccount = QStringLiteral("نمايش حساب ");
inline const QString kSettle = QStringLiteral("تسويه حساب");
inline const QString kLabelCustomerCode = QStringLiteral("كد مشتري");
inline const QString kLabelTotal = QStringLiteral("مبلغ كل");
inline const QString kHeadCount = QStringLiteral("تعداد");
inline const QString kHeadUnitPrice = QStringLiteral("مبلغ واحد");
// The question itself; kCarryQuestion2 adds the warning that the transfer is to be made just once,
// at the start of each year.
inline const QString kCarryQuestion1 = QStringLiteral("آيا از انتقال مانده اعتبار به سال بعد اطمينان داريد؟");
inline const QString kCarryQuestion2 = QStringLiteral("توجه كنيد كه اين انتقال فقط يكبار و آنهم در ابتداي هر سال بايد انجام شود");
// A refusal in spite of its name: it says that the balance can't be carried because that was done
// before. The success message is made from kCarryOkPrefix and kCarryOkSuffix.
inline const QString kCarryDone = QStringLiteral("امكان انتقال مانده اعتبار وجود ندارد؛ قبلا انتقال انجام شده است");
// Our word: a year whose balance was carried keeps its credit as it was carried.
inline const QString kYearCarried = QStringLiteral("مانده اعتبار سال %1 به سال بعد منتقل شده است؛ تغيير اعتبار اين سال امكان پذير نيست");
// Our words: the carried balance is the old year's money; what the new year
// spent of it is not given back to the old year, nor is the row told from a
// deposit.
inline const QString kCarriedSpent =
    QStringLiteral("از مانده انتقالي سال قبل اين مشترك در سال %1 خريد شده است؛ حذف يا كاهش آن بيش از اعتبار باقيمانده (%2) امكان پذير نيست");
// The number 9999 is written out in this text and in kReceiptReserved, so a different reserved
// number would mean changing both.
inline const QString kCarriedReceiptKept = QStringLiteral("شماره فيش مانده انتقالي از سال قبل (9999) قابل تغيير نمي باشد");
// A carry-over that found no credit to carry says so instead of the success text.
inline const QString kCarryNothing = QStringLiteral("در اين سال اعتباري براي انتقال به سال بعد وجود ندارد");
// The year goes between this and kCarryOkSuffix. The prefix ends with a space and the suffix
// begins with one, so the year is added bare.
inline const QString kCarryOkPrefix = QStringLiteral("انتقال مانده اعتبار افراد به سال ");
inline const QString kCarryOkSuffix = QStringLiteral(" با موفقيت به پايان رسيد");
// Our word: the account changed on another till after it was shown.
inline const QString kAccountChanged = QStringLiteral("حساب مشتري پس از نمايش تغيير كرده است؛ حساب را دوباره نمايش دهيد");
inline const QString kSettled = QStringLiteral("تسويه انجام شد");
inline const QString kNoOrderSettler = QStringLiteral("تسويه سفارش ها در اين نسخه وجود ندارد");
inline const QString kCaptionTableManager = QStringLiteral("مديريت ميز - تخت - آلاچيق");
inline const QString kLabelTime = QStringLiteral("زمان");
inline const QString kLabelMinutes = QStringLiteral("دقيقه");
inline const QString kTablesButton = QStringLiteral("ميز - تخت");
inline const QString kGroupsButton = QStringLiteral("دسته بندي");
inline const QString kLabelGroupCode = QStringLiteral("کد گروه");
inline const QString kLabelTableCode = QStringLiteral("کد ميز");
inline const QString kLabelGroup = QStringLiteral("گروه");
inline const QString kHeadTableName = QStringLiteral("نام ميز");
// Prompts of the table manager for a value left empty; the NotANumber texts are for a code that
// was typed but is no number.
inline const QString kNeedGroupCode = QStringLiteral("کد گروه را تعيين نماييد");
inline const QString kNeedGroupName = QStringLiteral("نام گروه را تعيين نماييد");
inline const QString kNeedTableCode = QStringLiteral("کد ميز را تعيين نماييد");
// FrmMizManage compares a refusal with this text to decide whether the focus goes back to the
// number box, so whatever raises it must use this same constant.
inline const QString kTableCodeNotANumber = QStringLiteral("کد ميز بايد عدد باشد");
// What the tables screen numbers, as a refusal names it once its column is full.
inline const QString kGroupCodes = QStringLiteral("كد گروه ميز");
// Names the numbering inside another message, like kGroupCodes above, so it is a bare noun phrase
// and no sentence.
inline const QString kTableNumbers = QStringLiteral("شماره ميز");
inline const QString kGroupCodeNotANumber = QStringLiteral("کد گروه بايد عدد باشد");
inline const QString kNeedTableName = QStringLiteral("نام ميز را تعيين نماييد");
inline const QString kNeedTableGroup = QStringLiteral("گروه ميز را تعيين نماييد");
// Asked by the table manager's own delete handler, which is why its record controller is told not
// to ask as well.
inline const QString kDeleteGroupQuestion = QStringLiteral("آيا از حذف گروه انتخابي اطمينان داريد؟");
inline const QString kGroupInUse = QStringLiteral("گروه انتخابي در تعريف ميز استفاده شده است و قابل حذف نمي باشد");
inline const QString kDeleteTableQuestion = QStringLiteral("آيا از حذف ميز انتخابي اطمينان داريد؟");
inline const QString kBadDate = QStringLiteral("فرمت تاريخ وارد شده اشتباه ميباشد");
inline const QString kProgramTitle = QStringLiteral("برنامه رستوران - گروه ويلنارافزار");
inline const QString kNoAccess = QStringLiteral("گزينه انتخابي براي كاربر جاري فعال نمي باشد");
inline const QString kPrev = QStringLiteral("قبلي");
inline const QString kNext = QStringLiteral("بعدي");

} // namespace tarvelo::app::definitions::text

namespace tarvelo::app::definitions::text {

// Refusals for lists whose names other areas store as text; worded like the
// warehouse and work-group refusals above.
inline const QString kCategoryInUseEdit = QStringLiteral("دسته بندي انتخاب شده در بخش تعريف منو استفاده گرديده و امکان ويرايش نام آن وجود ندارد");
// The edit texts of categories, print groups, halls and customer types say that the name can't be
// edited, because their guards refuse a rename and leave other changes open.
inline const QString kCategoryInUseDelete = QStringLiteral("دسته بندي انتخاب شده در بخش تعريف منو استفاده گرديده و امکان حذف آن وجود ندارد");
inline const QString kPrintGroupInUseEdit = QStringLiteral("گروه چاپ انتخاب شده در بخش تعريف منو استفاده گرديده و امکان ويرايش نام آن وجود ندارد");
inline const QString kPrintGroupInUseDelete = QStringLiteral("گروه چاپ انتخاب شده در بخش تعريف منو استفاده گرديده و امکان حذف آن وجود ندارد");
// Shared by two guards of the halls list, one on Tal_Qarardad and one on Tal_Menu, so it speaks of
// the hall section in general.
inline const QString kHallInUseEdit = QStringLiteral("سالن انتخاب شده در بخش تالار استفاده گرديده و امکان ويرايش نام آن وجود ندارد");
inline const QString kHallInUseDelete = QStringLiteral("سالن انتخاب شده در بخش تالار استفاده گرديده و امکان حذف آن وجود ندارد");
inline const QString kCustomerTypeInUseEdit = QStringLiteral("نوع مشتري انتخاب شده در بخش تعريف مشتري استفاده گرديده و امکان ويرايش نام آن وجود ندارد");
inline const QString kCustomerTypeInUseDelete = QStringLiteral("نوع مشتري انتخاب شده در بخش تعريف مشتري استفاده گرديده و امکان حذف آن وجود ندارد");
// The recipe counterpart of kWarehouseInUseEdit; having both lets the user see which area still
// uses the warehouse.
inline const QString kWarehouseInRecipeEdit = QStringLiteral("انبار انتخاب شده در بخش مواد متشکله استفاده گرديده و امکان ويرايش آن وجود ندارد");
inline const QString kWarehouseInRecipeDelete = QStringLiteral("انبار انتخاب شده در بخش مواد متشکله استفاده گرديده و امکان حذف آن وجود ندارد");
// Tables store their group by name, so renaming a group in use would leave them pointing at a name
// that no longer exists.
inline const QString kTableGroupInUseEdit = QStringLiteral("گروه انتخابي در تعريف ميز استفاده شده است و امکان ويرايش نام آن وجود ندارد");

} // namespace tarvelo::app::definitions::text
