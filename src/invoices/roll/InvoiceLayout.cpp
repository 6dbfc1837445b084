#include "invoices/roll/InvoiceLayout.h"

#include "common/report/Format.h"

namespace tarvelo::invoices {

InvoiceLayout::InvoiceLayout(const Session &session, const app::settings::PrintContext &context)
    : m_session(session), m_context(context), m_job(InvoiceJob::from(context)),
      m_switches(InvoiceSwitches::from(session.settings))
{
}

void InvoiceLayout::put(const QString &name, const QString &text) { control(name).text = text; }

void InvoiceLayout::putColumn(const QString &name, const QSqlRecord &row, const QString &column)
{
    put(name, fill::plain(row, column));
}

void InvoiceLayout::useRoutePrinter()
{
    setPrinterName(m_context.printerName);
    setLeftMargin(m_context.leftMargin);
    setTopMargin(m_context.topMargin);
}

QSqlRecord InvoiceLayout::requireOrder() const
{
    std::optional<QSqlRecord> row = fill::order(db(), m_job.orderId);
    if (!row)
        throw InvoiceNotFound();
    return *row;
}

void InvoiceLayout::putOrderIdentity(const QSqlRecord &order)
{
    putColumn(QStringLiteral("lblNumFact"), order, QStringLiteral("NumberSefaresh"));
    putColumn(QStringLiteral("lblMize"), order, QStringLiteral("NumberMiz"));
    putColumn(QStringLiteral("lblMoshtari"), order, QStringLiteral("NameMoshtari"));
    putColumn(QStringLiteral("lblCodeMoshtari"), order, QStringLiteral("CodeMoshtari"));
    put(QStringLiteral("lblTime"), fill::hoursMinutes(order.value(QStringLiteral("TimeSabtSefaresh"))));
    putColumn(QStringLiteral("lblDate"), order, QStringLiteral("DateSefaresh"));
}

void InvoiceLayout::setLines(const QVector<QVariantMap> &lines) { setData(std::make_shared<LineSource>(lines)); }

QVector<QVariantMap> InvoiceLayout::routeLines() const
{
    QVector<QVariantMap> lines = fill::orderLines(db(), m_job.orderId);
    if (m_context.byPrintGroup)
        lines = fill::inPrintGroup(db(), lines, m_context.printGroup);
    return lines;
}

QVector<QVariantMap> InvoiceLayout::ticketLines() const
{
    QVector<QVariantMap> lines;
    if (m_job.correction) {
        // Only this order's changed lines, whatever else a buffer might hold.
        for (const QVariantMap &line : m_job.correctionLines) {
            const QVariant owner = line.value(QStringLiteral("R_Sefaresh"), line.value(QStringLiteral("r_sefaresh")));
            if (owner.isNull() || owner.toLongLong() == m_job.orderId)
                lines << line;
        }
    } else {
        lines = fill::orderLines(db(), m_job.orderId);
    }
    if (m_context.byPrintGroup)
        lines = fill::inPrintGroup(db(), lines, m_context.printGroup);
    return lines;
}

} // namespace tarvelo::invoices
