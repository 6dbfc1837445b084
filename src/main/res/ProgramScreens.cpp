/*
 * Gathers the registration calls of the program's areas in one place, so that a new area is added
 * here once for all callers. The main program runs it before the shell flow starts, so the screens
 * are already registered when the first window can ask for one.
 */
#include "main/res/ProgramScreens.h"
#include "accounting/Screens.h"
#include "app/definitions/DefinitionScreens.h"
#include "app/security/Screens.h"
#include "app/settings/SettingsScreens.h"
#include "app/shell/ShellScreens.h"
#include "cash/Screens.h"
#include "common/maintenance/Screens.h"
#include "common/session/Session.h"
#include "customers/Screens.h"
#include "hall/Screens.h"
#include "invoices/Layouts.h"
#include "menu/Screens.h"
#include "orders/Screens.h"
#include "sales/Screens.h"
#include "stock/Screens.h"

namespace tarvelo {

void registerProgramScreens(Session &session)
{
    maintenance::registerScreens();
    app::security::registerScreens();
    app::settings::registerScreens();
    app::definitions::registerScreens();
    cash::registerScreens();
    cash::registerLayouts();
    customers::registerScreens();
    menu::registerScreens();
    accounting::registerScreens();
    orders::registerScreens();
    sales::registerScreens();
    stock::registerScreens();
    // The only call here that is handed the session.
    invoices::registerLayouts(session);
    hall::registerScreens();
    app::shell::registerScreens();
}

} // namespace tarvelo
