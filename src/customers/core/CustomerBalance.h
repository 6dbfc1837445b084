#pragma once
#include "common/core/Reader.h"
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/session/AccessLevels.h"

#include <QSqlRecord>
#include <QString>
#include <QVector>

namespace tarvelo::customers {

// What the invoice layouts print about their own customer.
class CustomerBalance {
public:
    explicit CustomerBalance(const db::Database &db) : m_db(db) {}

    // The customer's outstanding balance in the fiscal year: what the year's
    // orders left unpaid minus the customer's deposits in the cash-box
    // ledger dated in the year (01/01 to 12/30). Positive when the customer
    // owes. Ledger rows marked deleted do not count.
    double balance(qint64 code, int year) const;
    // Whether the customer keeps a book account (printed on invoices).
    bool bookAccount(qint64 code) const;

private:
    db::Database m_db;
};

// A debt or credit of a customer recorded outside any order.
struct DebitCreditEntry {
    enum Kind { Debit = 1, Credit = 2 };
    qint64 id = 0;
    QString code;    // the code box as shown
    QString name;
    QString date;    // as typed
    QString invoice; // the invoice number box
    QString amount;
    Kind kind = Debit;
};

// Open debit/credit entries. An order form applies and settles them; here
// they are only listed, added, changed and deleted while open, at the levels
// of the order screens whose button opens them.
class DebitCreditEntries {
public:
    static constexpr int kFeature = 10;

    DebitCreditEntries(const db::Database &db, const AccessLevels &access) : m_db(db), m_access(access) {}

    // An entry's amount as its box and the save read it: what an order takes
    // as other amounts or a discount, up to the largest charge; below zero
    // it reverses an entry.
    static reader::Field amountField();
    // The invoice number an entry names, as its box and the save read it: a
    // whole number its Long column holds; an empty box is none.
    static reader::Field invoiceField();
    // The customer's code, as its box and the save read it: every number the
    // register keeps.
    static reader::CodeReading customerCode(const QString &text);

    // The open entries of every customer, by date text.
    QVector<QSqlRecord> open() const;
    // Saves a new open entry (its id is not read). Refuses a code that names
    // no customer and an amount that is missing or 0. Returns the id.
    qint64 insert(const DebitCreditEntry &entry) const;
    // Saves open entry `entry.id` as the screen loaded it (`loaded`,
    // stampOf(id)): refused as insert is, and when another workstation
    // changed, settled or deleted it since.
    void update(const DebitCreditEntry &entry, const db::Loaded &loaded) const;
    // Deletes an open entry as the screen loaded it; refused as update is.
    void remove(qint64 id, const db::Loaded &loaded) const;
    // The version of entry `id`, taken before a screen reads it.
    db::Loaded stampOf(qint64 id) const;
    // The version of a row of open() from that read, for its edit or delete.
    static db::Loaded listedVersion(const QSqlRecord &row);

    static DebitCreditEntry fromRecord(const QSqlRecord &r);

private:
    // What the entry's boxes store; refuses what cannot be stored.
    db::ColumnValues valuesOf(const DebitCreditEntry &entry) const;
    // Inside the write: the entries held, then `loaded` compared.
    void refuseIfChanged(qint64 id, const db::Loaded &loaded) const;

    db::Database m_db;
    AccessLevels m_access;
};

} // namespace tarvelo::customers
