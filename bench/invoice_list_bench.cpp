// The order form's invoice list on a busy day: a year of 300,000 orders
// (the busiest day 2,000 of them), listed for the day, for its unsettled
// invoices and for the whole year. Target: the day's list under 100 ms.
#include "BenchGrant.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"
#include "common/text/Literal.h"
#include "orders/core/InvoiceList.h"
#include "schema/AllSchemas.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tarvelo;
using namespace tarvelo::orders;

namespace {

// Builds one year of orders in a temporary database and times InvoiceList::fill over it with four
// different filters. The data is made once, on the first call to year(), and all the benchmarks
// share it through listFor, so none of them may change it. The last 2,000 orders fall on the
// session's working date and the rest are spread over the other days.
constexpr int kOrders = 300000;
constexpr int kBusyDay = 2000;

// For example, 134 gives 134 / 30 + 1 = 5 and 134 % 30 + 1 = 15, that is 1403/05/15.
QString dayOfYear(int n) // n from 0: 1403/mm/dd over 12 months of 30 days
{
    return QStringLiteral("1403/%1/%2").arg(n / 30 + 1, 2, 10, QLatin1Char('0')).arg(n % 30 + 1, 2, 10, QLatin1Char('0'));
}

struct Year {
    // Declared before the session so that it is destroyed after it, once the connections are gone.
    QTemporaryDir dir;
    Session session;
    Year()
    {
        schema::registerAll();
        db::Database &main = session.connections.open(db::Role::Main, dir.filePath(db::defaultFileName(db::Role::Main)));
        db::SchemaRegistry::instance().prepare(main);
        session.userCode = 1;
        session.fiscalYear = lit(u"1403");
        session.workingDate = lit(u"1403/05/15");
        db::inTransaction(main, bench::generatedDataGrant(), [&] {
            main.insert(lit(u"Res_tblSefareshSet"), {{lit(u"R_Code"), 1}, {lit(u"SetDorehNum"), lit(u"روزانه")}, {lit(u"SetStartNum"), 1}});
            // Prepared once and run for every order. Values bind by position, so the calls below
            // must keep the column order.
            QSqlQuery q(main.qt());
            q.prepare(lit(u"INSERT INTO Res_tblSefaresh (NumberSefaresh, DateSefaresh, SaleMali, NameMoshtari, CurTotal, CurDaryafti, "
                           u"CurBaghi, CodeSefareshGir) VALUES (?, ?, 1403, ?, ?, ?, ?, ?)"));
            const int others = kOrders - kBusyDay;
            for (int i = 0; i < kOrders; ++i) {
                const bool busy = i >= others;
                // Index 134 is the working date itself. Moving it to 135 (1403/05/16) keeps that
                // day at exactly kBusyDay orders.
                const QString date = busy ? session.workingDate : dayOfYear(i % 359 == 134 ? 135 : i % 359);
                // Every third order keeps its full amount open: 100,000 in the year, 666 of them
                // on the busy day.
                const bool paid = i % 3 != 0;
                q.addBindValue(busy ? i - others + 1 : i % 800 + 1);
                q.addBindValue(date);
                q.addBindValue(lit(u"مشتري %1").arg(i % 5000));
                q.addBindValue(125000.0);
                q.addBindValue(paid ? 125000.0 : 0.0);
                q.addBindValue(paid ? 0.0 : 125000.0);
                q.addBindValue(i % 4 + 1);
                if (!q.exec())
                    std::abort();
            }
        });
    }
};

Year &year()
{
    static Year y;
    return y;
}

void listFor(benchmark::State &state, InvoiceListFilter filter)
{
    const InvoiceList list(year().session);
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto found = list.fill(filter);
        // An empty result from fill counts as zero rows.
        rows = found ? std::size_t(found->size()) : 0;
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}

void BM_BusyDayAll(benchmark::State &state)
{
    InvoiceListFilter f;
    f.settled = SettledChoice::All;
    listFor(state, f);
}

void BM_BusyDayUnsettled(benchmark::State &state) { listFor(state, InvoiceListFilter{}); }

void BM_BusyDayByName(benchmark::State &state)
{
    InvoiceListFilter f;
    f.settled = SettledChoice::All;
    f.kind = InvoiceFilterKind::CustomerName;
    // Busy orders carry customer numbers 3000 to 4999, so the names from 3100 to 3199, a hundred
    // of them, begin with this text.
    f.text = lit(u"مشتري 31");
    listFor(state, f);
}

void BM_WholeYearUnsettled(benchmark::State &state)
{
    InvoiceListFilter f;
    f.wholeYear = true;
    listFor(state, f);
}

} // namespace

BENCHMARK(BM_BusyDayAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyDayUnsettled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyDayByName)->Unit(benchmark::kMillisecond);
// A fixed count keeps the library from choosing its own number of runs for the longest list.
BENCHMARK(BM_WholeYearUnsettled)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
