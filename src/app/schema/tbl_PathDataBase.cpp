// The workstation's path table: where the main database lives, the main
// window's background picture, and (in a column of its own, so the two no
// longer overwrite each other) the handheld-order exchange folder.
#include "app/schema/ShellTables.h"
#include "common/core/DataFolder.h"

namespace tarvelo::schema {

void declare_tbl_PathDataBase(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Path;
    t.name = QStringLiteral("tbl_PathDataBase");
    t.text(QStringLiteral("Path"), 1000)
        .text(QStringLiteral("PhotoPath"), 1000)
        .text(QStringLiteral("EmzaPath"), 1000)
        .text(QStringLiteral("ExchangePath"), 1000);
    r.addTable(t);

    // A new workstation starts with the data folder's own main database, so
    // the first start needs no path to be chosen. Named relative to the
    // folder: a copy of the folder opens its own copy of the database.
    r.addSeed({db::Role::Path, QStringLiteral("app"), [](const db::Database &d) {
                   if (d.scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_PathDataBase")).toInt() > 0)
                       return;
                   d.insert(QStringLiteral("tbl_PathDataBase"),
                            {{QStringLiteral("Path"), db::defaultFileName(db::Role::Main)},
                             {QStringLiteral("PhotoPath"), QString()},
                             {QStringLiteral("EmzaPath"), QString()},
                             {QStringLiteral("ExchangePath"), QString()}});
               }});
}

} // namespace tarvelo::schema
