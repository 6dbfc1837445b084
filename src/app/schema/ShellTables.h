#pragma once
// Tables of the application shell: the workstation's path table, the help
// topics and the work tables of the per-user scratch database.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_tbl_PathDataBase(db::SchemaRegistry &r);
void declare_tblHelp(db::SchemaRegistry &r);
// Scratch tables are prefixed: some share their name with a main-database table.
void declare_Scratch_SetSefareshEsay(db::SchemaRegistry &r);
void declare_Scratch_DelSanadItem(db::SchemaRegistry &r);
void declare_Scratch_SumKala(db::SchemaRegistry &r);
void declare_Scratch_AccMaster(db::SchemaRegistry &r);
void declare_Scratch_AccSubMaster(db::SchemaRegistry &r);
void declare_Scratch_SodoZiyan(db::SchemaRegistry &r);
void declare_Scratch_Res_tblSefareshSub(db::SchemaRegistry &r);
void declare_Scratch_Res_tblGhaza(db::SchemaRegistry &r);
void declare_Scratch_Res_tblGhazaKarmandi(db::SchemaRegistry &r);
void declare_Scratch_Res_tblGhazaKarmandiEnd(db::SchemaRegistry &r);
void declare_Scratch_Res_RepKarmandi(db::SchemaRegistry &r);

inline void declare_shellTables(db::SchemaRegistry &r)
{
    declare_tbl_PathDataBase(r);
    declare_tblHelp(r);
    declare_Scratch_SetSefareshEsay(r);
    declare_Scratch_DelSanadItem(r);
    declare_Scratch_SumKala(r);
    declare_Scratch_AccMaster(r);
    declare_Scratch_AccSubMaster(r);
    declare_Scratch_SodoZiyan(r);
    declare_Scratch_Res_tblSefareshSub(r);
    declare_Scratch_Res_tblGhaza(r);
    declare_Scratch_Res_tblGhazaKarmandi(r);
    declare_Scratch_Res_tblGhazaKarmandiEnd(r);
    declare_Scratch_Res_RepKarmandi(r);
}

} // namespace tarvelo::schema
