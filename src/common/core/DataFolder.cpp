#include "common/core/DataFolder.h"
#include "common/core/AppError.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarvelo {
namespace {
QString g_path;
QString g_scratch;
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

} // namespace tarvelo
