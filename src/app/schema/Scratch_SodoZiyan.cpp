// A work table of the workstation's scratch database.
#include "app/schema/ShellTables.h"

namespace tarvelo::schema {

void declare_Scratch_SodoZiyan(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Scratch;
    t.name = QStringLiteral("SodoZiyan");
    t.text(QStringLiteral("cmbGroup"), 255)
        .integer(QStringLiteral("txtCodeGroup"))
        .text(QStringLiteral("txtDescRadif"), 255)
        .text(QStringLiteral("txtCodeCol"), 10)
        .text(QStringLiteral("txtDescCodeCol"), 255)
        .text(QStringLiteral("txtCodeMoeen"), 10)
        .text(QStringLiteral("txtDescCodeMoeen"), 255)
        .number(QStringLiteral("CurCodeBed"))
        .number(QStringLiteral("CurCodeBes"))
        .integer(QStringLiteral("txtNumRadif"))
        .integer(QStringLiteral("cmbTasir"));
    r.addTable(t);
}

} // namespace tarvelo::schema
