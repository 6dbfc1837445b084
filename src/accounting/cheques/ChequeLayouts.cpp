/*
 * Lays out and fills two cheque printouts, one for received and one for issued cheques, each row
 * two lines high. The constructors place the columns and install callbacks; dataInitialize clears
 * the running sums and copies the cheques found into a memory source. As each detail row is
 * formatted, its callback writes and colours the state cell and adds the amount to that state's
 * sum. The footer callback prints those sums, so it depends on the details having been formatted
 * first. Controls and data columns are tied together by name strings, which must match wherever
 * they are repeated.
 */
#include "accounting/cheques/ChequeLayouts.h"

#include "common/report/DataSource.h"
#include "common/report/Format.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::cheques {

namespace {
// Built during static initialisation and not read again here; the names are spelled like the two
// report classes below.
const report::RegisteredLayout registeredRptDaryaftany{"RptDaryaftany"}, registeredRptPardakhtani{"RptPardakhtani"};
} // namespace

namespace {

const QColor kWhite(255, 255, 255);
const QColor kLightRed(255, 128, 128);
const QColor kLightGrey(224, 224, 224);
// Groups thousands and keeps a single 0 for zero: 1234567 prints as 1,234,567.
const QString kNumber = QStringLiteral("#,##0");
// Height of one text line; the row, heading and footer heights are worked out from it.
constexpr int kLine = 330;

// Columns laid out from the right edge by their widths: edge[i] is the right
// edge of column i, edge[i + 1] its left edge.
QVector<int> edges(int width, std::initializer_list<int> widths)
{
    // The list starts with the page width, so n widths give n + 1 edges. The issued cheques give
    // 11340, 10140, 8840, 7140, 4140, 2000, 0.
    QVector<int> e{width};
    for (int w : widths)
        e << e.last() - w;
    return e;
}

// Covers columns first to last, counted from the right, so first must not exceed last and last + 1
// must be a valid edge. On the issued page columns 1 to 2 run from 7140 to 10140.
report::Place span(const QVector<int> &e, int first, int last, int top, int height = kLine)
{
    return {e[last + 1], e[first], top, height};
}

// A cell beside the coloured state cell keeps a blank from it: a long name
// set to its edge reads as touching the colour.
report::Place clearOfTheState(report::Place place)
{
    // The state cell lies to the right, so the right edge alone moves. The place is a copy; the
    // column edges stay as they were.
    place.right -= 2 * report::kFigureGap;
    return place;
}

// The payer keeps a blank from the kind of receipt on its left: a long name
// set to that edge reads on as one name with the kind ("... بازرگاني چك").
report::Place clearOfTheKind(report::Place place)
{
    place.left += 2 * report::kFigureGap;
    return place;
}

// The heading block both printouts share: restaurant, report date, page counter and title.
void heading(report::Section &h, int width, const QString &title)
{
    // This label and lblDateRep get no text here. dataInitialize finds them by name and fills them
    // in.
    h.label(QStringLiteral("lblCompanyName"), {2400, width - 2800, 0, 360}).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("Label11"), {width - 1300, width, 0, 300}, lit(u":تاريخ گزارش"));
    h.label(QStringLiteral("lblDateRep"), {width - 2700, width - 1300, 0, 300});
    h.label(QStringLiteral("Label46"), {1800, 2300, 0, 300}, lit(u"صفحه"));
    h.pageNumber(QStringLiteral("Field33"), {1200, 1800, 0, 300});
    h.label(QStringLiteral("Label45"), {900, 1200, 0, 300}, lit(u"از"));
    h.pageCount(QStringLiteral("Field32"), {300, 900, 0, 300});
    h.label(QStringLiteral("Label1"), {0, width, 420, 400}, title).setAlign(report::Align::Center).setBold();
}

// Both printouts are captioned by their title and open their page header with the heading block.
report::Section &printoutPage(report::Report &r, int width, const QString &title, int sideMargin,
                              QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    r.setPage(QPageSize::A4, orientation);
    r.setMargins(sideMargin, 500, sideMargin, 500);
    r.setCaption(title);
    r.reportHeader(0);
    // The title ends at 820. The column headings start at 900 and take two lines of 330, ending at
    // 1560, so they fit in 1600. The header is returned for the caller to add them.
    report::Section &h = r.pageHeader(1600);
    heading(h, width, title);
    return h;
}

// Holds pointers to string literals, so a table of cells can be written in braces with nothing to
// own. The names are Latin-1 and the captions UTF-16.
struct HeadingCell {
    const char *name;
    report::Place place;
    const char16_t *text;
};
void headingCells(report::Section &h, std::initializer_list<HeadingCell> cells)
{
    for (const HeadingCell &c : cells)
        h.label(QLatin1String(c.name), c.place, QString::fromUtf16(c.text)).setBorder();
}

