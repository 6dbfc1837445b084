// Tables owned by the orders area. Each table is declared once, in full, here
// (or in a file of this folder called from here); other areas use it as it is.
#include "common/db/Schema.h"
#include "schema/AllSchemas.h"

namespace tarvelo::schema {

void declare_Res_tblSefareshSub(db::SchemaRegistry &r);
void declare_Res_tblSefareshSet(db::SchemaRegistry &r);
void declare_Res_Address(db::SchemaRegistry &r);
void declare_Res_tblMahalServ(db::SchemaRegistry &r);

void declare_Res_tblSefaresh(db::SchemaRegistry &r);
void declare_Log_OrderTables(db::SchemaRegistry &r);

void register_orders()
{
    db::SchemaRegistry::instance().registerArea(QStringLiteral("orders"), [](db::SchemaRegistry &r) {
        declare_Res_tblSefaresh(r);
        declare_Res_tblSefareshSub(r);
        declare_Res_tblSefareshSet(r);
        declare_Res_Address(r);
        declare_Res_tblMahalServ(r);
        // After the order tables: the change log copies their columns.
        declare_Log_OrderTables(r);
    });
}

} // namespace tarvelo::schema
