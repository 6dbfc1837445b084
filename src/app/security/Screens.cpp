/*
 * Ties three screen names to functions that build the matching window on request.
 */
#include "app/security/Screens.h"
#include "app/security/FrmSecuPas.h"
#include "app/security/frmPassChange.h"
#include "app/security/frmUserAccess.h"
#include "common/ui/ScreenRegistry.h"

namespace tarvelo::app::security {

void registerScreens()
{
    auto &r = ui::ScreenRegistry::instance();
    // The name is the key under which the screen is looked up. The middle argument is ignored, as
    // these screens take no opening value, and the new window belongs to its Qt parent.
    r.add(QStringLiteral("frmUserAccess"), [](QWidget *parent, const QVariant &, Session &session) { return new frmUserAccess(session, parent); });
    r.add(QStringLiteral("frmPassChange"), [](QWidget *parent, const QVariant &, Session &session) { return new frmPassChange(session, parent); });
    r.add(QStringLiteral("FrmSecuPas"), [](QWidget *parent, const QVariant &, Session &session) { return new FrmSecuPas(session, parent); });
}

} // namespace tarvelo::app::security
