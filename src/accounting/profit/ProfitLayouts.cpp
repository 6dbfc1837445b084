/*
 * Lays out and fills two printed reports: a statement grouped by code from rows handed to it, and
 * a listing of debit and credit by account that it queries itself. Each constructor places the
 * bands and controls, and each dataInitialize fills the heading, supplies the records and writes
 * the totals. The onFormat functions then work out the texts that depend on a single row or group.
 * They rely on maps that dataInitialize has filled, m_groupSum in one report and m_names in the
 * other.
 */
#include "accounting/profit/ProfitLayouts.h"
#include "accounting/profit/ProfitTexts.h"

#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/core/Reader.h"
#include "common/report/Format.h"
#include "common/session/Session.h"

#include <QSqlField>
#include <QSqlRecord>

#include <cmath>

namespace tarvelo::accounting::profit {

namespace {
const report::RegisteredLayout registeredRepSodNew{"RepSodNew"}, registeredRepSod{"RepSod"};
} // namespace

namespace {

constexpr int kWidth = 11000;

// Places the page heading both reports share. A position gives left edge, right edge, top and
// height, so the page counter's parts meet at 800, 1200 and 1700. The controls left without text
// here are filled by each report's dataInitialize, which finds them by name.
void heading(report::Report &r, const QString &title, int height)
{
    report::Section &h = r.pageHeader(height);
    // The restaurant's name between the page counter and the report date: a long one wraps there.
    h.label(QStringLiteral("lblCompany"), {2300 + report::kFigureGap, 8200 - report::kFigureGap, 0, 400}).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("lblSubCompany"), {0, kWidth, 400, 300}).setAlign(report::Align::Center);
    h.label(QStringLiteral("lblNameRep"), {0, kWidth, 700, 400}, title).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("Label1"), {1700, 2300, 0, 300}, texts::kPage);
    h.pageNumber(QStringLiteral("Field33"), {1200, 1700, 0, 300});
    h.label(QStringLiteral("Label2"), {800, 1200, 0, 300}, texts::kOf);
    h.pageCount(QStringLiteral("Field32"), {300, 800, 0, 300});
    h.label(QStringLiteral("Label3"), {9600, kWidth, 0, 300}, texts::kReportDate);
    h.label(QStringLiteral("txtDateRep"), {8200, 9600, 0, 300});
}

// Makes a record by hand, so that computed rows can be given to a report like rows of a query. A
// field is appended before its value is set, because setValue by name does nothing for a name the
// record lacks.
QSqlRecord record(const QVector<QPair<QString, QVariant>> &values)
{
    QSqlRecord r;
    for (const auto &v : values) {
        r.append(QSqlField(v.first, v.second.metaType()));
        r.setValue(v.first, v.second);
    }
    return r;
}

} // namespace

