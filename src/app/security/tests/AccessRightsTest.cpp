/*
 * Checks how ticks on a user's access tree turn into one level per feature, from 0 for nothing to
 * 5 for full access. The first tests build rows in memory with tree() and pass them to
 * AccessRights::derive, so they need no database. The AccessRightsDb tests take the stored path
 * instead: ticks are saved or written by SQL, then AccessRights::load reads them back as levels.
 * Both paths end in the same AccessLevels questions: level, allows and require.
 */
#include "SecurityFixture.h"

#include "app/security/AccessRights.h"
#include "app/security/AccessTree.h"
#include "app/security/Features.h"
#include "app/security/SecurityTexts.h"
#include "common/core/AppError.h"

#include <QSet>

namespace tarvelo::app::security {
namespace {

// A well-formed tree: top entry 1, one feature entry per feature number with
// its four level entries (no access 1, view 3, edit 4, full 5).
enum Tick { None = 0, Feature = 1, NoAcc = 2, View = 4, Edit = 8, Full = 16, Top = 32 };

// Key -1 in the map stands for the top entry and the other keys are feature numbers. QMap::value
// gives 0 for a missing key, so a feature left out of the map still gets its five rows, all
// unticked.
QVector<TreeTick> tree(const QMap<int, int> &ticksByFeature, int featureRowValue = 1)
{
    QVector<TreeTick> rows;
    rows << TreeTick{1, 0, 0, 0, bool(ticksByFeature.value(-1) & Top)};
    for (int f : {2, 10, 22, 23}) {
        const int t = ticksByFeature.value(f);
        // Feature 10 gets key 200 and its level entries 201 to 204, whose parent is 200. The
        // database tests find stored entries by the same formula.
        const int k = 100 + f * 10;
        // With the default value of 1 a feature row carries the same number as its no access
        // entry, so derive can't tell the two apart by value alone.
        rows << TreeTick{k, 1, f, featureRowValue, bool(t & Feature)};
        rows << TreeTick{k + 1, k, f, 1, bool(t & NoAcc)};
        rows << TreeTick{k + 2, k, f, 3, bool(t & View)};
        rows << TreeTick{k + 3, k, f, 4, bool(t & Edit)};
        rows << TreeTick{k + 4, k, f, 5, bool(t & Full)};
    }
    return rows;
}

TEST(AccessDerivation, LevelOfAFeatureFollowsItsTicks)
{
    struct Case {
        const char *what;
        int ticks;
        int expected;
    } cases[] = {
        {"nothing ticked", None, 0},
        {"feature alone", Feature, 5},
        {"feature and no access", Feature | NoAcc, 1},
        {"feature and view only", Feature | View, 3},
        {"feature and edit", Feature | Edit, 4},
        {"feature and full access", Feature | Full, 5},
        // A level entry ticked without its feature entry grants that level,
        // not full access.
        {"no access alone", NoAcc, 1},
        {"view only alone", View, 3},
        {"edit alone", Edit, 4},
        {"two levels: the higher wins", Feature | View | Edit, 4},
    };
    for (const Case &c : cases) {
        for (int featureRowValue : {1, 0}) { // 0: trees whose feature rows carry 0
            SCOPED_TRACE(std::string(c.what) + (featureRowValue ? "" : ", feature rows valued 0"));
            const AccessLevels levels = AccessRights::derive(tree({{10, c.ticks}}, featureRowValue));
            EXPECT_EQ(levels.level(10), c.expected);
            // The rows hold other features too, unticked, so a level leaking from feature 10 to a
            // neighbour would show up here.
            for (int f = 0; f < AccessLevels::kFeatureCount; ++f)
                if (f != 10)
                    EXPECT_EQ(levels.level(f), 0) << "feature " << f;
        }
    }
}

TEST(AccessDerivation, FeaturesAreIndependentAndTheTopEntryGrantsNothing)
{
    // The top row carries feature number 0, which is why level(0) is checked although no case
    // ticks a feature 0.
    const AccessLevels levels = AccessRights::derive(tree({{-1, Top}, {2, Feature | View}, {22, NoAcc}, {23, Feature}}));
    EXPECT_EQ(levels.level(0), 0);
    EXPECT_EQ(levels.level(2), 3);
    EXPECT_EQ(levels.level(10), 0);
    EXPECT_EQ(levels.level(22), 1);
    EXPECT_EQ(levels.level(23), 5);
}

TEST(AccessDerivation, OddRowsNeverStopTheDerivation)
{
    QVector<TreeTick> rows = tree({{10, Feature | Edit}});
    // Feature numbers outside 0..40, odd and missing level values, a row
    // whose parent is gone, and a feature row as the very last ticked row.
    rows << TreeTick{900, 1, 41, 1, true} << TreeTick{901, 900, 41, 5, true};
    rows << TreeTick{910, 1, -1, 1, true} << TreeTick{911, 910, -1, 4, true};
    // Feature 30 has a level value of 9, above the highest level, and is expected to come out as
    // 5.
    rows << TreeTick{920, 1, 30, 1, true} << TreeTick{921, 920, 30, 9, true};
    // A ticked level entry with a value of -3 gives 0 even though its feature entry is ticked. The
    // feature's full access applies only when no level entry under it is ticked, as for feature 34
    // below.
    rows << TreeTick{930, 1, 31, 1, true} << TreeTick{931, 930, 31, -3, true};
    rows << TreeTick{940, 1, 32, 1, true} << TreeTick{941, 940, 32, QVariant(), true};
    // Parent 950 is in no row, so this 5 counts for nothing. That differs from a level entry whose
    // feature row is present but unticked, which does grant its level.
    rows << TreeTick{951, 950, 33, 5, true};
    rows << TreeTick{960, 1, 34, 1, true};
    AccessLevels levels;
    ASSERT_NO_THROW(levels = AccessRights::derive(rows));
    EXPECT_EQ(levels.level(10), 4);
    EXPECT_EQ(levels.level(30), 5);
    EXPECT_EQ(levels.level(31), 0);
    EXPECT_EQ(levels.level(32), 0);
    EXPECT_EQ(levels.level(33), 0);
    EXPECT_EQ(levels.level(34), 5);
}

// What each tick state lets a user do: open (at least 3), edit a stored
// record (at least 4; the checks once written "exactly 4" included, so full
// access passes them) and delete one (at least 5).
TEST(AccessDerivation, TickStatesAgainstTheThresholdsOfTheCommands)
{
    struct Row {
        const char *ticks;
        int state;
        bool open, edit, remove;
    } rows[] = {
        {"nothing", None, false, false, false},
        {"no access", Feature | NoAcc, false, false, false},
        {"view only", Feature | View, true, false, false},
        {"edit", Feature | Edit, true, true, false},
        {"full access", Feature | Full, true, true, true},
        {"feature alone", Feature, true, true, true},
        {"no access without its feature", NoAcc, false, false, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.ticks);
        const AccessLevels levels = AccessRights::derive(tree({{10, r.state}}));
        EXPECT_EQ(levels.allows(10, level::View), r.open);
        EXPECT_EQ(levels.allows(10, level::Edit), r.edit);
        EXPECT_EQ(levels.allows(10, level::Full), r.remove);
        // require must agree with allows: at level 3 the edit threshold of 4 makes it throw
        // UserRefusal, at 4 or 5 it passes.
        if (r.edit)
            EXPECT_NO_THROW(levels.require(10, level::Edit));
        else
            EXPECT_THROW(levels.require(10, level::Edit), UserRefusal);
    }
}

using AccessRightsDb = testing::SecurityTest;

TEST_F(AccessRightsDb, TicksSavedOnTheTreeBecomeTheLevelsAtLogin)
{
    const int user = addUser(QStringLiteral("ali"));
    // A new user's tree is the template with nothing ticked: every level 0.
    const QVector<TreeNode> nodes = AccessTree::load(sec(), session.access, user);
    ASSERT_FALSE(nodes.isEmpty());
    const AccessLevels none = AccessRights::load(sec(), user);
    for (int f = 0; f < AccessLevels::kFeatureCount; ++f)
        EXPECT_EQ(none.level(f), 0);

    // ADD_FAILURE is used because the fatal ASSERT macros return void and can't stand in a lambda
    // that returns a key. The 0 after it only lets the test run on.
    auto keyOf = [&](int feature, const QString &text) {
        for (const TreeNode &n : nodes)
            if (n.feature == feature && n.text == text)
                return n.key;
        ADD_FAILURE() << "no entry " << feature;
        return 0;
    };
    // A feature entry and its no access entry both have typeAccess 1, so the text tells them
    // apart. The parent test leaves out the top entry.
    auto featureKey = [&](int feature) {
        for (const TreeNode &n : nodes)
            if (n.feature == feature && n.parent != 0 && n.typeAccess == 1 && n.text != texts::kNoAccess)
                return n.key;
        ADD_FAILURE() << "no feature entry " << feature;
        return 0;
    };
    // Customers gets only its no access entry and SalesMenu only its feature entry, which gives
    // levels 1 and 5. Settings is not in the list and must stay at 0.
    AccessTree::saveTicks(sec(), session.access, user,
                          {{featureKey(feature::Orders), true},
                           {keyOf(feature::Orders, texts::kEdit), true},
                           {featureKey(feature::Administration), true},
                           {keyOf(feature::Administration, texts::kViewOnly), true},
                           {keyOf(feature::Customers, texts::kNoAccess), true},
                           {featureKey(feature::SalesMenu), true}},
                          AccessTree::stampOf(sec(), user));
    const AccessLevels levels = AccessRights::load(sec(), user);
    EXPECT_EQ(levels.level(feature::Orders), 4);
    EXPECT_EQ(levels.level(feature::Administration), 3);
    EXPECT_EQ(levels.level(feature::Customers), 1);
    EXPECT_EQ(levels.level(feature::SalesMenu), 5);
    EXPECT_EQ(levels.level(feature::Settings), 0);
    EXPECT_FALSE(levels.allows(feature::Customers, level::View));
}

TEST_F(AccessRightsDb, StoredRowsOutOfRangeDoNotMakeLoginImpossible)
{
    const int user = addUser(QStringLiteral("ali"), QStringLiteral("pw"));
    // The UPDATE below addresses one of the user's own tree rows by key, so those rows must exist
    // by then. The returned nodes are not used.
    AccessTree::load(sec(), session.access, user);
    // This ticked row belongs to feature 77, outside the range AccessLevels covers.
    sec().exec(QStringLiteral("INSERT INTO UserMasterSub (KeySub, relativenSub, TextSub, TypeAccess, R_UserMaster, CodeSoftWare, SortAccess, TypeSelect) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {9000, 1, QStringLiteral("x"), 1, user, 6, 77, 1});
    // The row is the view only entry of Orders. Its feature entry stays unticked, so the 5
    // expected below can only come from the stored 250 being capped.
    sec().exec(QStringLiteral("UPDATE UserMasterSub SET TypeSelect = 1, TypeAccess = 250 WHERE R_UserMaster = ? AND KeySub = ?"),
               {user, 100 + feature::Orders * 10 + 2});
    ASSERT_TRUE(UserService::verifyLogin(sec(), QStringLiteral("ali"), QStringLiteral("pw")));
    AccessLevels levels;
    ASSERT_NO_THROW(levels = AccessRights::load(sec(), user));
    EXPECT_EQ(levels.level(feature::Orders), 5);
}

TEST_F(AccessRightsDb, FirstUserOfAFreshDatabaseHasFullAccessToEveryFeatureOfTheTree)
{
    const auto first = UserService::findByLoginName(sec(), UserService::reservedName());
    ASSERT_TRUE(first);
    const AccessLevels levels = AccessRights::load(sec(), first->code);
    QSet<int> features;
    for (const QSqlRecord &r : sec().rows(QStringLiteral("SELECT DISTINCT SortAccess FROM MasterSub WHERE relativen IS NOT NULL AND CodeSoftWare = 6")))
        features << r.value(0).toInt();
    // Without these two checks an empty query result would make the loop expect 0 everywhere, and
    // a first user with no rights would pass.
    EXPECT_TRUE(features.contains(feature::Administration));
    EXPECT_TRUE(features.contains(feature::OwnPassword));
    for (int f = 0; f < AccessLevels::kFeatureCount; ++f)
        EXPECT_EQ(levels.level(f), features.contains(f) ? 5 : 0) << "feature " << f;
}

} // namespace
} // namespace tarvelo::app::security
