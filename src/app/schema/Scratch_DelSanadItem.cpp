// A work table of the workstation's scratch database.
#include "app/schema/ShellTables.h"

namespace tarvelo::schema {

void declare_Scratch_DelSanadItem(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Scratch;
    t.name = QStringLiteral("DelSanadItem");
    t.integer(QStringLiteral("RadifNumberSanad"));
    r.addTable(t);
}

} // namespace tarvelo::schema
