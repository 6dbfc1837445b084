#pragma once
// One generated fixture per benchmark program: built by the first benchmark
// that needs it, and dropped (its server schemas with it) before the
// application ends.
#include "BenchGrant.h"
#include "common/db/Database.h"
#include "common/db/Role.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"
#include "common/db/YearRegister.h"
#include "common/session/AccessLevels.h"
#include "common/session/Session.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <initializer_list>
#include <memory>

namespace tarvelo::bench {

// Where a benchmark's generated data lives: files in a temporary folder, or
// schemas of their own on the server TARVELO_BENCH_PG names.
struct Store {
    QTemporaryDir dir;
    QString pg = qEnvironmentVariable("TARVELO_BENCH_PG");
    QString prefix;

    // The process id keeps apart two runs started at once on one server
    // (the benchmark comparison runs both sides side by side).
    explicit Store(const QString &name)
        : prefix(QStringLiteral("%1%2x%3_").arg(name).arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch()))
    {
    }

    // Opens each role of `session` there and gives it its tables.
    void open(Session &session, std::initializer_list<db::Role> roles) const
    {
        for (db::Role role : roles)
            db::SchemaRegistry::instance().prepare(session.connections.open(
                role, pg.isEmpty() ? dir.filePath(db::defaultFileName(role)) : pg, pg.isEmpty() ? QString() : prefix));
    }
    // TARVELO_BENCH_KEEP set: the generated data stays (file or schemas) for a
    // look at the plans; whoever set it removes it.
    static bool kept() { return qEnvironmentVariableIsSet("TARVELO_BENCH_KEEP"); }
    // Says where the data stays when it is kept.
    void keepIfAsked()
    {
        if (!kept())
            return;
        dir.setAutoRemove(false);
        qInfo("Generated data kept in %s", qPrintable(pg.isEmpty() ? dir.path() : prefix));
    }

    // Drops every schema it made on the server, through any connection to it,
    // unless the data is kept.
    void dropSchemas(const db::Database &any) const
    {
        if (pg.isEmpty() || kept())
            return;
        for (const QSqlRecord &r :
             any.rows(QStringLiteral("SELECT schema_name FROM information_schema.schemata WHERE schema_name LIKE ?"), {prefix + QLatin1Char('%')}))
            any.exec(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(db::quoteIdent(r.value(0).toString())));
    }
};

// Puts fiscal year `year` in the register of `security`, as the year's
// creation does: every write of the year checks it is there.
inline void registerYear(const db::Database &security, int year)
{
    if (db::yearRegistered(security, year))
        return;
    db::inTransaction(security, generatedDataGrant(), [&] {
        db::enterYear(security, year, QString::number(year) + QStringLiteral("/01/01"), QString::number(year) + QStringLiteral("/12/29"));
    });
}

// Gives every warehouse document line generated with the raw statements its
// document: a line names its document by year, kind and number, and the
// engine refuses a line naming none when the transaction commits.
inline void addDocumentsOfLines(const db::Database &d)
{
    // SQLite, counting the lines written before their documents, looks for
    // each new document's lines: an index of a moment spares a scan of them
    // all per document (44 s of 46 for the stock data), and goes with it.
    const bool sqlite = d.engine() == db::Engine::Sqlite;
    if (sqlite)
        d.exec(QStringLiteral("CREATE INDEX IX_Bench_LinesOfDocument ON Res_tblAnbarSanadSub "
                              "(SaleMali, Kharid, Masraf, BKharid, BMasraf, Perti, R_NumberSanad)"));
    d.exec(QStringLiteral("INSERT INTO Res_tblAnbarSanad (SaleMali, Kharid, Masraf, BKharid, BMasraf, Perti, txtNumberSanad, txtDateSanad) "
                          "SELECT SaleMali, Kharid, Masraf, BKharid, BMasraf, Perti, R_NumberSanad, MIN(DateSanad) FROM Res_tblAnbarSanadSub "
                          "GROUP BY SaleMali, Kharid, Masraf, BKharid, BMasraf, Perti, R_NumberSanad"));
    if (sqlite)
        d.exec(QStringLiteral("DROP INDEX IX_Bench_LinesOfDocument"));
}

template <typename T>
class Once {
public:
    static T &get()
    {
        if (!slot())
            slot() = std::make_unique<T>();
        return *slot();
    }
    // Calls T::dropSchemas() when the fixture was built.
    static void drop()
    {
        if (!slot())
            return;
        slot()->dropSchemas();
        slot().reset();
    }

private:
    static std::unique_ptr<T> &slot()
    {
        static std::unique_ptr<T> f;
        return f;
    }
};

} // namespace tarvelo::bench
