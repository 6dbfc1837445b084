// User groups: labels of users; no right is given to a group.
#include "app/schema/SecurityTables.h"

namespace tarvelo::schema {

void declare_tbl_Group(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Security;
    t.name = QStringLiteral("tbl_Group");
    t.identity(QStringLiteral("GroupCode"))
        .text(QStringLiteral("GroupName"), 255)
        .unique(QStringLiteral("tbl_Group_GroupName"), {QStringLiteral("GroupName")});
    r.addTable(t);
}

} // namespace tarvelo::schema
