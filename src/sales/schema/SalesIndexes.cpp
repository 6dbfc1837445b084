// Indexes the sales reports need on the orders and their lines (joined to
// their order by R_Sefaresh, grouped by dish). The order area declares the table; the
// indexes come here, for new databases and by migration for older ones.
#include "common/db/Schema.h"

#include <functional>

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

// The header sums index of a date range, a wider one replacing the one that
// is its prefix.
void replaceSumsIndex(const db::Database &d, const QString &name, const QString &columns, const QString &replaced)
{
    if (!d.tableExists(QStringLiteral("Res_tblSefaresh")))
        return;
    d.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON Res_tblSefaresh (%2)").arg(name, columns));
    d.exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(replaced));
}

const QString kTotalsColumns = QStringLiteral("DateSefaresh, SaleMali, ZamanSefaresh, Ghatee, CurTakhfif, CurDaryafti, CurEtebari, "
                                              "CurBaghi, CurTotal, NumberSefaresh, CodeMoshtari, NameMoshtari");

// The statistics read the customer, number and total of a date range's
// orders too: the header sums index grows to hold them, so no statistic
// visits the order rows either.
void widenSumsIndex(const db::Database &d)
{
    replaceSumsIndex(d, QStringLiteral("IX_Res_tblSefaresh_DateTotals"), kTotalsColumns, QStringLiteral("IX_Res_tblSefaresh_DateSums"));
}

// The roll report's footer reads what each invoice charges besides its
// lines (CurTotal - CurSefaresh + CurTakhfif) in the same pass as its cash
// and card sums: the sums index holds CurSefaresh too.
void addOrderAmountToSumsIndex(const db::Database &d)
{
    replaceSumsIndex(d, QStringLiteral("IX_Res_tblSefaresh_DateAmounts"), kTotalsColumns + QStringLiteral(", CurSefaresh"),
                     QStringLiteral("IX_Res_tblSefaresh_DateTotals"));
}

// A new database gets each step as it is created, an older one by migration.
void addStep(db::SchemaRegistry &r, int number, const QString &name, const std::function<void(const db::Database &)> &apply)
{
    r.addSeed({db::Role::Main, QStringLiteral("sales"), apply});
    db::Migration m;
    m.role = db::Role::Main;
    m.area = QStringLiteral("sales");
    m.number = number;
    m.name = name;
    m.apply = apply;
    r.addMigration(m);
}

} // namespace

void declare_salesIndexes(db::SchemaRegistry &r)
{
    addStep(r, 2, QStringLiteral("Res_tblSefareshSub: indexes by order and dish"), createLineIndexes);
    addStep(r, 3, QStringLiteral("Res_tblSefaresh, Res_tblSefareshSub: indexes of the year's sales reports"), createReportIndexes);
    addStep(r, 4, QStringLiteral("Res_tblSefaresh: the year's sums index holds the statistics' columns"), widenSumsIndex);
    addStep(r, 5, QStringLiteral("Res_tblSefaresh: the year's sums index holds the order amount"), addOrderAmountToSumsIndex);
}

} // namespace tarvelo::schema
