// Indexes the sales reports need on the order lines (joined to their order
// by R_Sefaresh, grouped by dish). The order area declares the table; the
// indexes come here, for new databases and by migration for older ones.
#include "common/db/Schema.h"

namespace tarvelo::schema {

namespace {

void createLineIndexes(const db::Database &d)
{
    if (!d.tableExists(QStringLiteral("Res_tblSefareshSub")))
        return;
    d.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Res_tblSefareshSub_Sefaresh ON Res_tblSefareshSub (R_Sefaresh)"));
    d.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Res_tblSefareshSub_CodeGhaza ON Res_tblSefareshSub (R_CodeGhaza)"));
}

} // namespace

void declare_salesIndexes(db::SchemaRegistry &r)
{
    r.addSeed({db::Role::Main, QStringLiteral("sales"), createLineIndexes});
    db::Migration m;
    m.role = db::Role::Main;
    m.area = QStringLiteral("sales");
    m.number = 2;
    m.name = QStringLiteral("Res_tblSefareshSub: indexes by order and dish");
    m.apply = createLineIndexes;
    r.addMigration(m);
}

} // namespace tarvelo::schema
