#include "common/core/DataFolder.h"
#include "common/core/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace tarvelo {
namespace {
QString g_path;
QString g_scratch;
// The databases named outside the two folders, as absolute paths; opened
// from any thread.
QMutex g_namedLock;
QStringList g_named;

// What the standing SharedDatabases read, the latest last. Each reads over
// the connections of the thread that made it, so only that thread asks it.
struct Shared {
    const DataFolder::SharedDatabases *owner;
    QThread *thread;
    std::function<QStringList()> read;
};
std::vector<Shared> g_shared;

// A database name as opening it would take it: a relative name from the
// working folder; a postgresql:// URL or an empty text names no file.
QString databasePath(const QString &file)
{
    const QString trimmed = file.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || trimmed.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive))
        return {};
    return QDir::cleanPath(QFileInfo(trimmed).absoluteFilePath());
}

// The SQLite engine's own files beside a database.
const char *const kCompanions[] = {"", "-wal", "-shm", "-journal"};

bool isDatabaseName(const QString &name)
{
    for (const char *end : {".db", ".db-wal", ".db-shm", ".db-journal"})
        if (name.endsWith(QLatin1String(end), Qt::CaseInsensitive))
            return true;
    return false;
}

// The same file: the same path once links are resolved, or (a hard link)
// the same device and inode. stat() opens nothing, so it takes no lock away.
bool sameFile(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    if (!ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath())
        return true;
#ifdef Q_OS_UNIX
    struct stat sa {}, sb {};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0
           && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
#else
    return false;
#endif
}
} // namespace

QString DataFolder::resolve(const QStringList &arguments)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--data-dir") && i + 1 < arguments.size())
            return QDir(arguments.at(i + 1)).absolutePath();
        if (a.startsWith(QLatin1String("--data-dir=")))
            return QDir(a.mid(11)).absolutePath();
    }
    const QString env = qEnvironmentVariable("TARVELO_DATA");
    if (!env.isEmpty())
        return QDir(env).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString DataFolder::path() { return g_path; }

void DataFolder::setPath(const QString &folder)
{
    QDir().mkpath(folder);
    g_path = QDir(folder).absolutePath();
}

QString DataFolder::file(const QString &name) { return childPath(g_path, name); }

QString DataFolder::userScratchFolder()
{
    if (g_scratch.isEmpty()) {
        g_scratch = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                    + QLatin1String("/scratch");
    }
    return g_scratch;
}

void DataFolder::setUserScratchFolder(const QString &folder) { g_scratch = folder; }

QString DataFolder::childPath(const QString &folder, const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || QDir::isAbsolutePath(trimmed) || trimmed.contains(QLatin1Char('/'))
        || trimmed.contains(QLatin1Char('\\')) || trimmed == QLatin1String("..")
        || trimmed == QLatin1String(".")) {
        throw AppError(errors::BadFileName, QStringLiteral("Bad file name: %1").arg(name));
    }
    return QDir(folder).filePath(trimmed);
}

bool DataFolder::isDatabaseFile(const QString &path)
{
    const QString chosen = path.trimmed();
    if (chosen.isEmpty())
        return false;
    const QFileInfo info(chosen);
    for (const QString &folder : {g_path, g_scratch}) {
        if (folder.isEmpty())
            continue;
        // A database of the folder that is not there yet has only its name.
        if (isDatabaseName(info.fileName()) && QFileInfo(info.absolutePath()) == QFileInfo(folder))
            return true;
        if (!info.exists())
            continue;
        const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : names)
            if (isDatabaseName(name) && sameFile(chosen, QDir(folder).filePath(name)))
                return true;
    }
    QStringList named;
    std::vector<std::function<QStringList()>> shared;
    {
        const QMutexLocker lock(&g_namedLock);
        named = g_named;
        for (const Shared &s : g_shared)
            if (s.thread == QThread::currentThread())
                shared.push_back(s.read);
    }
    // What the workstations share names now, read outside the lock.
    for (const auto &read : shared)
        for (const QString &file : read())
            if (const QString path = databasePath(file); !path.isEmpty() && !named.contains(path))
                named << path;
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());
    for (const QString &database : named)
        for (const char *companion : kCompanions) {
            const QString file = database + QLatin1String(companion);
            // One not there yet (a queue still to be made, a log not written) by its name.
            if (file == absolute || (info.exists() && sameFile(chosen, file)))
                return true;
        }
    return false;
}

void DataFolder::nameDatabase(const QString &file)
{
    const QString absolute = databasePath(file);
    if (absolute.isEmpty())
        return;
    const QMutexLocker lock(&g_namedLock);
    if (!g_named.contains(absolute))
        g_named << absolute;
}

DataFolder::SharedDatabases::SharedDatabases(std::function<QStringList()> read)
{
    const QMutexLocker lock(&g_namedLock);
    g_shared.push_back({this, QThread::currentThread(), std::move(read)});
}

DataFolder::SharedDatabases::~SharedDatabases()
{
    const QMutexLocker lock(&g_namedLock);
    g_shared.erase(std::remove_if(g_shared.begin(), g_shared.end(), [this](const Shared &s) { return s.owner == this; }), g_shared.end());
}

} // namespace tarvelo
