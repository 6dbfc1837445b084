/*
 * Builds four printed sales reports and the Excel button of their previews. Each constructor only
 * lays out the page: it sets paper and bands and declares controls under fixed names. The matching
 * dataInitialize runs afterwards, finds those controls by name, fills the header, hands the engine
 * a query or ready rows and, in two of the reports, installs a callback that writes the footer
 * figures. A control name is therefore a contract between the two methods, and a control declared
 * for only one mode may be touched only in that mode. All row selection goes through the filter
 * carried in the report's input, so lists and totals cover the same invoices.
 */
#include "sales/layouts/SalesLayouts.h"
#include "common/core/Clock.h"
#include "common/db/Database.h"
#include "common/db/ReadBeside.h"
#include "common/db/GroupedRead.h"
#include "common/report/Engine.h"
#include "common/report/Format.h"
#include "common/session/Session.h"
#include "sales/form/WorkbookDialogs.h"
#include "sales/core/SalesList.h"
#include "sales/core/SalesTexts.h"

#include <QSqlRecord>

namespace tarvelo::sales {

namespace {
// Static objects built for what their constructors do at program start; nothing below refers to
// them again.
const report::RegisteredLayout registeredRptForosh{"RptForosh"},
                               registeredRptForoshKalaHot{"RptForoshKalaHot"},
                               registeredRptForoshKala{"RptForoshKala"},
                               registeredRptForoshSorat{"RptForoshSorat"};
} // namespace

using report::Place;
using report::Summary;
using report::SummaryScope;

namespace {

// Mask for money in list columns and engine sums. Footer figures written as text mostly go through
// grouped() instead, whose mask has no compulsory digit, so the two are not interchangeable.
const QString kSalesMoney = QStringLiteral("#,##0");
const QString kFooterCharges = QStringLiteral("سرويس، ماليات و ساير");

// Takes a double and returns finished text, so the result can go straight into a label that has no
// mask of its own.
QString grouped(double v) { return report::formatNumber(v, QStringLiteral("#,#")); }
using report::gridCell;

// How many parts a long range's lines are summed in, side by side.
constexpr int kLineParts = 4;

} // namespace

// The header lines every sales layout prints: restaurant, working date, logo.
void fillHeader(report::Report &r, const Session &session)
{
    // The report must already have declared lblName, lblDate and imgArm. A layout without a logo
    // has to fill its own header instead of calling this, as the statement does.
    r.control(QStringLiteral("lblName")).text = session.restaurantName;
    r.control(QStringLiteral("lblDate")).text = session.workingDate;
    report::Control &logo = r.control(QStringLiteral("imgArm"));
    // Both file names are tried, the bmp first and the jpg second, and neither result is looked
    // at, so the header is printed whichever of them exists.
    logo.loadDataFolderPicture(QStringLiteral("logo.bmp"));
    logo.loadDataFolderPicture(QStringLiteral("logo.jpg"));
}

// Adds the chosen customer type to a report title. An empty type returns the title untouched;
// otherwise a blank goes in front and the dash is preceded by two blanks, so "Sales" with "Staff"
// gives " Sales  - Staff".
QString titleWithType(const QString &title, const QString &type)
{
    if (type.isEmpty())
        return title;
    return u' ' + title + u' ' + QStringLiteral(" - ") + type;
}

// Declares four name and amount pairs for the card summary, names in the right half and amounts in
// the left half of the given span. Rows are 300 apart and 280 high, so with top 60 they start at
// 60, 360, 660 and 960 and the last ends at 1240. The control names made here are the ones
// fillCardSlots looks up.
void declareSlots(report::Section &footer, int top, int left, int right)
{
    // Integer halving: an odd span gives its spare unit to the name side, and both halves share
    // this edge so they neither overlap nor leave a hole.
    const int mid = (left + right) / 2;
    for (int n = 1; n <= 4; ++n) {
        const int y = top + (n - 1) * 300;
        footer.label(QStringLiteral("lblPoz%1").arg(n), gridCell(mid, right, y, 280)); // a terminal's long name a blank from its sum
        footer.label(QStringLiteral("lblCurPoz%1").arg(n), {left, mid, y, 280});
    }
}

// Writes the card sums into the slots of a footer that went through declareSlots; find() is
// dereferenced unchecked, so calling it on any other section is an error. Every slot is written on
// each call. With two cards, slots 1 and 2 get a name and an amount while 3 and 4 are set to empty
// text. Entries after the fourth are not read.
void fillCardSlots(report::Section &footer, const QVector<CardSlot> &cards)
{
    for (int n = 1; n <= 4; ++n) {
        // n counts from 1 and the vector from 0, so slot n reads cards[n - 1]; this test keeps
        // that index inside the vector, also when it is empty.
        const bool used = n <= cards.size();
        footer.find(QStringLiteral("lblPoz%1").arg(n))->text = used ? cards[n - 1].name : QString();
        footer.find(QStringLiteral("lblCurPoz%1").arg(n))->text = used ? grouped(cards[n - 1].amount) : QString();
    }
}

// --- RptForosh ---------------------------------------------------------------

double cashBoxExpenses(const db::Database &main, const QString &cashBoxName, const QString &from, const QString &to)
{
    return main.scalar(QStringLiteral("SELECT SUM(txtHazinehCur) FROM Res_tblHazineh WHERE txtHazinehDate BETWEEN ? AND ? AND NameSandoq = ?"),
                       {from, to, cashBoxName})
        .toDouble();
}

// The cash box whose expenses a report takes off: the chosen one, else the login's.
double chosenBoxExpenses(const SalesLayoutInput &in)
{
    // The filter's box is used only if it is named and not reported missing. An empty choice does
    // not mean all boxes here: with no box chosen and a login on box "A", only the expenses of "A"
    // are taken.
    const SalesFilterFields &v = in.filter.fields();
    const QString box = v.cashBoxName.isEmpty() || in.filter.cashBoxMissing() ? in.session->cashBox : v.cashBoxName;
    return cashBoxExpenses(in.session->main(), box, v.dateFrom, v.dateTo);
}

// Lays out the invoice list, two stacked lines per invoice. The export flag changes only the
// report footer, which gains three cash lines and moves its signatures down; the columns are the
// same in both modes.
RptForosh::RptForosh(SalesLayoutInput input, bool forExport) : m_in(std::move(input)), m_export(forExport)
{
    using namespace txt;
    setPage(QPageSize::A4, QPageLayout::Landscape);
    setMargins(400, 400, 400, 400);
    setCaption(kRepTitle);
    // Read after page size and margins are set, because every position below is measured from this
    // width. The layout runs from right to left, so column 1 and the first caption stand at w.
    const int w = paper().printWidth();
    report::Section &h = pageHeader(2200);
    h.picture(QStringLiteral("imgArm"), {0, 900, 0, 900});
    h.label(QStringLiteral("lblName"), {w - 5000, w, 0, 400}).setBold();
    h.label(QStringLiteral("Label44"), {w / 2 - 2000, w / 2 + 2000, 0, 400}, kRepTitle).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("Label1"), {1000, 2000, 0, 300}, kDateCaption);
    h.label(QStringLiteral("lblDate"), {2000, 3400, 0, 300});
    // One header entry: the control name of the caption, the control name of the value beside it,
    // and the caption's text. The names are plain literals because they are also looked up by name
    // later.
    struct Pair { const char *caption; const char *value; QString text; };
    const QVector<Pair> pairs = {{"Label2", "lblDateAz", kFromDate}, {"Label3", "lblDateTa", kToDate},
                                 {"Label4", "lblSandoq", kHeadCashBox}, {"Label5", "lblUser", kHeadUser},
                                 {"Label6", "lblMoshtari", kCustomerCaption}, {"Label7", "lblKala", kGoodsCaption}};
    // x is the right edge of the next pair. A caption takes 1000 and its value 1400, so each pair
    // moves x left by 2400 and the six together need 14400 units of width.
    int x = w;
    for (const Pair &p : pairs) {
        h.label(QString::fromLatin1(p.caption), {x - 1000, x, 500, 300}, p.text);
        h.label(QString::fromLatin1(p.value), gridCell(x - 2400, x - 1000, 500, 300));
        x -= 2400;
    }
    // Reuses Pair with the value name left empty, since these entries are a caption only.
    // dataInitialize picks one of these four names to tick, so a renamed entry must be renamed
    // there too.
    const QVector<Pair> kinds = {{"chkAll", "", kAll}, {"chkBed", "", kOnlyDebtors}, {"chkNaqd", "", kOnlyCash},
                                 {"chkPoz", "", kOnlyCardReport}};
    x = w;
    for (const Pair &k : kinds) {
        h.label(QString::fromLatin1(k.caption), {x - 1800, x, 900, 300}, k.text);
        x -= 1900;
    }
    // Nine columns from the right, two stacked values each.
    const int cw = w / 9;
    // Gives the left and right edge of column n, counted from 1 at the right. With w = 9000 and cw
    // = 1000, col(1) is 8000 to 9000 and col(9) is 0 to 1000. When w does not divide by nine, the
    // remainder of up to 8 units stays unused at the left edge.
    auto col = [&](int n) { return std::pair<int, int>{w - n * cw, w - (n - 1) * cw}; };
    // One cell of the list: its column from the right, its upper or lower line (1 or 2), the query
    // column it prints, and its heading.
    struct Cell { int column; int line; const char *field; QString heading; };
    // Column 1 is absent because the row number fills it over both lines. Column 6 has only an
    // upper cell, so its lower half stays empty.
    const QVector<Cell> cells = {
        {2, 1, "NumberSefaresh", kHeadInvoiceNoK}, {2, 2, "DateSefaresh", kHeadInvoiceDateK},
        {3, 1, "NameMoshtari", kHeadCustomer}, {3, 2, "CodeMoshtari", kHeadCustomerCode},
        {4, 1, "CurSefaresh", kHeadOrderAmount}, {4, 2, "CurServies", kHeadService},
        {5, 1, "CurHamle", kHeadDelivery}, {5, 2, "CurPakage", kHeadPackaging},
        {6, 1, "CurSayer", kHeadOther},
        {7, 1, "CurTakhfif", kHeadDiscount}, {7, 2, "CurTotal", kHeadTotal},
        {8, 1, "CurEtebari", kHeadCardReceived}, {8, 2, "CurDaryafti", kHeadCashReceived},
        {9, 1, "3Maliyat", kHeadVat}, {9, 2, "CurBaghi", kHeadRemaining},
    };
    h.label(QStringLiteral("hRadif"), {col(1).first, col(1).second, 1400, 600}, kRowNo).setBorder();
    report::Section &d = detail(600);
    d.expression(QStringLiteral("txtRadif"), [](const report::RowView &row) { return QVariant(row.index() + 1); },
                 {col(1).first, col(1).second, 0, 600});
    report::Section &f = reportFooter(2000);
    f.line(QStringLiteral("Line1"), {0, 0}, {double(w), 0});
    for (const Cell &c : cells) {
        const auto [l, r] = col(c.column);
        const int top = (c.line - 1) * 300;
        // This one name binds the cell to the query column and forms three control names with the
        // prefixes h, txt and sum. The footer callback looks up sumCurDaryafti, so renaming that
        // field or dropping its cell breaks the cash figure of the export.
        const QString field = QString::fromLatin1(c.field);
        h.label(QStringLiteral("h") + field, {l, r, 1400 + top, 300}, c.heading).setBorder();
        // Columns 4 to 9 hold amounts, which get the money mask and a total. Columns 2 and 3 hold
        // numbers, dates and names, which must be neither formatted nor summed.
        const bool money = c.column >= 4;
        d.field(QStringLiteral("txt") + field, field, gridCell(l, r, top, 300), money ? kSalesMoney : QString());
        if (money)
            f.summary(QStringLiteral("sum") + field, field, Summary::Sum, SummaryScope::Report, {l, r, 60 + top, 300}, kSalesMoney);
    }
    // The card slots take the width of columns 1 to 3. Totals start at column 4, so that part of
    // the footer is free.
    declareSlots(f, 60, col(3).first, col(1).second);
    int signatures = 1500;
    if (forExport) {
        // The cash left in the box is stated with its parts: cash received
        // (the footer's sum above), card deposits and expenses.
        f.label(QStringLiteral("Label63"), {col(6).first, col(4).second, 700, 300}, kFooterDeposits);
        f.label(QStringLiteral("txtVariz"), {col(7).first, col(7).second, 700, 300});
        f.label(QStringLiteral("Label62"), {col(6).first, col(4).second, 1050, 300}, kExpenses);
        f.label(QStringLiteral("txtHazineh"), {col(7).first, col(7).second, 1050, 300});
        f.label(QStringLiteral("Label51"), {col(6).first, col(4).second, 1400, 300}, kCashLeft);
        f.label(QStringLiteral("txtSandogh"), {col(7).first, col(7).second, 1400, 300});
        // The third cash line ends at 1400 + 300 = 1700, below the usual signature row at 1500.
        // The signatures therefore move to 1850, end at 2150, and the footer grows from 2000 to
        // 2350 to hold them.
        signatures = 1850;
        f.height = 2350;
    }
    f.label(QStringLiteral("Label54"), {w - 2000, w, signatures, 300}, kSignUser);
    f.label(QStringLiteral("Label55"), {w / 2 - 1000, w / 2 + 1000, signatures, 300}, kSignAccountant);
    f.label(QStringLiteral("Label47"), {0, 2000, signatures, 300}, kSignManager);
}

