// Deposits to customers' credit, one row per receipt; 9999 receipts carry a
// balance into the next fiscal year.
#include "common/db/Schema.h"

namespace tarvelo::schema {

static void declareDeposits(db::SchemaRegistry &r, db::Role role)
{
    db::Table t;
    t.role = role;
    t.name = QStringLiteral("Res_tblEtebar");
    t.identity(QStringLiteral("IDVariz")).notNull()
        .number(QStringLiteral("R_CodeMoshtari")).whole() // a subscription number, as the register keeps it
        .integer(QStringLiteral("CodeVariz"))
        .text(QStringLiteral("DateVariz"))
        .number(QStringLiteral("CurVariz"))
        .integer(QStringLiteral("SaleMali"))
        .index(QStringLiteral("IX_Res_tblEtebar_Customer"), {QStringLiteral("R_CodeMoshtari"), QStringLiteral("SaleMali")})
        // Whether a year's balances were carried (its 9999 rows): asked by
        // every credit check of an order or canteen save, over all deposits.
        .index(QStringLiteral("IX_Res_tblEtebar_Carried"), {QStringLiteral("CodeVariz"), QStringLiteral("SaleMali")});
    r.addTable(t);
}

// Files made before the index of carried balances get it.
static void addCarriedIndex(db::SchemaRegistry &r)
{
    db::Migration m;
    m.role = db::Role::Main;
    m.area = QStringLiteral("customers");
    m.number = 3;
    m.name = QStringLiteral("Res_tblEtebar: index of carried balances");
    m.apply = [](const db::Database &d) {
        if (!d.tableExists(QStringLiteral("Res_tblEtebar")))
            return;
        d.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Res_tblEtebar_Carried ON Res_tblEtebar (CodeVariz, SaleMali)"));
    };
    r.addMigration(m);
}

// The console's register deletes a customer's deposits from its own database.
void declare_Res_tblEtebar(db::SchemaRegistry &r)
{
    declareDeposits(r, db::Role::Main);
    declareDeposits(r, db::Role::CallerId);
    addCarriedIndex(r);
}

// The console's register lists the customer types of its own database.
void declare_console_Res_tblMoshtariType(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::CallerId;
    t.name = QStringLiteral("Res_tblMoshtariType");
    t.identity(QStringLiteral("IdMenu"))
        .text(QStringLiteral("TypeMenu"))
        .number(QStringLiteral("CurMoshtari"));
    r.addTable(t);
}

} // namespace tarvelo::schema
