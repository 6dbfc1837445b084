/*
 * Builds and fills two invoice sheets, a small portrait one and a landscape one split into two
 * receipts. Each constructor sets the page, creates the bands and places named controls in twips;
 * dataInitialize then reaches those controls by the same names, so a name changed on one side must
 * change on the other. The order row supplies most labels, the item lines go to the detail band
 * through setLines, and the shop row is optional.
 */
#include "invoices/page/PageLayouts.h"
#include "common/text/Literal.h"
#include "invoices/fill/RollTexts.h"


namespace tarvelo::invoices {

namespace {

const QColor kPageGrey(0xE0, 0xE0, 0xE0);

QString pageField(const QSqlRecord &r, const char *column) { return fill::plain(r, QString::fromLatin1(column)); }

// A sheet of `size` whose print width is the design's, from the route's left
// and top margins.
void routePage(report::Report &r, QPageSize::PageSizeId size, QPageLayout::Orientation orientation, int designWidth,
               const app::settings::PrintContext &context)
{
    // The size goes in first because the paper width read next depends on it.
    r.setPage(size, orientation);
    const int sheetWidth = int(r.paper().pageSizeTwips().width());
    // A negative margin setting counts as 0. What the left margin and the design leave over
    // becomes the right margin: an A6 sheet is about 5953 twips wide, so a left margin of 300
    // leaves about 568 beside the 5085 of the design. From a left margin of about 868 on, the
    // right margin is held at 0.
    const int left = std::max(0, context.leftMargin);
    r.setMargins(left, std::max(0, context.topMargin), std::max(0, sheetWidth - designWidth - left), 284);
}

} // namespace

// Every box reads left, right, top, height, in twips within its band. The report header and the
// page footer have no height, so the sheet consists of the page header, the item rows and the
// report footer.
RptFactorA6::RptFactorA6(const Session &session, const app::settings::PrintContext &context)
    : InvoiceLayout(session, context)
{
    const int w = 5085;
    routePage(*this, QPageSize::A6, QPageLayout::Portrait, w, context);
    setCaption(QStringLiteral("فاكتور فروش"));
    reportHeader(0);
    report::Section &h = pageHeader(2445);
    h.picture(lit(u"imgArm"), {71, 780, 0, 496}); // above the date's row: a logo covers no text
    // A sheet this small repeats its head on every page and holds its
    // footer on the last: a long name is set smaller and takes a second
    // line, printed whole as the customer keeps it.
    h.label(lit(u"lblName"), {780, w, 0, 425}).setFont(report::FontSpec::title(12)).setAlign(report::Align::Center);
    // Rows follow at a pitch of 354, give or take a twip: 496, 850, 1205, 1559. Moving one means
    // moving those below it, down to the headings at 1984.
    h.label(lit(u"Label16"), {3685, w, 496, 354}, QStringLiteral(":شماره فاكتور"));
    h.label(lit(u"lblNumFact"), {2268, 3685, 496, 354});
    h.label(lit(u"lblTime"), {1134, 2268, 496, 354});
    h.label(lit(u"lblDate"), {71, 1134, 496, 354});
    h.label(lit(u"Label19"), {4252, w, 850, 354}, QStringLiteral(":مشتري"));
    h.label(lit(u"lblMoshtari"), {2126 + report::kFigureGap, 4252, 850, 354});
    // The code's fifteen digits a figure gap from its caption.
    h.label(lit(u"Label32"), {1330, 2126, 850, 354}, QStringLiteral(":كد اشتراك"));
    h.label(lit(u"lblCodeMoshtari"), {71, 1330 - report::kFigureGap, 850, 354});
    h.label(lit(u"lblAddress1"), {71, w, 1205, 354});
    h.label(lit(u"lblDesc"), {71, w, 1559, 354});
    // This design has no place for a table number: both controls exist under their names but have
    // no size and stay hidden.
    h.label(lit(u"Label17"), {0, 0, 0, 0}, QStringLiteral(":شماره ميز")).setVisible(false);
    h.label(lit(u"lblMize"), {0, 0, 0, 0}).setVisible(false);
    // The four headings touch, from 71 to 5031, and must move with the fields below. The price,
    // quantity and amount fields end 30 twips short of their headings' right edges, at 2935, 1930
    // and 1250.
    h.label(lit(u"Label6"), {2965, 5031, 1984, 354}, QStringLiteral("نام كالا")).setOpaque(kPageGrey);
    h.label(lit(u"Label33"), {1960, 2965, 1984, 354}, QStringLiteral("في")).setOpaque(kPageGrey);
    h.label(lit(u"Label34"), {1280, 1960, 1984, 354}, QStringLiteral("تعداد")).setOpaque(kPageGrey);
    h.label(lit(u"Label35"), {71, 1280, 1984, 354}, QStringLiteral("قيمت")).setOpaque(kPageGrey);
    report::Section &d = detail(425);
    // The longest line amount, quantity and unit price (99,999,999,999,
    // 999.999, 999,999,999) each whole at the body size, a figure gap apart.
    d.field(lit(u"txtName"), lit(u"NameGhaza"), {2935 + report::kFigureGap, 5031, 0, 425}).setCanGrow(); // a blank from the price
    d.field(lit(u"txtCurVahed"), lit(u"MablaghVahesd"), {1930 + report::kFigureGap, 2935, 0, 425}, lit(u"#,##0"));
    // The quantity has no number format: the pattern of the money columns has no decimals and
    // would lose the fraction of 999.999.
    d.field(lit(u"txtTedad"), lit(u"TedadSefaresh"), {1250 + report::kFigureGap, 1930, 0, 425});
    d.field(lit(u"txtCurCol"), lit(u"MablaghCol"), {71, 1250, 0, 425}, lit(u"#,##0"));
    pageFooter(0);
    report::Section &f = reportFooter(2445);
    f.line(lit(u"Line1"), {71, 30}, {double(w), 30});
    f.label(lit(u"Label20"), {4252, w, 71, 354}, QStringLiteral("صندوق"));
    f.label(lit(u"lblKarbar"), {2835 + report::kFigureGap, 4252, 71, 354});
    f.label(lit(u"Label28"), {1701, 2835, 71, 354}, QStringLiteral(":مبلغ کل"));
    f.label(lit(u"lblTotal"), {71, 1701, 71, 354});
    f.label(lit(u"Label31"), {4252, w, 425, 354}, QStringLiteral("تعداد نفرات"));
    f.label(lit(u"lblNafar"), {2835, 4252, 425, 354});
    f.label(lit(u"Label30"), {1701, 2835, 425, 354}, QStringLiteral(":تخفيف"));
    f.label(lit(u"lblTakhfif"), {71, 1701, 425, 354});
    f.label(lit(u"lblMahal"), {2835 + report::kFigureGap, w, 780, 354}, QStringLiteral("محل سرو")).setOpaque(kPageGrey);
    // dataInitialize hands this row's top, 780, and its edges, 71 and 2835, to addChargeRows;
    // change them together.
    f.label(lit(u"Label15"), {1701, 2835, 780, 354}, QStringLiteral(":قابل پرداخت")).setOpaque(kPageGrey);
    f.label(lit(u"lblCol"), {71, 1701, 780, 354}).setOpaque(kPageGrey).setBold();
    f.label(lit(u"lblSh01"), {71, w, 1205, 354}).setAlign(report::Align::Center);
    f.label(lit(u"lblSh02"), {71, w, 1559, 354}).setAlign(report::Align::Center);
    f.label(lit(u"lblAddress2"), {71, w, 1913, 425}).setAlign(report::Align::Center);
    f.line(lit(u"Line2"), {71, 2400}, {double(w), 2400});
}

// The order labels read the one row that requireOrder returns, so they agree with each other; the
// item lines are fetched separately by the job's order id.
void RptFactorA6::dataInitialize()
{
    put(lit(u"lblName"), session().restaurantName);
    setPrinterName(context().printerName);
    const QSqlRecord o = requireOrder();
    putOrderIdentity(o);
    put(lit(u"lblAddress1"), fill::customerAddress(o, true));
    put(lit(u"lblKarbar"), session().cashBox);
    putAmount(lit(u"lblTotal"), o, "CurSefaresh");
    putAmount(lit(u"lblTakhfif"), o, "CurTakhfif");
    putAmount(lit(u"lblCol"), o, "CurTotal");
    put(lit(u"lblDesc"), pageField(o, "DescSefaresh"));
    put(lit(u"lblMahal"), context().workGroupName);
    // The design's persons box: the order's number of persons.
    put(lit(u"lblNafar"), pageField(o, "TedadNafarServise"));
    // The design shows the items amount and the discount only: every other
    // part of the payable gets a row above it.
    addChargeRows(section(lit(u"ReportFooter")), 780, 71, 2835, o,
                  kOtherCharges);
    fill::loadLogo(control(lit(u"imgArm")));
    setLines(fill::orderLines(db(), job().orderId));
    // With no shop row the two messages and the shop address keep the empty text they were built
    // with.
    if (const std::optional<QSqlRecord> shop = fill::shopRow(db())) {
        for (const auto &[label, column] : {std::pair{"lblSh01", "Payam1"}, std::pair{"lblSh02", "Payam2"}}) {
            report::Control &m = control(QString::fromLatin1(label));
            m.text = pageField(*shop, column);
            // An empty message gets no background, or a blank grey bar would print across the
            // sheet.
            if (!m.text.isEmpty())
                m.setOpaque(kPageGrey);
        }
        put(lit(u"lblAddress2"), fill::shopAddress(*shop));
    }
}

// Most controls exist twice, once per receipt, with the right-hand copy 5598 twips from the
// left-hand one (5669 - 71, 9921 - 4323), give or take a twip. A move in one half must be repeated
// in the other.
RptFactorA5H::RptFactorA5H(const Session &session, const app::settings::PrintContext &context)
    : InvoiceLayout(session, context)
{
    const int w = 11100;
    routePage(*this, QPageSize::A5, QPageLayout::Landscape, w, context);
    setCaption(QStringLiteral("فاكتور فروش"));
    // Cash-desk half (right, 5669-11055) and customer half (left, 71-5457),
    // drawn tight enough that a short order takes one sheet.
    report::Section &h = reportHeader(2500);
    // Places one caption and its value in both halves at the same height: the caption takes the
    // 1134 twips at the right, the value the 4252 beside it.
    const auto pair = [&](report::Section &sec, const char *capR, const char *valR, const char *capL, const char *valL,
                          const QString &text, int top) {
        sec.label(QString::fromLatin1(capR), {9921, 11055, top, 354}, text);
        sec.label(QString::fromLatin1(valR), {5669, 9921, top, 354});
        sec.label(QString::fromLatin1(capL), {4323, 5457, top, 354}, text);
        sec.label(QString::fromLatin1(valL), {71, 4323, top, 354});
    };
    h.picture(lit(u"imgArm"), {9921, 11055, 0, 709});
    h.picture(lit(u"imgArm1"), {4323, 5457, 0, 709});
    h.label(lit(u"lblName1"), {5669, 9921, 0, 425}).setFont(report::FontSpec::title(12)).setAlign(report::Align::Center);
    h.label(lit(u"lblName"), {71, 4323, 0, 425}).setFont(report::FontSpec::title(12)).setAlign(report::Align::Center);
    h.label(lit(u"Label65"), {8504, 9921, 425, 283}, QStringLiteral("رسيد صندوق")).setAlign(report::Align::Center);
    h.label(lit(u"Label64"), {2906, 4323, 425, 283}, QStringLiteral("رسيد مشتري")).setAlign(report::Align::Center);
    h.label(lit(u"lblDate1"), {5669, 7087, 425, 283});
    h.label(lit(u"lblTime1"), {7087, 8504, 425, 283});
    h.label(lit(u"lblDate"), {71, 1488, 425, 283});
    h.label(lit(u"lblTime"), {1488, 2906, 425, 283});
    // The ending 1 does not tell the side: lblNumFact is on the right and lblNumFact1 on the left,
    // while lblCodeM1 is on the right and lblCodeM on the left. This matters where the halves get
    // different text, as with the address.
    pair(h, "Label16", "lblNumFact", "Label61", "lblNumFact1", QStringLiteral(":شماره"), 709);
    pair(h, "Label17", "lblMize", "Label62", "lblMize1", QStringLiteral(":ميز"), 709 + 354);
    pair(h, "Label19", "lblMoshtari", "Label57", "lblMoshtari1", QStringLiteral(":مشتري"), 709 + 708);
    pair(h, "Label70", "lblCodeM1", "Label72", "lblCodeM", QStringLiteral(":كد اشتراك"), 709 + 1062);
    h.label(lit(u"lblAddress11"), {5669, 11055, 2125, 354});
    h.label(lit(u"lblAddress1"), {71, 5457, 2125, 354});
    report::Section &p = pageHeader(450);
    struct Column {
        const char *headR, *headL, *fieldR, *fieldL, *column, *format;
        const char16_t *caption;
        int leftR, widthR, leftL, widthL;
    };
    // The columns touch: left edge plus width gives the left edge of the next one, as in 5669 +
    // 1238 = 6907. The widths add up to 5386, the whole half, so a wider column must take its room
    // from another, in both halves.
    const Column columns[] = {
        // Each framed figure cell holds the longest quantity, unit price and
        // line amount (999.999, 999,999,999, 99,999,999,999) at the body size.
        {"lblCode", "Label33", "txtCode", "Field5", "R_CodeGhaza", "", u"کد", 10630, 425, 5032, 425},
        {"Label6", "Label34", "txtName", "Field2", "NameGhaza", "", u"نام کالا", 8592, 2038, 2994, 2038},
        {"Label7", "Label35", "txtTedad", "Field3", "TedadSefaresh", "", u"تعداد", 7912, 680, 2314, 680},
        {"Label8", "Label36", "txtCurVahed", "Field4", "MablaghVahesd", "#,##0", u"مبلغ واحد", 6907, 1005, 1309, 1005},
        {"Label9", "Label37", "txtCurCol", "Field1", "MablaghCol", "#,##0", u"مبلغ کل", 5669, 1238, 71, 1238},
    };
    report::Section &d = detail(400);
    for (const Column &c : columns) {
        const QString caption = QString::fromUtf16(c.caption);
        p.label(QString::fromLatin1(c.headR), {c.leftR, c.leftR + c.widthR, 71, 354}, caption).setOpaque(kPageGrey).setBorder();
        p.label(QString::fromLatin1(c.headL), {c.leftL, c.leftL + c.widthL, 71, 354}, caption).setOpaque(kPageGrey).setBorder();
        // A long name wraps and its row grows, in both halves alike.
        const bool name = QLatin1String(c.column) == QLatin1String("NameGhaza");
        // A wrapped name keeps a blank from the quantity beside it.
        const int gap = name ? report::kFigureGap : 0;
        // Both fields read the same column of the same line, so one record fills both receipts.
        // Only the name may grow; the figures depend on their widths.
        d.field(QString::fromLatin1(c.fieldR), QString::fromLatin1(c.column), {c.leftR + gap, c.leftR + c.widthR, 0, 380}, QString::fromLatin1(c.format)).setCanGrow(name);
        d.field(QString::fromLatin1(c.fieldL), QString::fromLatin1(c.column), {c.leftL + gap, c.leftL + c.widthL, 0, 380}, QString::fromLatin1(c.format)).setCanGrow(name);
    }
    pageFooter(0);
    // The amounts in two columns per half: the parts on the right, the totals
    // and the tax on the left; every part of the payable prints.
    report::Section &f = reportFooter(2600);
    f.line(lit(u"Line1"), {5669, 30}, {11055, 30});
    f.line(lit(u"Line2"), {71, 30}, {5457, 30});
    // Columns count from the right within each half. For the payable, column 1 and row 3, the top
    // is 71 + 3 * 354 = 1133 and the shift 2693: in the right half its caption spans 7228 to 8362
    // and its value 5669 to 7228.
    const auto amount = [&](const char *capR, const char *valR, const char *capL, const char *valL, const QString &text,
                            int column, int row) {
        const int top = 71 + row * 354;
        const int shift = column == 0 ? 0 : 2693; // the right half's right column, then its left one
        f.label(QString::fromLatin1(capR), {9921 - shift, 11055 - shift, top, 354}, text);
        f.label(QString::fromLatin1(valR), {8362 - shift, 9921 - shift, top, 354});
        f.label(QString::fromLatin1(capL), {4323 - shift, 5457 - shift, top, 354}, text);
        f.label(QString::fromLatin1(valL), {2764 - shift, 4323 - shift, top, 354});
    };
    amount("Label41", "lblSefaresh1", "Label12", "lblSefaresh", QStringLiteral(":مبلغ سفارش"), 0, 0);
    amount("Label39", "lblService1", "Label22", "lblService", QStringLiteral(":مبلغ سرويس"), 0, 1);
    amount("Label46", "lblHamle1", "Label24", "lblHamle", QStringLiteral(":مبلغ حمل"), 0, 2);
    amount("Label48", "lblPakage1", "Label26", "lblPakage", QStringLiteral(":بسته بندي"), 0, 3);
    amount("Label69", "lblSayer1", "Label67", "lblSayer", QStringLiteral(":ساير مبالغ"), 0, 4);
    amount("Label50", "lblTotal1", "Label28", "lblTotal", QStringLiteral(":مبلغ کل"), 1, 0);
    amount("Label52", "lblTakhfif1", "Label30", "lblTakhfif", QStringLiteral(":تخفيف"), 1, 1);
    amount("Label54", "lblMaliyat1", "Label55", "lblMaliyat", QStringLiteral(":ماليات"), 1, 2);
    amount("Label43", "lblCol1", "Label15", "lblCol", QStringLiteral(":قابل پرداخت"), 1, 3);
    // The description of the other charges stands under the payable.
    f.label(lit(u"lblDescSayer1"), {5669, 8362, 71 + 4 * 354, 354});
    // The left column uses rows 0 to 3 only, so in row 4 this text can take the caption's and the
    // value's width together.
    f.label(lit(u"lblDescSayer"), {71, 2764, 71 + 4 * 354, 354});
    // Row 5 starts where the lowest amount row ends, at 1841. The cashier and the serving place
    // print on the cash-desk half alone.
    const int people = 71 + 5 * 354;
    f.label(lit(u"Label20"), {9921, 11055, people, 354}, QStringLiteral("صندوق"));
    f.label(lit(u"lblKarbar"), {8362 + report::kFigureGap, 9921, people, 354}); // a blank from the caption beside it
    f.label(lit(u"Label32"), {7087, 8362, people, 354}, QStringLiteral("محل سرو"));
    f.label(lit(u"lblServ"), {5669, 7087, people, 354});
    f.label(lit(u"lblAddress21"), {5669, 11055, people + 354, 354});
    f.label(lit(u"lblAddress2"), {71, 5457, people + 354, 354});
}

void RptFactorA5H::dataInitialize()
{
    // Both halves carry the title and the logo: the design has the boxes.
    put(lit(u"lblName"), session().restaurantName);
    put(lit(u"lblName1"), session().restaurantName);
    setPrinterName(context().printerName);
    const QSqlRecord o = requireOrder();
    // Writes one text under two names, which keeps the receipts equal; the order of the names does
    // not matter.
    const auto both = [&](const char *a, const char *b, const QString &text) {
        put(QString::fromLatin1(a), text);
        put(QString::fromLatin1(b), text);
    };
    both("lblNumFact", "lblNumFact1", pageField(o, "NumberSefaresh"));
    both("lblMize", "lblMize1", pageField(o, "NumberMiz"));
    both("lblMoshtari", "lblMoshtari1", pageField(o, "NameMoshtari"));
    both("lblCodeM", "lblCodeM1", pageField(o, "CodeMoshtari"));
    // When the customer has an address the halves differ: the customer's half gets the text from
    // customerAddress, the cash-desk half the bare column. With an empty column both get the same
    // fixed text.
    if (pageField(o, "AddressMoshtari").isEmpty()) {
        both("lblAddress1", "lblAddress11", kWordAddress);
    } else {
        put(lit(u"lblAddress1"), fill::customerAddress(o, false));
        put(lit(u"lblAddress11"), pageField(o, "AddressMoshtari"));
    }
    both("lblTime", "lblTime1", fill::hoursMinutes(o.value(lit(u"TimeSabtSefaresh"))));
    both("lblDate", "lblDate1", pageField(o, "DateSefaresh"));
    put(lit(u"lblServ"), pageField(o, "MahalServ"));
    put(lit(u"lblKarbar"), session().userName);
    // Service, carriage, packaging, other charges and tax have labels of their own on this sheet,
    // so it makes no addChargeRows call as the A6 does.
    both("lblSefaresh", "lblSefaresh1", pageField(o, "CurSefaresh"));
    both("lblTotal", "lblTotal1", pageField(o, "CurSefaresh"));
    both("lblTakhfif", "lblTakhfif1", pageField(o, "CurTakhfif"));
    both("lblHamle", "lblHamle1", pageField(o, "CurHamle"));
    both("lblCol", "lblCol1", pageField(o, "CurTotal"));
    both("lblService", "lblService1", pageField(o, "CurServies"));
    both("lblSayer", "lblSayer1", pageField(o, "CurSayer"));
    both("lblDescSayer", "lblDescSayer1", pageField(o, "txtDescSayer"));
    both("lblPakage", "lblPakage1", pageField(o, "CurPakage"));
    both("lblMaliyat", "lblMaliyat1", pageField(o, "3Maliyat"));
    fill::loadLogo(control(lit(u"imgArm")));
    fill::loadLogo(control(lit(u"imgArm1")));
    setLines(fill::orderLines(db(), job().orderId));
    if (const std::optional<QSqlRecord> shop = fill::shopRow(db()))
        both("lblAddress2", "lblAddress21", pageField(*shop, "txtAddress") + kPhone + pageField(*shop, "TelAdd"));
}

} // namespace tarvelo::invoices
