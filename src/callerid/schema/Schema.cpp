// Tables owned by the callerid area. Each table is declared once, in full, here
// (or in a file of this folder called from here); other areas use it as it is.
#include "common/db/Schema.h"
#include "schema/AllSchemas.h"

namespace tarvelo::schema {

void declare_Res_CallerID(db::SchemaRegistry &r);
void declare_Res_CallerIDSave(db::SchemaRegistry &r);

void register_callerid()
{
    db::SchemaRegistry::instance().registerArea(QStringLiteral("callerid"), [](db::SchemaRegistry &r) {
        declare_Res_CallerID(r);
        declare_Res_CallerIDSave(r);
    });
}

} // namespace tarvelo::schema
