#include "stock/printouts/RptAnbarKardeks.h"
#include "common/core/Money.h"
#include "common/report/Output.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "stock/core/StockReport.h"
#include "stock/printouts/ListHeader.h"

#include <QSqlField>
#include <QSqlRecord>

namespace tarvelo::stock::printouts {

namespace {
const report::RegisteredLayout registeredRptAnbarKardeks{"RptAnbarKardeks"};
} // namespace

namespace {
// Quantities print grouped as every shown figure, their fraction kept:
// fractions of a unit matter in a store.
QString quantity(double value) { return formatAmount(value); }
} // namespace

RptAnbarKardeks::RptAnbarKardeks(const Session &session) : m_session(session)
{
    setCaption(lit(u"كاردكس كالا"));
    report::Section &h = declareListHeader(*this, kCaptionTop + 350, QStringLiteral("Label44"), lit(u"كاردكس كالا"));
    // The row holds a year's count, the code a Long column's ten digits.
    const auto c = columnsFromRight({700, 1100, 3100, 1300, 1500, 1500, 1500});
    const QString captions[] = {lit(u"رديف"), lit(u"كد كالا"), lit(u"شرح كالا"), lit(u"واحد كالا"), lit(u"وارده"), lit(u"صادره"), lit(u"مانده")};
    for (int i = 0; i < 7; ++i)
        h.label(QStringLiteral("Label%1").arg(30 + i), {c[i].first, c[i].second, kCaptionTop, 300}, captions[i]).setBorder();
    report::Section &d = detail(300);
    // Each value keeps a blank at its left from the column beside it, even when it fills its column.
    d.expression(QStringLiteral("txtCode"), [](const report::RowView &row) { return QVariant(row.index() + 1); },
                 {c[0].first + report::kFigureGap, c[0].second, 0, 300});
    const char *fields[] = {"txtCodeKala", "txtNameKala", "cmbVahedAsli", "txtKharid", "txtMasraf", "txtMandeh"};
    // A long name or unit wraps inside its own column, clear of the figures beside it.
    for (int i = 0; i < 6; ++i)
        d.field(QLatin1String(fields[i]), QLatin1String(fields[i]), {c[i + 1].first + report::kFigureGap, c[i + 1].second, 0, 300})
            .setCanGrow(i == 1 || i == 2);
    pageFooter(0);
    reportFooter(0);
}

void RptAnbarKardeks::dataInitialize()
{
    fillListHeader(*this, m_session);
    QSqlRecord shape;
    for (const char *name : {"txtCodeKala", "txtNameKala", "cmbVahedAsli", "txtKharid", "txtMasraf", "txtMandeh"})
        shape.append(QSqlField(QLatin1String(name), QMetaType(QMetaType::QString)));
    QVector<QSqlRecord> rows;
    for (const StockRow &r : stockList(m_session.main())) {
        QSqlRecord rec = shape;
        rec.setValue(0, QString::number(r.code));
        rec.setValue(1, r.name);
        rec.setValue(2, r.unit);
        rec.setValue(3, quantity(r.purchased));
        rec.setValue(4, quantity(r.consumed));
        rec.setValue(5, quantity(r.stock));
        rows << rec;
    }
    setRows(std::move(rows));
}

bool showRptAnbarKardeks(const Session &session, QWidget *parent)
{
    RptAnbarKardeks printout(session);
    return report::preview(printout, {}, parent);
}

} // namespace tarvelo::stock::printouts
