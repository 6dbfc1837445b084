// Tables owned by the hall area. Each table is declared once, in full, here
// (or in a file of this folder called from here); other areas use it as it is.
#include "common/db/Schema.h"
#include "schema/AllSchemas.h"

namespace tarvelo::schema {

void declare_Tal_Qarardad(db::SchemaRegistry &r);
void declare_Tal_QarardadSubMenu(db::SchemaRegistry &r);
void declare_Tal_Taqvim(db::SchemaRegistry &r);
void declare_Tal_CurQTalar(db::SchemaRegistry &r);
void declare_Tal_ZamanMarasem(db::SchemaRegistry &r);
void declare_Tal_Radirada(db::SchemaRegistry &r);
void declare_Res_tblGuestHamrah(db::SchemaRegistry &r);
void declare_Res_tblGharardad(db::SchemaRegistry &r);
void declare_Res_tblGharardadSub(db::SchemaRegistry &r);
void declare_Tal_Menu(db::SchemaRegistry &r);
void declare_Tal_MenuSub(db::SchemaRegistry &r);
void declare_Tal_QararKh(db::SchemaRegistry &r);
void declare_Tal_AccCode(db::SchemaRegistry &r);
void declare_Res_tblRezerv(db::SchemaRegistry &r);
void declare_Res_tblGuest(db::SchemaRegistry &r);

void register_hall()
{
    db::SchemaRegistry::instance().registerArea(QStringLiteral("hall"), [](db::SchemaRegistry &r) {
        declare_Tal_Qarardad(r);
        declare_Tal_QarardadSubMenu(r);
        declare_Tal_Taqvim(r);
        declare_Tal_CurQTalar(r);
        declare_Tal_ZamanMarasem(r);
        declare_Tal_Radirada(r);
        declare_Res_tblGuestHamrah(r);
        declare_Res_tblGharardad(r);
        declare_Res_tblGharardadSub(r);
        declare_Tal_Menu(r);
        declare_Tal_MenuSub(r);
        declare_Tal_QararKh(r);
        declare_Tal_AccCode(r);
        declare_Res_tblRezerv(r);
        declare_Res_tblGuest(r);
    });
}

} // namespace tarvelo::schema
