/*
 * Exercises a workstation's start against real test databases: the stored main path, the login,
 * the remembered files, the scratch database, the first year and name, and then the choice of the
 * working date. StartupTest opens the path and security databases only, so that the login itself
 * opens the main and scratch ones into the shared session; WorkingDateTest starts with the main
 * database already open. The scratch lock and the database open wait are static state that
 * outlives a session object. For that reason a test that logs in again first closes the main
 * connection and releases the lock, and one that shortens the wait puts it back.
 */
#include "common/core/Reader.h"
#include "app/schema/SecurityPasswords.h"
#include "app/settings/RestaurantName.h"
#include "app/shell/ShellTexts.h"
#include "app/shell/StartupService.h"
#include "app/shell/Workstation.h"
#include "app/shell/WorkstationFiles.h"
#include "common/core/AppError.h"
#include "common/core/DataFolder.h"
#include "common/core/Secrets.h"
#include "common/testing/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace tarvelo;
using namespace tarvelo::app::shell;

namespace {

// Gives each test the same starting point: years 1402 and 1403, one active user and one disabled
// user. Tests rely on these exact rows, so another year or user added here changes what they
// count.
class StartupTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        // The lock is released before the databases open as well as in TearDown, so a test does
        // not depend on how the one before it ended.
        ScratchDatabase::releaseLock();
        open({db::Role::Path, db::Role::Security});
        // Main is not among the opened roles; this is only the location that the tests hand to the
        // login.
        mainPath = fixture::testLocation(db::Role::Main, dataDir.path(), schemaPrefix);
        // Years are cleared before the two are registered, because the tests compare the whole
        // list and the row count.
        security().exec(QStringLiteral("DELETE FROM tblYearAccRes"));
        fixture::registerYearIn(security(), 1402);
        fixture::registerYearIn(security(), 1403);
        addUser(QStringLiteral("علي"), QStringLiteral("Secret"), false);
        addUser(QStringLiteral("بسته"), QStringLiteral("pw"), true);
    }
    void TearDown() override { ScratchDatabase::releaseLock(); }

    const db::Database &security() const { return database(db::Role::Security); }

    // Writes the user straight into UserMaster. The password goes through hashSecret first, so the
    // login has to compare against a hash and never finds the plain text in the table.
    void addUser(const QString &name, const QString &password, bool off)
    {
        security().insert(QStringLiteral("UserMaster"),
                          {{QStringLiteral("UserNameMaster"), name},
                           {QStringLiteral("UserNameSecu"), name},
                           {QStringLiteral("GroupNameSecu"), QString()},
                           {QStringLiteral("R_GroupCode"), 0},
                           {QStringLiteral("PasswordSecu"), hashSecret(password)},
                           {QStringLiteral("UserOff"), off ? 1 : 0},
                           {QStringLiteral("UserNoChangePas"), 0},
                           {QStringLiteral("UserAdminSecu"), 0}},
                          QStringLiteral("MasterID"));
    }
    // Gives an empty string when the list has no cash box. A test that needs a real one should
    // assert that first, since an empty box is itself a case the login refuses.
    QString firstCashBox() const { return LoginService::lists(session).cashBoxes.value(0); }

    QString mainPath;
};

TEST_F(StartupTest, NewWorkstationNamesTheDataFoldersMainDatabase)
{
    const SplashState s = Splash::openPath(session);
    ASSERT_TRUE(s.hasPathRow);
    // By its name inside the data folder: a copy of the folder opens its own.
    EXPECT_EQ(s.mainPath, QStringLiteral("Restaurant.db"));
    // The stored value is a bare name and is turned into a full path only when it is resolved, so
    // both forms are checked.
    EXPECT_EQ(resolvedMainPath(s.mainPath), DataFolder::file(QStringLiteral("Restaurant.db")));
    EXPECT_TRUE(s.background.isEmpty());
}

