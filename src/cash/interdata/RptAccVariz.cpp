/*
 * Prints two things: a list of deposits with their total on A4, and a small barcode card on a
 * roll. Each constructor lays out named controls, and dataInitialize() later finds them by name to
 * fill in texts and rows, so a name must be the same in both places. The two functions at the end
 * build a report and open its preview.
 */
#include "cash/interdata/RptAccVariz.h"
#include "cash/core/Texts.h"
#include "common/report/Output.h"
#include "common/session/Session.h"

namespace tarvelo::cash {

namespace {
const report::RegisteredLayout registeredRptAccVariz{"RptAccVariz"}, registeredRepBarCode{"RepBarCode"};
} // namespace

using report::Align;
using report::FontSpec;
using report::Section;
using report::Summary;
using report::SummaryScope;

// The filter is kept as the report's own value, but the session by reference, so the session must
// outlive the report.
RptAccVariz::RptAccVariz(const Session &session, DepositFilter filter) : m_session(session), m_filter(std::move(filter))
{
    setPage(QPageSize::A4);
    setMargins(720, 720, 720, 720);
    setCaption(txt::kRepVarizTitle);
    const int w = paper().printWidth();

    Section &ph = pageHeader(1700);
    // The logo at the top right, the report's date with its caption at the top left.
    ph.picture(QStringLiteral("imgLogo"), {w - 1400, w, 0, 1000});
    // Runs from a gap after the date caption, which ends at 2600, to a gap before the logo, so a
    // long name touches neither.
    ph.label(QStringLiteral("lblRestaurant"), {2600 + report::kFigureGap, w - 1400 - report::kFigureGap, 0, 450})
        .setFont(FontSpec::title(14))
        .setAlign(Align::Center);
    ph.label(QStringLiteral("lblTitle"), {1500, w - 1500, 500, 400}, txt::kRepVarizTitle).setBold().setAlign(Align::Center);
    ph.label(QStringLiteral("Label45"), {1400, 2600, 0, 350}, txt::kRepReportDate);
    ph.label(QStringLiteral("lblToday"), {0, 1400, 0, 350});
    // Columns are measured back from the right edge. With w = 10000 the number takes 9100 to
    // 10000, the description 4600 to 9100, the date 3300 to 4600, the party 1100 to 3300 and the
    // amount 0 to 1100. The detail fields repeat these edges, so change both together; w must stay
    // above 8900 or the amount has no room.
    const int top = 1250;
    ph.label(QStringLiteral("lblRadif"), {w - 900, w, top, 350}, txt::kRepRadif);
    ph.label(QStringLiteral("lblDesc"), {w - 5400, w - 900, top, 350}, txt::kLblDescVariz);
    ph.label(QStringLiteral("lblDate"), {w - 6700, w - 5400, top, 350}, txt::kHdrDate.trimmed());
    ph.label(QStringLiteral("lblTaraf"), {w - 8900, w - 6700, top, 350}, txt::kLblTaraf);
    ph.label(QStringLiteral("lblMablagh"), {0, w - 8900, top, 350}, txt::kLblCurVariz);
    ph.line(QStringLiteral("linHead"), {0, 1650}, {double(w), 1650});

    Section &d = detail(330);
    d.field(QStringLiteral("txtIdCur"), QStringLiteral("IdCur"), {w - 900, w, 0, 330});
    // The description a figure gap from the deposit's number, which may fill its column.
    d.field(QStringLiteral("txtDescVariz"), QStringLiteral("txtDescVariz"), {w - 5400, w - 900 - report::kFigureGap, 0, 330}).setCanGrow();
    d.field(QStringLiteral("txtDateVariz"), QStringLiteral("txtDateVariz"), report::gridCell(w - 6700, w - 5400, 0, 330));
    // A long party's name wraps a figure gap from the amount.
    d.field(QStringLiteral("txtNameTaraf"), QStringLiteral("txtNameTaraf"), report::gridCell(w - 8900, w - 6700, 0, 330));
    // The format groups thousands and still prints a zero: 1250000 becomes 1,250,000 and 0 stays
    // 0.
    d.field(QStringLiteral("txtCurVariz"), QStringLiteral("txtCurVariz"), {0, w - 8900, 0, 330}, QStringLiteral("#,##0"));

    Section &rf = reportFooter(450);
    rf.line(QStringLiteral("linTotal"), {0, 20}, {double(w), 20});
    rf.label(QStringLiteral("lblTotal"), {w - 8900, w - 6700, 60, 350}, txt::kRepTotal);
    // Adds up the amount column over the whole report, so 1,200,000 and 300,000 give 1,500,000. It
    // has the column's edges and format, which puts the total right under the amounts.
    rf.summary(QStringLiteral("txtTotal"), QStringLiteral("txtCurVariz"), Summary::Sum, SummaryScope::Report,
               {0, w - 8900, 60, 350}, QStringLiteral("#,##0"))
        .setBold();
}

void RptAccVariz::dataInitialize()
{
    const Session &s = m_session;
    control(QStringLiteral("lblRestaurant")).text = s.restaurantName;
    control(QStringLiteral("lblToday")).text = s.workingDate;
    // A missing logo is ignored.
    if (!control(QStringLiteral("imgLogo")).loadDataFolderPicture(QStringLiteral("logo.bmp")))
        control(QStringLiteral("imgLogo")).loadDataFolderPicture(QStringLiteral("logo.jpg"));
    // The rows are requested here with the stored filter, not in the constructor.
    setRows(Deposits(s).reportRows(m_filter));
}

RepBarCode::RepBarCode(QString code, QString lastName) : m_code(std::move(code)), m_lastName(std::move(lastName))
{
    setRoll(2580);
    Section &ph = pageHeader(1590);
    // The barcode ends at 71 + 1063 = 1134 and the name starts at 1205 and ends at 1559, inside
    // the header's 1590. Enlarging one means moving the rest.
    ph.barcode(QStringLiteral("Barcode1"), {71, 71 + 2409, 71, 1063});
    ph.label(QStringLiteral("txtName"), {71, 71 + 2480, 1205, 354}).setAlign(Align::Center);
    // The whole card sits in the page header, so the detail and footer take no height and add no
    // length to the roll.
    detail(0);
    pageFooter(0);
}

void RepBarCode::dataInitialize()
{
    control(QStringLiteral("Barcode1")).text = m_code;
    control(QStringLiteral("txtName")).text = m_lastName;
    // The card has no rows of its own; one empty row prints its page once.
    setData(std::make_shared<report::MemorySource>(QStringList{QStringLiteral("x")}, QVector<QVariantList>{{QVariant()}}));
}

void showDepositReport(const Session &session, QWidget *parent, const DepositFilter &filter)
{
    // The report is a local object, so preview() has to be done with it by the time it returns.
    RptAccVariz report(session, filter);
    report::preview(report, {}, parent);
}

void showBarcodeCard(QWidget *parent, const QString &code, const QString &lastName)
{
    RepBarCode card(code, lastName);
    report::preview(card, {}, parent);
}

} // namespace tarvelo::cash
