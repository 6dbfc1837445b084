/*
 * Packs the program's databases and a chosen file or folder into one zip. backupSources finds the
 * SQLite files and PostgreSQL schemas behind a session. runBackup checks the target, lists what to
 * pack, gives each entry a unique name, copies the databases into a locked temporary folder, and
 * then writes the archive from those copies and the plain files. BackupControl is shared with the
 * caller throughout: progress goes out through it as 0 to 1000, and a cancel request comes in and
 * ends the run with BackupCancelled.
 */
#include "common/maintenance/backup/Backup.h"
#include "common/calendar/Jalali.h"
#include "common/core/Clock.h"
#include "common/core/DataFolder.h"
#include "common/db/Database.h"
#include "common/maintenance/Texts.h"

#include <QAtomicInt>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tarvelo::maintenance {

BackupCancelled::BackupCancelled() : UserRefusal(texts::BackupCancelled) {}

namespace {

// Numbers the copies across the whole process. Qt's connection names are shared by the process
// too, so two backups at once must not reuse one.
QAtomicInt g_snapshots;

// Database copies live in folders of this name in the temporary folder,
// each held by a lock file while its backup runs.
const QString kWorkPrefix = QStringLiteral("tarvelo-backup-");
const QString kWorkLock = QStringLiteral("lock");

bool isSqliteFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // The header is 16 bytes with its closing zero byte, so the length is given; a plain C string
    // would stop at 15. A file too short to hold it, or one that cannot be opened, counts as no
    // database.
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

// Write-ahead and journal files belong to the original at one moment. The copy made by VACUUM INTO
// already holds the committed data, so packing them would put a foreign journal next to it.
bool isSqliteSideFile(const QString &name)
{
    return name.endsWith(QLatin1String("-wal")) || name.endsWith(QLatin1String("-shm")) || name.endsWith(QLatin1String("-journal"));
}

void checkCancel(const BackupControl &control)
{
    if (control.cancelRequested.load())
        throw BackupCancelled();
}

// Copies left by a backup that was killed: nobody holds their lock any more.
void clearStaleWorkFolders()
{
    QDir temp(QDir::tempPath());
    for (const QString &name : temp.entryList({kWorkPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QDir folder(temp.filePath(name));
        QLockFile lock(folder.filePath(kWorkLock));
        // No waiting: a lock still held belongs to a running backup, whose folder must stay.
        // QLockFile takes over a lock whose process is gone.
        if (!lock.tryLock(0))
            continue;
        // Released first, as the lock file lies inside the folder and an open file can block the
        // removal on Windows.
        lock.unlock();
        folder.removeRecursively();
    }
}

// A path table packed with the backup carries no database password.
void dropPasswords(const QSqlDatabase &copy)
{
    if (!copy.tables().contains(QStringLiteral("tbl_PathDataBase"), Qt::CaseInsensitive))
        return;
    QSqlQuery q(copy);
    // Makes SQLite overwrite the old text with zeros; otherwise the password could remain readable
    // in freed space of the copy.
    q.exec(QStringLiteral("PRAGMA secure_delete = ON"));
    QVector<QPair<qint64, QString>> rows;
    if (!q.exec(QStringLiteral("SELECT rowid, Path FROM tbl_PathDataBase")))
        throw AppError(errors::General, q.lastError().text());
    // The rows are read to the end before any update, so the table does not change under a running
    // SELECT.
    while (q.next())
        rows.push_back({q.value(0).toLongLong(), q.value(1).toString()});
    for (const auto &[rowid, path] : rows) {
        const QString clean = db::urlWithoutPassword(path);
        if (clean == path)
            continue;
        QSqlQuery u(copy);
        u.prepare(QStringLiteral("UPDATE tbl_PathDataBase SET Path = ? WHERE rowid = ?"));
        u.addBindValue(clean);
        u.addBindValue(rowid);
        if (!u.exec())
            throw AppError(errors::General, u.lastError().text());
    }
}

// A consistent copy of a live SQLite database, made by the engine itself.
QString snapshotSqlite(const QString &file, const QString &folder)
{
    const int n = g_snapshots.fetchAndAddRelaxed(1);
    const QString target = QDir(folder).filePath(QStringLiteral("%1-%2").arg(n).arg(QFileInfo(file).fileName()));
    const QString name = QStringLiteral("backup-snapshot-%1").arg(n);
    QString error;
    try {
        {
            // This block ends the query and the connection object before removeDatabase, which
            // needs that no copy of the connection is left.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            // The live file is opened for reading, and a lock held on it is waited for up to 10
            // seconds.
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=10000"));
            if (!db.open()) {
                error = db.lastError().text();
            } else {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("VACUUM INTO ?"));
                q.addBindValue(target);
                if (!q.exec())
                    error = q.lastError().text();
            }
            db.close();
            if (error.isEmpty()) {
                // The same connection now opens the copy. The empty options lift the read-only
                // mode, which would stop the updates in dropPasswords.
                db.setDatabaseName(target);
                db.setConnectOptions();
                if (!db.open())
                    error = db.lastError().text();
                else
                    dropPasswords(db);
                db.close();
            }
        }
    } catch (const AppError &e) {
        // Kept as text so that removeDatabase below still runs; the failure then leaves as
        // BackupCopyFailed.
        error = e.description();
    }
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty())
        throw AppError(errors::BadFileName, texts::BackupCopyFailed.arg(file, error));
    return target;
}

// One pg_dump over all the server's schemas, so they are one point in time.
// Run without a shell; a table lock held past the limit fails it with the
// server's message instead of waiting.
QString dumpPostgres(const BackupSources::PostgresServer &server, const QString &target, BackupControl &control)
{
    QProcess dump;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Passed in the environment, since arguments can be seen in the process list. --no-password
    // makes pg_dump fail instead of waiting at a prompt nobody can answer.
    if (!server.password.isEmpty())
        env.insert(QStringLiteral("PGPASSWORD"), server.password);
    dump.setProcessEnvironment(env);
    QStringList args{QStringLiteral("--no-owner"), QStringLiteral("--no-password"),
                     QStringLiteral("--lock-wait-timeout=%1").arg(control.lockWaitMs), QStringLiteral("--file"), target};
    // A schema named a"b goes out as "a""b". The loop variable is a copy, so replace leaves
    // server.schemas as it was.
    for (QString schema : server.schemas) // quoted: an exact name, not a pattern
        args << QStringLiteral("--schema") << QLatin1Char('"') + schema.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    if (!server.host.isEmpty())
        args << QStringLiteral("--host") << server.host;
    args << QStringLiteral("--port") << QString::number(server.port);
    if (!server.user.isEmpty())
        args << QStringLiteral("--username") << server.user;
    args << QStringLiteral("--dbname") << server.database;
    dump.start(QStringLiteral("pg_dump"), args);
    if (!dump.waitForStarted(30000))
        throw AppError(errors::FileNotFound, texts::BackupDumpNotStarted.arg(dump.errorString()));
    // Wakes every 100 ms to look for a cancel request. After kill() the wait has no limit, so the
    // process is gone before the caller's temporary folder, with the unfinished dump, is removed.
    while (!dump.waitForFinished(100)) {
        if (control.cancelRequested.load()) {
            dump.kill();
            dump.waitForFinished(-1);
            throw BackupCancelled();
        }
    }
    if (dump.exitStatus() != QProcess::NormalExit || dump.exitCode() != 0) {
        const QString where = QStringLiteral("postgresql://%1:%2/%3").arg(server.host).arg(server.port).arg(server.database);
        throw AppError(errors::General, texts::BackupDumpFailed.arg(where, QString::fromLocal8Bit(dump.readAllStandardError()).trimmed()));
    }
    return target;
}

// "a/Restaurant.db" as "a/Restaurant (2).db".
QString numberedName(const QString &entry, int n)
{
    const int slash = entry.lastIndexOf(QLatin1Char('/'));
    const int dot = entry.lastIndexOf(QLatin1Char('.'));
    // A dot counts when something stands before it in the file's own name: a.b/list becomes
    // a.b/list (2), and .env becomes .env (2).
    const int at = dot > slash + 1 ? dot : entry.size();
    return entry.left(at) + QStringLiteral(" (%1)").arg(n) + entry.mid(at);
}

// One file or dump to pack.
struct Item {
    QString entry;
    QString disk;        // the file, or empty for a dump
    QString shownAs;     // how the user knows the file
    bool database = false;
    bool live = false;   // a database the program has open: keeps its name
    int server = -1;     // index into the servers for a dump
};

} // namespace

