// A work table of the workstation's scratch database.
#include "app/schema/ShellTables.h"

namespace tarvelo::schema {

void declare_Scratch_SumKala(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Scratch;
    t.name = QStringLiteral("SumKala");
    t.integer(QStringLiteral("CodeKala"))
        .number(QStringLiteral("MeghdarKala"));
    r.addTable(t);
}

} // namespace tarvelo::schema
