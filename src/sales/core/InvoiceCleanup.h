#pragma once
// The invoice clean-up of one day: list, delete the marked invoices,
// renumber the day's invoices from the user's start number.
#include "common/db/RowStamp.h"

#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::sales {

// Access feature of invoice administration: 3 opens the list, 4 deletes
// and renumbers.
inline constexpr int kInvoiceAdminFeature = 23;

struct CleanupRow {
    qint64 id = 0;
    qint64 number = 0;
    QString date, time;
    qint64 customer = 0;
    QString name;
    double total = 0;
    bool marked = false; // as stored (ChkVisibleRep); the screen keeps the marks after that
    // The invoice's version from the read that listed it, as the invoice lists keep it.
    std::optional<db::Loaded> version;
};

struct CleanupSums {
    double total = 0, selected = 0, remaining = 0;
};
// The three sums of the list for the marks as they stand.
CleanupSums cleanupSums(const QVector<CleanupRow> &rows, const QVector<bool> &marks);

class InvoiceCleanup {
public:
    explicit InvoiceCleanup(const Session &session);

    // Refuses a user below the screen's level, feature 23 at 3.
    void requireView() const;

    // The invoices dated `day` (every year), of one customer when a code is
    // given (its leading number), by invoice number. Feature 23 at 3.
    QVector<CleanupRow> list(const QString &day, const QString &customerCode) const;

    // Deletes the marked invoices of the list (`marked`, as its read gave
    // them) through the order store (change-log copy, lines, card parts,
    // courier trips), all in one transaction. Feature 23 at 3. An invoice
    // another workstation changed or deleted since the list was filled
    // refuses the whole run, naming the invoices.
    void remove(const QVector<CleanupRow> &marked) const;

    // True when the user numbers invoices per day: only then is there
    // anything to renumber.
    bool renumbersDaily() const;
    // Numbers the day's invoices start + 1, start + 2, ... in their present
    // order, in one transaction under the numbering lock. Refused while a
    // customer is chosen: a part of the day would collide with the rest.
    // Feature 23 at 3. Returns how many were renumbered. The day's invoices
    // are those `listed` shows (the list as its read gave them): one another
    // workstation changed, deleted or added since refuses the whole run,
    // naming the invoices.
    int renumber(const QString &day, const QString &customerCode, const QVector<CleanupRow> &listed) const;

private:
    const Session &m_session;
};

} // namespace tarvelo::sales
