#pragma once
#include "accounting/core/Voucher.h"

#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::accounting::core {

// The codes a yearly balance row is kept under. A line without a detail code
// ("000000" or empty), floating code or cost centre has the empty text there,
// so one account never gets two rows.
struct BalanceKey {
    QString col, moeen, tafsili, joze, markaz;
    bool operator==(const BalanceKey &) const = default;
    static BalanceKey of(const VoucherLine &line);
    QString text() const;
};

// Balance kinds of a general account (AccCodeCol.Mandeh) and sides.
enum class BalanceKind { Debit = 1, Credit = 2, Neutral = 3 };

// One balance row as stored: the amount is never negative, the side says
// where it stands.
struct BalanceRow {
    BalanceKey key;
    int kind = 0;
    double amount = 0;
    int side = 1;
    QString nature;
    // Debit positive, credit negative.
    double signedAmount() const { return side == 2 ? -amount : amount; }
};

// The yearly balances (AccBedAndBesMaster): one row per key, equal to the
// signed sum of the posted lines on that key. Only the keys a voucher
// touches are read and written, each set in one read and one grouped
// write; call inside the posting's or reversal's transaction. One object
// may serve a whole run: it keeps the year's general accounts it has read.
class Balances {
public:
    Balances(const db::Database &db, int year);

    // Stored rows by key (BalanceKey::text); none where the key has no row.
    using KnownRows = QHash<QString, std::optional<BalanceRow>>;
    // For a read of voucher lines (AccSubMaster aliased `l`): the columns and
    // the join that bring each line's stored row along, and the row taken
    // from one such record into `known`.
    static QString joinedRowColumns();
    static QString joinedRowJoin();
    static void noteJoinedRow(const QSqlRecord &record, const VoucherLine &line, KnownRows &known);

    // Adds a voucher's lines. The account-kind rule is checked on each key's
    // balance after the whole voucher, not line by line: a debit account may
    // not end on the credit side, a credit account not on the debit side; a
    // neutral account changes side. Throws UserRefusal with the old texts
    // (naming the voucher and the first line on that key); nothing is written then.
    void apply(const QVector<VoucherLine> &lines, int voucherNumber, const KnownRows &known = {}) const;
    // The same in two steps, for a caller that sends the write along with
    // its own: the rows apply would write (refusing as it does, with
    // nothing written), then their write.
    QVector<BalanceRow> plan(const QVector<VoucherLine> &lines, int voucherNumber, const KnownRows &known = {}) const;
    void write(const QVector<BalanceRow> &rows) const;
    // The write of `rows` as one statement; none when there is nothing to
    // write or too many keys for one statement.
    std::optional<QPair<QString, QVariantList>> writeStatement(const QVector<BalanceRow> &rows) const;
    // Takes a posted voucher's lines back out, exactly undoing apply. Throws
    // UserRefusal(`missingRow`) when a key has no row; nothing is written then.
    void takeBack(const QVector<VoucherLine> &lines, const QString &missingRow) const;

    QVector<BalanceRow> rows() const;

private:
    struct ChartEntry {
        bool found = false;
        QString mandeh, nature;
    };
    ChartEntry chartEntry(const QString &col) const;
    QHash<QString, BalanceRow> stored(const QVector<BalanceKey> &keys) const;

    const db::Database &m_db;
    int m_year;
    mutable bool m_chartRead = false;
    mutable QHash<QString, ChartEntry> m_chart; // by general code
};

} // namespace tarvelo::accounting::core
