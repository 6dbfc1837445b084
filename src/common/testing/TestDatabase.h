#pragma once
#include <functional>
#include "common/core/Clock.h"
#include "common/db/Connections.h"
#include "common/session/Session.h"
#include "common/ui/Messages.h"

#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace tarvelo::fixture {

// True when TARVELO_TEST_PG names a PostgreSQL server for this run.
bool onPostgres();
// What TARVELO_TEST_PG names now (a test's own database while it runs), or an
// empty text. Tests read the variable only through these two, so that the
// tests that look at the server are known (ServerUse.h).
QString serverUrl();
// Where a test's database of `role` lives: a file in `folder`, or a schema
// with a prefix unique to this test on the PostgreSQL server.
QString testLocation(db::Role role, const QString &folder, const QString &schemaPrefix);
QString uniqueSchemaPrefix();
// Drops every schema with this prefix (PostgreSQL only).
void dropSchemas(const QString &schemaPrefix);
// Ends the server session `pid` from `admin`, as an administrator or a server
// restart does, and returns once the server has let it go (and its locks with
// it): the server ends it a moment after it was asked to, and a test that
// goes on at once would race the ending it is about.
void endServerSession(const db::Database &admin, qint64 pid);

// The working year of every test's session, which every fresh security
// database of a test registers (a write stores a year only while the
// register names it, as the login's year always is).
inline constexpr int kFixtureYear = 1403;
// Enters `year` in the register of `security` (with its first and last day)
// unless it is there: a test's own row, straight to the engine.
void registerYearIn(const db::Database &security, int year);

// A temporary data folder, a fixed clock, scripted messages and a session
// whose databases are opened fresh from the schema registry on the engine of
// this run. Subclasses register the schema areas they need before open().
class DatabaseTest : public ::testing::Test {
public:
    // The refusal a write gave (its Persian text), or an empty text when it went through.
    static QString refusal(const std::function<void()> &work);

protected:
    DatabaseTest();
    ~DatabaseTest() override;

    // Opens (and creates from the registry) the given roles into session.
    void open(std::initializer_list<db::Role> roles);
    // Opens one more connection to an already opened role, as a second
    // workstation would. The handle a test holds writes its own rows
    // straight to the engine; the session's handles take a write only
    // inside a granted transaction, as the program's do.
    db::Database openAnother(db::Role role) const;
    // The same, kept in `at` and opened where the test first asks for it: a
    // role a second workstation never uses costs the server no connection.
    void openAnotherWhenAsked(db::Connections &at, db::Role role) const;
    const db::Database &database(db::Role role) const;
    // Enters `year` in the register of fiscal years (Security must be open),
    // as the fiscal-year register would: a test that works in a year other
    // than the fixture's own.
    void registerYear(int year);
    const db::Database &mainDb() const { return database(db::Role::Main); }

    QTemporaryDir dataDir;
    FixedClock clock{QDateTime(QDate(2024, 3, 20), QTime(10, 30, 0))};
    ui::ScriptedMessages messages;
    Session session;
    QString schemaPrefix;

private:
    // Where this test's database of `role` lives.
    QString location(db::Role role) const;
    // The test's own handles of the session's connections, one a role, each
    // kept in its place so that a reference to it stays good.
    mutable QMap<db::Role, db::Database> m_own;
    QString m_server; // the server the run names, when it names one
    QString m_clone;  // this test's own database on it
    QString m_template; // what it was cloned from
};

} // namespace tarvelo::fixture
