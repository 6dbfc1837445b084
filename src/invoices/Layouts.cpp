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

template <typename Layout, typename... Extra>
app::settings::LayoutFactory make(const Session &session, Extra... extra)
{
    const Session *s = &session;
    return [s, extra...](const PrintContext &context) -> std::unique_ptr<report::Report> {
        return std::make_unique<Layout>(*s, context, extra...);
    };
}

struct Entry {
    const char *name;
    std::function<app::settings::LayoutFactory(const Session &)> factory;
};

const QVector<Entry> &entries()
{
    using D = RptFactorHot::Design;
    static const QVector<Entry> list{
        {"RptFactorHot", [](const Session &s) { return make<RptFactorHot>(s, D::Basic); }},
        {"RptFactorHot2", [](const Session &s) { return make<RptFactorHot>(s, D::StandardFont); }},
        {"RptFactorHotWCode", [](const Session &s) { return make<RptFactorHot>(s, D::WithoutCode); }},
        {"RptFactorHot8Big", [](const Session &s) { return make<RptFactorHot8Big>(s); }},
        {"RptFactorHot8BigE", [](const Session &s) { return make<RptFactorHot8BigE>(s); }},
        {"RptFactorHot8BigSade", [](const Session &s) { return make<RptFactorHot8BigSade>(s); }},
        {"RptFactorHot8Big1", [](const Session &s) { return make<RptFactorHot8Big1>(s); }},
        {"RptFactorHot8Big2", [](const Session &s) { return make<RptFactorHot8Big2>(s); }},
        {"RptFactorHotNB", [](const Session &s) { return make<RptFactorHotNB>(s); }},
        {"RptFactorHot6", [](const Session &s) { return make<RptFactorHot6>(s); }},
        {"RptFactorHot1", [](const Session &s) { return make<RptFactorHot1>(s); }},
        {"RptFactorHotNoCur", [](const Session &s) { return make<RptFactorHotNoCur>(s); }},
        {"RptFactorHotNoCurNB", [](const Session &s) { return make<RptFactorHotNoCurNB>(s); }},
        {"RptFactorHotNoCurS", [](const Session &s) { return make<RptFactorHotNoCurS>(s); }},
        {"RptFacTahFish", [](const Session &s) { return make<RptFacTahFish>(s); }},
        {"RptFactorA5V", [](const Session &s) { return make<RptFactorA5V>(s); }},
        {"RptFactorA5VS", [](const Session &s) { return make<RptFactorA5VS>(s); }},
        {"RptFactorA5V1", [](const Session &s) { return make<RptFactorA5V1>(s); }},
        {"RptFactorA6", [](const Session &s) { return make<RptFactorA6>(s); }},
        {"RptFactorA5H", [](const Session &s) { return make<RptFactorA5H>(s); }},
        {"RptFactorA5VF", [](const Session &s) { return make<RptFactorA5VF>(s, false); }},
        {"RptFactorA5VFS", [](const Session &s) { return make<RptFactorA5VF>(s, true); }},
    };
    return list;
}

} // namespace

QStringList invoiceLayouts()
{
    QStringList names;
    for (const Entry &e : entries())
        names << QString::fromLatin1(e.name);
    return names;
}

void registerLayouts(const Session &session)
{
    for (const Entry &e : entries())
        app::settings::LayoutRegistry::add(QString::fromLatin1(e.name), e.factory(session));

    // An imported handheld order: kitchen ticket two, once, on the import's printer.
    const Session *s = &session;
    maintenance::setKitchenTicketPrinter([s](const maintenance::KitchenTicketRequest &request) {
        PrintContext context;
        context.printerName = request.printer;
        InvoiceJob job;
        job.orderId = request.orderId;
        job.printedFromSave = request.printedFromSave;
        job.printSource = request.printSource;
        context.job = job.toMap();
        report::printCopies([&] { return std::make_unique<RptFactorHotNoCurNB>(*s, context); }, request.printer, 1);
    });
}

} // namespace tarvelo::invoices
