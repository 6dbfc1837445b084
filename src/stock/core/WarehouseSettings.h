#pragma once
#include "common/db/Database.h"

#include <QString>
#include <optional>

namespace tarvelo::stock {

// The year's warehouse settings row; all off when the year has none.
struct WarehouseSettings {
    bool exists = false;
    bool autoNumber = false;
    bool autoDate = false;
    bool stockNeeded = false; // MojodiTrue
    std::optional<QString> pricingRule; // NoeMasraf; nullopt when stored as null
};

WarehouseSettings warehouseSettings(const db::Database &main, int year);

} // namespace tarvelo::stock
