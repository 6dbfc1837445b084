// TarveloCallerID: the caller-ID console.
#include "callerid/console/FrmCallerID.h"
#include "callerid/core/CallerIdSettings.h"
#include "callerid/core/ConsoleTexts.h"
#include "common/core/AppError.h"
#include "common/core/DataFolder.h"
#include "common/session/Session.h"
#include "common/ui/Messages.h"
#include "common/ui/ProgramInput.h"
#include "common/ui/QtTranslation.h"
#include "common/ui/Screens.h"
#include "customers/Screens.h"
#include "main/callerid/ConsoleDatabase.h"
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
    // A reader's burst and Enter, the same in every window (its settings are in the data folder).
    ui::ProgramInput input;
    ui::Messages::setTitle(callerid::console_texts::kTitle);

    Session session;
    session.dataFolder = DataFolder::path();
    schema::registerAll();
    try {
        if (!callerid::openConsoleDatabase(session))
            return 1;
    } catch (const AppError &e) {
        ui::Messages::error(e.number(), QStringLiteral("  "), e.description());
        return 1;
    }

    // Which files are databases in use, as the console's settings name them at each check.
    const DataFolder::SharedDatabases shared{[&session] {
        try {
            if (const auto settings = callerid::CallerIdSettings::load(session.database(db::Role::CallerId)))
                return QStringList{settings->hostPath};
        } catch (const std::exception &) {
            // Settings that cannot be read name nothing.
        }
        return QStringList{};
    }};
    customers::installConsoleRegister();
    callerid::FrmCallerID window(session);
    ui::fitToDesktop(&window);
    window.show();
    window.startUp();
    const int rc = app.exec();
    session.connections.closeAll();
    return rc;
}
