/*
 * Prints how much of each material the chosen contracts or orders need, beside its stock and the
 * shortage. The constructor only lays out the page; dataInitialize() fills the header texts,
 * computes the needs and hands them over as rows of text. The detail fields find their values by
 * column name, so the names in the constructor and in dataInitialize() must agree. showRepAnaliz()
 * puts the two together in a preview.
 */
#include "stock/printouts/RepAnaliz.h"
#include "common/core/Money.h"
#include "common/report/Output.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"

#include <QSqlField>
#include <QSqlRecord>

namespace tarvelo::stock::printouts {

namespace {
const report::RegisteredLayout registeredRepAnaliz{"RepAnaliz"};
} // namespace

namespace {
// A need prints as computed, to every place a portion count times a recipe
// quantity has (fifteen significant digits cut 9,999,799,801.002001 to
// 9999799801.002), grouped as every figure.
QString number(double value) { return formatAmount(value); }

// Positions as left, top, width, height.
report::Place at(int left, int top, int width, int height) { return {left, left + width, top, height}; }
} // namespace

RepAnaliz::RepAnaliz(const Session &session, RequirementsChoice choice) : m_session(session), m_choice(std::move(choice))
{
    setCaption(lit(u"گزارش مقدار مصرف مواد و کالا"));
    setPage(QPageSize::A4);
    setMargins(500, 500, 500, 500);
    reportHeader(0);
    report::Section &h = pageHeader(1800);
    // The restaurant's name beside the report date: a long one wraps there.
    h.label(QStringLiteral("lblCompany"), {3047 + report::kFigureGap, 10913, 0, 496}).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("lblDate"), at(71, 71, 1630, 354));
    h.label(QStringLiteral("Label45"), at(1701, 71, 1346, 354), lit(u":تاريخ گزارش"));
    h.label(QStringLiteral("Label44"), at(71, 496, 10842, 425), lit(u"گزارش کالاي مصرفي")).setAlign(report::Align::Center).setBold(); // under the name, however it wraps
    h.label(QStringLiteral("lblDesc"), at(71, 921, 10842, 425)).setAlign(report::Align::Center);
    // The six captions join without gaps, from 71 to 10213 + 700 = 10913. The detail cells below
    // repeat the same lefts and widths, so a column has to be changed in both places.
    h.label(QStringLiteral("lblCode"), at(10213, 1417, 700, 355), lit(u"رديف")).setBorder();
    h.label(QStringLiteral("Label34"), at(9000, 1417, 1213, 355), lit(u"کد کالا")).setBorder();
    h.label(QStringLiteral("Label43"), at(5173, 1417, 3827, 355), lit(u"شرح كالا")).setBorder();
    h.label(QStringLiteral("Label36"), at(3543, 1417, 1630, 355), lit(u"مقدار مصرفي")).setBorder();
    h.label(QStringLiteral("Label38"), at(1701, 1417, 1842, 355), lit(u"موجودي انبار")).setBorder();
    h.label(QStringLiteral("Label42"), at(71, 1417, 1630, 355), lit(u"کسري موجودي")).setBorder();
    report::Section &d = detail(496);
    // The row holds a year's count; each value a figure gap inside its column.
    const auto cell = [](int left, int width) { return report::gridCell(left, left + width, 0, 496); };
    // The row number is computed from the position in the printout and is not part of the data, so
    // it follows whatever order the rows come in.
    d.expression(QStringLiteral("txtCode"), [](const report::RowView &row) { return QVariant(row.index() + 1); }, cell(10213, 700));
    d.field(QStringLiteral("txtCodeKala"), QStringLiteral("CodeMadeh"), cell(9000, 1213));
    d.field(QStringLiteral("Field4"), QStringLiteral("NameMadeh"), cell(5173, 3827));
    d.field(QStringLiteral("txtMasraf"), QStringLiteral("SumMeghdar"), cell(3543, 1630));
    d.field(QStringLiteral("txtMojodi"), QStringLiteral("Mojodi"), cell(1701, 1842));
    d.field(QStringLiteral("txtKasr"), QStringLiteral("Kasr"), cell(71, 1630));
    pageFooter(0);
    reportFooter(0);
}

void RepAnaliz::dataInitialize()
{
    control(QStringLiteral("lblDate")).text = m_session.workingDate;
    control(QStringLiteral("lblCompany")).text = m_session.restaurantName;
    control(QStringLiteral("lblDesc")).text = m_choice.description;
    // The same keys mean contracts or orders depending on this flag, so the flag and the keys have
    // to be set together.
    const QVector<Requirement> needs = m_choice.contracts ? requirementsOfContracts(m_session.main(), m_choice.keys)
                                                          : requirementsOfOrders(m_session.main(), m_choice.keys);
    // An empty record that serves as the pattern for the rows. Its fields are texts because the
    // figures are formatted before they are stored; the printout then has no numbers left to
    // round.
    QSqlRecord shape;
    for (const char *name : {"CodeMadeh", "NameMadeh", "SumMeghdar", "Mojodi", "Kasr"})
        shape.append(QSqlField(QLatin1String(name), QMetaType(QMetaType::QString)));
    QVector<QSqlRecord> rows;
    for (const Requirement &q : needs) {
        // Each row starts as a copy of the pattern and is filled by position, so the numbers 0 to
        // 4 depend on the order of the names above.
        QSqlRecord rec = shape;
        rec.setValue(0, QString::number(q.code));
        rec.setValue(1, q.name);
        rec.setValue(2, number(q.need));
        rec.setValue(3, number(q.stock));
        // A shortage prints as a negative figure: a stock of 5 against a need of 12 gives -7. When
        // the stock equals or exceeds the need, 0 is printed and not the surplus.
        rec.setValue(4, q.stock < q.need ? number(q.stock - q.need) : QStringLiteral("0"));
        rows << rec;
    }
    setRows(std::move(rows));
}

bool showRepAnaliz(const Session &session, const RequirementsChoice &choice, QWidget *parent)
{
    // The printout is a local object and lives only until preview() returns, so nothing may keep
    // hold of it afterwards.
    RepAnaliz printout(session, choice);
    return report::preview(printout, {}, parent);
}

} // namespace tarvelo::stock::printouts
