#pragma once
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/session/AccessLevels.h"

#include <QString>

namespace tarvelo::customers {

// The credit management screen's writes: deposits through the definitions'
// deposit rules, and the year-end carry-over of deposits minus withdrawals.
class CreditDeposits {
public:
    static constexpr int kFeature = 2;
    static constexpr int kWriteLevel = 4;

    // `access`: the user's levels, which every write asks (null: nothing is allowed).
    // `years`: the register of fiscal years, which the writes read under the
    // year's lock (without it nothing is stored under a year).
    CreditDeposits(const db::Database &db, const AccessLevels *access = nullptr, const db::Database &years = db::Database())
        : m_db(db), m_access(access), m_years(years)
    {
    }

    // Saves a new deposit of the year through the one deposit writer
    // (CustomerCredit and its rules), with this screen's warnings for a
    // missing customer, date or amount. Returns its id.
    qint64 insertDeposit(const QString &customer, const QString &receipt, const QString &date, const QString &amount,
                         int year) const;
    // Deposit `id` as the screen loaded it (`loaded`, depositStamp(id)):
    // checked as insertDeposit, and refused when another workstation changed
    // or deleted it since.
    void updateDeposit(qint64 id, const db::Loaded &loaded, const QString &customer, const QString &receipt,
                       const QString &date, const QString &amount, int year) const;
    void removeDeposit(qint64 id, const db::Loaded &loaded) const;
    // Withdrawal `id` as the screen loaded it (withdrawalStamp(id)); refused
    // when it changed or went since, or its year was carried over.
    void removeWithdrawal(qint64 id, const db::Loaded &loaded) const;
    // The versions a screen keeps of the deposit or withdrawal it shows.
    db::Loaded depositStamp(qint64 id) const;
    db::Loaded withdrawalStamp(qint64 id) const;
    // The version of a row of CreditLedger's deposits() or withdrawals(),
    // from the read that listed it.
    static db::Loaded listedDepositVersion(const QSqlRecord &row);
    static db::Loaded listedWithdrawalVersion(const QSqlRecord &row);

    // Carries every customer's balance of `year` (deposits minus
    // withdrawals), inactive customers' too, and any other code's that is
    // not nil, into `year` + 1 as a 9999 row dated "<year+1>/01/01".
    // Once per target year, whichever screen ran first; one transaction.
    // Returns the number of customers carried.
    int carryOver(int year) const;

private:
    Grant grant(const WriteRight &right) const;

    db::Database m_db;
    const AccessLevels *m_access;
    db::Database m_years;
};

} // namespace tarvelo::customers
