/*
 * Lays out two A4 printouts that share one heading, column grid and set of running sums: the party
 * list and one party's voucher lines. The base constructor builds the bands around the lines; each
 * derived constructor then calls detailBand() and sets what happens when a line is formatted. At
 * run time dataInitialize() clears the sums and loads the rows, the line handler feeds addLine(),
 * and the footers print from what it has gathered. Controls are found by name, so the names in the
 * column lists, the footers and the handlers must agree.
 */
#include "accounting/partyreports/PartyLayouts.h"

#include "common/report/DataSource.h"
#include "common/report/Format.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::partyreports {

namespace {
const report::RegisteredLayout registeredRptAcc{"RptAcc"}, registeredRptAccRiz{"RptAccRiz"};
} // namespace

namespace {

// Both column lists have widths adding up to exactly this, for example 638 + 921 + 3685 + 1772 +
// 1772 + 1771 + 638 = 11197, so the last column ends at 0. A width added to one column has to be
// taken from another.
constexpr int kWidth = 11197;
constexpr int kHeadTop = 1550, kHeadHeight = 330, kLine = 330;
const QColor kLight(0xE3, 0xE3, 0xE3); // the system's light 3-D colour
const QString kNumber = QStringLiteral("#,##0");

} // namespace

PartyLayout::PartyLayout(const Session &session, const QVector<Column> &columns) : m_session(session), m_columns(columns)
{
    setPage(QPageSize::A4);
    setMargins(500, 500, 500, 500);
    setCaption(lit(u"گزارش طرف حسابها در يك نگاه"));
    // Columns are placed from the right edge leftwards, in reading order: the first, 638 wide,
    // takes 10559 to 11197 and the next, 921 wide, 9638 to 10559. Top and height stay 0 here;
    // columnPlace() fills them in.
    int right = kWidth;
    for (const Column &c : columns) {
        m_places.insert(QLatin1String(c.name), {right - c.width, right, 0, 0});
        right -= c.width;
    }
    reportHeader(0);
    report::Section &h = pageHeader(kHeadTop + kHeadHeight + 40);
    h.box(QStringLiteral("Shape1"), {0, kWidth, 0, 800});
    // The restaurant's name between the page counter and the report date: a long one wraps there.
    h.label(QStringLiteral("lblCompanyName"), {2000 + report::kFigureGap, kWidth - 2600 - report::kFigureGap, 40, 360})
        .setAlign(report::Align::Center)
        .setBold();
    h.label(QStringLiteral("Label5"), {1500, 2000, 40, 300}, lit(u"صفحه"));
    h.pageNumber(QStringLiteral("Field4"), {1000, 1500, 40, 300});
    h.label(QStringLiteral("Label6"), {700, 1000, 40, 300}, lit(u"از"));
    h.pageCount(QStringLiteral("Field5"), {200, 700, 40, 300});
    h.label(QStringLiteral("Label7"), {kWidth - 1300, kWidth - 100, 40, 300}, lit(u":تاريخ گزارش"));
    h.label(QStringLiteral("lblDateRep"), {kWidth - 2600, kWidth - 1300, 40, 300});
    h.label(QStringLiteral("Label13"), {0, kWidth, 420, 360}, lit(u"گزارش طرف حسابها در يك نگاه")).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("lblDesc"), {0, kWidth, 850, 330}, lit(u"بدهكاران و بستانكاران")).setAlign(report::Align::Center);
    int i = 0;
    for (const Column &c : columns)
        h.label(QStringLiteral("Head%1").arg(++i), columnPlace(QLatin1String(c.name), kHeadTop, kHeadHeight), QString::fromUtf16(c.head))
            .setBorder();

    // Sums carried to the foot of each page; the designer's box under the
    // balance column stays empty.
    report::Section &pf = pageFooter(400);
    pf.label(QStringLiteral("Label14"), cellPlace(QStringLiteral("txtDesc"), 0, kLine), lit(u"جمع صفحه"));
    pf.label(QStringLiteral("Field11"), cellPlace(QStringLiteral("Field9"), 0, kLine));
    pf.label(QStringLiteral("Field12"), cellPlace(QStringLiteral("Field10"), 0, kLine));
    pf.label(QStringLiteral("Field18"), cellPlace(QStringLiteral("txtMande"), 0, kLine));
    // With a line open, the page footer prints the sums from before it. After lines of 100 and 50,
    // a line of 30 that no longer fits has already made m_debit 180, but the footer shows
    // m_debitBefore, 150; the 30 is first counted on the next page. The figures are totals since
    // the report's start, not of the one page.
    pf.onFormat = [this](report::Section &) {
        const double debit = m_lineOpen ? m_debitBefore : m_debit;
        const double credit = m_lineOpen ? m_creditBefore : m_credit;
        control(QStringLiteral("Field11")).text = report::formatNumber(debit, kNumber);
        control(QStringLiteral("Field12")).text = report::formatNumber(credit, kNumber);
    };

    report::Section &f = reportFooter(450);
    f.label(QStringLiteral("Label15"), cellPlace(QStringLiteral("txtDesc"), 60, kLine), lit(u"جمع كل"));
    f.label(QStringLiteral("txtSumBed"), cellPlace(QStringLiteral("Field9"), 60, kLine));
    f.label(QStringLiteral("txtSumBes"), cellPlace(QStringLiteral("Field10"), 60, kLine));
    f.label(QStringLiteral("txtSumMandeh"), cellPlace(QStringLiteral("txtMande"), 60, kLine));
    f.label(QStringLiteral("txtSumMahiyat"), cellPlace(QStringLiteral("txtMahiyat"), 60, kLine));
    // The total balance is that of the two sums, not a sum of the lines' balances, and it is
    // printed even when RptAcc leaves the balance cells of its lines blank.
    f.onFormat = [this](report::Section &) {
        m_lineOpen = false; // every line is placed by now
        control(QStringLiteral("txtSumBed")).text = report::formatNumber(m_debit, kNumber);
        control(QStringLiteral("txtSumBes")).text = report::formatNumber(m_credit, kNumber);
        control(QStringLiteral("txtSumMandeh")).text = balanceText(m_debit, m_credit);
        control(QStringLiteral("txtSumMahiyat")).text = sideText(m_debit, m_credit);
    };
}