// Starts from an empty table to show that the first store creates the row and the other two fill
// their own columns of it.
TEST_F(StartupTest, PathTableKeepsPictureAndExchangeFolderApart)
{
    const db::Database &pathDb = database(db::Role::Path);
    pathDb.exec(QStringLiteral("DELETE FROM tbl_PathDataBase"));
    EXPECT_FALSE(PathStore::read(pathDb).has_value());
    PathStore::storePath(pathDb, QStringLiteral("/srv/Restaurant.db")); // the first row comes to exist
    // The apostrophe is deliberate: the path has to come back unchanged, which a value pasted into
    // quoted SQL text would not.
    PathStore::storePhotoPath(pathDb, QStringLiteral("/pics/back's.jpg"));
    PathStore::storeExchangePath(pathDb, QStringLiteral("/share/pocket"));
    const auto row = PathStore::read(pathDb);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->path, QStringLiteral("/srv/Restaurant.db"));
    EXPECT_EQ(row->photoPath, QStringLiteral("/pics/back's.jpg"));
    EXPECT_EQ(row->exchangePath, QStringLiteral("/share/pocket"));
    // Three stores must leave one row; a second one would mean that a setter inserts where it
    // should update.
    EXPECT_EQ(pathDb.scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_PathDataBase")).toInt(), 1);
}

// Fixes the order of the login checks: year, cash box, user, password, then the disabled flag.
// Each refusal names the widget that gets the focus.
TEST_F(StartupTest, LoginRefusesInItsOrderAndSucceedsWithEverythingSet)
{
    const QString box = firstCashBox();
    // With an empty box the later cases would stop at the cash box refusal and say nothing about
    // users or passwords.
    ASSERT_FALSE(box.isEmpty());
    struct Case {
        LoginAttempt attempt;
        QString message;
        QString focus;
    };
    const QString ali = QStringLiteral("علي");
    // Each attempt is valid up to the check it aims at, so the message shows which check came
    // first. "secret" against "Secret" differs only in case and must fail. The disabled user with
    // "nope" gets the password message and with "pw" the disabled one, which has no focus widget.
    const Case cases[] = {
        {{QString(), box, ali, QStringLiteral("Secret")}, texts::kNoYear, QStringLiteral("cmbSalMali")},
        {{QStringLiteral("1399"), box, ali, QStringLiteral("Secret")}, texts::kYearNotCreated, QStringLiteral("cmbSalMali")},
        // a year with a typo is refused by the box's name, not read as its digits
        {{QStringLiteral("1403x"), box, ali, QStringLiteral("Secret")}, reader::texts::badCode(QStringLiteral("سال مالي")), QStringLiteral("cmbSalMali")},
        {{QStringLiteral("1.403"), box, ali, QStringLiteral("Secret")}, reader::texts::badCode(QStringLiteral("سال مالي")), QStringLiteral("cmbSalMali")},
        {{QStringLiteral("1403"), QString(), ali, QStringLiteral("Secret")}, texts::kNoCashBox, QStringLiteral("cmbSandoq")},
        // a cash box is chosen from the list, never typed
        {{QStringLiteral("1403"), QStringLiteral("صندوق جعلي"), ali, QStringLiteral("Secret")}, texts::kNoCashBox, QStringLiteral("cmbSandoq")},
        {{QStringLiteral("1403"), box, QStringLiteral("کسی"), QStringLiteral("Secret")}, texts::kUnknownUser, QStringLiteral("txtUserName")},
        {{QStringLiteral("1403"), box, ali, QStringLiteral("secret")}, texts::kWrongPassword, QStringLiteral("txtPassword")},
        // a disabled user is refused only after the password check
        {{QStringLiteral("1403"), box, QStringLiteral("بسته"), QStringLiteral("nope")}, texts::kWrongPassword, QStringLiteral("txtPassword")},
        {{QStringLiteral("1403"), box, QStringLiteral("بسته"), QStringLiteral("pw")}, texts::kUserOff, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const LoginOutcome o = LoginService::login(session, mainPath, c.attempt);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.message, c.message);
        EXPECT_EQ(o.focus, c.focus);
    }
    // Ten refusals have gone by, and none may have left a remembered user behind.
    EXPECT_FALSE(WorkstationFiles::exists(WorkstationFiles::lastUser()));

    // The year is typed in Persian digits with a leading zero: "۰۱۴۰۳" is read as 1403, and the
    // session must hold that plain form, not the typed text.
    const LoginOutcome ok = LoginService::login(session, mainPath, {QStringLiteral("۰۱۴۰۳"), box, ali, QStringLiteral("Secret")});
    ASSERT_TRUE(ok.ok) << ok.message.toStdString();
    EXPECT_EQ(session.fiscalYear, QStringLiteral("1403"));
    EXPECT_EQ(session.cashBox, box);
    EXPECT_EQ(session.userName, ali);
    EXPECT_GT(session.userCode, 0);
    EXPECT_EQ(session.access.level(10), 0); // no ticked access row: every level 0
    // A successful login leaves both databases open in the session, though SetUp opened neither.
    EXPECT_TRUE(session.connections.has(db::Role::Main));
    EXPECT_TRUE(session.connections.has(db::Role::Scratch));
    EXPECT_EQ(WorkstationFiles::read(WorkstationFiles::lastUser()), ali);
    EXPECT_EQ(WorkstationFiles::read(WorkstationFiles::lastCashBox()), box);
}

