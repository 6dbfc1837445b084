// TarveloCallerID: the caller-ID console.
#include "common/core/AppError.h"
#include "common/core/DataFolder.h"
#include "common/db/Schema.h"
#include "common/session/Session.h"
#include "common/ui/Messages.h"
#include "customers/console/ConsoleRegister.h"
#include "schema/AllSchemas.h"

#include <QApplication>
#include <QMainWindow>

using namespace tarvelo;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvelo"));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    DataFolder::setPath(DataFolder::resolve(QApplication::arguments()));

    Session session;
    schema::registerAll();
    try {
        db::Database &d = session.connections.open(db::Role::CallerId, DataFolder::file(db::defaultFileName(db::Role::CallerId)));
        db::SchemaRegistry::instance().openForWork(d);
    } catch (const AppError &e) {
        ui::Messages::error(e.number(), QStringLiteral("  "), e.description());
        return 1;
    }

    QMainWindow window;
    window.setObjectName(QStringLiteral("frmCallerID"));
    window.setWindowTitle(QStringLiteral("TarveloCallerID"));
    window.resize(800, 500);
    customers::addConsoleRegisterButton(&window, session.database(db::Role::CallerId));
    window.show();
    const int rc = app.exec();
    session.connections.closeAll();
    return rc;
}
