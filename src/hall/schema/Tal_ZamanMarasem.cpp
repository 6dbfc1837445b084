// Ceremony time slots of the banquet hall.
#include "common/db/Schema.h"

namespace tarvelo::schema {

// Start and end are text of five characters, room for a time such as 18:30. No unique key is
// declared, so slots may share a name.
void declare_Tal_ZamanMarasem(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Tal_ZamanMarasem");
    t.identity(QStringLiteral("idZaman"))
        .text(QStringLiteral("NameZaman"), 20, QString())
        .text(QStringLiteral("TimeStart"), 5, QString())
        .text(QStringLiteral("TimeEnd"), 5, QString());
    r.addTable(t);
}

} // namespace tarvelo::schema
