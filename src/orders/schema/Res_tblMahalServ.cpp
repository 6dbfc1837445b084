// Serving places offered by the simple order form; the rows come with the database.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblMahalServ(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblMahalServ");
    t.identity(QStringLiteral("IdMahalServ")).text(QStringLiteral("MahalServ"), 255, QString());
    r.addTable(t);
}

} // namespace tarvelo::schema
