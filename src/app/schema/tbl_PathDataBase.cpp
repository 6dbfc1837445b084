// The workstation's path table: where the main database lives, the main
// window's background picture, and (in a column of its own, so the two no
// longer overwrite each other) the handheld-order exchange folder.
#include "app/schema/ShellTables.h"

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
}

} // namespace tarvelo::schema
