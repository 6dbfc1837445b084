// TarveloRes: the main program.
#include "common/core/AppError.h"
#include "common/core/DataFolder.h"
#include "common/db/DbError.h"
#include "common/db/Schema.h"
#include "common/session/Session.h"
#include "common/ui/Messages.h"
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
    Session::setCurrent(&session);
    session.dataFolder = DataFolder::path();
    schema::registerAll();
    try {
        const db::Role roles[] = {db::Role::Path, db::Role::Security, db::Role::Main, db::Role::CallerId, db::Role::Log};
        for (db::Role role : roles) {
            db::Database &d = session.connections.open(role, DataFolder::file(db::defaultFileName(role)));
            db::SchemaRegistry::instance().prepare(d);
        }
    } catch (const AppError &e) {
        ui::Messages::error(e.number(), QStringLiteral("  "), e.description());
        return 1;
    }

    QMainWindow window;
    window.setObjectName(QStringLiteral("MDIMain"));
    window.setWindowTitle(ui::Messages::title());
    window.resize(1024, 700);
    window.show();
    const int rc = app.exec();
    session.connections.closeAll();
    Session::setCurrent(nullptr);
    return rc;
}
