/*
 * Prints one warehouse document on A4: a framed head, its lines, the total, signature places and
 * the names of the four copies. The constructor copies what it needs from the session and declares
 * the controls, with the head's values left blank. dataInitialize then finds those controls by
 * name, fills them from the header it was given, and sets the query for the stored lines.
 * showRptSanad is the way in, because it turns away a document number that the query could not
 * use.
 */
#include "stock/printouts/RptSanad.h"
#include "stock/printouts/ListHeader.h"
#include "common/report/Format.h"
#include "common/core/Reader.h"

#include "common/core/Numbers.h"
#include "common/report/Output.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Messages.h"

namespace tarvelo::stock::printouts {

namespace {
const report::RegisteredLayout registeredRptSanad{"RptSanad"};
} // namespace

namespace {

const QString kReceipt = lit(u"رسيد انبار");
const QString kIssue = lit(u"حواله انبار");
const QString kChooseFirst = lit(u"ابتدا سند مورد نظر را انتخاب نمائيد");

} // namespace

RptSanad::RptSanad(const Session &session, WarehouseVoucherHeader header)
    : m_db(session.main()), m_year(session.fiscalYear.toInt()), m_restaurant(session.restaurantName), m_user(session.userName),
      m_header(std::move(header))
{
    // Horizontal positions run from 0 at the left edge to W at the right; a place is given as
    // left, right, top and height.
    constexpr int W = 11000;
    setPage(QPageSize::A4);
    reportHeader(0);
    // The height ends exactly under the second line of column headings: 2550 + 200 = 2750.
    report::Section &h = pageHeader(2750);
    // The frame holds the head's rows and grows with them, each row under the last.
    h.box(QStringLiteral("Shape2"), {0, W, 0, 2300});
    h.label(QStringLiteral("lblCompanyName"), {100, W - 100, 60, 400}).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("Label4"), {0, W, 460, 400}, kReceipt).setAlign(report::Align::Center).setBold();
    // Puts a caption 1400 wide at the right and its value in the 2200 to its left. Right edges of
    // 10900, 7300 and 3700 are 3600 apart, so three pairs fit in one row without overlapping.
    const auto pair = [&](const char *label, const char *field, const QString &caption, int right, int top) {
        h.label(QLatin1String(label), {right - 1400, right, top, 330}, caption);
        h.label(QLatin1String(field), {right - 3600, right - 1400 - report::kFigureGap, top, 330}); // a blank from its caption
    };
    pair("lblabnbar", "txtAnbar", lit(u":نام انبار "), W - 100, 900);
    pair("Label12", "txtShomareh", lit(u":شماره "), 3700, 900);
    pair("Label8", "txtFroshandeh", lit(u":عامل"), W - 100, 1250);
    pair("Label9", "txtDate", lit(u":تاريخ "), 3700, 1250);
    pair("Label13", "txtTanzimKonandeh", lit(u":تنظيم كننده"), W - 100, 1600);
    pair("Label14", "txtTaied", lit(u":تاييد كننده"), 7300, 1600);
    pair("Label11", "txtVazaiat", lit(u":وضعيت ثبت"), 3700, 1600);
    h.label(QStringLiteral("Label22"), {W - 1500, W - 100, 1950, 330}, lit(u":توضيحات"));
    h.label(QStringLiteral("txtTozih"), {100, W - 1500 - report::kFigureGap, 1950, 330});
    // Columns right to left.
    const int cols[] = {W, W - 600, W - 1600, W - 5000, W - 5900, W - 7000, W - 8700, 0};
    // Column i lies between cols[i + 1] and cols[i], so eight edges make seven columns; i = 2, the
    // goods description, runs from 6000 to 9400.
    const char *heads[] = {"Label15", "Label17", "Label18", "Label19", "Label20", "Label23", "Label21"};
    const QString captions[] = {lit(u"رديف"), lit(u"كد كالا"), lit(u"شرح كالا"), lit(u"واحد "), lit(u"تعداد كالا"), lit(u"ريال هر واحد"), lit(u"توضيحات")};
    for (int i = 0; i < 7; ++i)
        h.label(QLatin1String(heads[i]), {cols[i + 1], cols[i], 2350, 200}, captions[i]);
    // Unit price and line total share the column from 2300 to 4000, so this caption goes one line
    // below the unit price's.
    h.label(QStringLiteral("Label24"), {cols[6], cols[5], 2550, 200}, lit(u"ريال كل"));
    // Two lines of 250: the line total prints at 250, under its unit price.
    report::Section &d = detail(500);
    // Each value a figure gap inside its column: a long name wraps a blank from the next one.
    d.field(QStringLiteral("Field6"), QStringLiteral("Radif"), report::gridCell(cols[1], cols[0], 0, 250));
    d.field(QStringLiteral("Field8"), QStringLiteral("CodeKala"), report::gridCell(cols[2], cols[1], 0, 250));
    d.field(QStringLiteral("Field9"), QStringLiteral("DescKala"), report::gridCell(cols[3], cols[2], 0, 250));
    d.field(QStringLiteral("Field10"), QStringLiteral("VahedKala"), report::gridCell(cols[4], cols[3], 0, 250));
    // The figures keep a figure gap from the column at their left.
    const int gap = report::kFigureGap;
    d.field(QStringLiteral("Field11"), QStringLiteral("Meghdar"), {cols[5] + gap, cols[4], 0, 250}, report::kQuantityFormat);
    d.field(QStringLiteral("Field13"), QStringLiteral("MablaghVahed"), {cols[6] + gap, cols[5], 0, 250}, QStringLiteral("#,##0"));
    d.field(QStringLiteral("Field14"), QStringLiteral("MablaghCol"), {cols[6] + gap, cols[5], 250, 250}, QStringLiteral("#,##0"));
    d.field(QStringLiteral("Field12"), QStringLiteral("DescRadif"), report::gridCell(cols[7], cols[6], 0, 250));
    const QString copies[] = {lit(u":نسخه اول"), lit(u"انبار"), lit(u":نسخه دوم"), lit(u"بازرگاني"),
                              lit(u":نسخه سوم"), lit(u"امورمالي"), lit(u":نسخه چهارم"), lit(u"گيرنده/آورنده")};
    report::Section &pf = pageFooter(350);
    report::Section &f = reportFooter(1600);
    // The copy names stand in both footers, eight cells of 1375 filling the width of 11000; i = 1
    // runs from 8250 to 9625. The offsets 26 and 34 keep the label names of the two rows apart.
    for (int i = 0; i < 8; ++i) {
        const int right = W - i * 1375;
        pf.label(QStringLiteral("Label%1").arg(26 + i), {right - 1375, right, 0, 300}, copies[i]);
        f.label(QStringLiteral("Label%1").arg(34 + i), {right - 1375, right, 1250, 300}, copies[i]);
    }
    f.label(QStringLiteral("Label25"), {W - 2000, W, 0, 330}, lit(u"جمع كل سند"));
    // Uses the edges of the amount column, so the document total lines up with the line totals it
    // adds.
    f.summary(QStringLiteral("Field15"), QStringLiteral("MablaghCol"), report::Summary::Sum, report::SummaryScope::Report,
              {cols[6] + gap, cols[5], 0, 330}, QStringLiteral("#,##0"));
    const struct {
        const char *name, *under;
        QString caption;
        int right;
    } signs[] = {{"lblemza1", "lblE1", lit(u"تحويل گيرنده"), W}, {"lblemza3", "lblE3", lit(u"تحويل دهنده"), 7300}, {"lblemza5", "lblE5", lit(u"مدير رستوران"), 3600}};
    for (const auto &sg : signs) {
        f.label(QLatin1String(sg.name), {sg.right - 3000, sg.right, 450, 300}, sg.caption).setAlign(report::Align::Center);
        f.label(QLatin1String(sg.under), {sg.right - 3000, sg.right, 800, 300}, lit(u"تاريخ و امضا")).setAlign(report::Align::Center);
    }
}

