#pragma once
// Tables of the security database that hold the users, their groups and the
// access tree, with the shipped template tree and the first user.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_UserMaster(db::SchemaRegistry &r);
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