TEST_F(StartupTest, MissingMainDatabaseIsReportedNotCreated)
{
    // On PostgreSQL the main database is not a file, so a missing path has no meaning there.
    if (fixture::onPostgres())
        GTEST_SKIP() << "a file path only";
    const QString missing = QDir(dataDir.path()).filePath(QStringLiteral("elsewhere/Restaurant.db"));
    const LoginOutcome o = LoginService::login(session, missing, {QStringLiteral("1403"), firstCashBox(), QStringLiteral("علي"), QStringLiteral("Secret")});
    // The two results are checked apart: mainDbFailed marks a main database that could not be
    // found, which the busy case further down must not set.
    EXPECT_FALSE(o.ok);
    EXPECT_TRUE(o.mainDbFailed);
    EXPECT_EQ(o.message, texts::kMainDbUnknown);
    // The refused login must leave nothing at the path it was given.
    EXPECT_FALSE(QFile::exists(missing));
}

// Logs in twice: once to have a complete main database made, and again after one recorded step has
// been taken away.
TEST_F(StartupTest, LoginReadsAnOlderMainDatabaseWithoutUpgradingIt)
{
    const LoginAttempt ali{QStringLiteral("1403"), firstCashBox(), QStringLiteral("علي"), QStringLiteral("Secret")};
    ASSERT_TRUE(LoginService::login(session, mainPath, ali).ok); // a fresh main database is made at once
    // Asks session.main() at the time of each call, so the same lambda still works after the
    // connection has been closed and opened again.
    auto pendingRows = [&] {
        return session.main().scalar(QStringLiteral("SELECT COUNT(*) FROM SchemaVersion WHERE Area = 'menu' AND Number = 1")).toInt();
    };
    // The row has to exist now; otherwise the zero at the end would prove nothing.
    ASSERT_EQ(pendingRows(), 1);
    // An older database: one step not yet run.
    database(db::Role::Main).exec(QStringLiteral("DELETE FROM SchemaVersion WHERE Area = 'menu' AND Number = 1"));
    // Closing the connection makes the next login open the database afresh and look at its version
    // again; the lock is let go because that login takes it anew.
    session.connections.close(db::Role::Main);
    ScratchDatabase::releaseLock();

    const LoginOutcome o = LoginService::login(session, mainPath, ali);
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    // The login succeeds and only reports that an upgrade is due.
    EXPECT_TRUE(o.upgradePending);
    EXPECT_EQ(pendingRows(), 0); // the step waits for the upgrade screen
}

