/*
 * Lays out and fills two staff-meal reports: a landscape grid with a line per dish, and a small
 * table of quantities. Each constructor places named controls and leaves the figures out;
 * dataInitialize then finds those controls by the same names and fills them, so the names tie the
 * two steps together. The dish report turns the rows it was given into records whose fields match
 * the detail fields, adds up the footer sums on the way, and writes them when the footer is
 * formatted. The totals report has no rows: it asks staffMealTotals for its figures and writes
 * them into labels of the page header.
 */
#include "sales/layouts/StaffMealLayouts.h"
#include "common/core/Money.h"
#include "common/report/Format.h"
#include "common/session/Session.h"
#include "sales/core/SalesTexts.h"

#include <QSqlField>
#include <QSqlRecord>

#include <optional>

namespace tarvelo::sales {

namespace {
// These objects are constructed during static initialisation, without either report being created.
// The strings are spelled like the two class names but are plain text, so renaming a class does
// not change them.
const report::RegisteredLayout registeredRptForoshKarmandi{"RptForoshKarmandi"}, registeredRepKarmandiTotal{"RepKarmandiTotal"};
} // namespace

namespace {

// Whole units with thousands separators, so 12500 reads 12,500. Detail fields and footer sums
// share it, which keeps an amount column uniform down to its total.
const QString kStaffMoney = QStringLiteral("#,##0");

// The computed cells of a line, left blank on the other side.
const QStringList kCells = {QStringLiteral("txtRK"), QStringLiteral("txtRKR"), QStringLiteral("txtRM"), QStringLiteral("txtRMR"),
                            QStringLiteral("txtRA"), QStringLiteral("txtRAR"), QStringLiteral("txtRT"), QStringLiteral("txtTK"),
                            QStringLiteral("txtTKR"), QStringLiteral("txtTA"), QStringLiteral("txtTAR"), QStringLiteral("txtTT"),
                            QStringLiteral("txtTTT"), QStringLiteral("txtCurR"), QStringLiteral("txtCurT"), QStringLiteral("txtCurTT")};

// Footer cells and the line cell each sums, in footer order.
const QVector<std::pair<const char *, const char *>> kSums = {
    {"txtRKSum", "txtRK"}, {"Field36", "txtRKR"}, {"txtRMSum", "txtRM"}, {"Field37", "txtRMR"}, {"txtRASum", "txtRA"},
    {"Field38", "txtRAR"}, {"txtRTSum", "txtRT"}, {"txtTKSum", "txtTK"}, {"Field39", "txtTKR"}, {"txtTASum", "txtTA"},
    {"Field40", "txtTAR"}, {"txtTTSum", "txtTT"}, {"txtCurRSum", "txtCurR"}, {"txtCurTSum", "txtCurT"}};

// The quantity cells of a line (each amount cell ends with R or starts with txtCur).
bool isQuantityCell(const QString &cell) { return !cell.endsWith(u'R') && !cell.startsWith(QLatin1String("txtCur")); }

// Footer cells are labels holding text, not fields with a format, so their sums are formatted by
// hand with the formats the detail fields use.
QString number(double v) { return report::formatNumber(v, kStaffMoney); }
QString quantity(double v) { return report::formatNumber(v, report::kQuantityFormat); }

} // namespace

// Rows and dates are kept by the report, but the session is held by reference and must outlive it.
// Labels created here without text, such as lblName, Field31 and Field32, wait for dataInitialize.
RptForoshKarmandi::RptForoshKarmandi(const Session &session, QVector<StaffMealRow> rows, QString dateFrom, QString dateTo)
    : m_session(session), m_rows(std::move(rows)), m_from(std::move(dateFrom)), m_to(std::move(dateTo))
{
    using namespace txt;
    setPage(QPageSize::A4, QPageLayout::Landscape);
    setMargins(400, 400, 400, 400);
    setCaption(kRollTitle);
    // Read once the page and margins are set, because the horizontal positions below are derived
    // from this width.
    const int w = paper().printWidth();
    reportHeader(0);
    report::Section &h = pageHeader(2100);
    h.picture(QStringLiteral("imgArm"), {w - 900, w, 0, 900});
    h.label(QStringLiteral("lblName"), {w / 2 - 3000, w / 2 + 3000, 0, 400}).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("Label44"), {w / 2 - 3000, w / 2 + 3000, 450, 400}, kRollTitle).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("Label51"), {w - 2000, w - 1000, 950, 300}, kFromDate);
    h.label(QStringLiteral("Field31"), {w - 3500, w - 2000, 950, 300});
    h.label(QStringLiteral("Label52"), {w - 4500, w - 3500, 950, 300}, kToDate);
    h.label(QStringLiteral("Field32"), {w - 6000, w - 4500, 950, 300});

    // Thirteen columns from the right; the dish name takes two.
    const int cw = w / 14;
    // Gives the left and right edge of column n, counted from 1 at the right. With w = 14000, cw
    // is 1000: column 1 is 13000 to 14000, column 2 is 11000 to 13000, column 3 is 10000 to 11000
    // and column 13 is 0 to 1000. The double second column is why later ones use n + 1, and why 13
    // columns need 14 parts. A remainder of the division stays unused at the left edge.
    auto span = [&](int n) -> std::pair<int, int> {
        if (n == 1)
            return {w - cw, w};
        if (n == 2)
            return {w - 3 * cw, w - cw};
        return {w - (n + 1) * cw, w - n * cw};
    };
    // A group heading runs from the left edge of its highest column to the right edge of its
    // lowest, since numbers grow leftwards: 3 to 6 restaurant, 7 to 9 hall, 10 to 13 totals and
    // amounts.
    h.label(QStringLiteral("lblGroupR"), {span(6).first, span(3).second, 1350, 300}, kStaffRestaurantQty).setBorder();
    h.label(QStringLiteral("lblGroupT"), {span(9).first, span(7).second, 1350, 300}, kStaffHallQty).setBorder();
    h.label(QStringLiteral("lblGroupC"), {span(13).first, span(10).second, 1350, 300}, kStaffAmounts).setBorder();
    // The position in this list is the column: heads[i] goes over column i + 1. Adding or moving a
    // heading means changing the detail and footer column numbers too.
    const QStringList heads = {kRowNo, kColDishName, kRepStaff, kGuestColumn, kFreeColumn, kHeadTotalK, kRepStaff, kFreeColumn,
                               kHeadTotalK, kStaffTotalQty, kStaffRestaurantSum, kStaffHallSum, kHeadLineAmount};
    for (int i = 0; i < heads.size(); ++i)
        h.label(QStringLiteral("Head%1").arg(i + 1), {span(i + 1).first, span(i + 1).second, 1700, 300}, heads[i]).setBorder();

    // A figure's cell keeps a blank from the column at its left.
    auto cell = [&](int n) -> std::pair<int, int> { return {span(n).first + report::kFigureGap, span(n).second}; };
    // High enough for two lines of 300: quantities on the first, their amounts on the second.
    report::Section &d = detail(600);
    d.field(QStringLiteral("txtCode"), QStringLiteral("CodeGhaza"), {cell(1).first, cell(1).second, 0, 300});
    d.field(QStringLiteral("Field4"), QStringLiteral("NameGhaza"), {cell(2).first, cell(2).second, 0, 300});
    // Quantity cells with their amount beneath, then the single cells.
    const QVector<std::pair<int, const char *>> pairs = {{3, "txtRK"}, {4, "txtRM"}, {5, "txtRA"}, {7, "txtTK"}, {8, "txtTA"}};
    // The control and its data field share one name, and the amount's name is the quantity's plus
    // R: txtRK at the top, txtRKR beneath. These names must match kCells, from which the record's
    // fields are made.
    for (const auto &[n, name] : pairs) {
        const QString q = QString::fromLatin1(name);
        d.field(q, q, {cell(n).first, cell(n).second, 0, 300}, report::kQuantityFormat);
        d.field(q + u'R', q + u'R', {cell(n).first, cell(n).second, 300, 300}, kStaffMoney);
    }
    const QVector<std::pair<int, const char *>> singles = {{6, "txtRT"},    {9, "txtTT"},    {10, "txtTTT"},
                                                           {11, "txtCurR"}, {12, "txtCurT"}, {13, "txtCurTT"}};
    // The format follows from the name: columns 6, 9 and 10 hold quantities, 11 to 13 money.
    for (const auto &[n, name] : singles) {
        const QString c = QString::fromLatin1(name);
        d.field(c, c, {cell(n).first, cell(n).second, 0, 300}, isQuantityCell(c) ? report::kQuantityFormat : kStaffMoney);
    }
    pageFooter(0);

    report::Section &f = reportFooter(1400);
    f.label(QStringLiteral("Field35"), {span(2).first, span(2).second, 0, 300}, kHeadTotalK);
    // Uses the detail's column numbers so that each sum stands under its own column, quantity over
    // amount. The pairing must agree with kSums, which says which line cell is added into which
    // label.
    const QVector<std::pair<int, std::pair<const char *, const char *>>> footer = {
        {3, {"txtRKSum", "Field36"}}, {4, {"txtRMSum", "Field37"}}, {5, {"txtRASum", "Field38"}},
        {7, {"txtTKSum", "Field39"}}, {8, {"txtTASum", "Field40"}}};
    for (const auto &[n, names] : footer) {
        f.label(QString::fromLatin1(names.first), {cell(n).first, cell(n).second, 0, 300});
        f.label(QString::fromLatin1(names.second), {cell(n).first, cell(n).second, 300, 300});
    }
    // txtTTTSum and txtCurTTSum are not in kSums; the footer handler works them out from the sums
    // of the two sides.
    const QVector<std::pair<int, const char *>> footerSingles = {{6, "txtRTSum"},    {9, "txtTTSum"},    {10, "txtTTTSum"},
                                                                 {11, "txtCurRSum"}, {12, "txtCurTSum"}, {13, "txtCurTTSum"}};
    for (const auto &[n, name] : footerSingles)
        f.label(QString::fromLatin1(name), {cell(n).first, cell(n).second, 0, 300});
    f.line(QStringLiteral("Line1"), {0, 700}, {double(w), 700});
    f.label(QStringLiteral("Label54"), {w - 2000, w, 900, 300}, kStaffCashier);
    f.label(QStringLiteral("Label55"), {w / 2 - 1000, w / 2 + 1000, 900, 300}, kStaffAccountant);
    f.label(QStringLiteral("Label47"), {0, 2000, 900, 300}, kStaffManagement);
}

