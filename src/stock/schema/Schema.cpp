// Tables owned by the stock area. Each table is declared once, in full, here
// (or in a file of this folder called from here); other areas use it as it is.
#include "common/db/Schema.h"
#include "schema/AllSchemas.h"

namespace tarvelo::schema {

void declare_Res_tblAnbarSanad(db::SchemaRegistry &r);
void declare_Res_tblAnbarSanadSub(db::SchemaRegistry &r);
void declare_Res_tblKala(db::SchemaRegistry &r);
void declare_Res_tblTolid(db::SchemaRegistry &r);
void declare_Res_tblType(db::SchemaRegistry &r);

void register_stock()
{
    db::SchemaRegistry::instance().registerArea(QStringLiteral("stock"), [](db::SchemaRegistry &r) {
        declare_Res_tblAnbarSanad(r);
        declare_Res_tblAnbarSanadSub(r);
        declare_Res_tblKala(r);
        declare_Res_tblTolid(r);
        declare_Res_tblType(r);
    });
}

} // namespace tarvelo::schema
