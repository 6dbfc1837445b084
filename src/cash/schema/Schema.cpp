// Tables owned by the cash area. Each table is declared once, in full, here
// (or in a file of this folder called from here); other areas use it as it is.
#include "common/db/Schema.h"
#include "schema/AllSchemas.h"
#include "cash/schema/CashTables.h"

namespace tarvelo::schema {

void declare_Res_tblHazineh(db::SchemaRegistry &r);
void declare_Res_tblHazinehDesc(db::SchemaRegistry &r);
void declare_Res_tblHazinehSanad(db::SchemaRegistry &r);

void register_cash()
{
    db::SchemaRegistry::instance().registerArea(QStringLiteral("cash"), [](db::SchemaRegistry &r) {
        declare_Res_tblSandogh(r);
        declare_Res_tblPersonel(r);
        declare_Res_tblSemat(r);
        declare_Res_tblVariz(r);
        declare_Res_tblPoz(r);
        declare_Res_tblPozFact(r);
        declare_Res_tblHazineh(r);
        declare_Res_tblHazinehDesc(r);
        declare_Res_tblHazinehSanad(r);
    });
}

} // namespace tarvelo::schema
