#pragma once
// User groups: labels of users in the security database.
#include "common/db/Database.h"
#include "common/session/AccessLevels.h"

#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo::app::security {

struct GroupRecord {
    int code = 0;  // GroupCode
    QString name;  // GroupName
};

class GroupService {
public:
    // Ordered by name.
    static QVector<GroupRecord> list(const db::Database &security);
    static std::optional<GroupRecord> find(const db::Database &security, int code);
    // Adds (no `code`) or renames a group; needs the edit level of the
    // administration feature. Refuses an empty name and a name another group
    // has. Returns the group's code.
    static int save(const db::Database &security, const AccessLevels &access, const QString &name,
                    std::optional<int> code);
    // Deletes the group, whether or not users belong to it (they keep its
    // name until they are saved with another group).
    static void remove(const db::Database &security, const AccessLevels &access, int code);
};

} // namespace tarvelo::app::security
