/*
 * Packs an invoice print request into the untyped map a PrintContext carries and unpacks it again,
 * so from() and toMap() must handle the same keys.
 */
#include "invoices/fill/InvoiceJob.h"

#include <QVariantList>

namespace tarvelo::invoices {

// A missing key reads as an invalid QVariant and converts to 0, false or an empty list, so an
// empty job map yields orderId 0.
InvoiceJob InvoiceJob::from(const app::settings::PrintContext &context)
{
    const QVariantMap &m = context.job;
    InvoiceJob j;
    j.orderId = m.value(kOrderId).toLongLong();
    j.printedFromSave = m.value(kPrintedFromSave).toBool();
    j.correction = m.value(kCorrection).toBool();
    j.printSource = m.value(kPrintSource).toInt();
    for (const QVariant &line : m.value(kCorrectionLines).toList())
        j.correctionLines << line.toMap();
    return j;
}

QVariantMap InvoiceJob::toMap() const
{
    QVariantList lines;
    for (const QVariantMap &l : correctionLines)
        lines << l;
    return {{kOrderId, orderId},
            {kPrintedFromSave, printedFromSave},
            {kCorrection, correction},
            {kPrintSource, printSource},
            {kCorrectionLines, lines}};
}

} // namespace tarvelo::invoices