// Lets a second connection hold the main database while the login tries to open it, then shows
// that the same login works once the holder has let go.
TEST_F(StartupTest, AMainDatabaseLockedByAnotherWorkstationIsReportedBusy)
{
    const LoginAttempt ali{QStringLiteral("1403"), firstCashBox(), QStringLiteral("علي"), QStringLiteral("Secret")};
    // The first login makes the main database, so there is something for the other connection to
    // lock.
    ASSERT_TRUE(LoginService::login(session, mainPath, ali).ok);
    session.connections.close(db::Role::Main);
    ScratchDatabase::releaseLock();

    // The wait is a static setting shared by the whole process. It is kept here and restored
    // below, while 300 ms keeps the refused login short.
    const int wait = db::Database::openWaitMs();
    db::Database::setOpenWaitMs(300);
    const QString holder = QStringLiteral("otherWorkstation");
    {
        // These handles live in an inner scope because Qt requires that no QSqlDatabase object
        // still uses a connection when removeDatabase is called on its name.
        QSqlDatabase other;
        std::optional<db::Database> otherWorkstation;
        if (fixture::onPostgres()) {
            // The other workstation is in the middle of opening (or upgrading) the shared schemas.
            otherWorkstation = openAnother(db::Role::Security);
            other = otherWorkstation->qt();
            // A session-level advisory lock lasts until it is unlocked or its connection ends, so
            // the connection has to stay alive during the login attempt. The unlock below must use
            // the same key.
            QSqlQuery(other).exec(QStringLiteral("SELECT pg_advisory_lock(7310211)"));
        } else {
            other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holder);
            other.setDatabaseName(mainPath);
            ASSERT_TRUE(other.open());
            QSqlQuery q(other);
            // In WAL mode readers pass an exclusive writer. With the rollback journal, BEGIN
            // EXCLUSIVE shuts out readers too, which is what makes the database busy for the
            // login.
            ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA journal_mode=DELETE")));
            ASSERT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        }
        const LoginOutcome o = LoginService::login(session, mainPath, ali);
        EXPECT_FALSE(o.ok);
        EXPECT_FALSE(o.mainDbFailed); // no path form for a database that is only busy
        EXPECT_EQ(o.message, texts::kMainDbBusy);
        if (fixture::onPostgres()) {
            QSqlQuery(other).exec(QStringLiteral("SELECT pg_advisory_unlock(7310211)"));
        } else {
            QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
            other.close();
        }
    }
    // Comes after the scope has closed, when the last handle on this name is gone.
    QSqlDatabase::removeDatabase(holder);
    db::Database::setOpenWaitMs(wait);
    // The failed attempt may have got part of the way, so the connection and the lock are cleared
    // before the last try.
    session.connections.close(db::Role::Main);
    ScratchDatabase::releaseLock();
    EXPECT_TRUE(LoginService::login(session, mainPath, ali).ok);
}

// Covers the choices offered on the login form and the three workstation files: last user, last
// cash box and restaurant name.
TEST_F(StartupTest, ListsAndRememberedFiles)
{
    const LoginLists l = LoginService::lists(session);
    EXPECT_EQ(l.years, (QStringList{QStringLiteral("1402"), QStringLiteral("1403")}));
    EXPECT_EQ(l.highestYear, 1403);
    EXPECT_TRUE(l.users.contains(QStringLiteral("علي")));

    // Both values hold a comma, but only the second is quoted. The unquoted one loses its leading
    // blanks and everything from the comma on; the quoted one keeps its comma and loses the
    // quotes.
    WorkstationFiles::write(WorkstationFiles::lastUser(), QStringLiteral("  رضا, دوم"));
    WorkstationFiles::write(WorkstationFiles::lastCashBox(), QStringLiteral("\"صندوق, يك\""));
    QString user, box;
    // Stands for the name read from the database; no workstation copy has been written in this
    // test yet.
    session.restaurantName = QStringLiteral("نام پایگاه");
    LoginService::rememberedInto(session, &user, &box);
    EXPECT_EQ(user, QStringLiteral("رضا")); // cut at the comma
    EXPECT_EQ(box, QStringLiteral("صندوق, يك"));
    // The workstation copy is written when missing and never hides the database's name.
    EXPECT_EQ(WorkstationFiles::read(WorkstationFiles::restaurantName()), QStringLiteral("نام پایگاه"));
    WorkstationFiles::write(WorkstationFiles::restaurantName(), QStringLiteral("نام کهنه"));
    // Null is accepted for both outputs, which leaves only the restaurant name to be settled.
    LoginService::rememberedInto(session, nullptr, nullptr);
    EXPECT_EQ(session.restaurantName, QStringLiteral("نام پایگاه"));
    // With no name in the session the workstation's copy is used, even the old one. So the order
    // is the database's name first and the file second.
    session.restaurantName.clear();
    LoginService::rememberedInto(session, nullptr, nullptr);
    EXPECT_EQ(session.restaurantName, QStringLiteral("نام کهنه"));
}

