#pragma once
// Tables of the security database that hold the users, their groups and the
// access tree, with the shipped template tree and the first user.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_UserMaster(db::SchemaRegistry &r);
// What makes two login names the same name: letter case, blanks at the ends
// and runs of blanks, and Arabic ي/ك against Persian ی/ک do not count.
// UserMaster.UserNameKey holds it under a unique index.
QString loginNameKey(const QString &loginName);
void declare_tbl_Group(db::SchemaRegistry &r);
void declare_MasterSub(db::SchemaRegistry &r);
void declare_UserMasterSub(db::SchemaRegistry &r);
// The template tree and a first user who can log in, for a fresh database.
void seed_Security(db::SchemaRegistry &r);

inline void declare_securityTables(db::SchemaRegistry &r)
{
    declare_UserMaster(r);
    declare_tbl_Group(r);
    declare_MasterSub(r);
    declare_UserMasterSub(r);
    seed_Security(r);
}

} // namespace tarvelo::schema
