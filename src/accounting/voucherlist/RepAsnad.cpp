#include "accounting/voucherlist/RepAsnad.h"
#include "accounting/voucherlist/PrintTexts.h"
#include "common/report/DataSource.h"
#include "common/report/Format.h"

namespace tarvelo::accounting::voucherlist {

using namespace report;

namespace {
QString s(const char *t) { return QString::fromLatin1(t); }

constexpr int kLeft = 71, kRight = 11268;
const QColor kUnbalanced(0xE0, 0xE0, 0xE0);

struct Edges {
    int left, right;
};
const Edges kRank{10772, 11268}, kNumber{9638, 10772}, kDesc{6165, 9638}, kDate{5173, 6165}, kUsers{3685, 5173}, kDebit{1843, 3685},
    kCredit{71, 1843};
Place at(Edges e, int top, int height) { return {e.left, e.right, top, height}; }

QString total(const std::optional<double> &v) { return v ? formatNumber(*v, s("#,###")) : QString(); }
} // namespace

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

RepAsnad::RepAsnad(const VoucherListPrint &print) : m_print(print)
{
    setPage(QPageSize::A4);
    setMargins(425, 567, 425, 567);
    const QString title = listTitle(print.kind, print.balance);
    setCaption(title);
    reportHeader(0);
    Section &ph = pageHeader(1665);
    ph.label(s("lblCompany"), {kLeft, kRight, 0, 354}, print.company).setFont(FontSpec::title(10)).setAlign(Align::Center);
    ph.label(s("Label58"), {10134, kRight, 0, 354}, texts::kRepReportDate).setAlign(Align::Left);
    ph.label(s("txtDateRep"), {8929, 10134, 0, 354}, print.reportDate);
    ph.label(s("Label46"), {1913, 2551, 0, 354}, texts::kRepPage);
    ph.pageNumber(s("Field33"), {1276, 1843, 0, 354}).setAlign(Align::Center);
    ph.label(s("Label45"), {780, 1205, 0, 354}, texts::kRepOf).setAlign(Align::Center);
    ph.pageCount(s("Field32"), {142, 709, 0, 354}).setAlign(Align::Center);
    ph.label(s("lblSubCompany"), {kLeft, kRight, 354, 354}).setAlign(Align::Center);
    ph.label(s("lblTitle"), {kLeft, kRight, 709, 354}, title).setFont(FontSpec::title(10)).setAlign(Align::Center);
    const struct {
        const char *name;
        Edges edges;
        const QString &text;
    } headings[] = {{"Label62", kRank, texts::kRepRank},       {"Label63", kNumber, texts::kRepNumber},
                    {"Label61", kDesc, texts::kRepDescription}, {"Label60", kDate, texts::kRepDate},
                    {"Label66", kDebit, texts::kRepDebit},      {"Label67", kCredit, texts::kRepCredit}};
    for (const auto &h : headings)
        ph.label(s(h.name), at(h.edges, 1140, 525), h.text).setAlign(Align::Center).setBorder();
    ph.label(s("Label59"), at(kUsers, 1140, 262), texts::kRepCreator).setAlign(Align::Center).setBorder();
    ph.label(s("Label64"), at(kUsers, 1402, 263), texts::kRepLastEditor).setAlign(Align::Center).setBorder();

    Section &d = detail(585);
    d.label(s("lblRank"), at(kRank, 0, 585)).setAlign(Align::Center).setBorder();
    d.field(s("txtNumber"), s("Number"), at(kNumber, 0, 585)).setAlign(Align::Center).setBorder();
    d.field(s("txtDesc"), s("Description"), at(kDesc, 0, 585)).setBorder();
    d.field(s("txtDate"), s("Date"), at(kDate, 0, 585)).setAlign(Align::Center).setBorder();
    d.field(s("txtUserNew"), s("Creator"), at(kUsers, 0, 292)).setAlign(Align::Center).setBorder();
    d.field(s("txtUserModify"), s("LastEditor"), at(kUsers, 292, 293)).setAlign(Align::Center).setBorder();
    d.field(s("lblBedehkar"), s("Debit"), at(kDebit, 0, 585)).setBorder();
    d.field(s("lblBestankar"), s("Credit"), at(kCredit, 0, 585)).setBorder();
    pageFooter(0).visible = false;
    reportFooter(0);
}

void RepAsnad::dataInitialize()
{
    auto rows = std::make_shared<MemorySource>(
        QStringList{s("Number"), s("Description"), s("Date"), s("Creator"), s("LastEditor"), s("Debit"), s("Credit"), s("Balanced")});
    for (const ListedVoucher &v : m_print.vouchers)
        rows->append({v.number, v.description, v.date, v.creator, v.user, m_print.totals ? total(v.debit) : QString(),
                      m_print.totals ? total(v.credit) : QString(), v.balanced});
    setData(rows);

    const bool shade = m_print.kind == ListKind::Temporary && m_print.balance == BalanceFilter::All;
    m_line = 0;
    section(s("Detail")).onFormat = [this, shade](Section &d) {
        d.find(s("lblRank"))->text = QString::number(++m_line);
        const bool grey = shade && !value(s("Balanced")).toBool();
        for (const char *name : {"txtNumber", "txtDesc", "txtDate", "txtUserNew", "txtUserModify", "lblRank"}) {
            Control *c = d.find(s(name));
            c->opaque = grey;
            c->backColor = grey ? kUnbalanced : QColor(Qt::white);
        }
    };
}

} // namespace tarvelo::accounting::voucherlist
