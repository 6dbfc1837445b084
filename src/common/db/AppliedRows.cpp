/*
 * Refuses a write when rows it relied on no longer match the version the screen read.
 */
#include "common/db/AppliedRows.h"

#include "common/db/Transaction.h"

#include <QSet>

#include <stdexcept>

namespace tarvelo::db {

QString appliedChangedText(const QString &what)
{
    return QStringLiteral("ايستگاه ديگري ") + what
           + QStringLiteral(" را پس از خواندن آن در اين صفحه تغيير داده يا حذف كرده است؛ هيچ تغييري ثبت نشد");
}

void requireApplied(const Grant &grant, const QString &table)
{
    // A logic_error and not a UserRefusal, because the declaration is wrong in the program and
    // nothing the user does can cure it.
    if (!grant.applies().contains(table))
        throw std::logic_error("db::requireApplied: the write checks rows of " + table.toStdString()
                               + " it applies, yet its right does not declare that it applies them");
}

void refuseIfAppliedChanged(const Database &db, const Grant &grant, const QVector<AppliedRow> &applied)
{
    // All tables are locked, each once, before the first row is compared; a row read before its
    // lock could still change after passing.
    QSet<QString> locked;
    for (const AppliedRow &row : applied) {
        requireApplied(grant, row.table);
        if (!locked.contains(row.table)) {
            lockTable(db, row.table);
            locked.insert(row.table);
        }
    }
    for (const AppliedRow &row : applied) {
        const QVector<QSqlRecord> now = db.rows(row.read.sql, row.read.params);
        // A deleted row reads back empty and is refused before stamps are compared.
        if (now.isEmpty() || rowStamp(now, -1) != row.version.stamp())
            throw AppliedChanged(row.table, appliedChangedText(row.what));
    }
}

} // namespace tarvelo::db
