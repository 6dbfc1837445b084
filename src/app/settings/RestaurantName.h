#pragma once
// The restaurant name (tbl_CompanyNameRes of the security database), read
// at start into Session::restaurantName.
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/session/Session.h"

namespace tarvelo::app::settings {

inline constexpr int kRestaurantNameFeature = 23;
// What the name's column holds.
inline constexpr int kLongestRestaurantName = 255;

class RestaurantName {
public:
    // The stored name; empty when the row or the name is missing.
    static QString load(const db::Database &security);
    // The version of the stored name, taken before a screen reads it.
    static db::Loaded stampOf(const db::Database &security);
    // Stores a new name over the one the screen loaded (`loaded`, stampOf):
    // needs the edit level for feature 23, an empty name is refused, and so
    // is a name another workstation changed since. Uses it on this
    // workstation from now on; the others read it at their next start.
    static void save(Session &session, const QString &name, const db::Loaded &loaded);
};

} // namespace tarvelo::app::settings
