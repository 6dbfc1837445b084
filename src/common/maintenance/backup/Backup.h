#pragma once
#include "common/archive/Zip.h"
#include "common/core/AppError.h"
#include "common/db/Role.h"
#include "common/session/Session.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>

namespace tarvelo::maintenance {

struct BackupRequest {
    QString archive;       // where the zip goes
    QString input;         // a file or a folder to pack
    archive::ZipOptions zip;
    bool recurse = true;   // subfolders too
    bool savePaths = true; // entries keep their folders
    bool includeHidden = true;
};

// How the screen follows and stops a backup running on another thread; the
// replace steps are the seam a test uses to make the last step fail.
struct BackupControl {
    std::atomic<int> permille{0};
    std::atomic<bool> cancelRequested{false};
    int lockWaitMs = 10000; // a PostgreSQL table lock held longer fails the backup
    archive::ReplaceSteps *steps = &archive::ReplaceSteps::system();
};

// A backup stopped by the user; the previous archive is untouched.
class BackupCancelled : public UserRefusal {
public:
    BackupCancelled();
};

struct BackupResult {
    // Files whose name another file took in the archive, with the name they got.
    QVector<QPair<QString, QString>> renamed;
    // The archive written: the one asked for, or the next free name beside
    // it ("TarveloRes14030210 (2).zip") when one of that name was there.
    QString archive;
    bool besideOld = false;
};

// The session's databases, read on the session's own thread so the backup
// itself can run on another. On PostgreSQL every shared role's schema that
// the server holds is dumped, whether this session opened it or not.
struct BackupSources {
    struct PostgresServer {
        QString host;
        int port = 5432;
        QString user;
        QString password; // given to pg_dump only; never written
        QString database;
        QStringList schemas;
    };
    QStringList sqliteFiles; // live database files, canonical paths
    QVector<PostgresServer> servers;
    // SQLite files of the shared roles left in the data folder from before
    // the move to PostgreSQL: stale copies, never packed.
    QStringList staleFiles;
};
BackupSources backupSources(const Session &session);

// The user's documents folder (the data folder's "Backups" where the system
// names none); a backup into it creates it when missing.
QString defaultBackupFolder();
// "TarveloRes" and today's Jalali date run together, with ".zip", in the
// default folder.
QString defaultBackupArchive();

// Packs the input into one zip. Database files are packed as consistent
// snapshots, not as the live files: SQLite databases through the engine's
// own copy, each PostgreSQL server's schemas as one pg_dump script, and the
// live databases outside the input folder too (under "databases/"). No
// database password is packed. Two files never share one name: live
// databases keep theirs, another file is renamed and listed in the result.
// Throws on any failure or cancel; then the previous archive stays.
BackupResult runBackup(const BackupSources &sources, const BackupRequest &request, BackupControl &control);
BackupResult runBackup(const Session &session, const BackupRequest &request);

} // namespace tarvelo::maintenance
