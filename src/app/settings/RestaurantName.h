#pragma once
// The restaurant name (tbl_CompanyNameRes of the security database), read
// at start into Session::restaurantName.
#include "common/db/Database.h"
#include "common/session/Session.h"

namespace tarvelo::app::settings {

inline constexpr int kRestaurantNameFeature = 23;
// What the name's column holds.
inline constexpr int kLongestRestaurantName = 255;

class RestaurantName {
public:
    // The stored name; empty when the row or the name is missing.
    static QString load(const db::Database &security);
    // Stores a new name (needs the edit level for feature 23; an empty name
    // is refused) and uses it on this workstation from now on; the others
    // read it at their next start.
    static void save(Session &session, const QString &name);
};

} // namespace tarvelo::app::settings
