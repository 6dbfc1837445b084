#pragma once
#include <QString>

namespace tarvelo::db {

// Each database file of the system is a role. Path and Scratch always stay
// local SQLite; the shared roles may live on a PostgreSQL server, one schema each.
enum class Role {
    Path,     // SetPath.db, per workstation
    Security, // Security.db: users, rights, cash boxes, fiscal years
    Main,     // Restaurant.db: business data and accounting
    CallerId, // CallerID.db: caller-ID settings and the call log
    Log,      // log.db: order change log
    Sms,      // the SMS queue database named in the SMS settings
    Scratch,  // the workstation's scratch database (per OS user)
    Sibling,  // a sibling program's database (voucher transfer, caller lookup)
    Year,     // a per-year accounting database
};

QString roleName(Role role);          // "Main", "Security", ...
QString defaultFileName(Role role);   // "Restaurant.db", ...
QString defaultSchemaName(Role role); // "restaurant", "security", ...
bool isAlwaysLocal(Role role);

} // namespace tarvelo::db
