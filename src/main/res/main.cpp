// TarveloRes: the main program. Wires the areas together and hands over to
// the shell's start (splash, login, working date, main window).
#include "accounting/Screens.h"
#include "app/definitions/DefinitionScreens.h"
#include "app/security/Screens.h"
#include "app/settings/SettingsScreens.h"
#include "app/shell/ShellScreens.h"
#include "cash/Screens.h"
#include "common/core/DataFolder.h"
#include "common/maintenance/Screens.h"
#include "common/session/Session.h"
#include "customers/Screens.h"
#include "invoices/Layouts.h"
#include "hall/Screens.h"
#include "menu/Screens.h"
#include "orders/Screens.h"
#include "sales/Screens.h"
#include "stock/Screens.h"
#include "common/ui/Messages.h"
#include "common/ui/QtTranslation.h"
#include "schema/AllSchemas.h"

#include <QApplication>

using namespace tarvelo;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvelo"));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    ui::installQtTranslation(app);
    DataFolder::setPath(DataFolder::resolve(QApplication::arguments()));

    Session session;
    session.dataFolder = DataFolder::path();
    schema::registerAll();

    maintenance::registerScreens();
    app::security::registerScreens();
    app::settings::registerScreens();
    app::definitions::registerScreens();
    cash::registerScreens();
    customers::registerScreens();
    menu::registerScreens();
    accounting::registerScreens();
    accounting::useChartYearsOf(session);
    orders::registerScreens();
    sales::registerScreens();
    stock::registerScreens();
    invoices::registerLayouts(session);
    hall::registerScreens();
    app::shell::registerScreens();

    app::shell::ShellFlow flow(session);
    flow.start();
    const int rc = app.exec();
    session.connections.closeAll();
    return rc;
}
