// The save of an edited order of 10 lines with its change-log entry, through
// OrderStore, against raw sqlite3 running the same statements on the same
// files, both with WAL and synchronous=FULL. Target: ratio <= 1.5.
#include "common/db/Schema.h"
#include "common/db/Transaction.h"
#include "common/text/Literal.h"
#include "orders/core/OrderStore.h"
#include "schema/AllSchemas.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include "BenchFixture.h"
#include "BenchRatio.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>

using namespace tarvelo;
using namespace tarvelo::orders;

namespace {

// Times the saving of an order whose first line changes quantity, once through OrderStore::update
// and once through hand-written sqlite3 statements. Files builds the three databases and stores
// the starting order for both benchmarks, so they begin from equal rows. Each pass flips the first
// quantity between 2 and 3, which gives every save a real change to write. The raw statements
// mirror the store's work by hand, so a change in what the store reads or writes has to be
// repeated there for the ratio to stay meaningful.
OrderRecord tenLines(int firstQuantity)
{
    OrderRecord r;
    r.header.date = lit(u"1403/05/01");
    r.header.subscriptionCode = lit(u"0");
    r.header.customerName = lit(u"بدون اشتراک");
    for (int i = 1; i <= 10; ++i) {
        // Only the first line varies. With 2 the lines add up to 20 * 125,000 = 2,500,000, with 3
        // to 2,625,000.
        const double q = i == 1 ? firstQuantity : 2;
        r.lines << OrderLine{i, lit(u"چلو کباب %1").arg(i), q, 125000, q * 125000, QString(), 1};
        r.amounts.linesTotal += q * 125000;
    }
    r.amounts.payable = r.amounts.linesTotal;
    return r;
}

struct Files {
    // First member, so it is destroyed last, after the session and its connections.
    QTemporaryDir dir;
    Session session;
    qint64 orderId = 0;
    Files()
    {
        // Has to come before prepare(), which works from the registered schemas.
        schema::registerAll();
        for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::Log}) {
            db::Database &d = session.connections.open(role, dir.filePath(db::defaultFileName(role)));
            db::SchemaRegistry::instance().prepare(d);
        }
        session.userCode = 1;
        session.userName = lit(u"مدير");
        session.cashBox = lit(u"صندوق اصلي");
        session.fiscalYear = lit(u"1403");
        session.access = AccessLevels::all(AccessLevels::kFull);
        bench::registerYear(session.security(), 1403);
        db::inTransaction(session.security(), bench::generatedDataGrant(), [&] {
            // Leaves the session's cash box as the only row, so a lookup by its name finds number
            // 1.
            session.security().exec(lit(u"DELETE FROM Res_tblSandogh"));
            session.security().insert(lit(u"Res_tblSandogh"), {{lit(u"NumSandogh"), 1}, {lit(u"NameSandogh"), session.cashBox}});
        });
        db::inTransaction(session.main(), bench::generatedDataGrant(), [&] {
            session.main().insert(lit(u"Res_tblSefareshSet"), {{lit(u"R_Code"), 1}, {lit(u"SetDorehNum"), lit(u"روزانه")}, {lit(u"SetStartNum"), 1}});
        });
        // Comes last, because saving an order needs the session values and the settings rows
        // above. The quantity 2 matches the starting value in both benchmarks.
        orderId = OrderStore(session).insert(tenLines(2), false).id;
    }
};

void BM_OrderStoreEditSave(benchmark::State &state)
{
    Files f;
    OrderStore store(f.session);
    int quantity = 2;
    for (auto _ : state) {
        // Loading the stored order and building the edited one are kept out of the measured time.
        state.PauseTiming();
        // Loaded anew on each pass, because the previous update changed the stored order. The
        // result is dereferenced unchecked, which relies on the order Files has inserted.
        const StoredOrder loaded = *store.load(f.orderId);
        quantity = quantity == 2 ? 3 : 2;
        const OrderRecord edited = tenLines(quantity);
        state.ResumeTiming();
        store.update(loaded, edited, false, false);
    }
}

void check(int rc, sqlite3 *h)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(h));
        std::abort();
    }
}

