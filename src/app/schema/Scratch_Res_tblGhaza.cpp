// A work table of the workstation's scratch database.
#include "app/schema/ShellTables.h"

namespace tarvelo::schema {

void declare_Scratch_Res_tblGhaza(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Scratch;
    t.name = QStringLiteral("Res_tblGhaza");
    t.integer(QStringLiteral("CodeGhaza"))
        .text(QStringLiteral("NameGhaza"), 255)
        .text(QStringLiteral("DasteGhaza"), 255)
        .text(QStringLiteral("VahedGhaza"), 255);
    r.addTable(t);
}

} // namespace tarvelo::schema