BackupSources backupSources(const Session &session)
{
    BackupSources sources;
    // The roles the path table places beside the main database; the path
    // table itself stays a file of the data folder.
    const QList<db::Role> shared{db::Role::Main, db::Role::Security, db::Role::CallerId, db::Role::Log, db::Role::Sms};
    for (db::Role role : shared + QList<db::Role>{db::Role::Path}) {
        if (!session.connections.has(role))
            continue;
        const db::Database &database = session.connections.get(role);
        const QSqlDatabase q = database.qt();
        if (database.engine() == db::Engine::Sqlite) {
            // The canonical path makes a file reached through a link, or used by two roles, count
            // once. It is empty when the file does not exist.
            const QString file = QFileInfo(q.databaseName()).canonicalFilePath();
            if (!file.isEmpty() && !sources.sqliteFiles.contains(file))
                sources.sqliteFiles << file;
            continue;
        }
        BackupSources::PostgresServer server{q.hostName(), q.port() > 0 ? q.port() : 5432, q.userName(), q.password(), q.databaseName(), {}};
        // Roles on the same server, user and database share one entry, hence one dump and one
        // point in time.
        auto same = std::find_if(sources.servers.begin(), sources.servers.end(), [&](const BackupSources::PostgresServer &s) {
            return s.host == server.host && s.port == server.port && s.user == server.user && s.database == server.database;
        });
        if (same == sources.servers.end()) {
            sources.servers.push_back(server);
            // Taken after push_back, which may move the elements and leave older iterators
            // invalid.
            same = sources.servers.end() - 1;
        }
        if (!same->schemas.contains(database.schema()))
            same->schemas << database.schema();
    }
    if (!session.connections.has(db::Role::Main) || session.connections.main().engine() != db::Engine::Postgres)
        return sources;

    // The roles the path table places beside the main schema, opened or not:
    // a backup from a session that never opened the caller-ID data still holds it.
    const db::Database &main = session.connections.main();
    const QString mainName = db::defaultSchemaName(db::Role::Main);
    auto server = std::find_if(sources.servers.begin(), sources.servers.end(),
                               [&](const BackupSources::PostgresServer &s) { return s.schemas.contains(main.schema()); });
    if (server != sources.servers.end() && main.schema().endsWith(mainName)) {
        // The part before the default name is shared by the sibling schemas: were that name main,
        // shop_main would give shop_, and the query then returns the siblings that exist.
        const QString prefix = main.schema().chopped(mainName.size());
        QVariantList wanted;
        QStringList marks;
        for (db::Role role : shared) {
            wanted << prefix + db::defaultSchemaName(role);
            marks << QStringLiteral("?");
        }
        for (const QSqlRecord &r : main.rows(QStringLiteral("SELECT schema_name FROM information_schema.schemata WHERE schema_name IN (") +
                                                 marks.join(QLatin1Char(',')) + QStringLiteral(") ORDER BY schema_name"),
                                             wanted))
            if (!server->schemas.contains(r.value(0).toString()))
                server->schemas << r.value(0).toString();
    }
    // With the main data in PostgreSQL, a default-named file of a role not open on SQLite is taken
    // as outdated, and runBackup skips it in the input. The path table is not in shared, so this
    // loop does not mark its file.
    for (db::Role role : shared) {
        if (session.connections.has(role) && session.connections.get(role).engine() == db::Engine::Sqlite)
            continue;
        const QFileInfo file(DataFolder::file(db::defaultFileName(role)));
        if (file.isFile())
            sources.staleFiles << file.canonicalFilePath();
    }
    return sources;
}

