// Saving one order-shaped header with 10 lines in one transaction, with the
// invoice number allocated inside it: through the data layer, and through the
// raw sqlite3 C API doing the same statements. Prints both and their ratio.
#include "common/db/Database.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include "BenchGrant.h"
#include "BenchRatio.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>

using namespace tarvelo::db;

namespace {

// Runs the same save twice, once through Database, inTransaction and nextNumber and once through
// prepared sqlite3 statements, so that the two times can be divided. Both benchmarks create their
// tables from the SQL below in a temporary file of their own, and main hands the pair to
// runWithRatio. A change to the statements, the values or the line count on one side has to be
// made on the other too, or the ratio no longer compares equal work.
const char *kCreateHeader = "CREATE TABLE H (Id INTEGER PRIMARY KEY AUTOINCREMENT, Number INTEGER, YearWork TEXT, "
                            "DateH TEXT, Amount REAL, Settled INTEGER NOT NULL DEFAULT 0)";
const char *kCreateLine = "CREATE TABLE L (Id INTEGER PRIMARY KEY AUTOINCREMENT, IdH INTEGER NOT NULL, Code INTEGER, "
                          "Name TEXT, Qty REAL, Price REAL)";

// The two tables as a program's area declares its own: a number is made
// and checked against the column that keeps it.
void declareTables()
{
    // This declares the columns to the registry only; the tables themselves come from the CREATE
    // statements above, so names and columns must agree in both places.
    SchemaRegistry::instance().registerArea(QStringLiteral("bench"), [](SchemaRegistry &r) {
        Table h;
        h.name = QStringLiteral("H");
        h.identity(QStringLiteral("Id")).integer(QStringLiteral("Number")).text(QStringLiteral("YearWork"), 4).text(QStringLiteral("DateH"), 10)
            .number(QStringLiteral("Amount")).yesNo(QStringLiteral("Settled"));
        r.addTable(h);
        Table l;
        l.name = QStringLiteral("L");
        l.identity(QStringLiteral("Id")).integer(QStringLiteral("IdH")).integer(QStringLiteral("Code")).text(QStringLiteral("Name"), 50)
            .number(QStringLiteral("Qty")).number(QStringLiteral("Price"));
        r.addTable(l);
    });
}

void BM_DataLayer(benchmark::State &state)
{
    // The library may call this function several times while it settles the iteration count, and
    // each call starts again with a new, empty file.
    declareTables();
    QTemporaryDir dir;
    Database db = Database::open(Role::Main, Location::sqliteFile(dir.filePath(QStringLiteral("bench.db"))));
    db.exec(QString::fromLatin1(kCreateHeader));
    db.exec(QString::fromLatin1(kCreateLine));
    for (auto _ : state) {
        inTransaction(db, tarvelo::bench::generatedDataGrant(), [&] {
            // The number is taken inside the transaction that also inserts the header using it, so
            // both belong to one commit.
            const qint64 number = nextNumber(db, Numbered{QStringLiteral("H"), QStringLiteral("Number"), QStringLiteral("شماره سند")}, QStringLiteral("YearWork = ?"),
                                             {QStringLiteral("1403")});
            // Naming the identity column makes the new row's Id available here; the ten lines
            // below store it as IdH.
            const qint64 id = db.insert(QStringLiteral("H"),
                                        {{QStringLiteral("Number"), number}, {QStringLiteral("YearWork"), QStringLiteral("1403")},
                                         {QStringLiteral("DateH"), QStringLiteral("1403/05/01")}, {QStringLiteral("Amount"), 1250000.0},
                                         {QStringLiteral("Settled"), false}},
                                        QStringLiteral("Id"));
            for (int i = 0; i < 10; ++i)
                db.insert(QStringLiteral("L"), {{QStringLiteral("IdH"), id}, {QStringLiteral("Code"), i},
                                                {QStringLiteral("Name"), QStringLiteral("چلو کباب")},
                                                {QStringLiteral("Qty"), 2.0}, {QStringLiteral("Price"), 125000.0}});
        });
    }
    db.close();
}

void check(int rc, sqlite3 *h)
{
    // sqlite3_exec and prepare succeed with SQLITE_OK, while sqlite3_step reports SQLITE_ROW or
    // SQLITE_DONE, so all three count as success. Anything else ends the program, since a time
    // taken over failed statements would mean nothing.
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(h));
        std::abort();
    }
}

