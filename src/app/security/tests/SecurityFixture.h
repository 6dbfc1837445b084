#pragma once
#include "app/security/GroupService.h"
#include "app/security/UserService.h"
#include "common/testing/TestDatabase.h"

namespace tarvelo::app::security::testing {

// A fresh security database (template tree and first user seeded), a
// logged-in session with full access, and a group to put users in.
class SecurityTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Security});
        groupCode = GroupService::add(sec(), session.access, group);
    }
    const db::Database &sec() const { return database(db::Role::Security); }

    int addUser(const QString &login, const QString &password = QString(), bool off = false)
    {
        UserInput in;
        in.fullName = QStringLiteral("شخص ") + login;
        in.loginName = login;
        in.groupName = group;
        in.password = password;
        in.passwordRepeat = password;
        in.off = off;
        return UserService::add(sec(), session.access, in, session.userName);
    }

    QString group = QStringLiteral("صندوقداران");
    int groupCode = 0;
};

} // namespace tarvelo::app::security::testing