QString defaultBackupFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? DataFolder::file(QStringLiteral("Backups")) : documents;
}

QString defaultBackupArchive()
{
    // Without its slashes the date fits a file name: 1403/05/12 gives TarveloRes14030512.zip.
    const QString date = calendar::dateToJalali(Clock::current().today()).remove(QLatin1Char('/'));
    return QDir(defaultBackupFolder()).filePath(QStringLiteral("TarveloRes") + date + QStringLiteral(".zip"));
}

BackupResult runBackup(const BackupSources &sources, const BackupRequest &request, BackupControl &control)
{
    QString archivePath = request.archive.trimmed();
    if (archivePath.isEmpty())
        throw AppError(errors::BadFileName, texts::BackupNoArchive);
    if (!archivePath.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        archivePath += QStringLiteral(".zip");
    // A link named like an archive may lead to a database of the data folder.
    if (DataFolder::isDatabaseFile(archivePath))
        throw UserRefusal(texts::BackupOntoDatabase);
    const QFileInfo input(request.input.trimmed());
    if (request.input.trimmed().isEmpty() || !input.exists())
        throw AppError(errors::PathNotFound, texts::BackupInputMissing.arg(request.input));
    // An archive already there is never written over (a second backup of
    // the same day): the new one takes the next free name.
    const bool besideOld = QFileInfo::exists(archivePath);
    if (besideOld) {
        const QString asked = archivePath;
        // Numbered from the name asked for, so the third is x (3).zip and not x (2) (3).zip. The
        // result is tested again below, because the first database check was of another path.
        for (int n = 2; QFileInfo::exists(archivePath); ++n)
            archivePath = numberedName(asked, n);
        if (DataFolder::isDatabaseFile(archivePath))
            throw UserRefusal(texts::BackupOntoDatabase);
    }
    const QFileInfo archiveInfo(archivePath);
    const QString archiveFolder = archiveInfo.absolutePath();
    if (!QFileInfo(archiveFolder).isDir()) {
        // A fresh account has no documents folder yet; any other folder is the user's to make.
        if (QDir::cleanPath(archiveFolder) != QDir::cleanPath(QFileInfo(defaultBackupFolder()).absoluteFilePath()))
            throw AppError(errors::PathNotFound, texts::BackupFolderMissing.arg(QDir::toNativeSeparators(archiveFolder)));
        if (!QDir().mkpath(archiveFolder))
            throw AppError(errors::PathNotFound, texts::BackupFolderNotCreated.arg(QDir::toNativeSeparators(archiveFolder)));
    }

    clearStaleWorkFolders();
    QTemporaryDir work(QDir(QDir::tempPath()).filePath(kWorkPrefix + QStringLiteral("XXXXXX")));
    // Declared after work, so it is destroyed first: the lock is let go before the folder is
    // removed. Until then it keeps clearStaleWorkFolders of another backup away.
    QLockFile workLock(QDir(work.path()).filePath(kWorkLock));
    if (!work.isValid() || !workLock.tryLock(0))
        throw AppError(errors::PathNotFound, texts::BackupTempFolder.arg(QDir::toNativeSeparators(QDir::tempPath())));
    const QString archiveAbsolute = archiveInfo.absoluteFilePath();
    const QString leftoverPrefix = archiveAbsolute + QStringLiteral(".part");
    const QSet<QString> live(sources.sqliteFiles.begin(), sources.sqliteFiles.end());
    const QSet<QString> stale(sources.staleFiles.begin(), sources.staleFiles.end());

    // The files of the input, by the names they would take.
    QVector<Item> walked;
    QSet<QString> walkedFiles;
    auto walk = [&](const QString &entry, const QString &disk) {
        const QString abs = QFileInfo(disk).absoluteFilePath();
        // Leaves out the archive itself and files whose path begins with the archive's plus .part,
        // so a backup into its own input folder does not take them in.
        if (abs == archiveAbsolute || abs.startsWith(leftoverPrefix) || isSqliteSideFile(abs))
            return;
        const QString canonical = QFileInfo(disk).canonicalFilePath();
        if (stale.contains(canonical))
            return;
        walkedFiles.insert(canonical);
        const bool isLive = live.contains(canonical);
        // A SQLite file the program does not have open is copied by the engine as well, but it
        // does not take precedence for its name.
        walked.push_back({entry, abs, QDir::toNativeSeparators(abs), isLive || isSqliteFile(abs), isLive, -1});
    };
    if (input.isFile()) {
        walk(input.fileName(), input.absoluteFilePath());
    } else {
        const QDir root(input.absoluteFilePath());
        QDir::Filters filters = QDir::Files | QDir::NoDotAndDotDot;
        if (request.includeHidden)
            filters |= QDir::Hidden | QDir::System;
        QDirIterator it(root.path(), filters, request.recurse ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        // Sorted, so the same input gives the same order and the same numbered names on each run.
        files.sort();
        for (const QString &f : files) {
            const QString relative = root.relativeFilePath(f);
            if (!request.includeHidden && relative.split(QLatin1Char('/')).first().startsWith(QLatin1Char('.')))
                continue;
            walk(request.savePaths ? relative : QFileInfo(f).fileName(), f);
        }
    }

    // Live databases take their names first; any other file that would take
    // a name already given is renamed, never dropped or written over.
    QVector<Item> items;
    for (const Item &i : walked)
        if (i.live)
            items << i;
    // Live databases outside the input go under databases/, so a backup of a single file still
    // holds them.
    for (const QString &file : sources.sqliteFiles)
        if (!walkedFiles.contains(file))
            items << Item{QStringLiteral("databases/") + QFileInfo(file).fileName(), file, QDir::toNativeSeparators(file), true, true, -1};
    for (int s = 0; s < sources.servers.size(); ++s) {
        const QString entry = QStringLiteral("databases/") + sources.servers[s].database + QStringLiteral(".sql");
        items << Item{entry, QString(), entry, true, true, s};
    }
    for (const Item &i : walked)
        if (!i.live)
            items << i;

    BackupResult result;
    QSet<QString> taken; // case-blind: an unzip on Windows would merge them
    for (Item &i : items) {
        QString name = i.entry;
        // Each try starts from the original entry. Menu.db and menu.db clash here, and the later
        // one becomes menu (2).db.
        for (int n = 2; taken.contains(name.toCaseFolded()); ++n)
            name = numberedName(i.entry, n);
        taken.insert(name.toCaseFolded());
        if (name != i.entry)
            result.renamed.push_back({i.shownAs, name});
        i.entry = name;
    }

    // Database copies first: the slow part before packing.
    const int copies = int(std::count_if(items.begin(), items.end(), [](const Item &i) { return i.database; }));
    int copied = 0;
    for (Item &i : items) {
        if (!i.database)
            continue;
        checkCancel(control);
        if (i.server >= 0)
            i.disk = dumpPostgres(sources.servers[i.server], QDir(work.path()).filePath(QStringLiteral("dump-%1.sql").arg(i.server)), control);
        else
            i.disk = snapshotSqlite(i.disk, work.path());
        // Copies fill the first fifth of the range: with 4 of them it goes 50, 100, 150, 200.
        // Dividing before multiplying would lose the fractions.
        control.permille.store(200 * ++copied / qMax(1, copies));
    }
    checkCancel(control);

    try {
        archive::ZipWriter zip(archivePath, request.zip, *control.steps);
        for (const Item &i : items)
            zip.addFile(i.entry, i.disk);
        // The remaining 800 belong to packing, so half done shows 600. Both callbacks hold control
        // by reference, which outlives zip.
        zip.setProgress([&control](double done) { control.permille.store(200 + int(800 * done)); });
        zip.setCancel([&control] { return control.cancelRequested.load(); });
        zip.commit();
    } catch (const AppError &e) {
        // A cancelled write can arrive here as an error too; testing the request first reports it
        // as a cancellation, not a failed write.
        checkCancel(control);
        throw AppError(e.number(), texts::BackupWriteFailed.arg(QDir::toNativeSeparators(archivePath), e.description()));
    }
    control.permille.store(1000);
    result.archive = archivePath;
    result.besideOld = besideOld;
    return result;
}

// For callers without a progress display: the control is local, so nobody outside can cancel this
// run.
BackupResult runBackup(const Session &session, const BackupRequest &request)
{
    BackupControl control;
    return runBackup(backupSources(session), request, control);
}

} // namespace tarvelo::maintenance
