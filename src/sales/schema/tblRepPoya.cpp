// User-designed report layouts registered by path and Persian name.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_tblRepPoya(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("tblRepPoya");
    t.identity(QStringLiteral("IdRep"))
        .text(QStringLiteral("FarsiName"), 255, QString())
        .text(QStringLiteral("NameAndAddress"), 255, QString());
    r.addTable(t);
}

} // namespace tarvelo::schema
