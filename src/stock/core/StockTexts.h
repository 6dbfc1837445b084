/*
 * Supplies the Persian wording of the warehouse screens as inline functions that build their text
 * on call. Some of these texts are more than display: the document titles, the movement kinds and
 * the final state are also compared with, or read back from, what a control holds, so a change of
 * wording there changes behaviour. The functions with parameters insert codes and numbers through
 * QString::number, that is, as plain digits without grouping.
 */
#pragma once
// The warehouse's own messages, kept together so screens and services say
// the same thing.
#include "common/text/Literal.h"

#include <QString>

namespace tarvelo::stock::texts {

// Cost-price form: the base date's box, as a refusal names it.
inline QString baseDateBox() { return lit(u"تاريخ مبناي محاسبه قيمت تمام شده"); }

// Document form.
inline QString noWarehouse() { return lit(u"نام انبار وارد نشده است"); }
inline QString noParty() { return lit(u"نام عامل وارد نشده است"); }
inline QString noNumber() { return lit(u"شماره سند تعيين نشده است"); }
// The box that gives a document its number, and what its numbers are once
// their column holds no next one.
inline QString numberBox() { return lit(u"شماره سند"); }
inline QString documentNumbers() { return lit(u"شماره سند انبار"); }
inline QString goodsCodes() { return lit(u"كد كالا"); }
// Document list: its filter by date, as a refusal names it.
inline QString listByDate() { return lit(u"تاريخ سند"); }
inline QString noDate() { return lit(u"تاريخ سند تعيين نشده است"); }
// The party code box, as its refusals name it.
inline QString partyCodeBox() { return lit(u"كد عامل"); }
// Shared by the party look-ups of the entry form and of the report tab, for a code that cannot be
// read as well as for one that names no active party.
inline QString badPartyCode() { return lit(u"كد وارد شده صحيح نمي باشد"); }
inline QString badGoodsCode() { return lit(u"كد وارد شده معتبر نمي باشد"); }
// A production line's dish code that names no dish of the menu.
inline QString badDishCode(const QString &code) { return lit(u"كد غذاي وارد شده معتبر نمي باشد: ") + code; }
// The row is printed as given, so it has to be the number the line grid shows, which starts at 1.
// A zero-based index would point the user at the line above.
inline QString rowWithoutGoods(int row) { return lit(u"كد كالا در رديف ") + QString::number(row) + lit(u" تعيين نشده است"); }
inline QString rowBadQuantity(int row) { return lit(u"مقدار كالا در رديف ") + QString::number(row) + lit(u" درست وارد نشده است"); }
// A purchase edit or deletion that would leave a later issue without stock.
inline QString purchaseNeeded(qint64 code)
{
    // Names the goods by code and not by row, since the lines that would run short belong to
    // other, later documents.
    return lit(u"كالاي ") + QString::number(code) + lit(u" اين سند در اسناد مصرف بعدي به كار رفته و موجودي آن منفي مي شود");
}

inline QString rowWithoutStock(int row)
{
    return lit(u"كالاي رديف ") + QString::number(row) + lit(u" فاقد موجودي بوده و امكان ثبت سند وجود ندارد");
}
// The refusal for both editing and deleting: the entry form shows it in either case when the
// document on screen carries the final state.
inline QString documentIsFinal() { return lit(u"سند انتخابي قطعي بوده و هيچگونه عملياتي بر روي آن صورت نمي گيرد"); }
// Takes the number from the saved result and not from the number box, so the user is told what was
// really stored.
inline QString saved(qint64 number) { return lit(u"سند شماره ") + QString::number(number) + lit(u" با موفقيت ثبت گرديد"); }
inline QString undoQuestion() { return lit(u"آيا از لغو عمليات انجام شده اطمينان داريد؟"); }
inline QString deleteQuestion() { return lit(u"آيا از حذف ركورد جاري اطمينان داريد؟"); }
// Also a value: the report tab fills its kind box with this text and takes the report as one of
// purchases when the box's text equals it.
inline QString purchaseTitle() { return lit(u"سند خريد"); }
inline QString consumptionTitle() { return lit(u"سند مصرف"); }
inline QString temporary() { return lit(u"موقت"); }
// Also a value: the entry form compares the state shown on screen with this text to refuse editing
// and deleting. The state shown there comes from the stored txtTypeSabt column, so this text has
// to match the stored one character for character.
inline QString final() { return lit(u"قطعي"); }
// Ours: the old form had no words for these.
inline QString noCompleteLine() { return lit(u"سند بدون رديف كامل قابل ثبت نمي باشد"); }
inline QString numberTaken(qint64 number)
{
    return lit(u"شماره سند ") + QString::number(number) + lit(u" قبلا براي سند ديگري ثبت شده است");
}
// Used when a document that was to be opened, shown or written no longer turns out to be there, or
// no longer matches the kind the form writes.
inline QString documentGone() { return lit(u"سند انتخابي توسط كاربر ديگري حذف شده است"); }

// Goods register.
inline QString noGoodsCode() { return lit(u"كد كالا وارد نشده است"); }
inline QString noGoodsName() { return lit(u"شرح كالا وارد نشده است"); }
inline QString noUnit() { return lit(u"واحد كالا تعيين نشده است"); }
inline QString noCategory() { return lit(u"دسته بندي كالا تعيين نشده است"); }
inline QString duplicateCode() { return lit(u"كد وارد شده تكراري مي باشد"); }
inline QString goodsInUse() { return lit(u"كالاي انتخاب شده در اسناد بكار رفته است و امكان حذف آن وجود ندارد"); }
// Ours: a code that lines, recipes or menu items name cannot move away from them.
inline QString goodsCodeInUse() { return lit(u"كد كالاي انتخاب شده در اسناد، دستور پخت يا منو بكار رفته است و امكان تغيير آن وجود ندارد"); }
inline QString goodsUsedElsewhere() { return lit(u"كالاي انتخاب شده در دستور پخت يا منو بكار رفته است و امكان حذف آن وجود ندارد"); }

// Finalising.
inline QString finaliseNoRange() { return lit(u"محدوده قطعي كردن اسناد را مشخص نماييد"); }
inline QString finaliseBadNumbers() { return lit(u"محدوده شماره اسناد براي قطعي شدن به صورت صحيح تعيين نشده است"); }
inline QString finaliseBadDates() { return lit(u"محدوده تاريخ اسناد براي قطعي شدن به صورت صحيح تعيين نشده است"); }
inline QString finaliseBoth() { return lit(u"محدوده قطعي كردن اسناد را يا با شماره اسناد و يا تاريخ مشخص نماييد"); }
inline QString finaliseQuestion() { return lit(u"آيا از قطعي كردن اسناد تعدادي انبار اطمينان داريد؟"); }
// The goods code comes first and the document number second. Both are qint64, so swapped arguments
// compile without a warning and produce a wrong sentence.
inline QString finaliseNoPrice(qint64 code, qint64 number)
{
    return lit(u"مبلغ خريد كالاي كد ") + QString::number(code) + lit(u" در سند شماره ") + QString::number(number) + lit(u" تعيين نشده است");
}
inline QString finaliseDone() { return lit(u"قطعي كردن اسناد با موفقيت به پايان رسيد"); }
inline QString undoNoRange() { return lit(u"محدوده برگشت اسناد قطعي را مشخص نماييد"); }
inline QString undoBadNumbers() { return lit(u"محدوده شماره اسناد برگشت از قطعي به صورت صحيح تعيين نشده است"); }
inline QString undoBadDates() { return lit(u"محدوده تاريخ اسناد برگشت از قطعي به صورت صحيح تعيين نشده است"); }
inline QString undoBoth() { return lit(u"محدوده برگشت اسناد قطعي را يا با شماره اسناد و يا محدوده تاريخ مشخص نماييد"); }
inline QString undoQuestionFinal() { return lit(u"آيا از برگشت اسناد قطعي انتخاب شده اطمينان داريد؟"); }
inline QString undoPriced(qint64 number)
{
    return lit(u"سند شماره ") + QString::number(number) + lit(u" ريالي شده است و امكان برگشت آن وجود ندارد");
}
inline QString undoDone() { return lit(u"برگشت اسناد قطعي با موفقيت به پايان رسيد"); }

// Pricing.
inline QString priceNoRange() { return lit(u"محدوده ريالي كردن اسناد را مشخص نماييد"); }
inline QString priceBadNumbers() { return lit(u"محدوده شماره اسناد براي ريالي شدن به صورت صحيح تعيين نشده است"); }
inline QString priceBadDates() { return lit(u"محدوده تاريخ اسناد براي ريالي شدن به صورت صحيح تعيين نشده است"); }
inline QString priceBoth() { return lit(u"محدوده ريالي كردن اسناد را يا با شماره اسناد و يا تاريخ مشخص نماييد"); }
inline QString priceQuestion() { return lit(u"آيا از ريالي كردن اسناد انبار اطمينان داريد؟"); }
inline QString ruleLast() { return lit(u"آخرين قيمت خريد"); }
inline QString ruleHighest() { return lit(u"بالاترين قيمت خريد"); }
inline QString ruleAverage() { return lit(u"ميانگين قيمت خريد"); }
// Ours.
inline QString priceNoRule() { return lit(u"روش قيمت گذاري كالاهاي مصرفي در تنظيمات انبار سال جاري تعيين نشده است"); }
// Builds one message of two or three lines, the counts following the closing sentence on lines of
// their own.
inline QString priceDone(int priced, int unpriced)
{
    QString t = lit(u"ريالي كردن اسناد با موفقيت به پايان رسيد");
    t += lit(u"\nتعداد رديف هاي ريالي شده: ") + QString::number(priced);
    // The third line is added only when something stayed without a price: 12 priced and 0 unpriced
    // give two lines, 12 and 3 give three.
    if (unpriced > 0)
        t += lit(u"\nتعداد رديف هاي بدون خريد قبلي (بدون قيمت): ") + QString::number(unpriced);
    return t;
}

// Stock list and card.
inline QString noSearchValue() { return lit(u"بدون تعيين مقدار جستجو ممکن نمي باشد"); }
// Stands in the kind column of the goods card's first row, which is no movement but the balance
// brought forward.
inline QString earlierYears() { return lit(u"مانده سال هاي قبل"); }
// The movement kinds serve as values too: the entry form puts them into its list's kind box and
// hands the chosen text to kindFromText to get the DocumentKind back. The goods card shows the
// purchase and consumption texts as its row kinds.
inline QString kindPurchase() { return lit(u"خريد"); }
inline QString kindConsumption() { return lit(u"مصرف"); }
inline QString kindPurchaseReturn() { return lit(u"برگشت به خريد"); }
inline QString kindConsumptionReturn() { return lit(u"برگشت از مصرف"); }

} // namespace tarvelo::stock::texts
