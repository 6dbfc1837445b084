/*
 * Runs shell commands whose effect goes beyond opening a screen, and drives the lock and login
 * forms with key events. The fixtures open test databases, put the wanted state in them and in the
 * session, and call CommandRunner::run by surface and key. The command fixture records what is
 * opened through RecordingPresenter; the lock fixture sets up none, so its command shows the
 * actual form and blocks until that form closes. ModeGlobals outlives a single test, so the
 * command fixture clears it at each start.
 */
#include "app/schema/SecurityPasswords.h"
#include "app/security/FrmSecuPas.h"
#include "app/security/Screens.h"
#include "app/security/SecurityTexts.h"
#include "app/security/UserService.h"
#include "app/security/GroupService.h"
#include "app/shell/CommandRunner.h"
#include "app/shell/ModeGlobals.h"
#include "app/shell/ScreenPresenter.h"
#include "app/shell/ShellTexts.h"
#include "app/shell/StartupService.h"
#include "app/shell/frmPassword.h"
#include "common/testing/TestDatabase.h"
#include "ShellTestSupport.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QScopeGuard>

using namespace tarvelo;
using namespace tarvelo::app::shell;
using Kind = ui::Messages::Kind;

namespace {

class CommandActionsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        shelltest::registerFakeScreens(registry);
        shelltest::ensureTable(mainDb(), QStringLiteral("Res_CallerID"),
                               QStringLiteral("cmbCompanyCallerID VARCHAR(255), chkDel INTEGER, ChkHaveCallerID INTEGER, "
                                              "chkAutoRecNew INTEGER, chkSaveCall INTEGER, txtTelLong INTEGER"));
        mainDb().exec(QStringLiteral("DELETE FROM Res_CallerID"));
        ModeGlobals::clear();
    }
    ui::ScreenRegistry registry;
    // The presenter takes the registry's address, so the registry is declared first: it is then
    // built before the presenter and destroyed after it.
    RecordingPresenter presenter{&registry};
    CommandRunner runner{session};
};

TEST_F(CommandActionsTest, CallerIdPanelNeedsSettingsAndAPresentDevice)
{
    // With no settings row the command stops before it touches ModeGlobals, which is why the
    // caller's default of -5 comes back below.
    runner.run(Surface::Menu, QStringLiteral("CallerID"));
    EXPECT_EQ(messages.lastText(), texts::kCallerIdNotSet);
    EXPECT_EQ(ModeGlobals::value(QStringLiteral("CallerIdLocalDigits"), -5).toInt(), -5); // nothing refreshed

    mainDb().exec(QStringLiteral("INSERT INTO Res_CallerID (cmbCompanyCallerID, chkDel, ChkHaveCallerID, chkAutoRecNew, "
                                 "chkSaveCall, txtTelLong) VALUES (?, 1, 0, 1, 0, 8)"),
                  {QStringLiteral("Maker")});
    runner.run(Surface::Menu, QStringLiteral("CallerID"));
    EXPECT_EQ(messages.lastText(), texts::kCallerIdNotCalibrated);
    EXPECT_EQ(ModeGlobals::value(QStringLiteral("CallerIdDeviceMaker")).toString(), QStringLiteral("Maker"));
    // A chkDel of 1 comes out as -1, while the digit count 8 passes unchanged. The values are
    // refreshed even though ChkHaveCallerID is 0 and the command ends in a message instead of a
    // screen.
    EXPECT_EQ(ModeGlobals::value(QStringLiteral("CallerIdDeleteAfterPick")).toInt(), -1);
    EXPECT_EQ(ModeGlobals::value(QStringLiteral("CallerIdPresent")).toInt(), 0);
    EXPECT_EQ(ModeGlobals::value(QStringLiteral("CallerIdLocalDigits")).toInt(), 8);
    EXPECT_TRUE(presenter.opened().isEmpty());

    // The list bar's item of the same key opens the caller-ID settings instead.
    runner.run(Surface::ListBar, QStringLiteral("CallerID"));
    ASSERT_EQ(presenter.opened().size(), 1);
    EXPECT_EQ(presenter.opened().first().mode.value(QStringLiteral("CallerIdFormMode")).toInt(), 2);
    EXPECT_EQ(presenter.opened().first().show, Show::Modal);
}

