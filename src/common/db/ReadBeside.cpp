#include "common/db/ReadBeside.h"

#include "common/db/DbError.h"

#include <QAtomicInt>

namespace tarvelo::db {

std::optional<Database> openBesideReader(const Database &database)
{
    static QAtomicInt readers;
    try {
        return database.openReader(QStringLiteral("tarvelo_reader_%1").arg(readers.fetchAndAddRelaxed(1)));
    } catch (const DbError &e) {
        qWarning("read on the workstation's own connection: %s", qPrintable(e.description()));
        return std::nullopt;
    }
}

} // namespace tarvelo::db
