/*
 * Prints the stock document lines that match a filter as a right-to-left list of seven columns,
 * with totals at the end. The constructor stores the filter and lays out the sections;
 * dataInitialize fetches the rows and the party names afterwards. The name column therefore looks
 * its text up through m_parties, which is still empty while the layout is declared. The session is
 * held by reference and must outlive the report.
 */
#include "stock/printouts/RptAnbarAsnad.h"
#include "common/report/Format.h"
#include "common/report/Output.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "stock/printouts/ListHeader.h"

namespace tarvelo::stock::printouts {

namespace {
const report::RegisteredLayout registeredRptAnbarAsnad{"RptAnbarAsnad"};
} // namespace

namespace {
const QString kMoney = QStringLiteral("#,##0");
} // namespace

RptAnbarAsnad::RptAnbarAsnad(const Session &session, LineReportFilter filter) : m_session(session), m_filter(std::move(filter))
{
    setCaption(lit(u"كاردكس كالا"));
    report::Section &h = declareListHeader(*this, kCaptionTop + 350, QStringLiteral("Label44"), lit(u"كاردكس كالا"));
    // The row holds a year's count of lines.
    const auto c = columnsFromRight({700, 2300, 1100, 2700, 1100, 1500, 1500});
    // Captions, widths and cells share one index, so a column added or moved must change in all
    // three; the widths add up to 10900.
    const QString captions[] = {lit(u"رديف"), lit(u"نام عامل"), lit(u"تاريخ"), lit(u"شرح كالا"), lit(u"مقدار"), lit(u"مبلغ واحد"), lit(u"مبلغ كل")};
    for (int i = 0; i < 7; ++i)
        h.label(QStringLiteral("Label%1").arg(30 + i), {c[i].first, c[i].second, kCaptionTop, 300}, captions[i]).setBorder();
    report::Section &d = detail(300);
    // Each value a figure gap inside its column: a long name wraps a blank from the next one.
    d.expression(QStringLiteral("txtCode"), [](const report::RowView &row) { return QVariant(row.index() + 1); },
                 report::gridCell(c[0].first, c[0].second, 0, 300));
    // A party code with no entry in m_parties prints an empty name. The lambda captures this, so
    // the report must stay at its address once built.
    d.expression(QStringLiteral("txtName"),
                 [this](const report::RowView &row) { return QVariant(m_parties.value(row.value(QStringLiteral("CodeAmel")).toLongLong())); },
                 report::gridCell(c[1].first, c[1].second, 0, 300));
    d.field(QStringLiteral("Field2"), QStringLiteral("DateSanad"), report::gridCell(c[2].first, c[2].second, 0, 300));
    d.field(QStringLiteral("Field4"), QStringLiteral("DescKala"), report::gridCell(c[3].first, c[3].second, 0, 300));
    // Each figure keeps a figure gap from the column at its left.
    const auto figure = [&](int i, int top) { return report::Place{c[i].first + report::kFigureGap, c[i].second, top, 300}; };
    d.field(QStringLiteral("txtKharid"), QStringLiteral("Meghdar"), figure(4, 0), report::kQuantityFormat);
    d.field(QStringLiteral("txtMasraf"), QStringLiteral("MablaghVahed"), figure(5, 0), kMoney);
    d.field(QStringLiteral("txtMandeh"), QStringLiteral("MablaghCol"), figure(6, 0), kMoney);
    pageFooter(0);
    report::Section &f = reportFooter(400);
    // Totals take their place from the same figure() as the cells above, which keeps them under
    // their columns; 60 down and 300 high ends at 360, inside the band of 400.
    f.summary(QStringLiteral("Field5"), QStringLiteral("Meghdar"), report::Summary::Sum, report::SummaryScope::Report, figure(4, 60),
              report::kQuantityFormat);
    f.summary(QStringLiteral("Field6"), QStringLiteral("MablaghVahed"), report::Summary::Sum, report::SummaryScope::Report, figure(5, 60),
              kMoney);
    f.summary(QStringLiteral("Field7"), QStringLiteral("MablaghCol"), report::Summary::Sum, report::SummaryScope::Report, figure(6, 60),
              kMoney);
}

void RptAnbarAsnad::dataInitialize()
{
    fillListHeader(*this, m_session);
    // The session keeps the fiscal year as text; one that is not a number becomes 0 here.
    setRows(reportLines(m_session.main(), m_session.fiscalYear.toInt(), m_filter));
    // Printed names call a party with no company name a person.
    m_parties = partyNames(m_session.main(), PartyNaming::ByEmptyCompanyName);
}

bool showRptAnbarAsnad(const Session &session, const LineReportFilter &filter, QWidget *parent)
{
    RptAnbarAsnad printout(session, filter);
    return report::preview(printout, {}, parent);
}

} // namespace tarvelo::stock::printouts
