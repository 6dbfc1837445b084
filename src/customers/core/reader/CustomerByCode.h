#pragma once
// "The customer by code": the one reader of a customer row by its
// subscription number, for every area that names a customer by it (orders,
// invoices, cash, sales, the definitions). Below the areas that read it: it
// needs only the database.
#include "common/db/Database.h"
#include "common/db/RowStamp.h"

#include <QSqlRecord>
#include <QString>

#include <optional>

namespace tarvelo::customers {

// The largest subscription number the register keeps: its column is a
// double, which keeps whole numbers exactly to fifteen digits (a caller's
// mobile number among them). Every column that keeps a customer's number
// holds as much, and every box and service that takes one takes up to it.
inline constexpr qint64 kLargestCustomerNumber = 999'999'999'999'999;

struct CustomerByCode {
    qint64 id = 0;            // IdMoshtari
    double number = 0;        // NumberEshterak
    QString firstName;        // FirstName
    QString lastName;         // LastName
    QString address;          // Address
    QString phone;            // TelMahal
    QString mobile;           // Mobeil
    QString nationalCode;     // CodeMelli
    QString type;             // TypeMoshtari: the price column of the menu he buys at
    QString interests;        // Alaghemandi
    double allottedCredit = 0; // EtebarTakhsisi
    double deliveryCharge = 0; // txtHazinehPeyk
    std::optional<int> takafol; // Takafol: the staff meal allowance; none when not set
    bool inactive = false;    // Raked
    bool contractPrices = false; // chkCur
    bool onAccount = false;   // chkAccDaftari
    bool cardHolder = false;  // ChkKart
    // The staff boxes of the invoices: title, employer and staff number.
    QString staffTitle;       // Fax
    QString staffEmployer;    // Email
    QString staffNumber;      // site

    // First and last name with one blank between, as the invoices print it.
    QString fullName() const { return firstName + QLatin1Char(' ') + lastName; }
};

// One customer row as customerByCode() reads it, from any read of
// Res_tblMoshtari that selects its columns (SELECT * too): they are taken by name.
CustomerByCode customerFromRow(const QSqlRecord &row);

// The customer whose subscription number is `code`, or nothing.
std::optional<CustomerByCode> customerByCode(const db::Database &db, double code);

// A customer with the version of his register row, both from one read:
// the version covers every column the register declares of every row of his
// number, so any change the register makes to him shows.
struct VersionedCustomer {
    CustomerByCode customer;
    db::Loaded version;
};
// What a read of the customer is for: to show him, or for the write of an
// open transaction, which keeps his row until it ends (on PostgreSQL a row
// lock; SQLite's write lock holds it already), so what it judged him by
// still holds at its commit.
enum class CustomerRead { ToShow, ForWrite };
// The customer whose subscription number is `code` with his version, or nothing.
std::optional<VersionedCustomer> versionedCustomerByCode(const db::Database &db, double code,
                                                         CustomerRead use = CustomerRead::ToShow);

// The two switches a save judges a customer by, read alone: a save runs
// this read every time, the whole row it needs not.
struct CustomerSwitches {
    bool contractPrices = false; // chkCur
    bool cardHolder = false;     // ChkKart
};
// The switches of the customer customerByCode() finds for `code`, or nothing.
std::optional<CustomerSwitches> customerSwitchesByCode(const db::Database &db, double code,
                                                      CustomerRead use = CustomerRead::ToShow);

// The customer a write judges, read once for it inside its transaction
// (CustomerRead::ForWrite): his number (his contracts' key) and his switches,
// and, where the write compares what a screen showed of him, his version
// from that same read; only then is the whole row read.
struct CustomerForWrite {
    double number = 0;
    CustomerSwitches switches;
    std::optional<db::Loaded> version;
};
std::optional<CustomerForWrite> customerForWrite(const db::Database &db, double code, bool withVersion);

// The stored hash of the customer's card PIN (empty when none is set), or
// nothing when no customer has the number. Only the PIN checks read it.
std::optional<QString> storedPinOf(const db::Database &db, double code);

} // namespace tarvelo::customers
