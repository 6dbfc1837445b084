// The warehouse reports over generated years: 500 goods, three years each of
// 365 consumption documents of 40 lines and 1,500 purchases of 8 lines.
// SQLite by default; with TARVELO_BENCH_PG naming a server (a postgresql://
// URL) the same data goes into schemas of that server.
#include "BenchFixture.h"
#include "BenchGrant.h"
#include "BenchRatio.h"

#include "common/db/Database.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "schema/AllSchemas.h"
#include "stock/core/Production.h"
#include "stock/core/StockReport.h"

#include <QApplication>
#include <QDateTime>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tarvelo;
using namespace tarvelo::stock;

namespace {

// Also the modulus in the formulas below, which keeps each generated goods code between 1 and 500.
constexpr int kGoods = 500;
constexpr int kYears = 3;
// Together with the purchases this makes 14,600 + 12,000 lines a year, or 79,800 over the three
// years.
constexpr int kConsumptionDocs = 365, kConsumptionLines = 40;
constexpr int kPurchaseDocs = 1500, kPurchaseLines = 8;
constexpr int kOrders = 30;

// Uses a plain calendar of twelve 30-day months and wraps after 360 days: i = 45 gives 02/16, and
// i = 365 comes round to 01/06 of the same year.
QString dayOf(int year, int i)
{
    const int day = i % 360;
    return QStringLiteral("%1/%2/%3").arg(year).arg(day / 30 + 1, 2, 10, QLatin1Char('0')).arg(day % 30 + 1, 2, 10, QLatin1Char('0'));
}

// Fills all tables in one transaction, so the tens of thousands of inserts cost a single commit.
void generate(const db::Database &d)
{
    db::Transaction t(d, bench::generatedDataGrant());
    for (int c = 1; c <= kGoods; ++c)
        d.insert(QStringLiteral("Res_tblKala"), {{QStringLiteral("txtCodeKala"), c},
                                                 {QStringLiteral("txtNameKala"), QStringLiteral("كالا %1").arg(c)},
                                                 {QStringLiteral("chkKalaRaked"), 0}});
    // Prepared once and run again for each line. Values are bound by position, so the calls in add
    // must follow the column order here; the three zeros are fixed in the text and take no value.
    QSqlQuery line(d.qt());
    line.prepare(QStringLiteral("INSERT INTO Res_tblAnbarSanadSub (R_NumberSanad, DateSanad, Radif, CodeKala, Meghdar, "
                                "MablaghVahed, MablaghCol, Kharid, Masraf, BKharid, BMasraf, Perti, SaleMali) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?)"));
    // The purchase flag decides both the marks and the money: a purchase of 3 gets Kharid 1, unit
    // price 1,000 and amount 3,000, while a consumption line gets Masraf 1 and no money.
    auto add = [&](int number, const QString &date, int radif, int code, double quantity, bool purchase, int year) {
        line.addBindValue(number);
        line.addBindValue(date);
        line.addBindValue(radif);
        line.addBindValue(code);
        line.addBindValue(quantity);
        line.addBindValue(purchase ? 1000.0 : 0.0);
        line.addBindValue(purchase ? quantity * 1000 : 0.0);
        line.addBindValue(purchase ? 1 : 0);
        line.addBindValue(purchase ? 0 : 1);
        line.addBindValue(year);
        line.exec();
    };
    // Years are 1401 to 1403; the last is the session's fiscal year and the one the goods card
    // asks for.
    for (int y = 0; y < kYears; ++y) {
        const int year = 1401 + y;
        for (int n = 1; n <= kConsumptionDocs; ++n)
            for (int r = 1; r <= kConsumptionLines; ++r)
                add(n, dayOf(year, n), r, (n * 13 + r * 7) % kGoods + 1, 0.5, false, year);
        // Dividing by 4 puts about four purchases on a day. Numbers start at 1 again here, so a
        // purchase and a consumption document of one year can share a number and differ in the
        // Kharid and Masraf marks.
        for (int n = 1; n <= kPurchaseDocs; ++n)
            for (int r = 1; r <= kPurchaseLines; ++r)
                add(n, dayOf(year, n / 4), r, (n * 11 + r * 5) % kGoods + 1, 3, true, year);
    }
    // Production orders 1 to 30 are the numbers that the requirements benchmark looks up. Each
    // names five consecutive dishes, order 1 taking 3 to 7, all within the 60 dishes made below.
    for (int o = 1; o <= kOrders; ++o) {
        d.insert(QStringLiteral("Res_tblTolid"), {{QStringLiteral("NumTolid"), o}, {QStringLiteral("DateTolid"), dayOf(1403, o)}});
        for (int k = 1; k <= 5; ++k)
            d.insert(QStringLiteral("Res_tblTolidSub"), {{QStringLiteral("R_Num_Tolid"), o}, {QStringLiteral("CodeGhaza"), (o + k) % 60 + 1},
                                                        {QStringLiteral("TedadTolid"), 10}});
    }
    bench::addDocumentsOfLines(d);
    // Each dish takes six goods and the start moves on by seven, so dish 1 uses goods 9 to 14,
    // dish 2 uses 16 to 21, and no two dishes share one.
    for (int dish = 1; dish <= 60; ++dish) {
        d.insert(QStringLiteral("Res_tblGhaza"), {{QStringLiteral("CodeGhaza"), dish}, {QStringLiteral("NameGhaza"), QStringLiteral("غذا %1").arg(dish)}});
        for (int k = 1; k <= 6; ++k)
            d.insert(QStringLiteral("Res_tblGhazaSub"), {{QStringLiteral("R_Ghaza"), dish}, {QStringLiteral("CodeMadeh"), (dish * 7 + k) % kGoods + 1},
                                                        {QStringLiteral("NameMadeh"), QStringLiteral("ماده")}, {QStringLiteral("MeghdarMadeh"), 0.2}});
    }
    t.commit();
    // Gives the query planner statistics on the filled tables, on SQLite as well as PostgreSQL.
    d.exec(QStringLiteral("ANALYZE"));
}

// The session is declared after dir and so is destroyed first, which closes its connections before
// the SQLite file is removed.
struct Fixture {
    QTemporaryDir dir;
    Session session;
    Fixture()
    {
        session.fiscalYear = QStringLiteral("1403");
        const QString pg = qEnvironmentVariable("TARVELO_BENCH_PG");
        const QString prefix = QStringLiteral("stockbench%1_").arg(QDateTime::currentMSecsSinceEpoch());
        // The tables have to exist before generate() inserts into them, so the opened database is
        // prepared first.
        db::SchemaRegistry::instance().prepare(
            session.connections.open(db::Role::Main, pg.isEmpty() ? dir.filePath(QStringLiteral("Restaurant.db")) : pg,
                                     pg.isEmpty() ? QString() : prefix));
        generate(session.main());
    }
    static Fixture &get()
    {
        // Built by whichever benchmark asks first and shared by the rest, so a filtered run still
        // gets its data. Each benchmark calls get() ahead of its loop, which keeps the generation
        // out of the time.
        static Fixture f;
        return f;
    }
};

void BM_StockList(benchmark::State &state)
{
    Fixture &fx = Fixture::get();
    for (auto _ : state)
        benchmark::DoNotOptimize(stockList(fx.session.main()).size());
}
BENCHMARK(BM_StockList)->Unit(benchmark::kMillisecond);

void BM_BusyGoodsCard(benchmark::State &state)
{
    Fixture &fx = Fixture::get();
    for (auto _ : state)
        benchmark::DoNotOptimize(goodsCard(fx.session.main(), 1, 1403).size());
}
BENCHMARK(BM_BusyGoodsCard)->Unit(benchmark::kMillisecond);

void BM_RequirementsOf30Orders(benchmark::State &state)
{
    Fixture &fx = Fixture::get();
    // The list of order numbers is put together before the clock starts, so only the lookup is
    // measured.
    QVector<qint64> orders;
    for (int o = 1; o <= kOrders; ++o)
        orders << o;
    for (auto _ : state)
        benchmark::DoNotOptimize(requirementsOfOrders(fx.session.main(), orders).size());
}
BENCHMARK(BM_RequirementsOf30Orders)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Replaces any platform set outside, and must come before QApplication is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Has to precede the run, because the fixture prepares its database from the registered
    // schemas.
    schema::registerAll();
    benchmark::Initialize(&argc, argv);
    // What a storekeeper waits for: the report screen's list and card, and
    // the requirements a busy evening's orders look up.
    return bench::runWithTargets({{"BM_StockList", "stock list of 500 goods over three years of documents", 1000},
                                  {"BM_BusyGoodsCard", "goods card of the busiest goods item, one year", 500},
                                  {"BM_RequirementsOf30Orders", "requirements of 30 orders", 100}});
}
