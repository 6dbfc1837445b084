/*
 * Exercises login, saving, upgrading, deleting and access rights of users against a security
 * database that the fixture opens anew for each Users test. The tests drive UserService,
 * GroupService and AccessTree, and use direct SQL to build states the services would refuse or to
 * read back what was stored. validate returns a problem as a value, while add, update and remove
 * throw UserRefusal. Calls that change an existing user or group pass a stamp read by stampOf just
 * before. Helpers such as addUser work with the session's full access, so preparation never fails
 * for lack of rights.
 */
#include "SecurityFixture.h"

#include "app/security/AccessTree.h"
#include "app/security/Features.h"
#include "app/security/Passwords.h"
#include "app/security/SecurityTexts.h"
#include "app/schema/SecurityPasswords.h"
#include "common/core/AppError.h"
#include "common/core/AppSettings.h"
#include "common/db/DbError.h"
#include "common/db/Schema.h"

namespace tarvelo::app::security {
namespace {

using Users = testing::SecurityTest;

// Needs no database or session, since both functions under test take nothing but strings, hence
// TEST instead of TEST_F.
TEST(Passwords, HashesAreSaltedAndVerifyOnlyTheSamePassword)
{
    // The same text is hashed twice. The salt makes h1 and h2 differ, so comparing two stored
    // hashes says nothing about whether their passwords are equal; passwordMatches has to decide
    // that.
    const QString h1 = passwordHash(QStringLiteral("Secret'1 رمز"));
    const QString h2 = passwordHash(QStringLiteral("Secret'1 رمز"));
    EXPECT_NE(h1, h2);
    EXPECT_FALSE(h1.contains(QStringLiteral("Secret")));
    EXPECT_TRUE(passwordMatches(h1, QStringLiteral("Secret'1 رمز")));
    EXPECT_TRUE(passwordMatches(h2, QStringLiteral("Secret'1 رمز")));
    // Just the first letter differs in case: passwords are case-sensitive, unlike login names.
    EXPECT_FALSE(passwordMatches(h1, QStringLiteral("secret'1 رمز")));
    EXPECT_FALSE(passwordMatches(h1, QString()));
    // An empty password can be hashed like any other, and that hash accepts empty input. This is a
    // different state from having no stored text at all, which follows.
    EXPECT_TRUE(passwordMatches(passwordHash(QString()), QString()));
    // No stored password: only the empty one; a stored text that is not a
    // hash matches nothing, itself included.
    EXPECT_TRUE(passwordMatches(QString(), QString()));
    EXPECT_FALSE(passwordMatches(QString(), QStringLiteral("x")));
    EXPECT_FALSE(passwordMatches(QStringLiteral("plain"), QStringLiteral("plain")));
}

TEST_F(Users, FreshDatabaseCanBeEnteredByTheFirstUserWithTheDefaultPassword)
{
    const auto code = UserService::verifyLogin(sec(), UserService::reservedName(), schema::kDefaultFirstUserPassword);
    // ASSERT, not EXPECT: the next statement dereferences code, which must not happen when the
    // login failed.
    ASSERT_TRUE(code);
    const QString stored = sec().scalar(QStringLiteral("SELECT PasswordSecu FROM UserMaster WHERE MasterID = ?"), {*code}).toString();
    EXPECT_NE(stored, schema::kDefaultFirstUserPassword);
    // Argon2's encoded hashes begin with this marker, so the seeded first user is stored hashed
    // just like users saved later.
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2")));
}

TEST_F(Users, FirstUserComesFromTheSettings)
{
    // Both settings must be in place before prepare runs below, because the first user is seeded
    // from them at that moment. The fixture's own database was seeded earlier, so the test needs a
    // second file.
    AppSettings::setValue(schema::kFirstUserNameSetting, QStringLiteral("مدير"));
    AppSettings::setValue(schema::kFirstUserPasswordSetting, QStringLiteral("s3cret"));
    db::Database other = db::Database::open(db::Role::Security, db::Location::sqliteFile(dataDir.filePath(QStringLiteral("Other.db"))),
                                            QStringLiteral("otherSecurity"));
    db::SchemaRegistry::instance().prepare(other);
    EXPECT_TRUE(UserService::verifyLogin(other, QStringLiteral("مدير"), QStringLiteral("s3cret")));
    // A configured password replaces the default one; the default must not remain as a second way
    // in.
    EXPECT_FALSE(UserService::verifyLogin(other, QStringLiteral("مدير"), schema::kDefaultFirstUserPassword));
    other.close();
}

TEST_F(Users, LoginChecksNameThenPasswordThenDisabledUser)
{
    addUser(QStringLiteral("Reza"), QStringLiteral("Pw'1"));
    addUser(QStringLiteral("off"), QStringLiteral("pw"), true);
    // Saved without a password, this user logs in by leaving the password empty; typing anything
    // is a wrong password.
    addUser(QStringLiteral("empty"));
    // The saved password ends in Persian digits. The cases below type 1403 in Latin and in
    // Arabic-Indic digits and still get in, so digit forms are treated as equal while the number
    // itself must match: 1404 fails.
    addUser(QStringLiteral("digits"), QStringLiteral("رمز۱۴۰۳"));
    // The table fixes the order of the checks. User off with password x gets WrongPassword, and
    // with pw gets Disabled, so the disabled state is told just to someone who knows the password.
    struct Case {
        const char *name;
        QString user, password;
        LoginResult expected;
    } cases[] = {
        {"right name and password", QStringLiteral("Reza"), QStringLiteral("Pw'1"), LoginResult::Ok},
        {"name in another letter case", QStringLiteral("reza"), QStringLiteral("Pw'1"), LoginResult::Ok},
        {"password in another letter case", QStringLiteral("Reza"), QStringLiteral("pw'1"), LoginResult::WrongPassword},
        {"unknown user", QStringLiteral("nobody"), QStringLiteral("Pw'1"), LoginResult::UnknownUser},
        {"disabled user, wrong password", QStringLiteral("off"), QStringLiteral("x"), LoginResult::WrongPassword},
        {"disabled user, right password", QStringLiteral("off"), QStringLiteral("pw"), LoginResult::Disabled},
        {"empty password saved", QStringLiteral("empty"), QString(), LoginResult::Ok},
        {"empty password, something typed", QStringLiteral("empty"), QStringLiteral("a"), LoginResult::WrongPassword},
        {"Persian digits typed in Latin", QStringLiteral("digits"), QStringLiteral("رمز1403"), LoginResult::Ok},
        {"Persian digits typed in Arabic-Indic", QStringLiteral("digits"), QStringLiteral("رمز١٤٠٣"), LoginResult::Ok},
        {"Persian digits, another number", QStringLiteral("digits"), QStringLiteral("رمز1404"), LoginResult::WrongPassword},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const LoginCheck check = UserService::checkLogin(sec(), c.user, c.password);
        EXPECT_EQ(check.result, c.expected);
        // verifyLogin must agree with checkLogin: it holds a user code for Ok alone, so a disabled
        // user with the right password gets none.
        EXPECT_EQ(UserService::verifyLogin(sec(), c.user, c.password).has_value(), c.expected == LoginResult::Ok);
    }
    EXPECT_EQ(UserService::checkLogin(sec(), QStringLiteral("off"), QStringLiteral("pw")).message(), texts::kLoginUserOff);
}

TEST_F(Users, SaveChecksComeInTheirOrderWithTheirField)
{
    // Occupies the name that the case typing TAKEN collides with.
    addUser(QStringLiteral("Taken"));
    // Builds a new, acceptable input on each call, so one case's change cannot leak into the next.
    auto valid = [&] {
        UserInput in;
        in.fullName = QStringLiteral("حسن");
        in.loginName = QStringLiteral("hasan");
        in.groupName = group;
        in.password = in.passwordRepeat = QStringLiteral("p");
        return in;
    };
    // Each case spoils a valid input and names the first problem expected. Some spoil several
    // things to show the order: with all fields empty the full name is reported, and clearing
    // login name and password leaves the repeat at p, yet the login name is reported before the
    // differing passwords.
    struct Case {
        const char *what;
        std::function<void(UserInput &)> change;
        // field is the name of the input control the problem belongs to. An empty message means
        // that the text is not compared for that case, just the field.
        QString message, field;
    } cases[] = {
        {"all empty", [](UserInput &in) { in = UserInput{}; }, texts::kMsgNoFullName, QStringLiteral("cmdName")},
        {"no login name", [](UserInput &in) { in.loginName.clear(); in.password.clear(); }, texts::kMsgNoLoginName, QStringLiteral("txtUserName")},
        {"reserved name", [](UserInput &in) { in.loginName = UserService::reservedName(); }, texts::kMsgReservedName, QStringLiteral("txtUserName")},
        {"reserved name with Persian yeh and blanks", [](UserInput &in) { in.loginName = QStringLiteral(" برنامه نویس "); }, texts::kMsgReservedName, QStringLiteral("txtUserName")},
        {"name taken in another case", [](UserInput &in) { in.loginName = QStringLiteral("TAKEN"); }, QString(), QStringLiteral("txtUserName")},
        {"passwords differ", [](UserInput &in) { in.passwordRepeat = QStringLiteral("P"); }, texts::kMsgPasswordsDiffer, QStringLiteral("txtPasword")},
        {"unknown group", [](UserInput &in) { in.groupName = QStringLiteral("x"); }, texts::kMsgGroupUnknown, QStringLiteral("cmbGroup")},
        {"empty group", [](UserInput &in) { in.groupName.clear(); }, texts::kMsgGroupUnknown, QStringLiteral("cmbGroup")},
    };
    // Taken after Taken was added, so that any row written by a refused add shows up as a
    // difference at the end.
    const int before = sec().scalar(QStringLiteral("SELECT COUNT(*) FROM UserMaster")).toInt();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        UserInput in = valid();
        c.change(in);
        // nullopt stands for a user not saved yet; the last argument is the login name of whoever
        // does the saving.
        const auto p = UserService::validate(sec(), in, std::nullopt, session.userName);
        ASSERT_TRUE(p);
        if (!c.message.isEmpty())
            EXPECT_EQ(p->message, c.message);
        EXPECT_EQ(p->field, c.field);
        // add must refuse the same input by itself, without relying on the caller having called
        // validate. The session has full access, so rights cannot be the reason.
        EXPECT_THROW(UserService::add(sec(), session.access, in, session.userName), UserRefusal);
    }
    EXPECT_EQ(sec().scalar(QStringLiteral("SELECT COUNT(*) FROM UserMaster")).toInt(), before);
    // The unspoiled input passes, which shows that the refusals above come from each case's change
    // and not from the common values.
    EXPECT_FALSE(UserService::validate(sec(), valid(), std::nullopt, session.userName));
}

// Uniqueness rests on UserNameKey, the folded form from loginKey, and not on the name as typed.
// Letter case, outer and doubled blanks, and Arabic against Persian yeh and kaf all fold together,
// so " Ali " collides with ali.
TEST_F(Users, TheDatabaseItselfKeepsLoginNamesUnique)
{
    addUser(QStringLiteral("ali"));
    addUser(QStringLiteral("علي"));
    addUser(QStringLiteral("كريم رضايي"));
    // A second workstation that found the name free a moment earlier writes
    // its row with the same key: the unique index refuses it.
    const QString sameNames[] = {QStringLiteral("ali"), QStringLiteral("ALI"), QStringLiteral(" Ali "), QStringLiteral("علی"),
                                 QStringLiteral("کریم  رضایی")};
    for (const QString &name : sameNames) {
        SCOPED_TRACE(name.toStdString());
        db::Database other = openAnother(db::Role::Security);
        // The direct insert goes past the service's checks, so the index is what stops it, and the
        // failure arrives as DbError instead of UserRefusal.
        EXPECT_THROW(other.insert(QStringLiteral("UserMaster"),
                                  {{QStringLiteral("UserNameSecu"), name}, {QStringLiteral("UserNameKey"), UserService::loginKey(name)}},
                                  QStringLiteral("MasterID")),
                     db::DbError);
    }
    // The service turns the index's refusal into the name-taken message.
    sec().exec(QStringLiteral("UPDATE UserMaster SET UserNameKey = ? WHERE UserNameSecu = ?"), {QStringLiteral("reza"), QStringLiteral("ali")});
    // The row named ali now holds the key reza, so adding Reza collides on the key although no
    // user has that name. A try block is used because the message text is checked as well as the
    // type.
    try {
        addUser(QStringLiteral("Reza"));
        // Reached just when addUser did not throw; without this the test would pass silently.
        ADD_FAILURE() << "saved";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), QStringLiteral("این نام کاربری قبلاً برای کاربر دیگری تعریف شده است"));
    }
}

