/*
 * Lays out and fills two printed pages for a contract's payments: a slip for one receipt and a
 * sheet with an empty ruled table. The constructors place the controls by name, and
 * dataInitialize() fills the slip's controls by those same names, so a renamed control must be
 * changed in both places. Everything visible sits in the report header and footer bands; the bands
 * between them have height 0.
 */
#include "hall/receipts/ReceiptLayouts.h"

#include "common/core/Money.h"
#include "common/report/DataSource.h"
#include "common/report/Format.h"
#include "common/text/Literal.h"

namespace tarvelo::hall {

namespace {
const report::RegisteredLayout registeredRepTalarGhabz{"RepTalarGhabz"}, registeredRepTalarMablagh{"RepTalarMablagh"};
} // namespace

using report::Align;
using report::FontSpec;
using report::Section;

namespace {
// Neither layout has rows of its own; one empty row prints its page once.
std::shared_ptr<report::DataSource> onePage()
{
    return std::make_shared<report::MemorySource>(QStringList{lit(u"x")}, QVector<QVariantList>{{QVariant()}});
}
} // namespace

RepTalarGhabz::RepTalarGhabz(ReceiptSlip slip) : m_slip(std::move(slip))
{
    setPage(QPageSize::A5, QPageLayout::Landscape);
    setMargins(567, 567, 567, 567);
    setCaption(lit(u"قبض دريافت وجه"));
    // Read after the page and margins are set, since the positions below are counted from the
    // right edge w.
    const int w = paper().printWidth();
    const int captionLeft = w - 1205;

    Section &rh = reportHeader(1380);
    // The four numbers are left, right, top and height, so this box spans the print width and the
    // full height of the band.
    rh.box(lit(u"Shape1"), {0, w, 0, 1380});
    // The slip is what the payer keeps: a long name is set smaller, on a second line where it needs one, and prints whole.
    rh.label(lit(u"lblName"), {100, w - 100, 100, 400}).setFont(FontSpec::title(12)).setAlign(Align::Center);
    rh.label(lit(u"lblDescQ"), {100, w - 100, 520, 350}).setAlign(Align::Center);
    rh.label(lit(u"Label44"), {100, w - 100, 900, 400}, lit(u"قبض دريافت وجه")).setFont(FontSpec::title(12)).setAlign(Align::Center);
    pageHeader(0);
    detail(0);
    pageFooter(0);

    Section &rf = reportFooter(4935);
    rf.box(lit(u"Shape2"), {0, w, 0, 4935});
    struct Row {
        const char *caption;
        const char *value;
        int top, width, height;
    };
    // The width is that of the value box, which stands left of the caption. For lblCur the caption
    // runs from w - 1205 to w and the value from w - 3614 to w - 1205. The last row ends at 1843 +
    // 1346 = 3189, above the payer and receiver boxes that start at 3756.
    const Row rows[] = {{"تاريخ دريافت", "lblDate", 354, 2409, 355},
                        {"مبلغ", "lblCur", 850, 2409, 355},
                        {"نوع دريافت", "lblNoe", 1346, 2409, 355},
                        {"توضيحات", "lblDesc", 1843, 8645, 1346}};
    for (const Row &r : rows) {
        // The caption's own name doubles the prefix, as in lbllblDateCaption, so it differs from
        // lblDate, the value control that dataInitialize() looks up.
        rf.label(lit(u"lbl") + QString::fromUtf8(r.value) + lit(u"Caption"), {captionLeft, w, r.top, 355}, QString::fromUtf8(r.caption)).setBorder().setAlign(Align::Center);
        rf.label(QString::fromUtf8(r.value), {captionLeft - r.width, captionLeft, r.top, r.height}).setBorder().setAlign(Align::Right);
    }
    rf.label(lit(u"lblPayerCaption"), {w - 2977, w, 3756, 425}, lit(u"پرداخت كننده")).setBorder().setAlign(Align::Center);
    rf.label(lit(u"lblMoshtari"), {w - 2977, w, 4181, 425}).setBorder().setAlign(Align::Center);
    rf.label(lit(u"lblReceiverCaption"), {0, 2977, 3756, 425}, lit(u"دريافت كننده")).setBorder().setAlign(Align::Center);
    rf.label(lit(u"lblUser"), {0, 2977, 4181, 425}).setBorder().setAlign(Align::Center);
    rf.label(lit(u"lblDateUser"), {0, 4000, 4677, 213}).setFontSize(7);
}

void RepTalarGhabz::dataInitialize()
{
    control(lit(u"lblName")).text = m_slip.restaurant;
    control(lit(u"lblDescQ")).text = m_slip.contract;
    control(lit(u"lblCur")).text = report::formatNumber(parseAmount(m_slip.amount), lit(u"#,#"));
    control(lit(u"lblDate")).text = m_slip.date;
    control(lit(u"lblNoe")).text = m_slip.kind;
    control(lit(u"lblDesc")).text = m_slip.description;
    control(lit(u"lblUser")).text = m_slip.receiver;
    control(lit(u"lblMoshtari")).text = m_slip.payer;
    control(lit(u"lblDateUser")).text = m_slip.savedBy;
    setData(onePage());
}

RepTalarMablagh::RepTalarMablagh()
{
    setPage(QPageSize::A4);
    setMargins(300, 567, 300, 567);
    setCaption(lit(u"گزارش از دريافتي هاي قرارداد تالار"));
    const int w = paper().printWidth();
    reportHeader(1080);
    pageHeader(0);
    detail(0);
    pageFooter(0);
    Section &rf = reportFooter(6645);
    struct Column {
        const char *heading;
        int width;
    };
    const Column columns[] = {{"تاريخ دريافت", 1205}, {"نوع", 992}, {"مشخصات چك", 3756}, {"پرداخت كننده", 1843}, {"دريافت كننده", 1842}, {"مبلغ", 1559}};
    int right = w;
    int index = 0;
    for (const Column &c : columns) {
        // Columns are laid from the right edge leftwards: the first covers w - 1205 to w, the
        // second w - 2197 to w - 1205. The widths add up to 11197, which the print width has to
        // hold.
        const int left = right - c.width;
        rf.label(lit(u"lblHead") + QString::number(++index), {left, right, 992, 354}, QString::fromUtf8(c.heading)).setBorder().setAlign(Align::Center);
        // Eight empty cells per column, 567 apart and 496 high, leave gaps of 71. The last begins
        // at 1488 + 7 * 567 = 5457 and ends at 5953, inside the band's 6645; one more row would
        // still fit, two would not.
        for (int row = 0; row < 8; ++row)
            rf.label(lit(u"lblCell") + QString::number(index) + lit(u"_") + QString::number(row + 1), {left, right, 1488 + row * 567, 496})
                .setBorder();
        right = left;
    }
}

void RepTalarMablagh::dataInitialize() { setData(onePage()); }

} // namespace tarvelo::hall
