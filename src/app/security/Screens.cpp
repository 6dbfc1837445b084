#include "app/security/Screens.h"
#include "app/security/FrmSecuPas.h"
#include "app/security/frmPassChange.h"
#include "app/security/frmUserAccess.h"
#include "common/ui/ScreenRegistry.h"

namespace tarvelo::app::security {

void registerScreens()
{
    auto &r = ui::ScreenRegistry::instance();
    r.add(QStringLiteral("frmUserAccess"), [](QWidget *parent, const QVariant &) { return new frmUserAccess(parent); });
    r.add(QStringLiteral("frmPassChange"), [](QWidget *parent, const QVariant &) { return new frmPassChange(parent); });
    r.add(QStringLiteral("FrmSecuPas"), [](QWidget *parent, const QVariant &) { return new FrmSecuPas(parent); });
}

} // namespace tarvelo::app::security
