/*
 * Lays out the printout of the voucher list and fills it from a VoucherListPrint. The constructor
 * fixes the sections, the column edges and the title; dataInitialize then turns the vouchers into
 * a memory source whose column names the detail fields are bound to. What no column can supply,
 * the running rank and the grey shade, is set by a hook while the lines are formatted. Control
 * names and column names are plain strings, so a renamed one has to be changed in both places.
 */
#include "accounting/voucherlist/RepAsnad.h"
#include "accounting/voucherlist/PrintTexts.h"
#include "common/report/DataSource.h"
#include "common/report/Format.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::voucherlist {

namespace {
const report::RegisteredLayout registeredRepAsnad{"RepAsnad"};
} // namespace

using namespace report;

namespace {
// The outer edges of the table, which the columns below fill without a gap, the rank at the right
// and the credit at the left. An inner edge belongs to two columns: 10608 ends the number and
// begins the rank, so both must move together.
constexpr int kLeft = 71, kRight = 11268;
const QColor kUnbalanced(0xE0, 0xE0, 0xE0);

struct Edges {
    int left, right;
};
// The rank holds a year's count of vouchers, the number a year's ten digits.
const Edges kRank{10608, 11268}, kNumber{9638, 10608}, kDesc{6165, 9638}, kDate{5173, 6165}, kUsers{3685, 5173}, kDebit{1843, 3685},
    kCredit{71, 1843};
// Heading and detail cell of a column both take their edges through here, which keeps them aligned
// from top to bottom.
Place at(Edges e, int top, int height) { return {e.left, e.right, top, height}; }

// A voucher without a sum gets an empty cell and not a zero.
QString total(const std::optional<double> &v) { return v ? formatNumber(*v, lit(u"#,###")) : QString(); }
} // namespace

// The kind is asked before the balance, so a final list has its one title even when the filter
// says Balanced. Only temporary lists tell the three filters apart.
QString listTitle(ListKind kind, BalanceFilter balance)
{
    if (kind == ListKind::Final)
        return texts::kTitleFinal;
    switch (balance) {
    case BalanceFilter::Balanced: return texts::kTitleBalanced;
    case BalanceFilter::Unbalanced: return texts::kTitleUnbalanced;
    case BalanceFilter::All: break;
    }
    return texts::kTitleTemporary;
}

