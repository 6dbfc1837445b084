/*
 * Reads and writes the path table and turns a recorded main path into database locations.
 * recordedMainPath gives the form to store and resolvedMainPath undoes it; locationOf derives a
 * role's location from the main one. The current main path is state of the whole process, empty
 * until setCurrentMainPath runs.
 */
#include "app/shell/Workstation.h"
#include "common/core/DataFolder.h"
#include "common/db/Transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace tarvelo::app::shell {

std::optional<PathRow> PathStore::read(const db::Database &pathDb)
{
    const auto r = pathDb.row(QStringLiteral("SELECT Path, PhotoPath, ExchangePath FROM tbl_PathDataBase LIMIT 1"));
    if (!r)
        return std::nullopt;
    // The main database the workstation names is one of the program's, opened or not.
    DataFolder::nameDatabase(resolvedMainPath(r->value(0).toString()));
    // The path goes back as stored, possibly relative; only the name given to DataFolder above is
    // resolved.
    return PathRow{r->value(0).toString(), r->value(1).toString(), r->value(2).toString()};
}

namespace {
// The UPDATE has no WHERE, so it sets the column in every row; zero affected rows means an empty
// table, and the first row is inserted in the same transaction. The column name is pasted into the
// SQL and must be a literal from this file, while the value is bound.
void storeColumn(const db::Database &pathDb, const QString &column, const QString &value)
{
    db::inTransaction(pathDb, openWrite(OpenWrite::Workstation), [&] {
        if (pathDb.execAffected(QStringLiteral("UPDATE tbl_PathDataBase SET %1 = ?").arg(column), {value}) == 0)
            pathDb.insert(QStringLiteral("tbl_PathDataBase"), {{column, value}});
    });
}
} // namespace

void PathStore::storePath(const db::Database &pathDb, const QString &path)
{
    storeColumn(pathDb, QStringLiteral("Path"), path);
    // Chosen for the next start: no dialog writes over it meanwhile.
    DataFolder::nameDatabase(resolvedMainPath(path));
}
void PathStore::storePhotoPath(const db::Database &pathDb, const QString &p) { storeColumn(pathDb, QStringLiteral("PhotoPath"), p); }
void PathStore::storeExchangePath(const db::Database &pathDb, const QString &f) { storeColumn(pathDb, QStringLiteral("ExchangePath"), f); }

QString recordedMainPath(const QString &path)
{
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty() || db::isPostgresUrl(trimmed))
        return trimmed;
    const QString folder = QFileInfo(DataFolder::path()).absoluteFilePath();
    const QString file = QFileInfo(QDir(folder).absoluteFilePath(trimmed)).absoluteFilePath();
    const QString relative = QDir(folder).relativeFilePath(file);
    // With the folder /srv/data, /srv/data/a.db is recorded as a.db, while /srv/x/a.db gives
    // ../x/a.db and keeps its absolute name. The last test covers another Windows drive, where
    // relativeFilePath returns an absolute path.
    if (relative.startsWith(QLatin1String("../")) || relative == QLatin1String("..") || QDir::isAbsolutePath(relative))
        return file;
    return relative;
}

QString resolvedMainPath(const QString &recorded)
{
    const QString trimmed = recorded.trimmed();
    if (trimmed.isEmpty() || db::isPostgresUrl(trimmed))
        return trimmed;
    // An absolute name passes through unchanged; only a relative one is joined to the folder.
    return QDir(DataFolder::path()).absoluteFilePath(trimmed);
}

QString locationOf(db::Role role, const QString &mainPath)
{
    if (db::isPostgresUrl(mainPath) && !db::isAlwaysLocal(role)) {
        // A URL that names the main database's schema names the other roles'
        // schemas the same way (same prefix, their own name).
        const QString mainSchema = db::defaultSchemaName(db::Role::Main);
        // If the main schema were named main and the role's own sec, ?schema=shop_main would
        // become ?schema=shop_sec. A URL whose schema doesn't end in the main name comes back
        // unchanged.
        const QRegularExpression named(QStringLiteral("([?&]schema=[^&]*)") + QRegularExpression::escape(mainSchema) + QStringLiteral("(&|$)"));
        QString url = mainPath;
        url.replace(named, QStringLiteral("\\1") + db::defaultSchemaName(role) + QStringLiteral("\\2"));
        return url;
    }
    return DataFolder::file(db::defaultFileName(role));
}

namespace {
QString g_mainPath;
}
QString currentMainPath() { return g_mainPath; }
void setCurrentMainPath(const QString &path) { g_mainPath = path; }

} // namespace tarvelo::app::shell
