/*
 * Turns a fiscal quarter into two date texts, reads the sales between them in one of three views,
 * and lays the rows out as a printed report. One row type serves the three views, so what a view
 * lacks stays at its default. The report gets finished rows and does no reading of its own. Its
 * constructor binds cells to field names that dataInitialize later fills, so the two must agree on
 * them, and the view passed in must be the one the rows were read with.
 */
#include "accounting/salestax/SalesTaxService.h"
#include "accounting/salestax/SalesTaxTexts.h"

#include "common/session/Session.h"
#include "common/ui/Messages.h"

#include <QSqlField>
#include <QSqlRecord>

namespace tarvelo::accounting::salestax {

namespace {
const report::RegisteredLayout registeredRepMaliyat01{"RepMaliyat01"};
} // namespace

// Joins the year to fixed month and day texts: year "1402" with index 1 gives "1402/04/01" to
// "1402/06/31". The year must be written as it is in DateSefaresh, since rows() compares the
// results as text.
SalesTaxQuery quarter(const QString &year, int index)
{
    static const char *from[] = {"/01/01", "/04/01", "/07/01", "/10/01"};
    static const char *to[] = {"/03/31", "/06/31", "/09/30", "/12/30"};
    SalesTaxQuery q;
    // An index outside 0 to 3, such as the -1 of a combo box without a choice, returns the query
    // with both dates unset; the caller has to notice that.
    if (index < 0 || index > 3)
        return q;
    q.from = year + QLatin1String(from[index]);
    q.to = year + QLatin1String(to[index]);
    return q;
}

SalesTaxService::SalesTaxService(const Session &session) : m_session(session) {}

// Text comparison gives date order only because year, month and day have fixed widths with leading
// zeros. Both ends of the period are included.
QVector<SalesTaxRow> SalesTaxService::rows(const SalesTaxQuery &q) const
{
    const QString where = QStringLiteral(" FROM Res_tblSefaresh WHERE DateSefaresh >= ? AND DateSefaresh <= ?");
    QString sql;
    // A new view needs a case here, a matching reading of the columns below, and a decision in
    // RepMaliyat01::dataInitialize about which cells stay blank.
    switch (q.view) {
    case SalesTaxView::Daily:
        // 3Maliyat is quoted because an SQL name that begins with a digit is not a plain
        // identifier.
        sql = QStringLiteral("SELECT DateSefaresh, NumberSefaresh, NameMoshtari, CurTotal, \"3Maliyat\"") + where
            + QStringLiteral(" ORDER BY DateSefaresh, NumberSefaresh");
        break;
    case SalesTaxView::ByDay:
        sql = QStringLiteral("SELECT DateSefaresh, SUM(CurTotal), SUM(\"3Maliyat\")") + where
            + QStringLiteral(" GROUP BY DateSefaresh ORDER BY DateSefaresh");
        break;
    case SalesTaxView::ByCustomer:
        // Database engines differ on where nulls sort; COALESCE puts missing names beside the
        // empty ones. They still form separate groups, because the grouping uses the bare column.
        sql = QStringLiteral("SELECT NameMoshtari, SUM(CurTotal), SUM(\"3Maliyat\")") + where
            + QStringLiteral(" GROUP BY NameMoshtari ORDER BY COALESCE(NameMoshtari, '')");
        break;
    }
    QVector<SalesTaxRow> out;
    for (const QSqlRecord &r : m_session.main().rows(sql, {q.from, q.to})) {
        SalesTaxRow row;
        // Values are read by position, so this must follow the SELECT lists: five columns for
        // Daily, three for the grouped views, whose first column is the day or the customer.
        // Grouped rows keep number 0.
        if (q.view == SalesTaxView::Daily) {
            row.date = r.value(0).toString();
            row.number = r.value(1).toLongLong();
            row.customer = r.value(2).toString();
            row.amount = r.value(3).toDouble();
            row.tax = r.value(4).toDouble();
        } else {
            (q.view == SalesTaxView::ByDay ? row.date : row.customer) = r.value(0).toString();
            row.amount = r.value(1).toDouble();
            row.tax = r.value(2).toDouble();
        }
        out << row;
    }
    return out;
}

// Builds only the layout; names, date and rows are put in by dataInitialize. Boxes are given as
// left, right, top and height.
RepMaliyat01::RepMaliyat01(QVector<SalesTaxRow> rows, SalesTaxView view, QString restaurant, QString today)
    : m_rows(std::move(rows)), m_view(view), m_restaurant(std::move(restaurant)), m_today(std::move(today))
{
    constexpr int kWidth = 11200;
    setPage(QPageSize::A4);
    setCaption(texts::kTitle);
    reportHeader(0);
    report::Section &h = pageHeader(1500);
    // The restaurant's name between the page counter and the report date: a long one wraps there.
    h.label(QStringLiteral("lblCompany"), {2300 + report::kFigureGap, 8400 - report::kFigureGap, 0, 400}).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("lblSubCompany"), {0, kWidth, 400, 300}).setAlign(report::Align::Center);
    h.label(QStringLiteral("lblTitle"), {0, kWidth, 700, 400}, texts::kTitle).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("Label1"), {1700, 2300, 0, 300}, texts::kPage);
    h.pageNumber(QStringLiteral("Field33"), {1200, 1700, 0, 300});
    h.label(QStringLiteral("Label2"), {800, 1200, 0, 300}, texts::kOf);
    h.pageCount(QStringLiteral("Field32"), {300, 800, 0, 300});
    h.label(QStringLiteral("Label3"), {9800, kWidth, 0, 300}, texts::kReportDate);
    h.label(QStringLiteral("txtDateRep"), {8400, 9800, 0, 300});
    // Columns right to left: rank 780, date 1701, customer 4606, amount 2126, tax 1984.
    const int rank = kWidth - 780, date = rank - 1701, customer = date - 4606, amount = customer - 2126, tax = amount - 1984;
    // The edges come out as rank 10420, date 8719, customer 4113, amount 1987 and tax 3, so the
    // five columns just fit the width of 11200. Widening one means narrowing another.
    h.label(QStringLiteral("Label4"), {rank, kWidth, 1150, 330}, texts::kHeadRank);
    h.label(QStringLiteral("Label5"), {date, rank, 1150, 330}, texts::kHeadDate);
    h.label(QStringLiteral("Label6"), {customer, date, 1150, 330}, texts::kHeadCustomerName);
    h.label(QStringLiteral("Label7"), {amount, customer, 1150, 330}, texts::kHeadAmount);
    h.label(QStringLiteral("Label8"), {tax, amount, 1150, 330}, texts::kHeadTax);
    report::Section &d = detail(330);
    // Each cell a figure gap inside its column: a long name wraps a blank from the figures beside it.
    d.label(QStringLiteral("lblRank"), report::gridCell(rank, kWidth, 0, 330));
    // Go by the bound field, not the control's name: txtNumber shows the date, and txtDate below
    // shows the amount.
    d.field(QStringLiteral("txtNumber"), QStringLiteral("DateSefaresh"), report::gridCell(date, rank, 0, 330));
    d.field(QStringLiteral("txtDesc"), QStringLiteral("NameMoshtari"), report::gridCell(customer, date, 0, 330));
    d.field(QStringLiteral("txtDate"), QStringLiteral("SumOfCurTotal"), report::gridCell(amount, customer, 0, 330), QStringLiteral("#,##0"));
    d.field(QStringLiteral("Field34"), QStringLiteral("SumOf3Maliyat"), report::gridCell(tax, amount, 0, 330), QStringLiteral("#,##0"));
    // The rank is counted as rows are formatted, not read from the data. It is raised before use,
    // so the first row is 1, and it runs on over page breaks.
    d.onFormat = [this](report::Section &) { control(QStringLiteral("lblRank")).text = QString::number(++m_rank); };
    pageFooter(0);
    report::Section &f = reportFooter(400);
    // Both totals sum the same fields as the detail cells over the whole report, and reuse the
    // column edges so that they stand under their figures.
    f.summary(QStringLiteral("Field35"), QStringLiteral("SumOfCurTotal"), report::Summary::Sum, report::SummaryScope::Report,
              {amount, customer, 0, 350}, QStringLiteral("#,##0"));
    f.summary(QStringLiteral("Field36"), QStringLiteral("SumOf3Maliyat"), report::Summary::Sum, report::SummaryScope::Report,
              {tax, amount, 0, 350}, QStringLiteral("#,##0"));
}

