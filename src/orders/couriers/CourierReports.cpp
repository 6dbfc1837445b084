#include "orders/couriers/CourierReports.h"
#include "orders/couriers/CourierTexts.h"

namespace tarvelo::orders::couriers {

using namespace report;
namespace t = txt;

namespace {

QString s(const char *text) { return QString::fromLatin1(text); }
const QString kMoney = QStringLiteral("#,##0");
const QString kMoneyOrBlank = QStringLiteral("#,#");

// Logo, restaurant name and title, as both layouts head their pages.
void header(Section &ph, int width)
{
    ph.picture(s("imgArm"), {width - 1000, width, 0, 800});
    ph.label(s("lblName"), {0, width - 1000, 0, 400}).setFont(FontSpec::title(12)).setAlign(Align::Center);
    ph.label(s("lblTasviyeh"), {0, width - 1000, 400, 350}).setAlign(Align::Center);
    ph.label(s("lblDate"), {0, 1500, 0, 300});
}

void fillHeader(Report &r, const CourierReportInput &in)
{
    r.control(s("imgArm")).loadDataFolderPicture(QStringLiteral("logo.bmp"));
    r.control(s("lblName")).text = in.restaurant;
    r.control(s("lblTasviyeh")).text = in.settled ? t::kReportSettled : t::kReportOpen;
}

// Groups by courier name; an invoice without one belongs to the empty name.
Expression courierName()
{
    return [](const RowView &row) { return QVariant(row.value(s("txtNamePayek")).toString()); };
}

} // namespace

RptPeyk8::RptPeyk8(CourierReportInput input) : m_in(std::move(input))
{
    const int w = 3898;
    setRoll(w);
    setCaption(t::kReportOpen);
    const int row = w - 400, c1 = w - 1500, c2 = 1100;
    Section &ph = pageHeader(1500);
    header(ph, w);
    ph.label(s("lblRow"), {row, w, 850, 300}, t::kRepRow);
    ph.label(s("lblDateHead"), {c1, row, 850, 300}, t::kDate);
    ph.label(s("lblCustomer"), {c2, c1, 850, 300}, t::kRepCustomer);
    ph.label(s("lblDelivery"), {0, c2, 850, 300}, t::kRepDelivery);
    ph.label(s("lblNumber"), {c1, row, 1150, 300}, t::kRepNumber);
    ph.label(s("lblAddress"), {c2, c1, 1150, 300}, t::kRepAddress);
    ph.label(s("lblAmount"), {0, c2, 1150, 300}, t::kOrderAmount);
    ph.line(s("linHead"), {0, 1480}, {double(w), 1480});

    auto [gh, gf] = group(s("GroupHeader1"), 350, s("GroupFooter1"), 650);
    gh.groupExpression = courierName();
    gh.label(s("lblCourier"), {w - 900, w, 20, 300}, t::kGroupCaption).setBold();
    gh.field(s("txtNamePayek"), s("txtNamePayek"), {0, w - 900, 20, 300}).setBold();
    gh.onFormat = [this](Section &) { m_row = 0; };

    Section &d = detail(620);
    d.label(s("txtRow"), {row, w, 0, 600});
    d.field(s("txtDate"), s("DateSefaresh"), {c1, row, 0, 300});
    d.field(s("txtCustomer"), s("NameMoshtari"), {c2, c1, 0, 300});
    d.field(s("txtDelivery"), s("CurHamle"), {0, c2, 0, 300}, kMoney);
    d.field(s("txtNumber"), s("NumberSefaresh"), {c1, row, 300, 300});
    d.field(s("txtAddress"), s("AddressMoshtari"), {c2, c1, 300, 300});
    d.field(s("txtTotal"), s("CurTotal"), {0, c2, 300, 300}, kMoney);
    d.onFormat = [this](Section &sec) { sec.find(s("txtRow"))->text = QString::number(++m_row); };

    gf.label(s("lblCourierTotal"), {c2, w, 20, 300}, t::kRepCourierTotal).setBold();
    gf.summary(s("txtCourierDelivery"), s("CurHamle"), Summary::Sum, SummaryScope::Group, {0, c2, 20, 300}, kMoney);
    gf.summary(s("txtCourierTotal"), s("CurTotal"), Summary::Sum, SummaryScope::Group, {0, c2, 320, 300}, kMoney);

    Section &rf = reportFooter(700);
    rf.label(s("lblGrandTotal"), {c2, w, 20, 300}, t::kRepGrandTotal).setBold();
    rf.summary(s("txtSumDelivery"), s("CurHamle"), Summary::Sum, SummaryScope::Report, {0, c2, 20, 300}, kMoneyOrBlank);
    rf.summary(s("txtSumTotal"), s("CurTotal"), Summary::Sum, SummaryScope::Report, {0, c2, 320, 300}, kMoney);
    rf.line(s("linEnd"), {0, 660}, {double(w), 660});
}

void RptPeyk8::dataInitialize()
{
    fillHeader(*this, m_in);
    setCaption(control(s("lblTasviyeh")).text);
    section(s("Detail")).visible = !m_in.noDetail;
    m_row = 0;
    setRows(m_in.rows);
}

RptPeyk::RptPeyk(CourierReportInput input) : m_in(std::move(input))
{
    setPage(QPageSize::A4, QPageLayout::Landscape);
    setMargins(500, 500, 500, 500);
    setCaption(t::kReportOpen);
    const int w = paper().printWidth();
    // Columns right to left: caption, field, width.
    const struct {
        const char *caption, *field;
        const QString &text;
        const char *column;
        int width;
    } columns[] = {{"lblRow", "txtRow", t::kRepRow, nullptr, 500},
                   {"lblDateHead", "txtDate", t::kDate, "DateSefaresh", 1200},
                   {"lblNumber", "txtNumber", t::kRepInvoiceNo, "NumberSefaresh", 1000},
                   {"lblCustomer", "txtCustomer", t::kRepCustomer, "NameMoshtari", 2200},
                   {"lblAddress", "txtAddress", t::kRepAddress, "AddressMoshtari", 4000},
                   {"lblGo", "txtGo", t::kHeadGo, "txtTimePeyk", 800},
                   {"lblBack", "txtBack", t::kHeadBack, "EndTime", 800},
                   {"lblDuration", "txtDuration", t::kRepDuration, nullptr, 800},
                   {"lblAmount", "txtTotal", t::kOrderAmount, "CurTotal", 1500},
                   {"lblDelivery", "txtDelivery", t::kRepDelivery, "CurHamle", 1300}};
    Section &ph = pageHeader(1300);
    header(ph, w);
    auto [gh, gf] = group(s("GroupHeader1"), 350, s("GroupFooter1"), 0);
    gh.groupExpression = courierName();
    gh.label(s("lblCourier"), {w - 900, w, 20, 300}, t::kGroupCaption).setBold();
    gh.field(s("txtNamePayek"), s("txtNamePayek"), {w - 4000, w - 900, 20, 300}).setBold();
    gh.onFormat = [this](Section &) { m_row = 0; };
    gf.visible = false;
    Section &d = detail(300);
    int right = w;
    int totalLeft = 0, totalRight = 0, deliveryLeft = 0, deliveryRight = 0;
    for (const auto &c : columns) {
        const int left = right - c.width;
        ph.label(s(c.caption), {left, right, 900, 300}, c.text).setAlign(Align::Center);
        if (c.column)
            d.field(s(c.field), s(c.column), {left, right, 0, 300});
        else
            d.label(s(c.field), {left, right, 0, 300});
        if (QLatin1String(c.field) == QLatin1String("txtTotal"))
            totalLeft = left, totalRight = right;
        if (QLatin1String(c.field) == QLatin1String("txtDelivery"))
            deliveryLeft = left, deliveryRight = right;
        right = left;
    }
    ph.line(s("linHead"), {double(right), 1280}, {double(w), 1280});
    d.onFormat = [this](Section &sec) { sec.find(s("txtRow"))->text = QString::number(++m_row); };

    Section &rf = reportFooter(400);
    rf.label(s("lblGrandTotal"), {totalRight, totalRight + 1500, 40, 300}, t::kRepGrandTotal).setBold();
    rf.summary(s("txtSumTotal"), s("CurTotal"), Summary::Sum, SummaryScope::Report, {totalLeft, totalRight, 40, 300});
    rf.summary(s("txtSumDelivery"), s("CurHamle"), Summary::Sum, SummaryScope::Report, {deliveryLeft, deliveryRight, 40, 300},
               kMoneyOrBlank);
}

void RptPeyk::dataInitialize()
{
    fillHeader(*this, m_in);
    setCaption(control(s("lblTasviyeh")).text);
    m_row = 0;
    setRows(m_in.rows);
}

} // namespace tarvelo::orders::couriers
