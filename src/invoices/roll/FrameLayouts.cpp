/*
 * Lays out and fills the roll receipts of a restaurant order: a basic invoice in three designs,
 * three large invoices, a kitchen ticket without line prices and a short stub. Constructors build
 * the bands and place named controls as {left, right, top, height}; dataInitialize() later finds
 * the controls by those same names, so a renamed control must be renamed in both places. The
 * invoices share FrameInvoice::dataInitialize(), which skips most boxes a design lacks and calls
 * afterLines() once the order lines are set. The ticket and the stub fill themselves and cancel
 * when the order is not found.
 */
#include "invoices/roll/FrameLayouts.h"
#include "common/text/Literal.h"
#include "customers/core/reader/CustomerByCode.h"
#include "invoices/fill/RollTexts.h"
#include "invoices/roll/RollLayouts.h"

#include "customers/core/CustomerBalance.h"

#include <cmath>

namespace tarvelo::invoices {

namespace {

const QColor kFrameGrey(0xE0, 0xE0, 0xE0);
using report::kFigureGap;

QString frameField(const QSqlRecord &r, const char *column) { return fill::plain(r, QString::fromLatin1(column)); }

// Takes the result of findControl() directly, so a null label is accepted and ignored. The grey
// goes on only with a text: an empty message leaves no blank grey strip on the paper.
void message(report::Control *label, const QString &text)
{
    if (!label)
        return;
    label->text = text;
    if (!text.isEmpty())
        label->setOpaque(kFrameGrey);
}

// The head of the basic invoice: title, logo, number, date and time,
// subscription, customer, table, address, and the note on a row of its own.
void basicHead(report::Section &h, int width)
{
    // The rows are stacked by hand: 1134, 1488, 1843 and 2197 are the tops of boxes 354 high, and
    // the note ends at 2551. The column heads of RptFactorHot start at 2552, so a taller row here
    // runs into them.
    h.label(lit(u"lblName"), {71, width, 0, 425}).setFont(report::FontSpec::fromRoute(lit(u"Times New Roman"), 12, lit(u"Bold")));
    h.picture(lit(u"imgArm"), {width - 992, width, 425, 709});
    h.label(lit(u"Label16"), {2268, width - 992, 496, 425}, QStringLiteral(":شماره"));
    // The number at its longest stands a figure gap from the date.
    h.label(lit(u"lblNumFact"), {1134 + kFigureGap, 2268, 496, 425}).setFont(report::FontSpec::title(12));
    h.label(lit(u"lblDate"), {71, 1134, 496, 283});
    h.label(lit(u"lblTime"), {71, 1134, 780, 283});
    // The subscription code holds its fifteen digits and the table its
    // code's ten, each a figure gap from the next caption; the customer's
    // name has the row below to itself, so a long one wraps there.
    h.label(lit(u"Label32"), {3260, width, 1134, 354}, QStringLiteral(":اشتراک"));
    h.label(lit(u"lblCodeMoshtari"), {1630 + kFigureGap, 3260 - kFigureGap, 1134, 354});
    h.label(lit(u"Label17"), {1134, 1630, 1134, 354}, QStringLiteral(":ميز"));
    h.label(lit(u"lblMize"), {71, 1134 - kFigureGap, 1134, 354});
    h.label(lit(u"Label19"), {3260, width, 1488, 354}, QStringLiteral(":مشتري"));
    h.label(lit(u"lblMoshtari"), {71, 3260 - kFigureGap, 1488, 354});
    h.label(lit(u"lblAddress1"), {71, width, 1843, 354});
    h.label(lit(u"lblDesc"), {71, width, 2197, 354});
}

// The footer of the basic invoice.
void basicFooter(report::Section &f, int width, int barcodeTop, int barcodeHeight, int ruleAt, int message2Top,
                 int message2Height)
{
    // Lines take two {x, y} points, unlike the {left, right, top, height} of the boxes.
    f.line(lit(u"Line1"), {71, 0}, {double(width), 0});
    const int mid = width / 2;
    // One footer row holds two caption and value pairs, captions 709 wide at the right of each
    // half. For a width of 3898 the middle is 1949: captions stand at 3189 to 3898 and 1240 to
    // 1949, values at the left of each, the last one from 71 to 1240.
    const auto row = [&](int top, const char *capR, const char *valR, const char *capL, const char *valL,
                         const QString &textR, const QString &textL) {
        f.label(QString::fromLatin1(capR), {width - 709, width, top, 354}, textR).setOpaque(kFrameGrey);
        // A long cash box's name wraps a blank from the caption at its left.
        f.label(QString::fromLatin1(valR), {mid + kFigureGap, width - 709, top, 354});
        f.label(QString::fromLatin1(capL), {mid - 709, mid, top, 354}, textL).setOpaque(kFrameGrey);
        f.label(QString::fromLatin1(valL), {71, mid - 709, top, 354});
    };
    // Four rows of 354 from 71 end at 1488, exactly where the payable's band begins.
    row(71, "Label20", "lblKarbar", "Label28", "lblTotal", QStringLiteral("صندوق"), QStringLiteral(":مبلغ کل"));
    // The service charge takes the row the design left empty beside "تعداد".
    row(425, "Label31", "lblServies", "Label30", "lblTakhfif", QStringLiteral(":سرويس"), QStringLiteral(":تخفيف"));
    row(780, "Label39", "lblMaliyat", "Label34", "lblHamle", QStringLiteral(":ماليات"), QStringLiteral(":حمل"));
    row(1134, "Label42", "lblBaste", "Label41", "lblSayer", QStringLiteral("بسته بندي"), QStringLiteral(":ساير"));
    // The payable gets the widest box of the footer: nothing of it is cut.
    f.label(lit(u"lblMahal"), {2835 + kFigureGap, width, 1488, 425}, QStringLiteral("محل سرو")); // a blank from the payable's caption
    f.label(lit(u"Label15"), {1984, 2835, 1488, 425}, QStringLiteral(":قابل پرداخت")).setOpaque(kFrameGrey);
    f.label(lit(u"lblCol"), {71, 1984, 1488, 425}).setOpaque(kFrameGrey).setFont(report::FontSpec::title(11.5));
    // The address, the first message and the second message follow downwards. The first ends at
    // 2905, so message2Top must stay below that, and the callers choose ruleAt so that the rule
    // clears the bottom of the second message.
    f.label(lit(u"lblAddress2"), {71, width, 1984, 425}).setAlign(report::Align::Center);
    f.label(lit(u"lblSh01"), {71, width, 2480, 425}).setAlign(report::Align::Center);
    f.label(lit(u"lblSh02"), {71, width, message2Top, message2Height}).setAlign(report::Align::Center);
    f.line(lit(u"Line2"), {71, double(ruleAt)}, {double(width), double(ruleAt)});
    f.barcode(lit(u"Barcode1"), {71, width, barcodeTop, barcodeHeight});
}

// The head and footer of the large invoices (unit price column, every charge
// on its own line).
void largeHead(report::Section &h, int width)
{
    // Expects the caller's page header to be tall enough for the column heads, which hang from its
    // bottom at height - 425 while the other boxes have fixed tops. With 4470 they start at 4045,
    // under the note that ends at 3968; with 4215 they start at 3790, inside the note's row, which
    // is why RptFactorHot8BigE hides the note.
    h.label(lit(u"lblName"), {0, width, 0, 780}).setFont(report::FontSpec::title(14));
    h.picture(lit(u"imgArm"), {1205, 2835, 780, 1346});
    h.label(lit(u"Label16"), {2835, width, 850, 354}, QStringLiteral(":شماره فاكتور"));
    h.label(lit(u"lblNumFact"), {2835, width, 1205, 850}).setFont(report::FontSpec::title(16));
    h.label(lit(u"Label32"), {71, 1134, 850, 354}, QStringLiteral(":كد اشتراك"));
    h.label(lit(u"lblCodeMoshtari"), {71, 1134, 1205, 850});
    h.label(lit(u"lblTime"), {2835, width, 2197, 354});
    h.label(lit(u"Label17"), {2409, 2835, 2197, 354}, QStringLiteral(":ميز"));
    h.label(lit(u"lblMize"), {1134, 2409, 2197, 354});
    h.label(lit(u"lblDate"), {71, 1134, 2197, 354});
    h.label(lit(u"Label19"), {3047, width, 2622, 354}, QStringLiteral(":مشتري"));
    h.label(lit(u"lblMoshtari"), {71, 3047, 2622, 354});
    h.label(lit(u"lblAddress1"), {71, width, 3047, 567});
    h.label(lit(u"lblDesc"), {71, width, 3614, 354});
    // The heads over the columns of largeDetail().
    h.label(lit(u"Label6"), {2620, width, h.height - 425, 355}, QStringLiteral("نام كالا")).setOpaque(kFrameGrey);
    // The heads change at 2620, 1735 and 1135, while the boxes of largeDetail() change at 2590,
    // 1705 and 1105. Move a column in both functions, or figures drift from under their heads.
    h.label(lit(u"Label33"), {1735, 2620, h.height - 425, 355}, QStringLiteral("في")).setOpaque(kFrameGrey);
    h.label(lit(u"Label34"), {1135, 1735, h.height - 425, 355}, QStringLiteral("تعداد")).setOpaque(kFrameGrey);
    h.label(lit(u"Label35"), {71, 1135, h.height - 425, 355}, QStringLiteral("قيمت")).setOpaque(kFrameGrey);
}

void largeDetail(report::Section &d, int width)
{
    // Each figure keeps a blank from its neighbour at whatever size it is set:
    // "1" beside "1,500,000" never reads "11,500,000", nor a wrapped name's
    // last word and the price "زرشك150,000". At the longest quantity, unit
    // price and line amount (999.999, 999,999,999, 99,999,999,999) each
    // stands whole at 7 points.
    d.field(lit(u"txtName"), lit(u"NameGhaza"), {2590 + kFigureGap, width, 0, 400}).setCanGrow();
    d.field(lit(u"txtCurVahed"), lit(u"MablaghVahesd"), {1705 + kFigureGap, 2590, 0, 400}, lit(u"#,##0"));
    d.field(lit(u"txtTedad"), lit(u"TedadSefaresh"), {1105 + kFigureGap, 1705, 0, 400});
    d.field(lit(u"txtCurCol"), lit(u"MablaghCol"), {71, 1105, 0, 400}, lit(u"#,##0"));
}

// Places the charges in pairs, then the payable, the messages, the address, the rule and the
// barcode. Only the rule and the barcode are left to the caller, because the large layouts end
// their footers differently; the address ends at 4181, so ruleAt has to lie below that.
void largeFooter(report::Section &f, int width, int ruleAt, int barcodeTop)
{
    f.line(lit(u"Line3"), {71, 71}, {double(width), 71});
    // The caption takes the rightmost 709 of the pair and the value gets what is left, less a
    // figure gap. With left 2126 and right 3827 the caption stands at 3118 to 3827 and the value
    // runs from 2126 to just short of 3118.
    const auto pair = [&](const char *cap, const QString &text, const char *value, int left, int right, int top) {
        const int capWidth = 709;
        f.label(QString::fromLatin1(cap), {right - capWidth, right, top, 354}, text).setOpaque(kFrameGrey);
        // A blank between the value and its caption, which its words may fill.
        f.label(QString::fromLatin1(value), {left, right - capWidth - kFigureGap, top, 354});
    };
    pair("Label41", QStringLiteral("سرويس"), "CurServies", 2126, width, 142);
    pair("Label28", QStringLiteral(":مبلغ کل"), "lblTotal", 71, 2126, 142);
    // This caption reads "other" although its value box is called lblNafar; the constructors point
    // m_otherCharges at that name so that CurSayer lands here. On the kitchen ticket the same name
    // holds the number of persons.
    pair("Label31", QStringLiteral("ساير"), "lblNafar", 2126, width, 496);
    pair("Label30", QStringLiteral(":تخفيف"), "lblTakhfif", 71, 2126, 496);
    pair("Label39", QStringLiteral(":ارزش افزوده"), "lblMaliyat", 2126, width, 850);
    pair("Label37", QStringLiteral(":حمل"), "lblHamle", 71, 2126, 850);
    f.label(lit(u"Label42"), {2835, width, 1205, 354}, QStringLiteral("بسته بندي")).setOpaque(kFrameGrey);
    f.label(lit(u"lblBaste"), {2835, width, 1559, 354});
    f.label(lit(u"Label15"), {1630, 2835, 1346, 567}, QStringLiteral("قابل پرداخت")).setOpaque(kFrameGrey);
    report::Control &payable = f.label(lit(u"lblCol"), {142, 1559, 1346, 497});
    // The white figure depends on the black box behind it: change both colours together, or the
    // amount due vanishes on white paper.
    payable.setOpaque(Qt::black);
    payable.foreColor = Qt::white;
    f.label(lit(u"lblMahal"), {2835 + kFigureGap, width, 1913, 354}).setOpaque(kFrameGrey); // a blank from the cash box's name
    f.label(lit(u"lblKarbar"), {1630, 2835, 1913, 354});
    f.label(lit(u"lblSh01"), {71, width, 2268, 567});
    f.label(lit(u"lblSh02"), {71, width, 2906, 567});
    f.label(lit(u"lblAddress2"), {71, width, 3543, 638});
    f.line(lit(u"Line2"), {0, double(ruleAt)}, {double(width), double(ruleAt)});
    f.barcode(lit(u"Barcode1"), {142, width - 71, barcodeTop, 567});
}

} // namespace

// Lets one dataInitialize() serve designs with different boxes. The plain large invoice, for
// example, has no table, address or barcode, and those calls simply do nothing there.
void FrameInvoice::putIf(const QString &name, const QString &text)
{
    if (report::Control *c = findControl(name))
        c->text = text;
}

// The check comes first so that putAmount() is called only for a box the design has.
void FrameInvoice::putAmountIf(const QString &name, const QSqlRecord &row, const char *column)
{
    if (findControl(name))
        putAmount(name, row, column);
}

// Fills the bands in a fixed order: order fields and amounts, order lines, shop messages, customer
// balance, the layout's own afterLines(), and last the footer's height and the barcode. The
// balance comes after the messages because it hides the first of them.
void FrameInvoice::dataInitialize()
{
    put(lit(u"lblName"), fill::title(session().restaurantName, job().printedFromSave));
    useRoutePrinter();
    const QSqlRecord o = requireOrder();
    putIf(lit(u"lblNumFact"), frameField(o, "NumberSefaresh"));
    putIf(lit(u"lblMize"), frameField(o, "NumberMiz"));
    putIf(lit(u"lblMoshtari"), frameField(o, "NameMoshtari"));
    putIf(lit(u"lblCodeMoshtari"), frameField(o, "CodeMoshtari"));
    putIf(lit(u"lblAddress1"), fill::customerAddress(o, true));
    putIf(lit(u"lblTime"), fill::hoursMinutes(o.value(lit(u"TimeSabtSefaresh"))));
    putIf(lit(u"lblDate"), frameField(o, "DateSefaresh"));
    putIf(lit(u"lblKarbar"), session().cashBox);
    putAmountIf(lit(u"lblTotal"), o, "CurSefaresh");
    putAmountIf(lit(u"lblTakhfif"), o, "CurTakhfif");
    putAmountIf(lit(u"lblHamle"), o, "CurHamle");
    putAmountIf(lit(u"lblCol"), o, "CurTotal");
    putAmountIf(lit(u"lblMaliyat"), o, "3Maliyat");
    // The target is a member because the designs name this box differently: CurServies in the
    // large footer, lblServies in the basic one. The other charges below are handled the same way,
    // through m_otherCharges.
    putAmountIf(m_serviceBox, o, "CurServies");
    putIf(lit(u"lblDesc"), frameField(o, "DescSefaresh"));
    putIf(lit(u"lblMahal"), context().workGroupName);
    putAmountIf(m_otherCharges, o, "CurSayer");
    putAmountIf(lit(u"lblBaste"), o, "CurPakage");
    if (report::Control *logo = findControl(lit(u"imgArm")))
        fill::loadLogo(*logo);
    setLines(fill::orderLines(db(), job().orderId));

    // Without a shop row the two messages and the address are left as the constructor made them,
    // and the messages get no grey.
    if (std::optional<QSqlRecord> shop = fill::shopRow(db())) {
        message(findControl(lit(u"lblSh01")), frameField(*shop, "Payam1"));
        message(findControl(lit(u"lblSh02")),
                fill::secondMessage(db(), switches(), SecondMessage::SayingOneLine, frameField(*shop, "Payam2")));
        putIf(lit(u"lblAddress2"), fill::shopAddress(*shop));
    }
    // A layout that turns m_balanceLine on must declare lblSh01, lblM1, lblMCur and lblM2, since
    // they are fetched below without the null check used elsewhere. Here RptFactorHot8Big does so.
    if (m_balanceLine && switches().customerDebt) {
        // The balance of the printed order's own customer, this order included.
        const qint64 customer = qint64(o.value(lit(u"CodeMoshtari")).toDouble());
        customers::CustomerBalance book(db());
        // An order with an empty customer code converts to 0 and is skipped, as is a customer for
        // whom bookAccount() fails. In both cases the first message stays visible and the balance
        // labels stay hidden.
        if (customer != 0 && book.bookAccount(customer)) {
            // The balance line lies on the same paper as the first message, 2268 to 2835, so the
            // message has to go before the three labels are shown or they would print over each
            // other.
            control(lit(u"lblSh01")).visible = false;
            for (const char *c : {"lblM1", "lblMCur", "lblM2"})
                control(QString::fromLatin1(c)).visible = true;
            const double balance = book.balance(customer, session().fiscalYear.toInt());
            // A positive balance is what the customer owes, a negative one is credit. The sign is
            // never printed, only the word tells them apart: -250000 is shown as its absolute
            // value beside kBalanceCredit.
            if (balance > 0) {
                put(lit(u"lblMCur"), fill::grouped(balance));
                put(lit(u"lblM2"), kBalanceOwes);
            } else if (balance < 0) {
                put(lit(u"lblMCur"), fill::grouped(std::fabs(balance)));
                put(lit(u"lblM2"), kBalanceCredit);
            } else {
                // At zero lblM2 is not touched and keeps kBalanceIs, the word the constructor gave
                // it.
                put(lit(u"lblMCur"), QStringLiteral("0"));
            }
            // The word stands beside the balance at the right of their row.
            report::Control &figure = control(lit(u"lblMCur"));
            report::Control &word = control(lit(u"lblM2"));
            // Measures the figure in its own font with a width limit of 1e6, so that it does not
            // wrap, then rounds up and adds 20 as slack.
            const int needed = int(std::ceil(report::neededRect(figure.font, 1e6, figure.text, false).width())) + 20;
            // The box shrinks towards its right edge and never grows beyond its designed left.
            // With right at 3827, a need of 500 moves left to 3327 and the word then ends a figure
            // gap before that; a need of 3000 would give 827, so the designed 1276 is kept. This
            // must follow the assignment of the text, which is what gets measured.
            figure.place.left = std::max(figure.place.left, figure.place.right - needed);
            word.place.right = figure.place.left - kFigureGap;
        }
    }
    // The hook for what a single design adds: the Latin names of RptFactorHot8BigE and the charge
    // rows of RptFactorHot8BigSade. It runs with the order's lines already set.
    afterLines(o);
    // With the courier barcode switched off the footer is cut to a height that ends above the
    // barcode, which saves paper. The height is assigned outright, so it replaces whatever a hook
    // gave the footer; a layout without a positive value keeps its footer as it is.
    if (m_footerWithoutBarcode > 0 && !switches().courierBarcode)
        section(lit(u"ReportFooter")).height = m_footerWithoutBarcode;
    // The number is put in even when the footer has been cut: the height, not an empty value, is
    // what keeps the barcode out.
    putIf(lit(u"Barcode1"), frameField(o, "NumberSefaresh"));
}

// --- basic, in three designs --------------------------------------------------------

RptFactorHot::RptFactorHot(const Session &session, const app::settings::PrintContext &context, Design design)
    : FrameInvoice(session, context)
{
    // The three designs share the head and the amount column and differ in the item columns and
    // the footer's measures. StandardFont adds a code column, WithoutCode moves the quantity
    // beside the amount, and Basic has the quantity at the far right with no code.
    const int width = 3898;
    setRoll(width);
    setCaption(QStringLiteral("فاكتور فروش"));
    reportHeader(0);
    const bool standard = design == Design::StandardFont;
    report::Section &h = pageHeader(2906);
    basicHead(h, width);
    // The heads fill the last 354 of the page header: 2906 - 354 = 2552, one unit below the end of
    // the note's row.
    const int headings = h.height - 354;
    report::Section &d = detail(360);
    // A quantity box holds the longest quantity (999.999) at the body size,
    // a figure gap from the amount, the code and the name beside it.
    const int quantity = 600;
    if (design == Design::WithoutCode) {
        // The column's left edge leaves room for a gap and a full quantity box beside the amount,
        // so the quantity still measures 600 after its own gap is taken off.
        const int name = 1134 + kFigureGap + quantity;
        h.label(lit(u"Label6"), {name, 3827, headings, 354}, QStringLiteral("نام کالا")).setOpaque(kFrameGrey);
        h.label(lit(u"Label7"), {1134, name, headings, 354}, QStringLiteral("تعداد")).setOpaque(kFrameGrey);
        d.field(lit(u"txtName"), lit(u"NameGhaza"), {name + kFigureGap, 3827, 0, 360}).setCanGrow(); // a blank from the quantity
        d.field(lit(u"txtTedad"), lit(u"TedadSefaresh"), {1134 + kFigureGap, name, 0, 360});
    } else {
        // The code column takes 284 from the right: with it the quantity's head ends at 3543 and
        // its box a gap earlier, without it both end at 3827. The quantity box is 600 wide either
        // way, so it is the name that gives up the space.
        const int right = standard ? 3827 - 284 : 3827;
        const int quantityRight = standard ? right - kFigureGap : right;
        const int quantityLeft = quantityRight - quantity;
        if (standard) {
            h.label(lit(u"lblCode"), {right, 3827, headings, 354}).setOpaque(kFrameGrey);
            d.field(lit(u"txtCode"), lit(u"R_CodeGhaza"), {right, 3827, 0, 360});
        }
        // The heads meet edge to edge as one grey band, using right and quantityLeft, while the
        // boxes beneath keep gaps between them. That is why the quantity's head ends at right and
        // its box at quantityRight.
        h.label(lit(u"Label7"), {quantityLeft, right, headings, 354}, QStringLiteral("تعداد")).setOpaque(kFrameGrey);
        h.label(lit(u"Label6"), {1134, quantityLeft, headings, 354}, QStringLiteral("نام کالا")).setOpaque(kFrameGrey);
        d.field(lit(u"txtTedad"), lit(u"TedadSefaresh"), {quantityLeft, quantityRight, 0, 360}).setAlign(report::Align::Center);
        d.field(lit(u"txtName"), lit(u"NameGhaza"), {1134 + kFigureGap, quantityLeft - kFigureGap, 0, 360}).setCanGrow(); // a blank from the amount and the quantity
    }
    h.label(lit(u"Label9"), {71, 1134, headings, 354}, QStringLiteral("مبلغ کل")).setOpaque(kFrameGrey);
    d.field(lit(u"txtCurCol"), lit(u"MablaghCol"), {71, 1134, 0, 360}, lit(u"#,##0"));
    pageFooter(0);
    // The numbers passed are width, barcode top and height, rule, and second message top and
    // height. They depend on each other: for StandardFont the message ends at 3118 + 354 = 3472,
    // where the rule is drawn, and the barcode follows at 3543.
    switch (design) {
    case Design::StandardFont:
        basicFooter(reportFooter(4275), width, 3543, 638, 3472, 3118, 354); // the rule below the second saying, however it wraps
        // Between the rule at 3472 and the barcode at 3543, so the shortened footer still ends
        // with its rule.
        m_footerWithoutBarcode = 3480;
        break;
    case Design::WithoutCode:
        basicFooter(reportFooter(4215), width, 3685, 496, 3614, 2976, 567);
        // Below the second message, which ends at 2976 + 567 = 3543, and above the rule at 3614,
        // so here the rule goes together with the barcode. Basic has the same tops and uses the
        // same height.
        m_footerWithoutBarcode = 3580;
        break;
    case Design::Basic:
        basicFooter(reportFooter(4335), width, 3685, 567, 3614, 2976, 567);
        m_footerWithoutBarcode = 3580;
        break;
    }
}

// --- large ----------------------------------------------------------------------------

RptFactorHot8Big::RptFactorHot8Big(const Session &session, const app::settings::PrintContext &context)
    : FrameInvoice(session, context)
{
    const int width = 3827;
    setRoll(width);
    setCaption(QStringLiteral("فاكتور فروش"));
    reportHeader(0);
    largeHead(pageHeader(4470), width);
    largeDetail(detail(420), width);
    pageFooter(0);
    report::Section &f = reportFooter(5220);
    // The rule at 4394 and the barcode at 4535 lie below the address, and the barcode ends at
    // 5102, within the 5220 of the band.
    largeFooter(f, width, 4394, 4535);
    f.label(lit(u"lblUser"), {71, 1630, 1913, 354}).setVisible(false);
    // The balance line shares the band of the first message: the sentence on
    // its first row, the balance (up to "999,999,999,999,999") and its word
    // on the second, a blank apart.
    f.label(lit(u"lblM1"), {71, width, 2268, 283}, kBalanceLine).setVisible(false);
    f.label(lit(u"lblMCur"), {1276, width, 2551, 283}).setVisible(false);
    f.label(lit(u"lblM2"), {71, 1276 - kFigureGap, 2551, 283}, kBalanceIs).setVisible(false);
    // Tells dataInitialize() which boxes of largeFooter() take the other charges and the service
    // charge; the names must match those used there.
    m_otherCharges = lit(u"lblNafar");
    m_serviceBox = lit(u"CurServies");
    m_balanceLine = true;
    // Ends after the address at 4181 and before the rule at 4394, so both rule and barcode are
    // dropped.
    m_footerWithoutBarcode = 4365;
}

RptFactorHot8BigE::RptFactorHot8BigE(const Session &session, const app::settings::PrintContext &context)
    : FrameInvoice(session, context)
{
    const int width = 3898;
    setRoll(width);
    setCaption(QStringLiteral("فاكتور فروش"));
    reportHeader(0);
    report::Section &h = pageHeader(4215);
    largeHead(h, width);
    // The note would lie under the column heads in this shorter page header. It is still filled
    // with the order's description, but does not print. The result of find() is used unchecked, so
    // this must stay after largeHead().
    h.find(lit(u"lblDesc"))->visible = false;
    // 780 is the 400 of the item row plus the 380 of the Latin name beneath it.
    report::Section &d = detail(780);
    largeDetail(d, width);
    // A long name wraps; the Latin name's row under it moves down.
    report::Control &latin = d.label(lit(u"txtNameE"), {1417, 3756, 400, 380});
    latin.font = report::FontSpec::fromRoute(lit(u"Calibri"), 12, lit(u"Bold"));
    // An invisible box of no size, there only to carry each line's item code to the handler below,
    // which needs it to look up the Latin name.
    d.field(lit(u"txtItemCode"), lit(u"R_CodeGhaza"), {0, 0, 0, 0}).setVisible(false);
    // Looks the name up in m_latin when a band is formatted, not now: the map is still unfilled in
    // the constructor and is loaded by afterLines(). The handler holds this, so it relies on the
    // layout outliving its bands' formatting.
    d.onFormat = [this](report::Section &band) {
        const qint64 code = band.find(lit(u"txtItemCode"))->value.toLongLong();
        band.find(lit(u"txtNameE"))->text = m_latin.value(code); // an item off the menu leaves the row empty
    };
    pageFooter(0);
    report::Section &f = reportFooter(4980);
    largeFooter(f, width, 4252, 4323);
    // Both boxes are hidden rather than left out, because largeFooter() declares them for the two
    // layouts that use it. Filling them later does not make them visible.
    f.find(lit(u"lblMahal"))->visible = false;
    f.find(lit(u"lblKarbar"))->visible = false;
    f.label(lit(u"Label44"), {1630, width, 4890, 354}, QStringLiteral("نام كاربر")).setVisible(false);
    f.label(lit(u"lblUser"), {71, 1630, 4890, 354}).setVisible(false);
    m_otherCharges = lit(u"lblNafar");
    m_serviceBox = lit(u"CurServies");
    // Just below the rule at 4252 and above the barcode at 4323: this design keeps its rule when
    // the barcode is off.
    m_footerWithoutBarcode = 4265;
}

// Loads the Latin names of this order's items, which the detail's format handler reads by item
// code, so it has to run before the lines are formatted.
void RptFactorHot8BigE::afterLines(const QSqlRecord &) { m_latin = fill::latinNames(db(), job().orderId); }

RptFactorHot8BigSade::RptFactorHot8BigSade(const Session &session, const app::settings::PrintContext &context)
    : FrameInvoice(session, context)
{
    const int width = 3898;
    setRoll(width);
    setCaption(QStringLiteral("فاكتور فروش"));
    reportHeader(0);
    // Has its own head instead of largeHead(): the logo comes first, the name under it, and the
    // column heads end at 2835 + 354 = 3189, the full height of the band.
    report::Section &h = pageHeader(3189);
    h.picture(lit(u"imgArm"), {1205, 2835, 0, 1134});
    h.label(lit(u"lblName"), {0, width, 1134, 567}).setFont(report::FontSpec::title(14));
    h.label(lit(u"Label16"), {2835, width, 1701, 354}, QStringLiteral(":شماره فاكتور"));
    h.label(lit(u"lblNumFact"), {1630, 2835, 1701, 354});
    h.label(lit(u"lblDate"), {71, 1630, 1701, 354});
    h.label(lit(u"Label19"), {3189, width, 2055, 354}, QStringLiteral(":نام"));
    h.label(lit(u"lblMoshtari"), {1630 + kFigureGap, 3189, 2055, 354}); // a long name wraps a blank from the hour
    h.label(lit(u"lblTime"), {71, 1630, 2055, 354});
    h.label(lit(u"Label32"), {3189, width, 2409, 354}, QStringLiteral(":كد"));
    h.label(lit(u"lblCodeMoshtari"), {1630, 3189, 2409, 354});
    // The column heads on a row of their own, under the code.
    h.label(lit(u"Label6"), {2126, width, 2835, 354}, QStringLiteral("شرح"));
    report::Section &d = detail(400);
    // Replaces the place given at creation, narrowing the name's head from 2126 to 2620 at its
    // left so that three more heads fit. The order here is name, quantity, unit price, amount; in
    // largeDetail() the unit price comes before the quantity.
    h.find(lit(u"Label6"))->place = {2620, width, 2835, 354};
    h.label(lit(u"Label34"), {2020, 2620, 2835, 354}, QStringLiteral("تعداد"));
    h.label(lit(u"Label33"), {1135, 2020, 2835, 354}, QStringLiteral("في"));
    h.label(lit(u"Label35"), {71, 1135, 2835, 354}, QStringLiteral("قيمت"));
    // The longest quantity, unit price and line amount each whole at 7 points.
    d.field(lit(u"txtName"), lit(u"NameGhaza"), {2590 + kFigureGap, width, 0, 400}).setCanGrow();
    d.field(lit(u"txtTedad"), lit(u"TedadSefaresh"), {1990 + kFigureGap, 2590, 0, 400});
    d.field(lit(u"txtCurVahed"), lit(u"MablaghVahesd"), {1105 + kFigureGap, 1990, 0, 400}, lit(u"#,##0"));
    d.field(lit(u"txtCurCol"), lit(u"MablaghCol"), {71, 1105, 0, 400}, lit(u"#,##0"));
    pageFooter(0);
    report::Section &f = reportFooter(2835);
    f.line(lit(u"Line1"), {71, 71}, {double(width), 71});
    f.label(lit(u"Label28"), {2126, width, 142, 354}, QStringLiteral(":مبلغ کل"));
    f.label(lit(u"lblTotal"), {71, 2126, 142, 354});
    f.label(lit(u"Label30"), {2126, width, 496, 354}, QStringLiteral(":تخفيف"));
    f.label(lit(u"lblTakhfif"), {71, 2126, 496, 354});
    // Caption and figure form one black bar across the width, so they share top and height and
    // both need white text.
    f.label(lit(u"Label15"), {2126, width, 850, 425}, QStringLiteral("قابل پرداخت")).setOpaque(Qt::black).foreColor = Qt::white;
    report::Control &payable = f.label(lit(u"lblCol"), {71, 2126, 850, 425});
    payable.setOpaque(Qt::black);
    payable.foreColor = Qt::white;
    f.label(lit(u"lblSh01"), {71, width, 1346, 425});
    f.label(lit(u"lblSh02"), {71, width, 1772, 425});
    f.label(lit(u"lblAddress2"), {71, width, 2197, 567});
}

// Completes the footer from the order's charges once they are known. The numbers repeat the
// constructor's: 850 is the top of the payable's row, 71 and 3898 its outer edges, 1772 the top of
// the second message. Change them there and here together.
void RptFactorHot8BigSade::afterLines(const QSqlRecord &order)
{
    // The plain design has boxes for the items and the discount only: every
    // other part of the payable gets a row above it.
    addChargeRows(section(lit(u"ReportFooter")), 850, 71, 3898, order,
                  kOtherCharges, 1772);
}

// --- kitchen ticket one -----------------------------------------------------------------

RptFactorHotNoCur::RptFactorHotNoCur(const Session &session, const app::settings::PrintContext &context)
    : InvoiceLayout(session, context)
{
    const int width = 3827;
    setRoll(width);
    // Holds only the correction banner; dataInitialize() shows the band for a correction and hides
    // it for other tickets.
    report::Section &banner = reportHeader(765);
    banner.label(lit(u"Label25"), {0, width, 0, 709}, kCorrectionBanner).setFont(report::FontSpec::title(20.5));
    report::Section &h = pageHeader(2692);
    h.label(lit(u"lblName"), {71, width, 0, 425});
    h.label(lit(u"Label16"), {3189, width, 425, 425}, QStringLiteral(":شماره"));
    h.label(lit(u"lblNumFact"), {1984, 3189, 425, 425}).setFont(report::FontSpec::title(14.5));
    h.label(lit(u"lblDate"), {71, 1134, 425, 283});
    h.label(lit(u"lblTime"), {71, 1134, 709, 283});
    h.label(lit(u"Label17"), {3189, width, 850, 354}, QStringLiteral(":ميز"));
    h.label(lit(u"lblMize"), {1984 + report::kFigureGap, 3189, 850, 354}); // a blank from the persons' caption
    h.label(lit(u"Label23"), {1559, 1984, 850, 354}, QStringLiteral(":نفرات"));
    h.label(lit(u"lblNafar"), {1134, 1559, 850, 354}); // beside its caption, clear of the time and the customer
    h.label(lit(u"Label19"), {3189, width, 1205, 354}, QStringLiteral(":مشتري"));
    h.label(lit(u"lblMoshtari"), {71, 3189, 1205, 354});
    h.label(lit(u"Label22"), {3189, width, 1559, 354}, QStringLiteral(":كداشتراك"));
    h.label(lit(u"lblCodeMoshtari"), {1984, 3189 - report::kFigureGap, 1559, 354}); // a figure gap from the caption's colon
    h.label(lit(u"lblAddress1"), {71, 1984, 1559, 354});
    h.label(lit(u"lblMahal"), {71, width, 1630, 425}, QStringLiteral("محل سرو")).setOpaque(kFrameGrey).setBold();
    // The column heads under the serve place's band.
    h.label(lit(u"lblCode"), {3402, width, 2338, 354}, QStringLiteral("کد")).setOpaque(kFrameGrey);
    h.label(lit(u"Label6"), {709, 3402, 2338, 354}, QStringLiteral("نام کالا")).setOpaque(kFrameGrey);
    h.label(lit(u"Label7"), {71, 709, 2338, 354}, QStringLiteral("تعداد")).setOpaque(kFrameGrey);
    // Moves the serve place from 1630 to 1913, directly under the customer code's row (1559 +
    // 354). It then ends at 2338, where the column heads begin, and these end at 2692 with the
    // band.
    h.find(lit(u"lblMahal"))->place = {71, width, 1913, 425};
    // The group exists for its footer, which carries the customer's interests after the items. It
    // starts hidden, so a ticket without interests spends no paper on it.
    group(lit(u"GroupHeader1"), 0, lit(u"GroupFooter1"), 850);
    section(lit(u"GroupFooter1")).label(lit(u"lblAlagheh"), {71, width, 71, 709});
    section(lit(u"GroupFooter1")).visible = false;
    report::Section &d = detail(585);
    d.field(lit(u"txtCode"), lit(u"R_CodeGhaza"), {3402, width, 0, 567});
    // Unlike the code and the quantity, the name is a plain label with no column bound to it; the
    // finished band is then handed to nameWithNote().
    d.label(lit(u"txtName"), {709 + kFigureGap, 3402, 0, 567}).setCanGrow(); // a blank from the quantity when it wraps
    d.field(lit(u"txtTedad"), lit(u"TedadSefaresh"), {71, 709, 0, 567});
    nameWithNote(d);
    pageFooter(0);
    report::Section &f = reportFooter(2126);
    f.label(lit(u"Label20"), {2268, width, 142, 354}, QStringLiteral("صندوق"));
    f.label(lit(u"lblKarbar"), {2268, width, 496, 354});
    f.label(lit(u"lblDesc"), {71, 2197, 142, 709});
    report::Control &total = f.label(lit(u"lblCol"), {71, 2197, 850, 567});
    total.setOpaque(Qt::black).setFont(report::FontSpec::title(12));
    total.foreColor = Qt::white;
    f.label(lit(u"lblServ"), {2268, width, 850, 567});
    f.barcode(lit(u"Barcode1"), {71, width, 1488, 567});
}

// Does not go through FrameInvoice, so the boxes are addressed with put() and have to exist. There
// are two ways out without printing: the order is not found, or ticketLines() returns nothing for
// this ticket.
void RptFactorHotNoCur::dataInitialize()
{
    put(lit(u"lblName"), fill::title(session().restaurantName, job().printedFromSave));
    useRoutePrinter();
    // Hides the whole black box, not just its text. The total is still written into it further
    // down, which has no effect on the paper.
    if (switches().kitchenNoAmounts)
        control(lit(u"lblCol")).visible = false;
    const std::optional<QSqlRecord> found = fill::order(db(), job().orderId);
    if (!found) {
        cancel(); // a ticket for an order that is not stored prints nothing, silently
        return;
    }
    const QSqlRecord &o = *found;
    putOrderIdentity(o);
    put(lit(u"lblKarbar"), session().cashBox);
    put(lit(u"lblDesc"), frameField(o, "DescSefaresh"));
    put(lit(u"lblCol"), fill::grouped(o.value(lit(u"CurTotal")).toDouble()));
    put(lit(u"lblMahal"), context().workGroupName);
    put(lit(u"lblNafar"), frameField(o, "TedadNafarServise"));
    // The interests band appears only if the switch is on, the customer is found by code and the
    // text is not empty. A missing customer counts as no interests, not as an error.
    if (switches().showInterests) {
        const auto customer = customers::customerByCode(db(), o.value(lit(u"CodeMoshtari")).toDouble());
        const QString interests = customer ? customer->interests : QString();
        if (!interests.isEmpty()) {
            put(lit(u"lblAlagheh"), interests);
            section(lit(u"GroupFooter1")).visible = true;
        }
    }
    section(lit(u"ReportHeader")).visible = job().correction;
    // An order can exist and still have nothing for this ticket; cancelling here avoids a slip
    // with a head and no items.
    const QVector<QVariantMap> lines = ticketLines();
    if (lines.isEmpty()) {
        cancel();
        return;
    }
    setLines(lines);
    put(lit(u"Barcode1"), frameField(o, "NumberSefaresh"));
}

// --- receipt stub -----------------------------------------------------------------------

RptFacTahFish::RptFacTahFish(const Session &session, const app::settings::PrintContext &context)
    : InvoiceLayout(session, context)
{
    // The roll is wider than the invoices' because the code column sits to the right of the other
    // boxes, from 3685 to 3969.
    setRoll(4005);
    // Places given as left, top, width, height.
    const auto at = [](int left, int top, int width, int height) { return report::Place{left, left + width, top, height}; };
    // The head carries everything but the items, the payable included, as the page bands and the
    // report footer have no height. Its rows start at 0, 354, 850 and 1346 and end at 1913, inside
    // the 1935.
    report::Section &h = reportHeader(1935);
    h.label(lit(u"lblName"), at(283, 0, 3402, 354)).setFont(report::FontSpec::title(10));
    h.label(lit(u"Label16"), at(2835, 354, 850, 496), QStringLiteral(":فاكتور")).setFont(report::FontSpec::title(10));
    // The number and the code, at their longest, a figure gap from the date and the work group beside them.
    h.label(lit(u"lblNumFact"), at(1630 + kFigureGap, 354, 1205 - kFigureGap, 496)).setFont(report::FontSpec::title(12));
    h.label(lit(u"lblDate"), at(283, 354, 1347, 496)).setFont(report::FontSpec::title(8.5));
    h.label(lit(u"Label32"), at(2835, 850, 850, 496), QStringLiteral(":اشتراک")).setFont(report::FontSpec::title(10));
    // at() adds left and width, so a gap added to the left must be taken from the width as well:
    // 1630 + gap and 1205 - gap still end at 2835, where the caption starts. Without the
    // subtraction the box would run into it.
    h.label(lit(u"lblCodeMoshtari"), at(1630 + kFigureGap, 850, 1205 - kFigureGap, 496)).setFont(report::FontSpec::title(10));
    h.label(lit(u"lblMahal"), at(283, 850, 1347, 496), QStringLiteral("محل سرو")).setOpaque(kFrameGrey).setBold();
    h.label(lit(u"Label15"), at(2339, 1346, 1346, 567), QStringLiteral(":قابل پرداخت")).setOpaque(kFrameGrey).setBold();
    h.label(lit(u"lblCol"), at(283, 1346, 2056, 567)).setFont(report::FontSpec::title(14.5));
    pageHeader(0);
    report::Section &d = detail(354);
    d.field(lit(u"txtCode"), lit(u"R_CodeGhaza"), at(3685, 0, 284, 354)).setFontSize(7);
    // A long name wraps, a blank from the quantity and the code.
    d.field(lit(u"txtName"), lit(u"NameGhaza"), at(1750 + kFigureGap, 0, 3685 - kFigureGap - 1750 - kFigureGap, 354)).setFontSize(8.5).setCanGrow();
    // The same rule gives a right edge of 1750 whatever the gap, and the amount below ends at 71 +
    // 1063 = 1134, one gap before the quantity begins.
    d.field(lit(u"txtTedad"), lit(u"TedadSefaresh"), at(1134 + kFigureGap, 0, 1750 - 1134 - kFigureGap, 354)).setFontSize(8.5);
    d.field(lit(u"txtCurCol"), lit(u"MablaghCol"), at(71, 0, 1063, 354), lit(u"#,##0")).setFontSize(8.5);
    pageFooter(0);
    reportFooter(0);
}

// Reads the order itself and fills only the few boxes the stub has. Unlike the kitchen ticket it
// does not check for empty lines, so a stored order without items still goes on with its head.
void RptFacTahFish::dataInitialize()
{
    put(lit(u"lblName"), session().restaurantName);
    useRoutePrinter();
    const std::optional<QSqlRecord> found = fill::order(db(), job().orderId);
    if (!found) {
        cancel(); // nothing to print for an order that is not stored; the stub stays silent
        return;
    }
    put(lit(u"lblNumFact"), frameField(*found, "NumberSefaresh"));
    put(lit(u"lblCodeMoshtari"), frameField(*found, "CodeMoshtari"));
    put(lit(u"lblDate"), frameField(*found, "DateSefaresh"));
    putAmount(lit(u"lblCol"), *found, "CurTotal");
    put(lit(u"lblMahal"), context().workGroupName);
    setLines(fill::orderLines(db(), job().orderId));
}

} // namespace tarvelo::invoices