// Only the layout is made here; the rows are kept for dataInitialize. The parameter `heading`
// hides the function of that name, hence the call through profit::heading.
RepSodNew::RepSodNew(QVector<StatementRow> rows, StatementHeading heading)
    : m_rows(std::move(rows)), m_heading(std::move(heading))
{
    setPage(QPageSize::A4);
    setCaption(texts::kStatementTitle);
    reportHeader(0);
    profit::heading(*this, texts::kStatementTitle, 1500);
    section(QStringLiteral("PageHeader")).label(QStringLiteral("lblDateDoreh"), {0, kWidth, 1100, 350}).setAlign(report::Align::Center);
    report::Group g = group(QStringLiteral("GroupHeader1"), 400, QStringLiteral("GroupFooter1"), 400, QStringLiteral("txtCodeGroup"));
    g.header.field(QStringLiteral("txtGroup"), QStringLiteral("cmbGroup"), {6236, 10134, 0, 350}).setBold();
    // Invisible, but needed: the footer's onFormat reads the group's code from this control to
    // find its sum in m_groupSum.
    g.header.field(QStringLiteral("Field34"), QStringLiteral("txtCodeGroup"), {0, 500, 0, 350}).setVisible(false);
    report::Section &d = detail(350);
    d.field(QStringLiteral("Field37"), QStringLiteral("txtDescRadif"), {5740, 10984, 0, 350});
    d.field(QStringLiteral("txtCur"), QStringLiteral("CurCodeBed"), {3260, 5598, 0, 350}, QStringLiteral("#,##0"));
    d.label(QStringLiteral("Label4"), {2700, 3260, 0, 350}, texts::kRial);
    g.footer.label(QStringLiteral("lblEnd"), {3331, 6236, 0, 350});
    // A group stands on the side most of its amount is on, whatever order its
    // rows come in; its total is what it adds or takes off on that side, and
    // a row of the other side (a purchase discount under the costs) is taken
    // off it and printed in brackets.
    g.footer.summary(QStringLiteral("Field38"), QStringLiteral("CurCodeBed"), report::Summary::Sum, report::SummaryScope::Group,
                     {992, 3331, 0, 350}, QStringLiteral("#,##0"));
    g.footer.label(QStringLiteral("Label5"), {500, 992, 0, 350}, texts::kRial);
    // Say a group has 1000 with effect 2 and 150 with effect 1. Its sum is -850, so its side is 2;
    // the 1000 prints plainly and the 150 as (150). A sum of zero counts as side 1.
    d.onFormat = [this](report::Section &band) {
        report::Control &amount = *band.find(QStringLiteral("txtCur"));
        const int groupSide = m_groupSum.value(value(QStringLiteral("txtCodeGroup")).toLongLong()) < 0 ? 2 : 1;
        const bool against = value(QStringLiteral("cmbTasir")).toInt() != groupSide;
        amount.text = report::formatNumber(amount.value.toDouble(), against ? QStringLiteral("(#,##0)") : QStringLiteral("#,##0"));
    };
    // Replaces the band's own summary, which adds the amounts without regard to their effect. For
    // 1000 deducted and 150 added that would give 1150, while the group's sum of -850 prints as
    // 850.
    g.footer.onFormat = [this](report::Section &footer) {
        control(QStringLiteral("lblEnd")).text = QStringLiteral(":") + texts::kGroupTotal + control(QStringLiteral("txtGroup")).text;
        report::Control &total = *footer.find(QStringLiteral("Field38"));
        const qint64 code = control(QStringLiteral("Field34")).value.toLongLong();
        total.value = std::fabs(m_groupSum.value(code));
        total.text = report::formatNumber(total.value.toDouble(), total.format);
    };
    pageFooter(0);
    report::Section &f = reportFooter(450);
    f.label(QStringLiteral("Label62"), {7937, 10200, 0, 400}, texts::kNet).setBold();
    f.label(QStringLiteral("txtMandeh"), {5598, 7937, 0, 400}).setBold();
    // These stay off the page and only the net is printed, but dataInitialize writes both sums by
    // control name, so the controls have to exist.
    f.label(QStringLiteral("txtSumAdd"), {71, 2339, 0, 400}).setVisible(false);
    f.label(QStringLiteral("Label64"), {2339, 2835, 0, 400}, QStringLiteral("-")).setVisible(false);
    f.label(QStringLiteral("txtSumMin"), {2835, 5102, 0, 400}).setVisible(false);
    f.label(QStringLiteral("Label63"), {5102, 5598, 0, 400}, QStringLiteral("=")).setVisible(false);
}

