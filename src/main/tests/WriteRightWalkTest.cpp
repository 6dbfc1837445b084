// Every right a write service of the program declares, walked: it asks the
// feature and level its row of the levels table (rights/Levels.cpp) gives; a
// user one level below that is refused with the right's Persian text and
// nothing of any database changes (each table's rows are the same before and
// after); at that level the same write goes through and stores something. A
// right declared later is walked by being declared: one that has no row in
// the levels table, or no driver here (rights/) and no test of its own named,
// fails the walk.
//
// Then the working year is deleted on another workstation, as its manager
// deletes a year with its temporary vouchers, and the same write is made
// again: it stores no row of the deleted year in any table (it is refused,
// in Persian). The deletion leaves no row of the year in a table whose rows
// only the year has, and every table still holding rows of it is one the
// fiscal years know (the rows are found by their values, table by table of
// the schema, not from that list).
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/Schema.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/YearGoneCheck.h"
#include "main/tests/rights/RightsWalk.h"
#include "main/tests/whole/StoredColumns.h"

#include <QRegularExpression>

#include <cstring>
#include <iostream>
#include <set>

namespace tarvelo::tests::rights {

namespace {
std::map<std::string, Driver> &driverTable()
{
    static std::map<std::string, Driver> table;
    return table;
}
std::map<std::string, std::string> &elsewhereTable()
{
    static std::map<std::string, std::string> table;
    return table;
}
std::map<std::string, Expected> &levelTable()
{
    static std::map<std::string, Expected> table;
    return table;
}
} // namespace

Drivers::Drivers(std::initializer_list<Driver> drivers)
{
    for (const Driver &d : drivers)
        driverTable().emplace(d.service, d);
}

Elsewhere::Elsewhere(std::initializer_list<std::pair<const char *, const char *>> rights)
{
    for (const auto &[service, test] : rights)
        elsewhereTable().emplace(service, test);
}

Levels::Levels(std::initializer_list<Expected> rights)
{
    for (const Expected &e : rights)
        levelTable().emplace(e.service, e);
}

const std::map<std::string, Driver> &allDrivers() { return driverTable(); }
const std::map<std::string, Expected> &expectedLevels() { return levelTable(); }
const std::map<std::string, std::string> &drivenElsewhere() { return elsewhereTable(); }

} // namespace tarvelo::tests::rights

using namespace tarvelo;
using tests::rights::Desk;

