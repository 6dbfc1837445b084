// A role kept to be opened where it is first asked for: it opens once, on
// the thread that kept it, and every copy of the connections holding it uses
// that one connection, as copies of an opened role do.
#include "common/db/Connections.h"
#include "common/db/DbError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

using namespace tarvelo;
using namespace tarvelo::db;

namespace {

class ConnectionsWhenAsked : public ::testing::Test {
protected:
    // Keeps the scratch role in `at`, counting the openings.
    void keep(Connections &at)
    {
        at.openWhenAsked(Role::Scratch, [this] {
            ++openings;
            if (failNext) {
                failNext = false;
                throw DbError(3704, QStringLiteral("the server is away"));
            }
            return Database::open(Role::Scratch, Location::sqliteFile(dir.filePath(QStringLiteral("scratch.db"))));
        });
    }

    QTemporaryDir dir;
    int openings = 0;
    bool failNext = false;
};

TEST_F(ConnectionsWhenAsked, OpensOnceWhereFirstAskedAndEveryCopySharesThatConnection)
{
    Connections a;
    keep(a);
    EXPECT_TRUE(a.has(Role::Scratch));
    Connections b = a; // a second holder, as a session copied for a second screen
    EXPECT_EQ(openings, 0);

    // A temporary table lives on its connection only.
    a.get(Role::Scratch).exec(QStringLiteral("CREATE TEMP TABLE here (x INTEGER)"));
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(b.get(Role::Scratch).scalar(QStringLiteral("SELECT COUNT(*) FROM temp.sqlite_master WHERE name = 'here'")).toInt(), 1);
    EXPECT_EQ(std::as_const(a).get(Role::Scratch).scalar(QStringLiteral("SELECT COUNT(*) FROM here")).toInt(), 0);
    EXPECT_EQ(openings, 1);
    a.closeAll();
    b.closeAll();
}

TEST_F(ConnectionsWhenAsked, ARoleClosedOrFailedUnopenedCostsNothingAndAnotherThreadMayNotOpenIt)
{
    {
        Connections c;
        keep(c);
        c.close(Role::Scratch);
        EXPECT_FALSE(c.has(Role::Scratch));
        EXPECT_THROW(c.get(Role::Scratch), DbError);
        keep(c);
        c.closeAll();
        EXPECT_FALSE(c.has(Role::Scratch));
        EXPECT_EQ(openings, 0);
    }
    {
        // A connection belongs to its thread: asked for first elsewhere, it is refused there.
        Connections c;
        keep(c);
        bool refused = false;
        std::thread([&] {
            try {
                c.get(Role::Scratch);
            } catch (const DbError &) {
                refused = true;
            }
        }).join();
        EXPECT_TRUE(refused);
        EXPECT_EQ(openings, 0);
        // An opening that failed is tried again at the next ask.
        failNext = true;
        EXPECT_THROW(c.get(Role::Scratch), DbError);
        EXPECT_TRUE(c.has(Role::Scratch));
        EXPECT_NO_THROW(c.get(Role::Scratch).scalar(QStringLiteral("SELECT 1")));
        EXPECT_EQ(openings, 2);
        c.closeAll();
    }
}

} // namespace