// Fills the heading, sorts the rows, works out the group sums and hands the records over. The sums
// must be complete before formatting, since the first row of a group already needs to know which
// side the whole group is on.
void RepSodNew::dataInitialize()
{
    control(QStringLiteral("lblCompany")).text = m_heading.restaurant;
    control(QStringLiteral("lblSubCompany")).text.clear();
    control(QStringLiteral("txtDateRep")).text = m_heading.today;
    control(QStringLiteral("lblDateDoreh")).text = texts::kFromDate + m_heading.fromDate + texts::kToDate + m_heading.toDate;
    double added = 0, deducted = 0;
    QVector<StatementRow> ordered = m_rows;
    // Sorting by code keeps the rows of a group together, and the place orders them within it. The
    // sort is stable, so rows equal in both keep the order they came in, and it works on a copy
    // that leaves m_rows untouched.
    std::stable_sort(ordered.begin(), ordered.end(), [](const StatementRow &a, const StatementRow &b) {
        return a.groupCode != b.groupCode ? a.groupCode < b.groupCode : a.place < b.place;
    });
    QVector<QSqlRecord> records;
    // The sums are built by adding, so without this a second run would double them: -850 would
    // become -1700.
    m_groupSum.clear();
    for (const StatementRow &r : ordered)
        m_groupSum[r.groupCode] += r.effect == 1 ? r.amount : -r.amount;
    // Effect 1 goes to the added side and any other value to the deducted one, the same split as
    // in the group sums. With 5000 added and 1150 deducted the net is 3850.
    for (const StatementRow &r : ordered) {
        (r.effect == 1 ? added : deducted) += r.amount;
        records << record({{QStringLiteral("cmbGroup"), r.group},
                           {QStringLiteral("txtCodeGroup"), r.groupCode},
                           {QStringLiteral("txtDescRadif"), r.text},
                           {QStringLiteral("CurCodeBed"), r.amount},
                           {QStringLiteral("txtNumRadif"), r.place},
                           {QStringLiteral("cmbTasir"), r.effect}});
    }
    setRows(records);
    control(QStringLiteral("txtSumAdd")).text = QString::number(added, 'f', 0);
    control(QStringLiteral("txtSumMin")).text = QString::number(deducted, 'f', 0);
    control(QStringLiteral("txtMandeh")).text = formatAmountOrBlank(added - deducted);
}

// Keeps the database, year and range for dataInitialize, which does the reading. A fiscal year
// that does not read as a number becomes 0 through toInt.
RepSod::RepSod(const Session &session, const VoucherRange &range, StatementHeading heading)
    : m_db(session.main()), m_year(session.fiscalYear.toInt()), m_range(range), m_heading(std::move(heading))
{
    setPage(QPageSize::A4);
    setCaption(texts::kReportTitle);
    reportHeader(0);
    profit::heading(*this, texts::kReportTitle, 1500);
    report::Section &h = section(QStringLiteral("PageHeader"));
    h.label(QStringLiteral("Label10"), {10050, 10900, 1150, 300}, texts::kHeadCode);
    h.label(QStringLiteral("Label11"), {5514, 10050, 1150, 300}, texts::kHeadDesc);
    h.label(QStringLiteral("Label12"), {3672, 5514, 1150, 300}, texts::kHeadDebit);
    h.label(QStringLiteral("Label13"), {1829, 3672, 1150, 300}, texts::kHeadCredit);
    h.label(QStringLiteral("Label14"), {0, 1829, 1150, 300}, texts::kHeadBalance);
    report::Section &d = detail(330);
    // The detail controls repeat the left and right edges of the headings above them, so a column
    // has to be moved in both places, and in the footer for the three amounts.
    d.field(QStringLiteral("txtCol"), QStringLiteral("CodeColSanad"), {10050, 10900, 0, 330});
    d.label(QStringLiteral("lblDesc"), {5514, 10050, 0, 330});
    d.field(QStringLiteral("txtBed"), QStringLiteral("SumOfBedehkar"), {3672, 5514, 0, 330}, QStringLiteral("#,##0"));
    d.field(QStringLiteral("txtBes"), QStringLiteral("SumOfBestankar"), {1829, 3672, 0, 330}, QStringLiteral("#,##0"));
    d.label(QStringLiteral("txtMandeh"), {0, 1829, 0, 330});
    // The name and the balance are not columns of the query, so they are worked out for each line.
    // A debit of 300 against a credit of 500 gives -200, printed as (200).
    d.onFormat = [this](report::Section &) {
        const QString col = value(QStringLiteral("CodeColSanad")).toString();
        // A code without a name prints empty, never the previous line's name.
        control(QStringLiteral("lblDesc")).text = m_names.value(col);
        control(QStringLiteral("txtMandeh")).text = report::formatNumber(
            value(QStringLiteral("SumOfBedehkar")).toDouble() - value(QStringLiteral("SumOfBestankar")).toDouble(),
            QStringLiteral("#,##0;(#,##0)"));
    };
    pageFooter(0);
    report::Section &f = reportFooter(400);
    f.summary(QStringLiteral("txtSumBed"), QStringLiteral("SumOfBedehkar"), report::Summary::Sum, report::SummaryScope::Report,
              {3672, 5514, 0, 350}, QStringLiteral("#,##0"));
    f.summary(QStringLiteral("txtSumBes"), QStringLiteral("SumOfBestankar"), report::Summary::Sum, report::SummaryScope::Report,
              {1829, 3672, 0, 350}, QStringLiteral("#,##0"));
    f.label(QStringLiteral("txtSumSub"), {0, 1829, 0, 350});
}

