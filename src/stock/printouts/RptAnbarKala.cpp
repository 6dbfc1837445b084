#include "stock/printouts/RptAnbarKala.h"
#include "common/report/Format.h"
#include "common/report/Output.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "stock/printouts/ListHeader.h"

namespace tarvelo::stock::printouts {

namespace {
const report::RegisteredLayout registeredRptAnbarKala{"RptAnbarKala"};
} // namespace


RptAnbarKala::RptAnbarKala(const Session &session, GoodsSearch search) : m_session(session), m_search(std::move(search))
{
    // The printout matches a typed code whole, where the tab's search finds
    // every code that contains it.
    m_search.wholeCode = true;
    setCaption(lit(u"گزارش كالا"));
    report::Section &h = declareListHeader(*this, kCaptionTop + 350, QStringLiteral("Label44"), lit(u"گزارش كالا"));
    // The row holds a year's count, the code a Long column's ten digits.
    const auto c = columnsFromRight({700, 1100, 3100, 1300, 1700, 1500, 1500});
    const QString captions[] = {lit(u"رديف"), lit(u"کد کالا"), lit(u"شرح كالا"), lit(u"واحد"), lit(u"دسته بندي"), lit(u"حد تجديد سفارش"), lit(u"وضعيت کالا")};
    for (int i = 0; i < 7; ++i)
        h.label(QStringLiteral("Label%1").arg(30 + i), {c[i].first, c[i].second, kCaptionTop, 300}, captions[i]).setBorder();
    report::Section &d = detail(300);
    // Each value a figure gap inside its column: a long name wraps a blank from the next one.
    d.expression(QStringLiteral("txtCode"), [](const report::RowView &row) { return QVariant(row.index() + 1); },
                 report::gridCell(c[0].first, c[0].second, 0, 300));
    const char *fields[] = {"txtCodeKala", "txtNameKala", "cmbVahedAsli", "cmbTypeKala", "txtTajdidSefaresh"};
    for (int i = 0; i < 5; ++i)
        d.field(QLatin1String(fields[i]), QLatin1String(fields[i]), report::gridCell(c[i + 1].first, c[i + 1].second, 0, 300),
                i == 4 ? report::kQuantityFormat : QString());
    d.expression(QStringLiteral("txtRaked"),
                 [](const report::RowView &row) {
                     return QVariant(row.value(QStringLiteral("chkKalaRaked")).toInt() != 0 ? lit(u"غيرفعال") : lit(u"فعال"));
                 },
                 report::gridCell(c[6].first, c[6].second, 0, 300));
    pageFooter(0);
    reportFooter(0);
}

void RptAnbarKala::dataInitialize()
{
    fillListHeader(*this, m_session);
    setRows(searchGoods(m_session.main(), m_search));
}

bool showRptAnbarKala(const Session &session, const GoodsSearch &search, QWidget *parent)
{
    RptAnbarKala printout(session, search);
    return report::preview(printout, {}, parent);
}

} // namespace tarvelo::stock::printouts
