// The remaining column of three item grids of 30 items each, as every fill of
// a grid and every save refreshes it, over a year of warehouse documents,
// production and orders. Target: under 100 ms a pass. SQLite by default; with
// TARVELO_BENCH_PG naming a server (a postgresql:// URL) the same data goes
// into a schema there, analysed as the server's autovacuum would.
#include "BenchFixture.h"
#include "BenchGrant.h"
#include "common/db/Connections.h"
#include "common/db/Database.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"
#include "common/text/Literal.h"
#include "orders/core/StockRemaining.h"
#include "schema/AllSchemas.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tarvelo;
using namespace tarvelo::orders;

namespace {

constexpr int kItems = 90;      // three grids of 30
// Larger than kItems, so each dish code that doubles as a goods code in generate() falls within
// the goods that the documents move.
constexpr int kGoods = 300;
constexpr int kWarehouseDocs = 1500, kDocLines = 10;
// Gives 120,000 order lines, a number the Data constructor checks.
constexpr int kOrders = 40000, kOrderLines = 3;
constexpr int kFiscalYear = 1403;
// Written in the same zero-padded form as dayOf(). The generated dates run on to 12/30, so some
// rows are dated after this day.
const QString kToday = lit(u"1403/12/20");

// Any index is valid, as it wraps after 360 days: 363 becomes day 3 and gives 1403/01/04.
QString dayOf(int i)
{
    const int day = i % 360;
    return lit(u"1403/%1/%2").arg(day / 30 + 1, 2, 10, QLatin1Char('0')).arg(day % 30 + 1, 2, 10, QLatin1Char('0'));
}

void generate(const db::Database &d)
{
    db::Transaction t(d, bench::generatedDataGrant());
    // Odd dishes are marked ChkInAnbar and carry their own code as the goods code; even ones have
    // 0 for both. Each grid of 30 therefore holds 15 of either kind.
    for (int c = 1; c <= kItems; ++c)
        d.insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), c},
                                     {lit(u"NameGhaza"), lit(u"غذا %1").arg(c)},
                                     {lit(u"MablaghGhaza"), 100000},
                                     {lit(u"ChkInAnbar"), c % 2},
                                     {lit(u"CodeKalaInAnbar"), c % 2 ? c : 0}});
    QSqlQuery doc(d.qt());
    doc.prepare(lit(u"INSERT INTO Res_tblAnbarSanadSub (R_NumberSanad, DateSanad, Radif, CodeKala, Meghdar, Kharid, Masraf, SaleMali) "
                     u"VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int n = 0; n < kWarehouseDocs; ++n)
        for (int r = 0; r < kDocLines; ++r) {
            // Documents 0, 3, 6 and so on are purchases, which makes 500 of them against 1,000 of
            // consumption.
            const bool purchase = n % 3 == 0;
            // The goods codes run on from one document to the next: document 0 names 1 to 10,
            // document 29 ends at 300 and document 30 starts over, so each goods item gets 50
            // lines.
            for (const QVariant &v : QVariantList{n, dayOf(n), r, (n * kDocLines + r) % kGoods + 1, 5.0, purchase ? 1 : 0,
                                                  purchase ? 0 : 1, kFiscalYear})
                doc.addBindValue(v);
            doc.exec();
        }
    bench::addDocumentsOfLines(d);
    // A production order a day, its lines each dish made that day.
    QSqlQuery order(d.qt());
    order.prepare(lit(u"INSERT INTO Res_tblTolid (NumTolid, DateTolid) VALUES (?, ?)"));
    QSqlQuery made(d.qt());
    made.prepare(lit(u"INSERT INTO Res_tblTolidSub (R_Num_Tolid, DateTolid, CodeGhaza, TedadTolid, SaleMali) VALUES (?, ?, ?, ?, ?)"));
    for (int i = 0; i < 360; ++i) {
        order.addBindValue(i + 1);
        order.addBindValue(dayOf(i));
        order.exec();
        // Only the even dishes, those without a goods code above, are produced: 45 lines a day and
        // 16,200 over the 360 days.
        for (int c = 2; c <= kItems; c += 2) {
            for (const QVariant &v : QVariantList{i + 1, dayOf(i), c, 20.0, kFiscalYear})
                made.addBindValue(v);
            made.exec();
        }
    }
    QSqlQuery header(d.qt());
    header.prepare(lit(u"INSERT INTO Res_tblSefaresh (IdSefaresh, NumberSefaresh, DateSefaresh, SaleMali, Ghatee) VALUES (?, ?, ?, ?, ?)"));
    QSqlQuery line(d.qt());
    line.prepare(lit(u"INSERT INTO Res_tblSefareshSub (R_Sefaresh, RadifSefaresh, R_CodeGhaza, TedadSefaresh) VALUES (?, ?, ?, ?)"));
    // Dividing by 110 puts up to 110 orders on a day. Order 39,600 reaches index 360, so the last
    // few hundred fall on the first days of the year again. Every fifth order has Ghatee 0, the
    // others 1.
    for (int o = 1; o <= kOrders; ++o) {
        for (const QVariant &v : QVariantList{o, o, dayOf(o / 110), kFiscalYear, o % 5 == 0 ? 0 : 1})
            header.addBindValue(v);
        header.exec();
        for (int r = 1; r <= kOrderLines; ++r) {
            // The three lines of an order name different dishes: order 1 takes 9, 10 and 11.
            for (const QVariant &v : QVariantList{o, r, (o * 7 + r) % kItems + 1, 1.0})
                line.addBindValue(v);
            line.exec();
        }
    }
    t.commit();
}

// The connections close before dir is removed, because members are destroyed in reverse order. The
// main pointer owns nothing; it refers to the database held by connections and is valid as long as
// they are.
struct Data {
    QTemporaryDir dir;
    db::Connections connections;
    const db::Database *main = nullptr;
    Data()
    {
        // Registered here and not in main, so it happens only when the benchmark really runs. It
        // must come before prepare(), which works from the registry.
        schema::registerAll();
        const QString pg = qEnvironmentVariable("TARVELO_BENCH_PG");
        const QString prefix = QStringLiteral("stockleftbench%1_").arg(QDateTime::currentMSecsSinceEpoch());
        db::Database &d = connections.open(db::Role::Main, pg.isEmpty() ? dir.filePath(db::defaultFileName(db::Role::Main)) : pg,
                                           pg.isEmpty() ? QString() : prefix);
        db::SchemaRegistry::instance().prepare(d);
        generate(d);
        if (d.engine() == db::Engine::Postgres)
            d.exec(lit(u"ANALYZE"));
        main = &d;
        // A failed insert would leave a pass over empty tables.
        const int lines = d.scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefareshSub")).toInt();
        const int docs = d.scalar(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanadSub")).toInt();
        const int made = d.scalar(lit(u"SELECT COUNT(*) FROM Res_tblTolidSub")).toInt();
        // generate() ignores what exec() returns, so this is where a failed insert shows. Order
        // and document lines must match exactly, 120,000 and 15,000, while production only has to
        // be present. qFatal ends the program.
        if (lines != kOrders * kOrderLines || docs != kWarehouseDocs * kDocLines || made == 0)
            qFatal("generated data incomplete: %d lines, %d documents, %d production rows", lines, docs, made);
    }
};

Data *data = nullptr; // made by the first run, dropped in main

void BM_ThreeGridsRemaining(benchmark::State &state)
{
    // The library may call this function several times while it settles on an iteration count;
    // without the test each call would generate the year again.
    if (!data)
        data = new Data;
    // Dishes 1 to 30 go to grid 0, 31 to 60 to grid 1 and 61 to 90 to grid 2. With kItems above 90
    // the index would run past the three grids.
    QVector<QVector<qint32>> grids(3);
    for (int c = 1; c <= kItems; ++c)
        grids[(c - 1) / 30] << c;
    // One iteration refreshes all three grids, so the reported time is that of a whole pass.
    for (auto _ : state)
        for (const QVector<qint32> &grid : grids)
            benchmark::DoNotOptimize(StockRemaining::of(*data->main, grid, kToday, kFiscalYear));
    state.SetLabel(data->main->engine() == db::Engine::Postgres ? "PostgreSQL" : "SQLite");
}

} // namespace

// Measured in real time, since the CPU time of this process would miss the work done by a server.
BENCHMARK(BM_ThreeGridsRemaining)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The schema is dropped through the connection that data holds, so this comes before the
    // delete. A filtered run leaves data null, and SQLite needs no clearing beyond its folder.
    if (data && data->main->engine() == db::Engine::Postgres)
        data->main->exec(lit(u"DROP SCHEMA %1 CASCADE").arg(db::quoteIdent(data->main->schema())));
    delete data;
    benchmark::Shutdown();
    return 0;
}
