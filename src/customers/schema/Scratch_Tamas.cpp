// Work tables of the list of customers who stopped ordering, in the
// workstation's scratch database: who ordered on or before the cutoff and
// who ordered after it. Mobiles are as wide as the register's.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Scratch_Tamas(db::SchemaRegistry &r)
{
    for (const QString &suffix : {QString(), QStringLiteral("B")}) {
        db::Table t;
        t.role = db::Role::Scratch;
        t.name = suffix.isEmpty() ? QStringLiteral("TamasGhabli") : QStringLiteral("TamasBadi");
        t.number(QStringLiteral("CodeMoshtarek") + suffix).whole()
            .text(QStringLiteral("FirstName") + suffix)
            .text(QStringLiteral("LastName") + suffix)
            .text(QStringLiteral("Mobeil") + suffix);
        r.addTable(t);
    }
}

} // namespace tarvelo::schema
