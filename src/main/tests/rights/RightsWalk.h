#pragma once
// The drivers of the walk over every write service's right: for each right
// the program declares, one write that asks it, as a screen calls it. An
// area's file of drivers registers them with one static Drivers object; a
// right the walk cannot drive is named with the test of its own that covers
// it (Elsewhere). A right with neither fails the walk, so a new write service
// joins it by being written.
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/session/Session.h"

#include <QVariantMap>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

namespace tarvelo::tests::rights {

// Where a driver works: the walk's session (every role open, an order taker,
// the main cash box, one dish) and the test's own handles, whose writes go
// straight to the engine (the rows a write needs, not a write of the program).
class Desk {
public:
    virtual ~Desk() = default;
    virtual Session &session() = 0;
    virtual const db::Database &own(db::Role role) const = 0;
    const db::Database &ownMain() const { return own(db::Role::Main); }
    // What the arrangement leaves for the write (ids, versions).
    QVariantMap kept;
};

// What an arrangement keeps for its write and the write reads back.
inline void keep(Desk &d, const char *key, const QVariant &value) { d.kept[QString::fromLatin1(key)] = value; }
// A stored row: its id under "id", the version its write carries under "version".
inline void keep(Desk &d, qint64 id, const db::Loaded &version)
{
    d.kept[QStringLiteral("id")] = id;
    d.kept[QStringLiteral("version")] = version.stamp();
}
inline qint64 keptId(const Desk &d, const char *key) { return d.kept.value(QString::fromLatin1(key)).toLongLong(); }
inline db::Loaded keptVersion(const Desk &d, const char *key = "version")
{
    return db::Loaded(d.kept.value(QString::fromLatin1(key)).toByteArray());
}

struct Driver {
    const char *service;                 // the right's service name
    std::function<void(Desk &)> arrange; // at full rights, before the walk counts; may be empty
    std::function<void(Desk &)> write;   // the write, run below the right's level, then at it
};

struct Drivers {
    Drivers(std::initializer_list<Driver> drivers);
};

// Rights driven by a test of their own: service name, the test.
struct Elsewhere {
    Elsewhere(std::initializer_list<std::pair<const char *, const char *>> rights);
};

// What a right must ask (rights/Levels.cpp): its feature and level, and why.
struct Expected {
    const char *service;
    int feature;
    int level;
    const char *basis;
};

struct Levels {
    Levels(std::initializer_list<Expected> rights);
};

const std::map<std::string, Driver> &allDrivers();
const std::map<std::string, std::string> &drivenElsewhere();
const std::map<std::string, Expected> &expectedLevels();

} // namespace tarvelo::tests::rights
