#include "app/settings/ReportLayoutPrinter.h"
#include "common/core/AppError.h"
#include "common/report/Output.h"

#include <map>

namespace tarvelo::app::settings {

namespace {

std::map<QString, LayoutFactory> &factories()
{
    static std::map<QString, LayoutFactory> map;
    return map;
}

LayoutFactory required(const QString &layout)
{
    LayoutFactory f = LayoutRegistry::find(layout);
    if (!f)
        throw AppError(errors::General, QStringLiteral("Layout %1 is not available").arg(layout));
    return f;
}

} // namespace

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
    report::printCopies([&] { return make(context); }, context.printerName, 1);
}

void ReportLayoutPrinter::preview(const QString &layout, const PrintContext &context)
{
    const LayoutFactory make = required(layout);
    std::unique_ptr<report::Report> r = make(context);
    report::preview(*r);
}

} // namespace tarvelo::app::settings