// The print data is copied into the report, so the list may change afterwards without touching
// what is printed.
RepAsnad::RepAsnad(const VoucherListPrint &print) : m_print(print)
{
    setPage(QPageSize::A4);
    setMargins(425, 567, 425, 567);
    const QString title = listTitle(print.kind, print.balance);
    setCaption(title);
    reportHeader(0);
    // The height is where the headings end: they start at 1140 and are 525 high, 1665 together, so
    // the first line joins them without a gap.
    Section &ph = pageHeader(1665);
    // The restaurant's name between the page counter and the report date: a long one wraps there.
    ph.label(lit(u"lblCompany"), {2551 + kFigureGap, 8929 - kFigureGap, 0, 354}, print.company).setFont(FontSpec::title(10)).setAlign(Align::Center);
    ph.label(lit(u"Label58"), {10134, kRight, 0, 354}, texts::kRepReportDate).setAlign(Align::Left);
    ph.label(lit(u"txtDateRep"), {8929, 10134 - report::kFigureGap, 0, 354}, print.reportDate); // a figure gap from the colon
    ph.label(lit(u"Label46"), {1913, 2551, 0, 354}, texts::kRepPage);
    ph.pageNumber(lit(u"Field33"), {1276, 1843, 0, 354}).setAlign(Align::Center);
    ph.label(lit(u"Label45"), {780, 1205, 0, 354}, texts::kRepOf).setAlign(Align::Center);
    ph.pageCount(lit(u"Field32"), {142, 709, 0, 354}).setAlign(Align::Center);
    ph.label(lit(u"lblSubCompany"), {kLeft, kRight, 354, 354}).setAlign(Align::Center);
    ph.label(lit(u"lblTitle"), {kLeft, kRight, 709, 354}, title).setFont(FontSpec::title(10)).setAlign(Align::Center);
    // Only the columns with a single heading are in this table; the users' column has two, one
    // above the other, and follows on its own.
    const struct {
        const char *name;
        Edges edges;
        const QString &text;
    } headings[] = {{"Label62", kRank, texts::kRepRank},       {"Label63", kNumber, texts::kRepNumber},
                    {"Label61", kDesc, texts::kRepDescription}, {"Label60", kDate, texts::kRepDate},
                    {"Label66", kDebit, texts::kRepDebit},      {"Label67", kCredit, texts::kRepCredit}};
    for (const auto &h : headings)
        ph.label(QString::fromLatin1(h.name), at(h.edges, 1140, 525), h.text).setAlign(Align::Center).setBorder();
    // The two halves share the height of the other headings: 1140 + 262 = 1402, where the second
    // starts, and 1402 + 263 = 1665.
    ph.label(lit(u"Label59"), at(kUsers, 1140, 262), texts::kRepCreator).setAlign(Align::Center).setBorder();
    ph.label(lit(u"Label64"), at(kUsers, 1402, 263), texts::kRepLastEditor).setAlign(Align::Center).setBorder();

    Section &d = detail(585);
    // A label and not a bound field, since the source has no rank; the format hook writes it.
    d.label(lit(u"lblRank"), at(kRank, 0, 585)).setAlign(Align::Center).setBorder();
    d.field(lit(u"txtNumber"), lit(u"Number"), at(kNumber, 0, 585)).setAlign(Align::Center).setBorder();
    d.field(lit(u"txtDesc"), lit(u"Description"), at(kDesc, 0, 585)).setBorder();
    d.field(lit(u"txtDate"), lit(u"Date"), at(kDate, 0, 585)).setAlign(Align::Center).setBorder();
    // Creator over last editor, 292 + 293 = 585, the full height of the line.
    d.field(lit(u"txtUserNew"), lit(u"Creator"), at(kUsers, 0, 292)).setAlign(Align::Center).setBorder();
    d.field(lit(u"txtUserModify"), lit(u"LastEditor"), at(kUsers, 292, 293)).setAlign(Align::Center).setBorder();
    d.field(lit(u"lblBedehkar"), lit(u"Debit"), at(kDebit, 0, 585)).setBorder();
    d.field(lit(u"lblBestankar"), lit(u"Credit"), at(kCredit, 0, 585)).setBorder();
    pageFooter(0).visible = false;
    reportFooter(0);
}

void RepAsnad::dataInitialize()
{
    auto rows = std::make_shared<MemorySource>(
        QStringList{lit(u"Number"), lit(u"Description"), lit(u"Date"), lit(u"Creator"), lit(u"LastEditor"), lit(u"Debit"), lit(u"Credit"), lit(u"Balanced")});
    // The values must follow the order of the column names above. LastEditor comes from v.user,
    // and the sums become empty texts when the list did not show them, so the two columns stay on
    // the page without figures.
    for (const ListedVoucher &v : m_print.vouchers)
        rows->append({v.number, v.description, v.date, v.creator, v.user, m_print.totals ? total(v.debit) : QString(),
                      m_print.totals ? total(v.credit) : QString(), v.balanced});
    setData(rows);

    // Shading only tells lines apart where both sorts can occur. A filtered list holds one sort,
    // and final vouchers are read as balanced.
    const bool shade = m_print.kind == ListKind::Temporary && m_print.balance == BalanceFilter::All;
    // Starts the rank again should the data be initialised a second time; the hook counts up
    // before use, so the first line is 1.
    m_line = 0;
    section(lit(u"Detail")).onFormat = [this, shade](Section &d) {
        d.find(lit(u"lblRank"))->text = QString::number(++m_line);
        const bool grey = shade && !value(lit(u"Balanced")).toBool();
        for (const char *name : {"txtNumber", "txtDesc", "txtDate", "txtUserNew", "txtUserModify", "lblRank"}) {
            Control *c = d.find(QString::fromLatin1(name));
            // Both properties are set for every line, because the same control serves all of them:
            // without the white branch a balanced voucher after an unbalanced one would stay grey.
            c->opaque = grey;
            c->backColor = grey ? kUnbalanced : QColor(Qt::white);
        }
    };
}

} // namespace tarvelo::accounting::voucherlist
