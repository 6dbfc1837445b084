/*
 * Maps each database role to its fixed names and to whether it must stay local, through pure
 * functions that share no state, so a new role needs a case in each of the three switches.
 */
#include "common/db/Role.h"

namespace tarvelo::db {

QString roleName(Role role)
{
    // With no default label, a compiler that checks enum switches can warn when a role has no
    // case.
    switch (role) {
    case Role::Path: return QStringLiteral("Path");
    case Role::Security: return QStringLiteral("Security");
    case Role::Main: return QStringLiteral("Main");
    case Role::CallerId: return QStringLiteral("CallerId");
    case Role::Log: return QStringLiteral("Log");
    case Role::Sms: return QStringLiteral("Sms");
    case Role::Scratch: return QStringLiteral("Scratch");
    case Role::Sibling: return QStringLiteral("Sibling");
    case Role::Year: return QStringLiteral("Year");
    }
    // Reached only by a value outside the enumerators, such as a cast integer; the caller then
    // gets a null string, not an error.
    return {};
}

QString defaultFileName(Role role)
{
    switch (role) {
    case Role::Path: return QStringLiteral("SetPath.db");
    case Role::Security: return QStringLiteral("Security.db");
    case Role::Main: return QStringLiteral("Restaurant.db");
    case Role::CallerId: return QStringLiteral("CallerID.db");
    case Role::Log: return QStringLiteral("log.db");
    case Role::Sms: return QStringLiteral("Sms.db");
    case Role::Scratch: return QStringLiteral("TpRes.db");
    case Role::Sibling: return QStringLiteral("Sibling.db");
    case Role::Year: return QStringLiteral("Year.db");
    }
    return {};
}

// Not derivable from the file name: Log is log.db but changelog, Year is Year.db but yeardata.
QString defaultSchemaName(Role role)
{
    switch (role) {
    case Role::Path: return QStringLiteral("setpath");
    case Role::Security: return QStringLiteral("security");
    case Role::Main: return QStringLiteral("restaurant");
    case Role::CallerId: return QStringLiteral("callerid");
    case Role::Log: return QStringLiteral("changelog");
    case Role::Sms: return QStringLiteral("sms");
    case Role::Scratch: return QStringLiteral("scratch");
    case Role::Sibling: return QStringLiteral("sibling");
    case Role::Year: return QStringLiteral("yeardata");
    }
    return {};
}

// A role added to the enum counts as shareable until it is named here, and no switch warning
// points that out.
bool isAlwaysLocal(Role role) { return role == Role::Path || role == Role::Scratch; }

} // namespace tarvelo::db
