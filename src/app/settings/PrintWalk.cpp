/*
 * Picks the print routes a command needs, drives a LayoutPrinter along them and records in a
 * PrintWalkResult what became of each. run() stops early with an outcome when there is nothing to
 * walk; otherwise each route passes a name check, the lookup in the screen's own layouts and the
 * A5 substitution before it is previewed or printed. run() shows no message itself: report() turns
 * the finished result into messages, so the whole walk is over before the user is told of skipped
 * routes.
 */
#include "app/settings/PrintWalk.h"
#include "app/settings/SettingsTexts.h"
#include "common/ui/Messages.h"

namespace tarvelo::app::settings {

using namespace texts;

// The copy count is left out on purpose of the context: run() makes one print() call per copy, so
// a layout need not know it.
PrintContext PrintContext::fromRoute(const PrintRoute &route, const QString &workGroupName, const QVariantMap &job)
{
    PrintContext c;
    c.routeId = route.id;
    c.printerName = route.printerName;
    c.byPrintGroup = route.byPrintGroup;
    c.printGroup = route.printGroup;
    c.leftMargin = route.leftMargin;
    c.topMargin = route.topMargin;
    c.description = route.description;
    // This is the work group of the request, not route.workGroup; in a walk over several work
    // groups the two can differ.
    c.workGroupName = workGroupName;
    c.job = job;
    return c;
}

std::optional<OrderPrintSettings> orderPrintSettings(const db::Database &main, qint64 userCode)
{
    const auto r = main.row(QStringLiteral("SELECT SetPriviewFactor, chkSetFactor FROM Res_tblSefareshSet WHERE R_Code = ?"),
                            {userCode});
    // No row is kept apart from a row with both switches off: run() ends with NoOrderSettings for
    // the first and walks on for the second.
    if (!r)
        return std::nullopt;
    return OrderPrintSettings{r->value(0).toInt() != 0, r->value(1).toInt() != 0};
}

PrintWalkResult PrintWalk::run(const db::Database &main, const PrintWalkRequest &request, LayoutPrinter &printer)
{
    using Routes = PrintWalkRequest::Routes;
    PrintWalkResult result;
    OrderPrintSettings settings;
    QVector<PrintRoute> routes;

    // This branch never reads the order settings, so `settings` keeps its defaults: the named
    // receipt is printed, not previewed, even for a user who has no settings row.
    if (request.routes == Routes::FirstNamed) {
        if (auto r = PrintRoutes::firstActiveNamed(main, request.userCode, request.layoutName))
            routes << *r;
    } else {
        // Tested before the settings are read, so a user who lacks both is told of the work group
        // first.
        if (request.routes == Routes::UserAndWorkGroup && request.workGroup.isEmpty()) {
            result.outcome = PrintWalkResult::Outcome::NoWorkGroup;
            return result;
        }
        const auto s = orderPrintSettings(main, request.userCode);
        if (!s) {
            result.outcome = PrintWalkResult::Outcome::NoOrderSettings;
            return result;
        }
        settings = *s;
        if (request.routes == Routes::Everyone)
            routes = PrintRoutes::allActive(main);
        else if (request.routes == Routes::UserAllGroups)
            routes = PrintRoutes::activeOfUser(main, request.userCode);
        else
            routes = PrintRoutes::active(main, request.userCode, request.workGroup);
    }
    if (routes.isEmpty()) {
        result.outcome = PrintWalkResult::Outcome::NoRoutes;
        return result;
    }

    for (const PrintRoute &route : routes) {
        // A name that is no layout name at all is listed for a warning. A known name this screen
        // does not honour only lands in passedOver, which report() does not show.
        if (!isKnownLayoutName(route.layoutName)) {
            result.unknownLayouts << route.layoutName;
            continue;
        }
        auto it = request.layouts.constFind(route.layoutName);
        if (it == request.layouts.constEnd() || it->isEmpty()) {
            result.passedOver << route.id;
            continue;
        }
        QString layout = *it;
        // At most one substitution applies: RptFactorA5V becomes RptFactorA5VS, which the next
        // test, for RptFactorA5VF, does not match.
        if (layout == QLatin1String("RptFactorA5V") && settings.secondA5)
            layout = QStringLiteral("RptFactorA5VS");
        if (layout == QLatin1String("RptFactorA5VF") && settings.secondA5)
            layout = QStringLiteral("RptFactorA5VFS");
        const PrintContext context = PrintContext::fromRoute(route, request.workGroup, request.job);
        // A preview is shown once whatever the copy count, and skips both checks below: a route
        // with 0 copies or an absent printer still previews.
        if (settings.preview && route.layoutName != receiptStubName()) {
            printer.preview(layout, context);
        } else {
            // Without this test a count of 0 would run the loop no times and the route would still
            // be listed as printed.
            if (route.copies <= 0) {
                result.withoutCopies << PrintWalkResult::Skipped{route.id, route.description};
                continue;
            }
            if (!printer.reaches(route.printerName)) {
                result.printerMissing << PrintWalkResult::Skipped{route.id, route.description};
                continue; // the kitchen's route after it still prints
            }
            // Each copy is a fresh fill of the layout, as a separate print job.
            for (int copy = 0; copy < route.copies; ++copy)
                printer.print(layout, context);
        }
        result.printed << route.id;
    }
    return result;
}

void PrintWalk::report(const PrintWalkRequest &request, const PrintWalkResult &result)
{
    using Outcome = PrintWalkResult::Outcome;
    switch (result.outcome) {
    case Outcome::NoWorkGroup:
        ui::Messages::warning(kMsgNoWorkGroup);
        return;
    case Outcome::NoOrderSettings:
        ui::Messages::refuse(kMsgNoOrderSettings);
        return;
    case Outcome::NoRoutes:
        // The classic order screen prints every route and says nothing when there is none.
        if (request.routes != PrintWalkRequest::Routes::Everyone && request.routes != PrintWalkRequest::Routes::UserAllGroups)
            ui::Messages::warning(kMsgNoRoutes);
        return;
    case Outcome::Walked:
        break;
    }
    // Messages come grouped by kind, not in route order, and one walk can fill all three lists.
    for (const QString &name : result.unknownLayouts)
        ui::Messages::warning(kMsgUnknownLayout + name);
    for (const PrintWalkResult::Skipped &route : result.withoutCopies)
        ui::Messages::warning(kMsgRouteWithoutCopies + route.description);
    for (const PrintWalkResult::Skipped &route : result.printerMissing)
        ui::Messages::warning(kMsgRoutePrinterMissing + route.description);
}

PrintWalkResult PrintWalk::runAndReport(const db::Database &main, const PrintWalkRequest &request, LayoutPrinter &printer)
{
    // An error thrown by the printer leaves here before report(), so the caller gets the error and
    // no result.
    PrintWalkResult result = run(main, request, printer);
    report(request, result);
    return result;
}

} // namespace tarvelo::app::settings