// Fills the header, sets the invoice query and prepares the footer. The card summary and the box
// figures are requested here, but the footer texts are written only when the engine formats that
// band, since one of them depends on a total of the listed rows.
void RptForosh::dataInitialize()
{
    const Session &session = *m_in.session;
    const SalesFilterFields &v = m_in.filter.fields();
    fillHeader(*this, session);
    control(QStringLiteral("Label44")).text = titleWithType(txt::kRepTitle, v.customerType);
    control(QStringLiteral("lblDateAz")).text = v.dateFrom;
    control(QStringLiteral("lblDateTa")).text = v.dateTo;
    control(QStringLiteral("lblSandoq")).text = v.cashBoxName;
    control(QStringLiteral("lblUser")).text = v.orderTaker;
    control(QStringLiteral("lblMoshtari")).text = m_in.customerName;
    control(QStringLiteral("lblKala")).text = m_in.goodsName;
    // The chosen payment kind is shown ticked.
    const char *ticked = v.payment == PaymentKind::Debtors ? "chkBed"
                         : v.payment == PaymentKind::Cash  ? "chkNaqd"
                         : v.payment == PaymentKind::Card  ? "chkPoz"
                                                           : "chkAll";
    // Any payment kind other than the three named ones falls to chkAll, so exactly one caption is
    // marked. The mark goes in front of the text the constructor set, so a single run per report
    // object keeps it single.
    report::Control &box = control(QString::fromLatin1(ticked));
    box.text = QStringLiteral("☑ ") + box.text;

    // Order grain gives one row per invoice. All columns of o are taken because the cells bind to
    // them by name.
    const SqlQuery q = m_in.filter.select(session.main(), QStringLiteral("o.*"), Grain::Order, kClauses);
    setQuery(session.main(), q.sql, q.params);
    // Asked for now but collected with get() inside the footer callback, so the list's query can
    // be set without first waiting for the cards.
    const CardSummaryRead cards = cardSummaryBeside(session.main(), m_in.filter, kClauses);
    SalesTotals cashBox;
    // Only expenses and deposits are filled here. The cash part is still missing at this point and
    // is added in the callback, and the preview does without both reads because it has no controls
    // for them.
    if (m_export) {
        cashBox.expenses = chosenBoxExpenses(m_in);
        cashBox.deposits = depositsOf(session.main(), m_in.filter);
    }
    // A local copy lets the callback capture the flag by value instead of holding on to this.
    const bool exporting = m_export;
    // Everything is captured by value because the callback runs after this method has returned and
    // its locals are gone.
    section(QStringLiteral("ReportFooter")).onFormat = [cards, exporting, cashBox](report::Section &footer) {
        fillCardSlots(footer, cards->get());
        if (exporting) {
            // The listed invoices' cash is the footer's own sum of their
            // CurDaryafti: no second read of the invoices.
            SalesTotals t = cashBox;
            // Relies on the engine having finished the column's sum before it formats the report
            // footer. The captured totals are const inside the lambda, so the cash goes into a
            // copy, and inCashBox must be asked only after that.
            t.cash = footer.find(QStringLiteral("sumCurDaryafti"))->value.toDouble();
            footer.find(QStringLiteral("txtVariz"))->text = grouped(t.deposits);
            footer.find(QStringLiteral("txtHazineh"))->text = grouped(t.expenses);
            footer.find(QStringLiteral("txtSandogh"))->text = grouped(t.inCashBox());
        }
    };
}

