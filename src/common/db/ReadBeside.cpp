#include "common/db/ReadBeside.h"

#include "common/db/DbError.h"

#include <QAtomicInt>
#include <QSqlDriver>

#include <dlfcn.h>
#include <sqlite3.h>

namespace tarvelo::db {

std::optional<Database> openBesideReader(const Database &database)
{
    static QAtomicInt readers;
    try {
        Database reader = database.openReader(QStringLiteral("tarvelo_reader_%1").arg(readers.fetchAndAddRelaxed(1)));
        // A reader lives for one read and its pages go with it: room for
        // more than SQLite's default would only be filled once and let go.
        if (reader.engine() == Engine::Sqlite)
            reader.exec(QStringLiteral("PRAGMA cache_size=-2000"));
        return reader;
    } catch (const DbError &e) {
        qWarning("read on the workstation's own connection: %s", qPrintable(e.description()));
        return std::nullopt;
    }
}

namespace {

// The server's cancel request, from the libpq the Qt driver has loaded.
struct PgCancel {
    using GetCancel = void *(*)(void *conn);
    using Cancel = int (*)(void *cancel, char *errbuf, int errbufsize);
    using FreeCancel = void (*)(void *cancel);
    GetCancel get = nullptr;
    Cancel send = nullptr;
    FreeCancel free = nullptr;

    static const PgCancel &lib()
    {
        static const PgCancel l = [] {
            PgCancel c;
            if (void *handle = dlopen("libpq.so.5", RTLD_LAZY | RTLD_NOLOAD)) {
                c.get = reinterpret_cast<GetCancel>(dlsym(handle, "PQgetCancel"));
                c.send = reinterpret_cast<Cancel>(dlsym(handle, "PQcancel"));
                c.free = reinterpret_cast<FreeCancel>(dlsym(handle, "PQfreeCancel"));
            }
            return c;
        }();
        return l;
    }
    bool loaded() const { return get && send && free; }
};

} // namespace

std::function<void()> statementStopper(const Database &reader)
{
    const QSqlDatabase db = reader.isValid() ? reader.qt() : QSqlDatabase();
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid())
        return [] {};
    if (qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
        return [connection] { sqlite3_interrupt(connection); };
    }
    const PgCancel &pq = PgCancel::lib();
    if ((qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0) || !pq.loaded())
        return [] {};
    void *connection = *static_cast<void *const *>(handle.constData());
    void *request = connection ? pq.get(connection) : nullptr;
    if (!request)
        return [] {};
    // The request goes on a connection libpq opens for it alone: the running
    // one is never touched from here.
    const std::shared_ptr<void> cancel(request, pq.free);
    return [cancel, send = pq.send] {
        char error[256];
        send(cancel.get(), error, int(sizeof error));
    };
}

} // namespace tarvelo::db