report::Section &PartyLayout::detailBand()
{
    report::Section &d = detail(kLine);
    // The line's shading runs under all its cells, the figure gaps between them included.
    d.label(QStringLiteral("Shade"), {0, kWidth, 0, kLine});
    for (const Column &c : m_columns) {
        const QString name = QLatin1String(c.name);
        if (c.field)
            d.field(name, QLatin1String(c.field), cellPlace(name, 0, kLine), c.money ? kNumber : QString());
        else
            d.label(name, cellPlace(name, 0, kLine));
    }
    return d;
}

report::Place PartyLayout::columnPlace(const QString &name, int top, int height) const
{
    report::Place p = m_places.value(name);
    p.top = top;
    p.height = height;
    return p;
}

report::Place PartyLayout::cellPlace(const QString &name, int top, int height) const
{
    // A figure may fill its column: the cell keeps a figure gap from the column at its left.
    report::Place p = columnPlace(name, top, height);
    p.left += report::kFigureGap;
    return p;
}

// Must run exactly once for each line, as it also advances the rank and flips the shading. The old
// sums are saved before the new amounts go in, or the page footer would have nothing to fall back
// on.
void PartyLayout::addLine(double debit, double credit)
{
    m_debitBefore = m_debit;
    m_creditBefore = m_credit;
    m_debit += debit;
    m_credit += credit;
    m_lineOpen = true;
    control(QStringLiteral("Field8")).text = QString::number(++m_rank);
    control(QStringLiteral("Shade")).setOpaque(m_shaded ? kLight : QColor(Qt::white));
    m_shaded = !m_shaded;
}

QString PartyLayout::balanceText(double debit, double credit)
{
    return debit == credit ? QStringLiteral("0") : report::formatNumber(qAbs(debit - credit), QStringLiteral("#,#"));
}

QString PartyLayout::sideText(double debit, double credit)
{
    if (debit > credit)
        return lit(u"بد");
    if (credit > debit)
        return lit(u"بس");
    return {};
}

// Comes first in both dataInitialize() methods: without the reset a second run of the same object
// would go on from the first run's rank and sums. m_shaded is left as it was, so after an odd
// number of lines the next run starts shaded.
void PartyLayout::fillHeading()
{
    control(QStringLiteral("lblCompanyName")).text = m_session.restaurantName;
    control(QStringLiteral("lblDateRep")).text = m_session.workingDate;
    m_rank = 0;
    m_debit = m_credit = m_debitBefore = m_creditBefore = 0;
    m_lineOpen = false;
}

// ---- the list