// --- RptForoshKalaHot --------------------------------------------------------

RptForoshKalaHot::RptForoshKalaHot(SalesLayoutInput input) : m_in(std::move(input))
{
    using namespace txt;
    // Positions are in twips, 1440 to the inch: 8 / 2.54 * 1440 is about 4535.
    const int w = 4535; // 8 cm
    setRoll(w);
    setCaption(kRollTitle);
    reportHeader(0);
    report::Section &h = pageHeader(2200);
    h.picture(QStringLiteral("imgArm"), {0, 900, 0, 400}); // above the time's row: a logo covers no text
    h.label(QStringLiteral("lblName"), {900, w, 0, 350}).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("lblDate"), {w - 1500, w, 400, 300});
    h.label(QStringLiteral("Label63"), {1300, 1900, 400, 300}, kTime);
    h.label(QStringLiteral("lblTime"), {0, 1300, 400, 300});
    h.label(QStringLiteral("Label44"), {0, w, 750, 350}, kRollTitle).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("Label51"), {w - 900, w, 1150, 300}, kFromDate);
    // Bound to no query column; dataInitialize writes the start date into it as text, and Field32
    // gets the end date the same way.
    h.field(QStringLiteral("Field31"), QString(), {w - 2200, w - 900, 1150, 300});
    h.label(QStringLiteral("Label52"), {1300, 2200, 1150, 300}, kToDate);
    h.field(QStringLiteral("Field32"), QString(), {0, 1300, 1150, 300});
    // These three headings belong to the one line per dish. In detail mode they are hidden, and
    // the headings in the group header take their place.
    h.label(QStringLiteral("Label45"), {2600, w, 1850, 300}, kGoodsName);
    h.label(QStringLiteral("Label46"), {1600, 2600, 1850, 300}, kCount);
    h.label(QStringLiteral("Label49"), {0, 1600, 1850, 300}, kHeadLineAmount);

    // A new group starts when the dish code changes from one row to the next, so a dish's lines
    // have to arrive together to get one total. Both modes use this group: the summary prints only
    // its footer, the detail list also its header and lines.
    report::Group g = group(QStringLiteral("GroupHeader1"), 700, QStringLiteral("GroupFooter1"), 350, QStringLiteral("R_CodeGhaza"));
    g.header.label(QStringLiteral("Label50"), {w - 900, w, 0, 300}, kGoodsName);
    g.header.field(QStringLiteral("Field25"), QStringLiteral("NameGhaza"), {0, w - 900, 0, 300});
    const QVector<std::pair<const char *, QString>> heads = {{"lblCode", kRowNo}, {"Label6", kHeadInvoiceNoK},
                                                             {"Label33", kHeadInvoiceDateK}, {"Label34", kHeadQuantity},
                                                             {"Label35", kHeadUnitPrice}, {"Label36", kHeadLineAmount}};
    // The roll prints 72 of its 80 mm, so the design is set nine tenths its
    // size: each column is as wide as its longest text needs at 7 points
    // there (a busy day's row number, the invoice number's ten digits, the
    // date, the quantity, the price, the amount most). Edges from the right.
    const int edge[] = {w, w - 460, w - 1300, w - 2120, w - 2695, w - 3540, 0};
    // Every text of a line keeps a blank from the next one at whatever size
    // it is set: a figure gap on the paper, at nine tenths of the design.
    const int gap = (report::kFigureGap * 10 + 8) / 9;
    // Six headings need seven edges: heading i lies between edge[i + 1] and edge[i]. All but the
    // last start one gap further right; the last begins at the paper's edge and has no neighbour
    // there. The gap is divided by nine tenths and rounded up, so a figure gap of 91 would give
    // 918 / 9 = 102, not 101.
    for (int i = 0; i < heads.size(); ++i)
        g.header.label(QString::fromLatin1(heads[i].first), {edge[i + 1] + (i + 1 < heads.size() ? gap : 0), edge[i], 350, 300}, heads[i].second)
            .setFontSize(7);
    report::Section &d = detail(300);
    d.expression(QStringLiteral("txtCode"), [](const report::RowView &row) { return QVariant(row.index() + 1); },
                 {edge[1] + gap, edge[0], 0, 300}).setFontSize(7);
    // Prints the invoice number in spite of the control's name. What ties a cell to its heading is
    // the edge pair: edge[2] to edge[1] here is the second heading's column.
    d.field(QStringLiteral("txtName"), QStringLiteral("NumberSefaresh"), {edge[2] + gap, edge[1], 0, 300}).setFontSize(7);
    d.field(QStringLiteral("Field1"), QStringLiteral("DateSefaresh"), {edge[3] + gap, edge[2], 0, 300}).setFontSize(7);
    d.field(QStringLiteral("Field2"), QStringLiteral("TedadSefaresh"), {edge[4] + gap, edge[3], 0, 300}, report::kQuantityFormat).setFontSize(7);
    d.field(QStringLiteral("Field3"), QStringLiteral("MablaghVahesd"), {edge[5] + gap, edge[4], 0, 300}, kSalesMoney).setFontSize(7);
    d.field(QStringLiteral("Field5"), QStringLiteral("MablaghCol"), {edge[6], edge[5], 0, 300}, kSalesMoney).setFontSize(7);

    // The footer holds two sets of controls over the same space: Field21, Field22 and Field24 for
    // the summary, and lbl1, lbl2, Field28 and Field29 for the detail list. dataInitialize must
    // hide one of them, or they print over each other.
    g.footer.field(QStringLiteral("Field21"), QStringLiteral("NameGhaza"), gridCell(2600, w, 0, 300)); // a long name a blank from the sum
    g.footer.summary(QStringLiteral("Field22"), QStringLiteral("TedadSefaresh"), Summary::Sum, SummaryScope::Group, {1600, 2600, 0, 300}, report::kQuantityFormat);
    g.footer.summary(QStringLiteral("Field24"), QStringLiteral("MablaghCol"), Summary::Sum, SummaryScope::Group, {0, 1600, 0, 300}, kSalesMoney);
    g.footer.label(QStringLiteral("lbl1"), {3400, w, 0, 300}, kHeadQuantity);
    g.footer.summary(QStringLiteral("Field28"), QStringLiteral("TedadSefaresh"), Summary::Sum, SummaryScope::Group, {2400, 3400, 0, 300}, report::kQuantityFormat);
    g.footer.label(QStringLiteral("lbl2"), {1400, 2400, 0, 300}, kHeadLineAmount);
    g.footer.summary(QStringLiteral("Field29"), QStringLiteral("MablaghCol"), Summary::Sum, SummaryScope::Group, {0, 1400, 0, 300}, kSalesMoney);
    pageFooter(0);

    // Ten rows of 300 end at 3000, the four card slots run from there to 4180, and the signatures
    // stand at 4300 to 4600. The slots follow the row count but the signatures do not: an eleventh
    // row would push the last slot to 4480, into them.
    report::Section &f = reportFooter(4900);
    struct Row { const char *caption; QString text; const char *value; };
    // The cash left in the box is stated with its parts: cash, card deposits and the box's expenses.
    // The charges of the invoices (service, tax, delivery, packaging, other)
    // stand between the sales and what was received, so the paper adds up:
    // after discount + charges = cash + card + unsettled.
    const QVector<Row> rows = {{"Label55", kFooterSales, "Field30"}, {"Label61", kHeadDiscount, "txttakhfif"},
                               {"Label62", kFooterAfterDiscount, "Field37"}, {"Label65", kFooterCharges, "txtCharges"},
                               {"Label56", kFooterCash, "Field20"},
                               {"Label57", kFooterCard, "Field33"}, {"Label58", kFooterDeposits, "Field34"},
                               {"Label60", kFooterUnsettled, "Field36"}, {"Label64", kExpenses, "txtHazineh"},
                               {"Label59", kFooterInBox, "Field35"}};
    // Row i holds a caption on the right and its value on the left, at i * 300. The order of the
    // list is thus the printed order, while the callback finds each value by name and does not
    // depend on it.
    for (int i = 0; i < rows.size(); ++i) {
        f.label(QString::fromLatin1(rows[i].caption), {2200, w, i * 300, 300}, rows[i].text);
        f.label(QString::fromLatin1(rows[i].value), {0, 2200, i * 300, 300});
    }
    declareSlots(f, int(rows.size()) * 300, 0, w);
    f.label(QStringLiteral("Label54"), {w - 2000, w, 4300, 300}, kSignUser);
    f.label(QStringLiteral("Label47"), {0, 2000, 4300, 300}, kSignManager);
}

