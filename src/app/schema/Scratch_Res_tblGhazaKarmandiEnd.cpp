// A work table of the workstation's scratch database.
#include "app/schema/ShellTables.h"

namespace tarvelo::schema {

// Registers a scratch table with one quantity, one amount and a MablaghCol per row.
void declare_Scratch_Res_tblGhazaKarmandiEnd(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Scratch;
    t.name = QStringLiteral("Res_tblGhazaKarmandiEnd");
    // MablaghCol is a number column here, while Res_tblSefareshSub declares the same name as a
    // bounded integer.
    t.integer(QStringLiteral("CodeGhaza"))
        .text(QStringLiteral("NameGhaza"), 255)
        .number(QStringLiteral("TedadSefaresh"))
        .number(QStringLiteral("MablaghGhaza"))
        .number(QStringLiteral("MablaghCol"))
        .text(QStringLiteral("DescSefareshSub"), 255)
        .integer(QStringLiteral("ValNoeCur"));
    r.addTable(t);
}

} // namespace tarvelo::schema
