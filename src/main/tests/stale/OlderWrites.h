#pragma once
// The drivers of the walk over every declared write from an older screen:
// for each write that changes or deletes rows a screen showed (a right of
// the program, or an open write, "open.<name>"), one driver or more, each
// labelled with the write it drives. A driver stores the row as a screen
// would and keeps the version the screen read (arrange), lets another
// workstation change or delete it (change), then makes the first screen's
// write with what it read (write). An area's file of drivers registers them
// with one static OlderWrites object. The writes that change no row a screen
// showed (they only add rows, or write a file) stand in one table with why;
// a write a driver cannot reach is named with the test of its own that
// covers it. A declared write in none of them fails the walk, so a new one
// joins it by being written. A write that declares tables whose rows it
// applies (a customer's open entries, a package's prices: rows a screen read
// and put into the write without showing them as the record it edits) names
// a driver per table whose change is to such a row, whatever else it is
// said to change or not; one without fails the walk too.
#include "common/db/DbTexts.h"
#include "main/tests/rights/RightsWalk.h"

#include <QString>

#include <any>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace tarvelo::tests::older {

using rights::keep;
using rights::keptId;
using rights::keptVersion;

// The rights walk's desk with a second workstation beside it: its own
// session on connections of its own, whose writes are the other desk's.
class OlderDesk : public rights::Desk {
public:
    virtual Session &elsewhere() = 0;
    // What a screen read that is no single value (a list's rows and versions).
    std::map<std::string, std::any> held;
};

// What the arrangement holds for the write, and the write takes back.
template <typename T>
void hold(OlderDesk &d, const char *key, T value)
{
    d.held[key] = std::move(value);
}
template <typename T>
const T &held(const OlderDesk &d, const char *key)
{
    return std::any_cast<const T &>(d.held.at(key));
}

struct Driver {
    const char *key;   // the right's service name, or "open.<OpenWrite>"
    const char *label; // which write of the key it drives (a few words, Latin letters)
    std::function<void(OlderDesk &)> arrange; // at full rights: the row as a screen leaves it, the version it read kept
    std::function<void(OlderDesk &)> change;  // the other workstation's change or delete of it
    std::function<void(OlderDesk &)> write;   // the first screen's write, with what it read
    // What the refused write says; empty: that another workstation changed it.
    QString refusal = {};
    // Set: the change is to a row of this table that the screen read and the
    // write applies (one the write declares), not to the record it edits.
    const char *applied = nullptr;
};

struct Drivers {
    Drivers(std::initializer_list<Driver> drivers);
    explicit Drivers(const std::vector<Driver> &drivers);
};

// The rights walk's driver of the right `key`, looked up when the walk runs.
const rights::Driver &rightsDriver(const char *key);
// Runs `write` as the other workstation: on its session, with what `d` keeps.
void atOtherDesk(OlderDesk &d, const std::function<void(rights::Desk &)> &write);
// A driver made of the rights walk's: the arrangement and the write of `key`
// (which keep and carry the version the screen read), and between them the
// rights walk's write of `changeKey` made first at the other workstation,
// with the same version it read (its own save of the row, or its delete).
Driver likeRightsWalk(const char *key, const char *label, const char *changeKey, QString refusal = {});
// The same with a change of the driver's own.
Driver likeRightsWalk(const char *key, const char *label, std::function<void(OlderDesk &)> change, QString refusal = {});
// A driver whose change is its own write made first at the other
// workstation, with the same version it read: the other desk saved the row
// (or deleted it) since; `write` differs from what `arrange` stored.
Driver writtenTwice(const char *key, const char *label, std::function<void(OlderDesk &)> arrange,
                    std::function<void(rights::Desk &)> write, QString refusal = {});
// A change straight through the test's handle of `role`: `set` (an SQL
// assignment) on the row of `table` whose `keyColumn` is the kept `keptKey`.
std::function<void(OlderDesk &)> changeKept(db::Role role, const char *table, const char *keyColumn, const char *set,
                                            const char *keptKey = "id");

// Writes that change no row a screen showed: key, why.
struct ShowsNoRow {
    ShowsNoRow(std::initializer_list<std::pair<const char *, const char *>> writes);
};

// Writes driven by a test of their own: key, the test.
struct Elsewhere {
    Elsewhere(std::initializer_list<std::pair<const char *, const char *>> writes);
};

const std::multimap<std::string, Driver> &allDrivers();
const std::map<std::string, std::string> &showingNoRow();
const std::map<std::string, std::string> &drivenElsewhere();

// The walk's key of an open write.
std::string openKey(OpenWrite write);

} // namespace tarvelo::tests::older