// Fills one of two forms of the roll. The summary gets rows already summed per dish, the detail
// list gets single lines from a query. The footer figures are read at the side and joined in at
// the end, except when a category is chosen, where only the line total is kept.
void RptForoshKalaHot::dataInitialize()
{
    const Session &session = *m_in.session;
    const SalesFilterFields &v = m_in.filter.fields();
    fillHeader(*this, session);
    control(QStringLiteral("lblTime")).text = Clock::current().now().toString(QStringLiteral("HH:mm:ss"));
    control(QStringLiteral("Field31")).text = v.dateFrom;
    control(QStringLiteral("Field32")).text = v.dateTo;
    control(QStringLiteral("Label44")).text = titleWithType(txt::kRollTitle, v.customerType);

    const bool summary = m_in.goodsSummary;
    // With a menu category the headers' sums would cover dishes the list
    // leaves out, so only the line total is shown in the footer. Its other
    // figures read the year's invoices while the dishes' lines are summed.
    const bool byCategory = !v.category.isEmpty();
    // Holds a value exactly when no category is chosen, the same condition under which get() is
    // called below. The filter is copied into the read, which works on the database handed to it
    // and not on this method's variables.
    std::optional<db::ReadBeside<SalesFooter>> footerRead;
    if (!byCategory)
        footerRead.emplace(session.main(), [filter = m_in.filter, summary](const db::Database &d) {
            // The dishes' sums give the line total of a summary.
            return salesFooter(d, filter, kClauses, summary ? std::optional<double>(0) : std::nullopt);
        });
    // Set only by the summary branch. Empty means that the line total has to come from a totals
    // read instead.
    std::optional<double> lineTotal;
    if (summary) {
        // One line per dish: the database sums, so a year of lines is not read row by row.
        // The dishes hold every listed line, so their sums add up to the footer's line total.
        // A long range's lines are summed in parts of a few months each, at once.
        const SqlQuery q = m_in.filter.from(Grain::Line, kClauses);
        // Each row comes back as code, name, quantity, amount. The result names must equal the
        // fields the group footer binds to. MIN settles on one name when a dish code was sold
        // under several, so the code alone decides the row. Unit price, date and invoice number
        // are missing, which is fine because their controls are hidden in a summary.
        QVector<QSqlRecord> dishes = db::groupedRowsInParts(
            session.main(), QStringLiteral("l.R_CodeGhaza"), QStringLiteral("R_CodeGhaza"),
            {{db::Aggregate::Kind::Min, QStringLiteral("l.NameGhaza"), QStringLiteral("NameGhaza")},
             {db::Aggregate::Kind::Sum, QStringLiteral("l.TedadSefaresh"), QStringLiteral("TedadSefaresh")},
             {db::Aggregate::Kind::Sum, QStringLiteral("l.MablaghCol"), QStringLiteral("MablaghCol")}},
            m_in.filter.fromInParts(kLineParts, Grain::Line, kClauses), {q.sql, q.params});
        // Index 3 is the summed amount, the last of the four result columns; adding a column
        // before it means changing this number. No dishes leave the total at 0.
        double lines = 0;
        for (const QSqlRecord &r : dishes)
            lines += r.value(3).toDouble();
        lineTotal = lines;
        // The rows are moved away here, so the loop that adds them up has to come first.
        setRows(std::move(dishes));
    } else {
        // One row per invoice line, which the engine groups and sums by dish as it prints.
        const SqlQuery q = m_in.filter.select(session.main(),
                                              QStringLiteral("o.SaleMali, o.DateSefaresh, o.NumberSefaresh, o.CurTakhfif, l.R_CodeGhaza, "
                                                             "l.NameGhaza, l.TedadSefaresh, l.MablaghVahesd, l.MablaghCol, l.VahedSefaresh"),
                                              Grain::Line, kClauses);
        setQuery(session.main(), q.sql, q.params);
    }

    // The group header and the lines appear only in the detail list. The two lists of names below
    // switch the overlapping footer sets in opposite directions, so exactly one set is visible.
    section(QStringLiteral("GroupHeader1")).visible = !summary;
    section(QStringLiteral("Detail")).visible = !summary;
    for (const char *name : {"Label45", "Label46", "Label49", "Field21", "Field22", "Field24"})
        control(QString::fromLatin1(name)).visible = summary;
    for (const char *name : {"lbl1", "lbl2", "Field28", "Field29"})
        control(QString::fromLatin1(name)).visible = !summary;

    SalesFooter footer;
    if (byCategory) {
        // A summary already has its total from the dishes and needs no further read; only the
        // detail list with a category asks for the totals, and then just their line sum is kept.
        footer.totals.lines = lineTotal ? *lineTotal : salesTotals(session.main(), m_in.filter, kClauses).lines;
    } else {
        // Waits for the side read. Standing after the dishes' sums, it lets both run at the same
        // time; moved up, it would make one wait for the other.
        footer = footerRead->get();
        // A summary passed 0 to the footer read as its line total, so the real figure has to be
        // put in before anything derived from it is printed.
        if (lineTotal)
            footer.totals.lines = *lineTotal;
    }
    // Box expenses do not belong to a menu category, so they are read only for the full footer.
    if (!byCategory)
        footer.totals.expenses = chosenBoxExpenses(m_in);
    // Plain copies for the callback, which outlives this method's footer variable.
    const double charges = footer.charges;
    const SalesTotals t = footer.totals;
    const QVector<CardSlot> cards = footer.cards;
    section(QStringLiteral("ReportFooter")).onFormat = [t, byCategory, cards, charges](report::Section &f) {
        f.find(QStringLiteral("Field30"))->text = report::formatNumber(t.lines, kSalesMoney);
        // With a category only the first figure is written. The other value labels and the card
        // slots keep the empty text they were declared with.
        if (byCategory)
            return;
        f.find(QStringLiteral("txttakhfif"))->text = grouped(t.discount);
        f.find(QStringLiteral("Field37"))->text = grouped(t.afterDiscount());
        f.find(QStringLiteral("txtCharges"))->text = grouped(charges);
        f.find(QStringLiteral("Field20"))->text = grouped(t.cash);
        f.find(QStringLiteral("Field33"))->text = grouped(t.card);
        f.find(QStringLiteral("Field34"))->text = grouped(t.deposits);
        f.find(QStringLiteral("Field36"))->text = grouped(t.remaining);
        f.find(QStringLiteral("txtHazineh"))->text = grouped(t.expenses);
        f.find(QStringLiteral("Field35"))->text = grouped(t.inCashBox());
        fillCardSlots(f, cards);
    };
}