TEST_F(StartupTest, ScratchDatabaseIsCreatedOnceAndASecondCopyIsRefused)
{
    ScratchDatabase::open(session);
    const db::Database &scratch = session.scratch();
    // The tables that the first open has to create; the name is printed with a failure to show
    // which is missing.
    for (const char *t : {"SetSefareshEsay", "DelSanadItem", "SumKala", "AccMaster", "AccSubMaster", "SodoZiyan",
                          "Res_tblSefareshSub", "Res_tblGhaza", "Res_tblGhazaKarmandi", "Res_tblGhazaKarmandiEnd", "Res_RepKarmandi"})
        EXPECT_TRUE(scratch.tableExists(QLatin1String(t))) << t;
    // This row is a marker: if the second open built the tables again, the count below would be 0
    // instead of 1.
    scratch.insert(QStringLiteral("SumKala"), {{QStringLiteral("CodeKala"), 5}, {QStringLiteral("MeghdarKala"), 1.5}});
    ScratchDatabase::open(session); // a later login opens it unchanged
    EXPECT_EQ(session.scratch().scalar(QStringLiteral("SELECT COUNT(*) FROM SumKala")).toInt(), 1);

    // The session gives up its own hold first, so that the test can take the lock file in the
    // place of another running copy.
    session.connections.close(db::Role::Scratch);
    ScratchDatabase::releaseLock();
    QLockFile other(ScratchDatabase::fileName() + QStringLiteral(".lock"));
    // A timeout of 0 means one try without waiting. Failing here would mean that releaseLock had
    // not freed the file.
    ASSERT_TRUE(other.tryLock(0));
    // Caught by hand rather than with EXPECT_THROW, because the text of the refusal is checked as
    // well.
    try {
        ScratchDatabase::open(session);
        FAIL() << "a second copy must be refused";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), texts::kAlreadyRunning);
    }
}

TEST_F(StartupTest, FirstYearIsThisJalaliYearOnlyWhenThereIsNone)
{
    // Two years are registered already, so the call must add nothing.
    ensureFirstYear(session);
    EXPECT_EQ(security().scalar(QStringLiteral("SELECT COUNT(*) FROM tblYearAccRes")).toInt(), 2);
    security().exec(QStringLiteral("DELETE FROM tblYearAccRes"));
    ensureFirstYear(session); // the fixed clock stands on 2024-03-20, 1403/01/01
    EXPECT_EQ(security().scalar(QStringLiteral("SELECT YearAccount FROM tblYearAccRes")).toInt(), 1403);
    // Registered with its bounds, as the register enters a year; Esfand 30
    // only in a year that has it.
    struct Case {
        QDate today;
        QString start, end;
    };
    // 1403 is a leap year and ends on 12/30, 1405 on 12/29. The second date lies late in its
    // Jalali year: 2027 - 621 would give 1406, yet 10 January 2027 still belongs to 1405.
    const Case cases[]{{QDate(2024, 3, 20), QStringLiteral("1403/01/01"), QStringLiteral("1403/12/30")},
                       {QDate(2027, 1, 10), QStringLiteral("1405/01/01"), QStringLiteral("1405/12/29")}};
    for (const Case &c : cases) {
        // Emptied on each pass, since a year left from the pass before would make ensureFirstYear
        // do nothing.
        security().exec(QStringLiteral("DELETE FROM tblYearAccRes"));
        clock.set(QDateTime(c.today, QTime(10, 0)));
        ensureFirstYear(session);
        const auto row = security().row(QStringLiteral("SELECT StartDate, EndDate FROM tblYearAccRes"));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->value(0).toString(), c.start);
        EXPECT_EQ(row->value(1).toString(), c.end);
    }
}