// Fills the header, builds one record per dish and prepares the footer. The sums and running
// totals are locals, so a second call starts again from zero.
void RptForoshKarmandi::dataInitialize()
{
    control(QStringLiteral("lblName")).text = m_session.restaurantName;
    control(QStringLiteral("Field31")).text = m_from;
    control(QStringLiteral("Field32")).text = m_to;
    report::Control &logo = control(QStringLiteral("imgArm"));
    // The order matters: logo.jpg is loaded second so that it takes precedence over logo.bmp.
    logo.loadDataFolderPicture(QStringLiteral("logo.bmp"));
    logo.loadDataFolderPicture(QStringLiteral("logo.jpg"));

    // A template record whose fields have a type but no value. Each row starts from a fresh copy,
    // so the cells of the side it does not belong to remain null and carry nothing over from the
    // row before.
    QSqlRecord shape;
    shape.append(QSqlField(QStringLiteral("CodeGhaza"), QMetaType(QMetaType::LongLong)));
    shape.append(QSqlField(QStringLiteral("NameGhaza"), QMetaType(QMetaType::QString)));
    for (const QString &c : kCells)
        shape.append(QSqlField(c, QMetaType(QMetaType::Double)));
    QVector<QSqlRecord> records;
    // The optional tells a column that received no value from one whose values add up to 0.
    QHash<QString, std::optional<double>> sums;
    double restaurantRunning = 0, hallRunning = 0;
    for (const StaffMealRow &row : m_rows) {
        QSqlRecord r = shape;
        r.setValue(QStringLiteral("CodeGhaza"), row.code);
        r.setValue(QStringLiteral("NameGhaza"), row.name);
        auto set = [&r](const char *name, double v) { r.setValue(QString::fromLatin1(name), v); };
        const double *q = row.quantity;
        const double *p = row.unitPrice;
        // Only the value 2 means the hall; any other value is treated as the restaurant. Indexes
        // 0, 1 and 2 are the staff, guest and free prices on both sides. For a hall dish with
        // quantities 2, 1 and 3 the visible columns show 2 and 3, while the hall total shows 6.
        if (row.resTalar == 2) {
            // The hall has no guest column, but its amount holds the guest
            // lines, so its count does too: quantities and amounts agree.
            set("txtTK", q[0]);
            set("txtTKR", p[0] * q[0]);
            set("txtTA", q[2]);
            set("txtTAR", p[2] * q[2]);
            set("txtTT", q[0] + q[1] + q[2]);
            set("txtTTT", q[0] + q[1] + q[2]);
            set("txtCurT", row.total);
            // The last column accumulates per side, in row order. Restaurant 100, hall 50,
            // restaurant 30 gives 100, 50, 130 in that column, while the footer shows 180 for both
            // sides. That is why the footer cannot take over the last line's figure, and why
            // reordering the rows changes the column.
            hallRunning += row.total;
            set("txtCurTT", hallRunning);
        } else {
            set("txtRK", q[0]);
            set("txtRKR", p[0] * q[0]);
            set("txtRM", q[1]);
            set("txtRMR", p[1] * q[1]);
            set("txtRA", q[2]);
            set("txtRAR", p[2] * q[2]);
            set("txtRT", q[0] + q[1] + q[2]);
            set("txtTTT", q[0] + q[1] + q[2]);
            set("txtCurR", row.total);
            // row.total is used as supplied, not recomputed from the price and quantity products
            // above.
            restaurantRunning += row.total;
            set("txtCurTT", restaurantRunning);
        }
        // Null cells are skipped, so a restaurant line leaves the hall sums untouched. A cell
        // holding 0 does count and turns a blank sum into a number.
        for (const auto &[sum, cell] : kSums) {
            const QVariant v = r.value(QString::fromLatin1(cell));
            if (!v.isNull())
                sums[QString::fromLatin1(sum)] = sums.value(QString::fromLatin1(sum)).value_or(0) + v.toDouble();
        }
        records << r;
    }
    setRows(records);
    // The handler keeps its own copy of the sums, because the local ones are gone once this
    // function returns. It dereferences what find returns, so each name in kSums, and the two
    // grand totals, must exist as a label in the report footer.
    section(QStringLiteral("ReportFooter")).onFormat = [sums](report::Section &f) {
        // A sum nothing was added to stays blank; the two grand totals count it as 0.
        for (const auto &[sum, cell] : kSums) {
            const auto v = sums.value(QString::fromLatin1(sum));
            f.find(QString::fromLatin1(sum))->text = !v ? QString() : isQuantityCell(QString::fromLatin1(cell)) ? quantity(*v) : number(*v);
        }
        auto value = [&sums](const char *name) { return sums.value(QString::fromLatin1(name)).value_or(0); };
        // Added from the stored numbers rather than the label texts, which are already formatted.
        // With restaurant lines alone the hall part counts as 0, so the total equals the
        // restaurant's.
        f.find(QStringLiteral("txtTTTSum"))->text = quantity(value("txtRTSum") + value("txtTTSum"));
        f.find(QStringLiteral("txtCurTTSum"))->text = number(value("txtCurRSum") + value("txtCurTSum"));
    };
}

