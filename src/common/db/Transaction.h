#pragma once
#include "common/db/Database.h"
#include "common/db/DbError.h"
#include "common/core/WriteRight.h"

namespace tarvelo::db {

// All or nothing for a write of several rows. The outermost Transaction on
// a connection begins (SQLite BEGIN IMMEDIATE, so writers queue up front
// instead of failing at commit; PostgreSQL BEGIN) and commits; inner ones
// join it. Leaving scope without commit() rolls back, and an inner one that
// did not commit makes the outer commit fail. A transaction takes the grant
// of the write it is for (the level check that passed, or an open write), so
// nothing is begun for a write that checked no right.
struct JoinOpen {
    explicit JoinOpen() = default;
};
// For a piece of a write that only ever runs inside the write's own
// transaction: it joins that one and begins none of its own.
inline constexpr JoinOpen kJoinOpen{};

class Transaction {
public:
    Transaction(const Database &db, const Grant &grant);
    // Begins as above and locks `table` as lockTable() does. On PostgreSQL
    // the outermost one sends the lock along with its BEGIN, in one round
    // trip; a lock refused leaves no transaction open.
    Transaction(const Database &db, const Grant &grant, const QString &lockedTable);
    // Joins the transaction open on `db`; throws when none is.
    Transaction(const Database &db, JoinOpen);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();
    const Database &database() const { return m_db; }

    // How many outermost transactions on connections of `role` committed
    // since the program started (every write of a shared database is one):
    // what a test reads to tell whether an action stored anything at all.
    static quint64 commits(Role role);

private:
    void begin();
    void noteGrant(const Grant &grant);

    Database m_db;
    bool m_done = false;
};

// How many times a write that met another in a deadlock or a serialization
// failure runs again before the user hears of it.
inline constexpr int kConflictRetries = 4;
// True (after a short pause) when `error` is such a meeting and `attempt`
// runs are not yet spent.
bool retryAfterConflict(const DbError &error, int attempt);

// Runs `work`, which opens its own outermost transaction, again when the
// engine chose it as a deadlock's or a serialization failure's victim: the
// engine rolled all of it back, so running it again is safe. Inside an open
// transaction it runs once; the outermost one decides.
template <typename F>
auto retryOnConflict(const Database &db, F &&work)
{
    const bool outermost = !db.inTransaction();
    for (int attempt = 0;; ++attempt) {
        try {
            return work();
        } catch (const DbError &e) {
            if (!outermost || !retryAfterConflict(e, attempt))
                throw;
        }
    }
}

// Runs `work` inside a transaction for the write `grant` allows and commits
// when it returns; a deadlock or serialization failure runs it again
// (retryOnConflict).
template <typename F>
auto inTransaction(const Database &db, const Grant &grant, F &&work)
{
    return retryOnConflict(db, [&] {
        Transaction t(db, grant);
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            t.commit();
        } else {
            auto result = work();
            t.commit();
            return result;
        }
    });
}

// Keeps other writers of `table` out until the write transaction ends, so a
// check read inside it still holds at commit (SQLite's write lock is already
// held; PostgreSQL locks the table).
void lockTable(const Database &db, const QString &table);

// Takes, before any row of `table` is read for update, the table lock that
// writing those rows needs anyway (PostgreSQL's ROW EXCLUSIVE; nothing on
// SQLite, whose write lock is held). A writer that reads a row FOR UPDATE
// and only then asks for the table lock can meet a numbering lock holder
// that waits for that row: taken first, the two queue at the table instead.
void lockForRowWrites(const Database &db, const QString &table);

// A running number: the column that keeps it and what it numbers, as a
// refusal names it once the column holds no next one ("شماره سند").
struct Numbered {
    QString table;
    QString column;
    QString what;
};

// "Highest plus one" of the number's column among rows matching `where`
// (bound `params`), or `start` when none match or the highest is below it,
// made in 64 bits: past the column's largest (its declaration's) it is
// refused naming what is full, never wrapped. Only callable inside a write
// transaction, which makes it safe across workstations: SQLite's write lock
// is already held; on PostgreSQL the table is locked against other
// allocators until the transaction ends.
qint64 nextNumber(const Database &db, const Numbered &number, const QString &where = {}, const QVariantList &params = {},
                  qint64 start = 1);

} // namespace tarvelo::db
