#include "callerid/console/ConsoleStart.h"

#include "common/core/DataFolder.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrlQuery>

namespace tarvelo::callerid {

QString consoleDatabaseLocation(const QString &mainPath)
{
    if (!db::isPostgresUrl(mainPath))
        return DataFolder::file(db::defaultFileName(db::Role::CallerId));
    // The same server; the schema is the caller-ID role's own (with the main
    // schema's prefix, when the URL names one).
    const QString mainSchema = db::defaultSchemaName(db::Role::Main);
    QString url = mainPath;
    url.replace(QRegularExpression(QStringLiteral("([?&]schema=[^&]*)") + QRegularExpression::escape(mainSchema)
                                   + QStringLiteral("(&|$)")),
                QStringLiteral("\\1") + db::defaultSchemaName(db::Role::CallerId) + QStringLiteral("\\2"));
    return url;
}

QString mainPathOfWorkstation()
{
    const QString file = DataFolder::file(db::defaultFileName(db::Role::Path));
    if (!QFileInfo::exists(file))
        return {};
    db::Database path = db::Database::open(db::Role::Path, db::Location::sqliteFile(file), QStringLiteral("callerid-path"));
    QString main;
    if (path.tableExists(QStringLiteral("tbl_PathDataBase")))
        main = path.scalar(QStringLiteral("SELECT Path FROM tbl_PathDataBase LIMIT 1")).toString();
    path.close();
    return main;
}

} // namespace tarvelo::callerid
