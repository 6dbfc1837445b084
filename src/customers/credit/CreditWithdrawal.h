#pragma once
#include "common/core/Reader.h"
#include "common/db/Database.h"
#include "common/session/AccessLevels.h"

#include <QString>

#include <optional>

namespace tarvelo::customers {

// A customer as the withdrawal screen shows it after a lookup.
struct CreditHolder {
    qint64 code = 0;
    QString name;     // first name, a blank, last name
    double balance = 0;
    bool hasPin = false;
};

struct WithdrawalRequest {
    QString code;   // the code box as typed
    QString amount; // the purchase amount box
    QString place;
    QString pin;
    QString user;
    QString date;   // the working date
    int year = 0;
    // The balance the screen showed its user; another desk's withdrawal or
    // deposit since makes a shortfall name the balance as it stands now.
    std::optional<double> shownBalance = std::nullopt;
};

// Withdrawals from customers' prepaid credit: the year's deposits minus the
// year's withdrawals. The balance and the PIN are read again inside the
// insert's transaction, so two workstations cannot together draw more than
// the balance. PINs are compared with their stored hash as typed ("0123"
// is not "123"); a customer without a PIN cannot draw.
class CreditWithdrawal {
public:
    // The screen's writes are the sales points': the order-taking feature's edit level.
    static constexpr int kFeature = 10;
    static constexpr int kWriteLevel = 4;

    // `access`: the user's levels, which the writes ask (the default: nothing
    // is allowed); `years`, the register of fiscal years a withdrawal's year
    // is read in under the year's lock (without it nothing is drawn).
    explicit CreditWithdrawal(const db::Database &db, const AccessLevels &access = AccessLevels(), const db::Database &years = db::Database())
        : m_db(db), m_access(access), m_years(years)
    {
    }

    // The purchase amount, as its box and the withdrawal read it: up to the
    // largest receipt.
    static reader::Field amountField();

    std::optional<CreditHolder> lookup(qint64 code, int year) const;
    double balance(qint64 code, int year) const;
    // Records one withdrawal after the checks of the screen, in their order;
    // a failed check throws UserRefusal with its text. Returns the balance after it.
    double withdraw(const WithdrawalRequest &request) const;
    // Replaces the PIN after checking the current one. A customer without a
    // PIN gets the first one in the register, not here; an empty new PIN is refused.
    void changePin(const QString &code, const QString &current, const QString &newPin, const QString &repeat) const;

private:
    db::Database m_db;
    AccessLevels m_access;
    db::Database m_years;
};

} // namespace tarvelo::customers
