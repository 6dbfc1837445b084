// Companions of a guest-house stay.
#include "common/db/Schema.h"

namespace tarvelo::schema {

// Declares the companions table, whose rows hang on a stay through R_IdGuest. The hall's list
// calls this before declare_Res_tblGuest, so the reference gives its target table and column by
// name.
void declare_Res_tblGuestHamrah(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblGuestHamrah");
    // R_IdGuest defaults to 0, but its reference has no noneIs(0), so 0 is not declared to mean
    // "no stay".
    t.identity(QStringLiteral("idHamrah"))
        .integer(QStringLiteral("R_IdGuest"), 0)
        .text(QStringLiteral("NameHamrah"), 255, QString())
        .text(QStringLiteral("CodeMelliHamrah"), 12, QString())
        .text(QStringLiteral("ShomareShHamrah"), 12, QString())
        .text(QStringLiteral("DateTavalodHamrah"), 10, QString())
        .text(QStringLiteral("NesbatHamrah"), 50, QString())
        .text(QStringLiteral("DescHamrah"), 255, QString());
    // A companion belongs to the guest's stay.
    t.references(QStringLiteral("R_IdGuest"), QStringLiteral("Res_tblGuest"), QStringLiteral("IdGuest"));
    r.addTable(t);
}

} // namespace tarvelo::schema