namespace {

// The rights of the program by name (not the tests' own); a name declared
// twice is a fault of its own.
bool testsOwn(const WriteRight *r) { return std::strncmp(r->service(), "tests.", 6) == 0; }
std::vector<const WriteRight *> declaredRights()
{
    std::vector<const WriteRight *> out = WriteRight::all();
    out.erase(std::remove_if(out.begin(), out.end(), testsOwn), out.end());
    std::sort(out.begin(), out.end(), [](const WriteRight *a, const WriteRight *b) { return std::strcmp(a->service(), b->service()) < 0; });
    return out;
}

class RightsWalk : public tests::ProgramScreensTest, public Desk, public ::testing::WithParamInterface<const WriteRight *> {
public:
    Session &session() override { return ProgramScreensTest::session; }
    const db::Database &own(db::Role role) const override { return database(role); }

};

struct Asked {
    bool granted = false, refused = false;
};

// Every right asks the feature and level its row of the levels table gives.
TEST_P(RightsWalk, AsksTheFeatureAndLevelItsRuleNames)
{
    const WriteRight &right = *GetParam();
    const auto expected = tests::rights::expectedLevels().find(right.service());
    ASSERT_NE(expected, tests::rights::expectedLevels().end())
        << right.service() << " (feature " << right.feature() << ", level " << right.level() << ") has no row in the levels table";
    EXPECT_EQ(right.feature(), expected->second.feature) << right.service() << ": " << expected->second.basis;
    EXPECT_EQ(right.level(), expected->second.level) << right.service() << ": " << expected->second.basis;
}

TEST_P(RightsWalk, BelowItsLevelAWriteIsRefusedAndStoresNothingAtItItGoesThrough)
{
    const WriteRight &right = *GetParam();
    const std::string name = right.service();
    const auto expected = tests::rights::expectedLevels().find(name);
    ASSERT_NE(expected, tests::rights::expectedLevels().end()) << name << " has no row in the levels table";
    const int feature = expected->second.feature, level = expected->second.level;
    const auto &drivers = tests::rights::allDrivers();
    const auto driver = drivers.find(name);
    if (driver == drivers.end()) {
        const auto &elsewhere = tests::rights::drivenElsewhere();
        ASSERT_TRUE(elsewhere.count(name)) << name << " (feature " << right.feature() << ", level " << right.level()
                                           << ") is neither driven by the walk nor named with a test of its own";
        return;
    }
    ASSERT_GT(level, 0) << name;
    ASSERT_FALSE(right.refusal().isEmpty()) << name;
    ASSERT_TRUE(right.refusal().contains(QRegularExpression(QStringLiteral("[\\x{0600}-\\x{06FF}]")))) << name << ": its refusal is not Persian";

    Asked asked;
    Grant::setObserver([&](const Grant::Asked &a) {
        if (a.right == &right)
            (a.granted ? asked.granted : asked.refused) = true;
    });
    struct Unwatch {
        ~Unwatch() { Grant::setObserver({}); }
    } unwatch;

    // What the writes store, the arrangement's and the write's: the walk
    // over whole numbers needs a driver for each whole-number column each
    // stores, and a double column given a whole number declared whole.
    const tests::whole::StoredWatch stored;

    ProgramScreensTest::session.access = AccessLevels::all(AccessLevels::kFull);
    if (driver->second.arrange)
        driver->second.arrange(*this);

    // One level below the table's: refused with the right's text, nothing changed.
    ProgramScreensTest::session.access.setLevel(feature, level - 1);
    asked = {};
    const tests::Snapshot before = tests::sharedSnapshot(ProgramScreensTest::session);
    QString refusal;
    try {
        driver->second.write(*this);
    } catch (const UserRefusal &r) {
        refusal = r.text();
    } catch (const std::exception &e) {
        refusal = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(asked.refused) << name << ": the write never asked its right (" << refusal.toStdString() << ")";
    EXPECT_EQ(refusal, right.refusal()) << name;
    const QStringList changedBelow = tests::changedTables(before, tests::sharedSnapshot(ProgramScreensTest::session));
    EXPECT_TRUE(changedBelow.isEmpty()) << name << " below its level changed " << changedBelow.join(QStringLiteral(", ")).toStdString();

    // At the table's level, first with the working year no longer in the
    // register: a write that stores none of it goes through there, and
    // stands for the write at its level.
    ProgramScreensTest::session.access.setLevel(feature, level);
    asked = {};
    const tests::YearRows yearRows = tests::rowsHoldingYear(ProgramScreensTest::session);
    const QString gone = tests::writtenUnderAYearGone(ProgramScreensTest::session, database(db::Role::Security), name, yearRows, before,
                                                      [&] { driver->second.write(*this); });

    // At the table's level: the same write goes through and stores something.
    QString failure;
    if (!gone.isEmpty()) {
        asked = {};
        try {
            driver->second.write(*this);
        } catch (const UserRefusal &r) {
            failure = r.text();
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
        }
    }
    EXPECT_TRUE(failure.isEmpty()) << name << " at its level was refused: " << failure.toStdString();
    EXPECT_TRUE(asked.granted) << name << ": at its level the write never asked its right";
    const QStringList wholeFaults = stored.faults();
    EXPECT_TRUE(wholeFaults.isEmpty()) << name << ", the whole numbers its writes store:\n" << wholeFaults.join(QLatin1Char('\n')).toStdString();
    const QStringList changed = tests::changedTables(before, tests::sharedSnapshot(ProgramScreensTest::session));
    EXPECT_FALSE(changed.isEmpty()) << name << " at its level stored nothing";
    tests::expectTheYearsDeletionTakesItsOwnRows(ProgramScreensTest::session, database(db::Role::Main), database(db::Role::Security), name,
                                                 yearRows, changed);
}

std::string rightName(const ::testing::TestParamInfo<const WriteRight *> &info)
{
    std::string out;
    for (const char *c = info.param->service(); *c; ++c)
        out += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryRight, RightsWalk, ::testing::ValuesIn(declaredRights()), rightName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RightsWalk);

// The walk's own tables name only what the program declares, each right once.
TEST(RightsWalkTables, NameDeclaredRightsOnly)
{
    std::set<std::string> declared;
    for (const WriteRight *r : WriteRight::all())
        EXPECT_TRUE(declared.insert(r->service()).second) << r->service() << " is declared twice";
    for (const auto &[service, driver] : tests::rights::allDrivers())
        EXPECT_TRUE(declared.count(service)) << "a driver for " << service << ", which no write declares";
    for (const auto &[service, expected] : tests::rights::expectedLevels())
        EXPECT_TRUE(declared.count(service)) << "the levels table names " << service << ", which no write declares";
    for (const auto &[service, test] : tests::rights::drivenElsewhere()) {
        EXPECT_TRUE(declared.count(service)) << service << " is named with " << test << " but no write declares it";
        EXPECT_FALSE(tests::rights::allDrivers().count(service)) << service << " is both driven and named elsewhere";
    }
    std::cout << declared.size() << " rights declared, " << tests::rights::allDrivers().size() << " driven by the walk, "
              << tests::rights::drivenElsewhere().size() << " by tests of their own" << std::endl;
}

} // namespace
