/*
 * Lays out two A4 reports, the expense list and the monthly profit and loss, and opens them in a
 * preview window. The constructors place the controls; dataInitialize() later fills them by name,
 * so a control renamed in one place must be renamed in the other. The expense list runs its own
 * query from the filter, while the profit summary only prints texts handed to it. Both open
 * functions go through previewOf(), and their callers must expect a null result.
 */
#include "cash/expenselayouts/ExpenseLayouts.h"

#include "common/report/Engine.h"
#include "common/report/PreviewWindow.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"

namespace tarvelo::cash::expenselayouts {

namespace {
// Objects at namespace scope, so constructing them at program start is what registers the two
// layout names.
const report::RegisteredLayout registeredRptAccHazineh{"RptAccHazineh"}, registeredRepSodSadeh{"RepSodSadeh"};
} // namespace


RptAccHazineh::RptAccHazineh(const Session &session, cash::ExpenseReportFilter filter, bool ignoreCategory)
    : m_session(session), m_filter(std::move(filter))
{
    // Clears the category only in the report's own copy of the filter; the caller's stays as it
    // was.
    if (ignoreCategory)
        m_filter.category.clear();
    setPage(QPageSize::A4);
    setCaption(lit(u"گزارش هزينه ها"));
    constexpr int W = 11200;
    reportHeader(0);
    report::Section &h = pageHeader(2000);
    // Rectangles are given as left, right, top and height, so this picture is 1347 wide and
    // touches the right edge.
    h.picture(QStringLiteral("imgArm"), {W - 1347, W, 0, 1346});
    // The restaurant's name between the report date and the logo: a long one wraps there.
    h.label(QStringLiteral("lblName"), {2600 + report::kFigureGap, W - 1347 - report::kFigureGap, 0, 400}).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("Label45"), {1400, 2600, 0, 300}, lit(u":تاريخ گزارش"));
    h.label(QStringLiteral("lblDate"), {0, 1400, 0, 300});
    h.label(QStringLiteral("Label44"), {1400, W - 1400, 800, 400}, lit(u"گزارش هزينه ها")).setAlign(report::Align::Center).setBold();
    // Columns from the right edge with their widths.
    // The row holds a year's count of expenses.
    const int widths[] = {780, 3047, 1063, 1276, 2480, 1134, 1417};
    const QString heads[] = {lit(u"رديف"), lit(u"شرح هزينه"), lit(u"تاريخ"), lit(u"نوع هزينه"), lit(u"طرف هزينه"), lit(u"تاريخ يادآوري"), lit(u"مبلغ هزينه")};
    // Seven columns need eight edges, counted down from the right: 11200, 10420, 7373, 6310, 5034,
    // 2554, 1420 and 3. The widths add up to 11197; widening one column means narrowing another,
    // or the last one passes the left margin.
    int edges[8];
    edges[0] = W;
    for (int i = 0; i < 7; ++i)
        edges[i + 1] = edges[i] - widths[i];
    // Column i lies between edges[i + 1] on its left and edges[i] on its right, so the first
    // heading stands rightmost.
    for (int i = 0; i < 7; ++i)
        h.label(QStringLiteral("Head%1").arg(i + 1), {edges[i + 1], edges[i], 1650, 330}, heads[i]);
    report::Section &d = detail(330);
    // Each value a figure gap inside its column: a long text wraps a blank from the next one.
    d.label(QStringLiteral("txtCode"), report::gridCell(edges[1], edges[0], 0, 330));
    // The first text names the control, the second the data column it shows. Go by the second,
    // since control names need not match: txtKharid shows the expense's other party.
    d.field(QStringLiteral("txtName"), QStringLiteral("txtHazinehDesc"), report::gridCell(edges[2], edges[1], 0, 330));
    d.field(QStringLiteral("Field2"), QStringLiteral("txtHazinehDate"), report::gridCell(edges[3], edges[2], 0, 330));
    d.field(QStringLiteral("txtMasraf"), QStringLiteral("cmbTypePardakht"), report::gridCell(edges[4], edges[3], 0, 330));
    d.field(QStringLiteral("txtKharid"), QStringLiteral("cmbHazinehTaraf"), report::gridCell(edges[5], edges[4], 0, 330));
    d.field(QStringLiteral("txtMandeh"), QStringLiteral("txtDateAlarm"), report::gridCell(edges[6], edges[5], 0, 330));
    d.field(QStringLiteral("Field4"), QStringLiteral("txtHazinehCur"), report::gridCell(edges[7], edges[6], 0, 330), QStringLiteral("#,##0"));
    // The row number has no data column; it is counted up as each detail row is formatted.
    d.onFormat = [this](report::Section &) { control(QStringLiteral("txtCode")).text = QString::number(++m_rank); };
    pageFooter(0);
    report::Section &f = reportFooter(400);
    f.label(QStringLiteral("Label46"), {edges[6], edges[5], 0, 350}, lit(u"جمع كل"));
    // Sums the amount column over the whole report and stands beneath it, with its caption one
    // column to the right.
    f.summary(QStringLiteral("Field7"), QStringLiteral("txtHazinehCur"), report::Summary::Sum, report::SummaryScope::Report,
              {edges[7], edges[6], 0, 350}, QStringLiteral("#,##0"));
}

