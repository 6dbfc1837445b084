// The databases a test opens are the ones a fresh data folder gets: the
// fixture hands out copies of a file made once, and a copy must hold what
// making the database there would have given, whatever the test changed
// before it opened it.
#include "app/schema/SecurityPasswords.h"
#include "common/core/AppSettings.h"
#include "common/core/Secrets.h"
#include "common/db/Schema.h"
#include "common/testing/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace tarvelo;
using namespace tarvelo::db;

namespace {

const Role kFileRoles[] = {Role::Path, Role::Security, Role::Main, Role::CallerId, Role::Log, Role::Sms, Role::Scratch};

// Every table's definition and rows, in one text to compare; hashed
// passwords differ by their salt and are checked apart.
QStringList contents(const Database &d)
{
    QStringList out;
    for (const QSqlRecord &r : d.rows(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name")))
        out << r.value(0).toString() + QLatin1Char(' ') + r.value(1).toString() + QLatin1Char(' ') + r.value(2).toString();
    for (const QSqlRecord &t : d.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
        const QString table = t.value(0).toString();
        QStringList rows;
        for (const QSqlRecord &r : d.rows(QStringLiteral("SELECT * FROM \"%1\"").arg(table))) {
            QStringList values;
            for (int i = 0; i < r.count(); ++i)
                values << (r.fieldName(i).contains(QStringLiteral("Password"), Qt::CaseInsensitive) ? QStringLiteral("(hash)")
                                                                                                      : r.value(i).toString());
            rows << table + QStringLiteral(": ") + values.join(QLatin1Char('|'));
        }
        rows.sort();
        out << rows;
    }
    return out;
}

class FreshDatabase : public fixture::DatabaseTest {
public:
    // For the cases' checks.
    const Database &opened(Role role) const { return database(role); }
    void setTime(const QDateTime &at) { clock.set(at); }
    QString firstUserName() const
    {
        return database(Role::Security).scalar(QStringLiteral("SELECT UserNameMaster FROM UserMaster")).toString();
    }

protected:
    // What making the database of `role` in an empty folder gives now.
    QStringList madeHere(Role role)
    {
        QTemporaryDir other;
        Database d = Database::open(role, Location::parse(QDir(other.path()).filePath(defaultFileName(role)), role));
        SchemaRegistry::instance().prepare(d);
        // The register of a test's security database names the fixture's year.
        if (role == Role::Security)
            fixture::registerYearIn(d, fixture::kFixtureYear);
        const QStringList out = contents(d);
        d.close();
        return out;
    }
    // Closes the test's databases and removes the files of `roles`, as a
    // data folder the test had not opened yet.
    void forget(std::initializer_list<Role> roles)
    {
        QStringList files;
        for (Role role : roles)
            if (database(role).engine() == Engine::Sqlite)
                files << database(role).location();
        session.connections.closeAll();
        for (const QString &file : files)
            for (const char *suffix : {"", "-wal", "-shm"})
                QFile::remove(file + QLatin1String(suffix));
    }
};

TEST_F(FreshDatabase, EveryFileHoldsWhatMakingItThereGives)
{
    // Twice: the first open may make the file that the second one copies.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        open({Role::Path, Role::Security, Role::Main, Role::CallerId, Role::Log, Role::Sms, Role::Scratch});
        for (Role role : kFileRoles) {
            SCOPED_TRACE(roleName(role).toStdString());
            if (database(role).engine() != Engine::Sqlite)
                continue;
            EXPECT_EQ(contents(database(role)), madeHere(role));
            EXPECT_TRUE(database(role).tableExists(QStringLiteral("SchemaVersion")));
        }
        if (database(Role::Security).engine() == Engine::Sqlite) {
            const QString hash = database(Role::Security).scalar(QStringLiteral("SELECT PasswordSecu FROM UserMaster")).toString();
            EXPECT_TRUE(secretMatches(hash, schema::kDefaultFirstUserPassword));
        }
        forget({Role::Path, Role::Security, Role::Main, Role::CallerId, Role::Log, Role::Sms, Role::Scratch});
    }
}

// What a test changes before it opens a database shows in it, though a
// database was handed out before the change.
TEST_F(FreshDatabase, WhatATestChangesBeforeOpeningIsInWhatItOpens)
{
    struct Case {
        const char *what;
        Role role;
        std::function<void(FreshDatabase &)> change;
        std::function<void(const FreshDatabase &)> check;
    };
    const Case cases[] = {
        {"a table declared by the test", Role::Log,
         [](FreshDatabase &) {
             SchemaRegistry::instance().registerArea(QStringLiteral("fresh-later"), [](SchemaRegistry &r) {
                 Table t;
                 t.role = Role::Log;
                 t.name = QStringLiteral("T_FreshLater");
                 t.identity(QStringLiteral("IdLater")).text(QStringLiteral("Note"), 45);
                 r.addTable(t);
             });
         },
         [](const FreshDatabase &f) { EXPECT_TRUE(f.opened(Role::Log).tableExists(QStringLiteral("T_FreshLater"))); }},
        {"a step declared by the test", Role::Log,
         [](FreshDatabase &) {
             SchemaRegistry::instance().registerArea(QStringLiteral("fresh-step"), [](SchemaRegistry &r) {
                 // A fresh database is made at the current shape: the step is
                 // recorded, never run.
                 r.addMigration({Role::Log, QStringLiteral("fresh-step"), 1, QStringLiteral("later step"), [](const Database &d) {
                                     d.exec(QStringLiteral("CREATE TABLE T_StepRan (Id INTEGER)"));
                                 }});
             });
         },
         [](const FreshDatabase &f) {
             EXPECT_TRUE(SchemaRegistry::isApplied(f.opened(Role::Log), QStringLiteral("fresh-step"), 1));
             EXPECT_FALSE(f.opened(Role::Log).tableExists(QStringLiteral("T_StepRan")));
         }},
        {"the first user named in the settings", Role::Security,
         [](FreshDatabase &) { AppSettings::setValue(schema::kFirstUserNameSetting, QStringLiteral("مدير شعبه دوم")); },
         [](const FreshDatabase &f) { EXPECT_EQ(f.firstUserName(), QStringLiteral("مدير شعبه دوم")); }},
        {"the clock", Role::Main, [](FreshDatabase &f) { f.setTime(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5))); },
         [](const FreshDatabase &f) {
             EXPECT_EQ(f.opened(Role::Main).scalar(QStringLiteral("SELECT MIN(AppliedAt) FROM SchemaVersion")).toString(),
                       QStringLiteral("2025-01-02T03:04:05"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clock.set(QDateTime(QDate(2024, 3, 20), QTime(10, 30, 0)));
        open({c.role});
        if (database(c.role).engine() != Engine::Sqlite) {
            session.connections.closeAll();
            continue;
        }
        forget({c.role});
        c.change(*this);
        open({c.role});
        c.check(*this);
        EXPECT_EQ(contents(database(c.role)), madeHere(c.role));
        forget({c.role});
    }
}

} // namespace