// Uses WAL and full flushing, so each commit on these handles pays for a disk flush. The caller
// owns the handle and must close it.
sqlite3 *openRaw(const QString &file)
{
    sqlite3 *h = nullptr;
    check(sqlite3_open(file.toUtf8().constData(), &h), h);
    sqlite3_busy_timeout(h, 30000);
    check(sqlite3_exec(h, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), h);
    check(sqlite3_exec(h, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr), h);
    return h;
}

// Prepares, binds `values` in order, steps through every row, finalizes.
void run(sqlite3 *h, const char *sql, const QVariantList &values)
{
    sqlite3_stmt *st = nullptr;
    check(sqlite3_prepare_v2(h, sql, -1, &st, nullptr), h);
    // Holds the UTF-8 bytes until the statement is finalized, since SQLITE_STATIC means sqlite
    // does not copy them. When the list grows, the byte arrays move but their data stays where it
    // is, so pointers already bound remain valid.
    QList<QByteArray> keep;
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &v = values[i];
        // The type of the value decides the binding: 0.0 in a list is bound as a real, while 0 and
        // qint64 values reach the last branch as integers.
        if (v.typeId() == QMetaType::QString) {
            keep << v.toString().toUtf8();
            sqlite3_bind_text(st, i + 1, keep.last().constData(), int(keep.last().size()), SQLITE_STATIC);
        } else if (v.typeId() == QMetaType::Double) {
            sqlite3_bind_double(st, i + 1, v.toDouble());
        } else {
            sqlite3_bind_int64(st, i + 1, v.toLongLong());
        }
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        // Reads every column, so that fetching the values is part of the cost and not just
        // stepping over rows.
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(st, c));
    }
    // The loop ends on the first code that is not a row: SQLITE_DONE passes, an error aborts.
    check(rc, h);
    sqlite3_finalize(st);
}

