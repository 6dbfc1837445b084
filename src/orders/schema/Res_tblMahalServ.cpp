// Serve places offered by the order forms. No screen writes the table: a new
// database comes with its places.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblMahalServ(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblMahalServ");
    t.identity(QStringLiteral("IdMahalServ")).text(QStringLiteral("MahalServ"), 255, QString());
    r.addTable(t);

    r.addSeed({db::Role::Main, QStringLiteral("orders"), [](const db::Database &d) {
                   if (d.scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMahalServ")).toLongLong() > 0)
                       return;
                   for (const QString &place : {QStringLiteral("داخل رستوران"), QStringLiteral("بيرون بر")})
                       d.insert(QStringLiteral("Res_tblMahalServ"), {{QStringLiteral("MahalServ"), place}});
               }});
}

} // namespace tarvelo::schema
