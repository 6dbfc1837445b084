#pragma once
#include "accounting/core/VoucherStore.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tarvelo::accounting::core {

class Balances;
struct BalanceRow;

// A voucher as the choice form's list showed it: its number and its
// version (VoucherStore::stampOf) from the list's read.
struct ShownVoucher {
    int number = 0;
    db::Loaded version;
};

// What the choice form asks of a posting run, read once as a value.
struct PostingRequest {
    bool byNumber = true;
    int fromNumber = 0, toNumber = 0;
    QString fromDate, toDate;
    std::optional<QString> finalDate;        // nullopt: each voucher's own date
    std::optional<QString> finalDescription; // nullopt: each voucher's own description
    bool keepNumber = false;                 // the final number is the temporary number
    // The range's vouchers as the choice form listed them, when it did: the
    // run posts exactly those, each as listed, and refuses whole, naming
    // them, when another workstation changed, deleted or added one since.
    std::optional<std::vector<ShownVoucher>> shown;
};

struct PostingOutcome {
    bool done = false;
    int posted = 0;
    QString message;
};

// Posts temporary vouchers as final ones. The checks read only; then the
// chosen vouchers are locked for the user, and each voucher posts in a
// transaction of its own: re-read (still temporary, still ours), balanced
// by its lines, applied to the yearly balances (touched keys only), given
// its final number (unique per year) and header, marked, its lock released.
// A refused voucher leaves nothing of itself; the ones before it stay final
// and the ones after it are unlocked. Serialized with reversal by a lock on
// the final headers.
class Posting {
public:
    Posting(const db::Database &db, int year, const Writer &writer);
    PostingOutcome run(const PostingRequest &request) const;
    // The temporary vouchers a run of `request` would post, ascending.
    QList<int> chosenNumbers(const PostingRequest &request) const { return chosen(request); }
    // Runs inside each voucher's transaction after its writes (balances,
    // final header, marks, lock), just before its commit; a throw there
    // must leave nothing of that voucher.
    void setAfterBalances(std::function<void(int number)> hook) { m_afterBalances = std::move(hook); }

private:
    QList<int> chosen(const PostingRequest &request) const;
    std::optional<QString> check(const PostingRequest &request, const QList<int> &numbers) const;
    // The vouchers of `numbers` and `shown` that are not both chosen now
    // and stored as shown, by number; `versions` is shownVersions(shown).
    QStringList changedSinceShown(const QList<int> &numbers, const std::vector<ShownVoucher> &shown,
                                  const QHash<int, db::Loaded> &versions) const;
    // `shown`: the request's listed versions by number, null when it has no list.
    void postOne(int number, const PostingRequest &request, const QHash<int, db::Loaded> *shown, const QString &stamp,
                 const Balances &balances, const Grant &grant) const;
    // The voucher's writes: its balance rows, the final header, the
    // voucher's and its lines' marks, and its lock let go.
    void finish(int number, int finalNumber, const QString &date, const QString &description, const QString &stamp,
                const Balances &balances, const QVector<BalanceRow> &balanceRows) const;

    const db::Database &m_db;
    int m_year;
    Writer m_writer;
    std::function<void(int)> m_afterBalances;
};

} // namespace tarvelo::accounting::core
