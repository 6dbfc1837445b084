// Tables owned by the orders area. Each table is declared once, in full, here
// (or in a file of this folder called from here); other areas use it as it is.
#include "common/db/Schema.h"
#include "schema/AllSchemas.h"

namespace tarvelo::schema {

void declare_Res_tblSefaresh(db::SchemaRegistry &r);

void register_orders()
{
    db::SchemaRegistry::instance().registerArea(QStringLiteral("orders"), [](db::SchemaRegistry &r) {
        declare_Res_tblSefaresh(r);
    });
}

} // namespace tarvelo::schema
