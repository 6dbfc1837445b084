/*
 * Prints the chart of accounts, or the list of cost centres, as an A4 report. The constructor lays
 * out the bands and fields for both uses; dataInitialize then finds the bands by name, hides those
 * the requested depth does not need and sets the query. Both queries give the same column names,
 * so one set of fields serves them. openChartPrintout puts the report in a preview window and
 * turns an empty result into a message and a null pointer.
 */
#include "accounting/chart/RepCode.h"
#include "common/db/Database.h"
#include "common/report/Engine.h"
#include "common/report/PreviewWindow.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Messages.h"

namespace tarvelo::accounting::chart {

namespace {
// Built with its name during static initialisation and not read again here. The report panel asks
// the screen registry for the same spelling.
const report::RegisteredLayout registeredRepCode{"RepCode"};
} // namespace

using namespace report;

namespace {
constexpr int kRight = 10488;
// Code columns right to left: detail, subsidiary, general; then the name.
const Place kTafsili{9638, kRight, 0, 330}, kMoeen{8929, 9638, 0, 330}, kCol{8362, 8929, 0, 330}, kName{0, 8362, 0, 330};
// Keeps a column's left and right edges and replaces its top and height, so headings, group rows
// and detail rows stay lined up: top(kCol, 30, 330) gives {8362, 8929, 30, 330}.
Place top(Place p, int y, int h) { return {p.left, p.right, y, h}; }

// Gives "?, ?, ?" for 3 and an empty string for 0. The number of marks must equal the number of
// values the caller then appends to the parameters.
QString placeholders(qsizetype n)
{
    QStringList marks;
    for (qsizetype i = 0; i < n; ++i)
        marks << lit(u"?");
    return marks.join(lit(u", "));
}
} // namespace

// The database is held by reference and must outlive the report; the request is copied.
RepCode::RepCode(const db::Database &db, int year, const ChartReportRequest &request, const QString &company, const QString &date)
    : m_db(db), m_year(year), m_request(request)
{
    setPage(QPageSize::A4);
    setMargins(567, 567, 567, 567);
    setCaption(lit(u"كدينگ حسابداري"));
    reportHeader(0);
    Section &ph = pageHeader(1500);
    ph.label(lit(u"Label1"), {0, kRight, 0, 400}, lit(u"كدينگ حسابداري")).setFont(FontSpec::title(12)).setAlign(Align::Center);
    ph.label(lit(u"lblCompany"), {0, kRight, 400, 354}, company).setAlign(Align::Center);
    ph.label(lit(u"Label7"), {9354, kRight, 0, 354}, lit(u":تاريخ گزارش")).setAlign(Align::Left);
    ph.label(lit(u"lblDate"), {8220, 9354 - report::kFigureGap, 0, 354}, date); // a figure gap from the colon
    ph.label(lit(u"Label46"), {1913, 2622, 0, 354}, lit(u"صفحه"));
    ph.pageNumber(lit(u"Field33"), {1276, 1843, 0, 354}).setAlign(Align::Center);
    ph.label(lit(u"Label45"), {780, 1205, 0, 354}, lit(u"از")).setAlign(Align::Center);
    ph.pageCount(lit(u"Field32"), {213, 709, 0, 354}).setAlign(Align::Center);
    ph.line(lit(u"Line1"), {0, 1050}, {double(kRight), 1050});
    // A cost centre has a single code, so the three code headings are hidden and Label47 spans
    // their whole width, 8362 to 10488. For the chart Label47 lies over the three headings with an
    // empty text.
    const bool centres = request.costCentres;
    ph.label(lit(u"Label5"), top(kTafsili, 1100, 354), lit(u"تفصيلي")).setAlign(Align::Center).visible = !centres;
    ph.label(lit(u"Label4"), top(kMoeen, 1100, 354), lit(u"معين")).setAlign(Align::Center).visible = !centres;
    ph.label(lit(u"Label2"), top(kCol, 1100, 354), lit(u"كل")).setAlign(Align::Center).visible = !centres;
    ph.label(lit(u"Label47"), {kCol.left, kRight, 1100, 354}, centres ? lit(u"كد مركز هزينه") : QString()).setAlign(Align::Center);
    ph.label(lit(u"Label3"), top(kName, 1100, 354), lit(u"شرح")).setAlign(Align::Center);

    // Rows are grouped by Col and, inside it, by Moeen. The group headers print the general and
    // subsidiary lines, which is why dataInitialize can hide the detail band and still show those
    // levels.
    Group g1 = group(lit(u"GroupHeader1"), 400, lit(u"GroupFooter1"), 0, lit(u"Col"));
    g1.header.line(lit(u"Line2"), {0, 0}, {double(kRight), 0});
    g1.header.field(lit(u"Field1"), lit(u"Col"), top(kCol, 30, 330)).setAlign(Align::Center);
    g1.header.field(lit(u"Field2"), lit(u"DescriptionCol"), top(kName, 30, 330));
    Group g2 = group(lit(u"GroupHeader2"), 400, lit(u"GroupFooter2"), 0, lit(u"Moeen"));
    g2.header.line(lit(u"Line3"), {0, 0}, {double(kRight), 0});
    g2.header.field(lit(u"Field7"), lit(u"Col"), top(kCol, 30, 330)).setAlign(Align::Center);
    g2.header.field(lit(u"Field8"), lit(u"Moeen"), top(kMoeen, 30, 330)).setAlign(Align::Center);
    g2.header.field(lit(u"Field6"), lit(u"DescriptionMoeen"), top(kName, 30, 330));
    Section &d = detail(360);
    d.field(lit(u"Field5"), lit(u"Col"), centres ? Place{kCol.left, kRight, 0, 330} : kCol).setAlign(Align::Center);
    d.field(lit(u"Field3"), lit(u"Moeen"), kMoeen).setAlign(Align::Center).visible = !centres;
    d.field(lit(u"Field9"), lit(u"Tafsili"), kTafsili).setAlign(Align::Center).visible = !centres;
    d.field(lit(u"Field4"), lit(u"DescriptionTafsili"), kName);
    pageFooter(0);
    reportFooter(0);
}

void RepCode::dataInitialize()
{
    const ChartReportRequest &r = m_request;
    // These names must stay equal to the ones given to group() in the constructor.
    Section &g1 = section(lit(u"GroupHeader1")), &g2 = section(lit(u"GroupHeader2")), &d = section(lit(u"Detail"));
    if (r.costCentres) {
        g1.visible = g2.visible = false;
        // The centre's code and description are aliased to Col and DescriptionTafsili, the two
        // detail fields left visible in this mode. The blank columns keep the remaining fields
        // bound to something. No year condition applies here.
        setQuery(m_db,
                 lit(u"SELECT Markaz AS Col, '' AS Moeen, '' AS Tafsili, '' AS DescriptionCol, '' AS DescriptionMoeen, "
                      u"DescriptionMarkaz AS DescriptionTafsili FROM AccCodeMarkaz ORDER BY ") +
                     (r.sortByDescription ? lit(u"DescriptionMarkaz") : lit(u"Markaz")));
        return;
    }
    // Values are bound by position, so each condition and its values must be added together and in
    // the same order. With two general codes and one subsidiary code the text reads "YearWork = ?
    // AND Col IN (?, ?) AND Moeen IN (?)" and params holds the year, both Cols, then the Moeen.
    QString where = lit(u"YearWork = ?");
    QVariantList params{m_year};
    const bool subsidiaries = r.withMoeen || r.withMoeenSel;
    if (r.withMoeenSel || r.selectedCols) {
        where += lit(u" AND Col IN (") + placeholders(r.cols.size()) + lit(u")");
        for (const QString &c : r.cols)
            params << c;
    }
    if (r.withMoeenSel) {
        where += lit(u" AND Moeen IN (") + placeholders(r.moeens.size()) + lit(u")");
        for (const QString &m : r.moeens)
            params << m;
    }
    // The filled codes tell a row's level: a general account has neither Moeen nor Tafsili.
    // COALESCE makes null and an empty string count alike.
    const QString noMoeen = lit(u"COALESCE(Moeen, '') = ''"), noTafsili = lit(u"COALESCE(Tafsili, '') = ''");
    QString order;
    // By description in the Persian order the account picker shows (پ, چ, ژ
    // and گ in their places), not the raw text order.
    const auto byName = [this](std::initializer_list<const char16_t *> columns) {
        QStringList parts;
        for (const char16_t *c : columns)
            parts << m_db.persianOrder(QString::fromUtf16(c));
        return parts.join(lit(u", "));
    };
    if (!subsidiaries) {
        where += lit(u" AND ") + noMoeen + lit(u" AND ") + noTafsili;
        // Each row is now one general account, printed by its Col group header alone.
        g2.visible = d.visible = false;
        order = r.sortByDescription ? byName({u"DescriptionCol"}) : lit(u"Col");
    } else if (!r.withTafsili) {
        where += lit(u" AND COALESCE(Moeen, '') <> '' AND ") + noTafsili;
        // Each row is a subsidiary account, printed by the Moeen header beneath its Col header.
        d.visible = false;
        order = r.sortByDescription ? byName({u"DescriptionCol", u"DescriptionMoeen"}) : lit(u"Col, Moeen");
    } else {
        where += lit(u" AND COALESCE(Tafsili, '') <> ''");
        // Detail rows carry the descriptions of their upper levels too, and the two group headers
        // print from those.
        order = r.sortByDescription ? byName({u"DescriptionCol", u"DescriptionMoeen", u"DescriptionTafsili"}) : lit(u"Col, Moeen, Tafsili");
    }
    setQuery(m_db, lit(u"SELECT Col, Moeen, Tafsili, DescriptionCol, DescriptionMoeen, DescriptionTafsili FROM AccTotalCode WHERE ") + where +
                       lit(u" ORDER BY ") + order,
             params);
}

QWidget *openChartPrintout(Session &session, const QVariantMap &mode, QWidget *parent)
{
    auto *window = new PreviewWindow(std::make_unique<RepCode>(session.main(), session.fiscalYear.toInt(), ChartReportRequest::fromMap(mode),
                                                               session.restaurantName, session.workingDate),
                                     parent);
    // With no rows, noData() cancels the report, and that shows here as a cancelled window.
    if (window->cancelled()) {
        // The window has a parent, so without this delete it would live on until the parent is
        // destroyed.
        delete window;
        ui::Messages::refuse(lit(u"انتخاب شما فاقد ركورد در ديتا بيس ميباشد"));
        return nullptr;
    }
    return window;
}

} // namespace tarvelo::accounting::chart
