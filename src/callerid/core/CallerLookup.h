#pragma once
// Who is calling: the customer whose telephone number is the caller's, and
// what that customer bought. One lookup for every box and both programs.
#include "callerid/core/CallerIdParser.h"
#include "common/db/Database.h"

#include <optional>

namespace tarvelo::callerid {

struct CallerCustomer {
    double code = 0; // NumberEshterak (the store's CodeMoshtari)
    QString firstName;
    QString lastName;
    QString address;
    QString companyName; // the store's customers that are companies
    bool isPerson = true;
    // "First Last", either alone when the other is empty; a company's name.
    QString fullName() const;
};

// Where customers are looked up: a customer register of this system (the
// main database's, or the console's own), or the store program's ComCompany.
enum class CustomerTable { Register, Store };

struct CallerPurchases {
    bool hasOrders = false;
    QString lastDate;     // DateSefaresh of the order with the highest IdSefaresh
    QString lastTime;     // its TimeSabtSefaresh
    bool hasYearOrders = false;
    double yearTotal = 0; // CurTotal over the orders of the fiscal year
};

// A number shorter than this (after cleaning) matches nobody.
constexpr int kShortestMatchingNumber = 6;

// The customer of `customers` (a Res_tblMoshtari) whose landline or mobile,
// read as digits and cleaned by the same rules, equals the caller's cleaned
// number: separators, blanks and Persian digits do not matter. Never a
// part-of match; a number or a stored text that is not digits matches nobody.
// With several, one whose stored digits are the number's as it came wins,
// then the lowest subscription number.
std::optional<CallerCustomer> findCaller(const db::Database &customers, const QString &number, const NumberRules &rules,
                                        CustomerTable table = CustomerTable::Register);

// Orders of Res_tblSefaresh for one customer: the last one over all years and
// the sum of the fiscal year `year`.
CallerPurchases callerPurchases(const db::Database &orders, double customerCode, int year);

} // namespace tarvelo::callerid
