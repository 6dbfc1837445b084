#include "hall/printouts/ContractLayouts.h"

#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/db/Database.h"
#include "common/report/Format.h"
#include "hall/printouts/ContractTerms.h"
#include "hall/printouts/PlacedLayout.h"

namespace tarvelo::hall {

using report::Align;
using report::FontSpec;
using report::Section;

namespace {
QString u(const char *text) { return QString::fromUtf8(text); }
} // namespace

// ------------------------------------------------------------- booking sheet

template <>
RepTalarQarar5::DrawnContract(const db::Database &db, QString restaurant, ContractPrint print)
    : ContractLayout(db, std::move(restaurant), std::move(print),
                     {CeremonyOrder::KindThenSlot, true, false, false, true})
{
    pageA4();
    setMargins(200, 567, 100, 567); // the sheet fills one page
    m_services = false;
    // The organisation's line stands below the greeting, and all under it a
    // line lower; the page still holds the whole sheet.
    Section &rh = reportHeader(5343);
    greeting(rh);
    rh.label(u("Label171"), {kLeft, kRight, 355, 355}, terms::kBookingOrganisation).setAlign(Align::Center);
    logo(rh, 283, 2764, 1347);
    line(rh, 496, {fixed(u("شماره قرارداد")), filled("Label57", 1275)}, 355, kLeft, 3260);
    rh.label(u("Label170"), {kLeft, kRight, 780, 355}, u("مديريت پشتيباني")).setAlign(Align::Center);
    // The title clear of the name's descenders and of the frame under it.
    title(rh, "lblName", 1150, QString(), 14.5, 496);
    title(rh, "Label44", 1590, u("برگ رزرو مراسم"), 11);
    rh.box(u("Shape1"), {kLeft, kRight, 1985, 3330});
    line(rh, 1985, {fixed(u("اين قرارداد في مابين مديريت")), filled("lblTalar")});
    line(rh, 2339, {fixed(u("به نشاني و تلفن")), filled("Label114")});
    line(rh, 2835, {fixed(u("از يك طرف و متقاضي خانم/آقاي")), filled("lblTarafe"), fixed(u("محل خدمت")), filled("lblSh", 2400)});
    addressLine(rh, 3189);
    line(rh, 3544, {fixed(u("همراه")), filled("hamrah", 1560)}, 355, kLeft + 71, 2268);
    line(rh, 3756, {fixed(u("در خصوص برگزاري مراسم با مشخصات زير منعقد و برگزار مي گردد"))});
    ceremonyTimeLine(rh, 4111);
    line(rh, 4536, {fixed(u("مكان قرارداد")), filled("lblTalar1", 3330), fixed(u("مي باشد"))});
    guestCountLine(rh, 4890, u("منعقد گرديده است"));
    pageHeader(0);
    detail(0).visible = false;
    pageFooter(0);
    Section &rf = reportFooter(9915);
    rf.box(u("Shape2"), {kLeft, kRight, 0, 7299});
    const int tops[] = {142, 567, 992, 1417, 1984, 2409, 2906, 3402, 3827, 4394, 4819};
    const QStringList texts = terms::bookingSheet();
    // The term numbers keep clear of the frame; the terms start left of them.
    constexpr int kTermRight = kInnerRight - 284;
    for (int i = 0; i < 11; ++i) {
        rf.label(u("lblTermNo") + QString::number(i + 1), {kTermRight, kInnerRight, tops[i], 355}, u("-") + QString::number(i + 1));
        rf.label(u("lblTerm") + QString::number(i + 1), {kInnerLeft, kTermRight, tops[i], 425}, texts.value(i)).setCanGrow();
    }
    rf.label(u("lblTermNo12"), {kTermRight, kInnerRight, 5315, 355}, u("-12"));
    line(rf, 5315, {fixed(u("اينجانب")), filled("Label178", 3400), fixed(u("بعنوان متقاضي مجلس، موارد فوق را دقيقا مطالعه نموده و ضمن"))}, 355,
         kInnerLeft, kTermRight);
    line(rf, 5740, {fixed(u("قبول آن، خود را ملزم به اجرا دقيق آن ميدانم"))}, 355, kInnerLeft, kTermRight);
    rf.label(u("Field28"), {kLeft, kRight, 7441, 1276}).setCanGrow();
    rf.box(u("Shape3"), {kLeft, kRight, 8858, 922});
    signatureTitles(rf, 8929, {u("امضا متقاضي"), u("مسئول تالار"), u("امضاء مدير تالار و رستوران"), QString()});
}

// ----------------------------------------------------------- pro-forma invoice

template <>
RepTalarQarar6::DrawnContract(const db::Database &db, QString restaurant, ContractPrint print)
    : ContractLayout(db, std::move(restaurant), std::move(print))
{
    pageA4();
    Section &rh = reportHeader(4440);
    logo(rh, 0, 2764, 1346);
    greeting(rh);
    title(rh, "lblName", 425, QString(), 14.5, 496);
    title(rh, "Label44", 921, u("پيش فاكتور برگزاري مراسم"), 11);
    partiesBox(rh, 2551);
    servicesTable(rh, 4110, u("شرح خدمات"));
    pageHeader(0);
    pageFooter(0);
    Section &rf = reportFooter(7170);
    rf.box(u("Shape2"), {kLeft, kRight, 71, 3260});
    amounts(rf, 142,
            {{u("مبلغ منوي انتخابي"), "lblMenu"},
             {u("مبلغ كل خدمات"), "Field20"},
             {u("حق سرويس"), "Field24"},
             {u("مبلغ پيش بيني"), "Field29"},
             {u("ماليات برارزش افزوده"), "Field23"},
             {u("تخفيف"), "Field22"},
             {u("مبلغ قرارداد"), "Field25"},
             {u("مبلغ باقيمانده"), "Field26"}},
            395);
    // The services total is the platform's sum, in the place the amounts block gave it.
    const report::Place total = rf.find(u("Field20"))->place;
    rf.find(u("Field20"))->visible = false;
    servicesTotal(rf, total.top, total.left, total.right);
    rf.label(u("Field28"), {4819, kRight - 71, 567, 2055}).setBorder().setCanGrow();
    menuGrid(rf, 3402, 637);
    rf.label(u("Label120"), {kLeft, kRight, 5953, 355}, u("مدت اعتبار اين پيش فاكتور از تاريخ صدور به مدت 24 ساعت مي باشد")).setAlign(Align::Center);
    signatureTitles(rf, 6732, {u("امضاء ميزبان"), u("امضا تنظيم كننده"), u("امضا مديريت تالار")});
}

// ---------------------------------------------------------- contract layout 4

RepTalarQarar8::RepTalarQarar8(const db::Database &db, QString restaurant, ContractPrint print)
    : ContractLayout(db, std::move(restaurant), std::move(print), {CeremonyOrder::SlotThenKind, false, true, true, false})
{
    pageA4();
    threeNumberHeader(reportHeader(5625), u("تاريخ مراسم"), u("شرح "));
    pageHeader(0);
    pageFooter(0);
    Section &rf = reportFooter(7545);
    // The menu line follows the service lines, in their columns.
    rf.label(u("Field31"), {10417, 11268, 0, 354}).setBorder().setAlign(Align::Center);
    rf.label(u("DescmenuRedif"), {4535, 10417, 0, 354}).setBorder();
    rf.label(u("Tedad"), {3756, 4535, 0, 354}).setBorder().setAlign(Align::Center);
    rf.label(u("CurVahedMenu"), {2268, 3756, 0, 354}).setBorder().setAlign(Align::Center);
    rf.label(u("CurTotalMenu"), {71, 2268, 0, 354}).setBorder().setAlign(Align::Center);
    rf.box(u("Shape2"), {kLeft, kRight, 425, 3614});
    rf.label(u("Field28"), {4819, kRight - 71, 496, 2622}).setCanGrow();
    amounts(rf, 496,
            {{u("مبلغ منوي انتخابي"), "lblMenu"},
             {u("حق سرويس"), "Field24"},
             {u("مبلغ پيش بيني"), "Field29"},
             {u("ماليات برارزش افزوده"), "Field23"},
             {u("تخفيف"), "Field22"},
             {u("مبلغ قرارداد"), "Field25"}},
            355);
    // The amounts block in the drawn order: the services total first.
    for (const char *name : {"lblMenu", "Field24", "Field29", "Field23", "Field22", "Field25"})
        for (const QString &n : {u(name), u(name) + u("Caption")})
            rf.find(n)->place.top += 354;
    servicesTotalRow(rf, 496, "Field20Caption");
    rf.label(u("Field32"), {71, 2268, 3047, 355}).setBorder().setAlign(Align::Center).setVisible(false);
    rf.label(u("Label155"), {2268, 4471, 3047, 355}, u("مبلغ مرجوعي")).setBorder().setVisible(false);
    receivedLine(rf, 3189);
    remainderRow(rf, 3472, 426, "Field26Caption");
    line(rf, 3614, {fixed(u("کليه مبالغ به صورت علي الحساب مي باشد"))}, 355, 4819, kRight - 71);
    rf.label(u("Label149"), {kLeft, kLeft + 1000, 0, 0}, u("نام منو")).setVisible(false);
    rf.label(u("NameMenu"), {kLeft, kLeft + 1000, 0, 0}).setVisible(false);
    menuGrid(rf, 4394, 637);
    rf.label(u("Label157"), {kLeft, kRight, 7016, 355}, u("اين قرارداد با يک برگ پيوست در سه نسخه تنظيم شده و هر نسخه در حکم واحد مي باشد"))
        .setAlign(Align::Center);
    rf.onFormat = [this](Section &footer) {
        // The menu line takes the number after the last service line.
        const int lines = data() ? data()->rowCount() : 0;
        footer.find(u("Field31"))->text = QString::number(lines + 1);
        const double refund = parseAmount(m_print.box(u("MablaghMarjoee")));
        const bool show = refund > 0;
        footer.find(u("Field32"))->visible = show;
        footer.find(u("Label155"))->visible = show;
        if (show)
            footer.find(u("Field32"))->text = report::formatNumber(refund, u("#,#"));
    };
}

void RepTalarQarar8::fillMore()
{
    if (!m_sources.packagePerPerson)
        return;
    control(u("DescmenuRedif")).text = m_print.box(u("SelectMenu"));
    control(u("Tedad")).text = m_print.box(u("Tedad"));
    control(u("CurVahedMenu")).text = report::formatNumber(*m_sources.packagePerPerson, u("#,##0"));
    control(u("CurTotalMenu")).text = m_print.box(u("MablaqSrevice"));
}

RepTalarQarar8_1::RepTalarQarar8_1()
{
    setPage(QPageSize::A4);
    setMargins(200, 567, 100, 567);
    setCaption(u("پيوست قرارداد"));
    const int right = 11475 - 71;
    Section &ph = pageHeader(11655);
    ph.label(u("lblHead1"), {71, right, 71, 355}, u("نحوه پرداخت مبلغ قرارداد")).setBold().setAlign(Align::Center);
    const QStringList rules = terms::attachedSheetRules();
    const int step = (6024 - 354) / 14;
    for (int i = 0; i < rules.size(); ++i) {
        const int top = 354 + i * step;
        ph.label(u("lblNo") + QString::number(i + 1), {right - 284, right, top, 355}, u("-") + QString::number(i + 1));
        ph.label(u("lblRule") + QString::number(i + 1), {71, right - 284, top, step}, rules[i]).setCanGrow();
    }
    ph.label(u("lblHead2"), {71, right, 6591, 355}, u("نحوه پرداخت مبلغ قرارداد")).setBold().setAlign(Align::Center);
    ph.label(u("lblPayment"), {71, right, 6874, 850}, terms::attachedSheetPayment()).setCanGrow();
    ph.label(u("lblHead3"), {71, right, 7795, 355}, u("نحوه فسخ قرارداد")).setBold().setAlign(Align::Center);
    ph.label(u("lblCancel"), {71, right, 8079, 425}, terms::attachedSheetCancellationOpening()).setCanGrow();
    const QStringList items = terms::attachedSheetCancellation();
    for (int i = 0; i < items.size(); ++i) {
        const int top = 8504 + i * 354;
        ph.label(u("lblCancelNo") + QString::number(i + 1), {right - 284, right, top, 355}, u("-") + QString::number(i + 1));
        ph.label(u("lblCancel") + QString::number(i + 1), {71, right - 284, top, 355}, items[i]);
    }
    ph.label(u("lblSignHall"), {71, 3000, 10984, 355}, u("امضا مديريت تالار")).setAlign(Align::Center);
    ph.label(u("lblSignHost"), {right - 3000, right, 11055, 355}, u("امضاء ميزبان")).setAlign(Align::Center);
    detail(0);
    pageFooter(0);
}

void RepTalarQarar8_1::dataInitialize() { setRows({}); }

// ---------------------------------------------------------- contract layout 5

template <>
RepTalarQarar9::DrawnContract(const db::Database &db, QString restaurant, ContractPrint print)
    : ContractLayout(db, std::move(restaurant), std::move(print), {CeremonyOrder::SlotThenKind, false, false, false, false})
{
    pageA4();
    threeNumberHeader(reportHeader(5625), u("شماره توليد"), u("شرح خدمات"));
    pageHeader(0);
    pageFooter(0);
    // The amounts and menu grid close the first page; the terms follow on the next.
    Section &rf = group(u("GHMoney"), 0, u("GFMoney"), 5882).footer;
    rf.box(u("Shape2"), {kLeft, kRight, 71, 3260});
    line(rf, 142, {fixed(u("نام منو")), filled("NameMenu", 5598), fixed(u("مبلغ منوي انتخابي")), filled("lblMenu", 2197)}, 355, kLeft + 71,
         kRight - 71);
    servicesTotalRow(rf, 496, "Field20Caption");
    amounts(rf, 850,
            {{u("حق سرويس"), "Field24"},
             {u("مبلغ پيش بيني"), "Field29"},
             {u("ماليات برارزش افزوده"), "Field23"},
             {u("تخفيف"), "Field22"},
             {u("مبلغ قرارداد"), "Field25"}},
            355);
    remainderRow(rf, 2835, 425, "Field26Caption");
    rf.label(u("Field28"), {4819, kRight - 71, 567, 2055}).setCanGrow();
    receivedLine(rf, 2835);
    menuGrid(rf, 3402, 637);
    Section &tail = reportFooter(12630 - 5882);
    tail.label(u("Field30"), {kLeft, kRight, 0, 6236}, terms::custom5Terms()).setCanGrow();
    tail.label(u("Label97"), {kRight - 4000, kRight, 6236, 355}, u("نام و نام خانوادگي و امضاء متعهد")).setAlign(Align::Center);
    tail.label(u("Label98"), {kLeft, kLeft + 4000, 6236, 355}, u("امضاء مديريت واحد صنفي")).setAlign(Align::Center);
}

// ----------------------------------------------------------- standard contract

template <>
RepTalarQarar1::DrawnContract(const db::Database &db, QString restaurant, ContractPrint print)
    : ContractLayout(db, std::move(restaurant), std::move(print), {CeremonyOrder::SlotOnly, false, false, false, false})
{
    pageA4();
    reportHeader(0);
    Section &ph = pageHeader(5820);
    logo(ph, 0, 1347, 1346);
    ph.label(u("Label56"), {kLeft, kRight, 0, 355}, u("به نام خدا")).setAlign(Align::Center);
    line(ph, 71, {fixed(u("تاريخ عقد قرارداد")), filled("lblDate", 1275)}, 355, kLeft, 3260);
    // The name stands clear of the dates and numbers at the left, centred on the page.
    title(ph, "lblName", 425, QString(), 14.5, 496).place = {3260 + 71, kRight + kLeft - 3260 - 71, 425, 496};
    line(ph, 496, {fixed(u("شماره قرارداد")), filled("Label57", 1275)}, 355, kLeft, 3118);
    title(ph, "Label44", 992, u("قرارداد برگزاري مراسم"), 11);
    ph.box(u("Shape1"), {kLeft, kRight, 1488, 3780});
    line(ph, 1488, {fixed(u("طرفين قرارداد"))});
    line(ph, 1843, {filled("lblTalar")});
    line(ph, 2197, {fixed(u("و آقاي/خانم/شركت")), filled("lblTarafe")});
    line(ph, 2551, {fixed(u("به نشاني")), filled("Label63"), fixed(u("تلفن")), filled("Label64", 1560)}, 567);
    line(ph, 3118, {fixed(u("زمان اجراي قرارداد"))});
    ceremonyTimeLine(ph, 3472);
    line(ph, 3827, {fixed(u("مكان قرارداد"))});
    line(ph, 4181, {filled("lblTalar1", 3330), filled("Label77", 3330), fixed(u("مي باشد"))});
    guestCountLine(ph, 4535, u("سفارش داده شده است"));
    servicesTable(ph, 5386, u("شرح خدمات"));
    section(u("Detail")).height = 585;
    pageFooter(0);
    // The menu's cost is a part of the contract amount: without its row the
    // printed parts would not add up to it.
    Section &rf = reportFooter(6280);
    rf.box(u("Shape2"), {kLeft, kRight, 0, 3055});
    rf.label(u("Field28"), {4819, kRight - 71, 71, 2055}).setCanGrow();
    servicesTotalRow(rf, 71, "Label89");
    amounts(rf, 426,
            {{u("مبلغ منوي انتخابي"), "lblMenu"},
             {u("حق سرويس"), "Field24"},
             {u("ماليات برارزش افزوده"), "Field23"},
             {u("تخفيف"), "Field22"},
             {u("مبلغ قرارداد"), "Field25"}},
            355);
    line(rf, 2201, {fixed(u("مبلغ")), filled("Label95", 1984),
                    fixed(u("ريال دريافت شد و باقيمانده مبلغ 15 روز قبل از اجراي مراسم تسويه خواهد شد"))},
         355, kLeft + 71, kRight - 71);
    remainderRow(rf, 2556, 355, "Label100");
    numberedTerms(rf, 3155, terms::standardConditions(), 500, 425);
    rf.label(u("Label97"), {kRight - 3000, kRight, 5855, 355}, u("امضاء مديريت")).setAlign(Align::Center);
    rf.label(u("Label98"), {kLeft, kLeft + 3000, 5855, 355}, u("امضاء طرف قرارداد")).setAlign(Align::Center);
}

// ----------------------------------------------------------- contract 2-1

template <>
RepTalarQarar4_1::DrawnContract(const db::Database &db, QString restaurant, ContractPrint print)
    : ContractLayout(db, std::move(restaurant), std::move(print), {CeremonyOrder::KindThenSlot, true, false, false, false, true})
{
    pageA4();
    Section &rh = reportHeader(5265);
    greeting(rh);
    logo(rh, 283, 2764, 1347);
    line(rh, 496, {fixed(u("شماره قرارداد")), filled("Label57", 1275)}, 355, kLeft, 3118);
    // The name stands between the number at the left and the logo, and with
    // the title under it clear of the name's descenders and of the frame.
    title(rh, "lblName", 850, QString(), 14.5, 496).place = {3118 + 71, kRight - 2764 - 71, 850, 496};
    title(rh, "Label44", 1300, u("قرارداد برگزاري مراسم"), 11);
    rh.box(u("Shape1"), {kLeft, kRight, 1701, 3189});
    line(rh, 1772, {fixed(u("اين قرارداد في مابين مديريت")), filled("lblTalar")});
    line(rh, 2126, {fixed(u("به نشاني و تلفن")), filled("Label114")});
    line(rh, 2480, {fixed(u("از يك طرف و ميزبان خانم/آقاي")), filled("lblTarafe"), fixed(u("محل خدمت")), filled("lblSh", 2400)});
    addressLine(rh, 2835);
    line(rh, 3118, {fixed(u("همراه")), filled("hamrah", 1560)}, 355, kLeft + 71, 2268);
    line(rh, 3402, {fixed(u("در خصوص برگزاري مراسم با مشخصات زير منعقد و برگزار مي گردد"))});
    ceremonyTimeLine(rh, 3756);
    line(rh, 4110, {fixed(u("مكان قرارداد")), filled("lblTalar1", 3330), fixed(u("مي باشد"))});
    guestCountLine(rh, 4465, u("منعقد گرديده است"));
    servicesTable(rh, 4910, u("شرح خدمات"));
    pageHeader(0);
    pageFooter(0);
    // Two rows join the drawn amounts, so the printed parts add up to the
    // contract amount and show what was paid of it: the menu's cost under the
    // services total, and the amount received above the remainder.
    constexpr int kRow = 355, kAdded = 2 * kRow;
    Section &rf = reportFooter(3795 + kAdded);
    rf.box(u("Shape2"), {kLeft, kRight, 71, 2600 + kAdded});
    rf.label(u("Field28"), {4819, kRight - 142, 142, 2480 + kAdded}).setCanGrow();
    servicesTotalRow(rf, 142, "Label89");
    amounts(rf, 142 + kRow,
            {{u("مبلغ منوي انتخابي"), "lblMenu"},
             {u("حق سرويس"), "Field24"},
             {u("مبلغ پيش بيني"), "Field29"},
             {u("ماليات برارزش افزوده"), "Field23"},
             {u("تخفيف"), "Field22"},
             {u("مبلغ قرارداد"), "Field25"},
             {u("مبلغ دريافتي"), "Label95"},
             {u("مبلغ باقيمانده"), "Field26"}},
            kRow);
    const int width = 2480;
    for (int i = 0; i < 4; ++i) {
        const int right = kRight - i * (width + 350);
        rf.label(u("lblTitle") + QString::number(i + 1), {right - width, right, 2800 + kAdded, 355}).setAlign(Align::Center);
        rf.label(u("lblEmza") + QString::number(i + 1), {right - width, right, 3200 + kAdded, 355}).setAlign(Align::Center);
    }
}

// ---------------------------------------------------- custom layouts 1 and 3

RepTalarQarar3::RepTalarQarar3(const db::Database &db, QString restaurant, ContractPrint print, bool boldAmounts)
    : ContractLayout(db, std::move(restaurant), std::move(print), {CeremonyOrder::SlotThenKind, false, false, false, false})
{
    pageA4();
    placed::addTo(reportHeader(5625), placed::kCustom1Header);
    pageHeader(0);
    // The money block and menu grid close the first page; the terms, too
    // tall to share it, follow on the next.
    constexpr int kTermsTop = 5882;
    report::Group money = group(u("GHMoney"), 0, u("GFMoney"), kTermsTop);
    placed::addTo(money.footer, placed::kCustom1Footer, 0, kTermsTop);
    servicesDetail();
    pageFooter(0);
    placed::addTo(reportFooter(12630 - kTermsTop), placed::kCustom1Footer, kTermsTop);
    markMenuGrid(money.footer, 3402, 637);
    for (const char *name : {"Field20", "Field22", "Field23", "Field24", "Label151"})
        money.footer.find(u(name))->setBold(boldAmounts);
}

// ---------------------------------------------------- custom layouts 2 and 6

template <>
RepTalarQarar4::DrawnContract(const db::Database &db, QString restaurant, ContractPrint print)
    : ContractLayout(db, std::move(restaurant), std::move(print), {CeremonyOrder::KindThenSlot, true, false, false, false})
{
    pageA4();
    Section &rh = reportHeader(5280);
    placed::addTo(rh, placed::kCustom2Header);
    rh.find(u("lblName"))->setWordWrap(false); // a long name is set smaller, never wrapped into the title
    pageHeader(0);
    servicesDetail();
    pageFooter(0);
    // Two rows join the drawn amounts, so the printed parts add up to the
    // contract amount and show what was paid of it: the menu's cost under the
    // services total, and the amount received above the remainder.
    constexpr int kRow = 355, kAmountsEnd = 2764;
    Section &rf = reportFooter(8040 + 2 * kRow);
    placed::addTo(rf, placed::kCustom2Footer);
    for (const auto &control : rf.controls()) {
        report::Place &at = control->place;
        if (control->name == u("Shape2"))
            at.height += 2 * kRow;
        else if (at.top >= kAmountsEnd)
            at.top += 2 * kRow;
        else if (control->name == u("Field26") || control->name == u("Label100"))
            at.top += 2 * kRow;
        else if (at.top >= 496 && at.right <= 4819)
            at.top += kRow;
    }
    // Drawn as the service-charge row beside them.
    const report::Control &field = *rf.find(u("Field24")), &caption = *rf.find(u("Label93"));
    const auto row = [&](const char *name, int top, const QString &text) {
        rf.label(u(name), {field.place.left, field.place.right, top, kRow}).setFont(field.font).setBorder(true);
        rf.label(u(name) + u("Caption"), {caption.place.left, caption.place.right, top, kRow}, text)
            .setFont(caption.font)
            .setBold(true)
            .setAlign(Align::Left);
    };
    row("lblMenu", 496, u("مبلغ منوي انتخابي"));
    row("Label95", rf.find(u("Field26"))->place.top - kRow, u("مبلغ دريافتي"));
    // The party's name over the blanks of the last term.
    rf.label(u("Label178"), {6449, 10276, 6307 + 2 * kRow, 355}).setBold();
}

RepTalarQarar10::RepTalarQarar10(const db::Database &db, QString restaurant, ContractPrint print)
    : ContractLayout(db, std::move(restaurant), std::move(print), {CeremonyOrder::SlotThenKind, false, false, false, false})
{
    pageA4();
    placed::addTo(reportHeader(5625), placed::kCustom6Header);
    pageHeader(0);
    servicesDetail();
    pageFooter(0);
    placed::addTo(reportFooter(5115), placed::kCustom6Footer);
}

void RepTalarQarar10::fillMore()
{
    const auto row = m_db.row(u("SELECT UserNewQ, UserEditQ FROM Tal_Qarardad WHERE IDQarardad = ?"), {m_print.contractId});
    if (!row)
        return;
    control(u("lblNewUser")).text = row->value(0).toString();
    control(u("lblEndUser")).text = row->value(1).toString();
}

// ------------------------------------------------------------------- lookup

std::unique_ptr<ContractLayout> makeContractLayout(const QString &name, const db::Database &db, const QString &restaurant,
                                                   const ContractPrint &print)
{
    if (name == u("RepTalarQarar1"))
        return std::make_unique<RepTalarQarar1>(db, restaurant, print);
    if (name == u("RepTalarQarar3"))
        return std::make_unique<RepTalarQarar3>(db, restaurant, print, false);
    if (name == u("RepTalarQarar7"))
        return std::make_unique<RepTalarQarar3>(db, restaurant, print, true);
    if (name == u("RepTalarQarar4"))
        return std::make_unique<RepTalarQarar4>(db, restaurant, print);
    if (name == u("RepTalarQarar4_1"))
        return std::make_unique<RepTalarQarar4_1>(db, restaurant, print);
    if (name == u("RepTalarQarar5"))
        return std::make_unique<RepTalarQarar5>(db, restaurant, print);
    if (name == u("RepTalarQarar6"))
        return std::make_unique<RepTalarQarar6>(db, restaurant, print);
    if (name == u("RepTalarQarar8"))
        return std::make_unique<RepTalarQarar8>(db, restaurant, print);
    if (name == u("RepTalarQarar9"))
        return std::make_unique<RepTalarQarar9>(db, restaurant, print);
    if (name == u("RepTalarQarar10"))
        return std::make_unique<RepTalarQarar10>(db, restaurant, print);
    return nullptr;
}

QStringList contractLayoutNames()
{
    return {u("RepTalarQarar1"), u("RepTalarQarar3"), u("RepTalarQarar4"), u("RepTalarQarar4_1"), u("RepTalarQarar5"),
            u("RepTalarQarar6"), u("RepTalarQarar7"), u("RepTalarQarar8"), u("RepTalarQarar9"), u("RepTalarQarar10")};
}

} // namespace tarvelo::hall
