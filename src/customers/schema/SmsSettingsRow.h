#pragma once
#include "common/db/Database.h"

namespace tarvelo::schema {

// The SMS settings row as a new installation ships it, and as the settings
// screen creates it where none exists: every column but the queue database.
db::ColumnValues smsSettingsNewRow();

} // namespace tarvelo::schema