void BM_RawSqlite(benchmark::State &state)
{
    QTemporaryDir dir;
    sqlite3 *h = nullptr;
    check(sqlite3_open(dir.filePath(QStringLiteral("raw.db")).toUtf8().constData(), &h), h);
    // Waits up to 30,000 ms for a lock before a statement fails as busy.
    sqlite3_busy_timeout(h, 30000);
    check(sqlite3_exec(h, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), h);
    // In WAL mode FULL flushes the log at every commit, so each iteration includes the cost of a
    // disk flush.
    check(sqlite3_exec(h, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr), h);
    check(sqlite3_exec(h, kCreateHeader, nullptr, nullptr, nullptr), h);
    check(sqlite3_exec(h, kCreateLine, nullptr, nullptr, nullptr), h);
    // Converted once, outside the loop. It must outlive every statement it is bound to, because
    // SQLITE_STATIC makes sqlite use these bytes without copying them.
    const QByteArray name = QStringLiteral("چلو کباب").toUtf8();
    for (auto _ : state) {
        // Statements prepared per save, as the data layer does.
        check(sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), h);
        sqlite3_stmt *s = nullptr;
        check(sqlite3_prepare_v2(h, "SELECT MAX(Number) FROM H WHERE YearWork = ?", -1, &s, nullptr), h);
        sqlite3_bind_text(s, 1, "1403", -1, SQLITE_STATIC);
        // MAX over no rows still returns one row, holding NULL. The type check then leaves the
        // number at 1 for the first save; a stored maximum of 41 gives 42.
        sqlite3_int64 number = 1;
        if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_type(s, 0) != SQLITE_NULL)
            number = sqlite3_column_int64(s, 0) + 1;
        sqlite3_finalize(s);
        check(sqlite3_prepare_v2(h, "INSERT INTO H (Number, YearWork, DateH, Amount, Settled) VALUES (?, ?, ?, ?, ?)", -1, &s, nullptr), h);
        sqlite3_bind_int64(s, 1, number);
        sqlite3_bind_text(s, 2, "1403", -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 3, "1403/05/01", -1, SQLITE_STATIC);
        sqlite3_bind_double(s, 4, 1250000.0);
        sqlite3_bind_int(s, 5, 0);
        check(sqlite3_step(s), h);
        sqlite3_finalize(s);
        // Must be read before the line inserts, which change the connection's last rowid.
        const sqlite3_int64 id = sqlite3_last_insert_rowid(h);
        for (int i = 0; i < 10; ++i) {
            check(sqlite3_prepare_v2(h, "INSERT INTO L (IdH, Code, Name, Qty, Price) VALUES (?, ?, ?, ?, ?)", -1, &s, nullptr), h);
            sqlite3_bind_int64(s, 1, id);
            sqlite3_bind_int(s, 2, i);
            // The length is in UTF-8 bytes, not characters.
            sqlite3_bind_text(s, 3, name.constData(), int(name.size()), SQLITE_STATIC);
            sqlite3_bind_double(s, 4, 2.0);
            sqlite3_bind_double(s, 5, 125000.0);
            check(sqlite3_step(s), h);
            // Finalized before s is reused; a statement left open would also make sqlite3_close
            // fail as busy.
            sqlite3_finalize(s);
        }
        check(sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr), h);
    }
    sqlite3_close(h);
}

BENCHMARK(BM_DataLayer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSqlite)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The two short names are those of the benchmarks without BM_, so renaming one has to be
    // followed here.
    return tarvelo::bench::runWithRatio(argc, argv, "DataLayer", "RawSqlite", "data layer / raw sqlite3", 1.5);
}
