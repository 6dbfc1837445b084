#pragma once
// The invoice clean-up of one day: list, delete the marked invoices,
// renumber the day's invoices from the user's start number.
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

    // Deletes the invoices through the order store (change-log copy, lines,
    // card parts, courier trips), all in one transaction. Feature 23 at 3.
    void remove(const QVector<qint64> &ids) const;

    // True when the user numbers invoices per day: only then is there
    // anything to renumber.
    bool renumbersDaily() const;
    // Numbers the day's invoices start + 1, start + 2, ... in their present
    // order, in one transaction under the numbering lock. Refused while a
    // customer is chosen: a part of the day would collide with the rest.
    // Feature 23 at 3. Returns how many were renumbered.
    int renumber(const QString &day, const QString &customerCode) const;

private:
    const Session &m_session;
};

} // namespace tarvelo::sales