TEST_F(CommandActionsTest, TableManagerClosesTheOtherScreensFirst)
{
    class Screen : public QWidget {
    public:
        bool refuse = false;
        // Ignoring the close event makes QWidget::close() return false and leaves the window
        // shown, which is how a form with unsaved work refuses.
        void closeEvent(QCloseEvent *e) override { refuse ? e->ignore() : e->accept(); }
    };
    QWidget master;
    master.setObjectName(QStringLiteral("frmMaster"));
    master.show();
    Screen order;
    order.show();
    order.refuse = true; // unsaved work
    // One refusal stops the whole command: the refusing window stays and the table screen is not
    // opened.
    runner.run(Surface::Menu, QStringLiteral("ChangeTable"), &master);
    EXPECT_TRUE(presenter.opened().isEmpty());
    EXPECT_TRUE(order.isVisible());
    order.refuse = false;
    runner.run(Surface::Menu, QStringLiteral("ChangeTable"), &master);
    EXPECT_FALSE(order.isVisible());
    EXPECT_TRUE(master.isVisible());
    ASSERT_EQ(presenter.opened().size(), 1);
    EXPECT_EQ(presenter.opened().first().form, QStringLiteral("frmChange"));
}

// The screen lock opened from its menu command, through the program's own
// registry and presenter: it is shown over the whole desktop, modal, and
// only the user's password takes it away.
class ScreenLockTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security});
        app::security::registerScreens();
        const QString group = QStringLiteral("صندوقداران");
        app::security::GroupService::save(database(db::Role::Security), session.access, group, std::nullopt);
        app::security::UserInput in;
        in.fullName = QStringLiteral("علي");
        in.loginName = QStringLiteral("ali");
        in.groupName = group;
        in.password = in.passwordRepeat = QStringLiteral("Pass1");
        // The returned code ties the session to the new user, whose password the lock asks for.
        // The save itself still runs under the earlier user name, since ali is put in the session
        // only afterwards.
        session.userCode = app::security::UserService::save(database(db::Role::Security), session.access, in, std::nullopt, session.userName);
        session.userName = QStringLiteral("ali");
    }
    CommandRunner runner{session};
};

TEST_F(ScreenLockTest, TheMenuCommandCoversTheDesktopUntilThePasswordIsTyped)
{
    QWidget master;
    master.setObjectName(QStringLiteral("frmMaster"));
    master.show();
    bool looked = false;
    // Queued before the command because run() blocks in the modal form's own event loop; the
    // checks run inside that loop, while the captured locals are still alive.
    QTimer::singleShot(0, [&] {
        app::security::FrmSecuPas *lock = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *l = qobject_cast<app::security::FrmSecuPas *>(w))
                lock = l;
        // Set before the ASSERT, which returns from the lambda alone. If run() came back without
        // an event loop having run, this would stay false and fail the check after it.
        looked = true;
        ASSERT_NE(lock, nullptr);
        // Whatever the checks find, the test does not stay waiting on it.
        const auto release = qScopeGuard([lock] {
            // Escape and close() are refused by this form, so done(0) is what ends the modal loop
            // after a failed check.
            if (lock->isVisible())
                lock->done(0);
        });
        EXPECT_EQ(QApplication::activeModalWidget(), lock);
        const QRect desk = lock->screen()->availableGeometry();
        EXPECT_TRUE(lock->isVisible());
        EXPECT_TRUE(lock->isMaximized());
        EXPECT_EQ(lock->geometry(), desk);
        EXPECT_EQ(lock->windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(lock->ss1->isVisible());
        EXPECT_GE(lock->ss1->width(), desk.width() - 1);
        EXPECT_FALSE(lock->txtPassword->isVisible());

        // Neither Escape nor a close request lets the user past it.
        QTest::keyClick(lock, Qt::Key_Escape);
        lock->close();
        EXPECT_TRUE(lock->isVisible());

        // A key wakes the prompt; a wrong password (another letter case) keeps it.
        QTest::keyClick(lock, Qt::Key_A);
        EXPECT_TRUE(lock->txtPassword->isVisible());
        QTest::keyClicks(lock->txtPassword, QStringLiteral("pass1"));
        QTest::keyClick(lock->txtPassword, Qt::Key_Return);
        EXPECT_EQ(messages.lastText(), app::security::texts::kLockWrong);
        EXPECT_TRUE(lock->isVisible());

        // setText replaces whatever the wrong attempt left in the box, so the check does not
        // depend on the form clearing it.
        lock->txtPassword->setText(QStringLiteral("Pass1"));
        QTest::keyClick(lock->txtPassword, Qt::Key_Return);
        EXPECT_FALSE(lock->isVisible());
    });
    runner.run(Surface::Menu, QStringLiteral("Lock"), &master);
    EXPECT_TRUE(looked);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

class LoginFormTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        // Released before opening and again in TearDown, so that a lock left by an earlier test
        // does not reach this one, nor this one's the next.
        ScratchDatabase::releaseLock();
        open({db::Role::Path, db::Role::Security});
        ensureFirstYear(session);
    }
    void TearDown() override { ScratchDatabase::releaseLock(); }
};

