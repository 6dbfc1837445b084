#include "customers/staff/StaffReports.h"
#include "common/report/Format.h"
#include "customers/staff/StaffTexts.h"

#include <cmath>

namespace tarvelo::customers {

using namespace report;
namespace t = txt::staff;

namespace {

QString s(const char *text) { return QString::fromLatin1(text); }
const QString kNumber = QStringLiteral("#,##0");
const int kDishSide = 2; // ResTalar of a hall dish

struct Column {
    const char *quantity; // cell, and the footer sum "<cell>Sum"
    const char *amount;   // cell beneath, or null
    const char *amountSum;
    const QString &caption;
};

// Right to left after the row and dish columns.
const Column kColumns[] = {{"txtRK", "txtRKR", "Field36", t::kStaff},     {"txtRM", "txtRMR", "Field37", t::kGuest},
                           {"txtRA", "txtRAR", "Field38", t::kFree},      {"txtRT", nullptr, nullptr, t::kLineTotal},
                           {"txtTK", "txtTKR", "Field39", t::kStaff},     {"txtTA", "txtTAR", "Field40", t::kFree},
                           {"txtTT", nullptr, nullptr, t::kLineTotal},    {"txtTTT", nullptr, nullptr, t::kTotalQty},
                           {"txtCurR", nullptr, nullptr, t::kRestaurantSum}, {"txtCurT", nullptr, nullptr, t::kHallSum},
                           {"txtCurTT", nullptr, nullptr, t::kAmountTotal}};
constexpr int kRowWidth = 600, kDishWidth = 2400, kCellWidth = 1150;

QString number(double v) { return formatNumber(v, kNumber); }

void loadLogo(Report &r)
{
    // A JPEG beside the bitmap wins; a missing file is skipped.
    r.control(s("imgArm")).loadDataFolderPicture(QStringLiteral("logo.bmp"));
    r.control(s("imgArm")).loadDataFolderPicture(QStringLiteral("logo.jpg"));
}

} // namespace

RptForoshKarmandi::RptForoshKarmandi(const db::Database &scratch, StaffReportInput input)
    : m_scratch(scratch), m_in(std::move(input))
{
    setPage(QPageSize::A4, QPageLayout::Landscape);
    setMargins(400, 500, 400, 500);
    setCaption(t::kStaffTitle);
    const int w = paper().printWidth();
    Section &ph = pageHeader(2000);
    ph.label(s("lblName"), {0, w, 0, 400}).setFont(FontSpec::title(12)).setAlign(Align::Center);
    ph.picture(s("imgArm"), {w - 1200, w, 0, 900});
    ph.label(s("lblTitle"), {0, w, 420, 350}, t::kStaffTitle).setBold().setAlign(Align::Center);
    ph.label(s("lblFrom"), {w - 2400, w - 1400, 800, 300}, t::kFrom);
    ph.label(s("Field31"), {w - 3800, w - 2400, 800, 300});
    ph.label(s("lblTo"), {w - 4800, w - 3800, 800, 300}, t::kTo);
    ph.label(s("Field32"), {w - 6200, w - 4800, 800, 300});
    const int cells = w - kRowWidth - kDishWidth;
    ph.label(s("lblRestaurantQty"), {cells - 4 * kCellWidth, cells, 1200, 350}, t::kRestaurantQty).setAlign(Align::Center).setBorder();
    ph.label(s("lblHallQty"), {cells - 7 * kCellWidth, cells - 4 * kCellWidth, 1200, 350}, t::kHallQty).setAlign(Align::Center).setBorder();
    ph.label(s("lblAmounts"), {cells - 11 * kCellWidth, cells - 8 * kCellWidth, 1200, 350}, t::kAmounts).setAlign(Align::Center).setBorder();
    ph.label(s("lblRow"), {w - kRowWidth, w, 1600, 350}, t::kRow).setAlign(Align::Center).setBorder();
    ph.label(s("lblDish"), {cells, w - kRowWidth, 1600, 350}, t::kDish).setAlign(Align::Center).setBorder();

    Section &d = detail(560);
    d.field(s("txtCode"), s("CodeGhaza"), {w - kRowWidth, w, 0, 270}).setAlign(Align::Center);
    d.field(s("Field4"), s("NameGhaza"), {cells, w - kRowWidth, 0, 270});
    Section &rf = reportFooter(1500);
    rf.label(s("Field35"), {cells, w - kRowWidth, 0, 270}, t::kLineTotal).setBold();
    int right = cells;
    for (const Column &c : kColumns) {
        const Place top{right - kCellWidth, right, 0, 270}, beneath{right - kCellWidth, right, 270, 270};
        ph.label(s(c.quantity) + s("Head"), {right - kCellWidth, right, 1600, 350}, c.caption).setAlign(Align::Center).setBorder();
        d.label(s(c.quantity), top).setAlign(Align::Center);
        rf.label(s(c.quantity) + s("Sum"), top).setAlign(Align::Center).setBold();
        if (c.amount) {
            d.label(s(c.amount), beneath).setAlign(Align::Center);
            rf.label(s(c.amountSum), beneath).setAlign(Align::Center);
        }
        right -= kCellWidth;
    }
    rf.line(s("linSign"), {double(right), 650}, {double(w), 650});
    rf.label(s("lblCashier"), {w - 3000, w - 1000, 1000, 300}, t::kCashier).setAlign(Align::Center);
    rf.label(s("lblAccountant"), {w / 2 - 1000, w / 2 + 1000, 1000, 300}, t::kAccountant).setAlign(Align::Center);
    rf.label(s("lblManagement"), {1000, 3000, 1000, 300}, t::kManagement).setAlign(Align::Center);
    d.onFormat = [this](Section &line) { formatLine(line); };
    rf.onFormat = [this](Section &footer) {
        m_sums[s("txtTTTSum")] = m_sums.value(s("txtRTSum")) + m_sums.value(s("txtTTSum"));
        m_sums[s("txtCurTTSum")] = m_sums.value(s("txtCurRSum")) + m_sums.value(s("txtCurTSum"));
        for (auto it = m_sums.cbegin(); it != m_sums.cend(); ++it)
            if (Control *c = footer.find(it.key()))
                c->text = number(it.value());
    };
}

void RptForoshKarmandi::formatLine(Section &line)
{
    for (const Column &c : kColumns) {
        line.find(s(c.quantity))->text.clear();
        if (c.amount)
            line.find(s(c.amount))->text.clear();
    }
    const auto v = [this](const char *column) { return value(s(column)).toDouble(); };
    const auto put = [&](const char *cell, double amount, const char *sum) {
        line.find(s(cell))->text = number(amount);
        m_sums[s(sum)] += amount;
    };
    const double staff = v("TedadSefaresh1"), guest = v("TedadSefaresh2"), free = v("TedadSefaresh3");
    const double amount = v("MablaghGhazaCol");
    if (value(s("ResTalar")).toInt() == kDishSide) {
        put("txtTK", staff, "txtTKSum");
        put("txtTKR", v("MablaghGhaza1") * staff, "Field39");
        put("txtTA", free, "txtTASum");
        put("txtTAR", v("MablaghGhaza3") * free, "Field40");
        // The hall has no guest column, but its amount holds the guest lines: so does its count.
        put("txtTT", staff + guest + free, "txtTTSum");
        line.find(s("txtTTT"))->text = number(staff + guest + free);
        put("txtCurT", amount, "txtCurTSum");
        line.find(s("txtCurTT"))->text = number(m_sums.value(s("txtCurTSum")));
        return;
    }
    put("txtRK", staff, "txtRKSum");
    put("txtRKR", v("MablaghGhaza1") * staff, "Field36");
    put("txtRM", guest, "txtRMSum");
    put("txtRMR", v("MablaghGhaza2") * guest, "Field37");
    put("txtRA", free, "txtRASum");
    put("txtRAR", v("MablaghGhaza3") * free, "Field38");
    put("txtRT", staff + guest + free, "txtRTSum");
    line.find(s("txtTTT"))->text = number(staff + guest + free);
    put("txtCurR", amount, "txtCurRSum");
    line.find(s("txtCurTT"))->text = number(m_sums.value(s("txtCurRSum")));
}

void RptForoshKarmandi::dataInitialize()
{
    m_sums.clear();
    control(s("lblName")).text = m_in.restaurant;
    control(s("Field31")).text = m_in.from;
    control(s("Field32")).text = m_in.to;
    loadLogo(*this);
    setQuery(m_scratch, s("SELECT * FROM Res_RepKarmandi"));
}

RepKarmandiTotal::RepKarmandiTotal(const db::Database &main, StaffReportInput input) : m_main(main), m_in(std::move(input))
{
    setPage(QPageSize::A4);
    setMargins(720, 720, 720, 720);
    setCaption(t::kStaffTitle);
    const int w = paper().printWidth(), cell = 1800, caption = 3600;
    Section &ph = pageHeader(2600);
    ph.label(s("lblName"), {0, w, 0, 400}).setFont(FontSpec::title(12)).setAlign(Align::Center);
    ph.label(s("lblFrom"), {w - 1200, w, 450, 300}, t::kFrom);
    ph.label(s("Field31"), {w - 2600, w - 1200, 450, 300});
    ph.label(s("lblTo"), {w - 3600, w - 2600, 450, 300}, t::kTo);
    ph.label(s("Field32"), {w - 5000, w - 3600, 450, 300});
    const struct {
        const char *caption;
        const QString &text;
        const char *cells[3];
    } rows[] = {{"lblHead", QString(), {"lblStaff", "lblGuest", "lblFree"}},
                {"lblRestaurant", t::kRestaurantStats, {"Label6", "Label7", "Label8"}},
                {"lblHall", t::kHallStats, {"Label11", "Label12", "Label13"}},
                {"lblBoth", t::kBothStats, {"Label14", "Label15", "Label9"}},
                {"lblTotal", t::kStatsTotal, {"Label18", "Label19", "Label17"}}};
    const QString heads[] = {t::kStaffQty, t::kGuestQty, t::kFreeQty};
    int top = 900;
    for (const auto &r : rows) {
        ph.label(s(r.caption), {w - caption, w, top, 330}, r.text).setBorder();
        for (int i = 0; i < 3; ++i)
            ph.label(s(r.cells[i]), {w - caption - (i + 1) * cell, w - caption - i * cell, top, 330},
                     top == 900 ? heads[i] : QString())
                .setAlign(Align::Center)
                .setBorder();
        top += 330;
    }
}

void RepKarmandiTotal::dataInitialize()
{
    control(s("lblName")).text = m_in.restaurant;
    control(s("Field31")).text = m_in.from;
    control(s("Field32")).text = m_in.to;
    const QString base = s("SELECT s.ValNoeCur, SUM(s.TedadSefaresh) AS SumOfTedadSefaresh FROM Res_tblSefareshSub s "
                           "JOIN Res_tblSefaresh h ON s.R_Sefaresh = h.IdSefaresh JOIN Res_tblGhaza g ON s.R_CodeGhaza = g.CodeGhaza "
                           "WHERE g.chkNoRep = 0 AND h.DateSefaresh >= ? AND h.DateSefaresh <= ? AND ");
    const auto fill = [&](const QString &customers, const QVariantList &codes, const char *cells[3]) {
        QVariantList params{m_in.from, m_in.to};
        params += codes;
        for (const QSqlRecord &r : m_main.rows(base + customers + s(" GROUP BY s.ValNoeCur"), params)) {
            const int column = r.value(0).toInt();
            if (column >= 1 && column <= 3 && cells[column - 1])
                control(s(cells[column - 1])).text = QString::number(r.value(1).toDouble(), 'g', 15);
        }
    };
    const char *restaurant[3] = {"Label6", "Label7", "Label8"};
    const char *hall[3] = {"Label11", "Label12", "Label13"};
    // Customer 1's staff and guest lines fill the row's two cells the free column leaves, so the totals count every line.
    const char *one[3] = {"Label14", "Label15", "Label9"};
    fill(s("h.CodeMoshtari <> ? AND h.CodeMoshtari <> ?"), {1, 10}, restaurant);
    fill(s("h.CodeMoshtari = ?"), {1}, one);
    fill(s("h.CodeMoshtari = ?"), {10}, hall);
    const auto cellValue = [this](const char *name) { return control(s(name)).text.toDouble(); };
    const auto total = [&](const char *into, const char *a, const char *b, const char *c) {
        control(s(into)).text = QString::number(cellValue(a) + cellValue(b) + cellValue(c), 'g', 15);
    };
    total("Label18", "Label6", "Label11", "Label14");
    total("Label19", "Label7", "Label12", "Label15");
    total("Label17", "Label8", "Label13", "Label9");
}

} // namespace tarvelo::customers
