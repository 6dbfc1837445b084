// The card canteen's checks at a sale: has the customer bought today, and
// what credit is left this year, over 300,000 orders of 5,000 customers.
// Both run again inside every canteen save. Target: under 5 ms a pair.
#include "BenchGrant.h"
#include "common/db/Connections.h"
#include "common/db/Database.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"
#include "common/text/Literal.h"
#include "orders/core/CustomerLookup.h"
#include "schema/AllSchemas.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tarvelo;
using namespace tarvelo::orders;

namespace {

constexpr int kOrders = 300000;
constexpr int kCustomers = 5000;
constexpr int kFiscalYear = 1403;

QString dayOf(int i)
{
    const int day = i % 360;
    return lit(u"1403/%1/%2").arg(day / 30 + 1, 2, 10, QLatin1Char('0')).arg(day % 30 + 1, 2, 10, QLatin1Char('0'));
}

void generate(const db::Database &d)
{
    db::Transaction t(d, bench::generatedDataGrant());
    QSqlQuery deposit(d.qt());
    deposit.prepare(lit(u"INSERT INTO Res_tblEtebar (R_CodeMoshtari, CurVariz, SaleMali) VALUES (?, ?, ?)"));
    for (int c = 1; c <= kCustomers; ++c)
        for (int k = 0; k < 4; ++k) {
            for (const QVariant &v : QVariantList{c, 5000000.0, kFiscalYear})
                deposit.addBindValue(v);
            deposit.exec();
        }
    QSqlQuery header(d.qt());
    header.prepare(lit(u"INSERT INTO Res_tblSefaresh (NumberSefaresh, DateSefaresh, CodeMoshtari, SaleMali, CurDaryafti) "
                        u"VALUES (?, ?, ?, ?, ?)"));
    for (int o = 0; o < kOrders; ++o) {
        // Every customer buys once a day on the first sixty days of the year.
        for (const QVariant &v : QVariantList{o % 800 + 1, dayOf(o / kCustomers), o % kCustomers + 1, kFiscalYear, 120000.0})
            header.addBindValue(v);
        header.exec();
    }
    t.commit();
}

struct Data {
    QTemporaryDir dir;
    db::Connections connections;
    const db::Database *main = nullptr;
    Data()
    {
        schema::registerAll();
        db::Database &d = connections.open(db::Role::Main, dir.filePath(db::defaultFileName(db::Role::Main)));
        db::SchemaRegistry::instance().prepare(d);
        generate(d);
        main = &d;
        // A failed insert would leave a check over empty tables.
        const int orders = d.scalar(lit(u"SELECT COUNT(*) FROM Res_tblSefaresh")).toInt();
        if (orders != kOrders)
            qFatal("generated data incomplete: %d orders", orders);
    }
};

void BM_OnceADayAndCreditCheck(benchmark::State &state)
{
    static Data data;
    int customer = 1;
    for (auto _ : state) {
        // A customer who bought on the day and one who did not, in turn.
        const QString day = dayOf(customer % 2 ? 10 : 300);
        benchmark::DoNotOptimize(CustomerLookup::hasOrderOn(*data.main, customer, day));
        benchmark::DoNotOptimize(CustomerLookup::creditLeft(*data.main, customer, kFiscalYear));
        customer = customer % kCustomers + 1;
    }
}

} // namespace

BENCHMARK(BM_OnceADayAndCreditCheck)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
