/*
 * Adds all the definition tables to one registry in a single call.
 */
#include "app/schema/DefinitionTables.h"

namespace tarvelo::schema {

void declareDefinitionTables(db::SchemaRegistry &r)
{
    declare_Res_tblMahalSefaresh(r);
    declare_Tal_TalarName(r);
    // Refers by name to Res_tblMizGroup, which is added only at the end.
    declare_Res_tblMiz(r);
    declare_Res_tblTypeMenu(r);
    declare_Res_tblVahedServ(r);
    declare_Res_tblAnbarName(r);
    declare_ComMaqdar(r);
    declare_Res_tblMoshtariType(r);
    declare_Res_tblMahalCur(r);
    declare_Res_tblMizGroup(r);
}

} // namespace tarvelo::schema