// --- RepKarmandiTotal -----------------------------------------------------------

RepKarmandiTotal::RepKarmandiTotal(const Session &session, QString dateFrom, QString dateTo)
    : m_session(session), m_from(std::move(dateFrom)), m_to(std::move(dateTo))
{
    using namespace txt;
    setPage(QPageSize::A4);
    setMargins(400, 400, 400, 400);
    setCaption(kRepStaffTotal);
    const int w = paper().printWidth();
    reportHeader(0);
    // The whole table sits in the page header, since the report has no rows to print. A heading
    // and four lines of 300 end at 1500, inside the 1800.
    report::Section &h = pageHeader(1800);
    const int cw = w / 5;
    // Same right-to-left scheme in five parts, with the double width given to the caption column.
    // With w = 5000, column 1 is 3000 to 5000, column 2 is 2000 to 3000 and column 4 is 0 to 1000.
    auto col = [&](int n) -> std::pair<int, int> {
        if (n == 1)
            return {w - 2 * cw, w};
        return {w - (n + 1) * cw, w - n * cw};
    };
    const QStringList heads = {QString(), kStaffQty, kGuestQty, kFreeQty};
    for (int i = 0; i < heads.size(); ++i)
        h.label(QStringLiteral("Head%1").arg(i + 1), {col(i + 1).first, col(i + 1).second, 0, 300}, heads[i]).setBorder();
    struct Row { const char *caption; QString text; const char *cells[3]; };
    // Cells are listed in the order staff, guest, free. The label numbers follow no sequence
    // (Label14, Label15, Label9), so the lists in dataInitialize must repeat exactly this order or
    // figures land in the wrong column.
    const QVector<Row> rows = {{"Label1", kStatRestaurant, {"Label6", "Label7", "Label8"}},
                               {"Label2", kStatHall, {"Label11", "Label12", "Label13"}},
                               {"Label3", kStatBoth, {"Label14", "Label15", "Label9"}},
                               {"Label4", kStatSum, {"Label18", "Label19", "Label17"}}};
    for (int r = 0; r < rows.size(); ++r) {
        const int top = 300 * (r + 1);
        h.label(QString::fromLatin1(rows[r].caption), {col(1).first, col(1).second, top, 300}, rows[r].text).setBorder();
        // Column 1 holds the caption, so cell c goes to column c + 2.
        for (int c = 0; c < 3; ++c)
            h.label(QString::fromLatin1(rows[r].cells[c]), {col(c + 2).first, col(c + 2).second, top, 300}).setBorder();
    }
    detail(0);
    pageFooter(0);
    reportFooter(0);
}

