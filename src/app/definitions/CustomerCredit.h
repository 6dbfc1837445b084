#pragma once
#include "common/core/Reader.h"
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/session/AccessLevels.h"

#include <QSqlRecord>
#include <QString>

#include <functional>
#include <optional>

namespace tarvelo::app::definitions {

// One customer's remaining credit in a fiscal year.
struct CreditBalance {
    qint64 code = 0;      // subscription number
    QString firstName;
    QString lastName;
    double deposits = 0;  // the year's deposits, a carried row included
    qint64 idMoshtari = 0;
    double remaining = 0; // deposits minus what the year's orders received
};

struct CustomerName {
    QString firstName;
    QString lastName;
};

// The warnings of a deposit's missing entries, in the words of the screen
// that writes it; the rules and every other refusal are the same for both.
struct DepositTexts {
    QString needCustomer;
    QString unknownCustomer;
    QString needDate;
    QString needAmount;
    QString customerBox; // the customer's code box, as a refusal names it
};
// The definitions form's words.
DepositTexts definitionDepositTexts();

// Deposits to customers' credit, the year's balances and the carry-over
// into the next year. No widgets. Writes need the customer register's save
// level of the user whose levels the credit is given; without them every
// write is refused.
class CustomerCredit {
public:
    static constexpr int kCarriedReceipt = 9999;
    static constexpr int kFeature = 2;
    static constexpr int kWriteLevel = 4;

    // `access` null: for reading only. `years`, the register of fiscal
    // years, which every write storing a year reads under the year's lock:
    // without it nothing is stored under a year.
    explicit CustomerCredit(const db::Database &db, const AccessLevels *access = nullptr, const db::Database &years = db::Database())
        : m_db(db), m_access(access), m_years(years)
    {
    }

    // For every writer of deposits and withdrawals, inside its transaction:
    // takes both credit tables (deposits first, always in this order), so a
    // carry-over and a withdrawal or deposit of its year cannot pass each
    // other; then refuses when `year`'s balance was already carried into the
    // next year, since that money now lives in the carried row.
    static void lockOpenYear(const db::Database &db, int year);
    // Both credit tables, in that same order (the carry-over's first step).
    static void lockCreditTables(const db::Database &db);
    static bool yearCarried(const db::Database &db, int year);
    // Inside a write that holds both credit tables: refuses when taking `by`
    // off the balance `customer`'s previous year carried into `year` (its
    // 9999 row lowered, moved or deleted) would take back more than the year
    // has left unspent of his credit. What the new year spent of it stays
    // spent, and the old year, open again once its carried rows are gone,
    // never has that money to spend a second time.
    static void refuseCarriedSpent(const db::Database &db, qint64 customer, int year, double by);
    // A deposit's amount as its box and the save read it: a receipt up to
    // its largest value, a correction below zero too.
    static reader::Field depositField();

    std::optional<CustomerName> customer(qint64 number) const;
    // One customer's deposits of a year, by date.
    QVector<QSqlRecord> deposits(qint64 customer, int year) const;

    // Saves a new deposit of `year` from what was typed, for every screen
    // that records deposits. Refused (UserRefusal) unless the customer is one
    // of the register, the date a real one (stored "yyyy/mm/dd"), the amount
    // a number other than 0 (a negative one corrects) within what the column
    // keeps, and the receipt number empty (0) or a whole number other than
    // 9999, which marks a carry-over. A customer's code above what its Long
    // column holds is refused naming its box, as the box refuses it. Returns
    // the deposit's identity.
    qint64 insertDeposit(const QString &customer, const QString &receipt, const QString &date, const QString &amount,
                         int year, const DepositTexts &texts = definitionDepositTexts()) const;
    // Deposit `id` as the screen loaded it (`loaded`, depositStamp(id)):
    // checked as insertDeposit, and refused when another workstation changed
    // or deleted the row since.
    void updateDeposit(qint64 id, const db::Loaded &loaded, const QString &customer, const QString &receipt,
                       const QString &date, const QString &amount, int year,
                       const DepositTexts &texts = definitionDepositTexts()) const;
    void removeDeposit(qint64 id, const db::Loaded &loaded) const;
    // One deposit row as deposits() lists it (nullopt: gone), and the stamp a screen keeps of it.
    std::optional<QSqlRecord> deposit(qint64 id) const;
    db::Loaded depositStamp(qint64 id) const;
    // The version of a deposit of deposits(), from the read that filled the
    // list (it reads the columns the writes check, in their order).
    static db::Loaded listedDepositVersion(const QSqlRecord &listed);

    // Every customer of the register with a deposit in the year, by code.
    QVector<CreditBalance> balances(int year) const;

    // Carries every customer's remaining credit of `year` into `year` + 1,
    // once: refuses when the next year already has a carried row. One
    // transaction. Returns the number of customers carried; a year without
    // any credit is refused, so nothing done is never reported as done.
    int carryOver(int year) const;

private:
    // insertDeposit (no `loaded`) and updateDeposit share the reading of what was typed.
    qint64 writeDeposit(qint64 id, const db::Loaded *loaded, const QString &customer, const QString &receipt,
                        const QString &date, const QString &amount, int year, const DepositTexts &texts) const;
    Grant grant(const WriteRight &right) const;

    db::Database m_db;
    const AccessLevels *m_access;
    db::Database m_years;
};

// An unpaid order as the account view showed it.
struct ShownOrder {
    qint64 id = 0;
    qint64 number = 0; // NumberSefaresh, as a refusal names it
    double left = 0;   // CurBaghi when shown
    QVector<QSqlRecord> lines; // its lines, every column, as shown
    // The order with its lines, as the read that showed them gave them.
    std::optional<db::Loaded> version;
};

// Settles one order of `customerCode` not paid at all, inside the caller's
// transaction: what it owed counts as received. False when the order is not
// his or was paid meanwhile. The order core does it, as the order row's one
// writer; the order screens install it.
using UnpaidOrderSettler = std::function<bool(const db::Database &main, qint64 invoiceId, qint64 customerCode)>;
void setUnpaidOrderSettler(UnpaidOrderSettler settler);

// The unpaid orders of one customer code, over all years, and their settlement.
class CustomerAccount {
public:
    explicit CustomerAccount(const db::Database &db) : m_db(db) {}

    // The unpaid orders (CurDaryafti 0) of the code, by id, each with its
    // lines (by line) and its version from this read.
    QVector<ShownOrder> unpaid(qint64 code) const;
    // Settles exactly the orders the cashier was shown, in one transaction:
    // refused when the code names no customer (empty or 0), when the code's
    // unpaid orders are no longer those shown, each as it was shown with its
    // lines (another till added, paid or changed one meanwhile: the refusal
    // names them), or when this program has no order core to write them.
    // Each becomes paid in full and settled. Returns the orders settled.
    int settle(std::optional<qint64> code, const QVector<ShownOrder> &shown) const;

private:
    db::Database m_db;
};

} // namespace tarvelo::app::definitions