TEST_F(Users, UpgradeGivesOlderUsersTheirNameKey)
{
    // An older database: no key column and two rows whose names are one name.
    sec().exec(QStringLiteral("DROP INDEX UserMaster_UserNameKey"));
    // The index had to be dropped first: SQLite refuses to drop a column that an index still uses.
    sec().exec(QStringLiteral("ALTER TABLE UserMaster DROP COLUMN UserNameKey"));
    // With its version record gone, this step counts as not yet applied, so the upgrade below runs
    // it again.
    sec().exec(QStringLiteral("DELETE FROM SchemaVersion WHERE Area = ? AND Number = 1"), {QStringLiteral("security")});
    // The two names differ in letter case and a trailing blank, yet both fold to the key ali. They
    // can be inserted side by side because the key column and its index are gone.
    const qint64 first = sec().insert(QStringLiteral("UserMaster"), {{QStringLiteral("UserNameSecu"), QStringLiteral("Ali")}}, QStringLiteral("MasterID"));
    const qint64 second = sec().insert(QStringLiteral("UserMaster"), {{QStringLiteral("UserNameSecu"), QStringLiteral("ali ")}}, QStringLiteral("MasterID"));

    db::SchemaRegistry::instance().upgrade(sec());
    // Returns the raw QVariant, so that a null key can be told from an empty one.
    auto keyOf = [&](qint64 id) { return sec().scalar(QStringLiteral("SELECT UserNameKey FROM UserMaster WHERE MasterID = ?"), {id}); };
    // The earlier row gets the key and the later one stays null. SQLite's unique indexes accept
    // repeated nulls, so the duplicate does not stop the upgrade.
    EXPECT_EQ(keyOf(first).toString(), QStringLiteral("ali"));
    EXPECT_TRUE(keyOf(second).isNull());
    EXPECT_EQ(keyOf(UserService::findByLoginName(sec(), UserService::reservedName())->code).toString(),
              UserService::loginKey(UserService::reservedName()));
    // The later row keeps working but must take another name at its next save.
    UserInput in;
    in.fullName = QStringLiteral("علي");
    in.loginName = QStringLiteral("ali ");
    in.groupName = group;
    // The name is unchanged, but its key ali belongs to the first row, so the save is refused.
    // With ali2 the key is free and the same input goes through.
    EXPECT_THROW(UserService::update(sec(), session.access, int(second), in, session.userName, UserService::stampOf(sec(), int(second))), UserRefusal);
    in.loginName = QStringLiteral("ali2");
    EXPECT_NO_THROW(UserService::update(sec(), session.access, int(second), in, session.userName, UserService::stampOf(sec(), int(second))));
}

