#pragma once
// What an edit changed in an invoice's lines, as the change log and the
// correction ticket record it. Lines of one item are compared by the item's
// total quantity, so two lines of one item count once on each side.
#include "common/db/Database.h"
#include "orders/core/OrderRecord.h"

namespace tarvelo::orders {

// One line row of the change log or the correction buffer.
struct ChangedLine {
    int row = 0;          // RadifSefaresh
    qint32 code = 0;      // R_CodeGhaza
    QString name;         // NameGhaza
    double quantity = 0;  // TedadSefaresh
    double unitPrice = 0; // MablaghVahesd
    double amount = 0;    // MablaghCol
    QString note;         // DescSefareshSub
};

class ChangeLog {
public:
    // The change-log lines of an edit: `stored` are the invoice's lines
    // before the save, `grid` the lines on the screen (empty rows included,
    // so row numbers are grid rows). Empty when no line changed.
    static QVector<ChangedLine> entryLines(const QVector<OrderLine> &stored, const QVector<OrderLine> &grid);
    // The lines of a deleted invoice's copy: every stored line as it is.
    static QVector<ChangedLine> deletionLines(const QVector<OrderLine> &stored);
};

class CorrectionBuffer {
public:
    // The changed lines a correction ticket prints, with the new values and
    // each line's note followed by what changed.
    static QVector<ChangedLine> lines(const QVector<OrderLine> &stored, const QVector<OrderLine> &grid);
    // Replaces the workstation's buffer (scratch database) with `lines` of
    // invoice `id`; every edit save calls it, an empty list empties it.
    static void write(const db::Database &scratch, qint64 id, const QVector<ChangedLine> &lines);
};

} // namespace tarvelo::orders
