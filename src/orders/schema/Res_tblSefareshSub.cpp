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
        .integer(QStringLiteral("ValNoeCur"), 0);
    r.addTable(t);
}

} // namespace tarvelo::schema