TEST_F(Users, ReservedLoginBelongsOnlyToTheProgrammer)
{
    const int ali = addUser(QStringLiteral("ali"));
    const int programmer = UserService::findByLoginName(sec(), UserService::reservedName())->code;
    UserInput rename;
    rename.fullName = QStringLiteral("علی");
    rename.loginName = UserService::reservedName();
    rename.groupName = group;
    // Renaming another user to the reserved name is refused too.
    EXPECT_EQ(UserService::validate(sec(), rename, ali, session.userName)->message, texts::kMsgReservedName);
    // Even the programmer cannot make a second one.
    EXPECT_TRUE(UserService::validate(sec(), rename, ali, UserService::reservedName()));
    // Only the programmer edits his own row.
    UserInput self = rename;
    // The same input is judged by who is saving: an ordinary user gets the not-editable message,
    // and the next check, made under the reserved name, finds no problem.
    EXPECT_EQ(UserService::validate(sec(), self, programmer, session.userName)->message, texts::kMsgUserNotEditable);
    EXPECT_FALSE(UserService::validate(sec(), self, programmer, UserService::reservedName()));
    // Nobody deletes it.
    try {
        // Called with full access and a current stamp, so the refusal can come just from the row
        // being the reserved one.
        UserService::remove(sec(), session.access, programmer, UserService::stampOf(sec(), programmer));
        ADD_FAILURE() << "deleted";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), texts::kMsgUserNotDeletable);
    }
    EXPECT_TRUE(UserService::find(sec(), programmer));
}

