/*
 * Gives the screen registry a factory for each maintenance form under its name. A factory gets the
 * parent, an optional argument and the session, and returns a new form built on that session and
 * parent.
 */
#include "common/maintenance/Screens.h"
#include "common/maintenance/backup/FrmZip.h"
#include "common/maintenance/changelog/FrmViewLog.h"
#include "common/maintenance/managedata/FrmManageData.h"
#include "common/maintenance/upgrade/frmChange.h"
#include "common/ui/ScreenRegistry.h"

namespace tarvelo::maintenance {

void registerScreens()
{
    auto &r = ui::ScreenRegistry::instance();
    r.add(QStringLiteral("frmChange"), [](QWidget *parent, const QVariant &, Session &session) { return new frmChange(session, parent); });
    r.add(QStringLiteral("FrmManageData"), [](QWidget *parent, const QVariant &mode, Session &session) {
        // Without an argument the form opens in its Deletion mode; the other three factories
        // ignore theirs.
        return new FrmManageData(session, mode.isValid() ? mode.toInt() : int(FrmManageData::Deletion), parent);
    });
    r.add(QStringLiteral("FrmZip"), [](QWidget *parent, const QVariant &, Session &session) { return new FrmZip(session, parent); });
    r.add(QStringLiteral("FrmViewLog"), [](QWidget *parent, const QVariant &, Session &session) { return new FrmViewLog(session, parent); });
}

} // namespace tarvelo::maintenance
