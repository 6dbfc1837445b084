// Each user's copy of the access tree; a ticked row grants its level.
#include "app/schema/SecurityTables.h"

namespace tarvelo::schema {

void declare_UserMasterSub(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Security;
    t.name = QStringLiteral("UserMasterSub");
    t.integer(QStringLiteral("KeySub")).notNull()
        .integer(QStringLiteral("relativenSub"), 0)
        .text(QStringLiteral("TextSub"), 255)
        .text(QStringLiteral("CodPath"), 255)
        .integer(QStringLiteral("TypeAccess"), 0)
        .integer(QStringLiteral("R_UserMaster")).notNull()
        .integer(QStringLiteral("CodeSoftWare")).notNull()
        .integer(QStringLiteral("SortAccess"), 0)
        .yesNo(QStringLiteral("TypeSelect"))
        // One row per user and entry: a second copy of the template for the
        // same user (two workstations opening a new user at once) fails
        // instead of doubling the tree.
        .key({QStringLiteral("R_UserMaster"), QStringLiteral("CodeSoftWare"), QStringLiteral("KeySub")});
    r.addTable(t);
}

} // namespace tarvelo::schema
