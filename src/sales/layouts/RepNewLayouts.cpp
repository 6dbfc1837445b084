/*
 * Lays out two sales reports: RepNew01 lists invoices, as a two-line printed grid or as flat
 * columns for export, and RepNew07 sums sales per menu item against cost price. The constructors
 * place the sections and controls; dataInitialize() then finds controls by name, fills in their
 * texts and sets the query. Controls are tied to the query by field name, so a renamed control or
 * query column has to be changed in both steps.
 */
#include "sales/layouts/RepNewLayouts.h"
#include "common/report/Format.h"
#include "common/session/Session.h"
#include "sales/core/SalesTexts.h"

namespace tarvelo::sales {

namespace {
const report::RegisteredLayout registeredRepNew01{"RepNew01"}, registeredRepNew07{"RepNew07"};
} // namespace

using report::Summary;
using report::SummaryScope;

namespace {

const QString kMoney = QStringLiteral("#,##0");

// The printed grid uses both numbers to place a field. The export takes its position from the list
// order and reads only the column, to tell money from text.
struct Cell {
    int column; // from the right, 2..9
    int line;   // 1 or 2
    const char *field;
    QString heading;
};

// The two-line invoice grid, column 1 being the row number.
QVector<Cell> invoiceCells()
{
    using namespace txt;
    // The order of entries is the order of the exported columns, so inserting one shifts those
    // after it. In print, two entries with the same column and line would overlap.
    return {{2, 1, "NumberSefaresh", kHeadInvoiceNoK}, {2, 2, "DateSefaresh", kHeadInvoiceDateK},
            {3, 1, "NameMoshtari", kHeadCustomer},     {3, 2, "CodeMoshtari", kHeadCustomerCode},
            {4, 1, "CurSefaresh", kHeadOrderAmount},   {4, 2, "CurServies", kHeadService},
            {5, 1, "CurHamle", kHeadDelivery},         {5, 2, "CurPakage", kHeadPackaging},
            {6, 1, "CurSayer", kHeadOther},            {6, 2, "CurTakhfif", kHeadDiscount},
            {7, 1, "CurTotal", kHeadTotalK},           {7, 2, "CurDaryafti", kHeadCashReceived},
            {8, 1, "Field9", kCardFree},               {8, 2, "Field28", kCardWelfare},
            {9, 1, "3Maliyat", kHeadVat},              {9, 2, "CurBaghi", kHeadRemaining}};
}

} // namespace

// The export branch returns early and never creates the logo, filter captions, totals or card
// slots. dataInitialize() must therefore skip them under the same flag, or it would look up
// controls that do not exist.
RepNew01::RepNew01(SalesLayoutInput input, bool forExport) : m_in(std::move(input)), m_export(forExport)
{
    using namespace txt;
    setPage(QPageSize::A4, QPageLayout::Landscape);
    setMargins(400, 400, 400, 400);
    setCaption(kRepTitle);
    const int w = paper().printWidth();
    reportHeader(0);
    if (forExport) {
        // From the left, each grid column's line 1 then its line 2.
        const QVector<Cell> cells = invoiceCells();
        // One extra share is for the row number: 16 cells make 17 equal columns. Cell i starts at
        // (i + 1) * cw, so the first one follows the row number.
        const int cw = w / (int(cells.size()) + 1);
        report::Section &h = pageHeader(800);
        h.label(QStringLiteral("Label44"), {0, w, 0, 400}, kRepNew1).setAlign(report::Align::Center).setBold();
        report::Section &d = detail(300);
        h.label(QStringLiteral("hRadif"), {0, cw, 450, 300}, kRowNo);
        d.expression(QStringLiteral("txtCode"), [](const report::RowView &row) { return QVariant(row.index() + 1); }, {0, cw, 0, 300});
        for (int i = 0; i < cells.size(); ++i) {
            const QString field = QString::fromLatin1(cells[i].field);
            const int l = (i + 1) * cw;
            h.label(QStringLiteral("h") + field, {l, l + cw, 450, 300}, cells[i].heading);
            d.field(QStringLiteral("txt") + field, field, {l, l + cw, 0, 300}, cells[i].column >= 4 ? kMoney : QString());
        }
        pageFooter(0);
        reportFooter(0);
        return;
    }

    report::Section &h = pageHeader(2000);
    h.picture(QStringLiteral("imgArm"), {w - 900, w, 0, 900});
    h.label(QStringLiteral("lblName"), {w / 2 - 3000, w / 2 + 3000, 0, 400}).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("Label48"), {1400, 2200, 0, 300}, kDateCaption);
    h.label(QStringLiteral("lblDate"), {0, 1400, 0, 300});
    h.label(QStringLiteral("Label44"), {w / 2 - 3000, w / 2 + 3000, 450, 400}, kRepNew1).setAlign(report::Align::Center).setBold();
    struct Pair { const char *caption; const char *value; QString text; };
    const QVector<Pair> pairs = {{"Label2", "lblDateAz", kFromDate}, {"Label3", "lblDateTa", kToDate},
                                 {"Label4", "lblSandoq", kHeadCashBox}, {"Label5", "lblUser", kHeadUser},
                                 {"Label6", "lblMoshtari", kCustomerCaption}};
    // Pairs run from right to left, each 2600 wide with the caption right of its value. The first
    // caption spans w - 2000 to w - 1000 and its value w - 3600 to w - 2000; the fifth value ends
    // at w - 14000.
    int x = w - 1000;
    for (const Pair &p : pairs) {
        h.label(QString::fromLatin1(p.caption), {x - 1000, x, 900, 300}, p.text);
        h.label(QString::fromLatin1(p.value), report::gridCell(x - 2600, x - 1000, 900, 300));
        x -= 2600;
    }
    const int cw = w / 9;
    // Columns count from the right edge: col(1) is w - cw to w, and col(2) is the strip to its
    // left. Division remainders stay unused at the left edge.
    auto col = [&](int n) { return std::pair<int, int>{w - n * cw, w - (n - 1) * cw}; };
    h.label(QStringLiteral("hRadif"), {col(1).first, col(1).second, 1350, 600}, kRowNo).setBorder();
    report::Section &d = detail(600);
    d.expression(QStringLiteral("txtCode"), [](const report::RowView &row) { return QVariant(row.index() + 1); },
                 report::gridCell(col(1).first, col(1).second, 0, 600));
    pageFooter(0);
    report::Section &f = reportFooter(2200);
    f.line(QStringLiteral("Line1"), {0, 0}, {double(w), 0});
    for (const Cell &c : invoiceCells()) {
        const auto [l, r] = col(c.column);
        const int top = (c.line - 1) * 300;
        const QString field = QString::fromLatin1(c.field);
        h.label(QStringLiteral("h") + field, {l, r, 1350 + top, 300}, c.heading).setBorder();
        // Columns 2 and 3 hold the invoice number, date, customer name and code, which take no
        // money format and are not summed.
        const bool money = c.column >= 4;
        d.field(QStringLiteral("txt") + field, field, report::gridCell(l, r, top, 300), money ? kMoney : QString());
        if (!money)
            continue;
        // The card columns' totals keep their old names.
        const QString total = field == QLatin1String("Field9")    ? QStringLiteral("Field18")
                              : field == QLatin1String("Field28") ? QStringLiteral("Field29")
                                                                  : QStringLiteral("sum") + field;
        f.summary(total, field, Summary::Sum, SummaryScope::Report, {l, r, 60 + top, 300}, kMoney);
    }
    // Columns 1 to 3 carry no totals, which leaves this stretch of the footer free for the card
    // slots that dataInitialize() fills.
    declareSlots(f, 60, col(3).first, col(1).second);
    f.label(QStringLiteral("Label54"), {w - 2000, w, 1700, 300}, kSignUser);
    f.label(QStringLiteral("Label55"), {w / 2 - 1000, w / 2 + 1000, 1700, 300}, kSignAccountant);
    f.label(QStringLiteral("Label47"), {0, 2000, 1700, 300}, kSignManager);
}