// Builds the condition and its parameters side by side, then reads the names and the sums. Both
// bounds are included, for numbers as for dates.
void RepSod::dataInitialize()
{
    control(QStringLiteral("lblCompany")).text = m_heading.restaurant;
    control(QStringLiteral("lblSubCompany")).text.clear();
    control(QStringLiteral("txtDateRep")).text = m_heading.today;
    QString where = QStringLiteral("l.YearWork = ? AND c.Type = ?");
    // The values are bound by position, and the join's year stands before the WHERE in the
    // finished text. The order is therefore the join's year, the lines' year, the type and then
    // the two bounds; a new condition has to add its value at the matching place.
    QVariantList params{m_year, m_year, texts::kProfitType};
    if (m_range.byNumber) {
        where += m_range.kind == VoucherKind::Final ? QStringLiteral(" AND l.R_NumberGhatee BETWEEN ? AND ?")
                                                    : QStringLiteral(" AND l.R_NumberSanad BETWEEN ? AND ?");
        // The service refused a range whose numbers do not read before the report was made.
        params << reader::code(m_range.fromNumber, QString()).value << reader::code(m_range.toNumber, QString()).value;
    } else {
        where += QStringLiteral(" AND l.DateAsnad >= ? AND l.DateAsnad <= ?");
        params << m_range.fromDate << m_range.toDate;
    }
    // Both kinds add no condition here, so temporary and final lines are summed together.
    if (m_range.kind == VoucherKind::Temporary)
        where += QStringLiteral(" AND l.FlagGhatee = 0");
    else if (m_range.kind == VoucherKind::Final)
        where += QStringLiteral(" AND l.FlagGhatee = 1");
    for (const QSqlRecord &r :
         m_db.rows(QStringLiteral("SELECT Col, DescriptionCol FROM AccCodeCol WHERE YearWork = ?"), {m_year}))
        m_names.insert(r.value(0).toString(), r.value(1).toString());
    // The year is matched on the account table too. A code present there in three years would
    // otherwise join each line three times and triple its sums.
    const QVector<QSqlRecord> rows = m_db.rows(
        QStringLiteral("SELECT l.CodeColSanad AS CodeColSanad, SUM(l.Bedehkar) AS SumOfBedehkar, SUM(l.Bestankar) AS SumOfBestankar "
                       "FROM AccSubMaster l INNER JOIN AccCodeCol c ON c.Col = l.CodeColSanad AND c.YearWork = ? "
                       "WHERE ") + where + QStringLiteral(" GROUP BY l.CodeColSanad ORDER BY l.CodeColSanad"),
        params);
    // Read by position, so debit and credit must stay second and third in the SELECT, while the
    // printed fields find them by alias.
    double debit = 0, credit = 0;
    for (const QSqlRecord &r : rows) {
        debit += r.value(1).toDouble();
        credit += r.value(2).toDouble();
    }
    setRows(rows);
    // The footer's summaries cover debit and credit, but their difference is set here. Debits of
    // 900 and credits of 1200 print as (300).
    control(QStringLiteral("txtSumSub")).text = report::formatNumber(debit - credit, QStringLiteral("#,##0;(#,##0)"));
}

} // namespace tarvelo::accounting::profit
