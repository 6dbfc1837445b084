/*
 * Fills the screen registry with the cash area's windows, pairing a form name with a lambda that
 * builds the widget from the parent, mode and session passed to it. The lambdas capture nothing,
 * so one entry can serve different sessions. The list and summary layouts take their mode as a
 * map, while the two forms with modes reduce it to a number first.
 */
#include "cash/Screens.h"
#include "cash/expenselayouts/ExpenseLayouts.h"
#include "cash/expenses/FrmHazineha.h"
#include "cash/interdata/frmInterData.h"
#include "cash/ledger/frmSandoq.h"
#include "common/ui/ScreenRegistry.h"

#include <QVariantMap>

namespace tarvelo::cash {

void registerLayouts()
{
    // A mode that cannot be read as a map reaches these layouts as an empty map, because that is
    // what toMap() gives.
    auto &registry = ui::ScreenRegistry::instance();
    registry.add(QStringLiteral("RptAccHazineh"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        return expenselayouts::openExpenseList(session, mode.toMap(), false, parent);
    });
    // The spare expense list, which leaves the classification out.
    registry.add(QStringLiteral("RptAccSod"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        return expenselayouts::openExpenseList(session, mode.toMap(), true, parent);
    });
    registry.add(QStringLiteral("RepSodSadeh"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        return expenselayouts::openProfitSummary(session, mode.toMap(), parent);
    });
}

void registerScreens()
{
    auto &registry = ui::ScreenRegistry::instance();
    registry.add(QStringLiteral("frmInterData"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        // The shell hands over the mode values it set by name.
        int m = frmInterData::Unset;
        // A map without the key gives Unset, and a plain 3 gives 3. The isValid() test keeps a
        // missing mode at Unset, since toInt() on an invalid QVariant would give 0.
        if (mode.typeId() == QMetaType::QVariantMap)
            m = mode.toMap().value(QStringLiteral("InterDataFormMode"), int(frmInterData::Unset)).toInt();
        else if (mode.isValid())
            m = mode.toInt();
        return new frmInterData(session, m, parent);
    });
    registry.add(QStringLiteral("FrmHazineha"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        // Read like the mode of frmInterData, except that without a value the form opens in Entry.
        int m = FrmHazineha::Entry;
        if (mode.typeId() == QMetaType::QVariantMap)
            m = mode.toMap().value(QStringLiteral("HazinehaFormMode"), int(FrmHazineha::Entry)).toInt();
        else if (mode.isValid())
            m = mode.toInt();
        return new FrmHazineha(session, m, parent);
    });
    // The ledger has no modes, so whatever the caller passes is ignored.
    registry.add(QStringLiteral("frmSandoq"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * { return new frmSandoq(session, parent); });
}

} // namespace tarvelo::cash
