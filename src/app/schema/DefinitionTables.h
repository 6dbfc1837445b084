/*
 * Offers one function per definition table, each adding its table to the given registry, and one
 * that calls them all.
 */
#pragma once

namespace tarvelo::db {
// Naming the class is enough for reference parameters; files that use the registry include
// common/db/Schema.h.
class SchemaRegistry;
}

namespace tarvelo::schema {

// The definition lists' tables, one file each.
void declare_Res_tblMahalSefaresh(db::SchemaRegistry &r);
void declare_Tal_TalarName(db::SchemaRegistry &r);
void declare_Res_tblMiz(db::SchemaRegistry &r);
void declare_Res_tblTypeMenu(db::SchemaRegistry &r);
void declare_Res_tblVahedServ(db::SchemaRegistry &r);
void declare_Res_tblAnbarName(db::SchemaRegistry &r);
void declare_ComMaqdar(db::SchemaRegistry &r);
void declare_Res_tblMoshtariType(db::SchemaRegistry &r);
void declare_Res_tblMahalCur(db::SchemaRegistry &r);
void declare_Res_tblMizGroup(db::SchemaRegistry &r);

// All of the above.
void declareDefinitionTables(db::SchemaRegistry &r);

} // namespace tarvelo::schema