void RptAccHazineh::dataInitialize()
{
    control(QStringLiteral("lblName")).text = m_session.restaurantName;
    control(QStringLiteral("lblDate")).text = m_session.workingDate;
    // A missing logo keeps the empty picture, without a message.
    control(QStringLiteral("imgArm")).loadDataFolderPicture(QStringLiteral("logo.bmp"));
    // The same selection and order as the report tab's list.
    setRows(cash::runExpenseReport(m_session, m_filter).rows);
}

RepSodSadeh::RepSodSadeh(const Session &session, QStringList amounts)
    : m_restaurant(session.restaurantName), m_today(session.workingDate), m_amounts(std::move(amounts))
{
    setPage(QPageSize::A4);
    setCaption(lit(u"گزارش سود و زيان"));
    constexpr int W = 11200;
    reportHeader(0);
    report::Section &h = pageHeader(4200);
    // The restaurant's name clear of the report date: a long one wraps there.
    h.label(QStringLiteral("lblCompany"), {0, W - 2800 - report::kFigureGap, 0, 400}).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("lblSubCompany"), {0, W, 400, 300}).setAlign(report::Align::Center);
    h.label(QStringLiteral("lblNameRep"), {0, W, 700, 400}, lit(u"گزارش سود و زيان")).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("Label58"), {W - 1400, W, 0, 300}, lit(u":تاريخ گزارش"));
    h.label(QStringLiteral("txtDateRep"), {W - 2800, W - 1400, 0, 300});
    const QString captions[] = {lit(u"جمع ريالي کالا مصرفي در انبار"), lit(u"جمه هزينه هاي سربار ثابت"), lit(u"جمع هزينه هاي سربار متغير"),
                                lit(u"جمع کل هزينه ها"), lit(u"جمع ريالي فروش"), lit(u"سود و زيان در ماه انتخابي")};
    // Captions span 5664 to 10200 and amounts 3821 to 5664. The sixth line starts at 3650 and ends
    // at 4050, inside the header's 4200; a seventh would end at 4500 and need a taller header.
    const int right = W - 1000;
    for (int i = 0; i < 6; ++i) {
        const int top = 1400 + i * 450;
        h.label(QStringLiteral("desc%1").arg(i + 1), {right - 4536, right, top, 400}, captions[i]);
        h.label(QStringLiteral("lbl%1").arg(i + 1), {right - 4536 - 1843, right - 4536, top, 400});
    }
    // Everything printed sits in the page header, so the other sections have no height.
    detail(0);
    pageFooter(0);
    reportFooter(0);
}

void RepSodSadeh::dataInitialize()
{
    control(QStringLiteral("lblCompany")).text = m_restaurant;
    control(QStringLiteral("lblSubCompany")).text.clear();
    control(QStringLiteral("txtDateRep")).text = m_today;
    // The position in the list decides the caption: index 0 is consumption, 3 total cost and 5 the
    // profit or loss. value() gives an empty text for an index the list lacks, so a short list
    // leaves amounts blank.
    for (int i = 0; i < 6; ++i)
        control(QStringLiteral("lbl%1").arg(i + 1)).text = m_amounts.value(i);
    // No rows of its own: one empty row prints the page once.
    setData(std::make_shared<report::MemorySource>(QStringList{QStringLiteral("x")}, QVector<QVariantList>{{QVariant()}}));
}

namespace {
QWidget *previewOf(std::unique_ptr<report::Report> layout, QWidget *parent)
{
    // The window takes over the layout. A cancelled one is deleted here, because the caller gets
    // only a null pointer and could not release it.
    auto *window = new report::PreviewWindow(std::move(layout), parent);
    if (window->cancelled()) {
        delete window;
        return nullptr;
    }
    return window;
}
} // namespace

QWidget *openExpenseList(Session &session, const QVariantMap &filter, bool ignoreCategory, QWidget *parent)
{
    return previewOf(std::make_unique<RptAccHazineh>(session, cash::ExpenseReportFilter::fromMap(filter), ignoreCategory), parent);
}

QWidget *openProfitSummary(Session &session, const QVariantMap &amounts, QWidget *parent)
{
    QStringList six;
    // The keys "lbl1" to "lbl6" are also the control names of the layout. They are collected in
    // that order, and a missing key becomes an empty text, so the later amounts keep their places.
    for (int i = 0; i < 6; ++i)
        six << amounts.value(QStringLiteral("lbl%1").arg(i + 1)).toString();
    return previewOf(std::make_unique<RepSodSadeh>(session, six), parent);
}

} // namespace tarvelo::cash::expenselayouts
