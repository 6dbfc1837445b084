// A work table of the workstation's scratch database.
#include "app/schema/ShellTables.h"

namespace tarvelo::schema {

void declare_Scratch_Res_tblSefareshSub(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Scratch;
    t.name = QStringLiteral("Res_tblSefareshSub");
    t.integer(QStringLiteral("R_Sefaresh"))
        .integer(QStringLiteral("RadifSefaresh"))
        .integer(QStringLiteral("R_CodeGhaza"))
        .text(QStringLiteral("NameGhaza"), 255)
        .number(QStringLiteral("TedadSefaresh"))
        // A line's whole rials, as large as an order's line amount gets.
        .integer(QStringLiteral("MablaghVahesd")).upTo(db::kDoubleWholeMost)
        .integer(QStringLiteral("MablaghCol")).upTo(db::kDoubleWholeMost)
        .text(QStringLiteral("VahedSefaresh"), 255)
        .text(QStringLiteral("NumMiz"), 255)
        .text(QStringLiteral("NumSandali"), 255)
        .text(QStringLiteral("DescSefareshSub"), 255);
    r.addTable(t);
}

} // namespace tarvelo::schema
