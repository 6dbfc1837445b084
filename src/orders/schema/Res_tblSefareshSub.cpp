// Order lines, linked to their header by R_Sefaresh.
#include "common/db/Schema.h"

namespace tarvelo::schema {

void declare_Res_tblSefareshSub(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblSefareshSub");
    t.identity(QStringLiteral("IdSefareshSub"))
        .integer(QStringLiteral("R_Sefaresh"), 0)
        .integer(QStringLiteral("RadifSefaresh"), 0)
        .integer(QStringLiteral("R_CodeGhaza"), 0)
        .text(QStringLiteral("NameGhaza"), 255, QString())
        .number(QStringLiteral("TedadSefaresh"), 0)
        .number(QStringLiteral("MablaghVahesd"), 0)
        .number(QStringLiteral("MablaghCol"), 0)
        .text(QStringLiteral("VahedSefaresh"), 255, QString())
        .text(QStringLiteral("NumMiz"), 255, QString())
        .text(QStringLiteral("NumSandali"), 255, QString())
        .text(QStringLiteral("DescSefareshSub"), 255, QString())
        .integer(QStringLiteral("ValNoeCur"), 0)
        .index(QStringLiteral("IX_Res_tblSefareshSub_Order"), {QStringLiteral("R_Sefaresh")});
    // A line belongs to its order. It keeps its dish's code, name and price
    // as sold, for a code the menu no longer holds too (a handheld's file, a
    // typed code): the menu's delete of a dish counts the lines instead.
    t.references(QStringLiteral("R_Sefaresh"), QStringLiteral("Res_tblSefaresh"), QStringLiteral("IdSefaresh"));
    r.addTable(t);

    // Loading, replacing and deleting an order's lines go by its identity.
    db::Migration m;
    m.role = db::Role::Main;
    m.area = QStringLiteral("orders");
    m.number = 1;
    m.name = QStringLiteral("Res_tblSefareshSub: index by order");
    m.apply = [](const db::Database &d) {
        d.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Res_tblSefareshSub_Order ON Res_tblSefareshSub (R_Sefaresh)"));
    };
    r.addMigration(m);
}

} // namespace tarvelo::schema
