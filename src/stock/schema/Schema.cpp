// Tables owned by the stock area. Each table is declared once, in full, here
// (or in a file of this folder called from here); other areas use it as it is.
#include "common/db/Schema.h"
#include "schema/AllSchemas.h"

namespace tarvelo::schema {

void register_stock()
{
    db::SchemaRegistry::instance().registerArea(QStringLiteral("stock"), [](db::SchemaRegistry &r) {
        Q_UNUSED(r);
    });
}

} // namespace tarvelo::schema
