/*
 * Creates a fresh main database, in a file or on a PostgreSQL server, and undoes a half-made file
 * on failure. createMainDatabase() throws to its caller, while CreateDatabaseX() runs it on the
 * data folder's file, shows an AppError as a message and asks the program to exit.
 */
#include "common/maintenance/newdb/NewMainDatabase.h"
#include "common/core/AppError.h"
#include "common/core/DataFolder.h"
#include "common/core/ProgramExit.h"
#include "common/db/DbError.h"
#include "common/db/Schema.h"
#include "common/maintenance/Texts.h"
#include "common/maintenance/schema/UpgradeSteps.h"
#include "common/ui/Messages.h"
#include "schema/AllSchemas.h"

#include <QFile>
#include <QFileInfo>

namespace tarvelo::maintenance {

namespace {
constexpr int kFileAlreadyExists = 58;
constexpr int kPathFileAccessError = 75;
} // namespace

void createMainDatabase(const QString &where)
{
    // The registry used below has to know the tables and steps first.
    schema::registerAll();
    registerMigrations();
    const db::Location location = db::Location::parse(where, db::Role::Main);
    const bool file = location.engine == db::Engine::Sqlite;
    // Tested before the try block, so the cleanup there cannot remove a file that existed earlier.
    if (file && QFileInfo::exists(location.file))
        throw AppError(kFileAlreadyExists, QStringLiteral("File already exists: %1").arg(location.file));

    db::Database database;
    try {
        database = db::Database::open(db::Role::Main, location);
        // On a server the file test does not apply, so this one finds an existing database.
        if (!db::SchemaRegistry::instance().hasNoTable(database))
            throw AppError(kFileAlreadyExists, QStringLiteral("A main database already exists at %1").arg(database.location()));
        db::SchemaRegistry::instance().createFresh(database);
        database.close();
    } catch (...) {
        // Closed before the removal, since Windows does not delete an open SQLite file.
        if (database.isValid())
            database.close();
        // The file was made here: a failed creation takes it away again.
        if (file)
            QFile::remove(location.file);
        throw;
    }
}

void CreateDatabaseX()
{
    try {
        createMainDatabase(DataFolder::file(db::defaultFileName(db::Role::Main)));
    } catch (const AppError &e) {
        if (e.number() == kPathFileAccessError)
            ui::Messages::refuse(texts::ProgramRunning);
        else
            ui::Messages::error(e.number(), QStringLiteral(" CreateDatabaseX "), e.description());
        ProgramExit::request(0);
    }
}

} // namespace tarvelo::maintenance
