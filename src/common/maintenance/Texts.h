// The program's own texts for the maintenance screens.
#pragma once
#include <QString>

namespace tarvelo::maintenance::texts {

using namespace Qt::StringLiterals;

// The _s literals make QStrings over constant data, so no text is copied at start, and inline
// gives the program one object per text however many files include this header. Many words are
// typed with the Arabic yeh and kaf (ي, ك). A comparison with the same word in Persian letters (ی,
// ک) fails, as QString compares the characters themselves.
inline const QString TabYear89 = u"ويرايش سال 89"_s;
inline const QString TabYear90 = u"ويرايش سال 90"_s;
inline const QString ApplyChanges = u"اعمال تغييرات"_s;
inline const QString TabDatabaseChanges = u"اعمال تغييرات ديتابيسي"_s;
inline const QString Warning = u"اخطار"_s;
// The number is part of each of the three warnings, so a change of order needs a change inside
// them. This one asks for a copy of the whole program folder, the subject of the BackupTaken
// question.
inline const QString Warning1 = u"1- ابتدا قبل از انجام تغييرات ديتابيسي پشتيباني از كل فولدر نرم افزار تهيه نماييد"_s;
inline const QString Warning2 = u"2- كليه كاربرها از نرم افزارها خارج شده و سپس كامپيوتر را خاموش كرده و دوباره روشن نماييد تا مطمئن شويد هيچ كاربري به ديتابيس متصل نمي باشد"_s;
// Quotes the words of TabDatabaseChanges as the button to click; change the two together.
inline const QString Warning3 = u"3- بر روي كليد اعمال تغييرات ديتابيسي كليك كرده و تا اعلام پايان كار توسط نرم افزار منتظر بمانيد و به چيزي دست نزنيد"_s;
inline const QString MessageTitle = u"پيام"_s;
inline const QString AlreadyApplied = u"تغييرات مورد نظر قبلاً اعمال گرديده بود"_s;
inline const QString ChangesDone = u"ايجاد تغييرات با موفقيت انجام پذيرفت"_s;
// Ours: asked before any change is run, as the first warning says.
inline const QString BackupTaken = u"آيا قبل از انجام تغييرات ديتابيسي از كل فولدر نرم افزار پشتيباني تهيه شده است؟"_s;
inline const QString ProgramTitle = u"برنامه رستوران - گروه ويلنارافزار"_s;
inline const QString MainCashBox = u"اصلي"_s;
inline const QString FirstWorkGroup = u"گروه يك"_s;
inline const QString ProgramRunning = u"بر روي كامپيوتر شما برنامه رستوران در حال اجرا وجود دارد"_s;
inline const QString DeleteData = u"حذف اطلاعات"_s;
inline const QString TabCleanup = u"پاكسازي اطلاعات"_s;
inline const QString CaptionDeletion = u"فرم مديريت اطلاعات نرم افزار"_s;
// The digits in the OptRes names do not give their order here: the texts go by section, so 10 and
// 11 (hall) stand before 08, 09 and 12 (accounting). CustomersNamedByOrders quotes this text word
// for word and must follow it when it changes.
inline const QString OptRes01 = u"حذف اطلاعات فروش بخش رستوران"_s;
inline const QString FrameRestaurant = u"حذف اطلاعات بخش رستوران"_s;
inline const QString OptRes02 = u"حذف اطلاعات منوي رستوران و مواد متشكله"_s;
inline const QString OptRes03 = u"حذف اطلاعات مشتركين رستوران"_s;
// Ours: the customers' deletion while other sections' rows name them.
inline const QString CustomersStillNamed = u"اطلاعات مشتركين حذف نشد؛ اين اطلاعات هنوز به كد اشتراك مشتركين ثبت است:"_s;
// %1 is the number of orders. The text sends the user to the OptRes01 deletion first, since those
// orders still hold the customers' codes.
inline const QString CustomersNamedByOrders = u"سفارش ها: %1 مورد (ابتدا «حذف اطلاعات فروش بخش رستوران» را انجام دهيد)"_s;
inline const QString CustomersNamedByReceipts = u"دريافت هاي صندوق: %1 مورد"_s;
// Speaks of what remains in the section, next to the narrower choices 01 to 03. OptRes07 and
// OptRes11 do the same for stock and hall.
inline const QString OptRes04 = u"حذف كليه اطلاعات باقيمانده در بخش رستوران"_s;
inline const QString OptRes05 = u"حذف اسناد خريد و مصرف"_s;
inline const QString FrameStock = u"حذف اطلاعات بخش انبار"_s;
inline const QString OptRes06 = u"حذف اطلاعات كالاهاي كاردكس"_s;
inline const QString OptRes07 = u"حذف كليه اطلاعات باقيمانده بخش انبار"_s;
inline const QString OptRes10 = u"حذف كليه قراردادها"_s;
inline const QString FrameHall = u"حذف اطلاعات بخش تالار"_s;
inline const QString OptRes11 = u"حذف كليه اطلاعات باقيمانده در بخش تالار"_s;
inline const QString OptDelYear = u"حذف اطلاعات فروش سال مالي"_s;
inline const QString FramePastYears = u"حذف اطلاعات سال هاي گذشته"_s;
inline const QString FrameAccounting = u"حذف اطلاعات بخش حسابداري"_s;
inline const QString OptRes08 = u"حذف اسناد صادره"_s;
inline const QString OptRes09 = u"حذف كدينگ حسابداري"_s;
inline const QString OptRes12 = u"حذف اسناد حسابداري ساده"_s;
// Warns that deleted data cannot be brought back. DeleteQuestion2, despite its name, is worded as
// advice to take a backup first.
inline const QString DeleteQuestion1 = u"آيا از انجام عمليات حذف اطلاعات اطمينان داريد؟ توجه نماييد كه پس از حذف امكان بازگشت اطلاعات وجود ندارد"_s;
inline const QString DeleteQuestion2 = u"براي اطيمنان بيشتر بهتر است قبل از انجام اين عمل يك نسخه پشتيبان از نرم افزار تهيه نماييد"_s;
inline const QString DeleteDone = u"عمليات حذف اطلاعات با موفقيت به پايان رسيد"_s;
// A deletion whose chosen sections were already empty.
inline const QString DeleteNothing = u"براي انتخاب هاي مورد نظر ركوردي يافت نشد"_s;
inline const QString CaptionRemote = u"فرم مديريت سفارشگيري از راه دور"_s;
inline const QString LabelDataPath = u"مسير خواندن اطلاعات"_s;
inline const QString ChoosePath = u"تعيين مسير"_s;
inline const QString LabelKitchenPrinter = u"انتخاب پرينتر آشپزخانه"_s;
inline const QString LoadData = u"بارگذاري اطلاعات"_s;
inline const QString InHall = u"حضوري - سالن"_s;
inline const QString Temporary = u"موقت"_s;
inline const QString ChoosePrinter = u"پرينتر مورد نظر را انتخاب نماييد"_s;
inline const QString FilesLoaded = u"فايل هاي مورد نظر بارگذاري شد"_s;
inline const QString PeriodDaily = u"روزانه"_s;
inline const QString PeriodWeekly = u"هفتگي"_s;
inline const QString PeriodMonthly = u"ماهيانه"_s;
inline const QString PeriodYearly = u"ساليانه"_s;
// Despite its name it reports that the files were not loaded, so it is the counterpart of
// FilesLoaded.
inline const QString ExportFailed = u"اشكال در عمليات ---- فايل هاي مورد نظر بارگذاري نشد"_s;
// Ours: the handheld-order import's refusals and reports.
inline const QString OrderFileRefused = u"فايل سفارش %1 پذيرفته نشد: سطر %2 «%3» شامل كد منو، «-» و تعداد نيست"_s;
inline const QString NoOrderSettings = u"تنظيمات سفارش براي كاربر جاري تعريف نشده است"_s;
inline const QString NoCashBoxNamed = u"صندوق «%1» تعريف نشده است"_s;
// Tells that the order was saved though it was not printed, so the user need not enter it again.
// NoOrderStore below is the other case: no order saved, and the file kept for the next time.
inline const QString NoKitchenLayout = u"فرم چاپ آشپزخانه در اين نسخه وجود ندارد؛ سفارش ثبت شد ولي چاپ نشد"_s;
inline const QString NoYearOrdersDeleter = u"حذف سفارش هاي سال در اين نسخه وجود ندارد"_s;
inline const QString NoOrdersEmptier = u"حذف سفارش ها در اين نسخه وجود ندارد"_s;
inline const QString NoOrderStore = u"ثبت سفارش در اين نسخه وجود ندارد؛ فايل سفارش براي بار بعد ماند"_s;
inline const QString NoExchangeFolder = u"مسير خواندن اطلاعات تعيين نشده است"_s;
// Ends in a colon for the list of orders that follows it; BackupBesideOld and BackupRenamed are
// also worded to have something after them.
inline const QString ClaimsRecovered = u"سفارش هاي زير در اجراي قبلي نيمه كاره مانده بود و دوباره دريافت مي شود:"_s;
inline const QString StopImport = u"توقف دريافت سفارشات"_s;
inline const QString CaptionBackup = u"برنامه پشتيبانگيري از ديتابيس"_s;
inline const QString LabelArchive = u"مسير و نام فايل خروجي"_s;
inline const QString LabelInput = u"مسير و نام فايل و يا پوشه ورودي"_s;
// The range 0-9 is typed into the caption, like 1-3 in LabelMethod, so it does not follow a change
// in the accepted values.
inline const QString LabelLevel = u"درجه فشرده سازي 0-9"_s;
// The archive comment box beside the method box.
inline const QString LabelComment = u"شرح"_s;
inline const QString LabelMethod = u"روش فشردهسازي1-3"_s;
inline const QString FrameMethods = u"انتخاب روشها"_s;
inline const QString FrameMethod = u"انتخاب روش"_s;
inline const QString BackUp = u"پشتيبان گيري"_s;
inline const QString Close = u"خروج"_s;
inline const QString BackupDone = u"عمليات پشتيبان گيري با موفقيت به پايان رسيد"_s;
// Goes with besideOld in the result of runBackup: the name asked for was taken, and the archive
// went to a numbered one beside it.
inline const QString BackupBesideOld = u"فايل پشتيبان ديگري با اين نام بود و دست نخورد؛ اين پشتيبان در اين فايل نوشته شد:"_s;
// Backup messages of our own.
inline const QString BackupCancel = u"انصراف"_s;
// The message of the BackupCancelled exception. Its promise about the earlier archive holds
// because runBackup writes to a name that was free.
inline const QString BackupCancelled = u"پشتيبان گيري متوقف شد؛ فايل پشتيبان قبلي دست نخورده ماند"_s;
// Ours: the archive the backup would write is a database of the data folder.
inline const QString BackupOntoDatabase = u"فايل پشتيبان، بانك اطلاعاتي برنامه است و روي آن نوشته نمي شود. نام ديگري انتخاب كنيد."_s;
inline const QString BackupNoArchive = u"نام فايل پشتيبان وارد نشده است"_s;
inline const QString BackupInputMissing = u"مسير ورودي پيدا نشد: %1"_s;
// For a folder that is missing and is not the default one; the default is created, and
// BackupFolderNotCreated is for when that fails.
inline const QString BackupFolderMissing = u"پوشه فايل پشتيبان پيدا نشد: %1"_s;
inline const QString BackupFolderNotCreated = u"پوشه فايل پشتيبان ساخته نشد: %1"_s;
// %1 is the system's temporary folder, not the work folder that was to be made in it.
inline const QString BackupTempFolder = u"پوشه موقت براي نسخه ديتابيس ها ساخته نشد: %1"_s;
// %1 is the database file and %2 the reason. Both are filled in by one arg call, so a percent sign
// in the path is not taken for a place marker.
inline const QString BackupCopyFailed = u"از ديتابيس %1 نسخه تهيه نشد: %2"_s;
inline const QString BackupDumpNotStarted = u"برنامه pg_dump اجرا نشد: %1"_s;
// %1 is an address of host, port and database, without user or password; %2 is what pg_dump wrote
// to its error output.
inline const QString BackupDumpFailed = u"پشتيبان گيري از ديتابيس %1 انجام نشد: %2"_s;
inline const QString BackupWriteFailed = u"فايل پشتيبان %1 نوشته نشد: %2"_s;
inline const QString BackupRenamed = u"اين فايل ها هم نام فايل ديگري بودند و با نام تازه در فايل پشتيبان آمدند:"_s;
// The trailing space is part of the text, which is the bare word for management; CaptionLogWindow
// has the full title.
inline const QString CaptionLog = u"مديريت "_s;
// The window carries the name of the command that opens it.
inline const QString CaptionLogWindow = u"مديريت تغييرات فاكتور"_s;
inline const QString Date = u"تاريخ"_s;
inline const QString UserName = u"نام كاربر"_s;
inline const QString ShowChanges = u"نمايش تغييرات"_s;
inline const QString Print = u"چاپ"_s;
// Typed with the Persian kaf, as is HeadUserName, while RptInvoiceNumber and UserName have the
// Arabic one. The words look alike but are not equal as strings.
inline const QString HeadInvoice = u"فاکتور"_s;
inline const QString HeadCustomerCode = u"كد مشتري"_s;
inline const QString HeadCustomerName = u"نام مشتري"_s;
inline const QString HeadUserName = u"نام کاربر"_s;
inline const QString HeadAmount = u"مبلغ"_s;
inline const QString HeadRow = u"رديف"_s;
inline const QString HeadFoodCode = u"كد غذا"_s;
inline const QString HeadFoodName = u"نام غذا"_s;
inline const QString HeadCount = u"تعداد"_s;
inline const QString HeadOperation = u"عمليات"_s;
// The colon comes first in the four labels from here to RptSubscription. Drawn in a left-to-right
// line it lands at the left end, which is after the words for a reader of Persian.
inline const QString RptInvoiceNumber = u":شماره فاكتور"_s;
inline const QString RptDate = u":تاريخ"_s;
inline const QString RptCustomer = u":مشتري"_s;
inline const QString RptSubscription = u":كد اشتراك"_s;
inline const QString RptItemName = u"نام كالا"_s;
inline const QString RptUnitPrice = u"في"_s;
inline const QString RptPrice = u"قيمت"_s;
inline const QString RptNotes = u"توضيحات"_s;
inline const QString NoRecordsForDate = u"براي تاريخ انتخابي رکوردي يافت نشد"_s;
// Captions of the single changes, in the order the options are tested.
inline const QString SingleChangeCaptions[] = {
    u"اضافه كردن فيلدها براي اصلاح قرارداد متمم در تالار"_s,
    u"اضافه كردن فيلد تعيين اولويت در دسته بندي غذا"_s,
    u"اضافه كردن فيلد اولويت در منوي فروش"_s,
    u"اضافه كردن فيلد قيمت سفارشي براي مشتري در فرم اشتراك"_s,
    u"اضافه كردن فيلد آدرس به جدول ثبت سفارش"_s,
    u"اضافه كردن فيلدهاي ارتباطي بخش تعريف منو و انبار"_s,
    u"ايجاد جدول مربوط به مديريت پرينترها به صورت نامحدود"_s,
    u"ايجاد جدول صندوق در ديتا بيس امنيت نرم افزار"_s,
    u"ايجاد دو فيلد در جدول تنظيمات بابت فاصله از چپ و راست فاكتورهاي حرارتي"_s,
    u"ايجاد فيلد مربوط به هزينه پيك در جدول ثبت اشتراك"_s,
    u"ايجاد امكان عدم تخفيف براي منوي فروش"_s,
    u"كد كاربران براي تنظيمات پرينتر و تنظيمات از طرفين براي چاپ"_s,
    u"افزودن جدول درج شعر به نرم افزار"_s,
    u"افزودن جدول درج جملات قصار به نرم افزار"_s,
    u"ايجاد فيلد ارتباطي جدول پيك با آي دي جدول فروش"_s,
    u"ايجاد فيلد عدم نمايش فروش در گزارش در جدول اصلي فروش"_s,
    u"افزودن يك فيلد به جدول پرينترها بابت نگهداري گروه پرينت ها"_s,
    u"افزودن دو فيلد به جدول تعريف منوي غذايي براي نگهداري مسير عكس و تعيين رستوران و تالار"_s,
    u"افرودن فيلد به جدول تنظيمات انبار جهت نگهداشت نوع قيمت گذاري مصرف"_s,
    u"اضافه كردن دو فيلد در جدول تعريف منو براي بسته بندي"_s,
    u"فيلد مربوط به نام غذا به زبان انگليسي يا هر زباني ديگر"_s,
    u"جدول مربوط به دسته بندي هزينه ها"_s,
    u"كد حسابداري مشتركين"_s,
    u"جدول ثبت كدينگ سندهاي حسابداري"_s,
    u"فيلدهاي ثبت كدينگ حسابداري براي صندوق"_s,
    u"فيلد ثبت كد كاربر و كد صندوق در ثبت هزينه هاي رستوران"_s,
    u"جدول مربوط به اطلاعات پوز(دستگاههاي كارت خوان)"_s,
    u"كد حسابداري مربوط به هر انبار"_s,
    u"تعيين انبار براي مواد متشكله هر كالا"_s,
    u"ايجاد فيلد صدور سند حسابداري دوبل در بخش ثبت هزينه هاي رستوران"_s,
    u"ايجاد آيتم هاي بيشتر براي جدول تنظيمات رستوران"_s,
    u"ايجاد آيتم نوع و گروه در هزينه ها"_s,
    u"ايجاد جدول مقادير"_s,
    u"ايجاد جدول واريز وجه به صندوق"_s,
    u"ايجاد دو فيلد براي نگهداري اسناد صادره حسابداري براي انبار"_s,
    u"ايجاد جدول اعتبار براي مشتركين"_s,
    u"ايجاد فيلد نوع مشتري در جدول قراردادها"_s,
    u"ايجاد جدول  نوع مشتري"_s,
    u"ايجاد سه فيلد در جدول آدرس براي نگهداري كدپستي و اقتصادي و نام"_s,
    u"ايجاد جدول انواع دريافتي براي يك فاكتور"_s,
    u"ايجاد سه فيلد در جدول اصلي فاكتور براي تسويه - اعتباري - ويرايش شده- نام و زمان پيك"_s,
};

} // namespace tarvelo::maintenance::texts
