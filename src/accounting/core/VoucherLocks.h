#pragma once
#include <QPair>
#include <QString>
#include <QVariantList>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::accounting::core {

// A voucher held open for editing: by a user, on one workstation session.
struct HeldVoucher {
    int number = 0;
    QString user;
    QString session; // empty for a lock taken before sessions were recorded
};

// The edit locks of a fiscal year (AccOpenSanad). A voucher has at most one
// holder: taking a lock is an insert that the unique key refuses when the
// voucher is held, so of two workstations racing for it exactly one wins.
class VoucherLocks {
public:
    // Locks taken and released for this program's own session.
    VoucherLocks(const db::Database &db, int year);
    // The same for an explicit session (a second workstation in a test).
    VoucherLocks(const db::Database &db, int year, QString session);

    // This program's session: one per running program, so the same user
    // logged in on two workstations holds two different sessions.
    static QString processSession();
    // Whether `held` is `user`'s lock taken by this session (a lock of an
    // older program that recorded no session counts as the user's).
    bool heldBy(const HeldVoucher &held, const QString &user) const;

    std::optional<HeldVoucher> holder(int number) const;
    // Takes the lock for `user`; false when the voucher is already held
    // (by anyone, `user` included). Runs inside the caller's transaction
    // when there is one, else as its own statement.
    bool take(int number, const QString &user) const;
    // Takes the locks of all `numbers` for `user` inside the caller's
    // transaction, many per statement; false when one of them is held, and
    // then the caller must roll back (some may be taken).
    bool takeAll(const QList<int> &numbers, const QString &user) const;
    // Removes `user`'s lock of this session on the voucher, never another
    // user's nor the same user's on another workstation.
    void release(int number, const QString &user) const;
    // release()'s statement and its values, for a caller that sends it
    // along with others in one.
    QPair<QString, QVariantList> releaseStatement(int number, const QString &user) const;
    // Removes whatever lock the voucher has (the held-open list's release).
    void releaseAny(int number) const;
    // The year's locks on vouchers numbered `number` or above.
    QVector<HeldVoucher> heldFrom(int number) const;
    QVector<HeldVoucher> all() const;
    // The opening rule's message: "voucher K is being edited by user U".
    static QString heldText(const HeldVoucher &held);
    static QString heldViewQuestion(const HeldVoucher &held);

private:
    const db::Database &m_db;
    QString m_year;
    QString m_session;
};

} // namespace tarvelo::accounting::core