// --- RptForoshKala ----------------------------------------------------------

RptForoshKala::RptForoshKala(SalesLayoutInput input, bool forExport) : m_in(std::move(input)), m_export(forExport)
{
    using namespace txt;
    // Lays out the list by dish on A4. The export form leaves out the logo, the dates, the
    // customer, the dish heading, the second footer set, the grand totals and the signatures, so
    // those controls do not exist there.
    setPage(QPageSize::A4);
    setMargins(400, 400, 400, 400);
    setCaption(kRollTitle);
    const int w = paper().printWidth();
    report::Section &h = pageHeader(forExport ? 800 : 2000);
    h.label(QStringLiteral("Label44"), {0, w, 0, 400}, kRollTitle).setAlign(report::Align::Center).setBold();
    if (!forExport) {
        h.picture(QStringLiteral("imgArm"), {0, 900, 0, 900});
        h.label(QStringLiteral("lblName"), {w - 4000, w, 0, 400}).setBold();
        h.label(QStringLiteral("lblDate"), {900, 2400, 0, 300});
        h.label(QStringLiteral("Label51"), {w - 1000, w, 500, 300}, kFromDate);
        h.label(QStringLiteral("Field31"), {w - 2500, w - 1000, 500, 300});
        h.label(QStringLiteral("Label52"), {w - 3500, w - 2500, 500, 300}, kToDate);
        h.label(QStringLiteral("Field32"), {w - 5000, w - 3500, 500, 300});
        h.label(QStringLiteral("Label53"), {w - 6000, w - 5000, 500, 300}, kHeadCustomer);
        h.label(QStringLiteral("Field33"), {0, w - 6000, 500, 300});
    }
    // The summary headings are the lowest thing in the page header: they end at 750 of 800 in the
    // export and at 1950 of 2000 in the preview.
    const int top = forExport ? 450 : 1650;
    h.label(QStringLiteral("Label45"), {w - 4000, w, top, 300}, kGoodsName);
    h.label(QStringLiteral("Label46"), {w - 6000, w - 4000, top, 300}, kHeadQuantity);
    h.label(QStringLiteral("Label49"), {w - 8000, w - 6000, top, 300}, kHeadLineAmount);
    h.label(QStringLiteral("Label48"), {0, w - 8000, top, 300}, kUnitPriceCaption);

    const int cw = w / 8;
    // Edges of column n out of eight, counted from the right; col(1) holds the row number and
    // col(8) the line amount.
    auto col = [&](int n) { return std::pair<int, int>{w - n * cw, w - (n - 1) * cw}; };
    report::Group g = group(QStringLiteral("GroupHeader1"), 700, QStringLiteral("GroupFooter1"), 350, QStringLiteral("R_CodeGhaza"));
    if (!forExport) {
        g.header.label(QStringLiteral("Label50"), {w - 1200, w, 0, 300}, kGoodsName);
        g.header.field(QStringLiteral("Field25"), QStringLiteral("NameGhaza"), {w - 5000, w - 1200, 0, 300});
    }
    // Heading i stands in column i + 1. The order must match the row number followed by the fields
    // listed for the detail, because the two lists are placed independently.
    const QStringList heads = {kRowNo, kHeadInvoiceNoK, kHeadInvoiceDateK, kHeadDish, kHeadQuantity, kHeadUnit, kHeadUnitPrice, kHeadLineAmount};
    for (int i = 0; i < heads.size(); ++i)
        g.header.label(QStringLiteral("Head%1").arg(i + 1), {col(i + 1).first, col(i + 1).second, 350, 300}, heads[i]).setBorder();
    // The cells stand a figure gap inside their column's left edge.
    report::Section &d = detail(300);
    d.expression(QStringLiteral("txtCode"), [](const report::RowView &row) { return QVariant(row.index() + 1); },
                 gridCell(col(1).first, col(1).second, 0, 300));
    const QStringList fields = {QStringLiteral("NumberSefaresh"), QStringLiteral("DateSefaresh"), QStringLiteral("NameGhaza"),
                                QStringLiteral("TedadSefaresh"), QStringLiteral("VahedSefaresh"), QStringLiteral("MablaghVahesd"),
                                QStringLiteral("MablaghCol")};
    // Column 1 is taken by the row number, so field i goes to column i + 2: NameGhaza, i = 2,
    // lands in column 4 under the fourth heading.
    for (int i = 0; i < fields.size(); ++i) {
        // Index 3 is the quantity and 5 and 6 are price and amount. Index 4, the unit, is text and
        // gets no mask, so inserting a field shifts the formats of those after it.
        const bool number = i == 3 || i >= 5;
        report::Control &field = d.field(QStringLiteral("txt") + fields[i], fields[i], gridCell(col(i + 2).first, col(i + 2).second, 0, 300),
                                         i == 3 ? report::kQuantityFormat : number ? kSalesMoney : QString());
        field.setCanGrow(fields[i] == QLatin1String("NameGhaza")); // a long name wraps before it shrinks
    }
    g.footer.field(QStringLiteral("Field21"), QStringLiteral("NameGhaza"), gridCell(w - 4000, w, 0, 300));
    g.footer.summary(QStringLiteral("Field22"), QStringLiteral("TedadSefaresh"), Summary::Sum, SummaryScope::Group, {w - 6000, w - 4000, 0, 300}, report::kQuantityFormat);
    g.footer.summary(QStringLiteral("Field24"), QStringLiteral("MablaghCol"), Summary::Sum, SummaryScope::Group, {w - 8000, w - 6000, 0, 300}, kSalesMoney);
    // A plain field and not a sum: adding unit prices would mean nothing, so the footer shows the
    // price of the group's last line.
    g.footer.field(QStringLiteral("FieldPrice"), QStringLiteral("MablaghVahesd"), {0, w - 8000, 0, 300}, kSalesMoney);
    if (!forExport) {
        g.footer.label(QStringLiteral("lbl1"), {col(5).first, col(5).second, 0, 300}, kHeadQuantity);
        g.footer.summary(QStringLiteral("Field28"), QStringLiteral("TedadSefaresh"), Summary::Sum, SummaryScope::Group,
                         {col(6).first, col(6).second, 0, 300}, report::kQuantityFormat);
        g.footer.label(QStringLiteral("lbl2"), {col(7).first, col(7).second, 0, 300}, kHeadLineAmount);
        g.footer.summary(QStringLiteral("Field29"), QStringLiteral("MablaghCol"), Summary::Sum, SummaryScope::Group,
                         {col(8).first, col(8).second, 0, 300}, kSalesMoney);
        // Grand totals use the same horizontal edges as the group's quantity and amount, so in a
        // summary they stand under those columns.
        report::Section &f = reportFooter(1000);
        f.line(QStringLiteral("Line1"), {0, 0}, {double(w), 0});
        f.summary(QStringLiteral("SumTedad"), QStringLiteral("TedadSefaresh"), Summary::Sum, SummaryScope::Report, {w - 6000, w - 4000, 50, 300}, report::kQuantityFormat);
        f.summary(QStringLiteral("SumMablagh"), QStringLiteral("MablaghCol"), Summary::Sum, SummaryScope::Report, {w - 8000, w - 6000, 50, 300}, kSalesMoney);
        f.label(QStringLiteral("Label54"), {w - 2000, w, 600, 300}, kSignUser);
        f.label(QStringLiteral("Label55"), {w / 2 - 1000, w / 2 + 1000, 600, 300}, kSignAccountant);
        f.label(QStringLiteral("Label47"), {0, 2000, 600, 300}, kSignManager);
    }
}

