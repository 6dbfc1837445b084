#include "common/db/ReadBeside.h"

#include "common/db/DbError.h"

#include <QAtomicInt>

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

} // namespace tarvelo::db