void RepMaliyat01::dataInitialize()
{
    control(QStringLiteral("lblCompany")).text = m_restaurant;
    control(QStringLiteral("lblSubCompany")).text.clear();
    control(QStringLiteral("txtDateRep")).text = m_today;
    QVector<QSqlRecord> records;
    for (const SalesTaxRow &row : m_rows) {
        QSqlRecord r;
        // The field takes its type from the value. That is why a blank cell below is a QVariant
        // holding an empty QString and not a bare QVariant, which would have no type.
        const auto add = [&r](const QString &name, const QVariant &value) {
            r.append(QSqlField(name, value.metaType()));
            r.setValue(name, value);
        };
        // The per-day print has no customer, the per-customer print no date.
        add(QStringLiteral("DateSefaresh"), m_view == SalesTaxView::ByCustomer ? QVariant(QString()) : QVariant(row.date));
        add(QStringLiteral("NameMoshtari"), m_view == SalesTaxView::ByDay ? QVariant(QString()) : QVariant(row.customer));
        // These two names are also used by the detail cells and the footer sums. The invoice
        // number is not passed on, so the daily printout identifies a row by date and customer
        // only.
        add(QStringLiteral("SumOfCurTotal"), row.amount);
        add(QStringLiteral("SumOf3Maliyat"), row.tax);
        records << r;
    }
    setRows(records);
}

// Tells the user first, then gives the report up.
void RepMaliyat01::noData()
{
    ui::Messages::refuse(texts::kNoRows);
    cancel();
}

} // namespace tarvelo::accounting::salestax
