// The large roll invoice with Latin item names against the same invoice
// without them: a 40-line order over a 2,000-item menu, fill and layout.
#include "BenchGrant.h"
#include "common/db/Database.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"
#include "common/report/Engine.h"
#include "common/session/Session.h"
#include "invoices/fill/InvoiceJob.h"
#include "invoices/roll/FrameLayouts.h"
#include "schema/AllSchemas.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tarvelo;

namespace {

// Sets up a database with a 2,000-item menu and a single 40-line order, then times building and
// running one of two roll invoice reports for it. Shop owns the files and the session, and its
// context() packs the order's id into the job map the report is constructed with. The benchmark
// argument picks the report class; the data is the same for both, so the difference in time comes
// from the reports. The Shop must outlive every report made from its session.
struct Shop {
    QTemporaryDir dir;
    Session session;
    qint64 order = 0;

    Shop()
    {
        db::Database d = db::Database::open(db::Role::Main, db::Location::sqliteFile(dir.filePath(QStringLiteral("Restaurant.db"))));
        db::SchemaRegistry::instance().prepare(d);
        // The reports are given the session, not the database, so the connection has to be placed
        // in it.
        session.connections.set(db::Role::Main, d);
        session.restaurantName = QStringLiteral("رستوران");
        db::inTransaction(d, bench::generatedDataGrant(), [&] {
            for (int code = 1; code <= 2000; ++code)
                d.insert(QStringLiteral("Res_tblGhaza"), {{QStringLiteral("CodeGhaza"), code},
                                                          {QStringLiteral("NameGhaza"), QStringLiteral("غذا %1").arg(code)},
                                                          {QStringLiteral("NameEn"), QStringLiteral("Dish %1").arg(code)}});
            // The returned IdSefaresh links the lines below to the order and later goes into the
            // print job.
            order = d.insert(QStringLiteral("Res_tblSefaresh"), {{QStringLiteral("NumberSefaresh"), 1}, {QStringLiteral("CurTotal"), 1}},
                             QStringLiteral("IdSefaresh"));
            // Item codes run from 49 to 40 * 49 = 1960, so every line points at a different,
            // existing menu item.
            for (int row = 1; row <= 40; ++row)
                d.insert(QStringLiteral("Res_tblSefareshSub"), {{QStringLiteral("R_Sefaresh"), order},
                                                                {QStringLiteral("RadifSefaresh"), row},
                                                                {QStringLiteral("R_CodeGhaza"), row * 49},
                                                                {QStringLiteral("NameGhaza"), QStringLiteral("غذا")},
                                                                {QStringLiteral("TedadSefaresh"), 1},
                                                                {QStringLiteral("MablaghCol"), 1000}});
        });
    }
    app::settings::PrintContext context() const
    {
        app::settings::PrintContext c;
        invoices::InvoiceJob job;
        job.orderId = order;
        job.printedFromSave = true;
        c.job = job.toMap();
        return c;
    }
};

// 0: the large invoice; 1: with Latin names.
void BM_LargeRollInvoice(benchmark::State &state)
{
    // Built before the loop, so filling the menu is not timed.
    Shop shop;
    const app::settings::PrintContext context = shop.context();
    for (auto _ : state) {
        // A new report is made for each iteration, so its construction is part of the measured
        // time.
        std::unique_ptr<report::Report> r;
        if (state.range(0))
            r = std::make_unique<invoices::RptFactorHot8BigE>(shop.session, context);
        else
            r = std::make_unique<invoices::RptFactorHot8Big>(shop.session, context);
        // Using the page count keeps the result of the run from being optimized away.
        benchmark::DoNotOptimize(report::run(*r).pages.size());
    }
}
BENCHMARK(BM_LargeRollInvoice)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Shop prepares its database from the registry, so the schemas must be registered before the
    // benchmarks run.
    schema::registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
