#include "common/maintenance/backup/Backup.h"
#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "common/core/Clock.h"

#include <QAtomicInt>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tarvelo::maintenance {

namespace {

QAtomicInt g_snapshots;

bool isSqliteFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

bool isSqliteSideFile(const QString &name)
{
    return name.endsWith(QLatin1String("-wal")) || name.endsWith(QLatin1String("-shm")) || name.endsWith(QLatin1String("-journal"));
}

// A consistent copy of a live SQLite database, made by the engine itself.
QString snapshotSqlite(const QString &file, const QString &folder)
{
    const QString target = QDir(folder).filePath(QStringLiteral("%1-%2").arg(g_snapshots.fetchAndAddRelaxed(1)).arg(QFileInfo(file).fileName()));
    const QString name = QStringLiteral("backup-snapshot-%1").arg(g_snapshots.fetchAndAddRelaxed(1));
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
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
    }
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty())
        throw AppError(errors::BadFileName, QStringLiteral("%1: %2").arg(file, error));
    return target;
}

// A PostgreSQL schema as a pg_dump script; run without a shell.
QString dumpPostgres(const db::Database &database, const QString &folder)
{
    const QSqlDatabase q = database.qt();
    const QString target = QDir(folder).filePath(db::roleName(database.role()) + QStringLiteral(".sql"));
    QProcess dump;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!q.password().isEmpty())
        env.insert(QStringLiteral("PGPASSWORD"), q.password());
    dump.setProcessEnvironment(env);
    QStringList args{QStringLiteral("--no-owner"), QStringLiteral("--schema"), database.schema(), QStringLiteral("--file"), target};
    if (!q.hostName().isEmpty())
        args << QStringLiteral("--host") << q.hostName();
    if (q.port() > 0)
        args << QStringLiteral("--port") << QString::number(q.port());
    if (!q.userName().isEmpty())
        args << QStringLiteral("--username") << q.userName();
    args << QStringLiteral("--dbname") << q.databaseName();
    dump.start(QStringLiteral("pg_dump"), args);
    if (!dump.waitForStarted(30000))
        throw AppError(errors::FileNotFound, QStringLiteral("pg_dump could not be started: %1").arg(dump.errorString()));
    dump.waitForFinished(-1);
    if (dump.exitStatus() != QProcess::NormalExit || dump.exitCode() != 0)
        throw AppError(errors::General,
                       QStringLiteral("pg_dump failed for %1: %2").arg(database.location(), QString::fromLocal8Bit(dump.readAllStandardError())));
    return target;
}

} // namespace

QString defaultBackupArchive()
{
    const QString date = calendar::dateToJalali(Clock::current().today()).remove(QLatin1Char('/'));
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("TarveloRes") + date + QStringLiteral(".zip"));
}

void runBackup(const Session &session, const BackupRequest &request)
{
    QString archivePath = request.archive.trimmed();
    if (archivePath.isEmpty())
        throw AppError(errors::BadFileName, QStringLiteral("No archive name is given"));
    if (!archivePath.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        archivePath += QStringLiteral(".zip");
    const QFileInfo input(request.input.trimmed());
    if (request.input.trimmed().isEmpty() || !input.exists())
        throw AppError(errors::PathNotFound, QStringLiteral("%1 does not exist").arg(request.input));

    QTemporaryDir work;
    if (!work.isValid())
        throw AppError(errors::PathNotFound, QStringLiteral("No temporary folder for the snapshots"));
    const QString archiveAbsolute = QFileInfo(archivePath).absoluteFilePath();

    // The files to pack, by their entry names.
    QVector<QPair<QString, QString>> entries; // entry name, disk file
    QSet<QString> packedFiles;
    auto addDiskFile = [&](const QString &entry, const QString &disk) {
        const QString abs = QFileInfo(disk).absoluteFilePath();
        if (abs == archiveAbsolute || abs == archiveAbsolute + QStringLiteral(".part") || isSqliteSideFile(abs))
            return;
        packedFiles.insert(QFileInfo(disk).canonicalFilePath());
        entries.push_back({entry, isSqliteFile(abs) ? snapshotSqlite(abs, work.path()) : abs});
    };
    if (input.isFile()) {
        addDiskFile(input.fileName(), input.absoluteFilePath());
    } else {
        const QDir root(input.absoluteFilePath());
        QDir::Filters filters = QDir::Files | QDir::NoDotAndDotDot;
        if (request.includeHidden)
            filters |= QDir::Hidden | QDir::System;
        QDirIterator it(root.path(), filters, request.recurse ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        files.sort();
        for (const QString &f : files) {
            const QString relative = root.relativeFilePath(f);
            if (!request.includeHidden && relative.split(QLatin1Char('/')).first().startsWith(QLatin1Char('.')))
                continue;
            addDiskFile(request.savePaths ? relative : QFileInfo(f).fileName(), f);
        }
    }

    // The session's databases that the input does not hold.
    for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::CallerId, db::Role::Log, db::Role::Sms, db::Role::Path}) {
        if (!session.connections.has(role))
            continue;
        const db::Database &database = session.connections.get(role);
        if (database.engine() == db::Engine::Postgres) {
            entries.push_back({QStringLiteral("databases/") + db::roleName(role) + QStringLiteral(".sql"), dumpPostgres(database, work.path())});
            continue;
        }
        const QString file = QFileInfo(database.qt().databaseName()).canonicalFilePath();
        if (file.isEmpty() || packedFiles.contains(file))
            continue;
        packedFiles.insert(file);
        entries.push_back({QStringLiteral("databases/") + QFileInfo(file).fileName(), snapshotSqlite(file, work.path())});
    }

    archive::ZipWriter zip(archivePath, request.zip);
    for (const auto &[entry, disk] : entries)
        zip.addFile(entry, disk);
    zip.commit();
}

} // namespace tarvelo::maintenance