// The figures are computed here for the stored dates, not in the constructor, and go straight into
// the labels.
void RepKarmandiTotal::dataInitialize()
{
    const StaffMealTotals t = staffMealTotals(m_session, m_from, m_to);
    // Plain numbers, no grouping; an empty cell stays empty. A sum of many
    // quantities prints as the quantities add up, not with the noise of the
    // sum's last binary place (999999, not 999998.999999981).
    auto text = [](const std::optional<double> &v) { return v ? formatPlain(*v) : QString(); };
    // Index c is the price column in these lists as well as in the totals: 0 staff, 1 guest, 2
    // free.
    const char *restaurant[3] = {"Label6", "Label7", "Label8"};
    const char *hall[3] = {"Label11", "Label12", "Label13"};
    const char *total[3] = {"Label18", "Label19", "Label17"};
    for (int c = 0; c < 3; ++c) {
        control(QString::fromLatin1(restaurant[c])).text = text(t.restaurant[c]);
        control(QString::fromLatin1(hall[c])).text = text(t.hall[c]);
        // The sum row goes to formatPlain without the check for an empty value, so it prints a
        // figure even where the cells above it are blank.
        control(QString::fromLatin1(total[c])).text = formatPlain(t.total(c));
    }
    // Customer 1's staff and guest lines fill the two cells beside its free
    // column, so the totals count every line.
    control(QStringLiteral("Label14")).text = text(t.both[0]);
    control(QStringLiteral("Label15")).text = text(t.both[1]);
    control(QStringLiteral("Label9")).text = text(t.both[2]);
}

} // namespace tarvelo::sales
