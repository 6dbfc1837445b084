#pragma once
#include "common/db/Connections.h"
#include "common/session/AccessLevels.h"
#include "common/session/SettingsCache.h"

#include <QString>

namespace tarvelo {

// The login state: who is working, in which fiscal year and cash box, on
// which working date, with which settings and connections. Filled by the
// login and the main window's start; there is no global one: services and
// screens are handed the session they work for.
class Session {
public:
    db::Connections connections;

    int userCode = 0;        // CurrentUserCode
    QString userName;        // CurrentUserName
    AccessLevels access;     // UserAccessLevels
    QString fiscalYear;      // CurrentYearWork, four digits
    QString cashBox;         // CashBoxName
    int cashBoxCode = 0;
    QString workingDate;     // TodayShamsi, yyyy/mm/dd
    QString restaurantName;  // RestaurantName
    SettingsCache settings;  // SettingsCache
    QString dataFolder;

    const db::Database &main() const { return connections.get(db::Role::Main); }
    const db::Database &security() const { return connections.get(db::Role::Security); }
    const db::Database &scratch() const { return connections.get(db::Role::Scratch); }
    const db::Database &database(db::Role role) const { return connections.get(role); }
};

} // namespace tarvelo
