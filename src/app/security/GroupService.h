#pragma once
// User groups: labels of users in the security database.
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/session/AccessLevels.h"

#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo::app::security {

struct GroupRecord {
    int code = 0;  // GroupCode
    QString name;  // GroupName
    // The group's version from the read that gave it, for its rename or delete.
    std::optional<db::Loaded> version;
};

class GroupService {
public:
    // Ordered by name.
    static QVector<GroupRecord> list(const db::Database &security);
    static std::optional<GroupRecord> find(const db::Database &security, int code);
    // Adds a group; needs the edit level of the administration feature.
    // Refuses an empty name and a name another group has. Returns its code.
    static int add(const db::Database &security, const AccessLevels &access, const QString &name);
    // Renames group `code` as the screen loaded it (`loaded`, stampOf(code)):
    // checked as add, and a group another workstation renamed or deleted
    // since is refused.
    static void rename(const db::Database &security, const AccessLevels &access, int code, const QString &name,
                       const db::Loaded &loaded);
    // Deletes the group, whether or not users belong to it (they keep its
    // name until they are saved with another group); checked as rename is.
    static void remove(const db::Database &security, const AccessLevels &access, int code, const db::Loaded &loaded);
    // The stamp of the group as a screen shows it, taken before it reads it.
    static db::Loaded stampOf(const db::Database &security, int code);
};

} // namespace tarvelo::app::security
