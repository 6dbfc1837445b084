// A work table of the workstation's scratch database.
#include "app/schema/ShellTables.h"

namespace tarvelo::schema {

// Describes a scratch table whose row holds three quantities and three amounts side by side, then
// hands it to the registry.
void declare_Scratch_Res_RepKarmandi(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Scratch;
    t.name = QStringLiteral("Res_RepKarmandi");
    // CodeGhaza is no key, so repeated codes are not refused here. MablaghGhazaCol is a plain
    // column, not derived from the three amounts.
    t.integer(QStringLiteral("CodeGhaza"))
        .text(QStringLiteral("NameGhaza"), 255)
        .number(QStringLiteral("TedadSefaresh1"))
        .number(QStringLiteral("TedadSefaresh2"))
        .number(QStringLiteral("TedadSefaresh3"))
        .number(QStringLiteral("MablaghGhaza1"))
        .number(QStringLiteral("MablaghGhaza2"))
        .number(QStringLiteral("MablaghGhaza3"))
        .number(QStringLiteral("MablaghGhazaCol"))
        .integer(QStringLiteral("ResTalar"));
    r.addTable(t);
}

} // namespace tarvelo::schema
