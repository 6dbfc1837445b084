// Posting 1,000 temporary vouchers of 10 lines into a year that already
// holds 5,000 balance rows. SQLite by default; with TARVELO_BENCH_PG naming
// a server (a postgresql:// URL) the same data goes into a schema there.
// Each iteration writes the vouchers again with the clock stopped.
#include "BenchFixture.h"
#include "BenchGrant.h"
#include "BenchRatio.h"

#include "accounting/core/Posting.h"
#include "common/db/Database.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"
#include "common/text/Literal.h"
#include "schema/AllSchemas.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace tarvelo;
using namespace tarvelo::accounting::core;

namespace {

// Stamped on every row written for the year and passed to the store and the posting, so the
// deletes in reset() find exactly what an earlier run left for this year.
constexpr int kYear = 1403;
// Serves as the number of vouchers written, the upper end of the posting request and the posted
// count that is expected back. The wording passed to runWithTargets in main spells out 1,000 by
// itself and has to be changed along with it.
constexpr int kVouchers = 1000;
// Fixes the range of detail accounts as well as the number of balances: codes run from 100000 to
// 104999, and the random voucher lines draw from the same range.
constexpr int kBalanceRows = 5000;

// Members are destroyed in reverse order, so the databases close before dir removes the folder
// that holds their SQLite files. Keep dir first.
struct Fixture {
    QTemporaryDir dir;
    db::Database main;
    db::Database security; // the register of years every voucher write checks
    // A manager with every right: posting needs the accounting write level.
    Writer writer{lit(u"مدير"), 1, lit(u"1403/02/10"), AccessLevels::all(AccessLevels::kFull)};

    // Writes what stays the same between runs: the registered year and the chart of accounts.
    // Balances and vouchers are left to reset(), which has to run before each posting.
    Fixture()
    {
        // An unset variable and an empty one both read as an empty string, and both choose SQLite
        // files in the temporary folder.
        const QString pg = qEnvironmentVariable("TARVELO_BENCH_PG");
        const QString where = pg.isEmpty() ? dir.filePath(QStringLiteral("Restaurant.db")) : pg;
        // The milliseconds give each run on a shared server names of its own. Both databases take
        // the same prefix and are told apart by their role; SQLite gets an empty prefix.
        const QString prefix = QStringLiteral("postingbench%1_").arg(QDateTime::currentMSecsSinceEpoch());
        main = db::Database::open(db::Role::Main, db::Location::parse(where, db::Role::Main, pg.isEmpty() ? QString() : prefix));
        db::SchemaRegistry::instance().prepare(main);
        const QString securityWhere = pg.isEmpty() ? dir.filePath(QStringLiteral("Security.db")) : pg;
        security = db::Database::open(db::Role::Security, db::Location::parse(securityWhere, db::Role::Security, pg.isEmpty() ? QString() : prefix));
        db::SchemaRegistry::instance().prepare(security);
        bench::registerYear(security, kYear);
        writer.years = security;
        // Chart rows go in once. reset() never deletes from these three tables, so the accounts
        // outlive every iteration.
        db::inTransaction(main, bench::generatedDataGrant(), [&] {
            for (const auto &[col, mandeh] : {std::pair{"101", "بدهكار"}, std::pair{"201", "بستانكار"}})
                main.insert(lit(u"AccCodeCol"), {{lit(u"Col"), QString::fromUtf8(col)}, {lit(u"DescriptionCol"), lit(u"حساب ") + QString::fromUtf8(col)}, {lit(u"Mandeh"), QString::fromUtf8(mandeh)},
                                              {lit(u"Mahiyat"), lit(u"دائمي")}, {lit(u"YearWork"), kYear}});
            // The subsidiary and detail accounts the vouchers name: each line's account is in the year's chart.
            for (const auto &[col, moeen] : {std::pair{"101", "0002"}, std::pair{"201", "0001"}})
                main.insert(lit(u"AccCodeMoeen"), {{lit(u"Moeen"), QString::fromUtf8(moeen)}, {lit(u"R_Col"), QString::fromUtf8(col)},
                                                   {lit(u"DescriptionMoeen"), lit(u"معين ") + QString::fromUtf8(moeen)}, {lit(u"YearWork"), kYear}});
            // All 5,000 detail accounts hang under 101/0002, the pair that the balances and the
            // debit lines in reset() use.
            for (int i = 0; i < kBalanceRows; ++i)
                main.insert(lit(u"AccCodeTafsili"), {{lit(u"Tafsili"), QString::number(100000 + i)}, {lit(u"R_Moeen"), lit(u"0002")},
                                                     {lit(u"R_Col"), lit(u"101")}, {lit(u"DescriptionTafsili"), lit(u"تفصيلي")},
                                                     {lit(u"YearWork"), kYear}});
        });
    }

