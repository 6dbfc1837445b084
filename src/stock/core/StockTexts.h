#pragma once
// The warehouse's own messages, kept together so screens and services say
// the same thing.
#include <QString>

namespace tarvelo::stock::texts {

inline QString u(const char16_t *t) { return QString::fromUtf16(t); }

// Cost-price form: the base date's box, as a refusal names it.
inline QString baseDateBox() { return u(u"تاريخ مبناي محاسبه قيمت تمام شده"); }

// Document form.
inline QString noWarehouse() { return u(u"نام انبار وارد نشده است"); }
inline QString noParty() { return u(u"نام عامل وارد نشده است"); }
inline QString noNumber() { return u(u"شماره سند تعيين نشده است"); }
inline QString noDate() { return u(u"تاريخ سند تعيين نشده است"); }
inline QString badPartyCode() { return u(u"كد وارد شده صحيح نمي باشد"); }
inline QString rowWithoutGoods(int row) { return u(u"كد كالا در رديف ") + QString::number(row) + u(u" تعيين نشده است"); }
inline QString rowBadQuantity(int row) { return u(u"مقدار كالا در رديف ") + QString::number(row) + u(u" درست وارد نشده است"); }
// A purchase edit or deletion that would leave a later issue without stock.
inline QString purchaseNeeded(qint64 code)
{
    return u(u"كالاي ") + QString::number(code) + u(u" اين سند در اسناد مصرف بعدي به كار رفته و موجودي آن منفي مي شود");
}

inline QString rowWithoutStock(int row)
{
    return u(u"كالاي رديف ") + QString::number(row) + u(u" فاقد موجودي بوده و امكان ثبت سند وجود ندارد");
}
inline QString documentIsFinal() { return u(u"سند انتخابي قطعي بوده و هيچگونه عملياتي بر روي آن صورت نمي گيرد"); }
inline QString saved(qint64 number) { return u(u"سند شماره ") + QString::number(number) + u(u" با موفقيت ثبت گرديد"); }
inline QString undoQuestion() { return u(u"آيا از لغو عمليات انجام شده اطمينان داريد؟"); }
inline QString deleteQuestion() { return u(u"آيا از حذف ركورد جاري اطمينان داريد؟"); }
inline QString purchaseTitle() { return u(u"سند خريد"); }
inline QString consumptionTitle() { return u(u"سند مصرف"); }
inline QString temporary() { return u(u"موقت"); }
inline QString final() { return u(u"قطعي"); }
// Ours: the old form had no words for these.
inline QString noCompleteLine() { return u(u"سند بدون رديف كامل قابل ثبت نمي باشد"); }
inline QString numberTaken(qint64 number)
{
    return u(u"شماره سند ") + QString::number(number) + u(u" قبلا براي سند ديگري ثبت شده است");
}
inline QString documentGone() { return u(u"سند انتخابي توسط كاربر ديگري حذف شده است"); }

// Goods register.
inline QString noGoodsCode() { return u(u"كد كالا وارد نشده است"); }
inline QString noGoodsName() { return u(u"شرح كالا وارد نشده است"); }
inline QString noUnit() { return u(u"واحد كالا تعيين نشده است"); }
inline QString noCategory() { return u(u"دسته بندي كالا تعيين نشده است"); }
inline QString duplicateCode() { return u(u"كد وارد شده تكراري مي باشد"); }
inline QString goodsInUse() { return u(u"كالاي انتخاب شده در اسناد بكار رفته است و امكان حذف آن وجود ندارد"); }
// Ours: a code that lines, recipes or menu items name cannot move away from them.
inline QString goodsCodeInUse() { return u(u"كد كالاي انتخاب شده در اسناد، دستور پخت يا منو بكار رفته است و امكان تغيير آن وجود ندارد"); }
inline QString goodsUsedElsewhere() { return u(u"كالاي انتخاب شده در دستور پخت يا منو بكار رفته است و امكان حذف آن وجود ندارد"); }

// Finalising.
inline QString finaliseNoRange() { return u(u"محدوده قطعي كردن اسناد را مشخص نماييد"); }
inline QString finaliseBadNumbers() { return u(u"محدوده شماره اسناد براي قطعي شدن به صورت صحيح تعيين نشده است"); }
inline QString finaliseBadDates() { return u(u"محدوده تاريخ اسناد براي قطعي شدن به صورت صحيح تعيين نشده است"); }
inline QString finaliseBoth() { return u(u"محدوده قطعي كردن اسناد را يا با شماره اسناد و يا تاريخ مشخص نماييد"); }
inline QString finaliseQuestion() { return u(u"آيا از قطعي كردن اسناد تعدادي انبار اطمينان داريد؟"); }
inline QString finaliseNoPrice(qint64 code, qint64 number)
{
    return u(u"مبلغ خريد كالاي كد ") + QString::number(code) + u(u" در سند شماره ") + QString::number(number) + u(u" تعيين نشده است");
}
inline QString finaliseDone() { return u(u"قطعي كردن اسناد با موفقيت به پايان رسيد"); }
inline QString undoNoRange() { return u(u"محدوده برگشت اسناد قطعي را مشخص نماييد"); }
inline QString undoBadNumbers() { return u(u"محدوده شماره اسناد برگشت از قطعي به صورت صحيح تعيين نشده است"); }
inline QString undoBadDates() { return u(u"محدوده تاريخ اسناد برگشت از قطعي به صورت صحيح تعيين نشده است"); }
inline QString undoBoth() { return u(u"محدوده برگشت اسناد قطعي را يا با شماره اسناد و يا محدوده تاريخ مشخص نماييد"); }
inline QString undoQuestionFinal() { return u(u"آيا از برگشت اسناد قطعي انتخاب شده اطمينان داريد؟"); }
inline QString undoPriced(qint64 number)
{
    return u(u"سند شماره ") + QString::number(number) + u(u" ريالي شده است و امكان برگشت آن وجود ندارد");
}
inline QString undoDone() { return u(u"برگشت اسناد قطعي با موفقيت به پايان رسيد"); }

// Pricing.
inline QString priceNoRange() { return u(u"محدوده ريالي كردن اسناد را مشخص نماييد"); }
inline QString priceBadNumbers() { return u(u"محدوده شماره اسناد براي ريالي شدن به صورت صحيح تعيين نشده است"); }
inline QString priceBadDates() { return u(u"محدوده تاريخ اسناد براي ريالي شدن به صورت صحيح تعيين نشده است"); }
inline QString priceBoth() { return u(u"محدوده ريالي كردن اسناد را يا با شماره اسناد و يا تاريخ مشخص نماييد"); }
inline QString priceQuestion() { return u(u"آيا از ريالي كردن اسناد انبار اطمينان داريد؟"); }
inline QString ruleLast() { return u(u"آخرين قيمت خريد"); }
inline QString ruleHighest() { return u(u"بالاترين قيمت خريد"); }
inline QString ruleAverage() { return u(u"ميانگين قيمت خريد"); }
// Ours.
inline QString priceNoRule() { return u(u"روش قيمت گذاري كالاهاي مصرفي در تنظيمات انبار سال جاري تعيين نشده است"); }
inline QString priceDone(int priced, int unpriced)
{
    QString t = u(u"ريالي كردن اسناد با موفقيت به پايان رسيد");
    t += u(u"\nتعداد رديف هاي ريالي شده: ") + QString::number(priced);
    if (unpriced > 0)
        t += u(u"\nتعداد رديف هاي بدون خريد قبلي (بدون قيمت): ") + QString::number(unpriced);
    return t;
}

// Stock list and card.
inline QString noSearchValue() { return u(u"بدون تعيين مقدار جستجو ممکن نمي باشد"); }
inline QString earlierYears() { return u(u"مانده سال هاي قبل"); }
inline QString kindPurchase() { return u(u"خريد"); }
inline QString kindConsumption() { return u(u"مصرف"); }
inline QString kindPurchaseReturn() { return u(u"برگشت به خريد"); }
inline QString kindConsumptionReturn() { return u(u"برگشت از مصرف"); }

} // namespace tarvelo::stock::texts
