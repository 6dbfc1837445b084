/*
 * Builds the courier work report in two layouts, a narrow roll and a landscape A4 page, both
 * grouped by courier name. The constructors place the controls and bind them to columns;
 * dataInitialize() then fills in the heading and hands over the rows of the input. Controls are
 * found again by name, so a name used in a constructor must match the one looked up later. Row
 * numbers come from m_row, which the group header sets back to 0 and the detail section counts up.
 */
#include "orders/couriers/CourierReports.h"
#include "common/text/Literal.h"
#include "orders/couriers/CourierTexts.h"

namespace tarvelo::orders::couriers {

namespace {
const report::RegisteredLayout registeredRptPeyk8{"RptPeyk8"}, registeredRptPeyk{"RptPeyk"};
} // namespace

using namespace report;
namespace t = txt;

namespace {

// Used for the amounts of the roll, where a zero is printed as 0. The blank variant below serves
// the delivery grand total of both layouts.
const QString kMoney = QStringLiteral("#,##0");
const QString kMoneyOrBlank = QStringLiteral("#,#");

// Logo, restaurant name and title, as both layouts head their pages.
void header(Section &ph, int width)
{
    // A place reads left, right, top, height. The logo takes the rightmost 1000 units, and the
    // name and title share the width to its left, one under the other.
    ph.picture(lit(u"imgArm"), {width - 1000, width, 0, 800});
    ph.label(lit(u"lblName"), {0, width - 1000, 0, 400}).setFont(FontSpec::title(12)).setAlign(Align::Center);
    ph.label(lit(u"lblTasviyeh"), {0, width - 1000, 400, 350}).setAlign(Align::Center);
    ph.label(lit(u"lblDate"), {0, 1500, 0, 300});
}

void fillHeader(Report &r, const CourierReportInput &in)
{
    // These three names are the ones header() gives its controls, so this works on a report whose
    // constructor has called header().
    r.control(lit(u"imgArm")).loadDataFolderPicture(QStringLiteral("logo.bmp"));
    r.control(lit(u"lblName")).text = in.restaurant;
    r.control(lit(u"lblTasviyeh")).text = in.settled ? t::kReportSettled : t::kReportOpen;
}

// Groups by courier name; an invoice without one belongs to the empty name.
Expression courierName()
{
    // toString() turns a NULL name into an empty text, so invoices with NULL and with '' fall
    // under one key.
    return [](const RowView &row) { return QVariant(row.value(lit(u"txtNamePayek")).toString()); };
}

} // namespace

RptPeyk8::RptPeyk8(CourierReportInput input) : m_in(std::move(input))
{
    // With w = 3898 the column edges below come out at row = 3338, c1 = 2238 and c2 = 1300. From
    // right to left that makes 560 for the row number, 1100 for date and number, 938 for customer
    // and address, and 1300 for the amounts.
    const int w = 3898;
    setRoll(w);
    setCaption(t::kReportOpen);
    // The amounts' column holds a day's sum for a courier (999,999,999,990)
    // at the body size; the names and addresses keep a blank from it. The
    // row number holds a busy day's count, the date and the invoice number
    // beside it their ten characters, a figure gap apart.
    const int row = w - 560, c1 = w - 1660, c2 = 1300;
    Section &ph = pageHeader(1500);
    header(ph, w);
    // The headings stand on two lines, at 850 and 1150, in the same columns and order as the two
    // lines of the detail, at 0 and 300. Moving a column means changing both.
    ph.label(lit(u"lblRow"), {row, w, 850, 300}, t::kRepRow);
    ph.label(lit(u"lblDateHead"), {c1, row, 850, 300}, t::kDate);
    ph.label(lit(u"lblCustomer"), {c2, c1, 850, 300}, t::kRepCustomer);
    ph.label(lit(u"lblDelivery"), {0, c2, 850, 300}, t::kRepDelivery);
    ph.label(lit(u"lblNumber"), {c1, row, 1150, 300}, t::kRepNumber);
    ph.label(lit(u"lblAddress"), {c2, c1, 1150, 300}, t::kRepAddress);
    ph.label(lit(u"lblAmount"), {0, c2, 1150, 300}, t::kOrderAmount);
    ph.line(lit(u"linHead"), {0, 1480}, {double(w), 1480});

    // The footer's 650 holds two lines of sums, at 20 and at 320, each 300 high, which end at 620.
    auto [gh, gf] = group(lit(u"GroupHeader1"), 350, lit(u"GroupFooter1"), 650);
    gh.groupExpression = courierName();
    gh.label(lit(u"lblCourier"), {w - 900, w, 20, 300}, t::kGroupCaption).setBold();
    gh.field(lit(u"txtNamePayek"), lit(u"txtNamePayek"), {0, w - 900, 20, 300}).setBold();
    // Numbering restarts with each courier. The handlers capture `this`, so the report must stay
    // at the address it was built at; a copy would still count in the original's m_row.
    gh.onFormat = [this](Section &) { m_row = 0; };

    Section &d = detail(620);
    // A label and not a field, since no column holds the row number; the onFormat handler below
    // writes its text.
    d.label(lit(u"txtRow"), {row, w, 0, 600});
    d.field(lit(u"txtDate"), lit(u"DateSefaresh"), {c1, row - kFigureGap, 0, 300});
    d.field(lit(u"txtCustomer"), lit(u"NameMoshtari"), {c2 + kFigureGap, c1, 0, 300});
    d.field(lit(u"txtDelivery"), lit(u"CurHamle"), {0, c2, 0, 300}, kMoney);
    d.field(lit(u"txtNumber"), lit(u"NumberSefaresh"), {c1, row - kFigureGap, 300, 300});
    d.field(lit(u"txtAddress"), lit(u"AddressMoshtari"), {c2 + kFigureGap, c1, 300, 300});
    d.field(lit(u"txtTotal"), lit(u"CurTotal"), {0, c2, 300, 300}, kMoney);
    // Counted up before it is printed, so the first invoice under a courier is number 1.
    d.onFormat = [this](Section &sec) { sec.find(lit(u"txtRow"))->text = QString::number(++m_row); };

    gf.label(lit(u"lblCourierTotal"), {c2, w, 20, 300}, t::kRepCourierTotal).setBold();
    // The group scope gives one courier's sums; the report footer sums the same two columns over
    // the whole report.
    gf.summary(lit(u"txtCourierDelivery"), lit(u"CurHamle"), Summary::Sum, SummaryScope::Group, {0, c2, 20, 300}, kMoney);
    gf.summary(lit(u"txtCourierTotal"), lit(u"CurTotal"), Summary::Sum, SummaryScope::Group, {0, c2, 320, 300}, kMoney);

    Section &rf = reportFooter(700);
    rf.label(lit(u"lblGrandTotal"), {c2, w, 20, 300}, t::kRepGrandTotal).setBold();
    rf.summary(lit(u"txtSumDelivery"), lit(u"CurHamle"), Summary::Sum, SummaryScope::Report, {0, c2, 20, 300}, kMoneyOrBlank);
    rf.summary(lit(u"txtSumTotal"), lit(u"CurTotal"), Summary::Sum, SummaryScope::Report, {0, c2, 320, 300}, kMoney);
    rf.line(lit(u"linEnd"), {0, 660}, {double(w), 660});
}

void RptPeyk8::dataInitialize()
{
    fillHeader(*this, m_in);
    // The caption is copied from the title label, so it must come after fillHeader(), which sets
    // that label to the settled or the open title.
    setCaption(control(lit(u"lblTasviyeh")).text);
    // Hides the invoice lines alone; the group header, group footer and report footer keep their
    // own visibility, which leaves couriers and totals.
    section(lit(u"Detail")).visible = !m_in.noDetail;
    m_row = 0;
    setRows(m_in.rows);
}

RptPeyk::RptPeyk(CourierReportInput input) : m_in(std::move(input))
{
    setPage(QPageSize::A4, QPageLayout::Landscape);
    setMargins(500, 500, 500, 500);
    setCaption(t::kReportOpen);
    // Read after the page size, orientation and margins are set, because the printable width
    // follows from them.
    const int w = paper().printWidth();
    // Columns right to left: caption, field, width.
    const struct {
        // `caption` and `field` are control names, `text` is the printed heading. A null `column`
        // makes the cell a plain label with no data behind it, as for the row number, which
        // onFormat writes.
        const char *caption, *field;
        const QString &text;
        const char *column;
        int width;
    } columns[] = {{"lblRow", "txtRow", t::kRepRow, nullptr, 600},
                   {"lblDateHead", "txtDate", t::kDate, "DateSefaresh", 1200},
                   {"lblNumber", "txtNumber", t::kRepInvoiceNo, "NumberSefaresh", 1000},
                   {"lblCustomer", "txtCustomer", t::kRepCustomer, "NameMoshtari", 2200},
                   {"lblAddress", "txtAddress", t::kRepAddress, "AddressMoshtari", 3900},
                   {"lblGo", "txtGo", t::kHeadGo, "txtTimePeyk", 800},
                   {"lblBack", "txtBack", t::kHeadBack, "EndTime", 800},
                   {"lblDuration", "txtDuration", t::kRepDuration, nullptr, 800},
                   {"lblAmount", "txtTotal", t::kOrderAmount, "CurTotal", 1500},
                   {"lblDelivery", "txtDelivery", t::kRepDelivery, "CurHamle", 1300}};
    Section &ph = pageHeader(1300);
    header(ph, w);
    auto [gh, gf] = group(lit(u"GroupHeader1"), 350, lit(u"GroupFooter1"), 0);
    gh.groupExpression = courierName();
    gh.label(lit(u"lblCourier"), {w - 900, w, 20, 300}, t::kGroupCaption).setBold();
    gh.field(lit(u"txtNamePayek"), lit(u"txtNamePayek"), {w - 4000, w - 900, 20, 300}).setBold();
    gh.onFormat = [this](Section &) { m_row = 0; };
    // The page layout has no courier totals, so the footer that group() hands back is switched
    // off.
    gf.visible = false;
    Section &d = detail(300);
    // Columns are laid from the right edge leftwards: the row number spans w - 600 to w, the date
    // w - 1800 to w - 600, and so on. The ten widths add up to 14100, so `right` ends at w -
    // 14100, where the heading line starts.
    int right = w;
    int totalLeft = 0, totalRight = 0, deliveryLeft = 0, deliveryRight = 0;
    for (const auto &c : columns) {
        const int left = right - c.width;
        ph.label(QString::fromLatin1(c.caption), {left, right, 900, 300}, c.text).setAlign(Align::Center);
        // Each cell a figure gap from the next one at its left: an address
        // that fills its column wraps a blank from the dispatch time.
        const Place cell{left + kFigureGap, right, 0, 300};
        if (c.column)
            d.field(QString::fromLatin1(c.field), QString::fromLatin1(c.column), cell).setCanGrow();
        else
            d.label(QString::fromLatin1(c.field), cell);
        // The edges of the two amount columns are kept so that the sums in the report footer stand
        // under their own columns, even after widths or order change. The comparison is by control
        // name, so a renamed control must be renamed here too.
        if (QLatin1String(c.field) == QLatin1String("txtTotal"))
            totalLeft = left, totalRight = right;
        if (QLatin1String(c.field) == QLatin1String("txtDelivery"))
            deliveryLeft = left, deliveryRight = right;
        right = left;
    }
    ph.line(lit(u"linHead"), {double(right), 1280}, {double(w), 1280});
    d.onFormat = [this](Section &sec) { sec.find(lit(u"txtRow"))->text = QString::number(++m_row); };

    Section &rf = reportFooter(400);
    // The caption starts where the amount column ends and runs 1500 to the right, clear of both
    // sums, which lie to its left.
    rf.label(lit(u"lblGrandTotal"), {totalRight, totalRight + 1500, 40, 300}, t::kRepGrandTotal).setBold();
    rf.summary(lit(u"txtSumTotal"), lit(u"CurTotal"), Summary::Sum, SummaryScope::Report, {totalLeft, totalRight, 40, 300});
    rf.summary(lit(u"txtSumDelivery"), lit(u"CurHamle"), Summary::Sum, SummaryScope::Report, {deliveryLeft, deliveryRight, 40, 300},
               kMoneyOrBlank);
}

void RptPeyk::dataInitialize()
{
    fillHeader(*this, m_in);
    setCaption(control(lit(u"lblTasviyeh")).text);
    // Set back here as well as in the group header, so that numbering starts from 0 whenever the
    // data is loaded again.
    m_row = 0;
    setRows(m_in.rows);
}

} // namespace tarvelo::orders::couriers
