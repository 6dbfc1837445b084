// Tables owned by the sales area. Each table is declared once, in full, here
// (or in a file of this folder called from here); other areas use it as it is.
#include "common/db/Schema.h"
#include "schema/AllSchemas.h"

namespace tarvelo::schema {

void declare_tblRepPoya(db::SchemaRegistry &r);
void declare_salesIndexes(db::SchemaRegistry &r);

void register_sales()
{
    db::SchemaRegistry::instance().registerArea(QStringLiteral("sales"), [](db::SchemaRegistry &r) {
        declare_tblRepPoya(r);
        declare_salesIndexes(r);
    });
}

} // namespace tarvelo::schema