// Fills the header, then chooses between a query that sums each dish in the database and one that
// returns the lines for the engine to group. Both lead to the same printed group footers, as the
// first keeps one row for every group the second would form.
void RptForoshKala::dataInitialize()
{
    const Session &session = *m_in.session;
    const SalesFilterFields &v = m_in.filter.fields();
    if (!m_export) {
        fillHeader(*this, session);
        // Without dates in the filter both date values stay empty; their captions are still
        // printed.
        if (m_in.filter.hasDates()) {
            control(QStringLiteral("Field31")).text = v.dateFrom;
            control(QStringLiteral("Field32")).text = v.dateTo;
        }
        control(QStringLiteral("Field33")).text = m_in.customerName;
    }
    control(QStringLiteral("Label44")).text = titleWithType(txt::kRollTitle, v.customerType);
    const bool summary = m_in.goodsSummary;
    if (summary && v.sort == SortBy::Goods) {
        // One row per printed group, summed by the database: a group is a run
        // of consecutive lines of one dish in the chosen order, so each run is
        // numbered by the gap between a line's place in the list and its place
        // among its dish's lines; the run's last line gives the name and unit
        // price its footer prints. Sorted by dish, a run is a whole dish and a
        // year of lines gives a few rows. In another order the runs are about
        // as many as the lines, and the lines read as the pages need them (the
        // engine sums each run as it goes) reach the first page sooner than a
        // query that must number every line first.
        const QString sorted = m_in.filter.orderBy(session.main(), Grain::Line) + QStringLiteral(", l.IdSefareshSub");
        // Supplies the tables and conditions together with their bound values. The text put around
        // it has no placeholders of its own, so the values keep their positions. It is joined on
        // after arg(), so a percent sign inside it cannot be taken for a place marker.
        SqlQuery lines = m_in.filter.from(Grain::Line, kClauses);
        // With dishes A, A, B, A the places are 1, 2, 3, 4 and the places within each dish 1, 2,
        // 1, 3, so run is 0, 0, 2, 1: two runs of A and one of B. Run alone is not unique, since
        // A, B, A gives 0, 1, 1, hence the partition by dish as well. The line id at the end of
        // the order breaks ties, so that all numberings see the same sequence.
        const QString sql =
            QStringLiteral("SELECT R_CodeGhaza, NameGhaza, MablaghVahesd, VahedSefaresh, TedadSefaresh, MablaghCol FROM ("
                           "SELECT R_CodeGhaza, NameGhaza, MablaghVahesd, VahedSefaresh, seq, "
                           "COALESCE(SUM(TedadSefaresh) OVER (PARTITION BY R_CodeGhaza, run), 0) AS TedadSefaresh, "
                           "COALESCE(SUM(MablaghCol) OVER (PARTITION BY R_CodeGhaza, run), 0) AS MablaghCol, "
                           "ROW_NUMBER() OVER (PARTITION BY R_CodeGhaza, run ORDER BY seq DESC) AS fromLast FROM ("
                           "SELECT l.R_CodeGhaza, l.NameGhaza, l.MablaghVahesd, l.VahedSefaresh, l.TedadSefaresh, l.MablaghCol, "
                           "ROW_NUMBER() OVER (ORDER BY %1) AS seq, "
                           "ROW_NUMBER() OVER (ORDER BY %1) - ROW_NUMBER() OVER (PARTITION BY l.R_CodeGhaza ORDER BY %1) AS run ")
                .arg(sorted)
            + lines.sql + QStringLiteral(") x) y WHERE fromLast = 1 ORDER BY seq");
        // Neighbouring rows now always differ in dish, so each forms its own group and the
        // engine's group sum equals the row's value; the report totals still add up. Invoice
        // number and date are not selected, since only the hidden detail lines print them.
        setQuery(session.main(), sql, lines.params);
    } else {
        // Serves the detail list and also a summary in another order, where the engine forms and
        // sums the groups itself. The invoice columns are needed only by the former.
        const SqlQuery q = m_in.filter.select(session.main(),
                                              QStringLiteral("o.DateSefaresh, o.NumberSefaresh, l.R_CodeGhaza, l.NameGhaza, l.TedadSefaresh, "
                                                             "l.MablaghVahesd, l.MablaghCol, l.VahedSefaresh"),
                                              Grain::Line, kClauses);
        setQuery(session.main(), q.sql, q.params);
    }
    section(QStringLiteral("GroupHeader1")).visible = !summary;
    section(QStringLiteral("Detail")).visible = !summary;
    // The unit price column belongs to the one line per dish; in detail mode
    // each line prints its own and the group footer's amount stands there.
    for (const char *name : {"Label45", "Label46", "Label49", "Label48", "Field21", "Field22", "Field24", "FieldPrice"})
        control(QString::fromLatin1(name)).visible = summary;
    // These four exist only in the preview's layout, so the export must not ask for them.
    if (!m_export)
        for (const char *name : {"lbl1", "lbl2", "Field28", "Field29"})
            control(QString::fromLatin1(name)).visible = !summary;
}