// name is the control and field the data column it prints. Setting money gives the cell the
// thousands format; the others get an empty format.
struct DataCell {
    const char *name;
    const char *field;
    report::Place place;
    bool money = false;
};
void dataCells(report::Section &d, std::initializer_list<DataCell> cells)
{
    // Each cell a figure gap inside its column's left edge: a long name or
    // number wraps a blank from the cell beside it.
    for (const DataCell &c : cells)
        d.field(QLatin1String(c.name), QLatin1String(c.field), report::gridCell(c.place.left, c.place.right, c.place.top, c.place.height),
                c.money ? kNumber : QString());
}

// The grand total of the amounts and, under it, one line a state with its total.
struct StateLine {
    // label names the caption control and total the control for the figure, which stays blank
    // until the footer callback fills it.
    const char *label, *total;
    const char16_t *caption;
};
void totals(report::Section &f, int width, const char *amountField, std::initializer_list<StateLine> lines)
{
    f.label(QStringLiteral("Label9"), {width - 2200, width, 100, kLine}, lit(u"جمع كل "));
    // The grand total is summed by the report engine over the whole report, apart from the state
    // sums the detail callbacks keep.
    f.summary(QStringLiteral("Field8"), QLatin1String(amountField), report::Summary::Sum, report::SummaryScope::Report,
              {width - 4400, width - 2200, 100, kLine}, kNumber);
    // State lines follow directly under the grand total, at 430, 760 and 1090.
    int top = 100 + kLine;
    for (const StateLine &l : lines) {
        f.label(QLatin1String(l.label), {width - 2200, width, top, kLine}, QString::fromUtf16(l.caption));
        f.label(QLatin1String(l.total), {width - 4400, width - 2200, top, kLine});
        top += kLine;
    }
}

// The signatures reach no further right than 6500. The totals begin at width - 4400, which is 6940
// on the narrower page, so both can stand at the same height.
void signatures(report::Section &f, int top)
{
    f.label(QStringLiteral("Label48"), {4000, 6500, top, 300}, lit(u"امضا تنظيم كننده")).setAlign(report::Align::Center);
    f.label(QStringLiteral("Label49"), {500, 3000, top, 300}, lit(u"امضا مدير مالي")).setAlign(report::Align::Center);
}

} // namespace

// ---- received cheques

