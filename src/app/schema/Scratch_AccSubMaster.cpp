// A work table of the workstation's scratch database.
#include "app/schema/ShellTables.h"

namespace tarvelo::schema {

// Builds a scratch-database table description and hands it to the registry; no row is read or
// written here. Unlike Scratch_SodoZiyan, it registers no migration beside the table.
void declare_Scratch_AccSubMaster(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Scratch;
    t.name = QStringLiteral("AccSubMaster");
    // The four code columns are bounded text, not integers, so a code such as 007 keeps its
    // leading zeros. Their widths are 3, 4, 6 and 6.
    t.identity(QStringLiteral("IdSanad"))
        .integer(QStringLiteral("R_NumberSanad"))
        .text(QStringLiteral("CodeColSanad"), 3)
        .text(QStringLiteral("CodeMoeenSanad"), 4)
        .text(QStringLiteral("CodeTafsiliSanad"), 6)
        .text(QStringLiteral("CodeMarkazSanad"), 6)
        .text(QStringLiteral("DecCodeing"), 255)
        .text(QStringLiteral("DescRadif"), 100)
        .text(QStringLiteral("DescMarkaz"), 50)
        .number(QStringLiteral("Bedehkar"))
        .number(QStringLiteral("Bestankar"))
        .yesNo(QStringLiteral("R_IS_OLD"))
        .text(QStringLiteral("Etf"), 15)
        .integer(QStringLiteral("IdSanadBase"))
        .integer(QStringLiteral("NumberRadif"))
        .integer(QStringLiteral("R_NumberGhatee"))
        .yesNo(QStringLiteral("TypeData"))
        .text(QStringLiteral("CodeJozeSanad"), 50);
    r.addTable(t);
}

} // namespace tarvelo::schema
