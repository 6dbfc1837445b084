/*
 * Works out, for a date range, what was sold of each dish in price columns 1 to 3, and the
 * quantities sold by customer group. The table and the totals are separate reads of the same order
 * lines: compute() groups them by dish, staffMealTotals() by group of customers. fill() runs
 * compute() on the main database and then replaces a scratch table with its rows. Nothing is kept
 * between calls, so each call reads the orders afresh.
 */
#include "sales/core/StaffMealTable.h"
#include "common/db/Database.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "sales/core/SalesList.h"

#include <QHash>
#include <QSqlRecord>

#include <cmath>

namespace tarvelo::sales {

StaffMealTable::StaffMealTable(const Session &session) : m_session(session) { requireSalesAccess(session); }

// Joins two reads in memory: the sums per dish and price column go into a hash by dish code, then
// the menu query sets which dishes are listed and in what order. A sold dish that is no longer in
// Res_tblGhaza, or whose category has no row in Res_tblTypeMenu, is left out by that second read.
QVector<StaffMealRow> StaffMealTable::compute(const QString &from, const QString &to) const
{
    const db::Database &main = m_session.main();
    struct Sold {
        double quantity[3] = {0, 0, 0};
        double amount[3] = {0, 0, 0};
    };
    // One grouped pass over the range instead of one query per menu item.
    QHash<qint64, Sold> sold;
    for (const QSqlRecord &r : main.rows(
             QStringLiteral("SELECT l.R_CodeGhaza, l.ValNoeCur, SUM(l.TedadSefaresh), SUM(l.TedadSefaresh * l.MablaghVahesd) "
                            "FROM Res_tblSefareshSub l JOIN Res_tblSefaresh o ON o.IdSefaresh = l.R_Sefaresh "
                            "WHERE o.DateSefaresh BETWEEN ? AND ? GROUP BY l.R_CodeGhaza, l.ValNoeCur"),
             {from, to})) {
        // The entry is made before the column is looked at, so a dish sold only in another column
        // is still listed, with zeros.
        Sold &s = sold[r.value(0).toLongLong()];
        const int column = r.value(1).toInt();
        if (column >= 1 && column <= 3) {
            s.quantity[column - 1] += r.value(2).toDouble();
            s.amount[column - 1] += r.value(3).toDouble();
        }
    }
    QVector<StaffMealRow> out;
    for (const QSqlRecord &r : main.rows(QStringLiteral(
             "SELECT g.CodeGhaza, g.NameGhaza, g.ResTalar FROM Res_tblGhaza g JOIN Res_tblTypeMenu t ON t.TypeMenu = g.DasteGhaza "
             "ORDER BY t.OlaviyatDaste, t.IdMenu, g.OlaviyatGhaza, g.CodeGhaza"))) {
        // constFind does not add an entry, so unsold dishes leave the hash as it was.
        const auto it = sold.constFind(r.value(0).toLongLong());
        if (it == sold.constEnd())
            continue;
        StaffMealRow row;
        row.code = r.value(0).toLongLong();
        row.name = r.value(1).toString();
        row.resTalar = r.value(2).toInt();
        double sum = 0;
        for (int k = 0; k < 3; ++k) {
            row.quantity[k] = it->quantity[k];
            // An average weighted by quantity: 2 sold at 100 and 3 at 120 give an amount of 560
            // over 5, so 112. A quantity of 0 gives 0 rather than a division by zero.
            row.unitPrice[k] = it->quantity[k] != 0 ? it->amount[k] / it->quantity[k] : 0;
            sum += it->amount[k];
        }
        // Rounded once, after the three columns are added, so their fractions are not lost one by
        // one: 2.5 becomes 2 and 3.5 becomes 4.
        row.total = std::nearbyint(sum); // the default rounding mode sends ties to even
        out << row;
    }
    return out;
}

QVector<StaffMealRow> StaffMealTable::fill(const QString &from, const QString &to) const
{
    // The long read of the orders is finished before the scratch transaction opens, so that
    // transaction covers the writes alone.
    const QVector<StaffMealRow> rows = compute(from, to);
    const db::Database &scratch = m_session.scratch();
    db::Transaction t(scratch, openWrite(OpenWrite::Scratch));
    // Earlier rows go even when the range has no sales, which leaves the table empty rather than
    // showing the last range.
    scratch.exec(QStringLiteral("DELETE FROM Res_RepKarmandi"));
    for (const StaffMealRow &r : rows)
        scratch.insert(QStringLiteral("Res_RepKarmandi"),
                       {{QStringLiteral("CodeGhaza"), r.code},
                        {QStringLiteral("NameGhaza"), r.name},
                        {QStringLiteral("TedadSefaresh1"), r.quantity[0]},
                        {QStringLiteral("TedadSefaresh2"), r.quantity[1]},
                        {QStringLiteral("TedadSefaresh3"), r.quantity[2]},
                        {QStringLiteral("MablaghGhaza1"), r.unitPrice[0]},
                        {QStringLiteral("MablaghGhaza2"), r.unitPrice[1]},
                        {QStringLiteral("MablaghGhaza3"), r.unitPrice[2]},
                        {QStringLiteral("MablaghGhazaCol"), r.total},
                        {QStringLiteral("ResTalar"), r.resTalar}});
    t.commit();
    return rows;
}

} // namespace tarvelo::sales

namespace tarvelo::sales {

double StaffMealTotals::total(int column) const
{
    // An index from 0 to 2 is expected; it is not checked here.
    return restaurant[column].value_or(0) + hall[column].value_or(0) + both[column].value_or(0);
}

StaffMealTotals staffMealTotals(const Session &session, const QString &from, const QString &to)
{
    requireSalesAccess(session);
    StaffMealTotals t;
    // One grouped pass: the customer group is worked out in the query.
    const QString sql = QStringLiteral(
        "SELECT CASE WHEN o.CodeMoshtari = 1 THEN 1 WHEN o.CodeMoshtari = 10 THEN 10 ELSE 0 END AS Side, l.ValNoeCur, "
        "SUM(l.TedadSefaresh) FROM Res_tblSefareshSub l "
        "INNER JOIN Res_tblSefaresh o ON o.IdSefaresh = l.R_Sefaresh "
        "INNER JOIN Res_tblGhaza g ON g.CodeGhaza = l.R_CodeGhaza "
        "WHERE COALESCE(g.chkNoRep, 0) = 0 AND o.DateSefaresh BETWEEN ? AND ? "
        "GROUP BY CASE WHEN o.CodeMoshtari = 1 THEN 1 WHEN o.CodeMoshtari = 10 THEN 10 ELSE 0 END, l.ValNoeCur");
    for (const QSqlRecord &r : session.main().rows(sql, {from, to})) {
        const int side = r.value(0).toInt();
        const int column = r.value(1).toInt();
        // A NULL price column reads as 0 and is skipped here too.
        if (column < 1 || column > 3)
            continue;
        const double quantity = r.value(2).toDouble();
        // Plain assignment is enough, as the query returns one row for each pair of side and
        // column. An order without a customer code falls to ELSE 0 and counts for the restaurant.
        if (side == 0)
            t.restaurant[column - 1] = quantity;
        else if (side == 10)
            t.hall[column - 1] = quantity;
        else
            t.both[column - 1] = quantity;
    }
    return t;
}

} // namespace tarvelo::sales
