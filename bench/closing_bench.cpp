// Closing a busy day's cash box: 1,000 temporary orders of 4 lines made final
// with the consumption document of their dishes, over a year of 100,000 final
// orders and a year of warehouse purchases and consumptions. SQLite by
// default; with TARVELO_BENCH_PG naming a server (a postgresql:// URL) the
// same data goes into schemas of that server, dropped at the end. Each
// iteration puts the day back as it was with the clock stopped.
#include "BenchFixture.h"
#include "BenchRatio.h"

#include "common/db/Database.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "sales/core/CashBoxClosing.h"
#include "schema/AllSchemas.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>


using namespace tarvelo;
using namespace tarvelo::sales;

namespace {

// Orders 1 to 100,000 are the history, 100,001 to 101,000 the day to be closed.
constexpr int kHistory = 100000, kDay = 1000, kLinesPerOrder = 4;
constexpr int kDishes = 40, kStockDishes = 4, kGoods = 60, kCustomers = 200;
// Day 349 of the year, counted from 0. Everything generated as history stops at day 348, 12/19,
// because reset() finds the closed day's rows by this date alone.
const QString kDate = QStringLiteral("1403/12/20");

// A function, called with parentheses; u8 written directly against a quote would be the language's
// literal prefix instead.
QString u8(const char *t) { return QString::fromUtf8(t); }

// The date of the year's day `day` (0 the first), every month taken as 30 days.
QString dateOfDay(int day)
{
    return QStringLiteral("1403/%1/%2").arg(day / 30 + 1, 2, 10, QLatin1Char('0')).arg(day % 30 + 1, 2, 10, QLatin1Char('0'));
}

QString dayOf(int i)
{
    // Spreads the history evenly over days 0 to 348: order 1 falls on 01/01, order 100,000 on
    // 12/19.
    return dateOfDay((i - 1) * 349 / kHistory); // before the closed day
}

void generate(const db::Database &d)
{
    db::Transaction t(d, bench::generatedDataGrant());
    // The warehouse and company names are repeated in BM_CloseTheDay's request and must stay the
    // same text.
    d.insert(u8("Res_tblAnbarName"), {{u8("AnbarName"), u8("انبار مرکزي")}});
    d.insert(u8("Res_Company"), {{u8("CompanyName"), u8("آشپزخانه")}, {u8("FlagAshkhas"), 0}, {u8("FlagRaked"), 0}});
    for (int g = 1; g <= kGoods + kStockDishes; ++g)
        d.insert(u8("Res_tblKala"), {{u8("txtCodeKala"), g}, {u8("txtNameKala"), u8("کالا %1").arg(g)}, {u8("cmbVahedAsli"), u8("کيلو")}});
    // Dishes 101.. take three goods each; the last few are stock items themselves.
    for (int k = 1; k <= kDishes; ++k) {
        const int code = 100 + k;
        // Dishes 137 to 140 are stock items, tied to goods 61 to 64 and given no ingredients. The
        // others have an ingredient list: dish 101 takes 0.125, 0.25 and 0.375 of goods 4, 5 and
        // 6.
        const bool stockItem = k > kDishes - kStockDishes;
        d.insert(u8("Res_tblGhaza"), {{u8("CodeGhaza"), code}, {u8("NameGhaza"), u8("غذا %1").arg(k)}, {u8("DasteGhaza"), u8("غذا")},
                                      {u8("ChkInAnbar"), stockItem ? 1 : 0}, {u8("CodeKalaInAnbar"), stockItem ? kGoods + k - (kDishes - kStockDishes) : 0}});
        if (!stockItem)
            for (int r = 0; r < 3; ++r)
                d.insert(u8("Res_tblGhazaSub"), {{u8("R_Ghaza"), code}, {u8("CodeMadeh"), QString::number((k * 3 + r) % kGoods + 1)},
                                                 {u8("NameMadeh"), u8("ماده")}, {u8("MeghdarMadeh"), 0.125 * (r + 1)}});
    }
    for (int c = 1; c <= kCustomers; ++c)
        d.insert(u8("Res_tblMoshtari"), {{u8("NumberEshterak"), c}, {u8("LastName"), u8("مشتري %1").arg(c)}, {u8("EtebarTakhsisi"), 5000000}});

    // A year of the warehouse: a purchase and a consumption of every goods each day.
    QSqlQuery stock(d.qt());
    stock.prepare(u8("INSERT INTO Res_tblAnbarSanadSub (R_NumberSanad, DateSanad, CodeKala, Meghdar, MablaghCol, Kharid, Masraf, SaleMali) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, 1403)"));
    for (int day = 0; day < 349; ++day)
        for (int g = 1; g <= kGoods + kStockDishes; ++g)
            for (int kind = 0; kind < 2; ++kind) {
                // The purchase and the consumption of a day share a number; the Kharid and Masraf
                // flags make them two documents, 698 over the year.
                stock.addBindValue(day + 1);
                stock.addBindValue(dateOfDay(day));
                stock.addBindValue(g);
                // 1,000 comes in and 300 goes out each day, so every goods has 349 * 700 = 244,300
                // in stock on the closed day.
                stock.addBindValue(kind ? 300.0 : 1000.0);
                // A purchase costs 1,000 to 7,000 a unit depending on the goods: goods 1 costs
                // 2,000, so its line is 2,000,000. Consumption lines are written with no value.
                stock.addBindValue(kind ? 0.0 : 1000.0 * (g % 7 + 1) * 1000);
                stock.addBindValue(kind ? 0 : 1);
                stock.addBindValue(kind);
                stock.exec();
            }

    // Placed after all warehouse lines, which it groups into documents, and before the commit,
    // when each line must have its document.
    bench::addDocumentsOfLines(d);

    QSqlQuery header(d.qt());
    header.prepare(u8("INSERT INTO Res_tblSefaresh (IdSefaresh, NumberSefaresh, DateSefaresh, SaleMali, NumSandogh, CodeMoshtari, "
                      "CurSefaresh, CurTotal, CurDaryafti, CurEtebari, CurBaghi, ChkTasvieh, Ghatee, TypeSabt) "
                      "VALUES (?, ?, ?, 1403, 1, ?, ?, ?, ?, ?, 0, 1, ?, ?)"));
    QSqlQuery line(d.qt());
    line.prepare(u8("INSERT INTO Res_tblSefareshSub (R_Sefaresh, RadifSefaresh, R_CodeGhaza, NameGhaza, TedadSefaresh, MablaghVahesd, "
                    "MablaghCol, ValNoeCur) VALUES (?, ?, ?, ?, 1, ?, ?, 1)"));
    for (int i = 1; i <= kHistory + kDay; ++i) {
        const bool today = i > kHistory;
        double total = 0;
        for (int k = 1; k <= kLinesPerOrder; ++k) {
            // An order takes four different dishes in a row, wrapping after 140. 7 and 40 share no
            // factor, so the closed day sells each dish exactly 100 times. Order 1 has dishes 109
            // to 112 at 20,000 to 50,000, a total of 140,000.
            const int code = 100 + (i * 7 + k) % kDishes + 1;
            const double price = 10000 * (code % 9 + 1);
            total += price;
            line.addBindValue(i), line.addBindValue(k), line.addBindValue(code);
            line.addBindValue(u8("غذا %1").arg(code - 100)), line.addBindValue(price), line.addBindValue(price);
            line.exec();
        }
        // Every fifth order is on credit, 200 of them on the closed day, shared by 40 customers
        // with five each. The header follows the lines because it needs their sum.
        const bool credit = i % 5 == 0;
        // Order numbers repeat through the history, while the closed day's run from 1 to 1,000;
        // the id `i` is what ties lines to their order.
        header.addBindValue(i), header.addBindValue(today ? i - kHistory : i % 1000), header.addBindValue(today ? kDate : dayOf(i));
        header.addBindValue(i % kCustomers + 1), header.addBindValue(total), header.addBindValue(total);
        header.addBindValue(credit ? 0.0 : total), header.addBindValue(credit ? total : 0.0);
        // Ghatee and the TypeSabt text state the same thing and are set together, here and in
        // reset().
        header.addBindValue(today ? 0 : 1), header.addBindValue(today ? u8("موقت") : u8("قطعي"));
        header.exec();
    }
    t.commit();
    d.exec(u8("ANALYZE"));
}

struct Fixture {
    // Outlives the session, being declared first, so the temporary folder is removed after the
    // session is gone.
    bench::Store store{QStringLiteral("closingbench")};
    Session session;
    Fixture()
    {
        session.fiscalYear = QStringLiteral("1403");
        session.userName = u8("مدير");
        session.access = AccessLevels::all(AccessLevels::kFull);
        store.open(session, {db::Role::Main, db::Role::Security});
        // Comes between opening the databases and generating, since writes of the year look for it
        // in the register.
        bench::registerYear(session.security(), 1403);
        generate(session.main());
    }
    // The day as it was before the closing: its orders temporary, no consumption document, the credit as allotted.
    void reset() const
    {
        const db::Database &d = session.main();
        // One transaction, so the day is either put back whole or left alone. On the first
        // iteration there is nothing to undo.
        db::inTransaction(d, bench::generatedDataGrant(), [&] {
            d.exec(u8("UPDATE Res_tblSefaresh SET Ghatee = 0, TypeSabt = ? WHERE DateSefaresh = ?"), {u8("موقت"), kDate});
            d.exec(u8("DELETE FROM Res_tblAnbarSanadSub WHERE DateSanad = ?"), {kDate});
            d.exec(u8("DELETE FROM Res_tblAnbarSanad WHERE txtDateSanad = ?"), {kDate});
            // The same allotment generate() gives each customer; change both together.
            d.exec(u8("UPDATE Res_tblMoshtari SET EtebarTakhsisi = 5000000"));
        });
    }
    void dropSchemas() const { store.dropSchemas(session.main()); }
    static Fixture &get() { return bench::Once<Fixture>::get(); }
};

ClosingFilter theDay()
{
    ClosingFilter f;
    f.dateFrom = kDate;
    f.dateTo = kDate;
    return f;
}

// 0: the finalising alone; 1: as the button does it, with the list and the
// number lists read again afterwards.
void BM_CloseTheDay(benchmark::State &state)
{
    Fixture &fx = Fixture::get();
    const CashBoxClosing closing(fx.session);
    const ConsumptionRequest request{u8("انبار مرکزي"), u8("1"), u8("آشپزخانه")};
    for (auto _ : state) {
        state.PauseTiming();
        fx.reset();
        // Read with the clock stopped, as the list is the input of the closing. Its count also
        // shows that reset() really brought back all 1,000 orders.
        const ClosingList listed = closing.list(theDay());
        if (listed.orders.size() != kDay) {
            state.SkipWithError("the day lists the wrong number of orders");
            break;
        }
        state.ResumeTiming();
        const ClosingResult r = closing.finalise(listed, kDate, request);
        // Checked in every iteration, so that a closing which did only part of the work fails
        // instead of giving a short time.
        if (r.finalised != kDay || !r.documentNumber || !r.unknownGoods.isEmpty()) {
            state.SkipWithError("the closing did not finalise the day with its document");
            break;
        }
        if (state.range(0)) {
            benchmark::DoNotOptimize(closing.temporaryNumbers(theDay()).size());
            // With the whole day final, no temporary order may be left to list.
            if (!closing.list(theDay()).orders.isEmpty()) {
                state.SkipWithError("finalised orders are still listed");
                break;
            }
        }
    }
    state.SetLabel(fx.session.main().engine() == db::Engine::Postgres ? "PostgreSQL" : "SQLite");
}
// The count is fixed at five because each iteration needs an untimed reset of its own. Real time
// is used since work done by a database server does not show in this process's CPU time.
BENCHMARK(BM_CloseTheDay)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    schema::registerAll();
    benchmark::Initialize(&argc, argv);
    // Only the variant with the lists read again has a target; the finalising alone is printed for
    // comparison.
    const int failed = bench::runWithTargets({{"BM_CloseTheDay/1", "closing 1,000 orders with their document, list refreshed", 1000}});
    // Done before `app` goes, as the static holder would otherwise keep the session until after
    // main().
    bench::Once<Fixture>::drop();
    return failed;
}
