/*
 * Deletes orders together with the rows that refer to them, for one fiscal year or for all, and
 * counts the rows removed from every table involved. Both functions first insist on an open
 * transaction, so a failure halfway can be rolled back by the caller.
 */
#include "orders/core/YearOrders.h"
#include "common/core/AppError.h"
#include "common/db/Database.h"

#include <QPair>
#include <QVector>

namespace tarvelo::orders {

namespace {
void requireTransaction(const db::Database &main)
{
    if (!main.inTransaction())
        throw AppError(errors::General, QStringLiteral("Orders must be deleted inside a transaction."));
}
} // namespace

int deleteOrdersOfYear(const db::Database &main, int year)
{
    requireTransaction(main);
    // The year is stored on the order header, so dependent rows are found through this subselect.
    // The headers must therefore be deleted last: once gone, the subselect would match nothing and
    // the dependents would stay behind.
    const QString ofYear = QStringLiteral("(SELECT IdSefaresh FROM Res_tblSefaresh WHERE SaleMali = ?)");
    int deleted = 0;
    // What hangs on the year's orders goes with them.
    const QVector<QPair<QString, QString>> dependents{{QStringLiteral("Res_tblSefareshSub"), QStringLiteral("R_Sefaresh")},
                                                      {QStringLiteral("Res_tblPozFact"), QStringLiteral("R_IdFact")},
                                                      {QStringLiteral("Res_tblPeyk"), QStringLiteral("R_IdSefaresh")}};
    // A table or column this database lacks is skipped instead of failing the whole deletion.
    for (const auto &[table, column] : dependents)
        if (main.tableExists(table) && main.columnExists(table, column))
            deleted += main.execAffected(QStringLiteral("DELETE FROM %1 WHERE %2 IN %3").arg(table, column, ofYear), {year});
    deleted += main.execAffected(QStringLiteral("DELETE FROM Res_tblSefaresh WHERE SaleMali = ?"), {year});
    return deleted;
}

int emptyOrders(const db::Database &main)
{
    requireTransaction(main);
    int deleted = 0;
    // What hangs on the orders first, then the orders; a table this
    // database does not have holds nothing to delete.
    for (const char *table : {"Res_tblSefareshSub", "Res_tblPozFact", "Res_tblPeyk", "Res_tblSefaresh"})
        if (main.tableExists(QString::fromLatin1(table)))
            deleted += main.execAffected(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
    return deleted;
}

} // namespace tarvelo::orders
