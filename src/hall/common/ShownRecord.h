#pragma once
#include "common/db/RowStamp.h"
#include "common/ui/record/RecordController.h"

#include <QString>

#include <functional>
#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

// Whether the user's level on `feature` reaches `level`. When it does not,
// the refusal the write service would give is said and the answer is false:
// a screen refuses before anything is typed.
bool mayWrite(const Session &session, int feature, int level, const QString &refusal);

// Runs the save or delete of the record a screen shows. Refused because
// another workstation changed the record since the screen loaded it, it says
// so, runs `showStored` so the screen shows the record as stored, and gives
// false; any other refusal goes on to the caller.
inline bool writeShownRecord(const std::function<void()> &write, const std::function<void()> &showStored)
{
    return ui::RecordController::writeShown(write, showStored, ui::RecordController::ChangedElsewhere::Tell);
}

// The version of the record a screen shows, for its update or delete: a
// screen that shows none is told, inside writeShownRecord, that another
// workstation changed it.
using db::shownVersion;

} // namespace tarvelo::hall
