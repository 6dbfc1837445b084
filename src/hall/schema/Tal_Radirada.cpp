// The banquet-hall services catalogue.
#include "common/db/Schema.h"

namespace tarvelo::schema {

// The screen for these services asks for the lengths of NameKhQar and txtCode by table and column
// name to limit its boxes, so a rename or a new length here reaches that screen too. The unique
// index keeps two services from sharing a code.
void declare_Tal_Radirada(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Tal_Radirada");
    t.identity(QStringLiteral("IdRadirada"))
        .integer(QStringLiteral("CodeRadirada"), 0)
        .text(QStringLiteral("NameKhQar"), 255, QString())
        .number(QStringLiteral("MablaqRadirada"), 0)
        .yesNo(QStringLiteral("RakedKh"))
        .yesNo(QStringLiteral("ShameleService"))
        .text(QStringLiteral("txtCode"), 255, QString())
        .text(QStringLiteral("lblCode"), 255, QString())
        .yesNo(QStringLiteral("ShameleMaliat"))
        // Contract lines find their service by this code alone.
        .unique(QStringLiteral("UX_Tal_Radirada_Code"), {QStringLiteral("CodeRadirada")});
    r.addTable(t);
}

} // namespace tarvelo::schema
