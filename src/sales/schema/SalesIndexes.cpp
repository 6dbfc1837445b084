// Indexes the sales reports need on the orders and their lines (joined to
// their order by R_Sefaresh, grouped by dish). The order area declares the table; the
// indexes come here, for new databases and by migration for older ones.
#include "common/db/Schema.h"

namespace tarvelo::schema {

namespace {

void createLineIndexes(const db::Database &d)
{
    if (!d.tableExists(QStringLiteral("Res_tblSefareshSub")))
        return;
    d.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Res_tblSefareshSub_Sefaresh ON Res_tblSefareshSub (R_Sefaresh)"));
    d.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Res_tblSefareshSub_CodeGhaza ON Res_tblSefareshSub (R_CodeGhaza)"));
}

// The order list sorts by date and number within a date range; the year's
// sums read the header amounts and the lines' dish, quantity and amount.
// These indexes hold all of it, so a year's report never visits the rows.
void createReportIndexes(const db::Database &d)
{
    if (d.tableExists(QStringLiteral("Res_tblSefaresh"))) {
        d.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Res_tblSefaresh_DateNumber ON Res_tblSefaresh (DateSefaresh, NumberSefaresh)"));
        d.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Res_tblSefaresh_DateSums ON Res_tblSefaresh (DateSefaresh, SaleMali, "
                              "ZamanSefaresh, Ghatee, CurTakhfif, CurDaryafti, CurEtebari, CurBaghi)"));
    }
    if (d.tableExists(QStringLiteral("Res_tblSefareshSub")))
        d.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Res_tblSefareshSub_OrderSums ON Res_tblSefareshSub (R_Sefaresh, "
                              "R_CodeGhaza, TedadSefaresh, MablaghCol, NameGhaza)"));
}

// The statistics read the customer, number and total of a date range's
// orders too: the header sums index grows to hold them (the narrower one it
// replaces is its prefix), so no statistic visits the order rows either.
void widenSumsIndex(const db::Database &d)
{
    if (!d.tableExists(QStringLiteral("Res_tblSefaresh")))
        return;
    d.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Res_tblSefaresh_DateTotals ON Res_tblSefaresh (DateSefaresh, SaleMali, "
                          "ZamanSefaresh, Ghatee, CurTakhfif, CurDaryafti, CurEtebari, CurBaghi, CurTotal, NumberSefaresh, "
                          "CodeMoshtari, NameMoshtari)"));
    d.exec(QStringLiteral("DROP INDEX IF EXISTS IX_Res_tblSefaresh_DateSums"));
}

// The roll report's footer reads what each invoice charges besides its
// lines (CurTotal - CurSefaresh + CurTakhfif) in the same pass as its cash
// and card sums: the sums index holds CurSefaresh too and replaces the one
// that is its prefix.
void addOrderAmountToSumsIndex(const db::Database &d)
{
    if (!d.tableExists(QStringLiteral("Res_tblSefaresh")))
        return;
    d.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_Res_tblSefaresh_DateAmounts ON Res_tblSefaresh (DateSefaresh, SaleMali, "
                          "ZamanSefaresh, Ghatee, CurTakhfif, CurDaryafti, CurEtebari, CurBaghi, CurTotal, NumberSefaresh, "
                          "CodeMoshtari, NameMoshtari, CurSefaresh)"));
    d.exec(QStringLiteral("DROP INDEX IF EXISTS IX_Res_tblSefaresh_DateTotals"));
}

} // namespace

void declare_salesIndexes(db::SchemaRegistry &r)
{
    r.addSeed({db::Role::Main, QStringLiteral("sales"), createLineIndexes});
    db::Migration m;
    m.role = db::Role::Main;
    m.area = QStringLiteral("sales");
    m.number = 2;
    m.name = QStringLiteral("Res_tblSefareshSub: indexes by order and dish");
    m.apply = createLineIndexes;
    r.addMigration(m);

    r.addSeed({db::Role::Main, QStringLiteral("sales"), createReportIndexes});
    db::Migration reports;
    reports.role = db::Role::Main;
    reports.area = QStringLiteral("sales");
    reports.number = 3;
    reports.name = QStringLiteral("Res_tblSefaresh, Res_tblSefareshSub: indexes of the year's sales reports");
    reports.apply = createReportIndexes;
    r.addMigration(reports);

    r.addSeed({db::Role::Main, QStringLiteral("sales"), widenSumsIndex});
    db::Migration statistics;
    statistics.role = db::Role::Main;
    statistics.area = QStringLiteral("sales");
    statistics.number = 4;
    statistics.name = QStringLiteral("Res_tblSefaresh: the year's sums index holds the statistics' columns");
    statistics.apply = widenSumsIndex;
    r.addMigration(statistics);

    r.addSeed({db::Role::Main, QStringLiteral("sales"), addOrderAmountToSumsIndex});
    db::Migration charges;
    charges.role = db::Role::Main;
    charges.area = QStringLiteral("sales");
    charges.number = 5;
    charges.name = QStringLiteral("Res_tblSefaresh: the year's sums index holds the order amount");
    charges.apply = addOrderAmountToSumsIndex;
    r.addMigration(charges);
}

} // namespace tarvelo::schema
