// Positions offered for a person. No screen edits them; the database comes
// with them, and the courier position must be among them for couriers to exist.
#include "cash/schema/CashTables.h"
#include "cash/core/Texts.h"

namespace tarvelo::schema {

void declare_Res_tblSemat(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblSemat");
    t.text(QStringLiteral("Semat"));
    r.addTable(t);

    r.addSeed({db::Role::Main, QStringLiteral("cash"), [](const db::Database &d) {
                   if (d.scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSemat")).toInt() > 0)
                       return;
                   d.insert(QStringLiteral("Res_tblSemat"), {{QStringLiteral("Semat"), cash::txt::kSematCourier}});
               }});
}

} // namespace tarvelo::schema
