/*
 * Supplies the Persian wording of the contract terms as inline functions that build a fresh list
 * or string on each call and keep no state between calls. Where a list is returned, an entry's
 * position is its place among the terms, since the literals here carry no numbers. Custom format 5
 * differs: its letters are part of the text and its terms come back as one string. The attached
 * sheet is split over four functions: the rules, the payment term, the sentence that opens the
 * cancellation part and the steps under that sentence.
 */
#pragma once
// The fixed terms of the contract layouts whose wording is the hall's own:
// one table per layout. Terms that say what another layout already says
// take that layout's text.
#include "hall/printouts/PlacedLayout.h"
#include "common/text/Literal.h"

#include <QString>
#include <QStringList>

namespace tarvelo::hall::terms {

// Being inline, this is one object shared by all the sources that include the header.
inline const QString kBookingOrganisation = QStringLiteral(u"واحد اداره كننده تالار و رستوران");

// The booking sheet's terms 1 to 11 (the twelfth is the party's declaration).
inline QStringList bookingSheet()
{
    using placed::kCustom2Footer;
    using placed::textOf;
    // Position gives the number: the first entry is term 1 and the last is term 11. The label
    // names follow no order, so sorting them would renumber the terms. Changing one of these
    // labels in kCustom2Footer changes the booking sheet as well.
    return {textOf(kCustom2Footer, "Label157"), // Islamic conduct
            textOf(kCustom2Footer, "Label141"), // no instruments or players
            textOf(kCustom2Footer, "Label165"), // the menu's value is provisional
            lit(u"تسويه حساب كامل مبلغ منو و هزينه هاي جانبي مي بايست يك ماه قبل از تاريخ مراسم انجام گردد"),
            textOf(kCustom2Footer, "Label161"), // damage
            textOf(kCustom2Footer, "Label139"), // fruit and sweets
            textOf(kCustom2Footer, "Label137"), // value-added tax
            textOf(kCustom2Footer, "Label135"), // the deposit
            lit(u"در صورت انصراف متقاضي پس از امضاي قرارداد، بخشي از مبلغ وديعه به نسبت نزديكي به تاريخ مراسم كسر مي گردد و در صورت انصراف "
                 u"كمتر از 30 روز مانده به مراسم، كل مبلغ وديعه به نفع تالار ضبط مي گردد"),
            textOf(kCustom2Footer, "Label155"),  // photographers
            textOf(kCustom2Footer, "Label163")}; // belongings
}

// The standard contract's five conditions.
inline QStringList standardConditions()
{
    // Adjacent pieces inside one lit() join into a single entry with nothing put between them, so
    // the space that ends the first piece keeps two words apart. The deadlines are plain text: one
    // week before the ceremony for the permit papers, 48 hours for settling and the final guest
    // count.
    return {lit(u"ميزبان مي بايست يك هفته قبل از مراسم جهت اخذ مجوز برگزاري مراسم از اداره اماكن، شناسنامه عكس دار و دو عدد كارت مراسم را به "
                 u"تالار تحويل نمايد"),
            lit(u"به دستور اداره اماكن، ورود هرگونه آلات موسيقي و دستگاه ضبط صوت به تالار ممنوع مي باشد"),
            lit(u"رعايت موازين و شئونات اسلامي در تالار الزامي مي باشد"),
            lit(u"فيلمبرداري، خواننده، مداح و شعبده باز داراي مجوز از طريق تالار قابل رزرو مي باشد"),
            lit(u"ميزبان مي بايست 48 ساعت قبل از مراسم جهت تسويه حساب و اعلام آمار نهايي مهمانان به تالار مراجعه نمايد")};
}

// The attached sheet of custom format 4: fifteen rules.
inline QStringList attachedSheetRules()
{
    using placed::kCustom1Footer;
    using placed::textOf;
    // Label names are unique only within their own table: Label135 is the conduct rule in
    // kCustom1Footer but the deposit term in kCustom2Footer, so changing the table changes the
    // meaning without a compile error. By the second rule, 250 guests against a guaranteed 300 are
    // still charged as 300, while guests above the guarantee pay contract prices with 40 percent
    // service.
    return {lit(u"آمار مهمانان حاضر توسط نماينده تالار شمارش شده و براي طرفين ملاك عمل مي باشد؛ ميزبان نيز يك نفر را به عنوان نماينده خود جهت "
                 u"نظارت بر كار معرفي مي نمايد"),
            lit(u"در صورت كمتر بودن تعداد مهمانان از تعداد تضمين شده، هزينه به تعداد كامل قرارداد محاسبه مي گردد و مهمانان مازاد به قيمت هاي "
                 u"قرارداد محاسبه شده و حق سرويس آنها 40 درصد خواهد بود"),
            lit(u"ورود هرگونه نوشيدني اعم از الكلي و غير الكلي توسط ميزبان و مهمانان ممنوع مي باشد"),
            lit(u"ميزبان موظف است در ساعت مقرر مراسم را آغاز و در پايان آن به همراه مهمانان تالار را ترك نمايد، در غير اينصورت هزينه خدماتي كه "
                 u"تالار تعيين مي نمايد را پرداخت خواهد نمود"),
            lit(u"جبران هرگونه خسارت وارده توسط ميزبان يا مهمانان به هر قسمت از تالار طبق برآورد كاركنان تالار به عهده ميزبان مي باشد"),
            lit(u"ميزبان ملزم به رعايت نظم، مقررات و آيين نامه هاي تالار مي باشد"),
            lit(u"حضور هر يك از مهمانان در تالار به منزله اجراي قرارداد مي باشد"),
            textOf(kCustom1Footer, "Label135"), // religious rules and hijab
            lit(u"ميزبان موظف است فرم تالار را به اداره اماكن عمومي ارايه و مجوز صادره را حداكثر 24 ساعت قبل از مراسم به تالار تحويل نمايد"),
            textOf(kCustom1Footer, "Label103"), // instruments, unlicensed music
            lit(u"كودكان بالاي 5 سال مهمان محسوب مي شوند"),
            lit(u"هرگونه خدمات ديگر مستلزم عقد قرارداد جداگانه با تالار مي باشد و ورود گروههاي خدماتي خارج از تالار مجاز نمي باشد"),
            lit(u"تعداد مهمانان درج شده در قرارداد قطعي است و هرگونه تغيير حداقل 5 روز قبل از تاريخ مراسم به صورت كتبي اعلام گردد"),
            lit(u"مسئوليت حفظ لوازم، پول و جواهرات به عهده ميزبان بوده و تالار در قبال مفقود شدن آنها مسئوليتي ندارد"),
            lit(u"در صورت جلوگيري از اجراي قرارداد توسط ادارات دولتي، مسئوليتي متوجه تالار نمي باشد")};
}

inline QString attachedSheetPayment()
{
    // The two shares make up the whole: of a total of 1,000, 300 is due on signing and 700 at the
    // latest 10 days before the ceremony. Change them together.
    return lit(u"30 درصد از كل مبلغ قرارداد هنگام عقد قرارداد و 70 درصد باقيمانده حداكثر 10 روز قبل از تاريخ مراسم پرداخت مي گردد؛ در صورت تاخير در "
                u"پرداخت، ميزبان منصرف محسوب شده و تالار در واگذاري سالن به ديگري مختار است");
}

inline QString attachedSheetCancellationOpening()
{
    // Ends in a colon, so it reads correctly only when the entries of attachedSheetCancellation()
    // follow it directly.
    return lit(u"در صورت انصراف ميزبان به هر دليل، بخشي از مبلغ پيش پرداخت به شرح زير كسر مي گردد:");
}

inline QStringList attachedSheetCancellation()
{
    // Runs from the earliest notice to the latest, with the share rising from 10 to 35 percent.
    // Notice given 20 days ahead falls in the second step and costs 15 percent of the whole
    // contract amount, not of the prepayment.
    return {lit(u"اعلام كتبي حداقل يك ماه قبل از مراسم: 10 درصد كل مبلغ قرارداد"), lit(u"بين 15 روز تا يك ماه قبل از مراسم: 15 درصد كل مبلغ قرارداد"),
            lit(u"بين 4 تا 15 روز قبل از مراسم: 25 درصد كل مبلغ قرارداد"), lit(u"بين 48 ساعت تا 4 روز قبل از مراسم: 35 درصد كل مبلغ قرارداد")};
}

// The lettered terms in the footer of custom format 5.
inline QString custom5Terms()
{
    // The letters are typed into the strings, so adding or removing a term in the middle means
    // relettering those after it. The join puts a line break only between terms: eight terms give
    // seven breaks and none at the end.
    return QStringList{lit(u"الف- فيلمبرداري از سالن بانوان توسط فيلمبردار خانم و از سالن آقايان توسط فيلمبردار آقا، هر دو داراي مجوز، مجاز مي باشد"),
                       lit(u"ب- ورود آلات موسيقي، دستگاههاي صوتي، اجراي برنامه هاي غير مجاز و گروههاي فيلمبرداري فاقد مجوز ممنوع است"),
                       lit(u"ج- امضا كننده به عنوان مسئول مجلس، پاسخگوي حفظ نظم و رعايت شئونات اسلامي توسط مهمانان بوده و جبران هرگونه خسارت را به "
                            u"عهده دارد"),
                       lit(u"د- در صورت انصراف مسئول مجلس، مبلغ پرداختي بر اساس روزهاي باقيمانده تا تاريخ مراسم عودت مي گردد: 60 روز يا بيشتر تمام "
                            u"مبلغ، 30 روز يا بيشتر با كسر 20 درصد، 15 روز يا بيشتر با كسر 30 درصد و كمتر از 10 روز با كسر 50 درصد حداقل منوي "
                            u"قرارداد"),
                       lit(u"ه- در صورت جلوگيري از اجراي قرارداد توسط ادارات دولتي، تالار مسئوليتي نداشته و بيعانه را مسترد مي نمايد"),
                       lit(u"و- تالار در قبال غذاي باقيمانده كه پس از مراسم تحويل داده مي شود پاسخگو نمي باشد"),
                       lit(u"ز- تسويه حساب كامل به صورت نقدي 48 ساعت قبل از مراسم الزامي است، در غير اينصورت مسئول مجلس منصرف تلقي مي گردد"),
                       lit(u"ح- اين قرارداد با علم به اينكه رويدادهاي خارج از اختيار مديريت ممكن است موجب لغو آن گردد امضا مي شود")}
        .join(QLatin1Char('\n'));
}

} // namespace tarvelo::hall::terms
