/*
 * Keeps a registry of layout factories by name and prints a route by building its report and
 * sending it to a preview, a PDF file or a printer, as the context's printer name decides. A
 * layout must be registered before it is asked for.
 */
#include "app/settings/ReportLayoutPrinter.h"
#include "common/core/AppError.h"
#include "common/core/DataFolder.h"
#include "common/print/Printers.h"
#include "common/report/Engine.h"
#include "common/report/Output.h"

#include <map>

namespace tarvelo::app::settings {

namespace {

std::map<QString, LayoutFactory> &factories()
{
    // Built on first use, so add() works even when called from another file's static initialiser.
    static std::map<QString, LayoutFactory> map;
    return map;
}

LayoutFactory required(const QString &layout)
{
    // An empty factory is turned into an error that names the layout, before it can be called.
    LayoutFactory f = LayoutRegistry::find(layout);
    if (!f)
        throw AppError(errors::General, QStringLiteral("Layout %1 is not available").arg(layout));
    return f;
}

} // namespace

// Adding a name again replaces its earlier factory.
void LayoutRegistry::add(const QString &layout, LayoutFactory factory) { factories()[layout] = std::move(factory); }

bool LayoutRegistry::has(const QString &layout) { return factories().count(layout) > 0; }

LayoutFactory LayoutRegistry::find(const QString &layout)
{
    auto it = factories().find(layout);
    return it == factories().end() ? LayoutFactory{} : it->second;
}

void ReportLayoutPrinter::print(const QString &layout, const PrintContext &context)
{
    const LayoutFactory make = required(layout);
    if (context.printerName == print::previewDestination()) {
        preview(layout, context);
        return;
    }
    if (context.printerName == print::pdfDestination()) {
        std::unique_ptr<report::Report> r = make(context);
        report::writePdf(*r, print::nextPdfFile(DataFolder::file(QStringLiteral("pdf")), layout));
        return;
    }
    // One copy per call, because PrintWalk::run() repeats the call: a route with 3 copies gets
    // here three times and builds three reports.
    report::printCopies([&] { return make(context); }, context.printerName, 1);
}

bool ReportLayoutPrinter::reaches(const QString &printerName) const { return print::destinationAvailable(printerName); }

void ReportLayoutPrinter::preview(const QString &layout, const PrintContext &context)
{
    const LayoutFactory make = required(layout);
    std::unique_ptr<report::Report> r = make(context);
    report::preview(*r);
}

} // namespace tarvelo::app::settings
