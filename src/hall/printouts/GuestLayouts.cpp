/*
 * Draws and fills the A4 guest house report, which lists either stays or charges depending on the
 * filter's charges flag. The constructor lays out the sections and gives each control a name;
 * dataInitialize() later finds the header controls by those names and writes the session and
 * filter values into them. It then runs the report query and passes the rows on as an in-memory
 * source, from which the detail cells take their values by column name. Control names and column
 * names are therefore the link between the two halves and must be changed on both sides.
 */
#include "hall/printouts/GuestLayouts.h"
#include "common/text/Literal.h"
#include "hall/core/GuestTexts.h"

#include "common/report/DataSource.h"
#include "common/session/Session.h"

#include <QSqlRecord>

namespace tarvelo::hall {

namespace {
// The class name is repeated here as text, so renaming the class needs this string changed by
// hand; the compiler won't notice a mismatch.
const report::RegisteredLayout registeredGuestReportLayout{"GuestReportLayout"};
} // namespace

using report::Align;
using report::FontSpec;
using report::Section;
namespace t = guesttexts;

namespace {
const QColor kGrey(224, 224, 224);

// One table column: the same left and width place both its heading and its detail cell, which
// keeps the two aligned.
struct Column {
    const char *head;
    const char *field;
    QString caption;
    // Empty for a cell that is worked out from the row instead of being bound to one source
    // column.
    QString dataField;
    int left, width;
    QString format;
};
} // namespace

// The mark is a character in the label's text, so ticking a box means rebuilding the whole text
// from its caption.
QString GuestReportLayout::checkMark(bool ticked, const QString &caption) { return (ticked ? lit(u"☑ ") : lit(u"☐ ")) + caption; }

GuestReportLayout::GuestReportLayout(const Session &session, GuestReportFilter filter) : m_session(session), m_filter(std::move(filter))
{
    // Read from the member because the parameter has already been moved from.
    const bool charges = m_filter.charges;
    setPage(QPageSize::A4);
    setMargins(530, 720, 530, 720);
    setCaption(charges ? t::kChargeReportTitle : t::kStayReportTitle);
    reportHeader(0);
    Section &ph = pageHeader(2595);
    // A place is given as left edge, right edge, top and height, which is why the second number is
    // written as left plus width.
    ph.picture(lit(u"imgArm"), {9071, 9071 + 2197, 0, 1346});
    // The restaurant's name between the report date and the logo: a long one wraps there.
    ph.label(lit(u"lblName"), {3047 + report::kFigureGap, 9071 - report::kFigureGap, 0, 496}).setFont(FontSpec::title(14.5)).setAlign(Align::Center);
    ph.label(lit(u"lblDate"), {71, 71 + 1630, 71, 354}).setFontSize(9).setAlign(Align::Left);
    ph.label(lit(u"Label45"), {1701, 1701 + 1346, 71, 354}, t::kReportDate).setFontSize(8.5).setAlign(Align::Left);
    // The title stands under the name, not over its descenders.
    ph.label(lit(u"Label44"), {71, 71 + 11197, 496, 425}, charges ? t::kChargeReportTitle : t::kStayReportTitle)
        .setFont(FontSpec::title(14))
        .setAlign(Align::Center);
    // Calls that pass {} as the text create an empty named cell for dataInitialize() to fill; the
    // others are fixed captions.
    auto grey = [&ph](const char *name, report::Place place, const QString &text, double size) -> report::Control & {
        return ph.label(QString::fromUtf8(name), place, text).setFontSize(size).setOpaque(kGrey).setAlign(Align::Center);
    };
    grey("Label48", {6803, 6803 + 1347, 921, 355}, charges ? t::kRangeFromSpaced : t::kRangeFrom, 8.5);
    grey("txtDateAz", {5528, 5528 + 1275, 921, 355}, {}, 11.5);
    grey("Label56", {5173, 5173 + 355, 921, 355}, t::kRangeTo, 8.5);
    grey("txtDateTa", {3898, 3898 + 1275, 921, 355}, {}, 11.5);
    grey("Label52", {2415, 2415 + 1335, 915, 360}, t::kPlaceK, 8.5);
    grey("lblCodeMahal", {780, 780 + 1559, 921, 355}, {}, 11.5);
    grey("Label50", {8504, 8504 + 1842, 1346, 355}, t::kSubscriberK, 8.5);
    grey("lblCodeM", {7370, 7370 + 1134, 1346, 355}, {}, 11.5);
    grey("lblNameM", {3898, 3898 + 3401, 1346, 355}, {}, 11.5);
    grey("Label54", {2409, 2409 + 1347, 1346, 355}, t::kKind, 8.5);
    grey("lblType", {71, 71 + 2268, 1346, 355}, {}, 11.5);
    // The three boxes start unticked; dataInitialize() replaces their full text once it has
    // compared the filter's choice.
    ph.label(lit(u"chkT"), {8362, 8362 + 1984, 1772, 283}, checkMark(false, t::kSettledOnes)).setFontSize(9);
    ph.label(lit(u"chkNoT"), {6165, 6165 + 1985, 1772, 283}, checkMark(false, t::kUnsettledOnes)).setFontSize(9);
    ph.label(lit(u"chkAll"), {3969, 3969 + 1984, 1772, 283}, checkMark(false, t::kAllBox)).setFontSize(9);
    grey("Label58", {2409, 2409 + 1347, 1772, 354}, t::kSortBy, 8.5);
    grey("lblSort", {71, 71 + 2268, 1772, 354}, {}, 11.5);

    // Listed from right to left, the reading order of the page. Neighbours must share an edge: the
    // amount column ends at 71 + 1417 = 1488, where the place column starts. Both sets span 71 to
    // 11268, the width of the title, so widening one column means taking the space from another.
    QVector<Column> columns;
    if (charges)
        // The row holds a year's count of charges.
        columns = {{"lblCode", "txtCode", t::kRow, {}, 10598, 670, {}},
                   {"Label34", "Field2", t::kDate, lit(u"txtHDate"), 9464, 1134, {}},
                   {"Label36", "Field3", t::kChargeDesc, lit(u"txtHDesc"), 5102, 4362, {}},
                   {"Label37", "Field4", t::kChargeParty, lit(u"txtHName"), 2622, 2480, {}},
                   {"Label42", "Field5", t::kPlaceOfStayK, lit(u"cmbHMahal"), 1488, 1134, {}},
                   {"Label43", "txtCur", t::kChargeAmount, lit(u"txtHCur"), 71, 1417, lit(u"#,##0")}};
    else
        columns = {{"lblCode", "txtCode", t::kRow, {}, 10772, 496, {}},
                   {"Label34", "Field2", t::kDateIn, lit(u"txtDateInter"), 9638, 1134, {}},
                   {"Label59", "Field8", t::kDateOut, lit(u"txtDateExit"), 8504, 1134, {}},
                   {"Label60", "Field9", t::kStayLength, lit(u"txtShab"), 7654, 850, {}},
                   {"Label61", "Field10", t::kCompanionCount, lit(u"txtHamrah"), 6803, 851, {}},
                   {"Label62", "Field11", t::kStayKind, lit(u"cmbTypeEghamat"), 5457, 1346, {}},
                   {"Label36", "txtKharid", t::kGuestName, lit(u"txtName"), 2622, 2835, {}},
                   {"Label42", "txtMandeh", t::kPlaceOfStayK, lit(u"cmbMahal"), 1488, 1134, {}},
                   {"Label43", "Field4", t::kStatus, {}, 71, 1417, {}}};
    Section &d = detail(570);
    // The row number and the status are recognised by caption and must be tested before the empty
    // dataField check; otherwise they would match it and print as blank labels.
    for (const Column &c : columns) {
        ph.label(QString::fromUtf8(c.head), {c.left, c.left + c.width, 2197, 354}, c.caption).setFontSize(7).setBold().setOpaque(kGrey).setAlign(Align::Center).setBorder();
        const report::Place place{c.left, c.left + c.width, 0, 567};
        if (c.caption == t::kRow) // the running line number over the whole report
            d.expression(QString::fromUtf8(c.field), [](const report::RowView &r) { return QVariant(r.index() + 1); }, place)
                .setFontSize(8.5).setBold().setAlign(Align::Center).setBorder();
        else if (c.caption == t::kStatus) // whether the stay is settled, as the list's filter reads it
            d.expression(QString::fromUtf8(c.field), [](const report::RowView &r) {
                 // Any nonzero value counts as settled, so 1 and -1 read alike, and a null
                 // converts to 0 and prints as unsettled.
                 return QVariant(r.value(lit(u"chkTasviyeh")).toInt() != 0 ? t::kSettled : t::kUnsettled);
             }, place)
                .setFontSize(10).setBold().setAlign(Align::Center).setBorder();
        else if (c.dataField.isEmpty())
            d.label(QString::fromUtf8(c.field), place).setFontSize(10).setBold().setBorder();
        else
            d.field(QString::fromUtf8(c.field), c.dataField, place, c.format).setFontSize(8.5).setBold().setAlign(Align::Center).setBorder();
    }
    pageFooter(0).visible = false;
    // Only the charge list has a total, so the stay list keeps just a thin strip here.
    Section &rf = reportFooter(charges ? 480 : 30);
    if (charges) {
        rf.label(lit(u"Label46"), {1488, 1488 + 1134, 0, 425}, t::kGrandTotal).setBold().setOpaque(kGrey).setAlign(Align::Center).setBorder();
        // Uses the left edge, width and number format of the amount column, so the sum stands
        // directly under the figures it adds up.
        rf.summary(lit(u"txtSum"), lit(u"txtHCur"), report::Summary::Sum, report::SummaryScope::Report, {71, 71 + 1417, 0, 425}, lit(u"#,##0"))
            .setBold()
            .setAlign(Align::Center)
            .setBorder();
    }
}

void GuestReportLayout::dataInitialize()
{
    control(lit(u"lblName")).text = m_session.restaurantName;
    control(lit(u"lblDate")).text = m_session.workingDate;
    // A missing logo leaves its place empty; the jpg wins when both exist.
    control(lit(u"imgArm")).loadDataFolderPicture(lit(u"logo.bmp"));
    control(lit(u"imgArm")).loadDataFolderPicture(lit(u"logo.jpg"));
    const GuestReportFilter &f = m_filter;
    // The range is printed only when both ends are given; with just a start date, both cells stay
    // blank.
    if (!f.from.isEmpty() && !f.to.isEmpty()) {
        control(lit(u"txtDateAz")).text = f.from;
        control(lit(u"txtDateTa")).text = f.to;
    }
    // Trimming serves only the test: a code of spaces leaves code and name blank, while a real
    // code is printed as it was entered.
    if (!f.code.trimmed().isEmpty()) {
        control(lit(u"lblCodeM")).text = f.code;
        control(lit(u"lblNameM")).text = f.codeName;
    }
    control(lit(u"lblCodeMahal")).text = f.place;
    control(lit(u"lblType")).text = f.kind;
    // The filter holds a single choice, so no two of the boxes can be ticked together.
    control(lit(u"chkAll")).text = checkMark(f.settled == GuestReportFilter::Settled::All, t::kAllBox);
    control(lit(u"chkNoT")).text = checkMark(f.settled == GuestReportFilter::Settled::Unsettled, t::kUnsettledOnes);
    control(lit(u"chkT")).text = checkMark(f.settled == GuestReportFilter::Settled::Settled, t::kSettledOnes);
    // A sort name outside the known list leaves the cell blank, though the filter still goes to
    // the query unchanged.
    control(lit(u"lblSort")).text = GuestHouseService::reportSorts().contains(f.sort) ? f.sort : QString();

    const QVector<QSqlRecord> rows = GuestHouseService(m_session).report(f);
    // Column names come from the first record, and the values below are appended by position, so
    // each record must have the same fields in the same order. With no rows there is no record to
    // ask, so one column name is supplied by hand; for charges it is the one the footer's sum
    // reads.
    QStringList columns;
    if (!rows.isEmpty())
        for (int i = 0; i < rows.front().count(); ++i)
            columns << rows.front().fieldName(i);
    else
        columns = f.charges ? QStringList{lit(u"txtHCur")} : QStringList{lit(u"txtDateInter")};
    auto source = std::make_shared<report::MemorySource>(columns);
    for (const QSqlRecord &r : rows) {
        QVariantList values;
        for (int i = 0; i < r.count(); ++i)
            values << r.value(i);
        source->append(values);
    }
    setData(source);
}

} // namespace tarvelo::hall
