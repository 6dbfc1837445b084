// The goods register's suggestion lists: categories and units. Their rows
// come with the database; nothing in the program writes them.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblType(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblType");
    t.identity(QStringLiteral("IdType")).text(QStringLiteral("TextType"), 255, QString());
    r.addTable(t);

    db::Table v;
    v.role = db::Role::Main;
    v.name = QStringLiteral("Res_tblVahedMaster");
    v.identity(QStringLiteral("IdVahedMaster")).text(QStringLiteral("VahedMaster"), 255, QString());
    r.addTable(v);
}

} // namespace tarvelo::schema