// A fresh installation has no name: a user who may give it one is asked for
// it; one who may not, or a named installation, is not.
TEST_F(StartupTest, AFreshInstallationAsksForItsNameOfAUserWhoMayGiveIt)
{
    session.restaurantName = app::settings::RestaurantName::load(security());
    ASSERT_TRUE(session.restaurantName.isEmpty());
    // The levels on both sides of the limit: 3 is not asked, 4 and 5 are.
    const struct {
        int level;
        bool asks;
    } levels[] = {{3, false}, {4, true}, {5, true}};
    for (const auto &l : levels) {
        session.access.setLevel(app::settings::kRestaurantNameFeature, l.level);
        EXPECT_EQ(asksForRestaurantName(session), l.asks) << l.level;
    }
    app::settings::RestaurantName::save(session, QStringLiteral("Kabab Sara Tehran"),
                                         app::settings::RestaurantName::stampOf(database(db::Role::Security)));
    session.restaurantName = app::settings::RestaurantName::load(security());
    // The level is still 5 from the last pass of the loop, so only the stored name can turn the
    // answer to false.
    EXPECT_FALSE(asksForRestaurantName(session));
}

// Starts each test in fiscal year 1403 with no settings row and the fixed clock on 1403/01/01. A
// test adds the manager flag and the marked days it needs.
class WorkingDateTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        session.fiscalYear = QStringLiteral("1403");
        mainDb().exec(QStringLiteral("DELETE FROM Res_tblSetSoft"));
    }
    // Replaces the whole row, so a repeated call leaves one row and not two that disagree.
    void setManagerMode(bool on)
    {
        mainDb().exec(QStringLiteral("DELETE FROM Res_tblSetSoft"));
        mainDb().exec(QStringLiteral("INSERT INTO Res_tblSetSoft (chk25) VALUES (?)"), {on ? 1 : 0});
    }
    // Marks a day for one fiscal year. The year is a column of its own and is not taken from the
    // date text, so the two have to be passed in agreement.
    void markDay(const QString &day, int year = 1403)
    {
        mainDb().exec(QStringLiteral("INSERT INTO Tal_Taqvim (DateDay, SaleMali, chkRozColse) VALUES (?, ?, 1)"), {day, year});
    }
};

TEST_F(WorkingDateTest, TodayFromTheClockWhenManagerModeIsOff)
{
    const WorkingDateState s = WorkingDate::load(session);
    EXPECT_FALSE(s.managerMode);
    EXPECT_TRUE(s.canEnter());
    EXPECT_EQ(s.today, QStringLiteral("1403/01/01"));
    // Entering returns the date it settled on, or nothing when the user may not enter or says no.
    EXPECT_EQ(WorkingDate::enter(session, s).value_or(QString()), QStringLiteral("1403/01/01"));
    EXPECT_EQ(messages.count(), 0);
}

