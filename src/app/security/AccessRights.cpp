#include "app/security/AccessRights.h"
#include "app/security/Features.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace tarvelo::app::security {

AccessLevels AccessRights::derive(const QVector<TreeTick> &rows)
{
    AccessLevels levels;
    for (int f = 0; f < AccessLevels::kFeatureCount; ++f)
        levels.setLevel(f, level::None);

    // Which entry is which comes from the tree's shape, not from the level
    // values: a feature entry hangs under a top entry, a level entry under a
    // feature entry. A "no access" entry valued 1 is thus never mistaken
    // for its feature entry.
    QHash<int, int> parentOf;
    for (const TreeTick &r : rows)
        parentOf.insert(r.key, r.parent);

    QSet<int> featureTicked;
    QHash<int, int> levelTicked; // feature -> highest ticked level entry
    for (const TreeTick &r : rows) {
        if (!r.ticked || r.parent == 0)
            continue;
        if (r.feature < 0 || r.feature >= AccessLevels::kFeatureCount)
            continue;
        if (!parentOf.contains(r.parent))
            continue; // an entry whose parent is gone belongs to no feature
        if (parentOf.value(r.parent) == 0) {
            featureTicked.insert(r.feature);
            continue;
        }
        const int value = std::clamp(r.typeAccess.isNull() ? 0 : r.typeAccess.toInt(), 0, int(level::Full));
        levelTicked.insert(r.feature, std::max(levelTicked.value(r.feature, 0), value));
    }
    for (int f = 0; f < AccessLevels::kFeatureCount; ++f) {
        if (levelTicked.contains(f))
            levels.setLevel(f, levelTicked.value(f));
        else if (featureTicked.contains(f))
            levels.setLevel(f, level::Full);
    }
    return levels;
}

AccessLevels AccessRights::load(const db::Database &security, int userCode)
{
    const auto records = security.rows(QStringLiteral("SELECT KeySub, relativenSub, SortAccess, TypeAccess, TypeSelect "
                                                      "FROM UserMasterSub WHERE R_UserMaster = ? AND CodeSoftWare = ?"),
                                       {userCode, kSoftwareCode});
    QVector<TreeTick> rows;
    rows.reserve(records.size());
    for (const QSqlRecord &r : records) {
        TreeTick t;
        t.key = r.value(0).toInt();
        t.parent = r.value(1).isNull() ? 0 : r.value(1).toInt();
        t.feature = r.value(2).isNull() ? -1 : r.value(2).toInt();
        t.typeAccess = r.value(3);
        t.ticked = r.value(4).toInt() != 0;
        rows << t;
    }
    return derive(rows);
}

} // namespace tarvelo::app::security
