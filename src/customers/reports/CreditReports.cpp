/*
 * Lays out and fills three credit printouts: a statement grouped by customer, a list of
 * withdrawals grouped by place, and a roll receipt for a single withdrawal. Each constructor
 * places named controls in bands, and dataInitialize() later finds some of them by the same names
 * to set texts, so a control must be renamed in both places. The statement reads rows from the
 * scratch database, which showStatement() fills first; the withdrawal list queries the main
 * database; the receipt takes its values from a job map alone. registerCreditLayouts() offers the
 * receipt by name to the layout registry.
 */
#include "customers/reports/CreditReports.h"
#include "app/settings/PrintRoutes.h"
#include "app/settings/ReportLayoutPrinter.h"
#include "common/report/Format.h"
#include "common/report/Output.h"
#include "common/text/Literal.h"
#include "customers/credit/CreditScreenTexts.h"

namespace tarvelo::customers {

namespace {
// Nothing refers to these objects later: they do their work by being constructed, so they must
// stay although they look idle.
const report::RegisteredLayout registeredRepEtebari{"RepEtebari"},
                               registeredRepEtebarList{"RepEtebarList"},
                               registeredRepKasrEtebar{"RepKasrEtebar"};
} // namespace

using namespace report;
namespace t = txt::credit;

namespace {
const QString kMoney = QStringLiteral("#,##0");
// Has no 0 placeholder, unlike kMoney; used for the running balance and the receipt's amounts,
// while the columns and totals use kMoney.
const QString kMoneyOrBlank = QStringLiteral("#,#");
} // namespace

// ------------------------------------------------------------ statement

RepEtebari::RepEtebari(const db::Database &scratch, const StatementOptions &options)
    : m_scratch(scratch), m_options(options)
{
    setPage(QPageSize::A4);
    setMargins(720, 720, 720, 720);
    setCaption(t::kStatementTitle);
    const int w = paper().printWidth();
    // Left edges of the columns, counted from the right edge of the paper; each column ends where
    // its right-hand neighbour begins. With a print width of 10000 the date takes 8000 to 10000,
    // deposits 5500 to 8000, drawings 3000 to 5500 and the balance 500 to 3000. A width under 9500
    // would push the balance off the left edge, so check this when changing the paper or margins.
    const int date = w - 2000, deposit = w - 4500, drawn = w - 7000, balance = w - 9500;

    Section &ph = pageHeader(1300);
    ph.label(lit(u"lblCompany"), {0, w, 0, 400}).setFont(FontSpec::title(12)).setAlign(Align::Center);
    ph.label(lit(u"lblSubCompany"), {0, w, 400, 350}).setAlign(Align::Center);
    ph.label(lit(u"lblTitle"), {0, w, 750, 400}, t::kCreditReport).setFont(FontSpec::title(12)).setAlign(Align::Center);
    ph.label(lit(u"lblPage"), {1800, 2400, 0, 300}, t::kPage);
    ph.pageNumber(lit(u"fldPage"), {1300, 1800, 0, 300}).setAlign(Align::Center);
    ph.label(lit(u"lblOf"), {1000, 1300, 0, 300}, t::kOf).setAlign(Align::Center);
    ph.pageCount(lit(u"fldPages"), {400, 1000, 0, 300}).setAlign(Align::Center);
    ph.label(lit(u"lblDateCaption"), {w - 1500, w, 0, 300}, t::kReportDateCaption);
    ph.label(lit(u"txtDateRep"), {w - 3000, w - 1500, 0, 300});

    auto [gh, gf] = group(lit(u"GroupHeader1"), 750, lit(u"GroupFooter1"), 400, lit(u"txtCodeGroup"));
    gh.label(lit(u"lblRow"), {w - 800, w, 0, 330}, t::kRowCaption).setBold();
    gh.label(lit(u"txtRow"), {w - 1500, w - 800, 0, 330});
    // The code holds the fifteen digits the register's code box takes, the
    // row a year's count of customers, each a figure gap from the captions.
    gh.label(lit(u"lblCode"), {w - 2400, w - 1600, 0, 330}, t::kSubscription).setBold();
    gh.field(lit(u"txtCode"), lit(u"txtCodeGroup"), {w - 3900, w - 2400 - kFigureGap, 0, 330});
    gh.label(lit(u"lblName"), {w - 4500, w - 3900 - kFigureGap, 0, 330}, t::kHeadFirstName).setBold();
    gh.field(lit(u"txtName"), lit(u"txtDescRadif"), {w - 9000, w - 4500 - kFigureGap, 0, 330});
    gh.label(lit(u"lblDate"), {date, w, 380, 330}, t::kHeadDate).setAlign(Align::Center);
    gh.label(lit(u"lblDeposit"), {deposit, date, 380, 330}, t::kDepositCaption).setAlign(Align::Center);
    gh.label(lit(u"lblDrawn"), {drawn, deposit, 380, 330}, t::kDrawCaption).setAlign(Align::Center);
    gh.label(lit(u"lblBalance"), {balance, drawn, 380, 330}, t::kBalanceCaption).setAlign(Align::Center);
    // The captions end at 380 + 330 = 710, so the rule at 730 runs just under them and still
    // inside the band's height of 750.
    gh.line(lit(u"linHeader"), {double(balance), 730}, {double(w), 730});
    // The row caption numbers the customers 1, 2, 3...; the running sums start anew.
    gh.onFormat = [this](Section &sec) {
        sec.find(lit(u"txtRow"))->text = QString::number(++m_customers);
        // Without this reset the next customer's first balance would carry on from the previous
        // customer's last one.
        m_deposits = m_purchases = 0;
    };

    Section &d = detail(300);
    d.field(lit(u"txtDate"), lit(u"txtCodeCol"), {date, w, 0, 300}).setAlign(Align::Center);
    d.field(lit(u"txtDeposit"), lit(u"CurCodeBes"), {deposit, date, 0, 300}, kMoney);
    d.field(lit(u"txtDrawn"), lit(u"CurCodeBed"), {drawn, deposit, 0, 300}, kMoney);
    d.label(lit(u"txtBalance"), {balance, drawn, 0, 300});
    // Builds the balance row by row from the group's sums: a deposit of 500 shows 500, and a
    // drawing of 200 after it shows 300. The result depends on the order in which the rows arrive.
    d.onFormat = [this](Section &sec) {
        QString shown;
        if (m_options.runningBalance()) {
            m_deposits += value(lit(u"CurCodeBes")).toDouble();
            m_purchases += value(lit(u"CurCodeBed")).toDouble();
            shown = formatNumber(m_deposits - m_purchases, kMoneyOrBlank);
        }
        // Set even when no running balance is wanted, so that the cell is then empty instead of
        // keeping an earlier text.
        sec.find(lit(u"txtBalance"))->text = shown;
    };

    // Deposit less drawing for one row; an empty column counts as 0. Summing it over rows of 500
    // deposited and 200 drawn gives 500 - 200 = 300, the same as the difference of the two totals
    // beside it.
    const Expression difference = [](const RowView &r) {
        return QVariant(r.value(lit(u"CurCodeBes")).toDouble() - r.value(lit(u"CurCodeBed")).toDouble());
    };
    gf.label(lit(u"lblCustomerTotal"), {date, w, 40, 330}, t::kCustomerTotal).setBold();
    gf.summary(lit(u"txtSumDeposit"), lit(u"CurCodeBes"), Summary::Sum, SummaryScope::Group, {deposit, date, 40, 330}, kMoney);
    gf.summary(lit(u"txtSumDrawn"), lit(u"CurCodeBed"), Summary::Sum, SummaryScope::Group, {drawn, deposit, 40, 330}, kMoney);
    // No column is named because the expression supplies the value. This total does not use the
    // running sums, so it appears whether or not the running balance is switched on.
    gf.summary(lit(u"txtSumBalance"), {}, Summary::Sum, SummaryScope::Group, {balance, drawn, 40, 330}, kMoney)
        .setExpression(difference);

    Section &rf = reportFooter(450);
    rf.line(lit(u"linTotal"), {double(balance), 20}, {double(w), 20}, 30);
    rf.label(lit(u"lblGrandTotal"), {date, w, 80, 330}, t::kGrandTotal).setBold();
    rf.summary(lit(u"txtTotalDeposit"), lit(u"CurCodeBes"), Summary::Sum, SummaryScope::Report, {deposit, date, 80, 330}, kMoney).setBold();
    rf.summary(lit(u"txtTotalDrawn"), lit(u"CurCodeBed"), Summary::Sum, SummaryScope::Report, {drawn, deposit, 80, 330}, kMoney).setBold();
    rf.summary(lit(u"txtTotalBalance"), {}, Summary::Sum, SummaryScope::Report, {balance, drawn, 80, 330}, kMoney)
        .setBold()
        .setExpression(difference);
}

void RepEtebari::dataInitialize()
{
    setCaption(t::kStatementTitle);
    // With the detail off, the single movements disappear and the customer headings and totals
    // remain.
    section(lit(u"Detail")).visible = m_options.detail;
    // The numbering starts at 1 on every run; otherwise a second run after 12 customers would
    // begin at 13.
    m_customers = 0;
    setRows(CreditLedger::statementRows(m_scratch));
}

// ------------------------------------------------------- withdrawal list

RepEtebarList::RepEtebarList(const db::Database &main, Request request) : m_main(main), m_request(std::move(request))
{
    // The request has been moved into m_request, so only the member may be used from here on.
    setPage(QPageSize::A4);
    setMargins(720, 720, 720, 720);
    setCaption(t::kWithdrawalReport);
    const int w = paper().printWidth();
    // The code holds the fifteen digits the register's code box takes.
    const int date = w - 1600, code = w - 3160, name = w - 7300, amount = w - 9300;

    Section &ph = pageHeader(1200);
    ph.label(lit(u"lblCompany"), {0, w, 0, 400}).setFont(FontSpec::title(12)).setAlign(Align::Center);
    ph.label(lit(u"lblFrom"), {w - 1200, w, 450, 300}, t::kListFrom);
    ph.label(lit(u"txtFrom"), {w - 2600, w - 1200, 450, 300});
    ph.label(lit(u"lblTo"), {w - 3800, w - 2600, 450, 300}, t::kDateTo);
    ph.label(lit(u"txtTo"), {w - 5200, w - 3800, 450, 300});
    ph.label(lit(u"lblDate"), {date, w, 850, 300}, t::kHeadDate).setAlign(Align::Center);
    ph.label(lit(u"lblCode"), {code, date, 850, 300}, t::kHeadCode).setAlign(Align::Center);
    ph.label(lit(u"lblName"), {name, code, 850, 300}, t::kListName).setAlign(Align::Center);
    ph.label(lit(u"lblAmount"), {amount, name, 850, 300}, t::kHeadAmount).setAlign(Align::Center);
    ph.line(lit(u"linHead"), {double(amount), 1180}, {double(w), 1180});

    auto [gh, gf] = group(lit(u"GroupHeader1"), 350, lit(u"GroupFooter1"), 400, lit(u"TypeMahalKasr"));
    gh.field(lit(u"txtPlace"), lit(u"TypeMahalKasr"), {name, w, 20, 320}).setBold();

    Section &d = detail(300);
    // Each cell a figure gap inside its column: a long name wraps a blank from the figures beside it.
    d.field(lit(u"txtDateKasr"), lit(u"DateKasr"), gridCell(date, w, 0, 300)).setAlign(Align::Center);
    d.field(lit(u"txtCode"), lit(u"R_CodeMoshtari"), gridCell(code, date, 0, 300)).setAlign(Align::Center);
    d.field(lit(u"txtName"), lit(u"CustomerName"), gridCell(name, code, 0, 300));
    // Takes the full column, without the gap of its neighbours, so that it has the same bounds as
    // the place total and the grand total below it.
    d.field(lit(u"txtCurKasr"), lit(u"CurKasr"), {amount, name, 0, 300}, kMoney);

    gf.label(lit(u"lblPlaceTotal"), {name, code, 40, 330}, t::kPlaceTotal).setBold();
    gf.summary(lit(u"txtPlaceTotal"), lit(u"CurKasr"), Summary::Sum, SummaryScope::Group, {amount, name, 40, 330}, kMoney);

    Section &rf = reportFooter(450);
    rf.line(lit(u"linTotal"), {double(amount), 20}, {double(w), 20}, 30);
    rf.label(lit(u"lblTotal"), {name, code, 80, 330}, t::kPlacesTotal).setBold();
    rf.summary(lit(u"txtTotal"), lit(u"CurKasr"), Summary::Sum, SummaryScope::Report, {amount, name, 80, 330}, kMoney).setBold();
}

// The heading and the query take their dates from the same request, so the printed period is the
// one the rows were asked for.
void RepEtebarList::dataInitialize()
{
    control(lit(u"lblCompany")).text = m_request.restaurant;
    control(lit(u"txtFrom")).text = m_request.from;
    control(lit(u"txtTo")).text = m_request.to;
    section(lit(u"Detail")).visible = !m_request.totalsOnly;
    setRows(CreditLedger(m_main).withdrawalList(m_request.from, m_request.to, m_request.year));
}

// -------------------------------------------------------------- receipt

RepKasrEtebar::RepKasrEtebar(const QVariantMap &job, const QString &printer, int leftMargin, int topMargin) : m_job(job)
{
    setRoll(3898);
    setPrinterName(printer);
    setLeftMargin(leftMargin);
    setTopMargin(topMargin);
    setCaption(t::kWithdrawalReport);
    // Must equal the roll width set above, since the centred lines and the captions are placed
    // from it.
    const int w = 3898, caption = w - 900;
    Section &h = reportHeader(2500);
    h.label(lit(u"lblCompany"), {0, w, 0, 450}).setFont(FontSpec::title(12)).setAlign(Align::Center);
    h.label(lit(u"lblPlace"), {0, w, 450, 350}).setAlign(Align::Center);
    // Pairs each caption with the control that holds its value; the text is held by reference,
    // which is enough because the table is used only in this constructor.
    const struct {
        const char16_t *caption;
        const char16_t *field;
        const QString &text;
    } lines[] = {{u"lblName", u"txtName", t::kReceiptName},
                 {u"lblDate", u"txtDate", t::kReceiptDateCaption},
                 {u"lblAmount", u"txtAmount", t::kReceiptAmount},
                 {u"lblUser", u"txtUser", t::kReceiptUser},
                 {u"lblBalance", u"txtBalance", t::kReceiptBalance}};
    // Five lines at steps of 330 start at 850, 1180, 1510, 1840 and 2170, and the last ends at
    // 2490, just inside the header's 2500. Another line needs a taller header.
    int top = 850;
    for (const auto &l : lines) {
        h.label(QString::fromUtf16(l.caption), {caption, w, top, 320}, l.text);
        h.label(QString::fromUtf16(l.field), {0, caption, top, 320});
        top += 330;
    }
}

// A key absent from the job gives an empty text, or 0 for the two amounts, with no error raised
// here.
void RepKasrEtebar::dataInitialize()
{
    control(lit(u"lblCompany")).text = m_job.value(kRestaurant).toString();
    control(lit(u"lblPlace")).text = m_job.value(kPlace).toString();
    control(lit(u"txtName")).text = m_job.value(kName).toString();
    control(lit(u"txtDate")).text = m_job.value(kDate).toString();
    control(lit(u"txtAmount")).text = formatNumber(m_job.value(kAmount).toDouble(), kMoneyOrBlank);
    control(lit(u"txtUser")).text = m_job.value(kUser).toString();
    control(lit(u"txtBalance")).text = formatNumber(m_job.value(kBalance).toDouble(), kMoneyOrBlank);
}

void showStatement(const db::Database &main, const db::Database &scratch, const StatementOptions &options, QWidget *parent)
{
    // Has to come first: the report's dataInitialize() reads the rows this call leaves in the
    // scratch database. Both get the same options, so the rows and the layout agree.
    CreditLedger(main).fillStatement(scratch, options);
    RepEtebari statement(scratch, options);
    preview(statement, {}, parent);
}

void registerCreditLayouts()
{
    // The factory captures nothing and builds a new receipt at each call, with job, printer and
    // margins all taken from the context passed in. The name is the key for finding it.
    app::settings::LayoutRegistry::add(QStringLiteral("RepKasrEtebar"), [](const app::settings::PrintContext &c) {
        return std::make_unique<RepKasrEtebar>(c.job, c.printerName, c.leftMargin, c.topMargin);
    });
}

} // namespace tarvelo::customers