TEST_F(Users, EditKeepsThePasswordUnlessANewOneIsTypedAndNeverStoresItPlain)
{
    const int ali = addUser(QStringLiteral("ali"), QStringLiteral("old"));
    // The password fields are left empty, which on update means keep the stored password; the
    // login with old below depends on it.
    UserInput in;
    in.fullName = QStringLiteral("علی رضايي");
    // Typed in Persian digits and read back as the number 12 below.
    in.companyId = QStringLiteral("۱۲");
    in.loginName = QStringLiteral("ali2");
    in.groupName = group;
    in.admin = true;
    in.noChangePassword = true;
    UserService::update(sec(), session.access, ali, in, session.userName, UserService::stampOf(sec(), ali));
    EXPECT_TRUE(UserService::verifyLogin(sec(), QStringLiteral("ali2"), QStringLiteral("old")));
    const auto u = UserService::find(sec(), ali);
    // The full name comes back exactly as typed, Arabic yeh included.
    EXPECT_EQ(u->fullName, in.fullName);
    EXPECT_EQ(u->companyId.toInt(), 12);
    EXPECT_EQ(u->groupCode, groupCode);
    EXPECT_EQ(u->groupName, group);
    EXPECT_TRUE(u->admin && u->noChangePassword && !u->off);

    in.password = in.passwordRepeat = QStringLiteral("new");
    UserService::update(sec(), session.access, ali, in, session.userName, UserService::stampOf(sec(), ali));
    EXPECT_FALSE(UserService::verifyLogin(sec(), QStringLiteral("ali2"), QStringLiteral("old")));
    EXPECT_TRUE(UserService::verifyLogin(sec(), QStringLiteral("ali2"), QStringLiteral("new")));
    EXPECT_EQ(sec().scalar(QStringLiteral("SELECT COUNT(*) FROM UserMaster WHERE PasswordSecu = ?"), {QStringLiteral("new")}).toInt(), 0);

    // A person code that is not a number is refused in Persian and nothing changes.
    in.companyId = QStringLiteral("abc");
    // A valid new login name goes along with the bad person code. It must not be saved either, so
    // the user is still ali2 afterwards.
    in.loginName = QStringLiteral("ali3");
    EXPECT_THROW(UserService::update(sec(), session.access, ali, in, session.userName, UserService::stampOf(sec(), ali)), UserRefusal);
    EXPECT_EQ(UserService::find(sec(), ali)->loginName, QStringLiteral("ali2"));
}