// --- RptForoshSorat ---------------------------------------------------------

RptForoshSorat::RptForoshSorat(SalesLayoutInput input, int statement) : m_in(std::move(input)), m_statement(statement)
{
    using namespace txt;
    // The statement number picks the form: 2 has column headings once per page and a date on every
    // line, while the others repeat the headings in each invoice's group header and give the date
    // there.
    setPage(QPageSize::A4);
    setMargins(400, 400, 400, 400);
    setCaption(kStatementTitle);
    const int w = paper().printWidth();
    const bool headingsPerPage = statement == 2;
    // Headings at 1300 with a height of 300 end at 1600, which is why form 2 needs the taller page
    // header.
    report::Section &h = pageHeader(headingsPerPage ? 1700 : 1300);
    h.label(QStringLiteral("lblName"), {w - 5000, w, 0, 400}).setBold();
    h.label(QStringLiteral("Label1"), {w / 2 - 1500, w / 2 + 1500, 0, 400}, kStatementTitle).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("Label2"), {1500, 2500, 0, 300}, kDateCaption);
    h.label(QStringLiteral("lblDate"), {0, 1500, 0, 300});
    h.label(QStringLiteral("Label3"), {w - 1000, w, 500, 300}, kFromDate);
    h.label(QStringLiteral("lblDateAz"), {w - 2500, w - 1000, 500, 300});
    h.label(QStringLiteral("Label4"), {w - 3500, w - 2500, 500, 300}, kToDate);
    h.label(QStringLiteral("lblDateTa"), {w - 5000, w - 3500, 500, 300});
    h.label(QStringLiteral("Label5"), {w - 6000, w - 5000, 500, 300}, kCustomerCaption);
    h.label(QStringLiteral("lblMoshtari"), {0, w - 6000, 500, 300});

    // Columns from the right: [date,] description, quantity, unit price, amount.
    const int cw = w / 6;
    auto col = [&](int n) { return std::pair<int, int>{w - n * cw, w - (n - 1) * cw}; };
    // Form 2 spends column 1 on the date, so its description starts in column 2 and it uses
    // columns 2 to 5 where the others use 1 to 4. Everything after this is placed relative to
    // first, which keeps headings, lines and totals aligned in both forms.
    const int first = headingsPerPage ? 2 : 1;
    // Puts the same headings into whichever band is given. It captures by reference and may
    // therefore be used only inside this constructor.
    auto headings = [&](report::Section &s, int top) {
        if (headingsPerPage)
            s.label(QStringLiteral("hDate"), {col(1).first, col(1).second, top, 300}, kSortDate).setBorder();
        const QStringList texts = {kDescription, kCount, kUnitPrice, kAmountK};
        for (int i = 0; i < texts.size(); ++i)
            s.label(QStringLiteral("hCol%1").arg(i + 1), {col(first + i).first, col(first + i).second, top, 300}, texts[i]).setBorder();
    };
    if (headingsPerPage)
        headings(h, 1300);
    // Declared ahead of the invoice group. Both of its bands have zero height, so it adds nothing
    // to the paper itself.
    if (statement == 3)
        group(QStringLiteral("GroupHeader2"), 0, QStringLiteral("GroupFooter2"), 0, QStringLiteral("DateSefaresh"));
    // Each invoice is its own group, so its total is the invoice's.
    report::Group g = group(QStringLiteral("GroupHeader1"), headingsPerPage ? 350 : 700, QStringLiteral("GroupFooter1"), 400,
                            QStringLiteral("IdSefaresh"));
    g.header.label(QStringLiteral("Label6"), {w - 1200, w, 0, 300}, kHeadInvoiceNo);
    g.header.field(QStringLiteral("txtNumber"), QStringLiteral("NumberSefaresh"), {w - 2400, w - 1200, 0, 300});
    // The date stands in the group header only where the lines do not carry it. The headings at
    // 350 end at 650, inside the 700 units this form gives the header.
    if (!headingsPerPage) {
        g.header.label(QStringLiteral("Label7"), {w - 3400, w - 2400, 0, 300}, kSortDate);
        g.header.field(QStringLiteral("txtDate"), QStringLiteral("DateSefaresh"), {w - 4800, w - 3400, 0, 300});
        headings(g.header, 350);
    }
    report::Section &d = detail(300);
    if (headingsPerPage)
        d.field(QStringLiteral("txtLineDate"), QStringLiteral("DateSefaresh"), {col(1).first, col(1).second, 0, 300});
    d.field(QStringLiteral("txtName"), QStringLiteral("NameGhaza"), gridCell(col(first).first, col(first).second, 0, 300));
    d.field(QStringLiteral("txtTedad"), QStringLiteral("TedadSefaresh"), gridCell(col(first + 1).first, col(first + 1).second, 0, 300));
    d.field(QStringLiteral("txtFee"), QStringLiteral("MablaghVahesd"), gridCell(col(first + 2).first, col(first + 2).second, 0, 300), kSalesMoney);
    d.field(QStringLiteral("txtMablagh"), QStringLiteral("MablaghCol"), gridCell(col(first + 3).first, col(first + 3).second, 0, 300), kSalesMoney);
    // Totals are set for quantity and amount only; the unit price column, first + 2, stays empty
    // because a sum of prices has no meaning.
    g.footer.label(QStringLiteral("Label8"), {col(first).first, col(first).second, 50, 300}, kInvoiceTotal);
    g.footer.summary(QStringLiteral("sumTedad"), QStringLiteral("TedadSefaresh"), Summary::Sum, SummaryScope::Group,
                     {col(first + 1).first, col(first + 1).second, 50, 300}, report::kQuantityFormat);
    g.footer.summary(QStringLiteral("sumMablagh"), QStringLiteral("MablaghCol"), Summary::Sum, SummaryScope::Group,
                     {col(first + 3).first, col(first + 3).second, 50, 300}, kSalesMoney);
    report::Section &f = reportFooter(500);
    f.label(QStringLiteral("Label9"), {col(first).first, col(first).second, 100, 300}, kStatementTotal);
    f.summary(QStringLiteral("totalTedad"), QStringLiteral("TedadSefaresh"), Summary::Sum, SummaryScope::Report,
              {col(first + 1).first, col(first + 1).second, 100, 300}, report::kQuantityFormat);
    f.summary(QStringLiteral("totalMablagh"), QStringLiteral("MablaghCol"), Summary::Sum, SummaryScope::Report,
              {col(first + 3).first, col(first + 3).second, 100, 300}, kSalesMoney);
}