void RepNew01::dataInitialize()
{
    // The input must carry a session: the pointer is dereferenced in both modes.
    const Session &session = *m_in.session;
    const SalesFilterFields &v = m_in.filter.fields();
    if (!m_export) {
        fillHeader(*this, session);
        // Without a customer type the heading set in the constructor stays.
        if (!v.customerType.isEmpty())
            control(QStringLiteral("Label44")).text = titleWithType(txt::kRepTitle, v.customerType);
        control(QStringLiteral("lblDateAz")).text = v.dateFrom;
        control(QStringLiteral("lblDateTa")).text = v.dateTo;
        control(QStringLiteral("lblSandoq")).text = v.cashBoxName;
        control(QStringLiteral("lblUser")).text = v.orderTaker;
        control(QStringLiteral("lblMoshtari")).text = m_in.customerName;
    }
    QVariantList params;
    // The parameters are positional. The split columns stand in the SELECT list, ahead of the
    // filter's FROM part, so their values must enter the list before from.params. The two names
    // passed are the fields that invoiceCells() prints in column 8.
    const QString split = cardSplitColumns(QStringLiteral("Field28"), QStringLiteral("Field9"), params);
    const SqlQuery from = m_in.filter.from(Grain::Order, kClauses);
    params << from.params;
    // The database's order is no order at all; the invoices come by date and number.
    setQuery(session.main(),
             QStringLiteral("SELECT o.*, ") + split + u' ' + from.sql
                 + QStringLiteral(" ORDER BY o.DateSefaresh, o.NumberSefaresh, o.IdSefaresh"),
             params);
    if (m_export)
        return;
    // Built from the same filter and clauses as the rows, so the card slots cover the same
    // selection. The result is fetched only when the footer is formatted, after this function has
    // returned, which is why the lambda holds its own copy of the handle.
    const CardSummaryRead cards = cardSummaryBeside(session.main(), m_in.filter, kClauses);
    section(QStringLiteral("ReportFooter")).onFormat = [cards](report::Section &footer) { fillCardSlots(footer, cards->get()); };
}

