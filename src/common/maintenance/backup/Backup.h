#pragma once
#include "common/archive/Zip.h"
#include "common/session/Session.h"

#include <QString>

namespace tarvelo::maintenance {

struct BackupRequest {
    QString archive;       // where the zip goes
    QString input;         // a file or a folder to pack
    archive::ZipOptions zip;
    bool recurse = true;   // subfolders too
    bool savePaths = true; // entries keep their folders
    bool includeHidden = true;
};

// "TarveloRes" and today's Jalali date run together, with ".zip", in the
// user's documents folder.
QString defaultBackupArchive();

// Packs the input into one zip. Database files are packed as consistent
// snapshots, not as the live files: SQLite databases through the engine's
// own copy, databases on a PostgreSQL server as pg_dump scripts, and the
// session's databases that live outside the input folder too (under
// "databases/"). Throws on any failure; then no archive is written.
void runBackup(const Session &session, const BackupRequest &request);

} // namespace tarvelo::maintenance
