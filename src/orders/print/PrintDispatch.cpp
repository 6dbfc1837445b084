/*
 * Turns one saved invoice into a print walk and tells the user how it ended. The invoice's values
 * are packed into a job map that travels in the walk request, beside the user, the work group and
 * the layouts of this screen. After the walk, the route ids it passed over are resolved to layout
 * names, which the report shows as warnings.
 */
#include "orders/print/PrintDispatch.h"

#include "app/settings/PrintRoutes.h"
#include "common/ui/Messages.h"
#include "invoices/fill/InvoiceJob.h"
#include "orders/core/OrderTexts.h"

namespace tarvelo::orders {

using app::settings::PrintWalk;
using app::settings::PrintWalkRequest;

// The session is held by reference and must outlive this object.
PrintDispatch::PrintDispatch(const Session &session, QHash<QString, QString> knownLayouts, int printSource)
    : m_session(session)
    , m_layouts(std::move(knownLayouts))
    , m_printSource(printSource)
{
}

QHash<QString, QString> PrintDispatch::orderFormLayouts()
{
    return app::settings::layoutsFor(app::settings::PrintScreen::OrderForms);
}

QVariantMap PrintDispatch::lineForTicket(qint64 orderId, const ChangedLine &line)
{
    return {{QStringLiteral("R_Sefaresh"), orderId},
            {QStringLiteral("RadifSefaresh"), line.row},
            {QStringLiteral("R_CodeGhaza"), line.code},
            {QStringLiteral("NameGhaza"), line.name},
            {QStringLiteral("TedadSefaresh"), line.quantity},
            {QStringLiteral("MablaghVahesd"), line.unitPrice},
            {QStringLiteral("MablaghCol"), line.amount},
            {QStringLiteral("DescSefareshSub"), line.note}};
}

PrintWalkRequest PrintDispatch::request(const InvoicePrint &what) const
{
    invoices::InvoiceJob job;
    job.orderId = what.orderId;
    job.printedFromSave = what.fromSave;
    job.correction = what.correction;
    job.printSource = m_printSource;
    // Changed lines count only for a correction; two of them for order 7 give two maps, both with
    // R_Sefaresh 7.
    if (what.correction)
        for (const ChangedLine &l : what.correctionLines)
            job.correctionLines << lineForTicket(what.orderId, l);

    PrintWalkRequest r;
    r.routes = routes;
    r.userCode = m_session.userCode;
    r.workGroup = what.workGroup;
    r.layouts = m_layouts;
    r.job = job.toMap();
    return r;
}

PrintOutcome PrintDispatch::run(const InvoicePrint &what, app::settings::LayoutPrinter &printer) const
{
    PrintOutcome out;
    out.walk = PrintWalk::run(m_session.main(), request(what), printer);
    // The walk returns bare ids, so each is looked up again; an id whose route is not found adds
    // no name.
    for (qint64 id : out.walk.passedOver)
        if (const auto route = app::settings::PrintRoutes::find(m_session.main(), id))
            out.notPrintedHere << route->layoutName;
    return out;
}

void PrintDispatch::report(const PrintWalkRequest &request, const PrintOutcome &outcome)
{
    PrintWalk::report(request, outcome.walk);
    for (const QString &name : outcome.notPrintedHere)
        ui::Messages::warning(texts::kLayoutNotPrintedHere + name);
}

PrintOutcome PrintDispatch::runAndReport(const InvoicePrint &what, app::settings::LayoutPrinter &printer) const
{
    // If the run throws, the report is never reached and the caller handles the failure.
    PrintOutcome out = run(what, printer);
    report(request(what), out);
    return out;
}

} // namespace tarvelo::orders