RptDaryaftany::RptDaryaftany(const Session &session, ReceivableQuery query, bool stateTotals)
    : m_session(session), m_query(std::move(query)), m_stateTotals(stateTotals)
{
    constexpr int W = 15250; // the two-line rows need a landscape page
    // The widths add up to W, 15250, which puts the last left edge at 0. Widening one column means
    // narrowing another.
    const QVector<int> e = edges(W, {1400, 1300, 1300, 1800, 6250, 3200});
    report::Section &h = printoutPage(*this, W, lit(u"گزارش از اسناد دريافتني"), 700, QPageLayout::Landscape);
    headingCells(h, {{"Label3", span(e, 0, 0, 900, 2 * kLine), u"وضعيت"},
                      {"Label2", span(e, 1, 1, 900), u"تاريخ وصول"},
                      {"Label15", span(e, 2, 2, 900), u"تاريخ دريافت"},
                      {"Label4", span(e, 3, 3, 900), u"مبلغ"},
                      {"Label6", span(e, 4, 4, 900), u"بابت"},
                      {"Label10", span(e, 5, 5, 900), u"شماره چك"},
                      {"Label5", span(e, 1, 2, 900 + kLine), u"نام پرداخت كننده"},
                      {"Label7", span(e, 3, 3, 900 + kLine), u"نوع دريافت"},
                      {"Label8", span(e, 4, 4, 900 + kLine), u"نام بانك و شعبه واريزي"},
                      {"Label16", span(e, 5, 5, 900 + kLine), u"نام بانك و شعبه صادركننده"}});

    report::Section &d = detail(2 * kLine + 40);
    // Bound to no data column: the callback below sets its text and colour for each row.
    d.label(QStringLiteral("txtVaze"), span(e, 0, 0, 0, 2 * kLine)).setAlign(report::Align::Center);
    dataCells(d, {{"Field1", "DateVosolSanad", clearOfTheState(span(e, 1, 1, 0))},
                   {"Field10", "DateSanadDaryaftany", span(e, 2, 2, 0)},
                   {"Field3", "MablaghDaryaftany", span(e, 3, 3, 0), true},
                   {"Field6", "BabatPardakhtkonnadeh", span(e, 4, 4, 0)},
                   {"Field9", "NumberTel", span(e, 5, 5, 0)},
                   {"Field4", "NamePardakhtKonandeh", clearOfTheKind(clearOfTheState(span(e, 1, 2, kLine)))},
                   {"Field5", "NoeDaryaft", span(e, 3, 3, kLine)},
                   {"Field7", "BankVarizi", span(e, 4, 4, kLine)},
                   {"Field11", "Tozihat", span(e, 5, 5, kLine)}});
    d.onFormat = [this](report::Section &) {
        const double amount = value(QStringLiteral("MablaghDaryaftany")).toDouble();
        report::Control &state = control(QStringLiteral("txtVaze"));
        // Collected is tested first, so a cheque marked both collected and bounced counts as
        // collected. Each amount enters exactly one sum: 500 collected, 300 bounced and 200
        // neither give 500, 300 and 200 beside a grand total of 1000. Each branch sets both text
        // and colour because the same control serves all the rows.
        if (value(QStringLiteral("Vosol")).toBool()) {
            state.setText(lit(u"وصول شده")).setOpaque(kWhite);
            m_collected += amount;
            m_anyCollected = true;
        } else if (value(QStringLiteral("CheckBargashti")).toInt() == 1) {
            state.setText(lit(u"برگشت شده")).setOpaque(kLightRed);
            m_bounced += amount;
            m_anyBounced = true;
        } else {
            state.setText(lit(u"وصول نشده")).setOpaque(kLightGrey);
            m_outstanding += amount;
            m_anyOutstanding = true;
        }
    };
    pageFooter(0);

    // The grand total and three state lines end at 100 + 4 * 330 = 1420, within the 1520 given
    // here.
    report::Section &f = reportFooter(4 * kLine + 200);
    totals(f, W, "MablaghDaryaftany",
           {{"Label12", "txtVosol", u"وصول شده ها"}, {"Label13", "txtNoVosol", u"وصول نشده ها"}, {"Label14", "txtBargashti", u"برگشتي ها"}});
    signatures(f, 100 + kLine);
    // The state totals are plain digits, numbers in the sheet; a state with no row prints empty.
    f.onFormat = [this](report::Section &) {
        const auto put = [this](const char *name, bool any, double sum) {
            report::Control &total = control(QLatin1String(name));
            // The flag, not the sum, decides whether to print: a state whose cheques add up to 0
            // prints 0, and one with no cheques stays blank. Format 'f' with no decimals keeps
            // large sums out of exponent form.
            total.text = any ? QString::number(sum, 'f', 0) : QString();
            total.value = any ? QVariant(sum) : QVariant();
        };
        put("txtVosol", m_anyCollected, m_collected);
        put("txtNoVosol", m_anyOutstanding, m_outstanding);
        put("txtBargashti", m_anyBounced, m_bounced);
    };
}

void RptDaryaftany::dataInitialize()
{
    control(QStringLiteral("lblCompanyName")).text = m_session.restaurantName;
    control(QStringLiteral("lblDateRep")).text = m_session.workingDate;
    // The sums grow with each formatted row, so they must start from zero whenever data is loaded,
    // or a second run would add to the first.
    m_collected = m_outstanding = m_bounced = 0;
    m_anyCollected = m_anyOutstanding = m_anyBounced = false;
    // A selection of one state shows the grand total alone.
    for (const char *name : {"Label12", "Label13", "Label14", "txtVosol", "txtNoVosol", "txtBargashti"})
        control(QLatin1String(name)).visible = m_stateTotals;
    // Values are matched to these names by position, so the order here and in append must agree.
    // NumberTel carries the cheque number and Tozihat the drawee. Vosol and CheckBargashti are not
    // printed; the detail callback reads them to choose the state.
    auto rows = std::make_shared<report::MemorySource>(QStringList{
        QStringLiteral("DateVosolSanad"), QStringLiteral("DateSanadDaryaftany"), QStringLiteral("MablaghDaryaftany"),
        QStringLiteral("BabatPardakhtkonnadeh"), QStringLiteral("NumberTel"), QStringLiteral("NamePardakhtKonandeh"),
        QStringLiteral("NoeDaryaft"), QStringLiteral("BankVarizi"), QStringLiteral("Tozihat"), QStringLiteral("Vosol"),
        QStringLiteral("CheckBargashti")});
    for (const ReceivedCheque &c : ChequeService(m_session).search(m_query))
        rows->append({c.dateDue, c.dateReceived, c.amount, c.babat, c.chequeNumber, c.payer, c.kind, c.depositBank, c.drawee,
                      c.flags.collected, c.flags.bounced ? 1 : 0});
    setData(rows);
}

// ---- issued cheques

