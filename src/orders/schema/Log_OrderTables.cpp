// The order change log (log.db): copies of an order header and its lines as
// they were before an edit or a deletion. Its two tables carry the columns of
// the main database's order tables, with identities of their own.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Log_OrderTables(db::SchemaRegistry &r)
{
    for (const QString &name : {QStringLiteral("Res_tblSefaresh"), QStringLiteral("Res_tblSefareshSub")}) {
        for (db::Table t : r.tables(db::Role::Main)) {
            if (t.name != name)
                continue;
            t.role = db::Role::Log;
            t.indexes.clear();
            // A copy keeps the figures; what they were worked out at is the
            // invoice's own, for its next edit.
            t.columns.removeIf([](const db::Column &c) {
                return c.name == QLatin1String("DarsadServies") || c.name == QLatin1String("DarsadMaliyat");
            });
            r.addTable(t);
        }
    }
}

} // namespace tarvelo::schema