// --- RepNew07 ------------------------------------------------------------------

RepNew07::RepNew07(const Session &session, QString dateFrom, QString dateTo)
    : m_session(session), m_from(std::move(dateFrom)), m_to(std::move(dateTo))
{
    using namespace txt;
    setPage(QPageSize::A4);
    setMargins(400, 400, 400, 400);
    setCaption(kRepNew7);
    const int w = paper().printWidth();
    reportHeader(0);
    report::Section &h = pageHeader(1700);
    h.picture(QStringLiteral("imgArm"), {w - 900, w, 0, 900});
    h.label(QStringLiteral("lblName"), {w / 2 - 3000, w / 2 + 3000, 0, 400}).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("Label51"), {w - 2000, w - 1000, 500, 300}, kFromDate);
    h.label(QStringLiteral("Field31"), {w - 3500, w - 2000, 500, 300});
    h.label(QStringLiteral("Label52"), {w - 4500, w - 3500, 500, 300}, kToDate);
    h.label(QStringLiteral("Field32"), {w - 6000, w - 4500, 500, 300});
    h.label(QStringLiteral("Label44"), {0, w, 900, 400}, kRepNew7).setAlign(report::Align::Center).setBold();
    const int cw = w / 6;
    auto col = [&](int n) { return std::pair<int, int>{w - n * cw, w - (n - 1) * cw}; };
    // Headings and the detail columns below are matched by position alone: entry i of both lists
    // goes to col(i + 1). Reorder them together, along with the footer totals fixed at columns 5
    // and 6.
    const QStringList heads = {kGoodsName, kCount, kHeadSalePrice, kHeadCostPrice, kHeadAmountReceived, kHeadSubsidy};
    for (int i = 0; i < heads.size(); ++i)
        h.label(QStringLiteral("Head%1").arg(i + 1), {col(i + 1).first, col(i + 1).second, 1350, 300}, heads[i]).setBorder();
    // The query sorts by name and then code, so two items with the same name still form separate
    // groups instead of alternating.
    report::Group g = group(QStringLiteral("GroupHeader1"), 300, QStringLiteral("GroupFooter1"), 0, QStringLiteral("R_CodeGhaza"));
    g.header.label(QStringLiteral("Label50"), {w - 1200, w, 0, 300}, kGoodsName);
    g.header.field(QStringLiteral("Field25"), QStringLiteral("NameGhaza"), {w - 5000, w - 1200, 0, 300});
    report::Section &d = detail(300);
    struct Column { const char *name; const char *field; QString format; };
    const QVector<Column> columns = {{"Field21", "NameGhaza", QString()}, {"Field22", "SumOfTedadSefaresh", report::kQuantityFormat},
                                     {"Field34", "LastOfMablaghVahesd", kMoney}, {"Field35", "LastOfCurTamam", kMoney},
                                     {"Field36", "SumOfMablaghCol", kMoney}, {"txtSobsid", "Sobsid", kMoney}};
    for (int i = 0; i < columns.size(); ++i)
        d.field(QString::fromLatin1(columns[i].name), QString::fromLatin1(columns[i].field),
                {col(i + 1).first, col(i + 1).second, 0, 300}, columns[i].format);
    pageFooter(0);
    report::Section &f = reportFooter(1200);
    f.line(QStringLiteral("Line1"), {0, 0}, {double(w), 0});
    f.line(QStringLiteral("Line2"), {0, 30}, {double(w), 30});
    // Only the amount received and the result are totalled; adding up unit prices would mean
    // nothing.
    f.summary(QStringLiteral("Field38"), QStringLiteral("SumOfMablaghCol"), Summary::Sum, SummaryScope::Report,
              {col(5).first, col(5).second, 80, 300}, kMoney);
    f.summary(QStringLiteral("txtSobsidSum"), QStringLiteral("Sobsid"), Summary::Sum, SummaryScope::Report,
              {col(6).first, col(6).second, 80, 300}, kMoney);
    f.label(QStringLiteral("Label54"), {w - 2000, w, 700, 300}, kSignUser);
    f.label(QStringLiteral("Label55"), {w / 2 - 1000, w / 2 + 1000, 700, 300}, kSignAccountant);
    f.label(QStringLiteral("Label47"), {0, 2000, 700, 300}, kSignManager);
}

