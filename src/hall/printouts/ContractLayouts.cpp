/*
 * Defines the contract formats, each as a constructor that lays out its bands, either with the
 * ContractLayout helpers or from the tables in `placed`. Nothing is read from the database while
 * drawing; the inherited dataInitialize fills the controls by name afterwards, so renaming a
 * control here cuts it off from its text. RepTalarQarar8 and RepTalarQarar10 add texts of their
 * own in fillMore. RepTalarQarar8_1 is a separate sheet of fixed text that takes no contract. At
 * the end, makeContractLayout turns a layout name into an object, and contractLayoutNames lists
 * the names from the registration table.
 */
#include "hall/printouts/ContractLayouts.h"

#include <QFontMetricsF>

#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/db/Database.h"
#include "common/report/Format.h"
#include "common/text/Literal.h"
#include "hall/printouts/ContractTerms.h"
#include "hall/printouts/PlacedLayout.h"

namespace tarvelo::hall {

using report::Align;
using report::FontSpec;
using report::Section;


// ------------------------------------------------------------- booking sheet

template <>
RepTalarQarar5::DrawnContract(const db::Database &db, QString restaurant, ContractPrint print)
    : ContractLayout(db, std::move(restaurant), std::move(print),
                     {CeremonyOrder::KindThenSlot, true, false, false, true})
{
    pageA4();
    // Replaces the margins pageA4 has just set. An A4 page is 16838 twips high, so 15704 remain
    // for the header of 5343 and the footer of 9915, together 15258. With pageA4's 1080 above and
    // below only 14678 would remain.
    setMargins(200, 567, 100, 567); // the sheet fills one page
    // Makes dataInitialize bind an empty row set, in keeping with the hidden detail band below.
    m_services = false;
    // The organisation's line stands below the greeting, and all under it a
    // line lower; the page still holds the whole sheet.
    Section &rh = reportHeader(5343);
    greeting(rh);
    rh.label(lit(u"Label171"), {kLeft, kRight, 355, 355}, terms::kBookingOrganisation).setAlign(Align::Center);
    logo(rh, 283, 2764, 1347);
    line(rh, 496, {fixed(lit(u"شماره قرارداد")), filled("Label57", 1275)}, 355, kLeft, 3260);
    rh.label(lit(u"Label170"), {kLeft, kRight, 780, 355}, lit(u"مديريت پشتيباني")).setAlign(Align::Center);
    // The title clear of the name's descenders and of the frame under it.
    title(rh, "lblName", 1150, QString(), 14.5, 496);
    title(rh, "Label44", 1590, lit(u"برگ رزرو مراسم"), 11);
    // The frame ends at 5315, just inside the header's 5343, and the last line in it ends at 5245.
    rh.box(lit(u"Shape1"), {kLeft, kRight, 1985, 3330});
    line(rh, 1985, {fixed(lit(u"اين قرارداد في مابين مديريت")), filled("lblTalar")});
    line(rh, 2339, {fixed(lit(u"به نشاني و تلفن")), filled("Label114")});
    line(rh, 2835, {fixed(lit(u"از يك طرف و متقاضي خانم/آقاي")), filled("lblTarafe"), fixed(lit(u"محل خدمت")), filled("lblSh", 2400)});
    addressLine(rh, 3189);
    // A short line at the left, placed under the phone blank that ends the address line.
    line(rh, 3544, {fixed(lit(u"همراه")), filled("hamrah", 1560)}, 355, kLeft + 71, 2268);
    line(rh, 3756, {fixed(lit(u"در خصوص برگزاري مراسم با مشخصات زير منعقد و برگزار مي گردد"))});
    ceremonyTimeLine(rh, 4111);
    line(rh, 4536, {fixed(lit(u"مكان قرارداد")), filled("lblTalar1", 3330), fixed(lit(u"مي باشد"))});
    guestCountLine(rh, 4890, lit(u"منعقد گرديده است"));
    pageHeader(0);
    detail(0).visible = false;
    pageFooter(0);
    Section &rf = reportFooter(9915);
    rf.box(lit(u"Shape2"), {kLeft, kRight, 0, 7299});
    // Tops of the first eleven terms, at uneven distances. The loop below runs to 11 to match, and
    // texts.value gives an empty text if the list is shorter.
    const int tops[] = {142, 567, 992, 1417, 1984, 2409, 2906, 3402, 3827, 4394, 4819};
    const QStringList texts = terms::bookingSheet();
    // The term numbers keep clear of the frame; the terms start left of them.
    constexpr int kTermRight = kInnerRight - 284;
    for (int i = 0; i < 11; ++i) {
        rf.label(lit(u"lblTermNo") + QString::number(i + 1), {kTermRight, kInnerRight, tops[i], 355}, lit(u"-") + QString::number(i + 1));
        rf.label(lit(u"lblTerm") + QString::number(i + 1), {kInnerLeft, kTermRight, tops[i], 425}, texts.value(i)).setCanGrow();
    }
    // The twelfth term is built from pieces because it holds a blank, Label178, in the middle of
    // its sentence. Its lines stop at kTermRight to leave the number column free.
    rf.label(lit(u"lblTermNo12"), {kTermRight, kInnerRight, 5315, 355}, lit(u"-12"));
    line(rf, 5315, {fixed(lit(u"اينجانب")), filled("Label178", 3400), fixed(lit(u"بعنوان متقاضي مجلس، موارد فوق را دقيقا مطالعه نموده و ضمن"))}, 355,
         kInnerLeft, kTermRight);
    line(rf, 5740, {fixed(lit(u"قبول آن، خود را ملزم به اجرا دقيق آن ميدانم"))}, 355, kInnerLeft, kTermRight);
    // Stands between the two frames: it begins after 7299, where the terms end, and its 1276 reach
    // 8717, before the signature frame at 8858.
    rf.label(lit(u"Field28"), {kLeft, kRight, 7441, 1276}).setCanGrow();
    rf.box(lit(u"Shape3"), {kLeft, kRight, 8858, 922});
    // The empty fourth title keeps the shares at a quarter of the band and leaves the leftmost one
    // blank.
    signatureTitles(rf, 8929, {lit(u"امضا متقاضي"), lit(u"مسئول تالار"), lit(u"امضاء مدير تالار و رستوران"), QString()});
    // The sheet has little room to grow: what fills a blank is first set
    // smaller in it, and takes a second line only where no readable size holds it.
    for (const auto &section : sections())
        for (const auto &control : section->controls())
            if (control->canGrow && control->kind == report::ControlKind::Label && control->text.isEmpty())
                control->canGrow = false;
}

// ----------------------------------------------------------- pro-forma invoice

template <>
RepTalarQarar6::DrawnContract(const db::Database &db, QString restaurant, ContractPrint print)
    : ContractLayout(db, std::move(restaurant), std::move(print))
{
    pageA4();
    // The parties' frame ends at 4039 and the services headings follow at 4110.
    Section &rh = reportHeader(4440);
    logo(rh, 0, 2764, 1346);
    greeting(rh);
    title(rh, "lblName", 425, QString(), 14.5, 496);
    title(rh, "Label44", 921, lit(u"پيش فاكتور برگزاري مراسم"), 11);
    partiesBox(rh, 2551);
    servicesTable(rh, 4110, lit(u"شرح خدمات"));
    pageHeader(0);
    pageFooter(0);
    Section &rf = reportFooter(7170);
    rf.box(lit(u"Shape2"), {kLeft, kRight, 71, 3260});
    // Eight rows at a step of 395 run from 142 to 3262, inside the frame that ends at 3331.
    amounts(rf, 142,
            {{lit(u"مبلغ منوي انتخابي"), "lblMenu"},
             {lit(u"مبلغ كل خدمات"), "Field20"},
             {lit(u"حق سرويس"), "Field24"},
             {lit(u"مبلغ پيش بيني"), "Field29"},
             {lit(u"ماليات برارزش افزوده"), "Field23"},
             {lit(u"تخفيف"), "Field22"},
             {lit(u"مبلغ قرارداد"), "Field25"},
             {lit(u"مبلغ باقيمانده"), "Field26"}},
            395);
    // The services total is the platform's sum, in the place the amounts block gave it.
    const report::Place total = rf.find(lit(u"Field20"))->place;
    // The drawn label is only hidden, and its caption stays. The place was copied by value, so the
    // summary can be added at the same spot, under the same name.
    rf.find(lit(u"Field20"))->visible = false;
    servicesTotal(rf, total.top, total.left, total.right);
    rf.label(lit(u"Field28"), {4819, kRight - 71, 567, 2055}).setBorder().setCanGrow();
    // The grid's four rows take up 3402 to 5950. The validity note at 5953 and the signatures at
    // 6732 lie below that, so growMenuGrid moves both down when more rows are needed.
    menuGrid(rf, 3402, 637);
    rf.label(lit(u"Label120"), {kLeft, kRight, 5953, 355}, lit(u"مدت اعتبار اين پيش فاكتور از تاريخ صدور به مدت 24 ساعت مي باشد")).setAlign(Align::Center);
    signatureTitles(rf, 6732, {lit(u"امضاء ميزبان"), lit(u"امضا تنظيم كننده"), lit(u"امضا مديريت تالار")});
}

// ---------------------------------------------------------- contract layout 4

RepTalarQarar8::RepTalarQarar8(const db::Database &db, QString restaurant, ContractPrint print)
    : ContractLayout(db, std::move(restaurant), std::move(print), {CeremonyOrder::SlotThenKind, false, true, true, false})
{
    pageA4();
    // The second caption is that of the ceremony date, in line with ceremonyDateTwice being set in
    // the style above.
    threeNumberHeader(reportHeader(5625), lit(u"تاريخ مراسم"), lit(u"شرح "));
    pageHeader(0);
    pageFooter(0);
    Section &rf = reportFooter(7545);
    // The menu line follows the service lines, in their columns.
    rf.label(lit(u"Field31"), {10417, 11268, 0, 354}).setBorder().setAlign(Align::Center);
    // These cells stay empty until fillMore sets them. Without a chosen package the row still
    // prints its borders and its number.
    rf.label(lit(u"DescmenuRedif"), {4535, 10417, 0, 354}).setBorder();
    rf.label(lit(u"Tedad"), {3756, 4535, 0, 354}).setBorder().setAlign(Align::Center);
    rf.label(lit(u"CurVahedMenu"), {2268, 3756, 0, 354}).setBorder().setAlign(Align::Center);
    rf.label(lit(u"CurTotalMenu"), {71, 2268, 0, 354}).setBorder().setAlign(Align::Center);
    rf.box(lit(u"Shape2"), {kLeft, kRight, 425, 3614});
    rf.label(lit(u"Field28"), {4819, kRight - 71, 496, 2622}).setCanGrow();
    // Drawn from 496 and then moved down by the loop below, which leaves 496 free for the services
    // total. The menu amount ends up at 850 and the contract amount at 2625. A row added here must
    // be added to the loop's names too, or it stays behind.
    amounts(rf, 496,
            {{lit(u"مبلغ منوي انتخابي"), "lblMenu"},
             {lit(u"حق سرويس"), "Field24"},
             {lit(u"مبلغ پيش بيني"), "Field29"},
             {lit(u"ماليات برارزش افزوده"), "Field23"},
             {lit(u"تخفيف"), "Field22"},
             {lit(u"مبلغ قرارداد"), "Field25"}},
            355);
    // The amounts block in the drawn order: the services total first.
    for (const char *name : {"lblMenu", "Field24", "Field29", "Field23", "Field22", "Field25"})
        for (const QString &n : {QString::fromUtf8(name), QString::fromUtf8(name) + lit(u"Caption")})
            rf.find(n)->place.top += 354;
    servicesTotalRow(rf, 496, "Field20Caption");
    // The refund and its caption start hidden; the footer's onFormat decides on each pass whether
    // they show.
    rf.label(lit(u"Field32"), {71, 2268, 3047, 355}).setBorder().setAlign(Align::Center).setVisible(false);
    rf.label(lit(u"Label155"), {2268, 4471, 3047, 355}, lit(u"مبلغ مرجوعي")).setBorder().setVisible(false);
    receivedLine(rf, 3189);
    // Its 426 end at 3898, inside the frame that closes at 4039.
    remainderRow(rf, 3472, 426, "Field26Caption");
    line(rf, 3614, {fixed(lit(u"کليه مبالغ به صورت علي الحساب مي باشد"))}, 355, 4819, kRight - 71);
    // Hidden and without height, so a text set on NameMenu has a control to go to but prints
    // nothing.
    rf.label(lit(u"Label149"), {kLeft, kLeft + 1000, 0, 0}, lit(u"نام منو")).setVisible(false);
    rf.label(lit(u"NameMenu"), {kLeft, kLeft + 1000, 0, 0}).setVisible(false);
    // The fourth row's step ends at 6942, so the note at 7016 counts as below the grid and moves
    // with it when it grows.
    menuGrid(rf, 4394, 637);
    rf.label(lit(u"Label157"), {kLeft, kRight, 7016, 355}, lit(u"اين قرارداد با يک برگ پيوست در سه نسخه تنظيم شده و هر نسخه در حکم واحد مي باشد"))
        .setAlign(Align::Center);
    // The row count is not known while the constructor runs, so the number is worked out when the
    // footer is formatted. The lambda holds `this`, which ties it to the layout's lifetime. Five
    // service lines give the menu line number 6; no data at all gives it 1.
    rf.onFormat = [this](Section &footer) {
        // The menu line takes the number after the last service line.
        const int lines = data() ? data()->rowCount() : 0;
        footer.find(lit(u"Field31"))->text = QString::number(lines + 1);
        const double refund = parseAmount(m_print.box(lit(u"MablaghMarjoee")));
        // Visibility is set both ways each time, so a zero or negative refund hides the pair
        // again. The text is written only when it shows.
        const bool show = refund > 0;
        footer.find(lit(u"Field32"))->visible = show;
        footer.find(lit(u"Label155"))->visible = show;
        if (show)
            footer.find(lit(u"Field32"))->text = report::formatNumber(refund, lit(u"#,#"));
    };
}

// Adds the menu line's texts after the common fill. Only the price per person comes from the
// database; the count and the total are the form's texts, and nothing here multiplies one by the
// other to check them.
void RepTalarQarar8::fillMore()
{
    if (!m_sources.packagePerPerson)
        return;
    control(lit(u"DescmenuRedif")).text = m_print.box(lit(u"SelectMenu"));
    control(lit(u"Tedad")).text = m_print.box(lit(u"Tedad"));
    control(lit(u"CurVahedMenu")).text = report::formatNumber(*m_sources.packagePerPerson, lit(u"#,##0"));
    control(lit(u"CurTotalMenu")).text = m_print.box(lit(u"MablaqSrevice"));
}

// The whole sheet sits in the page header, with empty detail and footer bands, since it has no
// rows to print. It derives its own right edge, 11404, and does not use the contract band's 11268.
RepTalarQarar8_1::RepTalarQarar8_1()
{
    setPage(QPageSize::A4);
    setMargins(200, 567, 100, 567);
    setCaption(lit(u"پيوست قرارداد"));
    const int right = 11475 - 71;
    Section &ph = pageHeader(11655);
    ph.label(lit(u"lblHead1"), {71, right, 71, 355}, lit(u"نحوه پرداخت مبلغ قرارداد")).setBold().setAlign(Align::Center);
    const QStringList rules = terms::attachedSheetRules();
    // Divides the space from 354 to 6024 into 14 slots of 405. The step does not depend on the
    // number of rules: a list of sixteen would reach 6834, past the next heading at 6591.
    const int step = (6024 - 354) / 14;
    for (int i = 0; i < rules.size(); ++i) {
        const int top = 354 + i * step;
        ph.label(lit(u"lblNo") + QString::number(i + 1), {right - 284, right, top, 355}, lit(u"-") + QString::number(i + 1));
        ph.label(lit(u"lblRule") + QString::number(i + 1), {71, right - 284, top, step}, rules[i]).setCanGrow();
    }
    ph.label(lit(u"lblHead2"), {71, right, 6591, 355}, lit(u"نحوه پرداخت مبلغ قرارداد")).setBold().setAlign(Align::Center);
    ph.label(lit(u"lblPayment"), {71, right, 6874, 850}, terms::attachedSheetPayment()).setCanGrow();
    ph.label(lit(u"lblHead3"), {71, right, 7795, 355}, lit(u"نحوه فسخ قرارداد")).setBold().setAlign(Align::Center);
    // Named without a number, which keeps it apart from the numbered items lblCancel1 onwards.
    ph.label(lit(u"lblCancel"), {71, right, 8079, 425}, terms::attachedSheetCancellationOpening()).setCanGrow();
    const QStringList items = terms::attachedSheetCancellation();
    // Items follow every 354 and do not grow, so each has to fit one line. A seventh would end at
    // 10983, right above the first signature at 10984.
    for (int i = 0; i < items.size(); ++i) {
        const int top = 8504 + i * 354;
        ph.label(lit(u"lblCancelNo") + QString::number(i + 1), {right - 284, right, top, 355}, lit(u"-") + QString::number(i + 1));
        ph.label(lit(u"lblCancel") + QString::number(i + 1), {71, right - 284, top, 355}, items[i]);
    }
    ph.label(lit(u"lblSignHall"), {71, 3000, 10984, 355}, lit(u"امضا مديريت تالار")).setAlign(Align::Center);
    ph.label(lit(u"lblSignHost"), {right - 3000, right, 11055, 355}, lit(u"امضاء ميزبان")).setAlign(Align::Center);
    detail(0);
    pageFooter(0);
}

// Binds an empty row set, as the texts were all set in the constructor.
void RepTalarQarar8_1::dataInitialize() { setRows({}); }

// ---------------------------------------------------------- contract layout 5

template <>
RepTalarQarar9::DrawnContract(const db::Database &db, QString restaurant, ContractPrint print)
    : ContractLayout(db, std::move(restaurant), std::move(print), {CeremonyOrder::SlotThenKind, false, false, false, false})
{
    pageA4();
    // Shares its header with RepTalarQarar8 but for two captions: that of the second number and
    // that of the services column.
    threeNumberHeader(reportHeader(5625), lit(u"شماره توليد"), lit(u"شرح خدمات"));
    pageHeader(0);
    pageFooter(0);
    // The amounts and menu grid close the first page; the terms follow on the next.
    Section &rf = group(lit(u"GHMoney"), 0, lit(u"GFMoney"), 5882).footer;
    rf.box(lit(u"Shape2"), {kLeft, kRight, 71, 3260});
    // The menu's amount is a blank in this line, so the amounts block below has no row for it.
    // Each piece has a width of its own and none is stretched.
    line(rf, 142, {fixed(lit(u"نام منو")), filled("NameMenu", 5598), fixed(lit(u"مبلغ منوي انتخابي")), filled("lblMenu", 2197)}, 355, kLeft + 71,
         kRight - 71);
    // The total at 496 is followed by the amounts from 850, which end at 2625, and the remainder
    // at 2835 closes the frame.
    servicesTotalRow(rf, 496, "Field20Caption");
    amounts(rf, 850,
            {{lit(u"حق سرويس"), "Field24"},
             {lit(u"مبلغ پيش بيني"), "Field29"},
             {lit(u"ماليات برارزش افزوده"), "Field23"},
             {lit(u"تخفيف"), "Field22"},
             {lit(u"مبلغ قرارداد"), "Field25"}},
            355);
    remainderRow(rf, 2835, 425, "Field26Caption");
    rf.label(lit(u"Field28"), {4819, kRight - 71, 567, 2055}).setCanGrow();
    receivedLine(rf, 2835);
    // The last cells end at 5880, just within the group footer's 5882. When the grid grows, this
    // footer grows with it; the terms are in another section and need no shift.
    menuGrid(rf, 3402, 637);
    // The two footers divide a height of 12630: 5882 for the money block and 6748 for the terms.
    Section &tail = reportFooter(12630 - 5882);
    tail.label(lit(u"Field30"), {kLeft, kRight, 0, 6236}, terms::custom5Terms()).setCanGrow();
    tail.label(lit(u"Label97"), {kRight - 4000, kRight, 6236, 355}, lit(u"نام و نام خانوادگي و امضاء متعهد")).setAlign(Align::Center);
    tail.label(lit(u"Label98"), {kLeft, kLeft + 4000, 6236, 355}, lit(u"امضاء مديريت واحد صنفي")).setAlign(Align::Center);
}

// ----------------------------------------------------------- standard contract

template <>
RepTalarQarar1::DrawnContract(const db::Database &db, QString restaurant, ContractPrint print)
    : ContractLayout(db, std::move(restaurant), std::move(print), {CeremonyOrder::SlotOnly, false, false, false, false})
{
    pageA4();
    // The heading goes into the page header instead, so it is repeated when the service lines run
    // on to another page.
    reportHeader(0);
    Section &ph = pageHeader(5820);
    logo(ph, 0, 1347, 1346);
    ph.label(lit(u"Label56"), {kLeft, kRight, 0, 355}, lit(u"به نام خدا")).setAlign(Align::Center);
    line(ph, 71, {fixed(lit(u"تاريخ عقد قرارداد")), filled("lblDate", 1275)}, 355, kLeft, 3260);
    // The name stands clear of the dates and numbers at the left, centred on the page.
    title(ph, "lblName", 425, QString(), 14.5, 496).place = {3260 + 71, kRight + kLeft - 3260 - 71, 425, 496};
    line(ph, 496, {fixed(lit(u"شماره قرارداد")), filled("Label57", 1275)}, 355, kLeft, 3118);
    title(ph, "Label44", 992, lit(u"قرارداد برگزاري مراسم"), 11);
    ph.box(lit(u"Shape1"), {kLeft, kRight, 1488, 3780});
    line(ph, 1488, {fixed(lit(u"طرفين قرارداد"))});
    line(ph, 1843, {filled("lblTalar")});
    line(ph, 2197, {fixed(lit(u"و آقاي/خانم/شركت")), filled("lblTarafe")});
    // Written out here because its opening caption differs from addressLine's; the control names
    // are the same, so the common fill serves both.
    line(ph, 2551, {fixed(lit(u"به نشاني")), filled("Label63"), fixed(lit(u"تلفن")), filled("Label64", 1560)}, 567);
    line(ph, 3118, {fixed(lit(u"زمان اجراي قرارداد"))});
    ceremonyTimeLine(ph, 3472);
    line(ph, 3827, {fixed(lit(u"مكان قرارداد"))});
    line(ph, 4181, {filled("lblTalar1", 3330), filled("Label77", 3330), fixed(lit(u"مي باشد"))});
    guestCountLine(ph, 4535, lit(u"سفارش داده شده است"));
    servicesTable(ph, 5386, lit(u"شرح خدمات"));
    // Must follow servicesTable, which sets the band to 360. The fields stay 354 high, so each
    // service line gets a strip of empty space under it.
    section(lit(u"Detail")).height = 585;
    pageFooter(0);
    // The menu's cost is a part of the contract amount: without its row the
    // printed parts would not add up to it.
    Section &rf = reportFooter(6280);
    // This format draws no menu grid, so growMenuGrid returns at once and the menu lines find no
    // cells to go into.
    rf.box(lit(u"Shape2"), {kLeft, kRight, 0, 3055});
    rf.label(lit(u"Field28"), {4819, kRight - 71, 71, 2055}).setCanGrow();
    servicesTotalRow(rf, 71, "Label89");
    // Five rows from 426 end at 2201, exactly where the sentence about the amount received begins;
    // the remainder follows at 2556. Adding a row means moving both, and making the frame taller.
    amounts(rf, 426,
            {{lit(u"مبلغ منوي انتخابي"), "lblMenu"},
             {lit(u"حق سرويس"), "Field24"},
             {lit(u"ماليات برارزش افزوده"), "Field23"},
             {lit(u"تخفيف"), "Field22"},
             {lit(u"مبلغ قرارداد"), "Field25"}},
            355);
    line(rf, 2201, {fixed(lit(u"مبلغ")), filled("Label95", 1984),
                    fixed(lit(u"ريال دريافت شد و باقيمانده مبلغ 15 روز قبل از اجراي مراسم تسويه خواهد شد"))},
         355, kLeft + 71, kRight - 71);
    remainderRow(rf, 2556, 355, "Label100");
    // A step of 500 for texts 425 high leaves 75 between terms. The fifth ends at 5580, above the
    // signatures at 5855.
    numberedTerms(rf, 3155, terms::standardConditions(), 500, 425);
    rf.label(lit(u"Label97"), {kRight - 3000, kRight, 5855, 355}, lit(u"امضاء مديريت")).setAlign(Align::Center);
    rf.label(lit(u"Label98"), {kLeft, kLeft + 3000, 5855, 355}, lit(u"امضاء طرف قرارداد")).setAlign(Align::Center);
}

// ----------------------------------------------------------- contract 2-1

template <>
RepTalarQarar4_1::DrawnContract(const db::Database &db, QString restaurant, ContractPrint print)
    : ContractLayout(db, std::move(restaurant), std::move(print), {CeremonyOrder::KindThenSlot, true, false, false, false, true})
{
    pageA4();
    // The header ends exactly with the services headings, 4910 plus 355, so the first service line
    // joins them without a gap.
    Section &rh = reportHeader(5265);
    greeting(rh);
    logo(rh, 283, 2764, 1347);
    line(rh, 496, {fixed(lit(u"شماره قرارداد")), filled("Label57", 1275)}, 355, kLeft, 3118);
    // The name stands between the number at the left and the logo, and with
    // the title under it clear of the name's descenders and of the frame.
    title(rh, "lblName", 850, QString(), 14.5, 496).place = {3118 + 71, kRight - 2764 - 71, 850, 496};
    title(rh, "Label44", 1300, lit(u"قرارداد برگزاري مراسم"), 11);
    rh.box(lit(u"Shape1"), {kLeft, kRight, 1701, 3189});
    line(rh, 1772, {fixed(lit(u"اين قرارداد في مابين مديريت")), filled("lblTalar")});
    line(rh, 2126, {fixed(lit(u"به نشاني و تلفن")), filled("Label114")});
    line(rh, 2480, {fixed(lit(u"از يك طرف و ميزبان خانم/آقاي")), filled("lblTarafe"), fixed(lit(u"محل خدمت")), filled("lblSh", 2400)});
    addressLine(rh, 2835);
    line(rh, 3118, {fixed(lit(u"همراه")), filled("hamrah", 1560)}, 355, kLeft + 71, 2268);
    line(rh, 3402, {fixed(lit(u"در خصوص برگزاري مراسم با مشخصات زير منعقد و برگزار مي گردد"))});
    ceremonyTimeLine(rh, 3756);
    // Has one blank for the place, lblTalar1, where some other formats also have Label77.
    line(rh, 4110, {fixed(lit(u"مكان قرارداد")), filled("lblTalar1", 3330), fixed(lit(u"مي باشد"))});
    guestCountLine(rh, 4465, lit(u"منعقد گرديده است"));
    servicesTable(rh, 4910, lit(u"شرح خدمات"));
    pageHeader(0);
    pageFooter(0);
    // Two rows join the drawn amounts, so the printed parts add up to the
    // contract amount and show what was paid of it: the menu's cost under the
    // services total, and the amount received above the remainder.
    constexpr int kRow = 355, kAdded = 2 * kRow;
    Section &rf = reportFooter(3795 + kAdded);
    // The frame, the notes beside the amounts and the signatures below all include kAdded, 710, so
    // they move or stretch together with the two rows.
    rf.box(lit(u"Shape2"), {kLeft, kRight, 71, 2600 + kAdded});
    rf.label(lit(u"Field28"), {4819, kRight - 142, 142, 2480 + kAdded}).setCanGrow();
    servicesTotalRow(rf, 142, "Label89");
    // Eight rows from 497 end at 3337, inside the frame that closes at 3381. Label95 is a row of
    // its own here, not a blank in a sentence.
    amounts(rf, 142 + kRow,
            {{lit(u"مبلغ منوي انتخابي"), "lblMenu"},
             {lit(u"حق سرويس"), "Field24"},
             {lit(u"مبلغ پيش بيني"), "Field29"},
             {lit(u"ماليات برارزش افزوده"), "Field23"},
             {lit(u"تخفيف"), "Field22"},
             {lit(u"مبلغ قرارداد"), "Field25"},
             {lit(u"مبلغ دريافتي"), "Label95"},
             {lit(u"مبلغ باقيمانده"), "Field26"}},
            kRow);
    const int width = 2480;
    // Four columns from the right, 2830 apart: the first spans 8788 to 11268, the fourth 298 to
    // 2778. Each has a title with a name under it, in step with the arrays of four in
    // ContractSources.
    for (int i = 0; i < 4; ++i) {
        const int right = kRight - i * (width + 350);
        rf.label(lit(u"lblTitle") + QString::number(i + 1), {right - width, right, 2800 + kAdded, 355}).setAlign(Align::Center);
        rf.label(lit(u"lblEmza") + QString::number(i + 1), {right - width, right, 3200 + kAdded, 355}).setAlign(Align::Center);
    }
}

// ---------------------------------------------------- custom layouts 1 and 3

RepTalarQarar3::RepTalarQarar3(const db::Database &db, QString restaurant, ContractPrint print, bool boldAmounts)
    : ContractLayout(db, std::move(restaurant), std::move(print), {CeremonyOrder::SlotThenKind, false, false, false, false})
{
    // Serves two layout names that differ only in `boldAmounts`, passed by makeContractLayout.
    pageA4();
    placed::addTo(reportHeader(5625), placed::kCustom1Header);
    pageHeader(0);
    // The money block and menu grid close the first page; the terms, too
    // tall to share it, follow on the next.
    constexpr int kTermsTop = 5882;
    report::Group money = group(lit(u"GHMoney"), 0, lit(u"GFMoney"), kTermsTop);
    // One footer table fills two sections, split at kTermsTop: this call takes the part above it,
    // the report footer the part from there on. Both calls must use the same limit.
    placed::addTo(money.footer, placed::kCustom1Footer, 0, kTermsTop);
    // Only the detail band is made here, as the header comes from a table and servicesTable is not
    // called.
    servicesDetail();
    pageFooter(0);
    placed::addTo(reportFooter(12630 - kTermsTop), placed::kCustom1Footer, kTermsTop);
    // The cells come from the table, so menuGrid never ran and the grid has to be marked by hand.
    // The top and step must agree with the table, or added rows would miss the drawn ones.
    markMenuGrid(money.footer, 3402, 637);
    for (const char *name : {"Field20", "Field22", "Field23", "Field24", "Label151"})
        money.footer.find(QString::fromUtf8(name))->setBold(boldAmounts);
}

// ---------------------------------------------------- custom layouts 2 and 6

template <>
RepTalarQarar4::DrawnContract(const db::Database &db, QString restaurant, ContractPrint print)
    : ContractLayout(db, std::move(restaurant), std::move(print), {CeremonyOrder::KindThenSlot, true, false, false, false})
{
    pageA4();
    Section &rh = reportHeader(5280);
    placed::addTo(rh, placed::kCustom2Header);
    rh.find(lit(u"lblName"))->setWordWrap(false); // a long name is set smaller, never wrapped into the title
    pageHeader(0);
    servicesDetail();
    pageFooter(0);
    // Two rows join the drawn amounts, so the printed parts add up to the
    // contract amount and show what was paid of it: the menu's cost under the
    // services total, and the amount received above the remainder.
    constexpr int kRow = 355, kAmountsEnd = 2764;
    Section &rf = reportFooter(8040 + 2 * kRow);
    placed::addTo(rf, placed::kCustom2Footer);
    // Opens two gaps in the drawn rows. The frame grows by 710 and whatever starts at 2764 or
    // lower moves by 710. The remainder and its caption stand higher but move by 710 too, so their
    // test must come before the general one, which moves the other left-hand rows by 355. A row at
    // 496 goes to 851, while the wide texts at the right stay.
    for (const auto &control : rf.controls()) {
        report::Place &at = control->place;
        if (control->name == lit(u"Shape2"))
            at.height += 2 * kRow;
        else if (at.top >= kAmountsEnd)
            at.top += 2 * kRow;
        else if (control->name == lit(u"Field26") || control->name == lit(u"Label100"))
            at.top += 2 * kRow;
        else if (at.top >= 496 && at.right <= 4819)
            at.top += kRow;
    }
    // Drawn as the service-charge row beside them.
    const report::Control &field = *rf.find(lit(u"Field24")), &caption = *rf.find(lit(u"Label93"));
    // Takes columns and fonts from the service-charge row, so only the top and the text differ
    // between the two new rows.
    const auto row = [&](const char *name, int top, const QString &text) {
        rf.label(QString::fromUtf8(name), {field.place.left, field.place.right, top, kRow}).setFont(field.font).setBorder(true);
        rf.label(QString::fromUtf8(name) + lit(u"Caption"), {caption.place.left, caption.place.right, top, kRow}, text)
            .setFont(caption.font)
            .setBold(true)
            .setAlign(Align::Left);
    };
    // Fills the gap the loop left at 496.
    row("lblMenu", 496, lit(u"مبلغ منوي انتخابي"));
    // Measured from the remainder's place after the move, so the loop must have run first.
    row("Label95", rf.find(lit(u"Field26"))->place.top - kRow, lit(u"مبلغ دريافتي"));
    // The party's name over the blank of the last term, after its first
    // word: set smaller in the blank, a second line where no readable size holds it.
    const report::Control &sentence = *rf.find(lit(u"Label143"));
    const QString said = sentence.text;
    // Finds the run of spaces after the first word: in "ab   cd" it starts at 2 and ends at 5. The
    // sentence must contain a space, since indexOf gives -1 without one.
    const qsizetype firstEnd = said.indexOf(u' ');
    qsizetype blankEnd = firstEnd;
    while (blankEnd < said.size() && said[blankEnd] == u' ')
        ++blankEnd;
    // Measured in the sentence's own font, so the blank is found where it will print; a change of
    // that font has to come before this.
    const QFontMetricsF measure(report::makeFont(sentence.font));
    const double lead = measure.horizontalAdvance(said.left(firstEnd)), blank = measure.horizontalAdvance(said.mid(firstEnd, blankEnd - firstEnd));
    // The sentence reads from the right, so both edges are counted back from its right side. With
    // a right edge of 11000, a first word of 600 and a blank of 3000, the name lies between 7400
    // and 10400, less the figure gap at each end.
    rf.label(lit(u"Label178"), {int(sentence.place.right - lead - blank) + report::kFigureGap, int(sentence.place.right - lead) - report::kFigureGap,
                                sentence.place.top, 355})
        .setBold();
}

RepTalarQarar10::RepTalarQarar10(const db::Database &db, QString restaurant, ContractPrint print)
    : ContractLayout(db, std::move(restaurant), std::move(print), {CeremonyOrder::SlotThenKind, false, false, false, false})
{
    pageA4();
    placed::addTo(reportHeader(5625), placed::kCustom6Header);
    pageHeader(0);
    // Supplies the service lines' fields under the headings of the placed header.
    servicesDetail();
    pageFooter(0);
    placed::addTo(reportFooter(5115), placed::kCustom6Footer);
}

// Reads the two user columns with a query of its own, as ContractSources does not carry them. When
// the contract has no row, both labels keep the text they had.
void RepTalarQarar10::fillMore()
{
    const auto row = m_db.row(lit(u"SELECT UserNewQ, UserEditQ FROM Tal_Qarardad WHERE IDQarardad = ?"), {m_print.contractId});
    if (!row)
        return;
    // The value positions follow the order of the columns in the SELECT.
    control(lit(u"lblNewUser")).text = row->value(0).toString();
    control(lit(u"lblEndUser")).text = row->value(1).toString();
}

// ------------------------------------------------------------------- lookup

std::unique_ptr<ContractLayout> makeContractLayout(const QString &name, const db::Database &db, const QString &restaurant,
                                                   const ContractPrint &print)
{
    // Names are compared exactly. Constructors take the restaurant and the print by value, so a
    // layout has its own copies, but it keeps the reference to `db`.
    if (name == lit(u"RepTalarQarar1"))
        return std::make_unique<RepTalarQarar1>(db, restaurant, print);
    if (name == lit(u"RepTalarQarar3"))
        return std::make_unique<RepTalarQarar3>(db, restaurant, print, false);
    // Same class as RepTalarQarar3, with the amounts in bold.
    if (name == lit(u"RepTalarQarar7"))
        return std::make_unique<RepTalarQarar3>(db, restaurant, print, true);
    if (name == lit(u"RepTalarQarar4"))
        return std::make_unique<RepTalarQarar4>(db, restaurant, print);
    if (name == lit(u"RepTalarQarar4_1"))
        return std::make_unique<RepTalarQarar4_1>(db, restaurant, print);
    if (name == lit(u"RepTalarQarar5"))
        return std::make_unique<RepTalarQarar5>(db, restaurant, print);
    if (name == lit(u"RepTalarQarar6"))
        return std::make_unique<RepTalarQarar6>(db, restaurant, print);
    if (name == lit(u"RepTalarQarar8"))
        return std::make_unique<RepTalarQarar8>(db, restaurant, print);
    if (name == lit(u"RepTalarQarar9"))
        return std::make_unique<RepTalarQarar9>(db, restaurant, print);
    if (name == lit(u"RepTalarQarar10"))
        return std::make_unique<RepTalarQarar10>(db, restaurant, print);
    // An unknown name gives null, which the caller has to check for. RepTalarQarar8_1 ends here as
    // well, not being a ContractLayout.
    return nullptr;
}

namespace {
// The contract formats by layout name, and the sheet format 4 attaches.
const report::RegisteredLayout kContractLayouts[] = {
    report::RegisteredLayout{"RepTalarQarar1"}, report::RegisteredLayout{"RepTalarQarar3"}, report::RegisteredLayout{"RepTalarQarar4"},
    report::RegisteredLayout{"RepTalarQarar4_1"}, report::RegisteredLayout{"RepTalarQarar5"}, report::RegisteredLayout{"RepTalarQarar6"},
    report::RegisteredLayout{"RepTalarQarar7"}, report::RegisteredLayout{"RepTalarQarar8"}, report::RegisteredLayout{"RepTalarQarar9"},
    report::RegisteredLayout{"RepTalarQarar10"}};
// Registered apart from the table above, which keeps the attached sheet out of
// contractLayoutNames.
const report::RegisteredLayout registeredRepTalarQarar8_1{"RepTalarQarar8_1"};
} // namespace

// Returns the names in the table's order. The table and the branches of makeContractLayout hold
// the same ten names; a new format needs an entry in both, or it would be listed but yield null.
QStringList contractLayoutNames()
{
    QStringList names;
    for (const report::RegisteredLayout &layout : kContractLayouts)
        names << QString::fromLatin1(layout.name());
    return names;
}

} // namespace tarvelo::hall
