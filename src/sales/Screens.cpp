/*
 * Fills the shared screen registry with one factory per form name, so that callers can open a
 * sales screen without knowing its class. Each factory receives the parent, a mode value and the
 * session when it is called, and returns a new widget. Registration captures nothing and builds no
 * screen, so it needs no session; a name can be opened only after it has run.
 */
#include "sales/Screens.h"
#include "common/session/Session.h"
#include "common/report/Engine.h"
#include "common/report/PreviewWindow.h"
#include "common/ui/ScreenRegistry.h"
#include "sales/core/StaffMealTable.h"
#include "sales/designed/DesignedScreens.h"
#include "sales/form/FrmDelSort.h"
#include "sales/form/FrmRepNew.h"
#include "sales/form/FrmReportForosh.h"
#include "sales/form/FrmViewFactor.h"
#include "sales/layouts/StaffMealLayouts.h"

#include <QVariantMap>

namespace tarvelo::sales {

namespace {

// A mode that is no map, or a map without the key, gives an empty string; the date is not checked
// here.
QString dateOf(const QVariant &mode, const char *key) { return mode.toMap().value(QString::fromLatin1(key)).toString(); }

} // namespace

void registerScreens()
{
    auto &registry = ui::ScreenRegistry::instance();
    registry.add(QStringLiteral("FrmReportForosh"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        // The mode may be a map or a bare number: {ReportForoshFormMode: 2} and plain 2 both give
        // 2, the latter through the default value. With no mode at all the form gets 0.
        const int formMode = mode.toMap().value(QStringLiteral("ReportForoshFormMode"), mode.toInt()).toInt();
        return new FrmReportForosh(session, formMode, parent);
    });
    registry.add(QStringLiteral("frmRepNew"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new frmRepNew(session, parent);
    });
    registry.add(QStringLiteral("FrmDelSort"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new FrmDelSort(session, parent);
    });
    // The order screens' invoice picker; the choice is read from its properties.
    registry.add(QStringLiteral("frmViewFactor"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new FrmViewFactor(session, parent);
    });
    // The staff-meal layouts by name, for the period given, as the sales report form shows them.
    registry.add(QStringLiteral("RptForoshKarmandi"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        const QString from = dateOf(mode, "DateFrom"), to = dateOf(mode, "DateTo");
        // The fill runs while the layout's arguments are evaluated, so the table is refilled on
        // each opening, before the layout exists. The window takes over the layout.
        return new report::PreviewWindow(std::make_unique<RptForoshKarmandi>(session, StaffMealTable(session).fill(from, to), from, to),
                                         parent);
    });
    registry.add(QStringLiteral("RepKarmandiTotal"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        // No fill here: this layout gets only the session and the period.
        return new report::PreviewWindow(std::make_unique<RepKarmandiTotal>(session, dateOf(mode, "DateFrom"), dateOf(mode, "DateTo")),
                                         parent);
    });
    // Designed reports stay open to every user, as their commands are.
    registry.add(QStringLiteral("frmViewRepPoya"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        // Through the const reference only the const main() can be called; the form receives the
        // database and restaurant name, not the session.
        const Session &s = session;
        return new frmViewRepPoya(s.main(), s.restaurantName, parent);
    });
    registry.add(QStringLiteral("frmCrateReport"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        const Session &s = session;
        return new frmCrateReport(s.main(), s.restaurantName, parent);
    });
}

} // namespace tarvelo::sales
