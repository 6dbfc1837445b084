// A work table of the workstation's scratch database.
#include "app/schema/ShellTables.h"

namespace tarvelo::schema {

// Registers a scratch table that pairs a CodeUser with text and yes/no columns, without seeding a
// row.
void declare_Scratch_SetSefareshEsay(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Scratch;
    t.name = QStringLiteral("SetSefareshEsay");
    // CodeUser is neither key nor unique, so the declaration itself does not hold a user to one
    // row. The cmb columns take up to 255 characters of text.
    t.integer(QStringLiteral("CodeUser"))
        .text(QStringLiteral("cmbDaste1"), 255)
        .text(QStringLiteral("cmbDaste2"), 255)
        .text(QStringLiteral("cmbDaste3"), 255)
        .text(QStringLiteral("cmbInterNameSandogh"), 255)
        .text(QStringLiteral("cmbInterNameSefaresh"), 255)
        .yesNo(QStringLiteral("chkPrintMoshtari"))
        .yesNo(QStringLiteral("chkFactorPeyk"))
        .yesNo(QStringLiteral("chkFactorAshpaz"))
        .text(QStringLiteral("cmbSabtServ"), 255)
        .text(QStringLiteral("cmbSetPrinterPaper"), 255);
    r.addTable(t);
}

} // namespace tarvelo::schema
