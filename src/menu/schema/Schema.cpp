// Tables owned by the menu area. Each table is declared once, in full, here
// (or in a file of this folder called from here); other areas use it as it is.
#include "common/db/Schema.h"
#include "schema/AllSchemas.h"

namespace tarvelo::schema {

void declare_Res_tblGhaza(db::SchemaRegistry &r);
void declare_Res_tblGhazaSub(db::SchemaRegistry &r);
void declare_Res_tblGhazaDate(db::SchemaRegistry &r);

void register_menu()
{
    db::SchemaRegistry::instance().registerArea(QStringLiteral("menu"), [](db::SchemaRegistry &r) {
        declare_Res_tblGhaza(r);
        declare_Res_tblGhazaSub(r);
        declare_Res_tblGhazaDate(r);
    });
}

} // namespace tarvelo::schema
