#include "hall/printouts/ReservationReport.h"
#include "common/core/Reader.h"

#include "common/core/Numbers.h"
#include "common/db/Database.h"
#include "common/report/DataSource.h"

#include <QSqlRecord>

namespace tarvelo::hall {

using report::Align;
using report::FontSpec;
using report::Section;

namespace {
QString u(const char *text) { return QString::fromUtf8(text); }
FontSpec koodak(double size = 11.5, bool bold = false) { return FontSpec{u("B Koodak"), size, bold}; }
const QColor kGrey(224, 224, 224);
} // namespace

ReservationReportChoice ReservationReportChoice::fromValue(const QVariant &value)
{
    const QVariantMap v = value.toMap();
    return {v.value(u("DateFrom")).toString(), v.value(u("DateTo")).toString(), v.value(u("CustomerCode")).toString(),
            v.value(u("CustomerType")).toString(), v.value(u("Grouping")).toString(), v.value(u("Sort")).toString()};
}

ReservationGrouping RepNewRezerv01::groupingOf(const QString &text)
{
    if (text == u("براساس نوع مشتري"))
        return ReservationGrouping::CustomerType;
    if (text == u("براساس نوع و نام مشتري"))
        return ReservationGrouping::CustomerTypeAndName;
    if (text == u("براساس مشتري"))
        return ReservationGrouping::Customer;
    return ReservationGrouping::Dish;
}

RepNewRezerv01::RepNewRezerv01(const db::Database &db, QString restaurant, QString today, ReservationReportChoice choice)
    : m_db(db), m_restaurant(std::move(restaurant)), m_today(std::move(today)), m_choice(std::move(choice))
{
    setPage(QPageSize::A4);
    setMargins(530, 720, 530, 720);
    setCaption(u("گزارش رزرويها "));
    reportHeader(0);
    Section &ph = pageHeader(1710);
    ph.label(u("lblName"), {71, 10772, 0, 425}).setFont(FontSpec::title(14.5)).setAlign(Align::Center);
    ph.label(u("Label48"), {1134, 2551, 71, 355}, u(":تاريخ گزارش")).setFont(koodak(10)).setAlign(Align::Left);
    ph.label(u("lblDate"), {71, 1134, 71, 355}).setFont(koodak(10)).setAlign(Align::Left);
    ph.label(u("Label44"), {71, 10772, 425, 425}, u("گزارش اقلام رزرو شده")).setFont(FontSpec::title(11)).setAlign(Align::Center);
    ph.label(u("Label46"), {1134, 1843, 425, 355}, u(":صفحه")).setFont(koodak(10)).setAlign(Align::Center);
    ph.pageNumber(u("Field39"), {780, 1134, 425, 355}).setFont(koodak(10)).setAlign(Align::Center);
    ph.label(u("Label45"), {496, 780, 425, 355}, u("از")).setFont(koodak(10)).setAlign(Align::Center);
    ph.pageCount(u("Field38"), {71, 496, 425, 355}).setFont(koodak(10)).setAlign(Align::Left);
    ph.label(u("Label51"), {9709, 10772, 850, 355}, u("از تاريخ")).setAlign(Align::Left).setOpaque(kGrey).setBorder();
    ph.label(u("Field31"), {8291, 9709, 850, 355}).setBold().setAlign(Align::Center).setBorder();
    ph.label(u("Label52"), {7228, 8291, 850, 355}, u("تا تاريخ")).setAlign(Align::Left).setOpaque(kGrey).setBorder();
    ph.label(u("Field32"), {5811, 7228, 850, 355}).setBold().setAlign(Align::Center).setBorder();
    struct Head {
        const char *name;
        int left, right;
        QString text;
    };
    const Head heads[] = {{"Label53", 9354, 10772, u("تاريخ")},      {"Label59", 6449, 9354, u("نام مشتري")},
                          {"Label55", 3614, 6449, u("نام کالا")},     {"Label60", 2764, 3614, u("تعداد رزرو")},
                          {"Label61", 1701, 2764, u("مبلغ واحد")},    {"Label56", 71, 1701, u("جمع کل")}};
    for (const Head &h : heads)
        ph.label(u(h.name), {h.left, h.right, 1346, 355}, h.text).setFontSize(8.5).setAlign(Align::Center).setOpaque(kGrey).setBorder();

    report::Group g = group(u("GHType"), 495, u("GFType"), 450, u("GroupKey"));
    g.header.label(u("lblNameMoshtari"), {9354, 10772, 71, 425}, u("نوع مشتري")).setFontSize(8.5).setAlign(Align::Left).setOpaque(kGrey).setBorder();
    g.header.field(u("Field37"), u("GroupTitle"), {71, 9354, 71, 425}).setFont(koodak(11.5, true)).setBorder();
    g.footer.label(u("Label57"), {3685, 4890, 0, 425}, u(":جمع")).setFont(koodak()).setAlign(Align::Left).setOpaque(kGrey).setBorder();
    g.footer.summary(u("Field40"), u("SumOfTedadTolid"), report::Summary::Sum, report::SummaryScope::Group, {2764, 3685, 0, 425})
        .setFont(koodak(11.5, true))
        .setAlign(Align::Center)
        .setBorder();
    g.footer.summary(u("txtTotalGroup"), u("Amount"), report::Summary::Sum, report::SummaryScope::Group, {71, 1701, 0, 425}, u("#,#"))
        .setFont(koodak(11.5, true))
        .setAlign(Align::Center)
        .setBorder();
    Section &d = detail(450);
    d.field(u("Field33"), u("DateTolid"), {9354, 10772, 0, 425}).setFont(koodak()).setAlign(Align::Center).setBorder();
    d.field(u("Field42"), u("NameMoshtar"), {6449, 9354, 0, 425}).setFont(koodak(11.5, true)).setBorder();
    d.field(u("Field35"), u("NameGhaza"), {3685, 6449, 0, 425}).setFont(koodak(11.5, true)).setBorder();
    d.field(u("Field43"), u("SumOfTedadTolid"), {2764, 3685, 0, 425}).setFont(koodak(11.5, true)).setAlign(Align::Center).setBorder();
    d.field(u("Field46"), u("MablaghGhaza"), {1701, 2764, 0, 425}, u("#,##0")).setFont(koodak(11.5, true)).setAlign(Align::Center).setBorder();
    d.field(u("txtTotal"), u("Amount"), {71, 1701, 0, 425}, u("#,##0")).setFont(koodak(11.5, true)).setAlign(Align::Center).setBorder();
    pageFooter(0).visible = false;
    Section &rf = reportFooter(480);
    rf.label(u("Label58"), {3685, 4890, 0, 425}, u(":جمع کل")).setFont(koodak(11.5, true)).setAlign(Align::Left).setOpaque(kGrey).setBorder();
    rf.summary(u("Field41"), u("SumOfTedadTolid"), report::Summary::Sum, report::SummaryScope::Report, {2764, 3685, 0, 425})
        .setFont(koodak(11.5, true))
        .setAlign(Align::Center)
        .setBorder();
    rf.summary(u("txtTotalCol"), u("Amount"), report::Summary::Sum, report::SummaryScope::Report, {71, 1701, 0, 425}, u("#,#"))
        .setFont(koodak(11.5, true))
        .setAlign(Align::Center)
        .setBorder();
}

void RepNewRezerv01::dataInitialize()
{
    control(u("lblName")).text = m_restaurant;
    control(u("lblDate")).text = m_today;
    control(u("Field31")).text = m_choice.dateFrom;
    control(u("Field32")).text = m_choice.dateTo;
    const ReservationGrouping grouping = groupingOf(m_choice.grouping);
    const bool byType = grouping == ReservationGrouping::CustomerType || grouping == ReservationGrouping::CustomerTypeAndName;
    const bool grouped = grouping != ReservationGrouping::Dish;
    section(u("GHType")).visible = grouped;
    section(u("GFType")).visible = grouped;
    if (grouping == ReservationGrouping::Customer)
        control(u("lblNameMoshtari")).text = u("نام مشتري");

    // Every grouping prices its lines from the menu; the type groupings keep
    // only lines whose customer and dish exist, the others keep every line.
    QString from = u(" FROM Res_tblRezervSub l JOIN Res_tblRezerv h ON h.NumTolid = l.R_Num_Tolid");
    const bool typeFilter = !m_choice.customerType.isEmpty();
    if (byType)
        from += u(" JOIN Res_tblMoshtari c ON c.NumberEshterak = h.CodeMoshtari JOIN Res_tblGhaza g ON g.CodeGhaza = l.CodeGhaza");
    else
        from += (typeFilter ? u(" JOIN Res_tblMoshtari c ON c.NumberEshterak = h.CodeMoshtari") : QString())
                + u(" LEFT JOIN Res_tblGhaza g ON g.CodeGhaza = l.CodeGhaza");
    QString where = u(" WHERE l.DateTolid >= ? AND l.DateTolid <= ?");
    QVariantList params{m_choice.dateFrom, m_choice.dateTo};
    if (!m_choice.customerCode.trimmed().isEmpty()) {
        where += u(" AND h.CodeMoshtari = ?");
        params << reader::code(m_choice.customerCode, u("كد مشتري")).orRefuse();
    }
    if (typeFilter) {
        where += u(" AND c.TypeMoshtari = ?");
        params << m_choice.customerType;
    }
    QString keys, select;
    switch (grouping) {
    case ReservationGrouping::Dish:
        keys = u("l.DateTolid, l.CodeGhaza, l.NameGhaza");
        select = u("'' AS GroupKey, '' AS GroupTitle, '' AS NameMoshtar, ");
        break;
    case ReservationGrouping::CustomerType:
        keys = u("c.TypeMoshtari, l.DateTolid, l.CodeGhaza, l.NameGhaza");
        select = u("c.TypeMoshtari AS GroupKey, c.TypeMoshtari AS GroupTitle, '' AS NameMoshtar, ");
        break;
    case ReservationGrouping::CustomerTypeAndName:
        keys = u("c.TypeMoshtari, h.NameMoshtar, l.DateTolid, l.CodeGhaza, l.NameGhaza");
        select = u("c.TypeMoshtari AS GroupKey, c.TypeMoshtari AS GroupTitle, h.NameMoshtar AS NameMoshtar, ");
        break;
    case ReservationGrouping::Customer:
        keys = u("h.CodeMoshtari, h.NameMoshtar, l.DateTolid, l.CodeGhaza, l.NameGhaza");
        select = u("h.CodeMoshtari AS GroupKey, h.NameMoshtar AS GroupTitle, '' AS NameMoshtar, ");
        break;
    }
    const QString groupKey = grouping == ReservationGrouping::Dish ? QString()
                             : grouping == ReservationGrouping::Customer ? u("h.CodeMoshtari, ")
                             : grouping == ReservationGrouping::CustomerTypeAndName ? u("c.TypeMoshtari, h.NameMoshtar, ")
                                                                                     : u("c.TypeMoshtari, ");
    QString order;
    if (m_choice.sort == u("تاريخ - نام کالا"))
        order = groupKey + u("l.DateTolid, l.NameGhaza");
    else if (m_choice.sort == u("تاريخ - تعداد صعودي"))
        order = groupKey + u("l.DateTolid, SumOfTedadTolid");
    else if (m_choice.sort == u("تاريخ - تعداد نزولي"))
        order = groupKey + u("l.DateTolid, SumOfTedadTolid DESC");
    const QString sql = u("SELECT ") + select + u("l.DateTolid AS DateTolid, l.NameGhaza AS NameGhaza, SUM(l.TedadTolid) AS SumOfTedadTolid, ")
                        + u("COALESCE(MAX(g.MablaghGhaza), 0) AS MablaghGhaza") + from + where + u(" GROUP BY ") + keys
                        + (order.isEmpty() ? QString() : u(" ORDER BY ") + order);
    const QStringList columns{u("GroupKey"), u("GroupTitle"), u("NameMoshtar"), u("DateTolid"), u("NameGhaza"), u("SumOfTedadTolid"),
                              u("MablaghGhaza"), u("Amount")};
    auto rows = std::make_shared<report::MemorySource>(columns);
    QString lastKey;
    QString title;
    for (const QSqlRecord &r : m_db.rows(sql, params)) {
        const double quantity = r.value(u("SumOfTedadTolid")).toDouble();
        const double price = r.value(u("MablaghGhaza")).toDouble();
        // The customer grouping heads its group with the name of the group's first row.
        const QString key = r.value(u("GroupKey")).toString();
        if (key != lastKey || rows->rowCount() == 0)
            title = r.value(u("GroupTitle")).toString();
        lastKey = key;
        rows->append({key, title, r.value(u("NameMoshtar")), r.value(u("DateTolid")), r.value(u("NameGhaza")), quantity, price,
                      quantity * price});
    }
    setData(rows);
}

} // namespace tarvelo::hall
