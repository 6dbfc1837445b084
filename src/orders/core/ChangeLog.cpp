/*
 * Compares an invoice's stored lines with the grid by item code and turns the differences into
 * rows for the change log and the correction ticket. Both comparisons total the lines per item,
 * walk the grid for added and changed items, then walk the stored lines for removed ones. They
 * differ in the figures: a changed item carries its old totals in the log and its new ones on the
 * ticket. The comparisons touch no database; CorrectionBuffer::write does, on the scratch one.
 */
#include "orders/core/ChangeLog.h"

#include "common/db/Transaction.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"

#include <QMap>
#include <QSet>

namespace tarvelo::orders {

namespace {

// One item's lines on one side, summed; the first line gives name, price and note.
struct ItemTotal {
    OrderLine first;
    double quantity = 0;
    double amount = 0;
};

// Two lines of one item with quantities 2 and 3 and amounts 200 and 300 become one total of 5 and
// 500.
QMap<qint32, ItemTotal> byItem(const QVector<OrderLine> &lines)
{
    QMap<qint32, ItemTotal> out;
    for (const OrderLine &l : lines) {
        if (l.isEmpty())
            continue;
        auto it = out.find(l.code);
        // The new total starts at zero because the additions below also run for the first line;
        // starting from its figures would count it twice.
        if (it == out.end())
            it = out.insert(l.code, ItemTotal{l, 0, 0});
        it->quantity += l.quantity;
        it->amount += l.amount;
    }
    return out;
}

// Grid row count as the old grid had it: the header row plus the line rows.
int gridRows(const QVector<OrderLine> &grid) { return int(grid.size()) + 1; }

ChangedLine fromTotal(int row, qint32 code, const ItemTotal &t, const QString &note)
{
    return ChangedLine{row, code, t.first.name, t.quantity, t.first.unitPrice, t.amount, note};
}

} // namespace

QVector<ChangedLine> ChangeLog::entryLines(const QVector<OrderLine> &stored, const QVector<OrderLine> &grid)
{
    const auto before = byItem(stored);
    const auto after = byItem(grid);
    QVector<ChangedLine> out;
    QSet<qint32> seen;
    for (int i = 0; i < grid.size(); ++i) {
        const OrderLine &l = grid[i];
        // An item is reported once, at the grid row of its first line; its later lines are already
        // in the total.
        if (l.isEmpty() || seen.contains(l.code))
            continue;
        seen.insert(l.code);
        const ItemTotal &now = after[l.code];
        const auto was = before.find(l.code);
        if (was == before.end())
            out << fromTotal(i + 1, l.code, now, texts::kLogItemAdded);
        else if (was->quantity < now.quantity)
            out << fromTotal(i + 1, l.code, *was, texts::kLogQuantityUp);
        else if (was->quantity > now.quantity)
            out << fromTotal(i + 1, l.code, *was, texts::kLogQuantityDown);
    }
    QSet<qint32> removed;
    for (const OrderLine &s : stored) {
        if (s.isEmpty() || after.contains(s.code) || removed.contains(s.code))
            continue;
        removed.insert(s.code);
        // A removed item has no grid row, so it gets the number after the last one: 5 for a grid
        // of four. Several removed items share that number.
        out << fromTotal(gridRows(grid), s.code, before[s.code], texts::kLogItemRemoved);
    }
    return out;
}

QVector<ChangedLine> ChangeLog::deletionLines(const QVector<OrderLine> &stored)
{
    QVector<ChangedLine> out;
    int row = 0;
    for (const OrderLine &s : stored) {
        // Counted before the empty test, so an empty line still uses up a number.
        ++row;
        if (!s.isEmpty())
            out << ChangedLine{row, s.code, s.name, s.quantity, s.unitPrice, s.amount, texts::kLogInvoiceDeleted};
    }
    return out;
}

QVector<ChangedLine> CorrectionBuffer::lines(const QVector<OrderLine> &stored, const QVector<OrderLine> &grid)
{
    const auto before = byItem(stored);
    const auto after = byItem(grid);
    const QString dash = QStringLiteral(" - ");
    QVector<ChangedLine> out;
    QSet<qint32> seen;
    for (int i = 0; i < grid.size(); ++i) {
        const OrderLine &l = grid[i];
        if (l.isEmpty() || seen.contains(l.code))
            continue;
        seen.insert(l.code);
        const ItemTotal &now = after[l.code];
        const auto was = before.find(l.code);
        if (was == before.end())
            out << fromTotal(i + 1, l.code, now, now.first.note + dash + texts::kFixAdded);
        else if (was->quantity != now.quantity)
            out << fromTotal(i + 1, l.code, now, now.first.note + dash + texts::kFixQuantityWas + plainNumber(was->quantity));
    }
    QSet<qint32> removed;
    for (const OrderLine &s : stored) {
        if (s.isEmpty() || after.contains(s.code) || removed.contains(s.code))
            continue;
        removed.insert(s.code);
        const ItemTotal &was = before[s.code];
        out << fromTotal(gridRows(grid), s.code, was, was.first.note + dash + texts::kFixRemoved);
    }
    return out;
}

void CorrectionBuffer::write(const db::Database &scratch, qint64 id, const QVector<ChangedLine> &lines)
{
    // Clearing and filling share one transaction, so the buffer changes as a whole. The delete
    // names no invoice, so the rows of an earlier one go too.
    db::inTransaction(scratch, openWrite(OpenWrite::Scratch), [&] {
        scratch.exec(QStringLiteral("DELETE FROM Res_tblSefareshSub"));
        for (const ChangedLine &l : lines)
            scratch.insert(QStringLiteral("Res_tblSefareshSub"), {{QStringLiteral("R_Sefaresh"), id},
                                                                  {QStringLiteral("RadifSefaresh"), l.row},
                                                                  {QStringLiteral("R_CodeGhaza"), l.code},
                                                                  {QStringLiteral("NameGhaza"), l.name},
                                                                  {QStringLiteral("TedadSefaresh"), l.quantity},
                                                                  {QStringLiteral("MablaghVahesd"), wholeRials(l.unitPrice)},
                                                                  {QStringLiteral("MablaghCol"), wholeRials(l.amount)},
                                                                  {QStringLiteral("VahedSefaresh"), QString()},
                                                                  {QStringLiteral("NumMiz"), QString()},
                                                                  {QStringLiteral("NumSandali"), QString()},
                                                                  {QStringLiteral("DescSefareshSub"), l.note}});
    });
}

} // namespace tarvelo::orders
