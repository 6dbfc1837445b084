/*
 * Supplies the captions, tab titles and button texts that the report-range form puts on its
 * widgets while it is built, plus the pieces it joins at run time for its window title and the
 * title of its range frame. One entry, the default voucher description, is content and not a
 * caption, since it can end up on a printed ledger.
 */
#pragma once
#include <QString>

// The captions of the report-range form.
namespace tarvelo::accounting::books::form {

// The window title: alone for the trial balance, followed by kLedgerSuffix or kJournalSuffix for
// the other two books. The suffixes bring no blank, so the bracket follows the word directly. The
// export's save dialog reuses the finished title.
inline const QString kCaption = QStringLiteral(u"انتخاب محدوده گزارش");
inline const QString kLedgerSuffix = QStringLiteral(u"(دفاتر)");
inline const QString kJournalSuffix = QStringLiteral(u"(دفتر روزنامه)");
inline const QString kTabRange = QStringLiteral(u"تعيين محدوده");
inline const QString kTabSettings = QStringLiteral(u"تنظيمات");
inline const QString kTabOutput = QStringLiteral(u"تنظيم خروجي گزارش ");
inline const QString kTabSpecial = QStringLiteral(u"تنظيمات خاص خروجي");
inline const QString kTabFinalDesc = QStringLiteral(u"شرح سند قطعي");
// Also the first half of the frame's title: chooseKind() appends kOnTemporary, kOnFinal or
// kOnBoth, which therefore begin with a blank.
inline const QString kFrameKind = QStringLiteral(u"نوع انتخاب");
inline const QString kOnTemporary = QStringLiteral(u" بر اساس اسناد موقت");
inline const QString kOnFinal = QStringLiteral(u" بر اساس اسناد قطعي");
inline const QString kOnBoth = QStringLiteral(u" بر اساس اسناد موقت و قطعي");
inline const QString kFrameInclusion = QStringLiteral(u"شمول اسناد");
inline const QString kByNumber = QStringLiteral(u"بر اساس شماره اسناد");
inline const QString kByDate = QStringLiteral(u"بر اساس تاريخ اسناد");
inline const QString kFromNumber = QStringLiteral(u"از شماره");
inline const QString kToNumber = QStringLiteral(u"تا شماره");
inline const QString kFromDate = QStringLiteral(u"از تاريخ");
inline const QString kToDate = QStringLiteral(u"تا تاريخ");
inline const QString kFinal = QStringLiteral(u"قطعي");
inline const QString kTemporary = QStringLiteral(u"موقت");
inline const QString kBoth = QStringLiteral(u"قطعي و موقت");
inline const QString kMashmol = QStringLiteral(u"نوع مشمول درج شود");
// These three name the level of the trial balance's rows. kLevelCol and its two neighbours name
// the level at which codes are chosen, which is a separate setting.
inline const QString kAtCol = QStringLiteral(u"در سطح كل");
inline const QString kAtMoeen = QStringLiteral(u"در سطح معين");
inline const QString kAtTafsili = QStringLiteral(u"در سطح تفصيلي");
inline const QString kDateRepOk = QStringLiteral(u"تاريخ گزارش درج شود");
inline const QString kMandeZero = QStringLiteral(u"حسابهاي با مانده صفر حذف شود");
inline const QString kNoViewM = QStringLiteral(u"عدم نمايش معينهاي فاقد مقدار");
inline const QString kNoViewT = QStringLiteral(u"عدم نمايش تفصيليهاي فاقد مقدار");
inline const QString kColorMovaghat = QStringLiteral(u"اسناد موقت رنگي شود");
inline const QString kTextEtf = QStringLiteral(u"عبارت عطف به عبارت رديف اضافه شود");
inline const QString kDescOwn = QStringLiteral(u"شرح برابر شرح سند حسابداري");
inline const QString kDescChosen = QStringLiteral(u"شرح انتخابي");
inline const QString kDescLabel = QStringLiteral(u"شرح سند ");
// The starting text of the description box. It reaches the ledger only while the chosen
// description is selected, and then replaces the rows' own texts.
inline const QString kDescDefault = QStringLiteral(u"طبق اسناد پيوست");
// Spelled with the Persian kaf, as are kTabCentres and kLevelCol, while kColFrom and others use
// the Arabic one. The letters look alike but are different characters, so a text search for one
// spelling misses the other.
inline const QString kTabCodes = QStringLiteral(u"انتخاب کد");
inline const QString kTabCentres = QStringLiteral(u"مرکز - جزء شناور");
inline const QString kTabLevel = QStringLiteral(u"تغيير سطح");
inline const QString kColFrom = QStringLiteral(u"كد كل");
inline const QString kColTo = QStringLiteral(u"تا كل");
inline const QString kMoeenFrom = QStringLiteral(u"كد معين");
inline const QString kMoeenTo = QStringLiteral(u"تا معين");
inline const QString kTafsiliFrom = QStringLiteral(u"كد تفصيلي");
inline const QString kTafsiliTo = QStringLiteral(u"تا تفصيلي");
inline const QString kCentreFrom = QStringLiteral(u"از مركز");
inline const QString kCentreTo = QStringLiteral(u"تا مركز");
inline const QString kFloatingFrom = QStringLiteral(u"از جزء");
inline const QString kFloatingTo = QStringLiteral(u"تا جزء");
inline const QString kLevelCol = QStringLiteral(u"سطح کل");
inline const QString kLevelMoeen = QStringLiteral(u"سطح معين");
inline const QString kLevelTafsili = QStringLiteral(u"سطح تفصيلي");
// The five leading blanks are part of the button's text. The tooltip has its own constant without
// them, and the form uses that one for the export button as well.
inline const QString kConfirm = QStringLiteral(u"     تاييد");
inline const QString kConfirmTip = QStringLiteral(u"تاييد");
inline const QString kBack = QStringLiteral(u"بازگشت");
inline const QString kSend = QStringLiteral(u"ارسال");

} // namespace tarvelo::accounting::books::form
