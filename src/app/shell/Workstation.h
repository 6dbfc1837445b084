#pragma once
// Where this workstation's databases are: the path table (SetPath.db in the
// data folder) names the main database, a file or a postgresql:// URL. The
// shared roles follow the main database: beside it as files, or as schemas
// of the same server.
#include "common/db/Database.h"
#include "common/db/Role.h"

#include <QString>
#include <optional>

namespace tarvelo::app::shell {

struct PathRow {
    QString path;      // the main database
    QString photoPath; // the main window's background picture
    QString exchangePath;
};

class PathStore {
public:
    // The first row, or none when the table is empty.
    static std::optional<PathRow> read(const db::Database &pathDb);
    // Records the main database. An empty table gets its first row here.
    static void storePath(const db::Database &pathDb, const QString &path);
    // Records the background picture in every row (an empty table gets one).
    static void storePhotoPath(const db::Database &pathDb, const QString &photoPath);
    // Records the handheld-order exchange folder; kept apart from the picture.
    static void storeExchangePath(const db::Database &pathDb, const QString &folder);
};

// What the path table records for the main database at `path`: a file
// inside the data folder by its name relative to the folder, so a data
// folder copied or restored elsewhere opens its own database, never the
// original's; any other file by its absolute name; a URL as it is.
QString recordedMainPath(const QString &path);
// The main database a recorded path names: relative names inside the data folder.
QString resolvedMainPath(const QString &recorded);

// The location of `role` for a main database at `mainPath`: the role's own
// file in the data folder, or the same server when the main database is a URL.
QString locationOf(db::Role role, const QString &mainPath);

// The main database's location as the path table named it at start.
QString currentMainPath();
void setCurrentMainPath(const QString &path);

} // namespace tarvelo::app::shell
