/*
 * Keeps one table of invoice layouts and turns it into factories that can be looked up by name.
 * Each row pairs a layout name with a function that takes the session and returns a factory;
 * calling that factory with a PrintContext builds the report. registerLayouts() binds the rows to
 * a session and adds them to the registry, then installs the handler that prints the kitchen
 * ticket of an imported order. The session is held by address, so it has to outlive both the
 * registered factories and the handler.
 */
#include "invoices/Layouts.h"
#include "invoices/page/A5Layouts.h"
#include "invoices/page/PageLayouts.h"
#include "invoices/page/SalesA5Layouts.h"
#include "invoices/roll/FrameLayouts.h"
#include "invoices/roll/RollLayouts.h"

#include "app/settings/ReportLayoutPrinter.h"
#include "common/maintenance/remote/RemoteOrderExchange.h"
#include "common/report/Output.h"

namespace tarvelo::invoices {

namespace {

using app::settings::PrintContext;

// Nothing is built here: the returned closure creates a new Layout on each call, so one
// registration serves many prints with different contexts. The extra arguments, such as a design
// or a flag, are copied into the closure and passed after the context.
template <typename Layout, typename... Extra>
app::settings::LayoutFactory make(const Session &session, Extra... extra)
{
    // The closure captures this pointer, not a copy of the Session, so a factory called later sees
    // the session as it is then.
    const Session *s = &session;
    return [s, extra...](const PrintContext &context) -> std::unique_ptr<report::Report> {
        return std::make_unique<Layout>(*s, context, extra...);
    };
}

// A row can exist before there is a session, because factory receives it as an argument when the
// layouts are registered.
struct Entry {
    report::RegisteredLayout layout;
    std::function<app::settings::LayoutFactory(const Session &)> factory;
};

using D = RptFactorHot::Design;
// Rows may share a class and differ in the argument alone: RptFactorA5VF and RptFactorA5VFS both
// build RptFactorA5VF, with false and true. A new layout needs one row here, and both functions
// below pick it up.
const Entry kEntries[] = {
    {report::RegisteredLayout{"RptFactorHot"}, [](const Session &s) { return make<RptFactorHot>(s, D::Basic); }},
    {report::RegisteredLayout{"RptFactorHot2"}, [](const Session &s) { return make<RptFactorHot>(s, D::StandardFont); }},
    {report::RegisteredLayout{"RptFactorHotWCode"}, [](const Session &s) { return make<RptFactorHot>(s, D::WithoutCode); }},
    {report::RegisteredLayout{"RptFactorHot8Big"}, [](const Session &s) { return make<RptFactorHot8Big>(s); }},
    {report::RegisteredLayout{"RptFactorHot8BigE"}, [](const Session &s) { return make<RptFactorHot8BigE>(s); }},
    {report::RegisteredLayout{"RptFactorHot8BigSade"}, [](const Session &s) { return make<RptFactorHot8BigSade>(s); }},
    {report::RegisteredLayout{"RptFactorHot8Big1"}, [](const Session &s) { return make<RptFactorHot8Big1>(s); }},
    {report::RegisteredLayout{"RptFactorHot8Big2"}, [](const Session &s) { return make<RptFactorHot8Big2>(s); }},
    {report::RegisteredLayout{"RptFactorHotNB"}, [](const Session &s) { return make<RptFactorHotNB>(s); }},
    {report::RegisteredLayout{"RptFactorHot6"}, [](const Session &s) { return make<RptFactorHot6>(s); }},
    {report::RegisteredLayout{"RptFactorHot1"}, [](const Session &s) { return make<RptFactorHot1>(s); }},
    {report::RegisteredLayout{"RptFactorHotNoCur"}, [](const Session &s) { return make<RptFactorHotNoCur>(s); }},
    {report::RegisteredLayout{"RptFactorHotNoCurNB"}, [](const Session &s) { return make<RptFactorHotNoCurNB>(s); }},
    {report::RegisteredLayout{"RptFactorHotNoCurS"}, [](const Session &s) { return make<RptFactorHotNoCurS>(s); }},
    {report::RegisteredLayout{"RptFacTahFish"}, [](const Session &s) { return make<RptFacTahFish>(s); }},
    {report::RegisteredLayout{"RptFactorA5V"}, [](const Session &s) { return make<RptFactorA5V>(s); }},
    {report::RegisteredLayout{"RptFactorA5VS"}, [](const Session &s) { return make<RptFactorA5VS>(s); }},
    {report::RegisteredLayout{"RptFactorA5V1"}, [](const Session &s) { return make<RptFactorA5V1>(s); }},
    {report::RegisteredLayout{"RptFactorA6"}, [](const Session &s) { return make<RptFactorA6>(s); }},
    {report::RegisteredLayout{"RptFactorA5H"}, [](const Session &s) { return make<RptFactorA5H>(s); }},
    {report::RegisteredLayout{"RptFactorA5VF"}, [](const Session &s) { return make<RptFactorA5VF>(s, false); }},
    {report::RegisteredLayout{"RptFactorA5VFS"}, [](const Session &s) { return make<RptFactorA5VF>(s, true); }},
};

} // namespace

QStringList invoiceLayouts()
{
    QStringList names;
    for (const Entry &e : kEntries)
        names << QString::fromLatin1(e.layout.name());
    return names;
}

void registerLayouts(const Session &session)
{
    for (const Entry &e : kEntries)
        app::settings::LayoutRegistry::add(QString::fromLatin1(e.layout.name()), e.factory(session));

    // An imported handheld order: kitchen ticket two, once, on the import's printer.
    const Session *s = &session;
    // The request is packed into an InvoiceJob and written out as a map, the form a layout's job
    // travels in. The correction fields keep their defaults: not a correction, no changed lines.
    maintenance::setKitchenTicketPrinter([s](const maintenance::KitchenTicketRequest &request) {
        PrintContext context;
        context.printerName = request.printer;
        InvoiceJob job;
        job.orderId = request.orderId;
        job.printedFromSave = request.printedFromSave;
        job.printSource = request.printSource;
        context.job = job.toMap();
        // The builder borrows context by reference, which is valid only while this handler runs,
        // so it must not be kept for later.
        report::printCopies([&] { return std::make_unique<RptFactorHotNoCurNB>(*s, context); }, request.printer, 1);
    });
}

} // namespace tarvelo::invoices
