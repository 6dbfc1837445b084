#pragma once
// A user's access tree: made from the template on first use, its ticks
// saved from the access tab, and the path codes of the template rebuilt.
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/session/AccessLevels.h"

#include <QPair>
#include <QString>
#include <QVector>

namespace tarvelo::app::security {

struct TreeNode {
    int key = 0;      // KeySub
    int parent = 0;   // relativenSub; 0 for a top entry
    QString text;     // TextSub
    int feature = 0;  // SortAccess
    int typeAccess = 0;
    bool ticked = false;
};

class AccessTree {
public:
    // The user's rows of this program in the order the tree shows them: top
    // entries first (always unticked), then every other entry, each by
    // feature number and key. A user without rows gets the template first,
    // which whoever may see the users' trees may have copied.
    static QVector<TreeNode> load(const db::Database &security, const AccessLevels &access, int userCode);
    static bool hasRows(const db::Database &security, int userCode);
    // Copies the template entries of this program to the user, nothing ticked:
    // it gives him no right, so the view level of the users screen is enough.
    static void copyTemplate(const db::Database &security, const AccessLevels &access, int userCode);
    // Stores the ticks (key, ticked) of the user's rows, all or nothing;
    // needs the edit level of the administration feature. `loaded`,
    // stampOf(userCode) when the tab read the tree: ticks another workstation
    // saved since are refused. Returns the ticks' version as written.
    static db::Loaded saveTicks(const db::Database &security, const AccessLevels &access, int userCode,
                          const QVector<QPair<int, bool>> &ticks, const db::Loaded &loaded);
    // The stamp of the user's ticks, taken before the tab reads them.
    static db::Loaded stampOf(const db::Database &security, int userCode);
    // Rewrites CodPath of every template row, of every program: "A" + key,
    // followed by "A" + parent key when the entry has a parent.
    static void buildCoding(const db::Database &security, const AccessLevels &access);
};

} // namespace tarvelo::app::security
