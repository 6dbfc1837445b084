// Catering supply contracts.
#include "common/db/Schema.h"

namespace tarvelo::schema {

// Describes the contract header table and hands it to the registry, followed by upgrade step 1 of
// the hall area. The table declares a unique key on NumGharardad, the column its dish lines refer
// to. The step gives a database that already holds the table the same key under the same name.
void declare_Res_tblGharardad(db::SchemaRegistry &r)
{
    db::Table t;
    t.role = db::Role::Main;
    t.name = QStringLiteral("Res_tblGharardad");
    t.integer(QStringLiteral("NumGharardad"), 0)
        .text(QStringLiteral("AzDateGharardad"), 255, QString())
        .text(QStringLiteral("TaDateGharardad"), 255, QString())
        .text(QStringLiteral("DescGharardad"), 255, QString())
        .text(QStringLiteral("ShiftGharardad"), 255, QString())
        .text(QStringLiteral("NameMoshtar"), 255, QString())
        .number(QStringLiteral("CodeMoshtari"), 0).whole() // a subscription number, as the register keeps it
        .text(QStringLiteral("HourTahvil"), 255, QString())
        .yesNo(QStringLiteral("chkEndGh"))
        .integer(QStringLiteral("SaleMali"), 0)
        .text(QStringLiteral("cmbType"), 255, QString())
        .unique(QStringLiteral("UX_Res_tblGharardad_Number"), {QStringLiteral("NumGharardad")});
    r.addTable(t);

    // Two workstations never share a contract number. Files whose contracts
    // already share one keep working without the key.
    db::Migration m;
    m.role = db::Role::Main;
    m.area = QStringLiteral("hall");
    m.number = 1;
    m.name = QStringLiteral("Res_tblGharardad: one contract per number");
    m.apply = [](const db::Database &d) {
        if (!d.tableExists(QStringLiteral("Res_tblGharardad")))
            return;
        // A single repeated number is enough to find a row: contracts numbered 5, 5 and 7 leave
        // the group 5 with a count of 2. Creating the unique index over such rows would fail, so
        // it is skipped for them.
        const bool shared =
            d.row(QStringLiteral("SELECT 1 FROM Res_tblGharardad GROUP BY NumGharardad HAVING COUNT(*) > 1")).has_value();
        if (!shared)
            d.exec(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS UX_Res_tblGharardad_Number ON Res_tblGharardad (NumGharardad)"));
    };
    r.addMigration(m);
}

} // namespace tarvelo::schema
