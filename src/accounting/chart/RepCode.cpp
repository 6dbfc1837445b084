#include "accounting/chart/RepCode.h"
#include "common/db/Database.h"
#include "common/report/Engine.h"
#include "common/report/PreviewWindow.h"
#include "common/session/Session.h"
#include "common/ui/Messages.h"

namespace tarvelo::accounting::chart {

using namespace report;

namespace {
QString s(const char *t) { return QString::fromLatin1(t); }
QString u(const char16_t *t) { return QString::fromUtf16(t); }

constexpr int kRight = 10488;
// Code columns right to left: detail, subsidiary, general; then the name.
const Place kTafsili{9638, kRight, 0, 330}, kMoeen{8929, 9638, 0, 330}, kCol{8362, 8929, 0, 330}, kName{0, 8362, 0, 330};
Place top(Place p, int y, int h) { return {p.left, p.right, y, h}; }

QString placeholders(qsizetype n)
{
    QStringList marks;
    for (qsizetype i = 0; i < n; ++i)
        marks << s("?");
    return marks.join(s(", "));
}
} // namespace

RepCode::RepCode(const db::Database &db, int year, const ChartReportRequest &request, const QString &company, const QString &date)
    : m_db(db), m_year(year), m_request(request)
{
    setPage(QPageSize::A4);
    setMargins(567, 567, 567, 567);
    setCaption(u(u"كدينگ حسابداري"));
    reportHeader(0);
    Section &ph = pageHeader(1500);
    ph.label(s("Label1"), {0, kRight, 0, 400}, u(u"كدينگ حسابداري")).setFont(FontSpec::title(12)).setAlign(Align::Center);
    ph.label(s("lblCompany"), {0, kRight, 400, 354}, company).setAlign(Align::Center);
    ph.label(s("Label7"), {9354, kRight, 0, 354}, u(u":تاريخ گزارش")).setAlign(Align::Left);
    ph.label(s("lblDate"), {8220, 9354, 0, 354}, date);
    ph.label(s("Label46"), {1913, 2622, 0, 354}, u(u"صفحه"));
    ph.pageNumber(s("Field33"), {1276, 1843, 0, 354}).setAlign(Align::Center);
    ph.label(s("Label45"), {780, 1205, 0, 354}, u(u"از")).setAlign(Align::Center);
    ph.pageCount(s("Field32"), {213, 709, 0, 354}).setAlign(Align::Center);
    ph.line(s("Line1"), {0, 1050}, {double(kRight), 1050});
    const bool centres = request.costCentres;
    ph.label(s("Label5"), top(kTafsili, 1100, 354), u(u"تفصيلي")).setAlign(Align::Center).visible = !centres;
    ph.label(s("Label4"), top(kMoeen, 1100, 354), u(u"معين")).setAlign(Align::Center).visible = !centres;
    ph.label(s("Label2"), top(kCol, 1100, 354), u(u"كل")).setAlign(Align::Center).visible = !centres;
    ph.label(s("Label47"), {kCol.left, kRight, 1100, 354}, centres ? u(u"كد مركز هزينه") : QString()).setAlign(Align::Center);
    ph.label(s("Label3"), top(kName, 1100, 354), u(u"شرح")).setAlign(Align::Center);

    Group g1 = group(s("GroupHeader1"), 400, s("GroupFooter1"), 0, s("Col"));
    g1.header.line(s("Line2"), {0, 0}, {double(kRight), 0});
    g1.header.field(s("Field1"), s("Col"), top(kCol, 30, 330)).setAlign(Align::Center);
    g1.header.field(s("Field2"), s("DescriptionCol"), top(kName, 30, 330));
    Group g2 = group(s("GroupHeader2"), 400, s("GroupFooter2"), 0, s("Moeen"));
    g2.header.line(s("Line3"), {0, 0}, {double(kRight), 0});
    g2.header.field(s("Field7"), s("Col"), top(kCol, 30, 330)).setAlign(Align::Center);
    g2.header.field(s("Field8"), s("Moeen"), top(kMoeen, 30, 330)).setAlign(Align::Center);
    g2.header.field(s("Field6"), s("DescriptionMoeen"), top(kName, 30, 330));
    Section &d = detail(360);
    d.field(s("Field5"), s("Col"), centres ? Place{kCol.left, kRight, 0, 330} : kCol).setAlign(Align::Center);
    d.field(s("Field3"), s("Moeen"), kMoeen).setAlign(Align::Center).visible = !centres;
    d.field(s("Field9"), s("Tafsili"), kTafsili).setAlign(Align::Center).visible = !centres;
    d.field(s("Field4"), s("DescriptionTafsili"), kName);
    pageFooter(0);
    reportFooter(0);
}

void RepCode::dataInitialize()
{
    const ChartReportRequest &r = m_request;
    Section &g1 = section(s("GroupHeader1")), &g2 = section(s("GroupHeader2")), &d = section(s("Detail"));
    if (r.costCentres) {
        g1.visible = g2.visible = false;
        setQuery(m_db,
                 s("SELECT Markaz AS Col, '' AS Moeen, '' AS Tafsili, '' AS DescriptionCol, '' AS DescriptionMoeen, "
                   "DescriptionMarkaz AS DescriptionTafsili FROM AccCodeMarkaz ORDER BY ") +
                     (r.sortByDescription ? s("DescriptionMarkaz") : s("Markaz")));
        return;
    }
    QString where = s("YearWork = ?");
    QVariantList params{m_year};
    const bool subsidiaries = r.withMoeen || r.withMoeenSel;
    if (r.withMoeenSel || r.selectedCols) {
        where += s(" AND Col IN (") + placeholders(r.cols.size()) + s(")");
        for (const QString &c : r.cols)
            params << c;
    }
    if (r.withMoeenSel) {
        where += s(" AND Moeen IN (") + placeholders(r.moeens.size()) + s(")");
        for (const QString &m : r.moeens)
            params << m;
    }
    const QString noMoeen = s("COALESCE(Moeen, '') = ''"), noTafsili = s("COALESCE(Tafsili, '') = ''");
    QString order;
    if (!subsidiaries) {
        where += s(" AND ") + noMoeen + s(" AND ") + noTafsili;
        g2.visible = d.visible = false;
        order = r.sortByDescription ? s("DescriptionCol") : s("Col");
    } else if (!r.withTafsili) {
        where += s(" AND COALESCE(Moeen, '') <> '' AND ") + noTafsili;
        d.visible = false;
        order = r.sortByDescription ? s("DescriptionCol, DescriptionMoeen") : s("Col, Moeen");
    } else {
        where += s(" AND COALESCE(Tafsili, '') <> ''");
        order = r.sortByDescription ? s("DescriptionCol, DescriptionMoeen, DescriptionTafsili") : s("Col, Moeen, Tafsili");
    }
    setQuery(m_db, s("SELECT Col, Moeen, Tafsili, DescriptionCol, DescriptionMoeen, DescriptionTafsili FROM AccTotalCode WHERE ") + where +
                       s(" ORDER BY ") + order,
             params);
}

QWidget *openChartPrintout(Session &session, const QVariantMap &mode, QWidget *parent)
{
    auto *window = new PreviewWindow(std::make_unique<RepCode>(session.main(), session.fiscalYear.toInt(), ChartReportRequest::fromMap(mode),
                                                               session.restaurantName, session.workingDate),
                                     parent);
    if (window->cancelled()) {
        delete window;
        ui::Messages::refuse(u(u"انتخاب شما فاقد ركورد در ديتا بيس ميباشد"));
        return nullptr;
    }
    return window;
}

} // namespace tarvelo::accounting::chart
