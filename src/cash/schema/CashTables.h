/*
 * Declares the functions that each add one cash table to the schema registry; the cash area's
 * registration calls them.
 */
#pragma once
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblSandogh(db::SchemaRegistry &r);
void declare_Res_tblPersonel(db::SchemaRegistry &r);
void declare_Res_tblSemat(db::SchemaRegistry &r);
void declare_Res_tblVariz(db::SchemaRegistry &r);
void declare_Res_tblPoz(db::SchemaRegistry &r);
void declare_Res_tblPozFact(db::SchemaRegistry &r);

} // namespace tarvelo::schema
