#pragma once
// The route walk's output through the report engine: each layout name the
// walk asks for is built by the factory its area registered.
#include "app/settings/PrintWalk.h"
#include "common/report/Layout.h"

#include <functional>
#include <memory>

namespace tarvelo::app::settings {

// Builds a layout filled for one route (printer, margins, print group, the
// screen's job values are in the context).
using LayoutFactory = std::function<std::unique_ptr<report::Report>(const PrintContext &context)>;

class LayoutRegistry {
public:
    // The invoice areas register their layouts by name ("RptFactorHot", ...).
    static void add(const QString &layout, LayoutFactory factory);
    static bool has(const QString &layout);
    static LayoutFactory find(const QString &layout);
};

// Prints each copy as a fresh fill to the route's printer without a dialog;
// previews once. A layout no area registered is an error that ends the walk.
// The built-in destinations preview, or write a PDF file into the data
// folder's "pdf" folder.
class ReportLayoutPrinter : public LayoutPrinter {
public:
    void print(const QString &layout, const PrintContext &context) override;
    void preview(const QString &layout, const PrintContext &context) override;
    bool reaches(const QString &printerName) const override;
};

} // namespace tarvelo::app::settings