// Labels are found by the names the constructor gave them, so renaming one means changing both
// places.
void RptSanad::dataInitialize()
{
    control(QStringLiteral("lblCompanyName")).text = m_restaurant;
    const DocumentKind k = m_header.kind;
    // These three kinds replace the title; other kinds keep the receipt title set in the
    // constructor.
    if (k == DocumentKind::Consumption || k == DocumentKind::PurchaseReturn || k == DocumentKind::Waste)
        control(QStringLiteral("Label4")).text = kIssue;
    control(QStringLiteral("txtAnbar")).text = m_header.warehouse;
    control(QStringLiteral("txtFroshandeh")).text = m_header.counterparty;
    control(QStringLiteral("txtDate")).text = m_header.date;
    control(QStringLiteral("txtShomareh")).text = m_header.number;
    control(QStringLiteral("txtVazaiat")).text = m_header.state;
    control(QStringLiteral("txtTozih")).text = m_header.description;
    // This name is the session's user, not a value from the document's header.
    control(QStringLiteral("txtTanzimKonandeh")).text = m_user;
    // The kind selects a column, and a placeholder can bind a value but not a column name, so that
    // name is put into the text while number and year are bound in the order of their marks. The
    // number's reading is used unchecked here; showRptSanad has already refused one that fails.
    setQuery(m_db,
             QStringLiteral("SELECT * FROM Res_tblAnbarSanadSub WHERE R_NumberSanad = ? AND SaleMali = ? AND %1 = 1 ORDER BY Radif")
                 .arg(kindColumn(m_header.kind)),
             {reader::code(m_header.number, QString()).value, m_year});
}

bool showRptSanad(const Session &session, const WarehouseVoucherHeader &header, QWidget *parent)
{
    // An unsaved document has no number to find its lines by.
    if (const reader::CodeReading n = reader::code(header.number, QString()); !n.ok() || n.empty) {
        // Blank text and text that does not read as a code both end here, before a report is
        // built.
        ui::Messages::refuse(kChooseFirst);
        return false;
    }
    RptSanad printout(session, header);
    return report::preview(printout, {}, parent);
}

} // namespace tarvelo::stock::printouts
