// Menu lines of a banquet-hall contract.
#include "common/db/Schema.h"

namespace tarvelo::schema {

// Declares the dish lines of a hall contract. A line refers to the contract's identity,
// IDQarardad, and not to NumQar, which a contract and a pre-contract may share.
void declare_Tal_QarardadSubMenu(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Tal_QarardadSubMenu");
    t.identity(QStringLiteral("IdMenuSub"))
        .integer(QStringLiteral("R_IdGhardad"), 0)
        .integer(QStringLiteral("Radif"), 0)
        .integer(QStringLiteral("CodeKala"), 0)
        .text(QStringLiteral("NameKala"), 255, QString())
        .number(QStringLiteral("MablaghVahed"), 0)
        .number(QStringLiteral("TedadVahed"), 0)
        .number(QStringLiteral("DarasadKala"), 0)
        .number(QStringLiteral("MalaghCol"), 0)
        .text(QStringLiteral("DescRadif"), 255, QString())
        .number(QStringLiteral("MablaghSum"), 0);
    // A contract's menu line belongs to its contract and names a dish.
    t.references(QStringLiteral("R_IdGhardad"), QStringLiteral("Tal_Qarardad"), QStringLiteral("IDQarardad"));
    // CodeKala defaults to 0, and noneIs(0) makes that value mean no dish, so such a line needs no
    // match in Res_tblGhaza. The contract reference above has no such exception.
    t.references(QStringLiteral("CodeKala"), QStringLiteral("Res_tblGhaza"), QStringLiteral("CodeGhaza")).noneIs(0);
    r.addTable(t);
}

} // namespace tarvelo::schema