void RptForoshSorat::dataInitialize()
{
    const Session &session = *m_in.session;
    const SalesFilterFields &v = m_in.filter.fields();
    // The header is filled here and not by fillHeader, which needs a logo control that this layout
    // does not declare.
    control(QStringLiteral("lblName")).text = session.restaurantName;
    control(QStringLiteral("lblDate")).text = session.workingDate;
    control(QStringLiteral("lblDateAz")).text = v.dateFrom;
    control(QStringLiteral("lblDateTa")).text = v.dateTo;
    control(QStringLiteral("lblMoshtari")).text = m_in.customerName;
    // Takes only the tables and conditions, since the column list is put in front below and the
    // order is chosen here and not by the filter.
    SqlQuery q = m_in.filter.from(Grain::Line, kClauses);
    q.sql = QStringLiteral("SELECT o.IdSefaresh, o.NumberSefaresh, o.DateSefaresh, o.CodeMoshtari, l.R_CodeGhaza, l.NameGhaza, "
                           "l.TedadSefaresh, l.MablaghVahesd, l.MablaghCol ")
            + q.sql;
    // The statements sort by date only; another choice leaves the rows unsorted.
    if (v.sort == SortBy::Date)
        q.sql += m_statement == 2 ? QStringLiteral(" ORDER BY o.DateSefaresh, o.NumberSefaresh, o.IdSefaresh, l.R_CodeGhaza, l.IdSefareshSub")
                                  : QStringLiteral(" ORDER BY o.DateSefaresh, o.NumberSefaresh, o.IdSefaresh, l.IdSefareshSub");
    // The date order includes the invoice id before the line keys. Two invoices with the same date
    // and number, say ids 7 and 8, would otherwise have their lines mixed, and the group on the id
    // would break into several partial totals. The added text binds nothing, so the filter's
    // values are passed on unchanged.
    setQuery(session.main(), q.sql, q.params);
}

// --- preview buttons ---------------------------------------------------------

QVector<report::PreviewButton> previewButtons(std::function<std::unique_ptr<report::Report>()> make, QWidget *parent)
{
    // Describes the button only; no report is built until it is clicked. The caller's make
    // function has to produce a complete report on every call, because each click asks for a new
    // one.
    report::PreviewButton excel;
    excel.objectName = QStringLiteral("cmdExcel");
    excel.caption = txt::kPreviewExcel;
    // Copies the function and the bare parent pointer, so the parent widget must still exist when
    // the button is clicked.
    excel.onClick = [make, parent] {
        const QString file = askWorkbookName(parent, txt::kPreviewExcelTip);
        // An empty name ends the action before a report is built or a file written.
        if (file.isEmpty())
            return;
        // The export runs on its own report object, owned here and destroyed when the click ends,
        // so the one on display is not touched.
        std::unique_ptr<report::Report> layout = make();
        // If the export reports failure, the offer to open the file is skipped.
        if (!report::exportXlsx(openWrite(OpenWrite::ReportExport), *layout, file))
            return;
        offerToOpen(file);
    };
    return {excel};
}

} // namespace tarvelo::sales