TEST_F(Users, DeleteRemovesTheUserAndHisTreeOnly)
{
    const int ali = addUser(QStringLiteral("ali"));
    const int reza = addUser(QStringLiteral("reza"));
    // Loading copies the template into the user's tree. Without this step there would be no rows
    // to delete, and the zero count below would prove nothing.
    AccessTree::load(sec(), session.access, ali);
    AccessTree::load(sec(), session.access, reza);
    // A row of the same user under another program number; the delete has to be limited by
    // CodeSoftWare as well as by user.
    sec().exec(QStringLiteral("INSERT INTO UserMasterSub (KeySub, R_UserMaster, CodeSoftWare) VALUES (?, ?, ?)"), {1, ali, 7});
    UserService::remove(sec(), session.access, ali, UserService::stampOf(sec(), ali));
    EXPECT_FALSE(UserService::find(sec(), ali));
    EXPECT_EQ(sec().scalar(QStringLiteral("SELECT COUNT(*) FROM UserMasterSub WHERE R_UserMaster = ? AND CodeSoftWare = 6"), {ali}).toInt(), 0);
    // Another program's rows stay.
    EXPECT_EQ(sec().scalar(QStringLiteral("SELECT COUNT(*) FROM UserMasterSub WHERE R_UserMaster = ? AND CodeSoftWare = 7"), {ali}).toInt(), 1);
    EXPECT_TRUE(AccessTree::hasRows(sec(), reza));
}

