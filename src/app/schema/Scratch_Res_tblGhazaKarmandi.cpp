// A work table of the workstation's scratch database.
#include "app/schema/ShellTables.h"

namespace tarvelo::schema {

// Registers a scratch table with one quantity and four amount columns per row, and declares no key
// or index on it.
void declare_Scratch_Res_tblGhazaKarmandi(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Scratch;
    t.name = QStringLiteral("Res_tblGhazaKarmandi");
    // The amount names change pattern after the second, from MablaghGhaza2 to txtGhazaMablagh3, so
    // SQL must spell each one out.
    t.integer(QStringLiteral("OlaviyatGhaza"))
        .integer(QStringLiteral("CodeGhaza"))
        .text(QStringLiteral("NameGhaza"), 255)
        .number(QStringLiteral("TedadSefaresh"))
        .number(QStringLiteral("MablaghGhaza"))
        .number(QStringLiteral("MablaghGhaza2"))
        .number(QStringLiteral("txtGhazaMablagh3"))
        .number(QStringLiteral("txtGhazaMablagh4"))
        .text(QStringLiteral("DescSefareshSub"), 255);
    r.addTable(t);
}

} // namespace tarvelo::schema
