// TarveloRes: the main program. Wires the areas together and hands over to
// the shell's start (splash, login, working date, main window).
#include "accounting/Screens.h"
#include "app/shell/ShellScreens.h"
#include "common/core/DataFolder.h"
#include "common/session/Session.h"
#include "common/ui/Messages.h"
#include "common/ui/ProgramInput.h"
#include "common/ui/QtTranslation.h"
#include "main/res/ProgramScreens.h"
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

    Session session;
    session.dataFolder = DataFolder::path();
    schema::registerAll();

    registerProgramScreens(session);
    accounting::useChartYearsOf(session);

    app::shell::ShellFlow flow(session);
    flow.start();
    const int rc = app.exec();
    session.connections.closeAll();
    return rc;
}
