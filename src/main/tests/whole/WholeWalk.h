#pragma once
// The drivers of the walk over every whole-number column of the schema (an
// Integer, or a Double declared whole): for each column a write stores from
// what a user types, a device reads or a numbering makes, one driver or
// more, each a registered write storing a value it is handed in the column
// (and, for a running number, the write that makes the next one). A column
// whose values are copies of another's (a key, a code kept beside the row
// that names it) names the column it copies; a column of the program's own
// values (a flag, a kind from a fixed list, a line's place) says what it
// holds. A column of the schema in none of them fails the walk, so a new
// column joins it by being declared. An area's file registers its entries
// with one static Drivers or Others object.
#include "common/core/WriteRight.h"
#include "common/db/Role.h"
#include "main/tests/rights/RightsWalk.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace tarvelo::tests::whole {

using rights::Desk;
using rights::keep;
using rights::keptId;
using rights::keptVersion;

// A column of one role's table, "Table.Column".
struct Place {
    db::Role role;
    const char *column;
};

struct Driver {
    Place place;
    // The write that stores it: a right's service name, or an open write.
    const char *right = nullptr;
    OpenWrite open = OpenWrite::Count;
    std::function<void(Desk &)> arrange;                  // at full rights, before the walk counts; may be empty
    std::function<void(Desk &, qint64 value)> store;      // the write with `value` where a user, a device or a row hands it one
    std::function<void(Desk &)> next;                     // a running number: the write that makes the next one; empty otherwise
    qint64 most = 0;                                      // the write's own largest where below the column's (a figure's kind)
    // The write goes through once on what its arrangement leaves (a year
    // is closed once): after the refusal nothing is tried again.
    bool once = false;
};

struct Drivers {
    Drivers(std::initializer_list<Driver> drivers);
};

// A column holding copies of another's values: it holds whatever that holds.
struct Copy {
    Place place;
    Place from;
};
// A column of the program's own values, and what bounds them.
struct Own {
    Place place;
    const char *what;
};

// A write that stores a column only with what it makes itself (a number
// kept for one voucher, a copy of the row it carries over), and what that
// is: that write needs no driver of the column. `write` names a right's
// service or an open write ("open.<name>").
struct Made {
    Place place;
    const char *write;
    const char *what;
};

struct Others {
    Others(std::initializer_list<Copy> copies, std::initializer_list<Own> own = {}, std::initializer_list<Made> made = {});
};

const std::vector<Driver> &allDrivers();
const std::vector<Copy> &allCopies();
const std::vector<Own> &allOwn();
const std::vector<Made> &allMade();

// The places of the shared and the workstation's databases, as entries name them.
inline Place main(const char *column) { return {db::Role::Main, column}; }
inline Place security(const char *column) { return {db::Role::Security, column}; }
inline Place callerId(const char *column) { return {db::Role::CallerId, column}; }
inline Place changeLog(const char *column) { return {db::Role::Log, column}; }
inline Place scratch(const char *column) { return {db::Role::Scratch, column}; }

// A write's refusal (a UserRefusal) of what a driver hands it, as the
// screens would show it.
void refusedUnless(bool stored, const QString &refusal);

} // namespace tarvelo::tests::whole
