/*
 * Prints a party's statement on A4 from the rows already in the scratch table: it computes no
 * statement of its own, so the table must have been filled first. The constructor lays out the
 * bands and sets the handlers; dataInitialize() then fills the heading, adds up both amount
 * columns and hands the rows over. The line handler numbers the rows, and the report footer prints
 * the engine's two sums and, from the totals added up beforehand, the balance and its side.
 */
#include "accounting/partyreports/RptAccTaraf.h"
#include "accounting/partyreports/PartyStatement.h"
#include "accounting/partyreports/PartyTexts.h"
#include "accounting/partyreports/StatementTexts.h"

#include "common/report/Format.h"
#include "common/session/Session.h"

#include <QSqlRecord>

namespace tarvelo::accounting::partyreports {

namespace {
const report::RegisteredLayout registeredRptAccTaraf{"RptAccTaraf"};
} // namespace

namespace {
// left, width as laid out; the report's places are left to right edges.
report::Place at(int left, int top, int width, int height) { return {left, left + width, top, height}; }
} // namespace

RptAccTaraf::RptAccTaraf(const Session &session, bool detailView) : m_session(session), m_detail(detailView)
{
    setPage(QPageSize::A4);
    setCaption(texts::kPrintTitle);
    reportHeader(0);
    report::Section &h = pageHeader(1800);
    h.picture(QStringLiteral("imgArm"), at(9921, 0, 1347, 1346));
    // The restaurant's name between the date and the logo: a long one wraps there.
    h.label(QStringLiteral("lblName"), {3047 + report::kFigureGap, 9921 - report::kFigureGap, 0, 496}).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("Label45"), at(1701, 71, 1346, 354), texts::kPrintDate);
    h.label(QStringLiteral("lblDate"), at(71, 71, 1630, 354));
    h.label(QStringLiteral("Label44"), at(71, 921, 11197, 425), texts::kPrintTitle).setAlign(report::Align::Center).setBold();
    // The six columns run from right to left and touch: 71 + 1842 = 1913, 1913 + 1843 = 3756, and
    // so on up to 11268. The cells of the detail band repeat these numbers, so a width changed
    // here has to change there as well.
    h.label(QStringLiteral("lblCode"), at(10630, 1417, 638, 355), texts::kPrintRow);
    h.label(QStringLiteral("Label34"), at(9425, 1417, 1205, 355), texts::kPrintDateHead);
    h.label(QStringLiteral("Label38"), at(7937, 1417, 1488, 355), texts::kPrintKind);
    h.label(QStringLiteral("Label6"), at(3756, 1417, 4181, 355), texts::kPrintText);
    h.label(QStringLiteral("Label36"), at(1913, 1417, 1843, 355), texts::kHeadDebit);
    h.label(QStringLiteral("Label43"), at(71, 1417, 1842, 355), texts::kHeadCredit);
    report::Section &d = detail(567);
    // Each cell a figure gap inside its column: a long text wraps a blank from the one beside it.
    const auto cell = [](int left, int width) { return report::gridCell(left, left + width, 0, 567); };
    d.label(QStringLiteral("txtCode"), cell(10630, 638));
    // The data field names are the column names of the SELECT in PartyStatement::records(); this
    // one, txtCodeCol, holds the date and is empty on summary rows.
    d.field(QStringLiteral("Field2"), QStringLiteral("txtCodeCol"), cell(9425, 1205));
    d.field(QStringLiteral("txtMasraf"), QStringLiteral("cmbGroup"), cell(7937, 1488));
    d.field(QStringLiteral("txtName"), QStringLiteral("txtDescRadif"), cell(3756, 4181));
    d.field(QStringLiteral("txtKharid"), QStringLiteral("CurCodeBed"), cell(1913, 1843), QStringLiteral("#,##0"));
    d.field(QStringLiteral("Field4"), QStringLiteral("CurCodeBes"), at(71, 0, 1842, 567), QStringLiteral("#,##0"));
    d.onFormat = [this](report::Section &) { control(QStringLiteral("txtCode")).text = QString::number(++m_counter); };
    pageFooter(0);
    report::Section &f = reportFooter(1100);
    f.label(QStringLiteral("Label46"), at(3756, 0, 1134, 496), texts::kPrintTotal);
    f.summary(QStringLiteral("Field8"), QStringLiteral("CurCodeBed"), report::Summary::Sum, report::SummaryScope::Report,
              at(1913, 0, 1843, 496), QStringLiteral("#,##0"));
    f.summary(QStringLiteral("Field7"), QStringLiteral("CurCodeBes"), report::Summary::Sum, report::SummaryScope::Report,
              at(71, 0, 1842, 496), QStringLiteral("#,##0"));
    f.label(QStringLiteral("Label47"), at(1913, 567, 2977, 496));
    f.label(QStringLiteral("txtMandeh"), at(71, 567, 1842, 496));
    // Debits of 900 against credits of 650 print 250 beside the debit caption; equal sums keep the
    // neutral caption and 0.
    f.onFormat = [this](report::Section &) {
        QString caption = texts::kBalance, amount = QStringLiteral("0");
        if (m_debit > m_credit) {
            caption = texts::kBalanceDebit;
            amount = report::formatNumber(m_debit - m_credit, QStringLiteral("#,#"));
        } else if (m_credit > m_debit) {
            caption = texts::kBalanceCredit;
            amount = report::formatNumber(m_credit - m_debit, QStringLiteral("#,#"));
        }
        control(QStringLiteral("Label47")).text = caption;
        control(QStringLiteral("txtMandeh")).text = amount;
    };
}

void RptAccTaraf::dataInitialize()
{
    control(QStringLiteral("lblName")).text = m_session.restaurantName;
    control(QStringLiteral("lblDate")).text = m_session.workingDate;
    control(QStringLiteral("imgArm")).loadDataFolderPicture(QStringLiteral("logo.bmp")); // a missing logo is passed over
    // Without this reset a second run of the same object would go on from the previous numbering
    // and balance.
    m_counter = 0;
    m_debit = m_credit = 0;
    // m_detail only picks the order of the rows, so it should match the view the table was written
    // with; it does not turn detail rows into sums.
    const QVector<QSqlRecord> rows = PartyStatement(m_session).records(m_detail);
    for (const QSqlRecord &r : rows) {
        m_debit += r.value(QStringLiteral("CurCodeBed")).toDouble();
        m_credit += r.value(QStringLiteral("CurCodeBes")).toDouble();
    }
    setRows(rows);
}

} // namespace tarvelo::accounting::partyreports
