/*
 * Holds the Persian captions, questions and messages of the cash area as shared constants. Many
 * are only shown, but some take part in the logic: the source names are compared with stored
 * ledger texts, and one label is used to look up the amount limit. Being inline, each constant is
 * one object however many sources include the header. The letter kaf occurs in two encoded forms,
 * as in kLblCodeCol and kLblSandoghNum, so texts that look alike can compare unequal.
 */
#pragma once
// The system's own texts of the cash area, letter for letter.
#include <QString>

namespace tarvelo::cash::txt {

inline const QString kInterDataCaption = QStringLiteral("تعريف اطلاعات");
inline const QString kTabSandogh = QStringLiteral("تعريف صندوق");
inline const QString kTabMenu = QStringLiteral("تعريف منو");
inline const QString kTabMavad = QStringLiteral("مواد متشکله");
inline const QString kTabPersonel = QStringLiteral("تعريف پرسنل");
inline const QString kTabHoghogh = QStringLiteral("حقوق و مزايا");
// Tool-bar words. Despite its name, kTbUpdate carries the word for saving an entry; the word for
// editing is kTbEdit.
inline const QString kTbPrint = QStringLiteral("چاپ");
inline const QString kTbDel = QStringLiteral("حذف");
inline const QString kTbUndo = QStringLiteral("لغو");
inline const QString kTbUndoTip = QStringLiteral("لغو تغييرات");
inline const QString kTbPrev = QStringLiteral("قبلي");
inline const QString kTbNext = QStringLiteral("بعدي");
inline const QString kTbUpdate = QStringLiteral("ثبت");
inline const QString kTbEdit = QStringLiteral("ويرايش");
inline const QString kTbNew = QStringLiteral("جديد");
// The account levels run from general through subsidiary to detail, followed by cost centre and
// floating code. VoucherCodingRow holds the first four as col, moeen, tafsili and markaz.
inline const QString kLblCodeCol = QStringLiteral("كد كل");
inline const QString kLblCodeMoeen = QStringLiteral("كد معين");
inline const QString kLblCodeTafsili = QStringLiteral("كد تفصيلي");
inline const QString kLblCodeMarkaz = QStringLiteral("مركز هزينه");
inline const QString kLblCodeSh = QStringLiteral("كد شناور");
// Written with the other kaf than kLblCodeCol, so a search for the word in one spelling misses the
// other.
inline const QString kLblSandoghNum = QStringLiteral("کد صندوق");
inline const QString kLblSandoghName = QStringLiteral("نام صندوق");
inline const QString kLblSandoghDate = QStringLiteral("تاريخ شروع بکار");
// The box states the negative: ticked means the cash box is out of use.
inline const QString kChkSandoghRaked = QStringLiteral("صندوق غير فعال");
inline const QString kCmdVariz = QStringLiteral("واريز به صندوق");
inline const QString kHdrSandoghDate = QStringLiteral("تاريخ شروع");
// The box's number and its name each have their own message, so the user is told which one is
// lacking.
inline const QString kMsgSandoghNumEmpty = QStringLiteral("كد صندوق تعيين نشده است، پس از تعيين آن اطلاعات را ثبت نمائيد");
inline const QString kMsgSandoghNameEmpty = QStringLiteral("نام صندوق را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
inline const QString kAskUndo = QStringLiteral("آيا از لغو عمليات انجام شده اطمينان داريد؟");
// Gives the reason a cash box cannot be deleted: orders have been registered for it.
inline const QString kMsgSandoghHasOrders = QStringLiteral("در جدول ثبت سفارش براي صندوق انتخاب شده ركورد وجود دارد؛ لذا شما قادر به حذف آن نيستيد");
inline const QString kAskDeleteCurrent = QStringLiteral("آيا از حذف ركورد جاري اطمينان داريد؟");
// A subsidiary account only has meaning under its general account, and a detail account under its
// subsidiary, so the two messages ask for the upper level first.
inline const QString kMsgPickColFirst = QStringLiteral("ابتدا كد كل را تعيين نماييد");
inline const QString kMsgPickMoeenFirst = QStringLiteral("ابتدا كد معين را تعيين نماييد");
inline const QString kDefaultSandoghName = QStringLiteral("اصلي");
// A Jalali date as yyyy/mm/dd. Keep the leading zeros: as text, "1390/1/1" would sort after
// "1390/01/31".
inline const QString kDefaultSandoghDate = QStringLiteral("1390/01/01");
inline const QString kLblPerCode = QStringLiteral("کد پرسنلي");
// The closing blank belongs to the text, so this is not equal to kHdrName, which has the same word
// without it. kLblPerDateStart, kLblDate, kLblMablagh and kLblSharh end in a blank too, and
// kLblNameUser begins with one.
inline const QString kLblPerName = QStringLiteral("نام ");
inline const QString kLblPerLastName = QStringLiteral("نام خانوادگي");
inline const QString kLblPerFather = QStringLiteral("نام پدر");
inline const QString kLblPerMahal = QStringLiteral("محل تولد");
inline const QString kLblPerId = QStringLiteral("شماره شناسنامه");
inline const QString kLblPerDateStart = QStringLiteral("تاريخ شروع ");
inline const QString kLblPerSemat = QStringLiteral("سمت");
inline const QString kLblPerAddress = QStringLiteral("آدرس و تلفن");
// The name speaks of Tel but the text says barcode, in line with Person::barcode, which is kept in
// the column TelPer.
inline const QString kLblPerTel = QStringLiteral("بارکد");
// Ticked means inactive, the same sense as Person::inactive, so no inversion is needed between the
// two.
inline const QString kChkPerRaked = QStringLiteral("غير فعال");
inline const QString kLblPerMobile = QStringLiteral("شماره همراه");
inline const QString kCmdBarCode = QStringLiteral("چاپ باركد");
// Four messages for four missing entries: personnel code, last name, start date and position.
inline const QString kMsgPerCodeEmpty = QStringLiteral("كد پرسنلي تعيين نشده است، پس از تعيين آن اطلاعات را ثبت نمائيد");
inline const QString kMsgPerLastNameEmpty = QStringLiteral("نام خانوادگي را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
inline const QString kMsgPerDateEmpty = QStringLiteral("تاريخ شروع بکار پرسنل را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
inline const QString kMsgPerSematEmpty = QStringLiteral("سمت پرسنل را تعيين نموده و سپس اطلاعات را ثبت نمائيد");
// Two reasons against deleting a person: rows in the order settings, and rows of courier work.
// They match the two cases that Personnel::removalRefusal() is declared to report.
inline const QString kMsgPerHasSettings = QStringLiteral("فرد انتخاب شده داراي ركورد مرتبط در جدول تنظيمات سفارش مي باشد و قابل حذف نيست");
inline const QString kMsgPerHasPeyk = QStringLiteral("فرد انتخاب شده داراي ركورد مرتبط در جدول كاركرد پيك مي باشد و قابل حذف نيست");
// A card carries the barcode, or the personnel code when there is none: no two persons may carry the same.
inline const QString kMsgPerCardTaken =
    QStringLiteral("باركد كارت اين فرد با كارت فرد ديگري يكسان است؛ باركد يا كد پرسنلي ديگري تعيين نماييد");
// The position name of a motorcycle courier, spelled with the Arabic kaf and yeh. The same words
// typed with the Persian letters are a different text to an exact QString comparison.
inline const QString kSematCourier = QStringLiteral("پيك موتوري");
inline const QString kLblDateVariz = QStringLiteral("تاريخ واريز");
inline const QString kLblDescVariz = QStringLiteral("شرح واريز");
inline const QString kLblCurVariz = QStringLiteral("مبلغ واريز");
inline const QString kLblTaraf = QStringLiteral("طرف حساب");
inline const QString kLblRepDateAz = QStringLiteral("از تاريخ");
inline const QString kLblRepDateTa = QStringLiteral("تا تاريخ");
inline const QString kHdrDate = QStringLiteral("تاريخ");
inline const QString kHdrDesc = QStringLiteral("شرح");
inline const QString kHdrMablagh = QStringLiteral("مبلغ");
inline const QString kMsgDateNotSet = QStringLiteral("تاريخ تعيين نشده است");
inline const QString kMsgAmountNotEntered = QStringLiteral("مبلغ وارد نشده است");
// The undo and delete questions exist in several wordings, such as kAskUndo and kAskUndoSandoq;
// merging them would change what the user reads.
inline const QString kAskUndoDeposit = QStringLiteral("آيا نسبت به لغو عمليات انجام داده اطمينان داريد؟");
inline const QString kAskDeleteDeposit = QStringLiteral("آيا نسبت به ركورد انتخابي اطمينان داريد؟");
inline const QString kMsgFilterNothing = QStringLiteral("براي انتخاب هاي مورد نظر ركوردي يافت نشد");
inline const QString kRepVarizTitle = QStringLiteral("گزارش واريز به صندوق");
// The colon is stored before the words: in a left-to-right layout it then appears at their left,
// where the Persian phrase ends.
inline const QString kRepReportDate = QStringLiteral(":تاريخ گزارش");
inline const QString kRepRadif = QStringLiteral("رديف");
inline const QString kRepTotal = QStringLiteral("جمع كل");
// Names of the part of the system a ledger row came from. isOwnedSource() compares the expense and
// hall texts exactly with a row's source, so rewording either would stop rows already stored under
// the old text from being recognised as owned.
inline const QString kSourceSandogh = QStringLiteral("صندوق");
inline const QString kSourceHazineh = QStringLiteral("هزينه ها");
inline const QString kSourceTalar = QStringLiteral("تالار");
inline const QString kSandoqCaption = QStringLiteral("فرم مديريت صندوق");
inline const QString kLblDate = QStringLiteral("تاريخ ");
inline const QString kLblNoe = QStringLiteral("نوع");
// More than a caption: refuseAboveLargest() hands it to cashAmountField() to obtain the largest
// amount the ledger accepts.
inline const QString kLblMablagh = QStringLiteral("مبلغ ");
inline const QString kLblSharh = QStringLiteral("شرح ");
inline const QString kLblSystem = QStringLiteral("سيستم ثبت");
inline const QString kLblNameUser = QStringLiteral(" نام کاربر");
inline const QString kLblSumVariz = QStringLiteral("جمع واريز");
inline const QString kLblSumBardasht = QStringLiteral("جمع برداشت");
inline const QString kLblMandeh = QStringLiteral("مانده");
// The ledger insert stores the direction as a number, not as these words: FlagBardasht is 0 for a
// deposit and 1 for a withdrawal.
inline const QString kKindVariz = QStringLiteral("واريز");
inline const QString kKindBardasht = QStringLiteral("برداشت");
// The deposit frame writes deposit amounts only; a withdrawal row is edited on the ledger form.
inline const QString kMsgWithdrawalEditedInLedger =
    QStringLiteral("اين رديف برداشت از صندوق است و ويرايش آن فقط از فرم مديريت صندوق امكان پذير است");
// Another workstation changed or deleted the ledger row since this one read it.
inline const QString kMsgRowChangedElsewhere =
    QStringLiteral("اين رديف از زمان نمايش توسط كاربر ديگري تغيير يافته يا حذف شده است و تغييرات ثبت نشد");
// Same cause as the message above, but this one says the deletion was not done, where the other
// says the changes were not saved.
inline const QString kMsgRowChangedElsewhereDelete =
    QStringLiteral("اين رديف از زمان نمايش توسط كاربر ديگري تغيير يافته يا حذف شده است و حذف انجام نشد");
// A second set of command words beside the kTb ones: here the new-record command says "create",
// while kTbNew says "new".
inline const QString kCmdNew = QStringLiteral("ايجاد");
inline const QString kTipNew = QStringLiteral("ايجاد رکورد");
inline const QString kTipEdit = QStringLiteral("ويرايش رکورد جاري");
inline const QString kTipSave = QStringLiteral("ذخيره تغييرات");
inline const QString kTipUndo = QStringLiteral("لغو تغييرات انجام شده");
inline const QString kTipDel = QStringLiteral("حذف رکورد جاري");
inline const QString kHdrCode = QStringLiteral("کد");
inline const QString kHdrName = QStringLiteral("نام");
inline const QString kHdrDescSandoq = QStringLiteral("توضيحات");
inline const QString kMsgEnterDate = QStringLiteral("تاريخ را وارد نماييد");
inline const QString kMsgPickSandoq = QStringLiteral("صندوق را تعيين نماييد");
inline const QString kMsgPickKind = QStringLiteral("نوع را تعيين نماييد");
inline const QString kMsgEnterAmount = QStringLiteral("مبلغ را وارد نماييد");
inline const QString kAskUndoSandoq = QStringLiteral("آيا از لغو عمليات انتخابي اطمينان داريد؟");
inline const QString kAskDeleteSandoq = QStringLiteral("آيا از حذف رکورد انتخابي اطمينان داريد؟");
inline const QString kInterItemCaption = QStringLiteral("ثبت اطلاعات");
inline const QString kAskDeleteItem = QStringLiteral("آيا از حذف ركورد انتخاب شده طمينان داريد؟");
inline const QString kLblAmountReceived = QStringLiteral("مبلغ دريافتي");
inline const QString kLblPoz = QStringLiteral("تعيين پوز");
inline const QString kLblFactor = QStringLiteral("مبلغ فاكتور");
inline const QString kLblTotalReceived = QStringLiteral("جمع مبلغ دريافتي");
inline const QString kLblRemaining = QStringLiteral("مبلغ باقيمانده");
// The two kinds of receipt. The card kind goes with a card reader, for which kMsgPickPoz asks.
inline const QString kKindCash = QStringLiteral("نقدي");
inline const QString kKindCard = QStringLiteral("اعتباري");
inline const QString kHdrKind = QStringLiteral("نوع دريافت");
inline const QString kHdrPozName = QStringLiteral("نام پوز");
inline const QString kMsgPickPayKind = QStringLiteral("ابتدا نوع پرداخت را تعيين كرده و سپس اطلاعات را ثبت نماييد");
inline const QString kMsgPickPoz = QStringLiteral("ابتدا نوع پوز مورد استفاده را تعيين كرده و سپس اطلاعات را ثبت نماييد");
// A split part of nothing or less, or more than the invoice still owes
// (over-payment would be money of no invoice); the amount owed follows.
inline const QString kMsgPartNotPositive = QStringLiteral("مبلغ دريافتي بايد بيشتر از صفر باشد");
// Keep the colon and the closing blank, since the amount is joined on at the end.
inline const QString kMsgPartAboveOwed = QStringLiteral("مبلغ دريافتي از مانده فاكتور بيشتر است؛ مانده فاكتور: ");
// A final invoice may still receive what it owes, but what it received stays.
inline const QString kMsgFinalPartFixed = QStringLiteral("فاكتور انتخاب شده قطعي مي باشد؛ امكان ويرايش آن وجود ندارد");
// The same words as kTabSandogh and kTabPersonel, but separate constants: rewording a tab leaves
// the menu as it is.
inline const QString kMenuSandogh = QStringLiteral("تعريف صندوق");
inline const QString kMenuPersonel = QStringLiteral("تعريف پرسنل");
inline const QString kListManageSandoq = QStringLiteral("مديريت صندوق");
inline const QString kListPoz = QStringLiteral("تعريف كارت خوان - پوز");

} // namespace tarvelo::cash::txt