    // The year as it stands before a run: the seeded balances and the temporary vouchers.
    void reset() const
    {
        // Deletes, balances and vouchers share one transaction, which spares a commit for each of
        // the many thousand rows.
        db::inTransaction(main, bench::generatedDataGrant(), [&] {
            // Voucher numbers start at 1 again in every run and the balances take the same codes,
            // so the rows of the run before, posted ones included, have to go first.
            for (const char *table : {"AccSubMaster", "AccMaster", "AccGhateeMaster", "AccBedAndBesMaster"})
                main.exec(lit(u"DELETE FROM ") + QString::fromUtf8(table) + lit(u" WHERE YearWork = ?"), {kYear});
            // One balance for each detail account, so whichever account a debit line draws, the
            // year already holds a balance row for it.
            for (int i = 0; i < kBalanceRows; ++i)
                main.insert(lit(u"AccBedAndBesMaster"), {{lit(u"CodeColForBedAndBes"), lit(u"101")},
                                                      {lit(u"CodeMoeenForBedAndBes"), lit(u"0002")},
                                                      {lit(u"CodeTafsiliForBedAndBes"), QString::number(100000 + i)},
                                                      {lit(u"CodeJozeForBedAndBes"), lit(u"")},
                                                      {lit(u"Markaz"), lit(u"")},
                                                      {lit(u"MahiyatBedAndBes"), 1},
                                                      {lit(u"MablaghBedAndBes"), 1000000.0},
                                                      {lit(u"MahiyatCode"), lit(u"دائمي")},
                                                      {lit(u"MahiyatMablagh"), 1},
                                                      {lit(u"YearWork"), kYear}});
            // The generator is made afresh with a fixed seed, so each reset draws the same
            // accounts and amounts, and iterations and engines can be compared on equal data.
            QRandomGenerator random(5);
            const VoucherStore store(main, kYear);
            for (int n = 1; n <= kVouchers; ++n) {
                Voucher v;
                v.header.number = n;
                v.header.date = lit(u"1403/02/10");
                v.header.description = lit(u"سند");
                v.header.type = TypeNormal;
                double total = 0;
                // Nine debit lines here and the credit line below make the ten of a voucher.
                // bounded(1000) yields 0 to 999, so a debit is 1 to 1,000 and the total lies
                // between 9 and 9,000.
                for (int i = 0; i < 9; ++i) {
                    VoucherLine l;
                    l.col = lit(u"101");
                    l.moeen = lit(u"0002");
                    // Draws 0 to 4,999, which gives a code that the constructor put in the chart.
                    // The same account may come up twice in one voucher.
                    l.tafsili = QString::number(100000 + random.bounded(kBalanceRows));
                    l.debit = double(1 + random.bounded(1000));
                    total += l.debit;
                    v.lines << l;
                }
                VoucherLine last;
                last.col = lit(u"201");
                last.moeen = lit(u"0001");
                last.tafsili = lit(u"000000");
                // Credit equals the sum of the debits, so the voucher balances. The amounts are
                // small whole numbers, which a double adds without rounding.
                last.credit = total;
                v.lines << last;
                store.insertVoucher(v, writer);
            }
        });
        // A running server's autovacuum keeps statistics of tables this size;
        // without them the planner guesses, and the figure would measure the guess.
        if (main.engine() == db::Engine::Postgres)
            main.exec(lit(u"ANALYZE AccMaster, AccSubMaster, AccBedAndBesMaster, AccGhateeMaster, AccOpenSanad"));
    }
};

// Stays null when the benchmark is filtered out on the command line, which is why main tests it
// before use.
Fixture *fixture = nullptr;

void BM_PostThousandVouchers(benchmark::State &state)
{
    // Repetitions enter this function again; the test lets them share one fixture. Building it
    // here, ahead of the loop, keeps the chart out of the measured time.
    if (!fixture)
        fixture = new Fixture;
    Fixture &fx = *fixture;
    for (auto _ : state) {
        state.PauseTiming();
        fx.reset();
        state.ResumeTiming();
        PostingRequest request;
        request.fromNumber = 1;
        request.toNumber = kVouchers;
        const PostingOutcome out = Posting(fx.main, kYear, fx.writer).run(request);
        // A posting that stopped early would look fast, so anything short of all 1,000 vouchers
        // turns the result into an error. SkipWithError does not leave the loop by itself, hence
        // the break.
        if (!out.done || out.posted != kVouchers) {
            state.SkipWithError(out.message.toStdString().c_str());
            break;
        }
    }
    state.SetLabel(fx.main.engine() == db::Engine::Postgres ? "PostgreSQL" : "SQLite");
}
// Real time is what counts, because a PostgreSQL server works in its own process and the CPU time
// of this one would leave that work out. The iteration count is fixed, so the costly reset runs
// three times per repetition.
BENCHMARK(BM_PostThousandVouchers)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// The schemas are registered before the benchmarks run, since the fixture prepares its databases
// from that registry when the first run builds it.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    schema::registerAll();
    benchmark::Initialize(&argc, argv);
    const int failed = bench::runWithTargets({{"BM_PostThousandVouchers", "posting 1,000 vouchers of 10 lines, durable commits", 2000}});
    // Only a server keeps anything after the run; SQLite files vanish with the temporary folder.
    // Both schemas live on the same server, so the main connection can drop the two of them, and
    // it must do so before the fixture is deleted.
    if (fixture && fixture->main.engine() == db::Engine::Postgres)
        for (const QString &schema : {fixture->main.schema(), fixture->security.schema()})
            fixture->main.exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(db::quoteIdent(schema)));
    delete fixture;
    return failed;
}
