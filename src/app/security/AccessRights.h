#pragma once
// The user's level per feature, derived from the ticks of his access tree.
#include "common/db/Database.h"
#include "common/session/AccessLevels.h"

#include <QVector>

namespace tarvelo::app::security {

// One row of a user's tree as the derivation reads it.
struct TreeTick {
    int key = 0;
    int parent = 0;      // 0: a top entry
    int feature = 0;     // SortAccess
    QVariant typeAccess; // the level a tick on a level entry grants
    bool ticked = false;
};

class AccessRights {
public:
    // Every feature starts at 0. A ticked level entry gives its feature that
    // entry's level (the highest when several are ticked); a ticked feature
    // entry with no ticked level entry gives full access; nothing ticked
    // leaves 0. Rows of feature numbers outside 0..40 are passed over, and
    // level values are held to 0..5, so no stored row can stop a login.
    static AccessLevels derive(const QVector<TreeTick> &rows);
    // The derivation over the user's rows of this program.
    static AccessLevels load(const db::Database &security, int userCode);
};

} // namespace tarvelo::app::security
