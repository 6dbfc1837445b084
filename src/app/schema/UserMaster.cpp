// The users: login name, password hash, group and the three flags.
#include "app/schema/SecurityTables.h"

namespace tarvelo::schema {

void declare_UserMaster(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Security;
    t.name = QStringLiteral("UserMaster");
    t.identity(QStringLiteral("MasterID"))
        .text(QStringLiteral("UserNameMaster"), 255)
        .integer(QStringLiteral("R_CompanyId"))
        .text(QStringLiteral("UserNameSecu"), 255)
        .text(QStringLiteral("GroupNameSecu"), 255)
        .integer(QStringLiteral("R_GroupCode"), 0)
        // A libsodium hash, never the password itself.
        .text(QStringLiteral("PasswordSecu"), 255)
        .yesNo(QStringLiteral("UserOff"))
        .yesNo(QStringLiteral("UserNoChangePas"))
        .yesNo(QStringLiteral("UserAdminSecu"))
        .index(QStringLiteral("UserMaster_UserNameSecu"), {QStringLiteral("UserNameSecu")});
    r.addTable(t);
}

} // namespace tarvelo::schema
