#pragma once
#include <QByteArray>
#include "common/db/Database.h"
#include "common/session/AccessLevels.h"

#include <QString>

namespace tarvelo::customers {

// The credit management screen's writes: deposits through the definitions'
// deposit rules, and the year-end carry-over of deposits minus withdrawals.
class CreditDeposits {
public:
    static constexpr int kFeature = 2;
    static constexpr int kWriteLevel = 4;

    // `access` null: no rights check.
    CreditDeposits(const db::Database &db, const AccessLevels *access = nullptr) : m_db(db), m_access(access) {}

    // Saves a new deposit (id 0) or deposit `id` of the year through the
    // one deposit writer (CustomerCredit::saveDeposit and its rules), with
    // this screen's warnings for a missing customer, date or amount.
    // `loaded` as CustomerCredit::saveDeposit takes it.
    qint64 saveDeposit(qint64 id, const QString &customer, const QString &receipt, const QString &date,
                       const QString &amount, int year, const QByteArray &loaded = {}) const;
    void removeDeposit(qint64 id, const QByteArray &loaded = {}) const;
    void removeWithdrawal(qint64 id) const;

    // Carries every customer's balance of `year` (deposits minus
    // withdrawals), inactive customers' too, and any other code's that is
    // not nil, into `year` + 1 as a 9999 row dated "<year+1>/01/01".
    // Once per target year, whichever screen ran first; one transaction.
    // Returns the number of customers carried.
    int carryOver(int year) const;

private:
    void requireWrite() const;

    db::Database m_db;
    const AccessLevels *m_access;
};

} // namespace tarvelo::customers
