// A work table of the workstation's scratch database.
#include "app/schema/ShellTables.h"

namespace tarvelo::schema {

// Keeps a user text, a user code and a date-and-time text for each of new, modify and end; the
// code that goes with new is plain CodeUser.
void declare_Scratch_AccMaster(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Scratch;
    t.name = QStringLiteral("AccMaster");
    t.identity(QStringLiteral("IdSanad"))
        .text(QStringLiteral("DateSanad"), 10)
        .integer(QStringLiteral("NumberSanad"))
        .text(QStringLiteral("DescriptionSanad"), 70)
        .text(QStringLiteral("UserNewSanad"), 70)
        .text(QStringLiteral("UserModifySanad"), 70)
        .text(QStringLiteral("UserEndSanad"), 70)
        .text(QStringLiteral("NoeSabt"), 50)
        .yesNo(QStringLiteral("SanadIsMovazeneh"))
        .integer(QStringLiteral("CodeUser"))
        .integer(QStringLiteral("CodeUserModify"))
        .integer(QStringLiteral("CodeUserEnd"))
        .text(QStringLiteral("DateAndTimeNew"), 50)
        .text(QStringLiteral("DateAndTimeLastModify"), 50)
        .text(QStringLiteral("DateAndTimeEnd"), 50)
        .yesNo(QStringLiteral("R_IS_OLD"))
        .integer(QStringLiteral("TypeSanad"));
    // Apart from the identity, no unique key, index or reference is declared, so this declaration
    // does not stop two rows from carrying the same NumberSanad.
    r.addTable(t);
}

} // namespace tarvelo::schema