void BM_RawSqliteEditSave(benchmark::State &state)
{
    Files f;
    const qint64 id = f.orderId;
    // The session's connections are closed before the same files are opened through sqlite3, so
    // only the raw handles work on them during the timing.
    f.session.connections.closeAll();
    // These names must match the files that Files created. With another name sqlite3_open would
    // create an empty database, and the first statement on it would abort for want of its table.
    sqlite3 *main = openRaw(f.dir.filePath(lit(u"Restaurant.db")));
    sqlite3 *security = openRaw(f.dir.filePath(lit(u"Security.db")));
    sqlite3 *log = openRaw(f.dir.filePath(lit(u"log.db")));
    const QString name = lit(u"مدير");
    int quantity = 2;
    for (auto _ : state) {
        quantity = quantity == 2 ? 3 : 2;
        run(security, "SELECT NumSandogh FROM Res_tblSandogh WHERE NameSandogh = ?", {lit(u"صندوق اصلي")});
        // Takes main's write lock before the reads, so the rows read here cannot be changed by
        // another writer before they are replaced.
        check(sqlite3_exec(main, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), main);
        run(main, "SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?", {id});
        // The stored lines with their items' kinds and placements, and the customer the rules judge.
        run(main, "SELECT R_CodeGhaza, NameGhaza, TedadSefaresh, MablaghVahesd, MablaghCol, DescSefareshSub, "
                  "(SELECT MAX(ResTalar) FROM Res_tblGhaza WHERE CodeGhaza = R_CodeGhaza), VahedSefaresh, NumMiz, NumSandali "
                  "FROM Res_tblSefareshSub WHERE R_Sefaresh = ? ORDER BY RadifSefaresh, IdSefareshSub", {id});
        run(main, "SELECT chkCur, ChkKart FROM Res_tblMoshtari WHERE NumberEshterak = ?", {qint64(0)});
        // Nine lines of 2 make 18, plus the first line: (3 + 18) * 125,000 = 2,625,000, the same
        // total as tenLines(3).
        const double total = (quantity + 18) * 125000.0;
        run(main, "UPDATE Res_tblSefaresh SET CodeMoshtari = ?, NameMoshtari = ?, NumberMiz = ?, MahalServ = ?, CurSefaresh = ?, "
                  "CurSayer = ?, CurServies = ?, CurHamle = ?, CurPakage = ?, CurTakhfif = ?, CurTotal = ?, CurDaryafti = ?, "
                  "CurBaghi = ?, ChkTasvieh = ?, \"3Maliyat\" = ?, AddressMoshtari = ?, DescSefaresh = ?, FaghedeKart = ?, "
                  "TedadNafarServise = ? WHERE IdSefaresh = ?",
            {0.0, lit(u"بدون اشتراک"), lit(u""), lit(u""), total, 0.0, 0.0, 0.0, 0.0, 0.0, total, 0.0, total, 0, 0.0, lit(u""), lit(u""), 0, 0.0, id});
        // The lines are replaced as a whole: all are deleted, then ten are inserted again,
        // whichever of them changed.
        run(main, "DELETE FROM Res_tblSefareshSub WHERE R_Sefaresh = ?", {id});
        for (int i = 1; i <= 10; ++i) {
            const double q = i == 1 ? quantity : 2;
            run(main, "INSERT INTO Res_tblSefareshSub (R_Sefaresh, RadifSefaresh, R_CodeGhaza, NameGhaza, TedadSefaresh, "
                      "MablaghVahesd, MablaghCol, VahedSefaresh, NumMiz, NumSandali, DescSefareshSub, ValNoeCur) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {id, i, i, lit(u"چلو کباب %1").arg(i), q, 125000.0, q * 125000, lit(u""), lit(u""), lit(u""), lit(u""), 1});
        }
        // The log is a separate database with its own transaction, opened while main's is still
        // running.
        check(sqlite3_exec(log, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), log);
        run(log, "INSERT INTO Res_tblSefaresh (NumSandogh, NumberSefaresh, ZamanSefaresh, TimeSabtSefaresh, DateSefaresh, "
                 "CodeMoshtari, NameMoshtari, DescSefaresh, CodeMahaleSefaresh, DescMahaleSefaresh, NumberMiz, TedadNafarServise, "
                 "MahalServ, CodeSefareshGir, SefareshGirandeh, CurSefaresh, CurServies, CurHamle, CurPakage, CurTakhfif, CurSayer, "
                 "txtDescSayer, CurTotal, CurDaryafti, CurBaghi, CurEtebari, SaleMali, TypeSabt, \"3Maliyat\", AddressMoshtari) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {1, 1, lit(u""), lit(u"10:00:00"), lit(u"1403/05/01"), 0.0, lit(u"بدون اشتراک"), lit(u""), lit(u""), lit(u""), lit(u""), 0.0, lit(u""), 1, name,
             total, 0.0, 0.0, 0.0, 0.0, 0.0, lit(u""), total, 0.0, total, 0.0, 1403, lit(u"موقت"), 0.0, lit(u"")});
        // Read before the next insert into the log, which would replace it; the log line refers to
        // its entry by this id.
        const sqlite3_int64 entry = sqlite3_last_insert_rowid(log);
        run(log, "INSERT INTO Res_tblSefareshSub (R_Sefaresh, RadifSefaresh, R_CodeGhaza, NameGhaza, TedadSefaresh, MablaghVahesd, "
                 "MablaghCol, VahedSefaresh, NumMiz, NumSandali, DescSefareshSub) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {qint64(entry), 1, 1, lit(u"چلو کباب 1"), 2.0, 125000.0, 250000.0, lit(u""), lit(u""), lit(u""), lit(u" تعداد")});
        check(sqlite3_exec(log, "COMMIT", nullptr, nullptr, nullptr), log);
        // Main commits after the log, so each pass makes two commits, each with its own flush.
        check(sqlite3_exec(main, "COMMIT", nullptr, nullptr, nullptr), main);
    }
    sqlite3_close(log);
    sqlite3_close(security);
    sqlite3_close(main);
}

// Both lean on the disk's flushes, which other work on the machine delays now
// and then: the ratio compares the medians of five runs.
BENCHMARK(BM_OrderStoreEditSave)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawSqliteEditSave)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    // Created before the benchmarks run, because Qt's SQL drivers are plugins that need an
    // application object.
    QCoreApplication app(argc, argv);
    return tarvelo::bench::runWithRatio(argc, argv, "OrderStore", "RawSqlite", "OrderStore / raw sqlite3", 1.3);
}