TEST_F(LoginFormTest, EnterMovesThroughTheBoxesAndTheYearTakesDigitsOnly)
{
    // The form gets the main database's location as an argument; SetUp opens just the path and
    // security databases.
    frmPassword login(session, fixture::testLocation(db::Role::Main, dataDir.path(), schemaPrefix));
    login.show();
    QTest::qWait(0);
    login.cmbSalMali->lineEdit()->clear();
    // The letter is dropped as it is typed: 14a03 leaves 1403.
    QTest::keyClicks(login.cmbSalMali->lineEdit(), QStringLiteral("14a03"));
    EXPECT_EQ(login.cmbSalMali->currentText(), QStringLiteral("1403"));
    login.cmbSalMali->setFocus();
    QTest::keyClick(login.cmbSalMali->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(login.cmbSandoq->hasFocus());
    QTest::keyClick(login.cmbSandoq, Qt::Key_Return);
    // An editable combo box may report focus on itself or on its inner line edit, so either
    // counts.
    EXPECT_TRUE(login.txtUserName->hasFocus() || login.txtUserName->lineEdit()->hasFocus());
    login.txtUserName->setEditText(schema::defaultFirstUserName());
    QTest::keyClick(login.txtUserName->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(login.txtPassword->hasFocus());
    QSignalSpy loggedIn(&login, &frmPassword::loggedIn);
    QTest::keyClicks(login.txtPassword, QStringLiteral("wrong"));
    QTest::keyClick(login.txtPassword, Qt::Key_Return);
    EXPECT_EQ(loggedIn.count(), 0);
    EXPECT_EQ(messages.lastText(), texts::kWrongPassword);
    EXPECT_EQ(messages.shown().last().kind, Kind::Error);
}

} // namespace

namespace {

TEST(ModeArgument, OneValueIsPassedAsItselfSeveralAsAMap)
{
    // No modes give an invalid QVariant, one gives its bare value (2), and two give a map keyed by
    // name.
    EXPECT_FALSE(modeArgument({}).isValid());
    EXPECT_EQ(modeArgument({{QStringLiteral("BasicDataMode"), 2}}).toInt(), 2);
    const QVariant several = modeArgument({{QStringLiteral("RequestCode"), 14}, {QStringLiteral("IsJournalReport"), -1}});
    ASSERT_EQ(several.typeId(), QMetaType::QVariantMap);
    EXPECT_EQ(several.toMap().value(QStringLiteral("RequestCode")).toInt(), 14);

    // The factory receives exactly that.
    ui::ScreenRegistry registry;
    QVariant received;
    registry.add(QStringLiteral("frmRizData"), [&](QWidget *, const QVariant &mode, Session &) {
        received = mode;
        return new QWidget;
    });
    RecordingPresenter presenter(&registry);
    Session session;
    // Miz needs feature 7 at level 3, so full access lets the command through to the factory; its
    // one mode then arrives as a plain 2.
    session.access = AccessLevels::all(AccessLevels::kFull);
    CommandRunner runner(session);
    runner.run(Surface::Menu, QStringLiteral("Miz"));
    EXPECT_EQ(received.toInt(), 2);
}

} // namespace