// Takes one state through three stages: no day marked for this year, a marked day that is not
// today, and a marked day that is today.
TEST_F(WorkingDateTest, ManagerDayDecidesAndAMismatchIsAsked)
{
    session.access.setLevel(9, 3); // sees the settings, may not change them
    setManagerMode(true);
    markDay(QStringLiteral("1402/05/05"), 1402); // another fiscal year: not found
    WorkingDateState s = WorkingDate::load(session);
    EXPECT_TRUE(s.managerMode);
    EXPECT_EQ(s.managerDay, texts::kNotSet);
    EXPECT_FALSE(s.canEnter());
    EXPECT_FALSE(WorkingDate::enter(session, s).has_value());

    markDay(QStringLiteral("1403/01/03"));
    // The state is refreshed in place, as a screen does that stays open while the manager marks
    // the day.
    WorkingDate::refreshManagerDay(session, s);
    ASSERT_TRUE(s.canEnter());
    // Answers the question about the difference between 1403/01/03 and today's 1403/01/01. No
    // gives no date; yes enters on the manager's day, not on today's.
    messages.answerNext(false);
    EXPECT_FALSE(WorkingDate::enter(session, s).has_value());
    EXPECT_EQ(messages.lastText(), texts::kDateMismatch);
    messages.answerNext(true);
    EXPECT_EQ(WorkingDate::enter(session, s).value_or(QString()), QStringLiteral("1403/01/03"));
    EXPECT_EQ(session.workingDate, QStringLiteral("1403/01/03"));

    mainDb().exec(QStringLiteral("UPDATE Tal_Taqvim SET DateDay = ? WHERE SaleMali = 1403"), {QStringLiteral("1403/01/01")});
    WorkingDate::refreshManagerDay(session, s);
    // Clears the two questions asked above, so that the count below covers this entry alone.
    messages.clear();
    EXPECT_EQ(WorkingDate::enter(session, s).value_or(QString()), QStringLiteral("1403/01/01"));
    EXPECT_EQ(messages.count(), 0); // the marked day is today: no question
}

TEST_F(WorkingDateTest, WithNoDayMarkedASettingsUserMayEnterOnTodayAfterAWarning)
{
    setManagerMode(true);
    struct Case {
        int settingsLevel;
        bool answer;
        // Level 3 is refused without a question, so its prepared answer goes unused. Level 4
        // appears twice to show that the answer decides there, and level 5 behaves like level 4.
        bool enters;
    } cases[] = {{3, true, false}, {4, false, false}, {4, true, true}, {5, true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.settingsLevel);
        session.access.setLevel(9, c.settingsLevel);
        // Cleared on each pass, so a date found afterwards can only come from this entry.
        session.workingDate.clear();
        messages.clear();
        const WorkingDateState s = WorkingDate::load(session);
        EXPECT_EQ(s.canEnter(), c.settingsLevel >= 4);
        if (s.canEnter())
            messages.answerNext(c.answer);
        EXPECT_EQ(WorkingDate::enter(session, s).has_value(), c.enters);
        EXPECT_EQ(session.workingDate, c.enters ? QStringLiteral("1403/01/01") : QString());
        if (c.settingsLevel >= 4)
            EXPECT_EQ(messages.lastText(), texts::kNoWorkingDayUseToday);
    }
    // Once a day is marked it decides, as before.
    markDay(QStringLiteral("1403/01/01"));
    const WorkingDateState s = WorkingDate::load(session);
    // The level is still 5, which would allow today if no day were marked. todayAllowed is false
    // because a marked day exists, not because a right is lacking.
    EXPECT_FALSE(s.todayAllowed);
    EXPECT_EQ(WorkingDate::enter(session, s).value_or(QString()), QStringLiteral("1403/01/01"));
}

// SetUp left the settings table without a row, so this covers a session that has only its cached
// value: manager mode stays off and the standard main window is chosen.
TEST_F(WorkingDateTest, EmptySettingsKeepTheFlagAndOpenTheStandardWindow)
{
    session.settings.set(QStringLiteral("chk25"), 0);
    EXPECT_FALSE(WorkingDate::load(session).managerMode);
    EXPECT_FALSE(WorkingDate::graphicalMainWindow(session));
}

} // namespace