RptPardakhtani::RptPardakhtani(const Session &session, PayableQuery query) : m_session(session), m_query(std::move(query))
{
    constexpr int W = 11340;
    // These widths, too, add up to W, so the last edge is 0.
    const QVector<int> e = edges(W, {1200, 1300, 1700, 3000, 2140, 2000});
    report::Section &h = printoutPage(*this, W, lit(u"گزارش از اسناد پرداختني"), 300);
    headingCells(h, {{"Label3", span(e, 0, 0, 900, 2 * kLine), u"وضعيت"},
                      {"Label2", span(e, 1, 1, 900), u"تاريخ "},
                      {"Label4", span(e, 2, 2, 900), u"مبلغ"},
                      {"Label6", span(e, 3, 3, 900), u"نام بانک و شعبه"},
                      {"Label50", span(e, 4, 4, 900), u"شماره حساب"},
                      {"Label10", span(e, 5, 5, 900), u"شماره چك"},
                      {"Label5", span(e, 1, 2, 900 + kLine), u"نام دريافت كننده"},
                      {"Label16", span(e, 3, 5, 900 + kLine), u"بابت"}});

    report::Section &d = detail(2 * kLine + 40);
    d.label(QStringLiteral("txtVaze"), span(e, 0, 0, 0, 2 * kLine)).setAlign(report::Align::Center);
    // The txt names in the second place are data columns despite their prefix, whereas txtVaze,
    // txtVosol and txtNoVosol are controls.
    dataCells(d, {{"Field10", "txtDatePardakht", span(e, 1, 1, 0)},
                   {"Field3", "txtMablaghPar", span(e, 2, 2, 0), true},
                   {"Field6", "txtNameBank", span(e, 3, 3, 0)},
                   {"Field34", "txtNumHesab", span(e, 4, 4, 0)},
                   {"Field9", "txtNumCheck", span(e, 5, 5, 0)},
                   {"Field5", "txtNameDaryaft", span(e, 1, 2, kLine)},
                   {"Field11", "txtBabatPardakht", span(e, 3, 5, kLine)}});
    d.onFormat = [this](report::Section &) {
        const double amount = value(QStringLiteral("txtMablaghPar")).toDouble();
        report::Control &state = control(QStringLiteral("txtVaze"));
        // There are two states here, so whatever is not marked paid counts as unpaid, and the two
        // sums together make the grand total.
        if (value(QStringLiteral("chkVosolShod")).toBool()) {
            state.setText(lit(u"پرداخت شده")).setOpaque(kWhite);
            m_paid += amount;
        } else {
            state.setText(lit(u"پرداخت نشده")).setOpaque(kLightGrey);
            m_unpaid += amount;
        }
    };
    pageFooter(0);

    // One line lower than the received footer: the grand total and two state lines end at 1090 of
    // 1190.
    report::Section &f = reportFooter(3 * kLine + 200);
    totals(f, W, "txtMablaghPar", {{"Label12", "txtVosol", u"وصول شده ها"}, {"Label13", "txtNoVosol", u"وصول نشده ها"}});
    signatures(f, 100 + kLine);
    // A sum of nothing prints 0: a caption with no figure reads as a figure lost.
    f.onFormat = [this](report::Section &) {
        // Text and value are both set, so the printed figure and the number behind it agree.
        control(QStringLiteral("txtNoVosol")).setText(report::formatNumber(m_unpaid, QStringLiteral("#,##0"))).value = m_unpaid;
        control(QStringLiteral("txtVosol")).setText(report::formatNumber(m_paid, QStringLiteral("#,##0"))).value = m_paid;
    };
}

void RptPardakhtani::dataInitialize()
{
    control(QStringLiteral("lblCompanyName")).text = m_session.restaurantName;
    control(QStringLiteral("lblDateRep")).text = m_session.workingDate;
    // Cleared for the same reason as in the received printout: the detail callback keeps adding to
    // them.
    m_paid = m_unpaid = 0;
    // Eight names, matched by position to the eight values appended below. chkVosolShod has no
    // cell of its own; the detail callback reads it to choose the state.
    auto rows = std::make_shared<report::MemorySource>(QStringList{
        QStringLiteral("txtDatePardakht"), QStringLiteral("txtMablaghPar"), QStringLiteral("txtNameBank"), QStringLiteral("txtNumHesab"),
        QStringLiteral("txtNumCheck"), QStringLiteral("txtNameDaryaft"), QStringLiteral("txtBabatPardakht"), QStringLiteral("chkVosolShod")});
    for (const IssuedCheque &c : ChequeService(m_session).issued(m_query))
        rows->append({c.datePaid, c.amount, c.bank, c.account, c.chequeNumber, c.payeeName, c.babat, c.paid});
    setData(rows);
}

} // namespace tarvelo::accounting::cheques