RptAcc::RptAcc(const Session &session, PartyFilter filter, bool showBalance)
    : PartyLayout(session,
                  {{u"رديف", "Field8", 638},
                   {u"كد طرف حساب", "Field6", 921, "Etf"},
                   {u"نام طرف حساب", "txtDesc", 3685, "Name"},
                   {u"بدهكار", "Field9", 1772, "SumOfBedehkar", true},
                   {u"بستانكار", "Field10", 1772, "SumOfBestankar", true},
                   {u"مانده", "txtMande", 1771},
                   {u"ماهيت", "txtMahiyat", 638}}),
      m_filter(std::move(filter)), m_showBalance(showBalance)
{
    report::Section &d = detailBand();
    d.onFormat = [this](report::Section &) {
        const double debit = value(QStringLiteral("SumOfBedehkar")).toDouble();
        const double credit = value(QStringLiteral("SumOfBestankar")).toDouble();
        addLine(debit, credit);
        const QString name = value(QStringLiteral("Name")).toString();
        control(QStringLiteral("txtDesc")).text = name.isEmpty() ? QString() : QLatin1Char(' ') + name;
        // Each line shows the party's own balance, not a running one, so it is taken from the
        // row's two amounts and not from m_debit and m_credit, which addLine() has just raised.
        control(QStringLiteral("txtMande")).text = m_showBalance ? balanceText(debit, credit) : QString();
        control(QStringLiteral("txtMahiyat")).text = m_showBalance ? sideText(debit, credit) : QString();
    };
}

void RptAcc::dataInitialize()
{
    fillHeading();
    // Exactly one choice changes the line under the title; with both or neither the text set by
    // the constructor stays.
    if (m_filter.debtors != m_filter.creditors)
        control(QStringLiteral("lblDesc")).text = m_filter.debtors ? lit(u"فقط بدهكاران") : lit(u"فقط بستانكاران");
    // These names are what the columns' data fields and value() look up, and each append() gives
    // its values in this order.
    auto rows = std::make_shared<report::MemorySource>(
        QStringList{QStringLiteral("Etf"), QStringLiteral("Name"), QStringLiteral("SumOfBedehkar"), QStringLiteral("SumOfBestankar")});
    for (const PartyBalance &b : PartyBalances(m_session).list(m_filter))
        rows->append({b.code, b.name, b.debit, b.credit});
    setData(rows);
}

// ---- one party's lines

RptAccRiz::RptAccRiz(const Session &session, QString code, QString name, PartyFilter filter)
    : PartyLayout(session,
                  {{u"رديف", "Field8", 638},
                   {u"شماره سند", "Field6", 921, "R_NumberSanad"},
                   {u"تاريخ سند", "Field19", 1205, "DateAsnad"},
                   {u"شرح رديف", "txtDesc", 3331, "DescRadif"},
                   {u"بدهكار", "Field9", 1488, "Bedehkar", true},
                   {u"بستانكار", "Field10", 1488, "Bestankar", true},
                   {u"مانده", "txtMande", 1488},
                   {u"ماهيت", "txtMahiyat", 638}}),
      m_code(std::move(code)), m_name(std::move(name)), m_filter(std::move(filter))
{
    // Added once the base constructor has made the page header: 1190 to 1520 lies in the free
    // strip between lblDesc, which ends at 1180, and the headings at 1550.
    section(QStringLiteral("PageHeader")).label(QStringLiteral("lblDescRiz"), {0, kWidth, 1190, 330}).setAlign(report::Align::Center);
    report::Section &d = detailBand();
    d.onFormat = [this](report::Section &) {
        // The sums must take in this line before the balance is written, since they are the
        // running balance: a debit of 100 and then a credit of 30 show 100 and 70, both on the
        // debit side.
        addLine(value(QStringLiteral("Bedehkar")).toDouble(), value(QStringLiteral("Bestankar")).toDouble());
        control(QStringLiteral("txtMande")).text = m_debit == m_credit ? QStringLiteral("0") : report::formatNumber(qAbs(m_debit - m_credit), kNumber);
        control(QStringLiteral("txtMahiyat")).text = sideText(m_debit, m_credit);
    };
}

void RptAccRiz::dataInitialize()
{
    fillHeading();
    control(QStringLiteral("lblDescRiz")).text = m_code + QStringLiteral(" --- ") + m_name;
    auto rows = std::make_shared<report::MemorySource>(QStringList{QStringLiteral("R_NumberSanad"), QStringLiteral("DateAsnad"),
                                                                   QStringLiteral("DescRadif"), QStringLiteral("Bedehkar"),
                                                                   QStringLiteral("Bestankar")});
    for (const PartyLine &l : PartyBalances(m_session).lines(m_code, m_filter))
        rows->append({l.voucher, l.date, l.description, l.debit, l.credit});
    setData(rows);
}

} // namespace tarvelo::accounting::partyreports
