#pragma once
// The walk every print command makes along the current user's print routes:
// for each route, in identity order, the layout its name selects is filled
// and printed N times (or previewed once) on the route's printer.
#include "app/settings/PrintRoutes.h"
#include "common/db/Database.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

namespace tarvelo::app::settings {

// What a layout learns of the route it prints for (in place of the old
// shared print-route globals), plus whatever the printing screen passes on.
struct PrintContext {
    qint64 routeId = 0;
    QString printerName;
    bool byPrintGroup = false;
    QString printGroup;
    int leftMargin = 0; // twips
    int topMargin = 0;  // twips
    QString description;
    QString workGroupName;
    QVariantMap job; // the screen's own values (order id, print source, ...), passed through untouched

    static PrintContext fromRoute(const PrintRoute &route, const QString &workGroupName, const QVariantMap &job = {});
};

// The output side of the walk: fills a layout by name and prints it once to
// the context's printer, or shows it once as a preview. The report engine
// implements it; tests record the calls.
class LayoutPrinter {
public:
    virtual ~LayoutPrinter() = default;
    virtual void print(const QString &layout, const PrintContext &context) = 0;
    virtual void preview(const QString &layout, const PrintContext &context) = 0;
    // Whether a job for `printerName` has somewhere to go.
    virtual bool reaches(const QString &printerName) const
    {
        Q_UNUSED(printerName);
        return true;
    }
};

// The user's order settings the walk needs (Res_tblSefareshSet).
struct OrderPrintSettings {
    bool preview = false;  // SetPriviewFactor
    bool secondA5 = false; // chkSetFactor: the A5 name prints its second layout
};
std::optional<OrderPrintSettings> orderPrintSettings(const db::Database &main, qint64 userCode);

struct PrintWalkRequest {
    enum class Routes {
        UserAndWorkGroup, // the order screens: the user's active routes of the chosen work group
        Everyone,         // every active route of every user
        UserAllGroups,    // the classic order screen: the user's active routes of every work group
        FirstNamed,       // the credit receipt: the user's first active route of `layoutName`
    };
    Routes routes = Routes::UserAndWorkGroup;
    qint64 userCode = 0;
    QString workGroup;
    QString layoutName;             // FirstNamed only
    QHash<QString, QString> layouts; // the screen's own list: layout name -> layout
    QVariantMap job;
};

struct PrintWalkResult {
    enum class Outcome { Walked, NoWorkGroup, NoOrderSettings, NoRoutes };
    Outcome outcome = Outcome::Walked;
    QVector<qint64> printed;     // routes that printed or previewed, in order
    QVector<qint64> passedOver;  // routes whose name the screen does not honour
    QStringList unknownLayouts;  // stored names that are no layout name at all
    // Routes set to print no copy: nothing went to their printer.
    struct Skipped {
        qint64 id = 0;
        QString description;
    };
    QVector<Skipped> withoutCopies;
    // Routes whose printer is not installed: nothing printed there, the walk went on.
    QVector<Skipped> printerMissing;
};

class PrintWalk {
public:
    // Walks the routes; a route whose printer is not installed is passed over
    // (and listed), any other error from the printer ends the walk and is
    // passed on to the caller.
    static PrintWalkResult run(const db::Database &main, const PrintWalkRequest &request, LayoutPrinter &printer);
    // Shows what the user must know of a walk: why nothing printed, each
    // route name that is no layout name and each route that printed nothing.
    static void report(const PrintWalkRequest &request, const PrintWalkResult &result);
    // run() then report().
    static PrintWalkResult runAndReport(const db::Database &main, const PrintWalkRequest &request, LayoutPrinter &printer);
};

} // namespace tarvelo::app::settings
