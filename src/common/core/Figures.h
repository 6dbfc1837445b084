#pragma once
#include "common/core/Reader.h"

#include <QString>

#include <optional>
#include <vector>

// The largest value of every kind of figure a user types or the program
// stores, in one table: what each box and its write service take at most,
// and what every list, grid and printout lays its columns out for. A code
// read off a barcode into a figure box (6260100012345) is far above each of
// them, and so is a finger resting on a key.
namespace tarvelo::figures {

enum class Kind {
    Price,          // a dish's menu or contract price, a goods' unit price, a price per place
    Charge,         // an order's delivery fee, service charge, "other amounts" or discount, a customer's charge
    HallPrice,      // a hall's service, package, per-head or entrance price
    HallCharge,     // a hall contract's service charge, forecast or discount, a guest's charge
    Receipt,        // a payment, a deposit, a cash movement, an expense, a cheque, a voucher line
    Total,          // a computed line amount, an invoice's payable, a document's or contract's total
    Entry,          // an amount of the books: a voucher line, an opening balance, a loan
    Balance,        // a running sum over many rows (an account, a customer, a cash box)
    LineQuantity,   // the quantity of one order line
    StockQuantity,  // a stock document's quantity, a good's stock
    RecipeQuantity, // what one portion takes of a good
    HallQuantity,   // portions or guests of a hall contract, a supply contract, a reservation
    Percent,        // a discount or tax rate
    Long,           // a count stored in a Long column
};

struct KindInfo {
    Kind kind;
    const char *setting;  // the key of Tarvelo.ini that sets it; null: not a setting
    double byDefault;     // until the setting is set, or when it does not read
    double ceiling;       // the setting is taken up to this (the column's range)
    int decimals;         // places after the point the kind takes
    bool negative;        // may stand below zero (a balance)
};

// Every kind, in the order above.
const std::vector<KindInfo> &kinds();
const KindInfo &info(Kind kind);

// The largest value of `kind`: its setting read by the shared reader as a
// figure above 0 (up to the kind's ceiling), else its default.
double largest(Kind kind);

// The refusal of a finite `value` whose size is above the largest of `kind`
// (a code read off a barcode into the box), naming `name` and the largest;
// none for any other value.
std::optional<QString> aboveLargest(double value, Kind kind, const QString &name);

// A field of `kind` named `name`: its largest value and decimals set.
reader::Field field(Kind kind, const QString &name, bool required = true);

// The places a list, a grid or a printout shows a figure of `kind` with:
// every place the kind takes, as its box holds them.
int shownPlaces(Kind kind);

// A figure of `kind` as lists, grids and printouts show it: grouped, with
// every place it holds up to those the kind takes (a recipe's 0.00004 and
// 0.123456789 whole), as formatAmount writes it.
QString format(double value, Kind kind);
// A figure of `kind` as its box holds it to be read back: every place the
// kind takes, no grouping, never an exponent ("0.000000001", "12.5").
QString plain(double value, Kind kind);

// The value of `kind` whose shown text is the longest a box lets through:
// its largest value, or just below it with every decimal place the kind
// shows (999.999 for a largest of 1,000), below zero where the kind may be.
double longestValue(Kind kind);
// That value as the one formatter shows it ("99,999,999,999",
// "9,999,998.999", "-999,999,999,999,999"). Lists, grids and layouts are
// checked at it.
QString longestText(Kind kind);

} // namespace tarvelo::figures