void RepNew07::dataInitialize()
{
    control(QStringLiteral("lblName")).text = m_session.restaurantName;
    report::Control &logo = control(QStringLiteral("imgArm"));
    logo.loadDataFolderPicture(QStringLiteral("logo.bmp"));
    logo.loadDataFolderPicture(QStringLiteral("logo.jpg"));
    QString where;
    QVariantList params;
    // Both dates are needed. With only one given, the query runs over all dates and both date
    // fields stay blank. BETWEEN includes the first and the last day.
    if (!m_from.isEmpty() && !m_to.isEmpty()) {
        where = QStringLiteral(" WHERE o.DateSefaresh BETWEEN ? AND ?");
        params << m_from << m_to;
        control(QStringLiteral("Field31")).text = m_from;
        control(QStringLiteral("Field32")).text = m_to;
    }
    // Lines whose order or menu item is gone do not count. The unit price
    // shown is the latest line's; the result uses the current cost price.
    const QString sql = QStringLiteral(
        "SELECT x.R_CodeGhaza, x.NameGhaza, x.SumOfTedadSefaresh, lp.MablaghVahesd AS LastOfMablaghVahesd, "
        "x.SumOfMablaghCol, x.LastOfCurTamam, x.SumOfMablaghCol - x.LastOfCurTamam * x.SumOfTedadSefaresh AS Sobsid "
        "FROM (SELECT l.R_CodeGhaza, g.NameGhaza, SUM(l.TedadSefaresh) AS SumOfTedadSefaresh, "
        "SUM(l.MablaghCol) AS SumOfMablaghCol, MAX(COALESCE(g.CurTamam, 0)) AS LastOfCurTamam, MAX(l.IdSefareshSub) AS LastLine "
        "FROM Res_tblSefareshSub l INNER JOIN Res_tblSefaresh o ON o.IdSefaresh = l.R_Sefaresh "
        "INNER JOIN Res_tblGhaza g ON g.CodeGhaza = l.R_CodeGhaza")
                        + where
                        + QStringLiteral(" GROUP BY l.R_CodeGhaza, g.NameGhaza) x "
                                         "INNER JOIN Res_tblSefareshSub lp ON lp.IdSefareshSub = x.LastLine "
                                         "ORDER BY x.NameGhaza, x.R_CodeGhaza");
    // The inner query sums per item and keeps the highest line id; joining that line again as lp
    // yields its unit price. The date condition sits inside, so this is the latest line of the
    // period. Sobsid is amount received minus cost price times quantity: 3 sold for 300 in total
    // at a cost price of 120 give 300 - 360 = -60. A null cost price counts as 0, making the
    // result the whole amount.
    setQuery(m_session.main(), sql, params);
}

} // namespace tarvelo::sales
