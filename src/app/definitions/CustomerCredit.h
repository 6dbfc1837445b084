#pragma once
#include "common/db/Database.h"

#include <QSqlRecord>
#include <QString>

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

// Deposits to customers' credit, the year's balances and the carry-over
// into the next year. No widgets.
class CustomerCredit {
public:
    static constexpr int kCarriedReceipt = 9999;

    explicit CustomerCredit(const db::Database &db) : m_db(db) {}

    std::optional<CustomerName> customer(qint64 number) const;
    // One customer's deposits of a year, by date.
    QVector<QSqlRecord> deposits(qint64 customer, int year) const;

    // Saves a new deposit (id 0) or deposit `id`. Throws UserRefusal for a
    // missing customer or amount; a number that is not one is an error.
    qint64 saveDeposit(qint64 id, const QString &customer, const QString &receipt, const QString &date,
                       const QString &amount, int year) const;
    void removeDeposit(qint64 id) const;

    // Every customer of the register with a deposit in the year, by code.
    QVector<CreditBalance> balances(int year) const;

    // Carries every customer's remaining credit of `year` into `year` + 1,
    // once: refuses when the next year already has a carried row. One
    // transaction. Returns the number of customers carried; a year without
    // any credit is refused, so nothing done is never reported as done.
    int carryOver(int year) const;

private:
    db::Database m_db;
};

// The unpaid orders of one customer code, over all years, and their settlement.
class CustomerAccount {
public:
    explicit CustomerAccount(const db::Database &db) : m_db(db) {}

    int unpaidOrders(qint64 code) const;
    double unpaidTotal(qint64 code) const;
    // The lines of the unpaid orders: NameGhaza, TedadSefaresh, MablaghVahesd, MablaghCol.
    QVector<QSqlRecord> unpaidLines(qint64 code) const;
    // Settles every unpaid order of the customer in one transaction; a code
    // that names no customer (empty or 0) is refused. Returns the orders settled.
    int settle(std::optional<qint64> code) const;

private:
    db::Database m_db;
};

} // namespace tarvelo::app::definitions
