/*
 * Lays out the printed change log and hands it its rows. The constructor builds only the fixed
 * layout: the page, a group header, a detail line and a closing rule, with fields bound to record
 * columns by name. The data goes in later, when dataInitialize() fills in the restaurant's name
 * and passes on the rows kept since construction.
 */
#include "common/maintenance/changelog/RptViewLog.h"
#include "common/maintenance/Texts.h"

namespace tarvelo::maintenance {

namespace {
const report::RegisteredLayout registeredRptViewLog{"RptViewLog"};
} // namespace

RptViewLog::RptViewLog(QString restaurantName, QVector<QSqlRecord> rows)
    : m_restaurant(std::move(restaurantName)), m_rows(std::move(rows))
{
    // Positions below run left, right, top, height. In twentieths of a point A4 is 11906 wide, and
    // two margins of 720 leave the 10466 used as the right edge.
    setPage(QPageSize::A4);
    setMargins(720, 720, 720, 720);
    setCaption(texts::CaptionLog);
    reportHeader(0);
    pageHeader(500).label(QStringLiteral("lblName"), {0, 10466, 0, 450}).setFont(report::FontSpec::title(12)).setAlign(report::Align::Center);

    // The header's 900 holds three rows of 300, at tops 0, 300 and 600; the last one carries the
    // column headings.
    report::Group g = group(QStringLiteral("GroupHeader1"), 900, QStringLiteral("GroupFooter1"), 120, QStringLiteral("IdSefaresh"));
    report::Section &h = g.header;
    h.label(QStringLiteral("lblNumFactCaption"), {9000, 10466, 0, 300}, texts::RptInvoiceNumber);
    h.field(QStringLiteral("lblNumFact"), QStringLiteral("NumberSefaresh"), {7800, 9000, 0, 300});
    h.label(QStringLiteral("lblDateCaption"), {6600, 7600, 0, 300}, texts::RptDate);
    h.field(QStringLiteral("lblDate"), QStringLiteral("DateSefaresh"), {5200, 6600, 0, 300});
    h.label(QStringLiteral("lblMoshtariCaption"), {4200, 5100, 0, 300}, texts::RptCustomer);
    h.field(QStringLiteral("lblMoshtari"), QStringLiteral("NameMoshtari"), {1800, 4200, 0, 300});
    h.label(QStringLiteral("lblCodeMoshtariCaption"), {9000, 10466, 300, 300}, texts::RptSubscription);
    h.field(QStringLiteral("lblCodeMoshtari"), QStringLiteral("CodeMoshtari"), {7800, 9000, 300, 300});
    h.label(QStringLiteral("lblUserCaption"), {6600, 7600, 300, 300}, texts::UserName);
    h.field(QStringLiteral("txtUser"), QStringLiteral("SefareshGirandeh"), {4200, 6600, 300, 300});
    h.label(QStringLiteral("lblHName"), {7000, 10466, 600, 300}, texts::RptItemName).setBold();
    h.label(QStringLiteral("lblHTedad"), {6000, 7000, 600, 300}, texts::HeadCount).setBold();
    h.label(QStringLiteral("lblHFi"), {4600, 6000, 600, 300}, texts::RptUnitPrice).setBold();
    h.label(QStringLiteral("lblHGheymat"), {3000, 4600, 600, 300}, texts::RptPrice).setBold();
    h.label(QStringLiteral("lblHDesc"), {0, 3000, 600, 300}, texts::RptNotes).setBold();

    report::Section &d = detail(300);
    // Fields keep the left and right edges of their headings above, as 6000 to 7000 for
    // TedadSefaresh, so move both together.
    d.field(QStringLiteral("txtName"), QStringLiteral("NameGhaza"), {7000, 10466, 0, 300});
    d.field(QStringLiteral("txtTedad"), QStringLiteral("TedadSefaresh"), {6000, 7000, 0, 300});
    d.field(QStringLiteral("txtCurVahed"), QStringLiteral("MablaghVahesd"), {4600, 6000, 0, 300}, QStringLiteral("#,##0"));
    d.field(QStringLiteral("txtCurCol"), QStringLiteral("MablaghCol"), {3000, 4600, 0, 300}, QStringLiteral("#,##0"));
    d.field(QStringLiteral("DescSefaresh"), QStringLiteral("DescSefareshSub"), {0, 3000, 0, 300});

    g.footer.line(QStringLiteral("lnClose"), {0, 60}, {10466, 60});
    pageFooter(0);
    reportFooter(0);
}

void RptViewLog::dataInitialize()
{
    // The constructor made lblName without text; it is found here by name, so the two strings must
    // stay equal.
    control(QStringLiteral("lblName")).text = m_restaurant;
    setRows(m_rows);
}

} // namespace tarvelo::maintenance
