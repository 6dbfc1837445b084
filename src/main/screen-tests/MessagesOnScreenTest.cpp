// The program's message boxes on a cashier's desktop: however short what
// they say ("ثبت شد"), each is wide enough for its title beside the buttons
// of the window manager's title bar, and stays inside the desktop.
#include "common/ui/Messages.h"
#include "main/screen-tests/DesktopWithPanel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace tarvelo;

namespace {

TEST(MessagesOnScreen, AShortMessageLeavesItsBoxWideEnoughForItsTitle)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    tests::DesktopWithPanel desktop;
    ASSERT_TRUE(desktop.start(24)) << desktop.error().toStdString();
    // The window a message is shown over, as the program's main window stands.
    QWidget mainWindow;
    mainWindow.setWindowTitle(QStringLiteral("نرم افزار تارولو"));
    mainWindow.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow, tests::kWindowManagerWait));
    QApplication::setActiveWindow(&mainWindow);
    ui::QtMessages messages;
    const QString title = ui::Messages::title();
    struct Case {
        const char *what;
        QString text;
        std::function<void()> show;
    };
    const QString shortText = QStringLiteral("ثبت شد");
    const QString longText = QStringLiteral("ايستگاه ديگري اين ركورد را تغيير داده است؛ دوباره باز نماييد");
    const Case cases[] = {
        {"information", shortText, [&] { messages.show(ui::Messages::Kind::Information, shortText, title); }},
        {"refusal", QStringLiteral("خطا"), [&] { messages.show(ui::Messages::Kind::Error, QStringLiteral("خطا"), title); }},
        {"question", shortText, [&] { messages.ask(shortText, title, true, ui::Messages::Kind::Question, false); }},
        {"question or cancel", shortText, [&] { messages.askOrCancel(shortText, title, ui::Messages::Kind::Question); }},
        {"a long text", longText, [&] { messages.show(ui::Messages::Kind::Warning, longText, title); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QRect shown, frame;
        QString seenTitle;
        // Looked at once the window manager has framed it, then closed as the user closes it.
        QTimer::singleShot(0, [&] {
            QPointer<QMessageBox> box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The desktop's settings daemon may announce its theme while the box is
            // open (it does as the session starts): the box lays itself out afresh.
            QEvent themeChanged(QEvent::ThemeChange);
            QCoreApplication::sendEvent(box, &themeChanged);
            // Until the window manager has framed it at the size it asks for: what
            // the server says of sizes asked for before comes in a while later.
            (void)QTest::qWaitFor([&] {
                return !box
                    || (tests::frameOnDesktop(box) != box->geometry() && box->size() == box->maximumSize()
                        && desktop.availableArea().contains(tests::frameOnDesktop(box)));
            },
                                  tests::kWindowManagerWait);
            if (!box)
                return;
            shown = box->geometry();
            frame = tests::frameOnDesktop(box);
            seenTitle = box->windowTitle();
            box->done(0);
        });
        c.show();
        ASSERT_FALSE(shown.isNull()) << "no box was shown";
        EXPECT_EQ(seenTitle, title);
        QFont bold = QApplication::font();
        bold.setBold(true);
        // Its title and the bar's close, raise and fold buttons.
        EXPECT_GE(shown.width(), QFontMetrics(bold).horizontalAdvance(title) + 3 * 24) << shown.width();
        EXPECT_TRUE(desktop.availableArea().contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    }
}

} // namespace
