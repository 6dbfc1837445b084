#pragma once
// Tables of the settings, print routes and invoice texts.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblSetSoft(db::SchemaRegistry &r);
void declare_Res_tblAnbarSet(db::SchemaRegistry &r);
void declare_Res_Printer(db::SchemaRegistry &r);
void declare_Res_Jomleh(db::SchemaRegistry &r);
void declare_Res_Sher(db::SchemaRegistry &r);
void declare_tbl_Word(db::SchemaRegistry &r);
void declare_tbl_CompanyNameRes(db::SchemaRegistry &r);

// All of the above.
void declareSettingsTables(db::SchemaRegistry &r);

// Adds the one settings row with the values a new row is given, when the
// table has none. Returns true when it added the row.
bool ensureSetSoftRow(const db::Database &main);

} // namespace tarvelo::schema
