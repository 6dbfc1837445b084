#pragma once
// User groups: labels of users in the security database.
#include "common/db/Database.h"
#include "common/session/AccessLevels.h"

#include <QByteArray>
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
    // `loaded`, stampOf(code) when the screen read the group: one another
    // workstation renamed or deleted since is refused (empty: not compared).
    static int save(const db::Database &security, const AccessLevels &access, const QString &name,
                    std::optional<int> code, const QByteArray &loaded = {});
    // Deletes the group, whether or not users belong to it (they keep its
    // name until they are saved with another group); checked as save is.
    static void remove(const db::Database &security, const AccessLevels &access, int code, const QByteArray &loaded = {});
    // The stamp of the group as a screen shows it, taken before it reads it.
    static QByteArray stampOf(const db::Database &security, int code);
};

} // namespace tarvelo::app::security