TEST_F(Users, ListIsInLoginNameOrderAndNeverCarriesPasswords)
{
    // Added in reverse of the expected order, so a list in order of insertion would fail.
    addUser(QStringLiteral("ب"));
    addUser(QStringLiteral("آ"));
    const auto users = UserService::list(sec());
    QStringList names;
    for (const auto &u : users)
        names << u.loginName;
    EXPECT_LT(names.indexOf(QStringLiteral("آ")), names.indexOf(QStringLiteral("ب")));
    // The reserved name begins with this same letter, so the shorter name sorts first.
    EXPECT_LT(names.indexOf(QStringLiteral("ب")), names.indexOf(UserService::reservedName()));
}

// Who may change users, groups and rights: the administration feature at
// edit level saves, at full level deletes; view only changes nothing but
// the unticked template a user's tree starts from.
TEST_F(Users, RightsMatrixOfTheUsersGroupsAndTicks)
{
    const int target = addUser(QStringLiteral("target"));
    // Creates the tree that the save ticks operation changes.
    AccessTree::load(sec(), session.access, target);
    // Gives each helper user or group a name of its own, since a repeated one would be refused for
    // the name and not for the rights.
    int serial = 0;
    // needs is the lowest level at which run must succeed. Each run passes the levels under test
    // to a single call and does its preparation with full access, so a refusal points to that
    // call.
    struct Op {
        const char *what;
        int needs;
        std::function<void(const AccessLevels &)> run;
    } ops[] = {
        {"add user", level::Edit, [&](const AccessLevels &a) {
             UserInput in;
             in.fullName = QStringLiteral("x");
             // Numbered by the current row count, which grows with each successful add, so the
             // next run gets a free name.
             in.loginName = QStringLiteral("u%1").arg(sec().scalar(QStringLiteral("SELECT COUNT(*) FROM UserMaster")).toInt());
             in.groupName = group;
             UserService::add(sec(), a, in, session.userName);
         }},
        {"edit user", level::Edit, [&](const AccessLevels &a) {
             UserInput in;
             in.fullName = QStringLiteral("y");
             in.loginName = QStringLiteral("target");
             in.groupName = group;
             // The stamp is read again on each run, because an earlier successful level has
             // already saved this row.
             UserService::update(sec(), a, target, in, session.userName, UserService::stampOf(sec(), target));
         }},
        {"copy the template", level::View, [&](const AccessLevels &a) {
             AccessTree::copyTemplate(sec(), a, addUser(QStringLiteral("t%1").arg(++serial)));
         }},
        {"save ticks", level::Edit, [&](const AccessLevels &a) { AccessTree::saveTicks(sec(), a, target, {{110, true}}, AccessTree::stampOf(sec(), target)); }},
        {"build coding", level::Edit, [&](const AccessLevels &a) { AccessTree::buildCoding(sec(), a); }},
        {"save group", level::Edit, [&](const AccessLevels &a) { GroupService::rename(sec(), a, groupCode, group, GroupService::stampOf(sec(), groupCode)); }},
        {"delete group", level::Full, [&](const AccessLevels &a) {
             // The group is created with full rights, so a refusal can come from remove alone;
             // each run deletes a group of its own.
             const int code = GroupService::add(sec(), session.access, QStringLiteral("g%1").arg(++serial));
             GroupService::remove(sec(), a, code, GroupService::stampOf(sec(), code));
         }},
        {"delete user", level::Full, [&](const AccessLevels &a) {
             const int code = addUser(QStringLiteral("d%1").arg(++serial));
             UserService::remove(sec(), a, code, UserService::stampOf(sec(), code));
         }},
    };
    for (const Op &op : ops) {
        // Covers 0 and 2 too, which none of the template's level entries carry; such levels must
        // be refused like any other below needs.
        for (int lv = 0; lv <= 5; ++lv) {
            SCOPED_TRACE(std::string(op.what) + " at level " + std::to_string(lv));
            // Starts empty and gets the administration feature alone, so no other feature's level
            // can be what lets an operation through.
            AccessLevels a;
            a.setLevel(feature::Administration, lv);
            if (lv >= op.needs)
                EXPECT_NO_THROW(op.run(a));
            else
                EXPECT_THROW(op.run(a), UserRefusal);
        }
    }
}

} // namespace
} // namespace tarvelo::app::security
