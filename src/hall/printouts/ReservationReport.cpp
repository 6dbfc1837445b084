/*
 * Prints the dishes reserved between two dates, with quantity, unit price and amount, either as
 * one list or in groups by customer type or customer. The constructor only lays out the bands;
 * dataInitialize then writes the heading texts, shows or hides the group bands, builds one SQL
 * query from the chosen grouping, filters and sort, and hands the rows over in a memory source.
 * The two steps are tied by text alone: control and section names must be the same in both, and
 * the fields name columns of that source.
 */
#include "hall/printouts/ReservationReport.h"
#include "common/report/Format.h"
#include "common/core/Reader.h"

#include "common/core/Numbers.h"
#include "common/db/Database.h"
#include "common/report/DataSource.h"
#include "common/text/Literal.h"

#include <QSqlRecord>

namespace tarvelo::hall {

namespace {
// A namespace-scope object, so its constructor runs during static initialisation without a call
// from this file.
const report::RegisteredLayout registeredRepNewRezerv01{"RepNewRezerv01"};
} // namespace

using report::Align;
using report::FontSpec;
using report::Section;

namespace {
// Plain 11.5 points unless told otherwise; headings pass a smaller size, and values and totals
// mostly ask for bold.
FontSpec koodak(double size = 11.5, bool bold = false) { return FontSpec{lit(u"B Koodak"), size, bold}; }
// Background of the captions, which sets them apart from the values. 224 is 0xe0, the same grey as
// in the placed tables.
const QColor kGrey(224, 224, 224);
} // namespace

// A missing key, or a value that is no map, gives empty strings. Empty then means no customer or
// type filter, no grouping and no sort, but the two dates are put into the query even when empty.
ReservationReportChoice ReservationReportChoice::fromValue(const QVariant &value)
{
    const QVariantMap v = value.toMap();
    // The values are matched to the members by position. They are six strings, so a changed order
    // would still compile and mix up the choices.
    return {v.value(lit(u"DateFrom")).toString(), v.value(lit(u"DateTo")).toString(), v.value(lit(u"CustomerCode")).toString(),
            v.value(lit(u"CustomerType")).toString(), v.value(lit(u"Grouping")).toString(), v.value(lit(u"Sort")).toString()};
}

// The text is compared exactly, so even another form of a similar-looking letter does not match.
ReservationGrouping RepNewRezerv01::groupingOf(const QString &text)
{
    if (text == lit(u"براساس نوع مشتري"))
        return ReservationGrouping::CustomerType;
    if (text == lit(u"براساس نوع و نام مشتري"))
        return ReservationGrouping::CustomerTypeAndName;
    if (text == lit(u"براساس مشتري"))
        return ReservationGrouping::Customer;
    // Empty and unknown texts end here as well and give the ungrouped list.
    return ReservationGrouping::Dish;
}

// Runs no query and leaves the labels that depend on the choice without text. Rectangles are left,
// right, top, height, and columns run from right to left, the first one ending at 10772.
RepNewRezerv01::RepNewRezerv01(const db::Database &db, QString restaurant, QString today, ReservationReportChoice choice)
    : m_db(db), m_restaurant(std::move(restaurant)), m_today(std::move(today)), m_choice(std::move(choice))
{
    setPage(QPageSize::A4);
    setMargins(530, 720, 530, 720);
    setCaption(lit(u"گزارش رزرويها "));
    reportHeader(0);
    Section &ph = pageHeader(1710);
    // The restaurant's name beside the report date: a long one wraps there.
    ph.label(lit(u"lblName"), {2551 + report::kFigureGap, 10772, 0, 425}).setFont(FontSpec::title(14.5)).setAlign(Align::Center);
    // The caption's colon a figure gap from the date.
    ph.label(lit(u"Label48"), {1134 + report::kFigureGap, 2551, 71, 355}, lit(u":تاريخ گزارش")).setFont(koodak(10)).setAlign(Align::Left);
    ph.label(lit(u"lblDate"), {71, 1134, 71, 355}).setFont(koodak(10)).setAlign(Align::Left);
    ph.label(lit(u"Label44"), {71, 10772, 425, 425}, lit(u"گزارش اقلام رزرو شده")).setFont(FontSpec::title(11)).setAlign(Align::Center);
    // Reads from right to left as page, number, of, count, in four boxes that share their edges
    // from 1843 down to 71.
    ph.label(lit(u"Label46"), {1134, 1843, 425, 355}, lit(u":صفحه")).setFont(koodak(10)).setAlign(Align::Center);
    ph.pageNumber(lit(u"Field39"), {780, 1134, 425, 355}).setFont(koodak(10)).setAlign(Align::Center);
    ph.label(lit(u"Label45"), {496, 780, 425, 355}, lit(u"از")).setFont(koodak(10)).setAlign(Align::Center);
    ph.pageCount(lit(u"Field38"), {71, 496, 425, 355}).setFont(koodak(10)).setAlign(Align::Left);
    ph.label(lit(u"Label51"), {9709, 10772, 850, 355}, lit(u"از تاريخ")).setAlign(Align::Left).setOpaque(kGrey).setBorder();
    ph.label(lit(u"Field31"), {8291, 9709, 850, 355}).setBold().setAlign(Align::Center).setBorder();
    ph.label(lit(u"Label52"), {7228, 8291, 850, 355}, lit(u"تا تاريخ")).setAlign(Align::Left).setOpaque(kGrey).setBorder();
    ph.label(lit(u"Field32"), {5811, 7228, 850, 355}).setBold().setAlign(Align::Center).setBorder();
    struct Head {
        const char *name;
        int left, right;
        QString text;
    };
    // Listed from right to left. The fields of the detail band below repeat these columns, so a
    // column is resized in both places. The row ends at 1346 + 355 = 1701, within the band's 1710.
    const Head heads[] = {{"Label53", 9354, 10772, lit(u"تاريخ")},      {"Label59", 6449, 9354, lit(u"نام مشتري")},
                          {"Label55", 3614, 6449, lit(u"نام کالا")},     {"Label60", 2764, 3614, lit(u"تعداد رزرو")},
                          {"Label61", 1701, 2764, lit(u"مبلغ واحد")},    {"Label56", 71, 1701, lit(u"جمع کل")}};
    for (const Head &h : heads)
        ph.label(QString::fromUtf8(h.name), {h.left, h.right, 1346, 355}, h.text).setFontSize(8.5).setAlign(Align::Center).setOpaque(kGrey).setBorder();

    // GHType and GFType are the names by which dataInitialize hides the two bands.
    report::Group g = group(lit(u"GHType"), 495, lit(u"GFType"), 450, lit(u"GroupKey"));
    // This caption suits the two type groupings; dataInitialize replaces it when grouping by
    // customer.
    g.header.label(lit(u"lblNameMoshtari"), {9354, 10772, 71, 425}, lit(u"نوع مشتري")).setFontSize(8.5).setAlign(Align::Left).setOpaque(kGrey).setBorder();
    // Shows GroupTitle and not the key, because the key of the customer grouping is a code and the
    // title is the name.
    g.header.field(lit(u"Field37"), lit(u"GroupTitle"), {71, 9354, 71, 425}).setFont(koodak(11.5, true)).setBorder();
    g.footer.label(lit(u"Label57"), {3685, 4890, 0, 425}, lit(u":جمع")).setFont(koodak()).setAlign(Align::Left).setOpaque(kGrey).setBorder();
    g.footer.summary(lit(u"Field40"), lit(u"SumOfTedadTolid"), report::Summary::Sum, report::SummaryScope::Group, {2764, 3685, 0, 425}, report::kQuantityFormat)
        .setFont(koodak(11.5, true))
        .setAlign(Align::Center)
        .setBorder();
    g.footer.summary(lit(u"txtTotalGroup"), lit(u"Amount"), report::Summary::Sum, report::SummaryScope::Group, {71, 1701, 0, 425}, lit(u"#,#"))
        .setFont(koodak(11.5, true))
        .setAlign(Align::Center)
        .setBorder();
    // Field42 stays blank except when grouping by type and name, as the other queries return an
    // empty NameMoshtar.
    Section &d = detail(450);
    d.field(lit(u"Field33"), lit(u"DateTolid"), {9354, 10772, 0, 425}).setFont(koodak()).setAlign(Align::Center).setBorder();
    d.field(lit(u"Field42"), lit(u"NameMoshtar"), {6449, 9354, 0, 425}).setFont(koodak(11.5, true)).setBorder();
    d.field(lit(u"Field35"), lit(u"NameGhaza"), {3685, 6449, 0, 425}).setFont(koodak(11.5, true)).setBorder();
    d.field(lit(u"Field43"), lit(u"SumOfTedadTolid"), {2764, 3685, 0, 425}, report::kQuantityFormat).setFont(koodak(11.5, true)).setAlign(Align::Center).setBorder();
    d.field(lit(u"Field46"), lit(u"MablaghGhaza"), {1701, 2764, 0, 425}, lit(u"#,##0")).setFont(koodak(11.5, true)).setAlign(Align::Center).setBorder();
    d.field(lit(u"txtTotal"), lit(u"Amount"), {71, 1701, 0, 425}, lit(u"#,##0")).setFont(koodak(11.5, true)).setAlign(Align::Center).setBorder();
    pageFooter(0).visible = false;
    // Totals over the whole report, printed for the ungrouped list too, where the group footer is
    // hidden.
    Section &rf = reportFooter(480);
    rf.label(lit(u"Label58"), {3685, 4890, 0, 425}, lit(u":جمع کل")).setFont(koodak(11.5, true)).setAlign(Align::Left).setOpaque(kGrey).setBorder();
    rf.summary(lit(u"Field41"), lit(u"SumOfTedadTolid"), report::Summary::Sum, report::SummaryScope::Report, {2764, 3685, 0, 425}, report::kQuantityFormat)
        .setFont(koodak(11.5, true))
        .setAlign(Align::Center)
        .setBorder();
    rf.summary(lit(u"txtTotalCol"), lit(u"Amount"), report::Summary::Sum, report::SummaryScope::Report, {71, 1701, 0, 425}, lit(u"#,#"))
        .setFont(koodak(11.5, true))
        .setAlign(Align::Center)
        .setBorder();
}

void RepNewRezerv01::dataInitialize()
{
    control(lit(u"lblName")).text = m_restaurant;
    control(lit(u"lblDate")).text = m_today;
    control(lit(u"Field31")).text = m_choice.dateFrom;
    control(lit(u"Field32")).text = m_choice.dateTo;
    const ReservationGrouping grouping = groupingOf(m_choice.grouping);
    // Both type groupings read the customer type from table c, so they need the customer join even
    // without a type filter.
    const bool byType = grouping == ReservationGrouping::CustomerType || grouping == ReservationGrouping::CustomerTypeAndName;
    const bool grouped = grouping != ReservationGrouping::Dish;
    section(lit(u"GHType")).visible = grouped;
    section(lit(u"GFType")).visible = grouped;
    if (grouping == ReservationGrouping::Customer)
        control(lit(u"lblNameMoshtari")).text = lit(u"نام مشتري");

    // Every grouping prices its lines from the menu; the type groupings keep
    // only lines whose customer and dish exist, the others keep every line.
    QString from = lit(u" FROM Res_tblRezervSub l JOIN Res_tblRezerv h ON h.NumTolid = l.R_Num_Tolid");
    // When set, the WHERE clause uses c.TypeMoshtari, so the branch without byType must also join
    // the customers.
    const bool typeFilter = !m_choice.customerType.isEmpty();
    if (byType)
        from += lit(u" JOIN Res_tblMoshtari c ON c.NumberEshterak = h.CodeMoshtari JOIN Res_tblGhaza g ON g.CodeGhaza = l.CodeGhaza");
    else
        from += (typeFilter ? lit(u" JOIN Res_tblMoshtari c ON c.NumberEshterak = h.CodeMoshtari") : QString())
                + lit(u" LEFT JOIN Res_tblGhaza g ON g.CodeGhaza = l.CodeGhaza");
    // Both dates are included. Placeholders are filled by position, so each condition added below
    // must append its value at the same moment: with both filters the order is from, to, customer
    // code, type.
    QString where = lit(u" WHERE l.DateTolid >= ? AND l.DateTolid <= ?");
    QVariantList params{m_choice.dateFrom, m_choice.dateTo};
    // A code of blanks alone counts as no filter.
    if (!m_choice.customerCode.trimmed().isEmpty()) {
        where += lit(u" AND h.CodeMoshtari = ?");
        params << reader::code(m_choice.customerCode, lit(u"كد مشتري")).orRefuse();
    }
    if (typeFilter) {
        where += lit(u" AND c.TypeMoshtari = ?");
        params << m_choice.customerType;
    }
    // keys becomes the GROUP BY list, and select supplies the three columns that vary. Each case
    // returns the same column names, with '' where there is nothing to show, so the loop below
    // needs no cases.
    QString keys, select;
    switch (grouping) {
    case ReservationGrouping::Dish:
        keys = lit(u"l.DateTolid, l.CodeGhaza, l.NameGhaza");
        select = lit(u"'' AS GroupKey, '' AS GroupTitle, '' AS NameMoshtar, ");
        break;
    case ReservationGrouping::CustomerType:
        // Without the customer in the keys, the same dish on the same day is added up over the
        // customers of one type.
        keys = lit(u"c.TypeMoshtari, l.DateTolid, l.CodeGhaza, l.NameGhaza");
        select = lit(u"c.TypeMoshtari AS GroupKey, c.TypeMoshtari AS GroupTitle, '' AS NameMoshtar, ");
        break;
    case ReservationGrouping::CustomerTypeAndName:
        keys = lit(u"c.TypeMoshtari, h.NameMoshtar, l.DateTolid, l.CodeGhaza, l.NameGhaza");
        select = lit(u"c.TypeMoshtari AS GroupKey, c.TypeMoshtari AS GroupTitle, h.NameMoshtar AS NameMoshtar, ");
        break;
    case ReservationGrouping::Customer:
        // The name is a key next to the code, so one code stored with two names gives separate
        // lines under the same GroupKey.
        keys = lit(u"h.CodeMoshtari, h.NameMoshtar, l.DateTolid, l.CodeGhaza, l.NameGhaza");
        select = lit(u"h.CodeMoshtari AS GroupKey, h.NameMoshtar AS GroupTitle, '' AS NameMoshtar, ");
        break;
    }
    // Goes in front of the chosen sort, so that lines of one group stay together and the date
    // sorts only within it.
    const QString groupKey = grouping == ReservationGrouping::Dish ? QString()
                             : grouping == ReservationGrouping::Customer ? lit(u"h.CodeMoshtari, ")
                             : grouping == ReservationGrouping::CustomerTypeAndName ? lit(u"c.TypeMoshtari, h.NameMoshtar, ")
                                                                                     : lit(u"c.TypeMoshtari, ");
    // Stays empty when the sort text matches none of the three, and the ORDER BY is then left out.
    QString order;
    if (m_choice.sort == lit(u"تاريخ - نام کالا"))
        order = groupKey + lit(u"l.DateTolid, l.NameGhaza");
    else if (m_choice.sort == lit(u"تاريخ - تعداد صعودي"))
        order = groupKey + lit(u"l.DateTolid, SumOfTedadTolid");
    else if (m_choice.sort == lit(u"تاريخ - تعداد نزولي"))
        order = groupKey + lit(u"l.DateTolid, SumOfTedadTolid DESC");
    // The price is not among the grouping keys, so it needs an aggregate; MAX takes it from the
    // joined menu row. Where the LEFT JOIN found no dish it is null, and COALESCE makes it 0.
    const QString sql = lit(u"SELECT ") + select + lit(u"l.DateTolid AS DateTolid, l.NameGhaza AS NameGhaza, SUM(l.TedadTolid) AS SumOfTedadTolid, ")
                        + lit(u"COALESCE(MAX(g.MablaghGhaza), 0) AS MablaghGhaza") + from + where + lit(u" GROUP BY ") + keys
                        + (order.isEmpty() ? QString() : lit(u" ORDER BY ") + order);
    // Amount does not come from the query; the loop works it out. append passes its values by
    // position, so this order must match the one there.
    const QStringList columns{lit(u"GroupKey"), lit(u"GroupTitle"), lit(u"NameMoshtar"), lit(u"DateTolid"), lit(u"NameGhaza"), lit(u"SumOfTedadTolid"),
                              lit(u"MablaghGhaza"), lit(u"Amount")};
    auto rows = std::make_shared<report::MemorySource>(columns);
    QString lastKey;
    QString title;
    for (const QSqlRecord &r : m_db.rows(sql, params)) {
        const double quantity = r.value(lit(u"SumOfTedadTolid")).toDouble();
        const double price = r.value(lit(u"MablaghGhaza")).toDouble();
        // The customer grouping heads its group with the name of the group's first row.
        const QString key = r.value(lit(u"GroupKey")).toString();
        // Lines of one key keep the first title: a code with the names A and then B prints A on
        // both. The row count is tested because a first key that is empty equals the initial
        // lastKey, and its title would otherwise not be read.
        if (key != lastKey || rows->rowCount() == 0)
            title = r.value(lit(u"GroupTitle")).toString();
        lastKey = key;
        // Amount is stored per line, so the group and report totals can simply sum the column: 3
        // portions at 250,000 give 750,000.
        rows->append({key, title, r.value(lit(u"NameMoshtar")), r.value(lit(u"DateTolid")), r.value(lit(u"NameGhaza")), quantity, price,
                      quantity * price});
    }
    setData(rows);
}

} // namespace tarvelo::hall
