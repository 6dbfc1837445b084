/*
 * Registers the three definition screens under their names, each with a factory that the registry
 * calls to build the widget. The opener's mode arrives as a QVariant and is read as an int.
 */
#include "app/definitions/DefinitionScreens.h"
#include "app/definitions/DefinitionModes.h"
#include "app/definitions/FrmMizManage.h"
#include "app/definitions/FrmRizData.h"
#include "app/definitions/GoodsPicker.h"
#include "common/core/AppError.h"
#include "common/ui/ScreenRegistry.h"

namespace tarvelo::app::definitions {

void registerScreens()
{
    auto &r = ui::ScreenRegistry::instance();
    // An unset mode converts to 0, which has no descriptor, so it is refused before a form is
    // built.
    r.add(QStringLiteral("frmRizData"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        // Each list opens under its mode; without one there is no list to show.
        if (!modeDescriptor(mode.toInt()))
            throw AppError(errors::General, QStringLiteral("frmRizData without a list mode"));
        return new frmRizData(session, mode.toInt(), parent);
    });
    r.add(QStringLiteral("frmCode"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        // A null parent is allowed; the form then gets a null window too.
        return new frmCode(session, mode.toInt(), parent, parent ? parent->window() : nullptr);
    });
    r.add(QStringLiteral("FrmMizManage"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * { return new FrmMizManage(session, parent); });
}

} // namespace tarvelo::app::definitions
