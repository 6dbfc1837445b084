// The sales reports over a generated year: 300,000 orders of 4 lines each.
// SQLite by default; with TARVELO_BENCH_PG naming a server (a postgresql://
// URL) the same data goes into schemas of that server. Built once per run.
#include "BenchRatio.h"
#include "BenchFixture.h"
#include "ReportFigures.h"

#include "common/db/Database.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"
#include "common/report/Engine.h"
#include "common/session/Session.h"
#include "sales/core/SalesList.h"
#include "sales/core/SalesStatistics.h"
#include "sales/core/SalesSummary.h"
#include "sales/form/SalesListModel.h"
#include "sales/layouts/SalesLayouts.h"
#include "schema/AllSchemas.h"

#include <QApplication>
#include <QDateTime>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tarvelo;
using namespace tarvelo::sales;

namespace {

constexpr int kOrders = 300000;
constexpr int kLinesPerOrder = 4;

// Orders are numbered as a restaurant takes them: ids grow with the date.
QString dayOf(int i)
{
    const int day = (i - 1) * 360 / kOrders; // 12 months of 30 days
    return QStringLiteral("1403/%1/%2").arg(day / 30 + 1, 2, 10, QLatin1Char('0')).arg(day % 30 + 1, 2, 10, QLatin1Char('0'));
}

void generate(const db::Database &d)
{
    db::Transaction t(d, bench::generatedDataGrant());
    for (int c = 1; c <= 40; ++c)
        d.insert(QStringLiteral("Res_tblGhaza"), {{QStringLiteral("CodeGhaza"), 100 + c},
                                                  {QStringLiteral("NameGhaza"), QStringLiteral("غذا %1").arg(c)},
                                                  {QStringLiteral("DasteGhaza"), c % 2 ? QStringLiteral("غذا") : QStringLiteral("نوشيدني")}});
    QSqlQuery header(d.qt());
    header.prepare(QStringLiteral("INSERT INTO Res_tblSefaresh (IdSefaresh, NumberSefaresh, DateSefaresh, SaleMali, NumSandogh, "
                                  "CodeMoshtari, NameMoshtari, ZamanSefaresh, SefareshGirandeh, CurSefaresh, CurTakhfif, CurTotal, "
                                  "CurDaryafti, CurEtebari, CurBaghi, Ghatee) VALUES (?, ?, ?, 1403, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, 0, 0)"));
    QSqlQuery line(d.qt());
    line.prepare(QStringLiteral("INSERT INTO Res_tblSefareshSub (R_Sefaresh, RadifSefaresh, R_CodeGhaza, NameGhaza, TedadSefaresh, "
                                "MablaghVahesd, MablaghCol, ValNoeCur) VALUES (?, ?, ?, ?, 1, ?, ?, 1)"));
    // Some card invoices were settled over two terminals: split rows carry their card money.
    QSqlQuery split(d.qt());
    split.prepare(QStringLiteral("INSERT INTO Res_tblPozFact (R_IdFact, R_NumFact, DateFact, TypeDaryaft, NamePoz, Mablagh) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"));
    const QStringList terminals = {QStringLiteral("پوز 1"), QStringLiteral("پوز 2"), QStringLiteral("پوز 3")};
    const QStringList meals = {QStringLiteral("صبحانه"), QStringLiteral("نهار"), QStringLiteral("شام")};
    for (int i = 1; i <= kOrders; ++i) {
        double total = 0;
        for (int k = 1; k <= kLinesPerOrder; ++k) {
            const int code = 100 + (i * 7 + k) % 40 + 1;
            const double price = 10000 * (code % 9 + 1);
            total += price;
            line.addBindValue(i);
            line.addBindValue(k);
            line.addBindValue(code);
            line.addBindValue(QStringLiteral("غذا %1").arg(code - 100));
            line.addBindValue(price);
            line.addBindValue(price);
            line.exec();
        }
        const bool card = i % 3 == 0;
        header.addBindValue(i);
        header.addBindValue(i % 1000);
        header.addBindValue(dayOf(i));
        header.addBindValue(i % 3 + 1);
        header.addBindValue(i % 5000);
        header.addBindValue(QStringLiteral("مشتري %1").arg(i % 5000));
        header.addBindValue(meals[i % 3]);
        header.addBindValue(QStringLiteral("user%1").arg(i % 4));
        header.addBindValue(total);
        header.addBindValue(total);
        header.addBindValue(card ? 0.0 : total);
        header.addBindValue(card ? total : 0.0);
        header.exec();
        if (i % 30 == 0)
            for (int part = 0; part < 2; ++part) {
                split.addBindValue(i);
                split.addBindValue(i % 1000);
                split.addBindValue(dayOf(i));
                split.addBindValue(QStringLiteral("اعتباري"));
                split.addBindValue(terminals[(i / 30 + part) % 3]);
                split.addBindValue(part ? total - total / 2 : total / 2);
                split.exec();
            }
    }
    t.commit();
    d.exec(QStringLiteral("ANALYZE"));
}

struct Fixture {
    bench::Store store{QStringLiteral("salesbench")};
    Session session;
    Fixture()
    {
        session.fiscalYear = QStringLiteral("1403");
        session.access = AccessLevels::all(AccessLevels::kFull);
        store.open(session, {db::Role::Main, db::Role::Security});
        generate(session.main());
        store.keepIfAsked();
    }
    // A year of orders is large: leave none of it on a shared server, unless asked to keep it.
    void dropSchemas() const { store.dropSchemas(session.main()); }
    static Fixture &get() { return bench::Once<Fixture>::get(); }
};

SalesFilter filter(const QString &from, const QString &to)
{
    SalesFilterFields f;
    f.dateFrom = from;
    f.dateTo = to;
    return SalesFilter::fromResolved(f, 1403, {});
}

// 0: one month, 1: the year.
QString lastDay(int range) { return range ? QStringLiteral("1403/12/30") : QStringLiteral("1403/05/30"); }
QString firstDay(int range) { return range ? QStringLiteral("1403/01/01") : QStringLiteral("1403/05/01"); }

void BM_OrderList(benchmark::State &state)
{
    Fixture &fx = Fixture::get();
    SalesList list(fx.session);
    const SalesFilter f = filter(firstDay(int(state.range(0))), lastDay(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(list.filtered(f, false).size());
}
BENCHMARK(BM_OrderList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the report tab does: count the list and read the page on show (the
// first, or one deep in the year after scrolling).
void BM_OrderListPage(benchmark::State &state)
{
    Fixture &fx = Fixture::get();
    SalesList list(fx.session);
    const SalesListing listing = list.listing(filter(firstDay(int(state.range(0))), lastDay(int(state.range(0)))), false);
    const int offset = int(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.count(listing));
        benchmark::DoNotOptimize(list.page(listing, offset, SalesListModel::kPageRows).size());
    }
}
BENCHMARK(BM_OrderListPage)->Args({0, 0})->Args({1, 0})->Args({1, 150000})->Unit(benchmark::kMillisecond);

void BM_Statistic(benchmark::State &state)
{
    Fixture &fx = Fixture::get();
    SalesStatistics stats(fx.session);
    for (auto _ : state)
        benchmark::DoNotOptimize(stats.run(static_cast<Statistic>(state.range(0)), QStringLiteral("1403/01/01"),
                                           QStringLiteral("1403/12/30")).rows.size());
}
BENCHMARK(BM_Statistic)->DenseRange(1, 4)->Arg(6)->Arg(7)->Arg(8)->Unit(benchmark::kMillisecond);

// One printed layout's pages over a month (range 0) or the year (1), one line
// per dish when `goodsSummary`: its row query and every page, held in memory.
template <class Layout>
void printout(benchmark::State &state, int range, bool goodsSummary)
{
    Fixture &fx = Fixture::get();
    SalesLayoutInput in;
    in.session = &fx.session;
    in.filter = filter(firstDay(range), lastDay(range));
    in.goodsSummary = goodsSummary;
    for (auto _ : state) {
        Layout layout(in);
        benchmark::DoNotOptimize(report::run(layout).pages.size());
    }
}

void BM_GoodsSoldSummary(benchmark::State &state) { printout<RptForoshKalaHot>(state, int(state.range(0)), true); }
BENCHMARK(BM_GoodsSoldSummary)->Arg(0)->Unit(benchmark::kMillisecond);

// The invoice list of a month on pages, laid out whole as the recording output holds it.
void BM_InvoiceListPrintout(benchmark::State &state) { printout<RptForosh>(state, int(state.range(0)), false); }
BENCHMARK(BM_InvoiceListPrintout)->Arg(0)->Unit(benchmark::kMillisecond);

// The year's long printouts, page by page: 0 the invoice list, 1 the
// goods-sold summary on pages, 2 the goods sold by dish on pages, 3 the
// goods-sold summary on roll paper.
bench::LayoutMaker yearPrintout(int which)
{
    return [which]() -> std::unique_ptr<report::Report> {
        Fixture &fx = Fixture::get();
        SalesLayoutInput in;
        in.session = &fx.session;
        in.filter = filter(firstDay(1), lastDay(1));
        in.goodsSummary = which == 1 || which == 3;
        switch (which) {
        case 0:
            return std::make_unique<RptForosh>(in);
        case 3:
            return std::make_unique<RptForoshKalaHot>(in);
        default:
            return std::make_unique<RptForoshKala>(in);
        }
    };
}

const char *const kYearPrintouts[] = {"the invoice-list printout of the year", "the goods-sold summary of the year on pages",
                                      "the goods sold by dish of the year on pages",
                                      "the goods-sold summary of the year on roll paper"};

void BM_YearFirstPage(benchmark::State &state)
{
    Fixture::get(); // the year is generated before the clock starts
    bench::firstPage(state, yearPrintout(int(state.range(0))));
}
BENCHMARK(BM_YearFirstPage)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_YearWholeLaidOut(benchmark::State &state)
{
    Fixture::get(); // the year is generated before the clock starts
    bench::wholeLaidOut(state, yearPrintout(int(state.range(0))));
}
BENCHMARK(BM_YearWholeLaidOut)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_YearPeakMemory(benchmark::State &state)
{
    Fixture::get(); // the year is generated before the clock starts
    bench::peakToPdf(state, yearPrintout(int(state.range(0))), kYearPrintouts[state.range(0)]);
}
BENCHMARK(BM_YearPeakMemory)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_InvoiceListTotals(benchmark::State &state)
{
    Fixture &fx = Fixture::get();
    const SalesFilter f = filter(firstDay(int(state.range(0))), lastDay(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(salesFooter(fx.session.main(), f, clause::All).cards.size());
}
BENCHMARK(BM_InvoiceListTotals)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    schema::registerAll();
    benchmark::Initialize(&argc, argv);
    std::vector<bench::Target> targets;
    for (int i = 0; i < 4; ++i) {
        targets.push_back({"BM_YearFirstPage/" + std::to_string(i), std::string("first page of ") + kYearPrintouts[i], 500});
        // The goods sold by dish is the longest of the four (120,001 pages).
        targets.push_back({"BM_YearWholeLaidOut/" + std::to_string(i), std::string("whole ") + kYearPrintouts[i] + " laid out",
                           i == 2 ? 5000.0 : 10000.0});
    }
    targets.push_back({"BM_YearPeakMemory/0", "the invoice-list printout of the year written to PDF", 30000});
    targets.push_back({"BM_YearPeakMemory/2", "the goods sold by dish of the year written to PDF", 180000});
    for (int i : {3, 4})
        targets.push_back({"BM_Statistic/" + std::to_string(i), "sales statistic " + std::to_string(i) + " of a year", 500});
    targets.push_back({"BM_InvoiceListTotals/1", "invoice-list totals of the year", 1000});
    const int failed = bench::runWithTargets(targets);
    bench::printMemoryFigures();
    bench::Once<Fixture>::drop();
    return failed;
}
