// The login on the real display: Escape in one of its lists closes that
// list and nothing more. The login is the program's only window at that
// point, so a closed login is an ended program.
#include "app/shell/frmPassword.h"
#include "common/ui/Screens.h"
#include "main/tests/ProgramScreensFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <functional>

using namespace tarvelo;

namespace {

class LoginOnScreen : public tests::ProgramScreensTest {
protected:
    // Painted as on the user's screen: what a window shows is looked at here.
    LoginOnScreen() : ProgramScreensTest(Painting::AsOnScreen) {}
    static bool waitFor(const std::function<bool()> &done)
    {
        for (int i = 0; i < 100 && !done(); ++i)
            QTest::qWait(20);
        return done();
    }
};

TEST_F(LoginOnScreen, EscapeWithAListOpenClosesTheListAndKeepsTheLogin)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // As the start-up shows it: a window of its own that goes when closed.
    QPointer<app::shell::frmPassword> login = new app::shell::frmPassword(session, session.dataFolder);
    login->setAttribute(Qt::WA_DeleteOnClose);
    ui::fitToDesktop(login);
    login->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(login));
    QComboBox *users = login->txtUserName;
    ASSERT_GT(users->count(), 0);

    struct Opening {
        const char *how;
        QComboBox *list;
        std::function<void()> open;
    };
    const Opening openings[] = {
        {"the user list's arrow", users, [users] { users->showPopup(); }},
        {"a click on the user box", users,
         [users] { QTest::mouseClick(users->lineEdit(), Qt::LeftButton, {}, users->lineEdit()->rect().center()); }},
        {"Alt+Down in the user box", users, [users] { users->setFocus(); QTest::keyClick(users, Qt::Key_Down, Qt::AltModifier); }},
        {"the year list's arrow", login->cmbSalMali, [login] { login->cmbSalMali->showPopup(); }},
    };
    for (const Opening &o : openings) {
        if (!o.list->isEnabled() || o.list->count() == 0)
            continue;
        o.open();
        ASSERT_TRUE(waitFor([&] { return o.list->view()->isVisible(); })) << o.how;
        QTest::keyClick(o.list->view(), Qt::Key_Escape);
        EXPECT_TRUE(waitFor([&] { return !o.list->view()->isVisible(); })) << o.how;
        QTest::qWait(50);
        ASSERT_TRUE(login && login->isVisible()) << "Escape after " << o.how << " closed the login";
    }

    delete login;
}

} // namespace
